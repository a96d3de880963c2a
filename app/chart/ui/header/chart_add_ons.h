#pragma once
// What other subsystems add to the chart (the sketch control and the drawing tools and layer of
// the drawings, the smart-money badge): offered to the chart's plug (`plugs.offer<ChartAddOns>()`),
// which installs it for the run once every plug is in. Empty members: nothing is added.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/drawing_geometry.h"
#include "drawings/paint/drawing_layer_painter.h"

namespace chart {
class MyChartState;
}

namespace chart::ui {

// The pointer id of the mouse; a touch sequence has an id of its own (`touchPointerId`).
inline constexpr int kMousePointer = 0;
// A touch sequence's id for as long as it lasts: never the mouse's, never another live one's.
inline int touchPointerId(const void* sequence) {
  return static_cast<int>((reinterpret_cast<std::uintptr_t>(sequence) & 0x7FFFFFFF) | 1);
}

// The drawing layer's hold on the price panel's pointer and keys. Positions are in the plot's
// pixels; `viewport` is the layer's mapping, none while no layer is shown. Each call answers
// whether the hook took the event: the chart's pan and cross then leave it alone.
class PlotPointerHook {
 public:
  virtual ~PlotPointerHook() = default;
  virtual bool press(const std::optional<drawings::DrawingViewport>& viewport, int pointer,
                     drawings::Offset p) = 0;
  // `pressed`: with the pointer down (a drag), else a hover (the mouse only).
  virtual bool motion(const std::optional<drawings::DrawingViewport>& viewport, int pointer,
                      drawings::Offset p, bool pressed) = 0;
  virtual bool release(const std::optional<drawings::DrawingViewport>& viewport, int pointer,
                       drawings::Offset p, std::int64_t timeMs) = 0;
  virtual void cancel(int pointer) = 0;
  virtual bool key(unsigned keyval, bool control, bool shift) = 0;
  // The gesture's part of the layer's view (pending anchors, the hover anchor, the dragged
  // copy in its place); answers the dragged copy's index in the view's drawings, if any.
  virtual std::optional<std::size_t> decorate(drawings::paint::DrawingLayerView& view) = 0;
  // The plot's accessible name once it takes the keyboard.
  virtual std::string name() const = 0;
};

struct ChartAddOns {
  using Factory = std::function<Gtk::Widget*(const std::shared_ptr<MyChartState>&, texts::Language,
                                             common::ui::ModalHost*)>;
  // Managed widgets that keep themselves up to date: one for the header row of a chart, one
  // for the top of its price panel.
  Factory sketchControl;
  Factory sketchBar;
  // The drawing tools beside the price panel (hidden on narrow layouts), their compact form for
  // the header row of narrow layouts, and the placement hint under the price panel's header.
  Factory drawingTools;
  Factory drawingToolsButton;
  Factory drawingHint;
  // The selected drawing's actions, over the plot's top-right corner.
  Factory drawingSelection;
  // The smart-money badge, over the plot's top-left corner (it shows itself while the overlay
  // is on).
  Factory smcBadge;
  // The drawing layer's pointer handling of one price panel; `changed` repaints the panel.
  std::function<std::unique_ptr<PlotPointerHook>(const std::shared_ptr<MyChartState>&,
                                                 texts::Language, common::ui::ModalHost*,
                                                 std::function<void()> changed)>
      drawingPointer;

  static ChartAddOns& installed() {
    static ChartAddOns addOns;
    return addOns;
  }
};

}  // namespace chart::ui
