#pragma once
// The drawing layer's pointer and keys on one price panel: the gesture of the active controller
// (the sketch one while sketch mode is on), its messages as the chart's notices, the text
// prompt and the Fibonacci editor in the page's modal host. Escape drops a placement, Delete
// removes the selected drawing and Ctrl+Z undoes.

#include <functional>
#include <memory>
#include <optional>

#include "chart/model/my_chart_state.h"
#include "chart/ui/header/chart_add_ons.h"
#include "drawings/drawing_gesture.h"

namespace drawings::ui {

class DrawingLayerInput : public chart::ui::PlotPointerHook {
 public:
  DrawingLayerInput(std::shared_ptr<chart::MyChartState> state, texts::Language language,
                    common::ui::ModalHost* modals, std::function<void()> changed);
  ~DrawingLayerInput() override;

  bool press(const std::optional<DrawingViewport>& viewport, int pointer, Offset p) override;
  bool motion(const std::optional<DrawingViewport>& viewport, int pointer, Offset p,
              bool pressed) override;
  bool release(const std::optional<DrawingViewport>& viewport, int pointer, Offset p,
               std::int64_t timeMs) override;
  void cancel(int pointer) override;
  bool key(unsigned keyval, bool control, bool shift) override;
  std::optional<std::size_t> decorate(paint::DrawingLayerView& view) override;
  std::string name() const override;

  // The gesture of the active controller, none while the layer is not shown.
  DrawingGesture* gesture();

 private:
  void repaintWhenChanged(const DrawingGestureState& before);

  std::shared_ptr<chart::MyChartState> state_;
  texts::Language language_;
  common::ui::ModalHost* modals_;
  std::function<void()> changed_;
  DrawingController* bound_ = nullptr;
  std::unique_ptr<DrawingGesture> gesture_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace drawings::ui
