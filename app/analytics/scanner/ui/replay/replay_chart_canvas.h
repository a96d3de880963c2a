#pragma once
// The replay chart in its frame: the raised, outlined, rounded frame with the plot 12 px inside,
// painted by ReplayChartPainter, and the pointer and keys that pick an observation. A press, a
// drag or a hover picks the observation nearest the pointer; with the focus, Left and Right
// step one observation, Home and End go to the first and the last. The accessibility tree reads
// it as one picture named by the view, described by the picked observation. Main-loop thread.

#include <functional>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "analytics/scanner/paint/replay_chart_painter.h"
#include "analytics/scanner/replay/replay_geometry.h"
#include "common/ui/colours/chart_color_scope.h"

namespace scanner::ui {

class ReplayChartCanvas : public Gtk::DrawingArea {
 public:
  // `pick` is told a new selection only when it differs from the one shown.
  explicit ReplayChartCanvas(std::function<void(const ChartSelection&)> pick);
  ~ReplayChartCanvas() override;

  void show(std::shared_ptr<const paint::ReplayChartSeries> series, std::size_t selected,
            std::optional<ChartSelection> selection);
  const std::optional<ChartSelection>& selection() const { return selection_; }
  // The plot: the frame's size less the 12 px inside on every side, never below 0.
  replay::PlotSize plotSize() const;

  // Picks as a pointer at (x, y) of the frame would.
  void pointAt(double x, double y);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_motion_notify_event(GdkEventMotion* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_focus_in_event(GdkEventFocus* event) override;
  bool on_focus_out_event(GdkEventFocus* event) override;

 private:
  void step(std::ptrdiff_t by, bool toEnd);

  std::function<void(const ChartSelection&)> pick_;
  std::shared_ptr<const paint::ReplayChartSeries> series_;
  std::size_t selected_ = 0;
  std::optional<ChartSelection> selection_;
  paint::ReplayChartPainter painter_;
  common::ui::ColorScopeDependency colours_;
};

}  // namespace scanner::ui
