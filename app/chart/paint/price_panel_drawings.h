#pragma once
// The drawing layer on the price panel: its view built from the chart and a drawing
// controller, over the plot area, with the mapping of the chart's time scale, so an anchor lies
// on its candle at any zoom and on any history length.

#include <optional>
#include <span>
#include <vector>

#include "chart/paint/price_panel_frame.h"
#include "common/colors/chart_colors.h"
#include "drawings/drawing_controller.h"

namespace chart::paint {

// The drawing mapping that equals the time scale's: (i + 0.6) / (n + 0.2) of the plot, scaled and
// shifted, is the scale's (i − xMin) / (xMax − xMin) for every axis span.
drawings::DrawingViewport drawingViewportOf(const PanelGeometry& geometry,
                                            std::span<const double> candleTimes);

// The mapping of the layer the frame shows, for the pointer; none while no layer is shown.
std::optional<drawings::DrawingViewport> drawingLayerViewport(const PricePanelFrame& frame,
                                                              MyChartState& state);

struct DrawingLayerInputs {
  std::vector<drawings::DrawingPoint> pendingPoints;
  std::optional<drawings::DrawingPoint> hoverPoint;
  common::ColorSet colours;
};

// Puts the controller's shown drawings over the frame's plot; nothing without candles or a
// usable geometry. The view reads the controller's shown drawings and the memo's "drawing-times"
// and "drawing-volumes", valid until the controller notifies or the candles change (both make
// the panel build its frame again); `cache` and `text` live with the panel.
void attachDrawingLayer(PricePanelFrame& frame, MyChartState& state,
                        const drawings::DrawingController& controller,
                        const DrawingLayerInputs& inputs, drawings::paint::DrawingLayerCache& cache,
                        drawings::paint::DrawingText& text, const ChartStyle& style,
                        texts::Language language);

}  // namespace chart::paint
