#include "analytics/macd/paint/macd_chart_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <pango/pangocairo.h>

#include "analytics/scanner/paint/breakout_markers.h"
#include "common/layout_rules.h"
#include "common/paint/line_chart.h"
#include "common/paint/pinned_text.h"
#include "common/paint/pixel_grid.h"
#include "common/text_utilities.h"
#include "common/values/number_formats.h"

namespace macd::paint {
namespace {

using common::paint::ChartPoint;
using common::paint::LineChartFrame;
using common::paint::LineChartGeometry;
using common::paint::setSourceColour;

constexpr double kLabelGap = 8;

// One context per painting thread, and the layouts of the texts drawn lately, kept shaped: a frame
// draws the same axis values and labels again and again (each measured, then drawn), and shaping
// was a third of it.
struct KeptLayout {
  std::string text;
  double size = 0;
  int weight = 0;
  PangoLayout* layout = nullptr;
};

PangoLayout* textLayout(cairo_t* cr, const std::string& text, double size, int weight) {
  thread_local PangoContext* context = common::paint::newPinnedTextContext();
  thread_local std::vector<KeptLayout> kept;
  thread_local std::size_t next = 0;
  constexpr std::size_t kKept = 64;
  // Told again only when the target or the scale changed: each telling re-shapes every layout.
  thread_local cairo_surface_t* toldTarget = nullptr;
  thread_local cairo_matrix_t toldMatrix{};
  thread_local double toldScale = 0;
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  double scale = 1, unused = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &scale, &unused);
  if (cairo_get_target(cr) != toldTarget || scale != toldScale || matrix.xx != toldMatrix.xx ||
      matrix.yx != toldMatrix.yx || matrix.xy != toldMatrix.xy || matrix.yy != toldMatrix.yy) {
    pango_cairo_update_context(cr, context);
    toldTarget = cairo_get_target(cr);
    toldScale = scale;
    toldMatrix = matrix;
  }
  for (const auto& k : kept)
    if (k.size == size && k.weight == weight && k.text == text) return k.layout;
  KeptLayout* slot = nullptr;
  if (kept.size() < kKept) {
    kept.push_back({{}, 0, 0, common::paint::newTabularLayout(context)});
    slot = &kept.back();
  } else {
    slot = &kept[next++ % kKept];
  }
  slot->text = text, slot->size = size, slot->weight = weight;
  common::paint::setLayoutFont(slot->layout, "Sans", size, weight);
  pango_layout_set_width(slot->layout, -1);
  pango_layout_set_text(slot->layout, text.c_str(), static_cast<int>(text.size()));
  return slot->layout;
}

enum class Align { Left, Centre, Right };

// The text's size; drawn with its top at y and its x anchored by `align`.
std::pair<double, double> drawText(cairo_t* cr, const std::string& text, double size, int weight,
                                   common::Argb colour, double x, double y, Align align,
                                   bool paint = true) {
  auto* layout = textLayout(cr, text, size, weight);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  if (paint) {
    const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2.0 : x - w;
    setSourceColour(cr, colour);
    cairo_move_to(cr, std::round(left), std::round(y));
    pango_cairo_show_layout(cr, layout);
  }
  return {double(w), double(h)};
}

double fontSize(bool narrow) { return common::scaledFontSize(narrow, 10); }

LineChartFrame macdFrame(const MacdChartModel& model, const ChartReserve& reserve, double zoom,
                         double panX) {
  return {0, model.xMax, -model.histogram, model.histogram, zoom, panX, reserve.bottom};
}

double plotWidthOf(double width, const ChartReserve& reserve) {
  return std::max(0.0, width - reserve.left - reserve.right);
}

// The points of the series in view; where several fall in one device pixel column only the
// lowest and highest of the column are kept, so a frame costs its width.
std::vector<ChartPoint> pointsInView(const ChartSeries& series, const LineChartGeometry& at,
                                     double plot, double deviceScale) {
  std::vector<ChartPoint> out;
  const auto n = static_cast<long>(series.x.size());
  if (n == 0) return out;
  const long first = std::clamp(static_cast<long>(std::floor(at.fromX(0))) - 1, 0L, n - 1);
  const long last = std::clamp(static_cast<long>(std::ceil(at.fromX(plot))) + 1, 0L, n - 1);
  const bool dense = double(last - first) > plot * deviceScale;
  if (!dense) {
    out.reserve(static_cast<std::size_t>(last - first + 1));
    for (long i = first; i <= last; ++i) out.push_back({series.x[i], series.y[i]});
    return out;
  }
  out.reserve(static_cast<std::size_t>(plot * deviceScale * 4 + 8));
  long column = std::numeric_limits<long>::min();
  long a = -1, low = -1, high = -1, z = -1;
  const auto flush = [&] {
    if (a < 0) return;
    // The lowest and highest carry the column; first and last join it to its neighbours only
    // when the column is wide (zoomed out less than a device pixel a bar, they coincide).
    long picked[] = {low, high, low, high};
    std::sort(std::begin(picked), std::end(picked));
    long previous = -1;
    for (long i : picked)
      if (i != previous) {
        out.push_back({series.x[i], series.y[i]});
        previous = i;
      }
    a = low = high = z = -1;
  };
  for (long i = first; i <= last; ++i) {
    const double y = series.y[i];
    if (!std::isfinite(y)) {
      flush();
      out.push_back({series.x[i], y});  // the gap breaks the line
      column = std::numeric_limits<long>::min();
      continue;
    }
    const long c = static_cast<long>(std::floor(at.toX(series.x[i]) * deviceScale));
    if (c != column) {
      flush();
      column = c;
      a = low = high = i;
    }
    if (y < series.y[low]) low = i;
    if (y > series.y[high]) high = i;
    z = i;
  }
  flush();
  return out;
}

// Whether more bars than device pixel columns are in view.
bool denseInView(const LineChartGeometry& at, double plot, double deviceScale) {
  return at.fromX(plot) - at.fromX(0) > plot * deviceScale;
}

// A dense line as one span a device pixel column, from the column's lowest to its highest value
// joined to the previous column's last one: what the stroked line would cover, at the cost of
// the plot's width. A dashed line keeps its rhythm in whole columns.
// One dense line's pixel spans: its pixel, then (column, first row, end row) per span.
struct ColumnSpans {
  std::uint32_t pixel = 0;
  std::vector<std::array<long, 3>> spans;
};

void paintColumnSpans(cairo_t* cr, const ChartSeries& series, const LineChartGeometry& at,
                      double plot, double deviceScale, common::Argb colour, double opacity,
                      const std::vector<double>& dash, ColumnSpans* collected = nullptr) {
  const auto n = static_cast<long>(series.x.size());
  if (n == 0) return;
  const long first = std::clamp(static_cast<long>(std::floor(at.fromX(0))) - 1, 0L, n - 1);
  const long last = std::clamp(static_cast<long>(std::ceil(at.fromX(plot))) + 1, 0L, n - 1);
  const double unit = 1 / deviceScale;
  const double period = dash.size() >= 2 ? dash[0] + dash[1] : 0;
  setSourceColour(cr, colour, opacity);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // On an image whose pixels are the columns, each span is written as the unsmoothed rectangle
  // would cover it: ten thousand rectangles through Cairo were a quarter of a frame.
  const auto grid = common::paint::pixelGridOf(cr);
  std::optional<common::paint::PixelTarget> target;
  if (grid && !grid->swapped && std::abs(grid->scale - deviceScale) < 1e-9 &&
      common::paint::isWholePixel(grid->x0))
    target = common::paint::pixelTargetOf(cr, *grid);
  const double alpha = std::clamp(((colour >> 24) & 0xFF) / 255.0 * opacity, 0.0, 1.0);
  const auto premultiplied = [alpha](std::uint32_t channel) {
    return static_cast<std::uint32_t>(std::lround(channel * alpha));
  };
  const std::uint32_t pixel = static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 |
                              premultiplied((colour >> 16) & 0xFF) << 16 |
                              premultiplied((colour >> 8) & 0xFF) << 8 |
                              premultiplied(colour & 0xFF);
  long column = std::numeric_limits<long>::min();
  double low = 0, high = 0;
  std::optional<double> previous;  // the last value of the column before
  const auto flush = [&] {
    if (column == std::numeric_limits<long>::min()) return;
    const double x = column * unit;
    if (period > 0 && std::fmod(x, period) >= dash[0]) return;
    const double top = at.toY(high), bottom = at.toY(low);
    const double y = top - 0.6, h = std::max(bottom - top + 1.2, unit);
    if (!target) {
      cairo_rectangle(cr, x, y, unit, h);
      return;
    }
    // A pixel is covered when its centre lies inside the rectangle.
    const long px = column + std::lround(grid->x0);
    if (px < target->left || px >= target->right) return;
    const double from = y * grid->scale + grid->y0, to = from + h * grid->scale;
    const long first = std::max<long>(target->top, static_cast<long>(std::ceil(from - 0.5)));
    const long end = std::min<long>(target->bottom, static_cast<long>(std::ceil(to - 0.5)));
    if (collected) {
      if (first < end) collected->spans.push_back({px, first, end});
      return;
    }
    for (long row = first; row < end; ++row) {
      std::uint32_t& d = target->pixels[row * target->stride + px];
      d = common::paint::overPixel(pixel, d);
    }
  };
  for (long i = first; i <= last; ++i) {
    const double y = series.y[i];
    if (!std::isfinite(y)) {
      flush();
      column = std::numeric_limits<long>::min();
      previous.reset();
      continue;
    }
    const long c = static_cast<long>(std::floor(at.toX(series.x[i]) * deviceScale));
    if (c != column) {
      flush();
      const double before = previous.value_or(y);
      column = c;
      low = std::min(before, y);
      high = std::max(before, y);
    }
    low = std::min(low, y);
    high = std::max(high, y);
    previous = y;
  }
  flush();
  if (collected) collected->pixel = pixel;
  if (target)
    cairo_surface_mark_dirty(cairo_get_group_target(cr));
  else
    cairo_fill(cr);
  cairo_restore(cr);
}

// Opaque dense lines painted one over the other: a pixel shows the last line that covers it, so
// the lines are written from the last back and each writes only the rows no later line took.
// Zoomed out, every line's spans run most of the plot's height: written in turn, the image was
// written eight times over.
void writeOpaqueColumnSpans(cairo_t* cr, const std::vector<ColumnSpans>& lines) {
  const auto grid = common::paint::pixelGridOf(cr);
  const auto target = grid ? common::paint::pixelTargetOf(cr, *grid) : std::nullopt;
  if (!target) return;
  // Per column, the row ranges already taken, sorted and apart.
  std::vector<std::vector<std::pair<long, long>>> taken(
      static_cast<std::size_t>(std::max(0, target->right - target->left)));
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    for (const auto& [px, first, end] : line->spans) {
      auto& ranges = taken[static_cast<std::size_t>(px - target->left)];
      long row = first;
      for (const auto& [from, to] : ranges) {
        if (to <= row) continue;
        if (from >= end) break;
        for (; row < from; ++row) target->pixels[row * target->stride + px] = line->pixel;
        row = std::max(row, to);
      }
      for (; row < end; ++row) target->pixels[row * target->stride + px] = line->pixel;
      // Merge the span into the taken ranges.
      auto at = std::lower_bound(ranges.begin(), ranges.end(), std::pair{first, first});
      if (at != ranges.begin() && std::prev(at)->second >= first) --at;
      long from = first, to = end;
      auto last = at;
      while (last != ranges.end() && last->first <= to) {
        from = std::min(from, last->first);
        to = std::max(to, last->second);
        ++last;
      }
      at = ranges.erase(at, last);
      ranges.insert(at, {from, to});
    }
  cairo_surface_mark_dirty(cairo_get_group_target(cr));
}

// The marked bars of one profile in view, one path per mark kind, filled and outlined once; at
// most one mark of a kind in each 3 pixel wide column (closer ones would cover each other).
void paintBarEventDots(cairo_t* cr, const ProfileLine& profile, const LineChartGeometry& at,
                       double plot, const ChartPalette& palette) {
  const double firstBar = at.fromX(0) - 1, lastBar = at.fromX(plot) + 1;
  enum Kind { Shift, Changed, Rising, Falling };
  std::vector<std::pair<double, double>> spots[4];
  std::unordered_map<long, unsigned> taken;  // column -> kinds painted there
  for (const auto& [bar, event] : profile.events) {
    if (bar < firstBar || bar > lastBar || bar >= static_cast<int>(profile.points.y.size()))
      continue;
    const double y = profile.points.y[static_cast<std::size_t>(bar)];
    if (!std::isfinite(y)) continue;
    const double px = at.toX(bar), py = at.toY(y);
    const Kind kind =
        event.crossover
            ? (*event.crossover == common::MacdCrossoverDirection::Bullish ? Rising : Falling)
            : (event.directionChanged ? Changed : Shift);
    auto& seen = taken[static_cast<long>(std::floor(px / 3))];
    if (seen & (1u << kind)) continue;
    seen |= 1u << kind;
    spots[kind].emplace_back(px, py);
  }
  // Each look drawn once and copied: thousands of marks filled one by one were a third of a
  // frame. The outline is centred on the mark's edge, as a stroke of it would be.
  thread_local scanner::paint::MarkerStamps stamps;
  using scanner::paint::MarkerShape;
  for (Kind kind : {Shift, Changed, Rising, Falling}) {
    if (spots[kind].empty()) continue;
    scanner::paint::BreakoutMarker look;
    if (kind == Changed) {
      look = {MarkerShape::square, 4.5 - 1, palette.caution, palette.surface, 1};
    } else if (kind == Shift) {
      look = {MarkerShape::circle, 1.8 - 0.6, palette.surface, profile.colour, 1.2};
    } else {
      look = {MarkerShape::circle, 2.5 - 0.5, kind == Rising ? palette.rising : palette.falling,
              palette.surface, 1};
    }
    stamps.paintEach(cr, look, spots[kind]);
  }
}

// A colour as Cairo holds a solid source on an ARGB image: premultiplied, through 16 bits.
std::uint32_t sourcePixel(common::Argb colour, double opacity) {
  const double alpha = std::clamp(((colour >> 24) & 0xFF) / 255.0 * opacity, 0.0, 1.0);
  const auto channel = [](double v) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v * 65535.0 + 0.5) >> 8);
  };
  return channel(alpha) << 24 | channel((colour >> 16 & 0xFF) / 255.0 * alpha) << 16 |
         channel((colour >> 8 & 0xFF) / 255.0 * alpha) << 8 |
         channel((colour & 0xFF) / 255.0 * alpha);
}

