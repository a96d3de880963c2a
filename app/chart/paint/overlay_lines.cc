/*
 * Turns indicator columns into drawable items for the visible window and paints them, and does the
 * same for TD count labels. buildOverlayLinesView collects lines, fills and dots through Builder;
 * their order in the list is the paint order, so a band's fill goes in before its lines. Below one
 * device pixel a candle, Builder reduces the data to a few points per pixel column, and the view
 * is flagged perColumn. paintOverlayLines then draws through a ColumnRaster or plain Cairo and
 * flushes the raster before each Cairo item to keep that order.
 */
#include "chart/paint/overlay_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "chart/model/series_memo.h"
#include "chart/paint/candle_layer.h"
#include "chart/paint/liquidity/column_raster.h"

namespace chart::paint {

using indicators::hasValue;

// Returns index ranges with both ends included. A missing value ends a segment and belongs to
// none, while a flip ends one and starts the next on the same candle. With index 0 and 4 of six
// values missing and a flip at 3, the segments are 1-2, 3-3 and 5-5. Indices beyond the end of
// flipped count as no flip.
std::vector<std::pair<int, int>> supertrendSegments(std::span<const double> values,
                                                    std::span<const double> flipped) {
  std::vector<std::pair<int, int>> segments;
  int start = -1;  // the open segment's first index, or -1 for none
  const int n = static_cast<int>(values.size());
  for (int j = 0; j < n; ++j) {
    if (!hasValue(values[j])) {
      if (start >= 0) segments.emplace_back(start, j - 1);
      start = -1;
      continue;
    }
    const bool flip = j < static_cast<int>(flipped.size()) && flipped[j] == 1;
    if (start >= 0 && flip) {
      segments.emplace_back(start, j - 1);
      start = -1;
    }
    if (start < 0) start = j;
  }
  if (start >= 0) segments.emplace_back(start, n - 1);
  return segments;
}

// The cloud needs both spans, so it starts at the later of their first values: 25 and 51 give 51.
// If either span has no value at all, the result is -1.
int ichimokuStart(std::span<const double> spanA, std::span<const double> spanB) {
  const auto firstOf = [](std::span<const double> s) {
    const auto at = std::find_if(s.begin(), s.end(), hasValue);
    return at == s.end() ? -1 : static_cast<int>(at - s.begin());
  };
  const int a = firstOf(spanA);
  const int b = firstOf(spanB);
  return a < 0 || b < 0 ? -1 : std::max(a, b);
}

// Radius follows the stroke width within limits: widths 1, 2 and 3 give 1.2, 2.4 and 2.6.
double sarDotRadius(double w) { return std::clamp(1.2 * w, 1.2, 2.6); }
// Slightly larger than the dots above: widths 1, 2 and 3 give 1.6, 2.8 and 3.
double supertrendDotRadius(double w) { return std::clamp(1.4 * w, 1.6, 3.0); }

namespace {

// Below this many candles a pixel column, visiting every row costs less than the chunks.
constexpr double kChunkedCandlesPerPixel = 8;

// Appends items for one candle window to the view's list. It holds references to the geometry and
// the list, so it must not outlive either; memo may be null, and the chunked path is then not
// taken.
struct Builder {
  const PanelGeometry& g;
  int first, last;
  std::vector<OverlayItem>& items;
  const SeriesMemo* memo = nullptr;

