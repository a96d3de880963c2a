#pragma once
// The price legend on screen: one row per laid-out legend line, each scrolling sideways by
// itself when it is wider than the legend (the wheel with Shift, a sideways wheel or swipe, or
// dragging the line), so every value can be reached whole at any width. A row keeps its laid-out
// text until its spans change, so a pan that leaves a line's text alone shapes nothing again.

#include <memory>
#include <optional>
#include <vector>

#include <gtkmm.h>

#include "chart/paint/chart_style.h"
#include "chart/paint/price_legend.h"

namespace chart::ui {

// One legend line in a row of its own that scrolls sideways.
class LegendRow : public Gtk::ScrolledWindow {
 public:
  LegendRow();

  // The line's spans; a span with room before it gets `control` there (the liquidity
  // settings button). Returns whether the text changed.
  bool show(const paint::LegendLine& line, const paint::ChartStyle& style, Gtk::Widget* control);
  double offset() const;
  double maxOffset() const;
  Gtk::Box& controlSlot() { return slot_; }

 private:
  Gtk::Box content_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Label before_;
  Gtk::Box slot_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Label after_;
  std::optional<paint::LegendLine> shown_;
  std::optional<std::pair<double, std::string>> font_;
};

class PriceLegendView : public Gtk::Box {
 public:
  PriceLegendView();
  ~PriceLegendView() override;

  // The lines as laid out for the legend's width; `control` goes where a line makes room for it
  // and is taken out of the legend when no line does.
  void show(const std::vector<paint::LegendLine>& lines, const paint::ChartStyle& style,
            Gtk::Widget* control);
  const std::vector<std::unique_ptr<LegendRow>>& rows() const { return rows_; }
  // Rows whose text was laid out again by the last show().
  int relaidOut() const { return relaidOut_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  void detach(Gtk::Widget* control);

  std::vector<std::unique_ptr<LegendRow>> rows_;
  paint::ChartStyle style_;
  int relaidOut_ = 0;
};

}  // namespace chart::ui