// Each channel of a premultiplied pixel times a coverage of 0 to 255, rounded as pixman rounds.
std::uint32_t coveredPixel(std::uint32_t pixel, std::uint32_t coverage) {
  if (coverage >= 255) return pixel;
  const auto scale = [coverage](std::uint32_t pair) {
    const std::uint32_t t = pair * coverage + 0x00800080;
    return (((t >> 8) & 0x00FF00FF) + t) >> 8 & 0x00FF00FF;
  };
  return scale(pixel & 0x00FF00FF) | scale((pixel >> 8) & 0x00FF00FF) << 8;
}

// The image's own pixels under a plot clipped to whole pixels, for marks written straight in.
struct MarkPixels {
  common::paint::PixelGrid grid;
  common::paint::PixelTarget target;
};

std::optional<MarkPixels> markPixelsOf(cairo_t* cr) {
  const auto grid = common::paint::pixelGridOf(cr);
  if (!grid || grid->swapped) return std::nullopt;
  const auto target = common::paint::pixelTargetOf(cr, *grid);
  if (!target) return std::nullopt;
  return MarkPixels{*grid, *target};
}

// A mark's pixel columns between x0 and x1 (user units), each with its share of the mark and its
// pixel on a whole row, for its dashes to be written row by row: a mark is a few columns wide.
class MarkColumns {
 public:
  MarkColumns(MarkPixels& at, double x0, double x1, std::uint32_t source)
      : at_(at), source_(source) {
    double y = 0;
    at.grid.toPixel(x0, y);
    at.grid.toPixel(x1, y);
    const double left = std::max(std::min(x0, x1), double(at.target.left));
    const double right = std::min(std::max(x0, x1), double(at.target.right));
    if (!(right > left)) return;
    first_ = static_cast<long>(std::floor(left));
    for (long c = first_; c < right; ++c) {
      across_.push_back(share(left, right, c));
      whole_.push_back(coveredPixel(source, coverageOf(across_.back())));
    }
  }