  // The window with one candle more on each side, so lines leave the plot at its edges.
  std::pair<int, int> span(std::size_t rows, int from = 0) const {
    // Both ends are inclusive. A window of 10 to 20 over 15 rows becomes 9 to 14; with no rows the
    // end is -1 and loops over the range do nothing.
    const int n = static_cast<int>(rows);
    return {std::max({first - 1, from, 0}), std::min(last + 1, n - 1)};
  }
  // Maps the window's values to points from left to right. Candles without a value are left out,
  // so a line drawn through the result joins the neighbours across the gap. A negative `to` means
  // no upper limit.
  std::vector<Point> points(std::span<const double> values, int from = 0, int to = -1) const {
    std::vector<Point> out;
    auto [a, b] = span(values.size(), from);
    if (to >= 0) b = std::min(b, to);
    if (g.time->candleStep() * g.deviceScale >= 1) {
      for (int j = a; j <= b; ++j)
        if (hasValue(values[j])) out.push_back({g.xOf(j), g.yOf(values[j])});
      return out;
    }
    // Thinner than a device pixel a candle: the lowest and highest value of each pixel column
    // (one point when they lie within a pixel), so a line costs the plot's width. Only the two
    // chosen candles of a column are mapped to a point.
    const double pixel = 1 / g.deviceScale;
    // The time axis's own mapping, term for term, so every x is the one `xOf` gives.
    const TimeScale& time = *g.time;
    const double xMin = time.xMin(), span = time.xMax() - time.xMin();
    const double plot = time.plotWidth(), zoom = time.scale(), shift = time.translationX();
    const auto xOf = [&](int j) { return (j - xMin) / span * plot * zoom + shift; };
    long column = 0;
    int low = -1, high = -1;  // this column's candles of the smallest and the largest value
    // Emits the column gathered so far and empties it. The two extremes go out in candle order, so
    // the line keeps running left to right and still covers the column's full height.
    const auto flush = [&] {
      if (low < 0) return;
      const Point lowPoint{xOf(low), g.yOf(values[low])};
      const Point highPoint{xOf(high), g.yOf(values[high])};
      if (std::fabs(highPoint.y - lowPoint.y) < pixel) {
        out.push_back({(lowPoint.x + highPoint.x) / 2, (lowPoint.y + highPoint.y) / 2});
      } else if (low <= high) {
        out.push_back(lowPoint), out.push_back(highPoint);
      } else {
        out.push_back(highPoint), out.push_back(lowPoint);
      }
      low = high = -1;
    };
    const auto columnOf = [&](int j) { return std::lround(std::floor(xOf(j) / pixel)); };
    // The chunks are worth it from 8 candles a device pixel: a step of 0.05 at device scale 2 is
    // 0.1 device pixels, or 10 candles each, and takes this path.
    const ChunkedMinMax* chunks = memo ? memo->chunkedExtremes(values) : nullptr;
    if (chunks && 1 / (time.candleStep() * g.deviceScale) >= kChunkedCandlesPerPixel) {
      // Whole pixel columns at a time: the last candle of each found from the inverse of the
      // mapping and settled with the mapping itself, its rows reduced through the chunks.
      const double perPixel = span / (plot * zoom);
      // Candle indices per layout pixel, the inverse of the slope in xOf. Rounding can leave the
      // estimated column end a candle off, so the two loops below move it until columnOf agrees.
      // The clamp keeps the end at j or later, so each pass moves forward.
      for (int j = a; j <= b;) {
        const long at = columnOf(j);
        int end = static_cast<int>(std::clamp(
            std::floor(xMin + ((at + 1) * pixel - shift) * perPixel), double(j), double(b)));
        while (end > j && columnOf(end) != at) --end;
        while (end < b && columnOf(end + 1) == at) ++end;
        // A column in which no candle has a value yields no points.
        const Extremes e = chunks->query(values, values, j, end);
        if (!e.empty()) {
          low = static_cast<int>(e.minIndex), high = static_cast<int>(e.maxIndex);
          flush();
        }
        j = end + 1;
      }
      return out;
    }
    for (int j = a; j <= b; ++j) {
      const double v = values[j];
      if (!hasValue(v)) continue;
      const long at = columnOf(j);
      // `column` means something only while low is set, so that is tested first. A candle of a new
      // column first sends out the old one and then starts afresh.
      if (low >= 0 && at != column) flush();
      if (low < 0) {
        low = high = j, column = at;
      } else {
        // The price axis points down: the lowest point is the smallest value, the first met.
        if (v < values[low]) low = j;
        if (v > values[high]) high = j;
      }
    }
    // The last column has no successor to trigger its flush.
    flush();
    return out;
  }
  // With fewer than two points nothing is added, so the painter can read the first point
  // unchecked.
  void line(std::span<const double> values, Argb colour, double width, bool dashed = false,
            int from = 0) {
    auto pts = points(values, from);
    if (pts.size() >= 2)
      items.push_back({OverlayItem::Kind::Line, std::move(pts), {}, colour, 1, width, dashed});
  }
  // The range comes from the upper series, so the lower one must be at least as long. Points are
  // added to both edges together, which keeps them equal in length. Each pixel column is
  // represented by its first candle that has both values.
  void fill(std::span<const double> upper, std::span<const double> lower, Argb colour,
            double opacity, int from = 0) {
    OverlayItem item{OverlayItem::Kind::Fill, {}, {}, colour, opacity, 0, false};
    auto [a, b] = span(upper.size(), from);
    // One pair of edge points per device pixel column at most.
    const double pixel = 1 / g.deviceScale;
    const double step = g.time->candleStep();
    const bool dense = step * g.deviceScale * kChunkedCandlesPerPixel <= 1;
    const auto columnOf = [&](int j) { return std::lround(std::floor(g.xOf(j) / pixel)); };
    // A column number no candle reaches, so the first candle with values is taken.
    long lastColumn = std::numeric_limits<long>::min();
    for (int j = a; j <= b; ++j) {
      if (!hasValue(upper[j]) || !hasValue(lower[j])) continue;
      const double x = g.xOf(j);
      const long at = std::lround(std::floor(x / pixel));
      // The band's last candle is exempt, so the fill reaches as far as the lines around it.
      if (at == lastColumn && j != b) {
        if (dense) {
          // The rest of this column would be passed over one by one: skip to its last candle
          // (found from the step, settled with the mapping), short of the band's last.
          int end = static_cast<int>(
              std::clamp(j + std::floor(((at + 1) * pixel - x) / step), double(j), double(b - 1)));
          while (end > j && columnOf(end) != at) --end;
          while (end < b - 1 && columnOf(end + 1) == at) ++end;
          j = end;
        }
        continue;
      }
      lastColumn = at;
      item.points.push_back({x, g.yOf(upper[j])});
      item.lower.push_back({x, g.yOf(lower[j])});
    }
    if (item.points.size() >= 2) items.push_back(std::move(item));
  }
  // Columns 0 and 2 are the outer lines and column 1 the middle one, which alone may be dashed.
  void bands(const indicators::DerivedSeries& s, Argb colour, double w, bool dashedMiddle) {
    line(s.column(0), colour, w);
    line(s.column(1), colour, w, dashedMiddle);
    line(s.column(2), colour, w);
  }
};

}  // namespace

OverlayLinesView buildOverlayLinesView(const OverlaySeries& series, int first, int last,
                                       const PanelGeometry& g, const ChartStyle& style) {
  OverlayLinesView view;
  view.plotWidth = g.plotWidth();
  view.plotHeight = g.plotHeight();
  view.deviceScale = g.deviceScale;
  // Uses the same limit as Builder::points, so the painter's choice of raster matches the way the
  // points were reduced. The size and this flag are set before the early return, so an empty view
  // still carries them.
  view.perColumn = g.time && g.time->candleStep() * g.deviceScale < 1;
  if (!g.usable() || last < first) return view;
  Builder b{g, first, last, view.items, series.memo};
  const double w = style.seriesStrokeWidth();
  if (series.ma) {
    const Argb colours[] = {style.movingAverage1, style.movingAverage2, style.movingAverage3};
    // A series may have fewer than three columns; any beyond the third are not drawn.
    for (std::size_t k = 0; k < 3 && k < series.ma->columnCount(); ++k)
      b.line(series.ma->column(k), colours[k], w);
  }
  if (series.ema) {
    const Argb colours[] = {style.rising, style.ema2, style.ema3};
    for (std::size_t k = 0; k < 3 && k < series.ema->columnCount(); ++k)
      b.line(series.ema->column(k), colours[k], w);
  }
  if (series.bbi) b.line(series.bbi->column(0), style.bbi, w);
  if (series.boll) {
    b.fill(series.boll->column(0), series.boll->column(2), style.bollinger, 0.07);
    b.bands(*series.boll, style.bollinger, w + 0.3, false);
  }
  if (series.dc) b.bands(*series.dc, style.donchian, w, true);
  if (series.kc) b.bands(*series.kc, style.keltner, w, true);
  if (series.ichimoku) {
    const auto& s = *series.ichimoku;
    // Cloud and span lines share this start, so neither line shows before the fill can. The other
    // three lines begin wherever their own values do.
    const int start = ichimokuStart(s.column(2), s.column(3));
    if (start >= 0) {
      b.fill(s.column(2), s.column(3), style.bollinger, 0.16, start);
      b.line(s.column(2), style.rising, w, false, start);
      b.line(s.column(3), style.falling, w, false, start);
    }
    b.line(s.column(0), style.tenkan, w);
    b.line(s.column(1), style.falling, w);
    b.line(s.column(4), style.rising, w);
  }
  if (series.supertrend) {
    const auto values = series.supertrend->column(0);
    const auto rising = series.supertrend->column(1);
    const auto flipped = series.supertrend->column(2);
    // Segments are found over the window only; one reaching into it from the left starts at
    // the window's first candle, which a full walk would also have open there.
    const auto [a, z] = b.span(values.size());
    for (auto [start, end] :
         supertrendSegments(values.subspan(a, z - a + 1), flipped.subspan(a, z - a + 1))) {
      // The segments were found in a slice starting at a, so they are moved back to full indices:
      // with a = 100, 2-5 becomes 102-105.
      start += a, end += a;
      std::vector<Point> pts;
      for (int j = start; j <= end; ++j) pts.push_back({g.xOf(j), g.yOf(values[j])});
      if (pts.empty()) continue;
      // The first candle's direction colours the whole segment, as a flip begins a new one.
      const Argb colour = rising[start] == 1 ? style.rising : style.falling;
      view.items.push_back({OverlayItem::Kind::Line, std::move(pts), {}, colour, 1, w, false});
    }
    // For dots, the item's width field holds the radius. They are added after the segments and so
    // lie on top of them.
    OverlayItem dots{OverlayItem::Kind::Dots, {}, {}, style.sar, 1, supertrendDotRadius(w)};
    for (int j = a; j <= z; ++j)
      if (flipped[j] == 1 && hasValue(values[j]))
        dots.points.push_back({g.xOf(j), g.yOf(values[j])});
    if (!dots.points.empty()) view.items.push_back(std::move(dots));
  }
  if (series.sar) {
    const auto values = series.sar->column(0);
    const auto rising = series.sar->column(1);
    // Rising and falling dots are gathered apart because an item has a single colour.
    OverlayItem up{OverlayItem::Kind::Dots, {}, {}, style.rising, 1, sarDotRadius(w)};
    OverlayItem down{OverlayItem::Kind::Dots, {}, {}, style.falling, 1, sarDotRadius(w)};
    const auto [a, z] = b.span(values.size());
    for (int j = a; j <= z; ++j) {
      if (!hasValue(values[j])) continue;
      (rising[j] == 1 ? up : down).points.push_back({g.xOf(j), g.yOf(values[j])});
    }
    for (auto* dots : {&up, &down})
      if (!dots->points.empty()) view.items.push_back(std::move(*dots));
  }
  return view;
}

// There are three ways to draw: a perColumn view uses the shared raster or one made here, a view
// with directPixels tries a raster on the target itself, and otherwise Cairo does everything. If
// onTarget returns nothing, Cairo is used too.
void paintOverlayLines(cairo_t* cr, const OverlayLinesView& view, ColumnRaster* shared) {
  std::optional<ColumnRaster> own;
  ColumnRaster* raster = view.perColumn ? shared : nullptr;
  if (view.perColumn && !raster)
    raster = &own.emplace(static_cast<int>(std::ceil(view.plotWidth * view.deviceScale)),
                          static_cast<int>(std::ceil(view.plotHeight * view.deviceScale)),
                          view.deviceScale);
  // Before the plot's clip, which is not on the pixel grid: the raster keeps to the plot itself.
  if (!view.perColumn && view.directPixels &&
      (own = ColumnRaster::onTarget(cr, view.plotWidth, view.plotHeight, view.deviceScale)))
    raster = &*own;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, view.plotWidth, view.plotHeight);
  cairo_clip(cr);
  // Bevelled joins avoid the long spikes that mitred ones grow at the sharp turns of a zigzag
  // line.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // True for the raster on the target, which strokes lines at their real points; the perColumn
  // raster draws lines already reduced to pixel columns.
  const bool exact = raster && !view.perColumn;
  for (const auto& item : view.items) {
    // Dashed lines and dots are not rasterised and go on to Cairo below.
    if (raster && item.kind == OverlayItem::Kind::Line && !item.dashed) {
      exact ? raster->stroke(item) : raster->line(item);
      continue;
    }
    if (raster && item.kind == OverlayItem::Kind::Fill) {
      raster->fill(item);
      continue;
    }
    // What the raster has gathered belongs to earlier items and must land before this one is drawn
    // over it.
    if (raster) raster->flush(cr);
    setColour(cr, item.colour, item.opacity);
    switch (item.kind) {
      case OverlayItem::Kind::Line: {
        const double dash[] = {4, 3};
        // A count of 0 switches dashing off, which clears the pattern an earlier dashed item left
        // behind.
        cairo_set_dash(cr, dash, item.dashed ? 2 : 0, 0);
        cairo_set_line_width(cr, item.width);
        cairo_move_to(cr, item.points[0].x, item.points[0].y);
        for (std::size_t i = 1; i < item.points.size(); ++i)
          cairo_line_to(cr, item.points[i].x, item.points[i].y);
        cairo_stroke(cr);
        break;
      }
      case OverlayItem::Kind::Fill:
        // The outline runs along the upper edge to the right and back along the lower edge, hence
        // the reverse walk; in forward order the shape would cross itself.
        cairo_move_to(cr, item.points[0].x, item.points[0].y);
        for (const auto& p : item.points) cairo_line_to(cr, p.x, p.y);
        for (auto p = item.lower.rbegin(); p != item.lower.rend(); ++p)
          cairo_line_to(cr, p->x, p->y);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
      case OverlayItem::Kind::Dots:
        for (const auto& p : item.points) {
          // Without a new sub-path, Cairo would join each circle to the one before with a straight
          // line.
          cairo_new_sub_path(cr);
          cairo_arc(cr, p.x, p.y, item.width, 0, 2 * M_PI);
        }
        cairo_fill(cr);
        break;
    }
  }
  // Covers the items since the last Cairo-drawn one, with the plot's clip still in place.
  if (raster) raster->flush(cr);
  cairo_restore(cr);
}

