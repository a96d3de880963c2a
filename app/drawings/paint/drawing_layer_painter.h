#pragma once
// The drawing layer of the price panel: every shown drawing of the current symbol and
// timeframe, the drawing being placed and the handles of the selected one, painted in one pass
// from a plain view onto any Cairo surface. The simple tools are painted here; the position and
// measuring tools and the Fibonacci drawings have painters of their own, called from the pass.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <cairo.h>

#include "common/texts/language.h"
#include "drawings/drawing_geometry.h"
#include "drawings/paint/drawing_text.h"

namespace drawings::paint {

class PixelLayer;

struct DrawingLayerView {
  std::span<const DrawingRecord> drawings;  // in drawing order; edited copies in their place
  std::vector<DrawingPoint> pendingPoints;
  std::optional<DrawingPoint> hoverPoint;
  DrawingTool activeTool = DrawingTool::Cross;
  Argb currentColour = kDefaultDrawingColour;
  std::optional<std::string> selectedId;
  DrawingViewport viewport;
  texts::Language language = texts::Language::English;
  std::span<const double> candleVolumes;  // parallel to the viewport's times; NaN: missing
  // A base font size to the size in use (the screen's scaling and the member's text scale).
  std::function<double(double)> fontSize;
  Argb profit = 0xFF16C784;  // of the position tools
  Argb loss = 0xFFEA3943;

  double font(double base) const { return fontSize ? fontSize(base) : base; }
};

void paintDrawingLayer(cairo_t* cr, const DrawingLayerView& view, DrawingText& text);

// Cairo's source as an ARGB colour with its alpha times `opacity`.
void setArgb(cairo_t* cr, Argb colour, double opacity = 1.0);

// The painters below draw what they can straight into `pixels` where it is given (the layer's
// pass makes it for an image target), the rest with Cairo.

// A line in the current source and width; dashed (7 on, 5 off) and dotted (1 on, 4 off) lines
// are cut to the layer and dashed by hand, so the dashes start at a.
void paintStyledLine(cairo_t* cr, Offset a, Offset b, FibLineStyle style, double layerWidth,
                     double layerHeight, PixelLayer* pixels = nullptr);
// A text drawing's text, or a horizontal line's price: on a dark box, wrapped at
// min(layer width, 220) and at most six lines, kept inside the layer.
void paintDrawingText(cairo_t* cr, const DrawingLayerView& view, DrawingText& text, Offset anchor,
                      std::string_view content, Argb colour, PixelLayer* pixels = nullptr);
// The price panel's current-price and pointer line: 2 px dashes every 5 px across the box at
// half its height, the last one cut at the right edge.
void paintDottedPriceLine(cairo_t* cr, double left, double top, double width, double height,
                          Argb colour);

// The position and range tools and the Fibonacci drawings, on anchors already on screen.
void paintPositionTool(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                       const DrawingRecord& drawing, std::span<const Offset> screen, bool selected,
                       PixelLayer* pixels = nullptr);
void paintRangeTool(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                    const DrawingRecord& drawing, std::span<const Offset> screen,
                    PixelLayer* pixels = nullptr);
void paintMeasureTool(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                      const DrawingRecord& drawing, std::span<const Offset> screen,
                      PixelLayer* pixels = nullptr);
void paintFibonacci(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                    const DrawingRecord& drawing, std::span<const Offset> screen,
                    PixelLayer* pixels = nullptr);
// A one-line label in a filled box centred on the anchor, above or below it.
void paintLabelBox(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                   std::string_view content, Argb boxColour, Offset anchor, bool above,
                   PixelLayer* pixels = nullptr);
void paintDoubleArrow(cairo_t* cr, Offset a, Offset b, PixelLayer* pixels = nullptr);

// What a label box of that text would cover (for the tests and the layout).
struct LabelRect {
  double left = 0, top = 0, width = 0, height = 0;
};
LabelRect labelBoxRect(const DrawingLayerView& view, DrawingText& text, std::string_view content,
                       Offset anchor, bool above);

}  // namespace drawings::paint
