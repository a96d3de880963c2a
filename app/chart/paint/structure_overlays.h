#pragma once
// The structure overlays over the candles: support and resistance zones as bands with their
// "S1"/"R2" labels, the latest swing high and low as boxes beside the candle, and RSI
// divergences as dashed lines under the lows or over the highs. Each painter clips to its
// layer and paints nothing for an empty window or price range.

#include <optional>
#include <vector>

#include <cairo.h>

#include "chart/paint/candle_layer.h"
#include "chart/paint/text_painter.h"
#include "indicators/rsi_divergence.h"
#include "indicators/support_resistance.h"

namespace chart::paint {

// The price panel's placement of candles: the axis window (start, end), the price range of the
// plot, the zoom's scale and shift, and the layer's size.
struct OverlayWindow {
  double start = 0, end = 0;
  double priceMin = 0, priceMax = 0;
  double zoomScale = 1, zoomOffsetX = 0;
  double width = 0, height = 0;

  bool usable() const { return end > start && priceMax > priceMin && width > 0 && height > 0; }
  double xOf(double index) const {
    return (index - start) / (end - start) * width * zoomScale + zoomOffsetX;
  }
  double yOf(double price) const { return (priceMax - price) / (priceMax - priceMin) * height; }
};

struct PanelPoint {
  double x = 0, y = 0;
};
PanelPoint divergencePointToScreen(const OverlayWindow& window, double index, double price);

struct SwingMarker {
  double index = 0;
  double price = 0;
  Argb colour = 0;
  bool high = false;
};

// The box beside a swing candle: from max(1.5, 4 px) candles left to max(8.5 candles, 44 px)
// right, moved left to end at the layer's edge, 12 px under a high or over a low; none when
// the marker lies outside the layer.
std::optional<Rect> swingMarkerBox(const SwingMarker& marker, const OverlayWindow& window);

// Dashes of 5 px every 9 px, 1.2 px wide; nothing for a length of 0, not finite or over
// 20,000 px.
void paintDashedSegment(cairo_t* cr, PanelPoint a, PanelPoint b, Argb colour, double alpha = 1);

struct ZoneStyle {
  Argb support = 0;
  Argb resistance = 0;
  double fontSize = 10;  // already scaled by the text scale
};
void paintSupportResistanceZones(cairo_t* cr,
                                 const std::vector<indicators::SupportResistanceZone>& zones,
                                 const OverlayWindow& window, const ZoneStyle& style,
                                 TextPainter& text);
void paintSwingMarkers(cairo_t* cr, const std::vector<SwingMarker>& markers,
                       const OverlayWindow& window);
void paintRsiDivergenceLines(cairo_t* cr,
                             const std::vector<indicators::RsiDivergenceSignal>& divergences,
                             const OverlayWindow& window, Argb up, Argb down);

}  // namespace chart::paint