// Down counts go below the candle's low and up counts above its high; one candle can carry both.
// The distance has a part in price, 3.5 % of the range (3.5 for 100 to 200), and a part in pixels,
// 0.6 of the box. At font size 10 the box is 13.5 and the offset 8.1, positive meaning downwards.
std::vector<TdCountLabel> tdCountLabels(std::span<const double> downCounts,
                                        std::span<const double> upCounts,
                                        std::span<const double> highs, std::span<const double> lows,
                                        int first, int last, bool allCounts, double fontSize,
                                        PriceRange range, const ChartStyle& style) {
  std::vector<TdCountLabel> labels;
  const double shift = 0.035 * (range.max - range.min);
  const double box = 1.35 * fontSize;
  // The four series may differ in length, so the shortest one limits the loop.
  const int n =
      static_cast<int>(std::min({downCounts.size(), upCounts.size(), highs.size(), lows.size()}));
  // A missing count was turned into 0 and is never shown; unless allCounts is set, only 9 and 13
  // are.
  const auto shown = [allCounts](int c) { return c > 0 && (allCounts || c == 9 || c == 13); };
  for (int j = std::max(first, 0); j <= std::min(last, n - 1); ++j) {
    const int down = hasValue(downCounts[j]) ? static_cast<int>(downCounts[j]) : 0;
    const int up = hasValue(upCounts[j]) ? static_cast<int>(upCounts[j]) : 0;
    if (shown(down)) {
      labels.push_back({std::to_string(down), style.falling, down == 9 || down == 13, true, j,
                        lows[j] - shift, box, fontSize, 0.6 * box, down});
    }
    if (shown(up)) {
      labels.push_back({std::to_string(up), style.rising, up == 9 || up == 13, false, j,
                        highs[j] + shift, box, fontSize, -0.6 * box, up});
    }
  }
  return labels;
}