  // The rows between y0 and y1 (user units), each pixel covered by its share of the rectangle.
  void fill(double y0, double y1) {
    if (across_.empty()) return;
    double x = 0;
    at_.grid.toPixel(x, y0);
    at_.grid.toPixel(x, y1);
    const auto& t = at_.target;
    const double top = std::max(std::min(y0, y1), double(t.top));
    const double bottom = std::min(std::max(y0, y1), double(t.bottom));
    if (!(bottom > top)) return;
    const long firstRow = static_cast<long>(std::floor(top));
    const long lastRow = static_cast<long>(std::ceil(bottom)) - 1;
    for (long row = firstRow; row <= lastRow; ++row) {
      const bool edge = row == firstRow || row == lastRow;
      const double down = edge ? share(top, bottom, row) : 1;
      std::uint32_t* pixels = t.pixels + row * t.stride + first_;
      for (std::size_t k = 0; k < across_.size(); ++k) {
        const std::uint32_t pixel =
            edge ? coveredPixel(source_, coverageOf(across_[k] * down)) : whole_[k];
        if (pixel != 0) pixels[k] = common::paint::overPixel(pixel, pixels[k]);
      }
    }
  }

 private:
  static double share(double from, double to, long cell) {
    return std::clamp(std::min(to, cell + 1.0) - std::max(from, double(cell)), 0.0, 1.0);
  }
  static std::uint32_t coverageOf(double share) {
    return static_cast<std::uint32_t>(share * 255 + 0.5);
  }

