/*
 * Turns candle data into device-aligned rectangles and labels, then paints them.
 * buildCandleLayerView() does the geometry: it chooses between one rectangle pair per candle and
 * one merged candle per pixel column, and sorts the results by colour. paintCandleLayer() works
 * from that view alone, sending the rectangles to a column raster, straight to the target's pixels
 * or through Cairo, and adds the axis labels last. Both rely on addCandle() making every wick span
 * its body.
 */
#include "chart/paint/candle_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/viewport/price_axis_labels.h"

namespace chart::paint {

bool candleRises(double open, double close) { return close > open; }

void roundedRectPath(cairo_t* cr, const Rect& r, double radius) {
  radius = std::min({radius, r.width() / 2, r.height() / 2});
  // Without a new sub-path, cairo_arc would draw a line from the current point to the first
  // corner. The straight sides come from the lines it adds between the arcs.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.right - radius, r.top + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, r.right - radius, r.bottom - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, r.left + radius, r.bottom - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, r.left + radius, r.top + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

double candleBodyWidth(std::optional<double> laidOutWidth, double span, double scale, bool wide,
                       bool allTdCounts) {
  const double fill = allTdCounts ? (wide ? 0.8 : 0.72) : (wide ? 0.7 : 0.66);
  if (!laidOutWidth) return std::clamp(6 * scale, 2.0, 120.0);
  // A width of 800 over a span of 100 at scale 1 on a wide screen gives 800 * 0.7 / 100 = 5.6. The
  // floor of 1 on the span prevents a division by zero.
  return std::clamp(*laidOutWidth * fill / std::max(span, 1.0) * scale, 2.0, 120.0);
}

double candleWickWidth(double bodyWidth, bool wide) {
  // A body of 4 gets a wick of 1.2 on a wide screen and 1.15 on a narrow one.
  return std::clamp(0.3 * bodyWidth, 0.7, wide ? 1.4 : 1.15);
}

namespace {

// A width of at least one device pixel, with the parity of `parityOf` so wick and body share a
// centre pixel.
double deviceWidth(double width, double scale, double parityOf) {
  double px = std::max(1.0, std::round(width * scale));
  const double ref = std::max(1.0, std::round(parityOf * scale));
  // At scale 2 a wick of 1.2 rounds to 2 pixels; beside an 11-pixel body it grows to 3, which is
  // 1.5 units.
  if (static_cast<long>(px) % 2 != static_cast<long>(ref) % 2) px += 1;
  return px / scale;
}

struct Column {
  double open = 0, high = 0, low = 0, close = 0;
  bool any = false;
};

void addCandle(CandleLayerView& view, const PanelGeometry& g, double centre, double bodyWidth,
               double wickWidth, const Column& c) {
  const bool rises = candleRises(c.open, c.close);
  // Passing the body as its own parity reference only rounds it. The wick then takes its parity
  // from the rounded body, so the body has to come first.
  const double body = deviceWidth(bodyWidth, g.deviceScale, bodyWidth);
  const double wick = deviceWidth(wickWidth, g.deviceScale, body);
  // An odd number of device pixels is centred on a pixel's middle, an even one on its edge.
  const bool odd = static_cast<long>(std::lround(body * g.deviceScale)) % 2 == 1;
  // At scale 1 a centre of 10.3 becomes 10.5 for a 5-pixel body, which then fills exactly 8 to 13.
  const double cx =
      odd ? (std::floor(centre * g.deviceScale) + 0.5) / g.deviceScale : g.snap(centre);
  const double top = g.snap(g.yOf(std::max(c.open, c.close)));
  double bottom = g.snap(g.yOf(std::min(c.open, c.close)));
  // y grows downwards, so the higher price gives the top. When open and close land on the same
  // pixel edge, the body is still one device pixel high.
  if (bottom - top < 1 / g.deviceScale) bottom = top + 1 / g.deviceScale;
  const double wickTop = g.snap(g.yOf(c.high));
  // The body may just have been pushed below the low. With all four prices at y 50 and scale 1,
  // body and wick both run from 50 to 51; the per-column painting needs this, as it draws wicks
  // only.
  const double wickBottom = std::max(g.snap(g.yOf(c.low)), bottom);
  auto& bodies = rises ? view.risingBodies : view.fallingBodies;
  auto& wicks = rises ? view.risingWicks : view.fallingWicks;
  bodies.push_back({cx - body / 2, top, cx + body / 2, bottom});
  if (wickBottom > wickTop) wicks.push_back({cx - wick / 2, wickTop, cx + wick / 2, wickBottom});
}

void fillRects(cairo_t* cr, const std::vector<Rect>& rects) {
  for (const auto& r : rects) cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
  cairo_fill(cr);
}

}  // namespace

CandleLayerView buildCandleLayerView(const CandleLayerInputs& in, const PanelGeometry& g,
                                     TextPainter& text) {
  CandleLayerView view;
  view.geometry = g;
  // The default last of -1 ends here too, leaving a view with its geometry and no candles or
  // labels.
  if (!g.usable() || in.last < in.first) return view;
  const int n = static_cast<int>(in.close.size());
  const int first = std::clamp(in.first, 0, n - 1);
  const int last = std::clamp(in.last, first, n - 1);
  const double step = g.time->candleStep();
  // A step of 0.4 at scale 2 is 0.8 device pixels and merges; a step of 0.5 is exactly one pixel
  // and does not.
  view.perColumn = step * g.deviceScale < 1;
  if (!view.perColumn) {
    for (int i = first; i <= last; ++i) {
      const double x = g.xOf(i);
      // A candle centred just outside the plot can still reach into it, so one body width of
      // margin is kept; the clip when painting trims the overhang.
      if (x < -in.bodyWidth || x > g.plotWidth() + in.bodyWidth) continue;
      addCandle(view, g, x, in.bodyWidth, in.wickWidth,
                {in.open[i], in.high[i], in.low[i], in.close[i], true});
    }
  } else {
    // Thinner than a device pixel: one merged candle per pixel column, so a frame costs the
    // plot's width whatever the history.
    const double pixel = 1 / g.deviceScale;
    Column column;
    long columnIndex = 0;
    for (int i = first; i <= last; ++i) {
      const long at = std::lround(std::floor(g.xOf(i) / pixel));
      // Candles of one pixel column are consecutive because x rises with the index, so a new
      // column number means the previous candle is complete.
      if (column.any && at != columnIndex) {
        addCandle(view, g, (columnIndex + 0.5) * pixel, pixel, pixel, column);
        column.any = false;
      }
      // The merged candle opens with its first candle, closes with its latest and takes the
      // extremes of them all.
      if (!column.any) {
        column = {in.open[i], in.high[i], in.low[i], in.close[i], true};
        columnIndex = at;
      } else {
        column.high = std::max(column.high, in.high[i]);
        column.low = std::min(column.low, in.low[i]);
        column.close = in.close[i];
      }
    }
    // The loop emits a column only when the next one begins, so the last is emitted here.
    if (column.any) addCandle(view, g, (columnIndex + 0.5) * pixel, pixel, pixel, column);
  }

  PriceScale scale;
  scale.setAutomatic(g.range);
  scale.setHeight(g.plotHeight());
  const auto& ticks = scale.ticks(in.axisFontSize);
  const AxisDescription axis{g.range.min, g.range.max, ticks.interval};
  for (double value : ticks.values) {
    if (isCrowdedPriceLabel(axis, value)) continue;
    const double y = g.yOf(value);
    // Half a device pixel moves the line from a pixel's edge to its middle, so it covers one row.
    // The label keeps the unsnapped y.
    view.gridYs.push_back(g.snap(y) + 0.5 / g.deviceScale);
    const auto label = priceAxisLabel(value, ticks.interval, in.narrow, g.labelWidth,
                                      g.reservedRight - g.labelWidth);
    view.priceLabels.push_back({label.text, y, label.fontSize});
  }
  for (auto& label : timeAxisLabels(in.timeAxis, n, first, last, in.timeLabelInterval)) {
    // Measured before the text is moved into the view.
    const double width = text.measure(label.text, label.fontSize).width;
    view.timeLabels.push_back({std::move(label.text), label.centreX, label.fontSize, width});
  }
  return view;
}

void paintCandleLayer(cairo_t* cr, const CandleLayerView& view, const ChartStyle& style,
                      TextPainter& text, ColumnRaster* shared) {
  const auto& g = view.geometry;
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  setColour(cr, style.faintOutline, 0.3);
  cairo_set_line_width(cr, style.wide ? 0.8 : 0.55);
  for (double y : view.gridYs) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, g.plotWidth(), y);
  }
  cairo_stroke(cr);
  // The grid is stroked before this clip, while the candles, which may overhang the plot, come
  // after it.
  cairo_rectangle(cr, 0, 0, g.plotWidth(), g.plotHeight());
  cairo_clip(cr);
  if (view.perColumn) {
    std::optional<ColumnRaster> own;
    ColumnRaster* raster = shared;
    // The scratch raster is sized in device pixels, rounded up so that a fractional last column or
    // row still has room.
    if (!raster)
      raster =
          &own.emplace(static_cast<int>(std::ceil(g.plotWidth() * g.deviceScale)),
                       static_cast<int>(std::ceil(g.plotHeight() * g.deviceScale)), g.deviceScale);
    const auto spans = [raster](const std::vector<Rect>& rects, std::uint32_t colour) {
      raster->rects(rects, colour);
    };
    const auto rising = ColumnRaster::premultiplied(style.rising);
    const auto falling = ColumnRaster::premultiplied(style.falling);
    // A merged candle's wick is as wide as its body and runs from at or above the body's top to
    // at or below its bottom, so the wicks alone cover every candle pixel.
    spans(view.risingWicks, rising);
    spans(view.fallingWicks, falling);
    // A shared target raster is told now, before Cairo writes the labels beside the plot.
    if (own || raster->direct()) raster->flush(cr);
  } else if (auto direct = view.directPixels ? ColumnRaster::onTarget(cr, g.plotWidth(),
                                                                      g.plotHeight(), g.deviceScale)
                                             : std::nullopt) {
    // Cairo's box filling costs far more per candle than writing the boxes' pixels.
    const auto spans = [&direct](const std::vector<Rect>& rects, std::uint32_t colour) {
      direct->rects(rects, colour);
    };
    const auto rising = ColumnRaster::premultiplied(style.rising);
    const auto falling = ColumnRaster::premultiplied(style.falling);
    // Rising candles go first here and in the Cairo branch below, so where neighbours overlap the
    // falling one ends on top in both.
    spans(view.risingWicks, rising);
    spans(view.risingBodies, rising);
    spans(view.fallingWicks, falling);
    spans(view.fallingBodies, falling);
    direct->flush(cr);
  } else {
    setColour(cr, style.rising);
    fillRects(cr, view.risingWicks);
    fillRects(cr, view.risingBodies);
    setColour(cr, style.falling);
    fillRects(cr, view.fallingWicks);
    fillRects(cr, view.fallingBodies);
  }
  // Drops the clip and the antialiasing setting before the labels, which lie beside and below the
  // plot and would otherwise be cut off.
  cairo_restore(cr);

  setColour(cr, style.secondaryText);
  const double boxLeft = g.width - g.labelWidth;
  for (const auto& label : view.priceLabels) {
    const double h = text.measure(label.text, label.fontSize).height;
    text.drawIn(cr, label.text, label.fontSize, 400, boxLeft,
                axisLabelTop(label.position, h, g.plotHeight()), g.labelWidth, h, TextAlign::Start);
  }
  for (const auto& label : view.timeLabels) {
    const auto size = text.measure(label.text, label.fontSize);
    // Centred on the label's x and vertically within the time axis strip under the plot.
    text.draw(cr, label.text, label.fontSize, 400, label.position - size.width / 2,
              g.plotHeight() + (g.timeAxisHeight - size.height) / 2);
  }
}

}  // namespace chart::paint
