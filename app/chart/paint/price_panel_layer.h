#pragma once
// A layer another subsystem lays over the price panel's candles and TD counts (the smart-money
// setups), the chart staying below it: built once per frame from the panel's geometry, it hands
// the chart the label areas its own labels keep clear of and paints itself under them. The
// builder is installed by that subsystem's plug; none: no layer.

#include <functional>
#include <memory>
#include <vector>

#include <cairo.h>

#include "chart/paint/chart_style.h"
#include "chart/paint/overlay_labels.h"
#include "chart/paint/panel_geometry.h"
#include "chart/paint/text_painter.h"
#include "common/texts/language.h"

namespace chart {
class MyChartState;
class CandleStore;
}  // namespace chart

namespace chart::paint {

class PricePanelLayer {
 public:
  virtual ~PricePanelLayer() = default;
  // The label boxes in chart units and pixel offsets, as the TD counts give theirs.
  virtual const std::vector<OverlayObstacle>& footprints() const = 0;
  // Inside the plot's clip, in layer pixels.
  virtual void paint(cairo_t* cr, const PanelGeometry& geometry, TextPainter& text) const = 0;
};

struct PricePanelLayerInput {
  const CandleStore* store = nullptr;
  const PanelGeometry* geometry = nullptr;
  int first = 0, last = -1;  // the visible window
  double fontSize = 11;      // the chart's axis font size
  const ChartStyle* style = nullptr;
  texts::Language language = texts::Language::English;
  TextPainter* text = nullptr;
};

using PricePanelLayerBuild =
    std::function<std::shared_ptr<const PricePanelLayer>(const PricePanelLayerInput&)>;

struct SmcLayerHook {
  // The layer of a chart's state while its overlay is on; none (or a null layer): no layer.
  std::function<PricePanelLayerBuild(MyChartState&)> of;

  static SmcLayerHook& installed();
};

}  // namespace chart::paint
