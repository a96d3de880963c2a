/*
 * Lays out, hit-tests and paints a stacked bar chart with Cairo and Pango. barChartGeometry comes
 * first; its result, together with the same model, feeds the other chart functions, so hit-testing
 * and painting agree on where each bar stands. Painting asks barsBetween for the bars in view and
 * barRect for their boxes. paintProportionalBar stands apart and needs no geometry.
 */
#include "common/paint/bar_chart.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "common/paint/pinned_text.h"

namespace common::paint {
namespace {

// The colour is packed as alpha, red, green, blue from the high byte down, and Cairo wants
// fractions: 0x80FF0000 becomes red 1.0 with alpha of about 0.5.
void setColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0);
}

// One context for all the chart's texts of a paint.
class Texts {
 public:
  Texts() : context_(newPinnedTextContext()), layout_(newTabularLayout(context_)) {}
  ~Texts() {
    g_object_unref(layout_);
    g_object_unref(context_);
  }
  // The destructor releases both objects, so a copy would release them twice.
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;

  // Draws `text` (plain, never markup) with its top at y; `anchor` 0 left, 0.5 centre, 1 right.
  double draw(cairo_t* cr, const std::string& text, const std::string& family, double size,
              int weight, Colour colour, double x, double y, double anchor) {
    setLayoutFont(layout_, family, size, weight);
    pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout_, &width, &height);
    setColour(cr, colour);
    // The anchor shifts the text by a share of its measured width: a text 40 wide, centred at x =
    // 100, starts at 80.
    cairo_move_to(cr, x - anchor * width, y);
    pango_cairo_show_layout(cr, layout_);
    // The height lets the caller stack the next line below this one.
    return height;
  }

 private:
  PangoContext* context_;
  PangoLayout* layout_;
};

}  // namespace

// Maps a value to a y that grows downwards. With the plot from 10 to 110 and an axis top of 50,
// the value 25 lands at 110 - 0.5 * 100 = 60. Values outside the axis stick to its ends, and an
// axis top of zero or less counts as 1 to avoid dividing by zero.
double BarChartGeometry::yOf(double value, double axisTop) const {
  const double top = axisTop > 0 ? axisTop : 1;
  return plotBottom - std::clamp(value / top, 0.0, 1.0) * (plotBottom - plotTop);
}

BarChartGeometry barChartGeometry(const BarChartModel& model, double width, double height) {
  const auto& style = model.style;
  BarChartGeometry geometry;
  geometry.width = width;
  geometry.height = height;
  geometry.plotLeft = style.padLeft + style.axisReserve + style.axisGap;
  geometry.plotTop = style.padTop;
  // Never left of plotLeft, so a chart too narrow for its padding gets slots of width zero rather
  // than negative ones.
  geometry.plotRight = std::max(geometry.plotLeft, width - style.padRight);
  geometry.plotBottom =
      std::max(geometry.plotTop, height - style.padBottom - style.labelReserve - style.labelGap);
  geometry.slot = model.bars.empty() ? 0
                                     : (geometry.plotRight - geometry.plotLeft) /
                                           static_cast<double>(model.bars.size());
  return geometry;
}

BarRect barRect(const BarChartModel& model, const BarChartGeometry& geometry, std::size_t bar) {
  // Bars sit in the middle of equal slots: with plotLeft 40 and slot 30, bar 2 is centred at 40 +
  // 30 * 2.5 = 115.
  const double centre = geometry.plotLeft + geometry.slot * (static_cast<double>(bar) + 0.5);
  const double width = std::min(model.style.barWidth, geometry.slot);
  const double top = bar < model.bars.size() ? model.bars[bar].top : 0;
  const double y = geometry.yOf(top, model.axisTop);
  return {centre - width / 2, y, width, geometry.plotBottom - y};
}

std::optional<std::size_t> barAt(const BarChartModel& model, const BarChartGeometry& geometry,
                                 double x, double y, double margin) {
  // Positions left of the plot must be turned away before the conversion below, since a negative
  // quotient does not fit an unsigned index. The slot check prevents a division by zero.
  if (model.bars.empty() || geometry.slot <= 0 || x < geometry.plotLeft || x >= geometry.plotRight)
    return std::nullopt;
  const auto bar = static_cast<std::size_t>((x - geometry.plotLeft) / geometry.slot);
  if (bar >= model.bars.size()) return std::nullopt;
  auto box = barRect(model, geometry, bar);
  // The whole column counts, bar and labels, so short bars are easy to reach.
  box.x -= margin;
  box.width += 2 * margin;
  box.y = geometry.plotTop - margin;
  // Together with the y above, this puts the lower edge exactly at the chart's full height, so the
  // margin widens the box only at the top and sides.
  box.height = geometry.height - geometry.plotTop + margin;
  if (!box.contains(x, y)) return std::nullopt;
  return bar;
}