  MarkPixels& at_;
  std::uint32_t source_;
  long first_ = 0;
  std::vector<double> across_;
  std::vector<std::uint32_t> whole_;
};

void dashedVertical(cairo_t* cr, double x, double top, double bottom, const VerticalMark& mark,
                    MarkPixels* pixels = nullptr) {
  const double px = std::round(x) + 0.5, half = mark.width / 2;
  if (pixels) {
    // Hundreds of marks of fifty dashes each: written straight into the image.
    MarkColumns columns(*pixels, px - half, px + half, sourcePixel(mark.colour, mark.opacity));
    if (mark.dashOn > 0) {
      const double period = mark.dashOn + std::max(mark.dashOff, 0.0);
      for (double y = top; y < bottom; y += period)
        columns.fill(y, y + std::min(mark.dashOn, bottom - y));
    } else {
      columns.fill(top, bottom);
    }
    cairo_surface_mark_dirty(cairo_get_group_target(cr));
    return;
  }
  setSourceColour(cr, mark.colour, mark.opacity);
  // The dashes as rectangles: Cairo's dashed stroke was a fifth of a frame with many marks.
  if (mark.dashOn > 0) {
    const double period = mark.dashOn + std::max(mark.dashOff, 0.0);
    for (double y = top; y < bottom; y += period)
      cairo_rectangle(cr, px - half, y, mark.width, std::min(mark.dashOn, bottom - y));
  } else {
    cairo_rectangle(cr, px - half, top, mark.width, bottom - top);
  }
  cairo_fill(cr);
}

// `plotWidth`: the selected bar's label stays whole inside the plot.
void markLabel(cairo_t* cr, double x, double plotHeight, const VerticalMark& mark,
               const ChartPalette& palette, double plotWidth = 0) {
  if (mark.label.empty()) return;
  const double size = mark.eventLabel ? (palette.narrow ? 10 : 12) : fontSize(palette.narrow);
  const auto colour = mark.eventLabel ? mark.colour : palette.foreground;
  const int weight = mark.labelOnAccent ? 600 : 700;
  auto [w, h] = drawText(cr, mark.label, size, weight, colour, 0, 0, Align::Left, false);
  switch (mark.place) {
    case VerticalMark::Place::TopCentre:
      drawText(cr, mark.label, size, weight, colour, x, 0, Align::Centre);
      break;
    case VerticalMark::Place::BottomRight:
      drawText(cr, mark.label, size, weight, colour, x + 2, plotHeight - h, Align::Left);
      break;
    case VerticalMark::Place::BottomLeft:
      drawText(cr, mark.label, size, weight, colour, x - 2, plotHeight - h, Align::Right);
      break;
    case VerticalMark::Place::BottomCentre: {
      const double boxW = w + 12, boxH = h + 6;
      if (plotWidth > 0 && (x < 0 || x > plotWidth)) break;  // the line is out of view
      double left = x - boxW / 2;
      if (plotWidth > boxW) left = std::clamp(left, 0.0, plotWidth - boxW);
      const double top = plotHeight - boxH;
      setSourceColour(cr, palette.accent);
      cairo_rectangle(cr, std::round(left), std::round(top), std::round(boxW), std::round(boxH));
      cairo_fill(cr);
      drawText(cr, mark.label, size, weight, palette.accentText, left + boxW / 2, top + 3,
               Align::Centre);
      break;
    }
  }
}

// The selected bar's dashed line and time label over a plot that starts `left` in.
void paintSelectedLine(cairo_t* cr, const LineChartGeometry& at, double left, double plot,
                       std::span<const SignalHistoryRow> rows, int selected,
                       const ChartPalette& palette) {
  const auto mark = selectedBarMark(rows, selected, palette.line);
  cairo_save(cr);
  cairo_translate(cr, left, 0);
  cairo_rectangle(cr, 0, 0, plot, at.plotHeight());
  cairo_clip(cr);
  const double x = at.toX(mark.x);
  dashedVertical(cr, x, 0, at.plotHeight(), mark);
  markLabel(cr, x, at.plotHeight(), mark, palette, plot);
  cairo_restore(cr);
}

// The axis values drawn at the five grid lines, left and (with the price axis) right.
std::string leftAxisText(const MacdChartModel& model, int k) {
  return values::formatQuantity(k * model.histogram / 2);
}
std::string rightAxisText(const MacdChartModel& model, int k) {
  return values::formatQuantity(
      priceAtChartY(k * model.histogram / 2, *model.priceRange, model.histogram));
}

// The width of a text as the painters draw it. Hinting is off in the pinned context, so the width
// is the same on every target and at every scale, and the hit tests, which have no target, get
// the reserve the picture has.
double measuredWidth(const std::string& text, double size) {
  thread_local PangoContext* context = common::paint::newPinnedTextContext();
  thread_local PangoLayout* layout = common::paint::newTabularLayout(context);
  common::paint::setLayoutFont(layout, "Sans", size, 400);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  return w;
}

// Room for the widest value beside the plot, never less than `least`.
double axisReserve(const MacdChartModel& model, bool narrow, double least,
                   std::string (*text)(const MacdChartModel&, int)) {
  double widest = 0;
  for (int k = -2; k <= 2; ++k)
    widest = std::max(widest, measuredWidth(text(model, k), fontSize(narrow)));
  constexpr double kLabelMargin = 2;
  return std::max(std::round(common::scaledDimension(narrow, least)),
                  std::ceil(widest + kLabelGap + kLabelMargin));
}

}  // namespace

