#pragma once
// Where a price panel's layers paint: the layer box, the plot inside it (less the price axis on
// the right and the time axis at the bottom), the mapping of candle index and price to pixels,
// and the device scale pixels are snapped to.

#include <cmath>

#include "chart/viewport/price_scale.h"
#include "chart/viewport/time_scale.h"

namespace chart::paint {

struct PanelGeometry {
  double width = 0;  // the layer box
  double height = 0;
  double reservedRight = 0;  // price-axis label width + right padding
  double labelWidth = 0;     // the price-axis label width
  double timeAxisHeight = 28;
  double deviceScale = 1;
  PriceRange range;
  const TimeScale* time = nullptr;

  double plotWidth() const { return std::max(0.0, width - reservedRight); }
  double plotHeight() const { return std::max(0.0, height - timeAxisHeight); }
  bool usable() const {
    return time && time->laidOut() && range.max > range.min && plotHeight() > 0;
  }
  double xOf(double index) const { return time->xOf(index); }
  double yOf(double price) const {
    return (range.max - price) / (range.max - range.min) * plotHeight();
  }
  double priceAt(double y) const { return range.max - y / plotHeight() * (range.max - range.min); }
  // A coordinate on the device pixel grid.
  double snap(double v) const { return std::round(v * deviceScale) / deviceScale; }
};

}  // namespace chart::paint