// The box is centred on the price's y plus the pixel offset. tdCountFootprints passes on the same
// price and offset, so a change to the centre here has to be made there too.
Rect tdLabelBox(const TdCountLabel& label, const PanelGeometry& g) {
  const double cx = g.xOf(label.index);
  const double cy = g.yOf(label.price) + label.offset;
  return {cx - label.boxSize / 2, cy - label.boxSize / 2, cx + label.boxSize / 2,
          cy + label.boxSize / 2};
}

void paintTdCountLabels(cairo_t* cr, std::span<const TdCountLabel> labels, const PanelGeometry& g,
                        TextPainter& text) {
  for (const auto& label : labels) {
    const Rect box = tdLabelBox(label, g);
    setColour(cr, label.colour);
    // Emphasised counts are bold and ringed.
    if (label.emphasised) {
      cairo_set_line_width(cr, 1);
      // Drops any current point left by earlier drawing, which the arc would otherwise be joined
      // to by a line.
      cairo_new_path(cr);
      // The radius is half a pixel short of the box, so the 1 px ring stays inside it: 6.25 for a
      // box of 13.5.
      cairo_arc(cr, (box.left + box.right) / 2, (box.top + box.bottom) / 2, box.width() / 2 - 0.5,
                0, 2 * M_PI);
      cairo_stroke(cr);
    }
    text.drawIn(cr, label.text, label.fontSize * 0.85, label.emphasised ? 700 : 400, box.left,
                box.top, box.width(), box.height());
  }
}

}  // namespace chart::paint