// Whole pixels: a plot on fractional edges is clipped and composited through a mask. The values
// beside the plot are right-aligned to it, so a fixed reserve would cut the start of a long one
// (its minus sign first).
ChartReserve macdChartReserve(const MacdChartModel& model, bool narrow) {
  // The painter and the hit tests ask for the same model again and again.
  thread_local struct {
    double histogram = 0, low = 0, high = 0;
    bool narrow = false, price = false, known = false;
    ChartReserve reserve;
  } last;
  const bool price = model.priceAxis();
  const double low = price ? model.priceRange->min : 0, high = price ? model.priceRange->max : 0;
  if (last.known && last.histogram == model.histogram && last.narrow == narrow &&
      last.price == price && last.low == low && last.high == high)
    return last.reserve;
  const ChartReserve reserve{axisReserve(model, narrow, 40, leftAxisText),
                             price ? axisReserve(model, narrow, 48, rightAxisText) : 0,
                             std::round(common::scaledDimension(narrow, 28))};
  last = {model.histogram, low, high, narrow, price, true, reserve};
  return reserve;
}

double macdBarX(const MacdChartModel& model, const ChartReserve& reserve, double width, double zoom,
                double panX, double bar) {
  const LineChartGeometry at(macdFrame(model, reserve, zoom, panX), plotWidthOf(width, reserve), 1);
  return reserve.left + at.toX(bar);
}

std::optional<int> macdBarAt(const MacdChartModel& model, bool narrow, double width, double zoom,
                             double panX, double x) {
  const auto reserve = macdChartReserve(model, narrow);
  const double plot = plotWidthOf(width, reserve);
  if (model.rowCount <= 0 || !(plot > 0) || x < reserve.left || x > reserve.left + plot)
    return std::nullopt;
  const LineChartGeometry at(macdFrame(model, reserve, zoom, panX), plot, 1);
  return touchedBar(at.fromX(x - reserve.left), model.rowCount);
}

void paintMacdChart(cairo_t* cr, double width, double height, const MacdChartModel& model,
                    std::span<const SignalHistoryRow> rows, double zoom, double panX,
                    const ChartPalette& palette) {
  const auto reserve = macdChartReserve(model, palette.narrow);
  const double plot = plotWidthOf(width, reserve);
  if (!(plot > 0) || !(height > reserve.bottom)) return;
  const auto frame = macdFrame(model, reserve, zoom, panX);
  const LineChartGeometry at(frame, plot, height);
  const double H = model.histogram;
  const double size = fontSize(palette.narrow);

  cairo_save(cr);
  cairo_translate(cr, reserve.left, 0);
  // Bands under everything.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, plot, at.plotHeight());
  cairo_clip(cr);
  for (const auto& band : model.bands) {
    const double from = at.toX(band.from), to = at.toX(band.to);
    if (to < 0 || from > plot) continue;
    setSourceColour(cr, band.colour, 0.14);
    cairo_rectangle(cr, from, 0, std::max(to - from, 1.0), at.plotHeight());
    cairo_fill(cr);
  }
  cairo_restore(cr);

  std::vector<common::paint::LineChartGridLine> grid;
  for (int k = -2; k <= 2; ++k)
    grid.push_back({k * H / 2, (palette.divider & 0x00FFFFFF) | 0x73000000, 2});
  double deviceScale = 1, unusedY = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &deviceScale, &unusedY);
  // Zoomed out past a device pixel a bar, every line is painted as column spans.
  const bool dense = model.rowCount > 0 && denseInView(at, plot, deviceScale);
  std::vector<std::vector<ChartPoint>> lines;
  lines.reserve(model.profiles.size() + 1);
  std::vector<common::paint::LineChartSeries> series;
  if (!dense) {
    for (const auto& profile : model.profiles) {
      lines.push_back(pointsInView(profile.points, at, plot, deviceScale));
      common::paint::LineChartSeries s;
      s.points = &lines.back();
      s.width = 1.2;
      s.colour = profile.colour;
      series.push_back(std::move(s));
    }
    if (model.price) {
      lines.push_back(pointsInView(*model.price, at, plot, deviceScale));
      common::paint::LineChartSeries s;
      s.points = &lines.back();
      s.width = 1;
      s.colour = (palette.foreground & 0x00FFFFFF) | 0xA6000000;
      s.dash = {6, 4};
      series.push_back(std::move(s));
    }
  }
  common::paint::LineChartTitles titles;
  titles.step = model.labelStep;
  titles.fontSize = size;
  titles.gap = kLabelGap + size / 2;
  titles.colour = palette.foreground;
  titles.text = [rows, step = model.labelStep](double x) { return timeLabelAt(rows, x, step); };
  paintLineChart(cr, plot, height, frame, grid, series, titles);
  if (dense) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, plot, at.plotHeight());
    cairo_clip(cr);
    // Opaque lines on the image's own pixels are gathered first and written once.
    const auto grid = common::paint::pixelGridOf(cr);
    const bool direct = grid && !grid->swapped && std::abs(grid->scale - deviceScale) < 1e-9 &&
                        common::paint::isWholePixel(grid->x0) &&
                        common::paint::pixelTargetOf(cr, *grid);
    if (direct && std::all_of(model.profiles.begin(), model.profiles.end(),
                              [](const auto& p) { return (p.colour >> 24) == 0xFF; })) {
      std::vector<ColumnSpans> opaque;
      for (const auto& profile : model.profiles)
        paintColumnSpans(cr, profile.points, at, plot, deviceScale, profile.colour, 1, {},
                         &opaque.emplace_back());
      writeOpaqueColumnSpans(cr, opaque);
    } else
      for (const auto& profile : model.profiles)
        paintColumnSpans(cr, profile.points, at, plot, deviceScale, profile.colour, 1, {});
    if (model.price)
      paintColumnSpans(cr, *model.price, at, plot, deviceScale, palette.foreground, 0.65, {6, 4});
    cairo_restore(cr);
  }

  // Dots only on the marked bars in view.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, plot, at.plotHeight());
  cairo_clip(cr);
  for (const auto& profile : model.profiles) paintBarEventDots(cr, profile, at, plot, palette);
  cairo_restore(cr);

  // The zero line and the vertical lines over the series.
  setSourceColour(cr, palette.line);
  cairo_set_line_width(cr, 1.1);
  const double zero = std::round(at.toY(0)) + 0.5;
  cairo_move_to(cr, 0, zero);
  cairo_line_to(cr, plot, zero);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, plot, at.plotHeight());
  cairo_clip(cr);
  auto markPixels = markPixelsOf(cr);
  for (const auto& mark : model.marks) {
    const double x = at.toX(mark.x);
    if (x < -40 || x > plot + 40) continue;
    dashedVertical(cr, x, 0, at.plotHeight(), mark, markPixels ? &*markPixels : nullptr);
    markLabel(cr, x, at.plotHeight(), mark, palette);
  }
  cairo_restore(cr);
  cairo_restore(cr);

  // Left values; right closes when the price axis shows.
  for (int k = -2; k <= 2; ++k) {
    const double v = k * H / 2;
    const double y = at.toY(v);
    const auto value = leftAxisText(model, k);
    auto [w, h] = drawText(cr, value, size, 400, palette.foreground, 0, 0, Align::Left, false);
    const double top = std::clamp(y - h / 2, 0.0, std::max(0.0, at.plotHeight() - h));
    drawText(cr, value, size, 400, palette.foreground, reserve.left - kLabelGap, top, Align::Right);
    if (model.priceAxis())
      drawText(cr, rightAxisText(model, k), size, 400, palette.foreground,
               reserve.left + plot + kLabelGap, top, Align::Left);
  }
}

