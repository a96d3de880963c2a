#pragma once
// One sub-panel on screen, drawn with the generic sub-panel: the header row (the drag handle
// and full-screen button, or the move and remove buttons while panels are edited, then the
// reading line at the focused candle), the condition line, and the chart, which follows the
// price panel's zoom and pan and shows the value tag at the pointer. Its chart band is cached
// in a surface and repainted only when the chart changed; a pointer move repaints the tag.

#include <functional>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "chart/paint/sub_panel_painter.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/panels/sub_panel_model.h"
#include "chart/ui/chart_theme.h"
#include "common/observable.h"
#include "common/texts/language.h"

namespace chart::ui {

// The drag-and-drop target that carries a sub-panel's id between slots.
inline constexpr char kSubPanelDragTarget[] = "application/x-vantyr-sub-panel";

class SubPanelWidget : public Gtk::Box {
 public:
  struct Actions {
    std::function<void(indicators::ChartIndicatorId)> toggleFullScreen;
  };
  SubPanelWidget(std::shared_ptr<MyChartState> state, indicators::ChartIndicatorId id,
                 texts::Language language, Actions actions);

  // Builds the panel again from the chart (a tick, a pan, a pointed candle).
  void refresh();
  indicators::ChartIndicatorId id() const { return id_; }
  const std::optional<SubPanel>& panel() const { return panel_; }
  // The chart under the header, and where it puts the candles at its present size.
  Gtk::DrawingArea& chartArea() { return chart_; }
  // How often the cached chart band was painted (a pointer crossing candles paints none).
  int bandPaints() const { return bandPaints_; }
  paint::SubPanelFrame chartFrame() const {
    return frameOf(chart_.get_allocated_width(), chart_.get_allocated_height(), true);
  }

 private:
  void rebuildControls();
  bool drawChart(const Cairo::RefPtr<Cairo::Context>& cr);
  void pointer(TouchPhase phase, double x, double y);
  // `withLabels`: the time axis's labels too (a panel shown alone), measured in the axis font.
  paint::SubPanelFrame frameOf(double width, double height, bool withLabels = false) const;
  void placeInsets();
  // The candles' and the exchange statistics' state the chart band was painted from.
  std::size_t dataVersion() const;

  std::shared_ptr<MyChartState> state_;
  indicators::ChartIndicatorId id_;
  texts::Language language_;
  Actions actions_;
  std::optional<SubPanel> panel_;
  paint::ChartStyle style_;
  mutable paint::TextPainter text_;  // measures and caches as it draws
  bool dataDirty_ = true;
  std::size_t bandKey_ = 0;
  int bandPaints_ = 0;
  Cairo::RefPtr<Cairo::Surface> surface_;
  int surfaceWidth_ = 0, surfaceHeight_ = 0, surfaceScale_ = 0;
  std::string controlsKey_;
  Gtk::Box header_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Box controls_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Label reading_;
  Gtk::Button help_;
  Gtk::Label condition_;
  Gtk::ToggleButton chip_;
  std::function<void()> chipToggle_;
  bool chipUpdating_ = false;
  Gtk::DrawingArea chart_;
  common::Subscription pointerChanges_;
  ChartThemeWatch themeChanged_;
};

}  // namespace chart::ui
