#pragma once
// The smart-money layer over the price panel: built from the setups of the chart's window and
// the panel's geometry, it hands the chart its label footprints and paints, inside the plot,
// the box fills, then the lines, then the labels on boxes of the label background. Only what
// crosses the plot is painted.

#include <memory>
#include <span>
#include <vector>

#include "analytics/smc/smc_layer.h"
#include "chart/paint/price_panel_layer.h"

namespace smc::paint {

SmcLayerColors smcLayerColors(const chart::paint::ChartStyle& style);

class SmcPriceLayer : public chart::paint::PricePanelLayer {
 public:
  struct Label {
    SmcMarker marker;
    LabelFootprint box;
  };
  SmcPriceLayer(SmcLevels levels, std::vector<Label> labels, double fontSize, Argb labelBackground);

  const std::vector<chart::paint::OverlayObstacle>& footprints() const override {
    return footprints_;
  }
  void paint(cairo_t* cr, const chart::paint::PanelGeometry& geometry,
             chart::paint::TextPainter& text) const override;

  const SmcLevels& levels() const { return levels_; }
  const std::vector<Label>& labels() const { return labels_; }

 private:
  SmcLevels levels_;
  std::vector<Label> labels_;
  std::vector<chart::paint::OverlayObstacle> footprints_;
  double fontSize_;
  Argb labelBackground_;
};

// The layer of these setups on the candles of `in`, keeping those that reach the plot; none
// when no setup is placed there.
std::shared_ptr<const SmcPriceLayer> buildSmcLayer(std::span<const SmcOverlaySetup> setups,
                                                   const chart::paint::PricePanelLayerInput& in);

// The chart's layer of its stored answer (what the plug installs as `SmcLayerHook::of`): none
// without setups for the chart's symbol and timeframe.
chart::paint::PricePanelLayerBuild smcLayerOf(chart::MyChartState& chart);

}  // namespace smc::paint