// Returns a half-open range, first included and last excluded. With plotLeft 40, slot 30 and ten
// bars, the view from 100 to 190 gives {2, 6}, that is bars 2 to 5.
std::pair<std::size_t, std::size_t> barsBetween(const BarChartModel& model,
                                                const BarChartGeometry& geometry, double left,
                                                double right) {
  const auto count = model.bars.size();
  if (count == 0 || geometry.slot <= 0) return {0, 0};
  const auto index = [&](double x) {
    const double slots = std::floor((x - geometry.plotLeft) / geometry.slot);
    // Clamped while still a double, because a negative or huge value cannot be converted to an
    // index.
    return static_cast<std::size_t>(std::clamp(slots, 0.0, static_cast<double>(count)));
  };
  return {index(left), std::min(count, index(right) + 1)};
}

void paintBarChart(cairo_t* cr, const BarChartModel& model, const BarChartGeometry& geometry,
                   double scrollX, double viewWidth, std::optional<std::size_t> focused) {
  const auto& style = model.style;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, viewWidth, geometry.height);
  cairo_clip(cr);
  // The clip above is set in view coordinates; from here on everything is drawn in chart
  // coordinates, so the two must not change places.
  cairo_translate(cr, -scrollX, 0);
  const double left = scrollX, right = scrollX + viewWidth;
  // A step of zero or less would keep the grid loop from ending.
  const double interval = model.interval > 0 ? model.interval : 1;
  Texts texts;

  // Grid lines and their values; no vertical lines and no border.
  cairo_set_line_width(cr, 1);
  // The small tolerance keeps the top line when repeated adding of the interval ends slightly
  // above axisTop.
  for (double value = 0; value <= model.axisTop + 1e-9; value += interval) {
    // A line of width 1 centred on a half pixel fills one pixel row instead of blurring over two.
    const double y = std::round(geometry.yOf(value, model.axisTop)) + 0.5;
    setColour(cr, style.grid);
    cairo_move_to(cr, std::max(left, geometry.plotLeft), y);
    cairo_line_to(cr, std::min(right, geometry.plotRight), y);
    cairo_stroke(cr);
    // Axis values are left out once the plot's left edge has scrolled out of view.
    if (geometry.plotLeft >= left) {
      char text[32];
      std::snprintf(text, sizeof text, "%.0f", std::trunc(value));
      texts.draw(cr, text, style.family, style.axisTextSize, 400, style.axisText,
                 geometry.plotLeft - style.axisGap, y - style.axisTextSize * 0.7, 1);
    }
  }

  const auto [first, last] = barsBetween(model, geometry, left, right);
  for (auto index = first; index < last; ++index) {
    const auto& bar = model.bars[index];
    const auto box = barRect(model, geometry, index);
    // A bar without height still gets its labels and caption below.
    if (bar.top > 0) {
      if (bar.base) {
        setColour(cr, *bar.base);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
      }
      // Parts are painted after the base and so cover it; each spans its own from and to on the
      // axis.
      for (const auto& part : bar.parts) {
        if (part.to <= part.from) continue;
        const double top = geometry.yOf(part.to, model.axisTop);
        const double bottom = geometry.yOf(part.from, model.axisTop);
        setColour(cr, part.colour);
        cairo_rectangle(cr, box.x, top, box.width, bottom - top);
        cairo_fill(cr);
      }
    }
    const double centre = box.x + box.width / 2;
    // Labels run downwards from here, each moving y by its drawn height, and the caption follows
    // the last one.
    double y = geometry.plotBottom + style.labelGap;
    for (const auto& line : bar.labels)
      y += texts.draw(cr, line, style.family, style.labelTextSize, 700, style.labelText, centre, y,
                      0.5);
    texts.draw(cr, bar.caption, style.family, style.captionTextSize, 400, style.captionText, centre,
               y, 0.5);
    // An empty `focused` equals no index, so no frame is drawn then.
    if (focused == index) {
      setColour(cr, style.focus);
      cairo_set_line_width(cr, 2);
      cairo_rectangle(cr, centre - geometry.slot / 2 + 2, geometry.plotTop - 2, geometry.slot - 4,
                      geometry.height - geometry.plotTop - 2);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 1);
    }
  }
  cairo_restore(cr);
}

void paintProportionalBar(cairo_t* cr, double width, double height,
                          const std::vector<std::pair<double, Colour>>& counts, double scale) {
  if (scale <= 0 || width <= 0) return;
  double x = 0;
  for (const auto& [count, colour] : counts) {
    if (count <= 0) continue;
    // Limited to the room left, so counts adding up to more than `scale` cannot run past the
    // width. With width 200 and scale 10, counts 3 and 5 take 60 and 100 and leave 40 unpainted.
    const double part = std::min(width - x, width * count / scale);
    if (part <= 0) break;
    setColour(cr, colour);
    cairo_rectangle(cr, x, 0, part, height);
    cairo_fill(cr);
    x += part;
  }
}

}  // namespace common::paint