void paintMacdCursor(cairo_t* cr, double width, double height, const MacdChartModel& model,
                     std::span<const SignalHistoryRow> rows, std::optional<int> selected,
                     double zoom, double panX, const ChartPalette& palette) {
  if (!selected || *selected < 0 || *selected >= model.rowCount) return;
  const auto reserve = macdChartReserve(model, palette.narrow);
  const double plot = plotWidthOf(width, reserve);
  if (!(plot > 0) || !(height > reserve.bottom)) return;
  const LineChartGeometry at(macdFrame(model, reserve, zoom, panX), plot, height);
  paintSelectedLine(cr, at, reserve.left, plot, rows, *selected, palette);
}

namespace {

// A rich line of pieces as Pango markup-free attributes.
void setLine(PangoLayout* layout, const ReadoutLine& line, common::Argb foreground) {
  std::string text;
  PangoAttrList* attributes = pango_attr_list_new();
  for (const auto& piece : line) {
    const auto start = static_cast<guint>(text.size());
    text += piece.text;
    const auto end = static_cast<guint>(text.size());
    const auto colour = piece.colour.value_or(foreground);
    auto* fg = pango_attr_foreground_new(static_cast<guint16>(((colour >> 16) & 0xFF) * 257),
                                         static_cast<guint16>(((colour >> 8) & 0xFF) * 257),
                                         static_cast<guint16>((colour & 0xFF) * 257));
    fg->start_index = start;
    fg->end_index = end;
    pango_attr_list_insert(attributes, fg);
    if (piece.bold) {
      auto* bold = pango_attr_weight_new(PANGO_WEIGHT_SEMIBOLD);
      bold->start_index = start;
      bold->end_index = end;
      pango_attr_list_insert(attributes, bold);
    }
  }
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

PangoLayout* readoutLayout(double textWidth, double fontSize, bool compact) {
  thread_local PangoContext* context = common::paint::newPinnedTextContext();
  thread_local PangoLayout* layout = pango_layout_new(context);
  common::paint::setLayoutFont(layout, "Sans", fontSize, PANGO_WEIGHT_NORMAL);
  pango_layout_set_width(layout, static_cast<int>(std::max(textWidth, 1.0) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_height(layout, compact ? -1000 : -2);
  pango_layout_set_ellipsize(layout, compact ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
  pango_layout_set_line_spacing(layout, 1.3f);
  return layout;
}

}  // namespace

double readoutTextHeight(std::span<const ReadoutLine> lines, double textWidth, double fontSize,
                         bool compact) {
  auto* layout = readoutLayout(textWidth, fontSize, compact);
  double total = 0;
  for (std::size_t i = 0; i < lines.size() && i < kMaxReadoutLines; ++i) {
    setLine(layout, lines[i], 0);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    total += h;
  }
  return total;
}

namespace {

// Line breaking with kept word widths: every distinct word is shaped once, so measuring
// thousands of bars costs a few table look-ups a word. Words break at blanks; CJK characters
// break anywhere, as Pango breaks them.
class ReadoutMeasure {
 public:
  ReadoutMeasure(double width, double fontSize) : width_(width), fontSize_(fontSize) {
    layout_ = readoutLayout(1e6, fontSize, true);
    pango_layout_set_attributes(layout_, nullptr);
    const auto height = [&](const char* text) {
      pango_layout_set_text(layout_, text, -1);
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout_, &w, &h);
      return double(h);
    };
    first_ = height("Ag");
    step_ = height("Ag\nAg") - first_;
    for (int bold : {0, 1}) space_[bold] = widthOf(" x", bold) - widthOf("x", bold);
  }
  double lines(const ReadoutLine& line) {
    int count = 1;
    double x = 0, pending = 0;
    for (const auto& piece : line) {
      const int bold = piece.bold ? 1 : 0;
      const std::string& text = piece.text;
      std::size_t i = 0;
      while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ' ') {
          pending += space_[bold];
          ++i;
          continue;
        }
        std::size_t end = i + 1;
        if (c >= 0xE3 && c <= 0xE9) {  // a CJK character: its own word
          end = std::min(text.size(), i + 3);
        } else {
          while (end < text.size() && text[end] != ' ' &&
                 !(static_cast<unsigned char>(text[end]) >= 0xE3 &&
                   static_cast<unsigned char>(text[end]) <= 0xE9))
            ++end;
        }
        const double w = wordWidth(text.substr(i, end - i), bold);
        if (x > 0 && x + pending + w > width_) {
          ++count;
          x = w;
          // A word wider than the line breaks inside it.
          while (x > width_) {
            ++count;
            x -= width_;
          }
        } else {
          x += pending + w;
        }
        pending = 0;
        i = end;
      }
    }
    return count;
  }
  double height(double lineCount) const { return first_ + (lineCount - 1) * step_; }

 private:
  double widthOf(const std::string& text, int bold) {
    common::paint::setLayoutFont(layout_, "Sans", fontSize_,
                                 bold ? PANGO_WEIGHT_SEMIBOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
  }
  double wordWidth(const std::string& word, int bold) {
    auto& table = words_[bold];
    if (auto found = table.find(word); found != table.end()) return found->second;
    const double w = widthOf(word, bold);
    table.emplace(word, w);
    return w;
  }

  double width_, fontSize_;
  PangoLayout* layout_ = nullptr;
  double first_ = 0, step_ = 0;
  double space_[2] = {0, 0};
  std::unordered_map<std::string, double> words_[2];
};

}  // namespace

double measureReadoutHeight(const MacdReadoutSource& source, int rowCount, double textWidth,
                            double fontSize) {
  if (rowCount <= 0) return 0;
  const double width = std::max(textWidth, 1.0);
  ReadoutMeasure measure(width, fontSize);
  // Every bar by the kept word widths; the tallest few laid out in full to settle the height.
  std::vector<std::pair<double, int>> estimates;
  estimates.reserve(static_cast<std::size_t>(rowCount));
  for (int bar = 0; bar < rowCount; ++bar) {
    double total = 0;
    for (const auto& line : macdReadoutLines(source, bar))
      total += measure.height(measure.lines(line));
    estimates.emplace_back(total, bar);
  }
  const std::size_t exact = std::min<std::size_t>(estimates.size(), 16);
  std::partial_sort(estimates.begin(), estimates.begin() + static_cast<long>(exact),
                    estimates.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  double tallest = 0;
  for (std::size_t k = 0; k < exact; ++k)
    tallest = std::max(
        {tallest, estimates[k].first,
         readoutTextHeight(macdReadoutLines(source, estimates[k].second), width, fontSize, true)});
  return std::ceil(tallest);
}

double paintReadoutBox(cairo_t* cr, double width, std::span<const ReadoutLine> lines,
                       double fontSize, double minTextHeight, common::Argb background,
                       common::Argb foreground, bool compact) {
  const double textWidth = std::max(width - 12, 1.0);
  const double text = readoutTextHeight(lines, textWidth, fontSize, compact);
  const double height = std::max(text, minTextHeight) + 8;
  setSourceColour(cr, background);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  auto* layout = readoutLayout(textWidth, fontSize, compact);
  double y = 4;
  for (std::size_t i = 0; i < lines.size() && i < kMaxReadoutLines; ++i) {
    setLine(layout, lines[i], foreground);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    setSourceColour(cr, foreground);
    cairo_move_to(cr, 6, y);
    pango_cairo_show_layout(cr, layout);
    y += h;
  }
  return height;
}

namespace {

ChartReserve breadthReserve(bool narrow) {
  return {std::round(common::scaledDimension(narrow, 40)), 0,
          std::round(common::scaledDimension(narrow, 68))};
}

LineChartFrame breadthFrame(const BreadthModel& model, const ChartReserve& reserve, double zoom,
                            double panX) {
  const double n = static_cast<double>(model.bars.size());
  return {-0.5, std::max(n - 0.5, 0.5), 0, model.axisTop, zoom, panX, reserve.bottom};
}

}  // namespace

std::optional<int> breadthBarAt(const BreadthModel& model, bool narrow, double width, double height,
                                double zoom, double panX, double x, double y) {
  const auto reserve = breadthReserve(narrow);
  const double plot = plotWidthOf(width, reserve);
  if (model.bars.empty() || !(plot > 0) || x < reserve.left || y > height - reserve.bottom)
    return std::nullopt;
  const LineChartGeometry at(breadthFrame(model, reserve, zoom, panX), plot, height);
  const auto bar = std::lround(at.fromX(x - reserve.left));
  if (bar < 0 || bar >= static_cast<long>(model.bars.size())) return std::nullopt;
  return static_cast<int>(bar);
}

void paintBreadthChart(cairo_t* cr, double width, double height, const BreadthModel& model,
                       std::span<const SignalHistoryRow> rows, double zoom, double panX,
                       const ChartPalette& palette) {
  const auto reserve = breadthReserve(palette.narrow);
  const double plot = plotWidthOf(width, reserve);
  if (!(plot > 0) || !(height > reserve.bottom)) return;
  const auto frame = breadthFrame(model, reserve, zoom, panX);
  const LineChartGeometry at(frame, plot, height);
  const double size = fontSize(palette.narrow);
  std::vector<common::paint::LineChartGridLine> grid;
  for (double v = 0; v <= model.axisTop + 1e-9; v += model.interval)
    grid.push_back({v, (palette.line & 0x00FFFFFF) | 0x73000000, 1});
  cairo_save(cr);
  cairo_translate(cr, reserve.left, 0);
  paintLineChart(cr, plot, height, frame, grid, {}, std::nullopt);
  cairo_rectangle(cr, 0, 0, plot, height);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double from = at.fromX(0), to = at.fromX(plot);
  const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(from)));
  for (std::size_t i = first; i < model.bars.size() && static_cast<double>(i) <= to + 1; ++i) {
    const double cx = at.toX(static_cast<double>(i));
    for (const auto& part : model.bars[i]) {
      const double top = at.toY(part.to), bottom = at.toY(part.from);
      setSourceColour(cr, part.colour);
      cairo_rectangle(cr, cx - model.barWidth / 2, top, model.barWidth, bottom - top);
      cairo_fill(cr);
    }
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  // Time labels turned a quarter turn under the plot.
  for (std::size_t i = first; i < rows.size() && static_cast<double>(i) <= to + 1; ++i) {
    const auto label = timeLabelAt(rows, static_cast<double>(i), model.labelStep);
    if (label.empty()) continue;
    auto [w, h] = drawText(cr, label, size, 400, palette.foreground, 0, 0, Align::Left, false);
    cairo_save(cr);
    cairo_translate(cr, at.toX(static_cast<double>(i)) - h / 2, at.plotHeight() + 6);
    cairo_rotate(cr, M_PI / 2);
    drawText(cr, label, size, 400, palette.foreground, 0, -h, Align::Left);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  for (double v = 0; v <= model.axisTop + 1e-9; v += model.interval) {
    const std::string text = std::to_string(static_cast<long long>(std::llround(v)));
    auto [w, h] = drawText(cr, text, size, 400, palette.foreground, 0, 0, Align::Left, false);
    drawText(cr, text, size, 400, palette.foreground, reserve.left - kLabelGap,
             std::clamp(at.toY(v) - h / 2, 0.0, std::max(0.0, at.plotHeight() - h)), Align::Right);
  }
}

namespace {

ChartReserve timelineReserve(bool narrow) {
  return {std::round(common::scaledDimension(narrow, 40)), 0,
          std::round(common::scaledDimension(narrow, 28))};
}

LineChartFrame timelineFrame(std::size_t n, const ChartReserve& reserve, double zoom, double panX) {
  return {0, std::max(static_cast<double>(n) - 1, 1.0), 0, 100, zoom, panX, reserve.bottom};
}

}  // namespace

std::optional<int> timelineRowAt(int rowCount, bool narrow, double width, double zoom, double panX,
                                 double x) {
  const auto reserve = timelineReserve(narrow);
  const double plot = plotWidthOf(width, reserve);
  if (rowCount <= 0 || !(plot > 0) || x < reserve.left) return std::nullopt;
  const LineChartGeometry at(timelineFrame(static_cast<std::size_t>(rowCount), reserve, zoom, panX),
                             plot, 1);
  return touchedBar(at.fromX(x - reserve.left), rowCount);
}

void paintSignalTimeline(cairo_t* cr, double width, double height,
                         std::span<const SignalRow> signals, std::span<const SignalHistoryRow> rows,
                         const TrendGradient& gradient, double zoom, double panX,
                         const ChartPalette& palette) {
  const auto reserve = timelineReserve(palette.narrow);
  const double plot = plotWidthOf(width, reserve);
  if (!(plot > 0) || !(height > reserve.bottom)) return;
  const auto frame = timelineFrame(signals.size(), reserve, zoom, panX);
  const LineChartGeometry at(frame, plot, height);
  const double size = fontSize(palette.narrow);
  std::vector<common::paint::LineChartGridLine> grid;
  for (int v = 0; v <= 100; v += 25)
    grid.push_back({double(v), (palette.line & 0x00FFFFFF) | 0x73000000, 1});
  common::paint::LineChartTitles titles;
  titles.step = std::max(std::ceil(signals.size() / 4.0), 1.0);
  titles.fontSize = size;
  titles.gap = kLabelGap + size / 2;
  titles.colour = palette.foreground;
  titles.text = [rows, step = static_cast<int>(titles.step)](double x) {
    return timeLabelAt(rows, x, step);
  };
  cairo_save(cr);
  cairo_translate(cr, reserve.left, 0);
  paintLineChart(cr, plot, height, frame, grid, {}, titles);
  if (!signals.empty()) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, plot, at.plotHeight());
    cairo_clip(cr);
    const double left = at.toX(0), right = at.toX(frame.xMax);
    const auto stroke = [&](double opacity) {
      auto* pattern = cairo_pattern_create_linear(left, 0, std::max(right, left + 1), 0);
      for (std::size_t k = 0; k < gradient.colours.size() && k < gradient.stops.size(); ++k) {
        const auto c = gradient.colours[k];
        cairo_pattern_add_color_stop_rgba(pattern, gradient.stops[k], ((c >> 16) & 0xFF) / 255.0,
                                          ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, opacity);
      }
      cairo_set_source(cr, pattern);
      cairo_pattern_destroy(pattern);
    };
    const double from = std::max(0.0, std::floor(at.fromX(0)) - 1);
    const double to = std::min<double>(signals.size() - 1, std::ceil(at.fromX(plot)) + 1);
    const auto y = [&](std::size_t i) {
      const double v = signals[i].confidence;
      return at.toY(std::isfinite(v) ? v : 0);
    };
    const auto firstIndex = static_cast<std::size_t>(from);
    const auto lastIndex = static_cast<std::size_t>(std::max(from, to));
    cairo_move_to(cr, at.toX(static_cast<double>(firstIndex)), at.plotHeight());
    for (std::size_t i = firstIndex; i <= lastIndex; ++i)
      cairo_line_to(cr, at.toX(static_cast<double>(i)), y(i));
    cairo_line_to(cr, at.toX(static_cast<double>(lastIndex)), at.plotHeight());
    cairo_close_path(cr);
    stroke(0.1);
    cairo_fill(cr);
    cairo_move_to(cr, at.toX(static_cast<double>(firstIndex)), y(firstIndex));
    for (std::size_t i = firstIndex + 1; i <= lastIndex; ++i)
      cairo_line_to(cr, at.toX(static_cast<double>(i)), y(i));
    stroke(1);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  for (int v = 0; v <= 100; v += 25) {
    const std::string text = std::to_string(v);
    auto [w, h] = drawText(cr, text, size, 400, palette.foreground, 0, 0, Align::Left, false);
    drawText(cr, text, size, 400, palette.foreground, reserve.left - kLabelGap,
             std::clamp(at.toY(v) - h / 2, 0.0, std::max(0.0, at.plotHeight() - h)), Align::Right);
  }
}

void paintTimelineCursor(cairo_t* cr, double width, double height,
                         std::span<const SignalHistoryRow> rows, std::optional<int> selected,
                         double zoom, double panX, const ChartPalette& palette) {
  if (!selected || *selected < 0 || *selected >= static_cast<int>(rows.size())) return;
  const auto reserve = timelineReserve(palette.narrow);
  const double plot = plotWidthOf(width, reserve);
  if (!(plot > 0) || !(height > reserve.bottom)) return;
  const LineChartGeometry at(timelineFrame(rows.size(), reserve, zoom, panX), plot, height);
  paintSelectedLine(cr, at, reserve.left, plot, rows, *selected, palette);
}

}  // namespace macd::paint
