/*
 * Turns the last candle and the pointer into a PriceTagsView, then paints that view with cairo.
 * buildPriceTagsView settles the tags' boxes, texts and colours, and paintPriceTags draws whatever
 * parts are set between a save and a restore. The current price appears only where currentPriceY
 * finds a place for it.
 */
#include "chart/paint/price_tags.h"

#include <algorithm>
#include <cmath>

#include "common/values/number_formats.h"

namespace chart::paint {

std::optional<double> currentPriceY(const std::optional<LastCandleTag>& last,
                                    const PanelGeometry& g) {
  // The negated comparisons also turn away NaN bounds and heights, which a plain <= would let
  // through. A price equal to either bound counts as inside.
  if (!last || !std::isfinite(last->price) || !(g.range.max > g.range.min) ||
      !(g.plotHeight() > 0) || last->price < g.range.min || last->price > g.range.max)
    return std::nullopt;
  return g.yOf(last->price);
}

PriceTagsView buildPriceTagsView(const std::optional<LastCandleTag>& last,
                                 const std::optional<PointerPrice>& pointerPrice,
                                 const std::optional<PointerTime>& pointerTime,
                                 std::optional<double> crosshairX, const PanelGeometry& g,
                                 const ChartStyle& style) {
  PriceTagsView view;
  view.plotWidth = g.plotWidth();
  view.plotHeight = g.plotHeight();
  view.fontSize = style.tagFontSize();
  view.crosshairX = crosshairX;
  const double tagHeight = view.fontSize + 8;
  const auto currentY = currentPriceY(last, g);
  if (currentY) {
    view.currentLine = PriceLine{*currentY, last->rising ? style.rising : style.falling, 0.8,
                                 "price-current-line"};
  }
  if (pointerPrice) {
    view.pointerLine = PriceLine{pointerPrice->y, style.secondaryText, 0.7, "price-pointer-line"};
  }
  const auto tagAt = [&](double y) {
    // Centred on y but held inside the panel: a tag 20 high at y = 5 would start at -5 and is
    // moved to 0. The inner max keeps the upper bound from dropping below 0, which std::clamp does
    // not allow.
    const double top = std::clamp(y - tagHeight / 2, 0.0, std::max(0.0, g.height - tagHeight));
    return Rect{g.width - g.labelWidth, top, g.width, top + tagHeight};
  };
  if (pointerPrice) {
    // Both prices share one tag: the pointer's replaces the current one, whose line stays.
    view.priceTag = Tag{tagAt(pointerPrice->y), values::formatPrice(pointerPrice->price),
                        style.primary, style.onPrimary, "price-pointer-tag"};
  } else if (currentY) {
    view.priceTag =
        Tag{tagAt(*currentY), values::formatPrice(last->price),
            last->rising ? style.rising : style.falling, 0xFFFFFFFF, "price-current-tag"};
  }
  if (pointerTime) {
    const double p = g.plotWidth();
    const double w = std::min(p, 132.0);
    // In a plot 600 wide with the pointer at 590, left goes from 524 to 468, so the tag ends at
    // the plot's edge.
    const double left = std::clamp(pointerTime->x - w / 2, 0.0, std::max(0.0, p - w));
    view.timeTag = Tag{{left, g.height - g.timeAxisHeight, left + w, g.height},
                       pointerTime->label,
                       style.tag,
                       style.text,
                       "datetime-pointer-tag"};
  }
  return view;
}

namespace {

void paintTag(cairo_t* cr, const Tag& tag, double fontSize, TextPainter& text) {
  setColour(cr, tag.background);
  roundedRectPath(cr, tag.box, 2);
  cairo_fill(cr);
  setColour(cr, tag.textColour);
  text.drawIn(cr, tag.text, fontSize, 600, tag.box.left + 2, tag.box.top, tag.box.width() - 4,
              tag.box.height());
}

void paintLine(cairo_t* cr, const PriceLine& line, double width) {
  setColour(cr, line.colour, line.opacity);
  cairo_rectangle(cr, 0, line.y - 0.5, width, 1);
  cairo_fill(cr);
}

}  // namespace

void paintPriceTags(cairo_t* cr, const PriceTagsView& view, const ChartStyle& style,
                    TextPainter& text) {
  cairo_save(cr);
  if (view.crosshairX) {
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    setColour(cr, style.secondaryText, 0.7);
    // Centred on a half unit, the 1 wide stroke fills one whole column at scale 1: 100.3 becomes
    // 100.5.
    const double x = std::round(*view.crosshairX - 0.5) + 0.5;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, view.plotHeight);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  // The lines depend on the tag: buildPriceTagsView sets priceTag whenever it sets either line.
  if (view.priceTag) {
    if (view.currentLine) paintLine(cr, *view.currentLine, view.plotWidth);
    if (view.pointerLine) paintLine(cr, *view.pointerLine, view.plotWidth);
    paintTag(cr, *view.priceTag, view.fontSize, text);
  }
  if (view.timeTag) paintTag(cr, *view.timeTag, view.fontSize, text);
  cairo_restore(cr);
}

}  // namespace chart::paint
