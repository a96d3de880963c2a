#pragma once
// The cursor band of the price panel, painted on every frame over the cached layers: the
// dashed crosshair at the pointed candle, the current-price line and tag, the pointer's price
// line and tag, and the time tag under the pointer. Nothing here reads the candles, so a
// pointer move costs the same whatever the history.

#include <optional>
#include <string>

#include <cairo.h>

#include "chart/paint/candle_layer.h"
#include "chart/viewport/chart_pointer.h"

namespace chart::paint {

struct LastCandleTag {
  bool rising = true;  // last close >= last open
  double price = 0;
};

struct PriceLine {
  double y = 0;
  Argb colour = 0;
  double opacity = 1;
  std::string key;
};

struct Tag {
  Rect box;
  std::string text;
  Argb background = 0;
  Argb textColour = 0;
  std::string key;
};

struct PriceTagsView {
  std::optional<PriceLine> currentLine;
  std::optional<PriceLine> pointerLine;
  std::optional<Tag> priceTag;
  std::optional<double> crosshairX;
  std::optional<Tag> timeTag;
  double plotWidth = 0;
  double plotHeight = 0;
  double fontSize = 12;
};

// The current price, when it is finite and inside the range of a plot with a height.
std::optional<double> currentPriceY(const std::optional<LastCandleTag>& last,
                                    const PanelGeometry& geometry);

PriceTagsView buildPriceTagsView(const std::optional<LastCandleTag>& last,
                                 const std::optional<PointerPrice>& pointerPrice,
                                 const std::optional<PointerTime>& pointerTime,
                                 std::optional<double> crosshairX, const PanelGeometry& geometry,
                                 const ChartStyle& style);
void paintPriceTags(cairo_t* cr, const PriceTagsView& view, const ChartStyle& style,
                    TextPainter& text);

}  // namespace chart::paint
