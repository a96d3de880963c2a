#pragma once
// The drawing of a forecast metric table: the row labels in a fixed column, the value columns
// beside them in a view that scrolls sideways (mouse or arrow keys) when they do not fit, both
// halves with the same measured row heights, heading rows tinted. The widths follow the width
// the table is given; the sideways position survives a redraw through the card's memory.

#include <vector>

#include <gtkmm.h>

#include "analytics/forecast/forecast_metric_table.h"
#include "analytics/forecast/ui/forecast_panels.h"

namespace forecast::ui {

class ForecastMetricTableView : public Gtk::Box {
 public:
  ForecastMetricTableView(ForecastMetricTable table, const ForecastTheme& theme, double scale,
                          double fontPixels, ForecastViewMemory* memory, double initialWidth);
  ~ForecastMetricTableView() override;

  const std::vector<double>& rowHeights() const { return heights_; }
  const ForecastTableColumns& columns() const { return columns_; }
  Gtk::ScrolledWindow& valueScroll() { return scroll_; }
  // Lays the table out for `width` now (the allocation does it too).
  void layoutFor(double width);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  double measure(const std::string& text, int weight, double width);
  bool paintRows(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& grid);
  bool onKey(GdkEventKey* event);

  ForecastMetricTable table_;
  std::vector<ForecastMetricRow> rows_;
  ForecastTheme theme_;
  double scale_;
  double fontPixels_;
  ForecastViewMemory* memory_;
  ForecastTableColumns columns_;
  double laidOutWidth_ = -1;
  std::vector<double> heights_;
  Gtk::Grid labels_;
  Gtk::ScrolledWindow scroll_;
  Gtk::Grid values_;
  std::vector<Gtk::Label*> labelCells_;
  std::vector<std::vector<Gtk::Label*>> valueCells_;
  Glib::RefPtr<Pango::Layout> measuring_;
  sigc::connection relayout_;
  bool restored_ = false;
};

}  // namespace forecast::ui
