/*
 * Builds the drawing layer's view for a price panel frame, and the candle-to-pixel mapping it is
 * painted with. attachDrawingLayer() fills the frame once its geometry is built;
 * drawingLayerViewport() later gives the pointer the same mapping, as both go through
 * drawingViewportOf(). The candle times come from the chart's memo and are borrowed, not copied.
 */
#include "chart/paint/price_panel_drawings.h"

#include "chart/model/my_chart_state.h"
#include "chart/model/series_memo.h"
#include "common/layout_rules.h"

namespace chart::paint {

drawings::DrawingViewport drawingViewportOf(const PanelGeometry& g,
                                            std::span<const double> candleTimes) {
  drawings::DrawingViewport v;
  v.candleTimes = candleTimes;
  v.width = g.plotWidth();
  v.height = g.plotHeight();
  v.priceMin = g.range.min;
  v.priceMax = g.range.max;
  if (!g.time || !g.time->laidOut()) return v;
  const double n = static_cast<double>(candleTimes.size());
  const double span = g.time->xMax() - g.time->xMin();
  const double s = g.time->scale();
  // Cancels the drawing mapping's own (n + 0.2) and 0.6, which leaves width * s * (i - xMin) /
  // span + translationX. With n = 100, xMin = -0.6, xMax = 99.6 and s = 1 the span is 100.2, so
  // the zoom is 1 and the offset is just translationX.
  v.zoomScale = s * (n + 0.2) / span;
  v.zoomOffsetX = g.time->translationX() + v.width * s * (-g.time->xMin() - 0.6) / span;
  return v;
}

std::optional<drawings::DrawingViewport> drawingLayerViewport(const PricePanelFrame& frame,
                                                              MyChartState& state) {
  if (!frame.drawingLayer) return std::nullopt;
  const auto& store = state.model().store();
  if (store.size() == 0 || !frame.geometry.usable()) return std::nullopt;
  const auto* times = state.model().memo().series(kDrawingTimesKey, store);
  // Column 0 is read as one time per candle, so a series of another length is refused.
  if (!times || times->rows() != store.size()) return std::nullopt;
  return drawingViewportOf(frame.geometry, times->column(0));
}

void attachDrawingLayer(PricePanelFrame& frame, MyChartState& state,
                        const drawings::DrawingController& controller,
                        const DrawingLayerInputs& inputs, drawings::paint::DrawingLayerCache& cache,
                        drawings::paint::DrawingText& text, const ChartStyle& style,
                        texts::Language language) {
  // Cleared first, so each early return leaves no layer from an earlier build.
  frame.drawingLayer.reset();
  const auto& store = state.model().store();
  if (store.size() == 0 || !frame.geometry.usable()) return;
  auto& memo = state.model().memo();
  const auto* times = memo.series(kDrawingTimesKey, store);
  const auto* volumes = memo.series(kDrawingVolumesKey, store);
  if (!times || times->rows() != store.size()) return;
  drawings::paint::DrawingLayerView view;
  view.drawings = controller.shownDrawings();
  view.pendingPoints = inputs.pendingPoints;
  view.hoverPoint = inputs.hoverPoint;
  view.activeTool = controller.activeTool();
  view.currentColour = controller.currentColour();
  view.selectedId = controller.selectedId();
  view.viewport = drawingViewportOf(frame.geometry, times->column(0));
  view.language = language;
  // Volumes are optional: without them the layer is still shown.
  if (volumes && volumes->rows() == store.size()) view.candleVolumes = volumes->column(0);
  const bool narrow = style.narrow;
  const double textScale = style.textScale;
  // Captured by value, since the view outlives this call and may outlive `style`.
  view.fontSize = [narrow, textScale](double base) {
    return common::scaledFontSize(narrow, base) * textScale;
  };
  view.profit = common::upColor(inputs.colours, 0xFF16C784, 0xFFEA3943);
  view.loss = common::downColor(inputs.colours, 0xFF16C784, 0xFFEA3943);
  frame.drawingLayer = std::move(view);
  frame.drawingRevision = controller.revision();
  frame.drawingCache = &cache;
  frame.drawingText = &text;
}

}  // namespace chart::paint
