/*
 * Draws the price and open-interest chart in two steps. buildPriceOiChartPicture turns data,
 * layout, scroll offset and selection into plain view coordinates, and paintPriceOiChart puts that
 * picture on a Cairo context without looking at the data again. What is shown is therefore settled
 * in the first step, while the painter settles colours, stacking order and the fitting of text,
 * whose size is known once Pango has measured it.
 */
#include "analytics/price_oi/paint/price_oi_chart_paint.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "common/paint/line_chart.h"
#include "common/paint/pinned_text.h"
#include "common/text_utilities.h"

namespace price_oi::paint {
namespace {

using common::paint::setSourceColour;

// Used on both axes: left of the plot for the value labels and below it for the time labels.
constexpr double kAxisGap = 8;
constexpr double kLabelPadX = 6, kLabelPadY = 3;

}  // namespace

PriceOiChartPicture buildPriceOiChartPicture(const PriceOiChartData& data,
                                             const PriceOiChartLayout& layout, double offset,
                                             std::optional<std::size_t> selected) {
  PriceOiChartPicture picture;
  picture.width = layout.viewWidth();
  picture.height = layout.height();
  // std::clamp would let a NaN through, so an offset that is not finite becomes 0 first.
  offset = std::clamp(std::isfinite(offset) ? offset : 0.0, 0.0, layout.maxOffset());
  // The plot's edges move with the scroll and can leave the view; the painter limits its
  // horizontal lines to the part inside.
  picture.plotLeft = layout.plotLeft() - offset;
  picture.plotRight = layout.plotRight() - offset;
  picture.plotTop = layout.plotTop();
  picture.plotBottom = layout.plotBottom();
  for (const double value : data.gridValues) {
    const double y = layout.yOf(value);
    picture.gridYs.push_back(y);
    picture.leftLabels.push_back({priceOiAxisPercent(value), picture.plotLeft - kAxisGap, y});
  }
  picture.zeroY = layout.yOf(0);
  const auto rows = layout.rowsInView(offset);
  // Without rows in view the picture still has its grid, zero line and left labels.
  if (!rows) return picture;
  const auto [first, last] = *rows;
  // first and last are both included, hence the + 1.
  picture.price.reserve(last - first + 1);
  picture.oi.reserve(last - first + 1);
  for (std::size_t i = first; i <= last; ++i) {
    const double x = layout.xOf(static_cast<double>(i)) - offset;
    picture.price.push_back({x, layout.yOf(data.price[i])});
    picture.oi.push_back({x, layout.yOf(data.oi[i])});
  }
  // The search needs data.dots in ascending order. dotColours runs parallel to the whole list, so
  // the index is counted from its beginning: with dots {2, 9, 15} and rows 5 to 12 in view, the
  // search lands on 9, which takes colour 1.
  const auto from = std::lower_bound(data.dots.begin(), data.dots.end(), first);
  for (auto it = from; it != data.dots.end() && *it <= last; ++it) {
    const auto i = *it;
    picture.dots.push_back({layout.xOf(static_cast<double>(i)) - offset, layout.yOf(data.price[i]),
                            data.dotColours[static_cast<std::size_t>(it - data.dots.begin())]});
  }
  if (const auto marked = markedSelection(data, selected)) {
    picture.selectionX = layout.xOf(static_cast<double>(*marked)) - offset;
    picture.selectionLabel = common::shortenLabel(data.timestamps[*marked]);
  }
  // Bottom labels on the label step, the first at or before the view's left edge.
  const std::size_t step = data.labelStep;
  // Starting on a multiple of the step keeps labels on the same bars while scrolling. With first
  // 17 and step 5 it begins at 15, then 20. labelStep must not be 0.
  for (std::size_t i = first - first % step; i <= last; i += step) {
    auto text = priceOiBottomLabel(data, static_cast<double>(i));
    if (!text.empty())
      picture.bottomLabels.push_back({std::move(text), layout.xOf(static_cast<double>(i)) - offset,
                                      picture.plotBottom + kAxisGap});
  }
  return picture;
}

void paintPriceOiChart(cairo_t* cr, const PriceOiChartPicture& picture,
                       const PriceOiChartPalette& palette) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, picture.width, picture.height);
  cairo_clip(cr);
  const double left = std::max(0.0, picture.plotLeft);
  const double right = std::min(picture.width, picture.plotRight);

  cairo_set_line_width(cr, 1);
  setSourceColour(cr, palette.outline, 0.45);
  for (const double y : picture.gridYs) {
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, right, y);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.1);
  setSourceColour(cr, palette.secondary);
  cairo_move_to(cr, left, picture.zeroY);
  cairo_line_to(cr, right, picture.zeroY);
  cairo_stroke(cr);

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, kLineWidth);
  // Open interest goes first, so the price line lies on top where they cross. The pointer tells
  // which colour to use.
  for (const auto* line : {&picture.oi, &picture.price}) {
    if (line->empty()) continue;
    setSourceColour(cr, line == &picture.oi ? palette.oiLine : palette.priceLine);
    cairo_move_to(cr, line->front().x, line->front().y);
    for (std::size_t i = 1; i < line->size(); ++i) cairo_line_to(cr, (*line)[i].x, (*line)[i].y);
    cairo_stroke(cr);
  }
  for (const auto& dot : picture.dots) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, dot.x, dot.y, kDotRadius, 0, 2 * M_PI);
    setSourceColour(cr, dot.fill);
    // Keeps the circle's path, so the stroke below can draw the ring on the same outline.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kDotRing);
    setSourceColour(cr, palette.surface);
    cairo_stroke(cr);
  }

  PangoContext* context = common::paint::newPinnedTextContext();
  pango_cairo_update_context(cr, context);
  PangoLayout* text = common::paint::newTabularLayout(context);
  // Loads a text into the one shared layout and returns its size. Draw it before the next call,
  // which replaces the text.
  auto place = [&](const std::string& shown, int weight) {
    common::paint::setLayoutFont(text, "Sans", kLabelSize, weight);
    pango_layout_set_text(text, shown.c_str(), static_cast<int>(shown.size()));
    int w = 0, h = 0;
    pango_layout_get_pixel_size(text, &w, &h);
    return std::pair{static_cast<double>(w), static_cast<double>(h)};
  };

  if (picture.selectionX) {
    const double x = *picture.selectionX;
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    setSourceColour(cr, palette.secondary, 0.7);
    cairo_move_to(cr, x, picture.plotTop);
    cairo_line_to(cr, x, picture.plotBottom);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    if (!picture.selectionLabel.empty()) {
      const auto [w, h] = place(picture.selectionLabel, 600);
      const double boxW = w + 2 * kLabelPadX, boxH = h + 2 * kLabelPadY;
      // Centres the box on the line but holds it in the view: in a width of 300, a box of 60 at x
      // = 290 would start at 260 and is moved to 240. The inner max keeps the upper bound from
      // falling below 0 when the box is wider than the view, as std::clamp requires.
      const double boxX = std::clamp(x - boxW / 2, 0.0, std::max(0.0, picture.width - boxW));
      const double boxY = picture.plotBottom - boxH;
      setSourceColour(cr, palette.surface, 0.9);
      cairo_rectangle(cr, boxX, boxY, boxW, boxH);
      cairo_fill(cr);
      setSourceColour(cr, palette.foreground);
      cairo_move_to(cr, boxX + kLabelPadX, boxY + kLabelPadY);
      pango_cairo_show_layout(cr, text);
    }
  }

  setSourceColour(cr, palette.secondary);
  for (const auto& label : picture.leftLabels) {
    const auto [w, h] = place(label.text, 400);
    // label.x is the right end of the text, so this skips a label that lies wholly beyond either
    // side.
    if (label.x - w > picture.width || label.x < 0) continue;
    cairo_move_to(cr, label.x - w, label.y - h / 2);
    pango_cairo_show_layout(cr, text);
  }
  for (const auto& label : picture.bottomLabels) {
    const auto [w, h] = place(label.text, 400);
    cairo_move_to(cr, label.x - w / 2, label.y);
    pango_cairo_show_layout(cr, text);
  }
  // The layout and its context are released here, so an early return added above would leak them
  // and skip cairo_restore.
  g_object_unref(text);
  g_object_unref(context);
  cairo_restore(cr);
}

}  // namespace price_oi::paint
