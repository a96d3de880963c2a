#pragma once
// The liquidity overlay of a price panel: follows the chart's depth stream and settings, keeps
// the heat layer's image current (recomputed per sample or settings change, never per frame)
// and paints the heat image behind the candles and the depth ladder beside the price axis.

#include <cstdint>
#include <functional>
#include <memory>

#include <cairo.h>

#include "chart/paint/liquidity/depth_ladder.h"
#include "chart/paint/liquidity/liquidity_heat_layer.h"
#include "common/observable.h"
#include "common/texts/language.h"

namespace market_data {
class OrderBookDepthStream;
}
namespace chart {
class MyChartState;
}
namespace chart::paint {
struct ChartStyle;
struct PricePanelFrame;
class TextPainter;
}  // namespace chart::paint

namespace chart::ui {

class LiquidityOverlay {
 public:
  // `repaint` asks the panel for a new cached band.
  LiquidityOverlay(std::shared_ptr<MyChartState> state, std::function<void()> repaint);

  bool heatShown() const;
  bool ladderShown() const;
  // Before a frame: a new stream or settings object is taken up.
  void follow();
  void paintHeat(cairo_t* cr, const paint::PricePanelFrame& frame);
  void paintLadder(cairo_t* cr, const paint::PricePanelFrame& frame, const paint::ChartStyle& style,
                   paint::TextPainter& text, texts::Language language);
  const paint::LiquidityHeatLayer& layer() const { return layer_; }

 private:
  paint::LiquidityHeatFrame heatFrame(const paint::PricePanelFrame& frame) const;

  std::shared_ptr<MyChartState> state_;
  std::function<void()> repaint_;
  paint::LiquidityHeatLayer layer_;
  paint::HeatBlitCache cache_;
  const market_data::OrderBookDepthStream* followed_ = nullptr;
  common::Subscription streamChanges_;
};

}  // namespace chart::ui
