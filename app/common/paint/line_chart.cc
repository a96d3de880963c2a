#include "common/paint/line_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <pango/pangocairo.h>

#include "common/paint/pinned_text.h"
#include "common/paint/pixel_grid.h"
#include "common/paint/segment_raster.h"

namespace common::paint {
namespace {

// The first and one-past-last points whose x lies in [from, to], one more either side.
std::pair<std::size_t, std::size_t> visibleRange(const std::vector<ChartPoint>& points, double from,
                                                 double to) {
  const auto lower = std::lower_bound(points.begin(), points.end(), from,
                                      [](const ChartPoint& p, double x) { return p.x < x; });
  const auto upper = std::upper_bound(points.begin(), points.end(), to,
                                      [](double x, const ChartPoint& p) { return x < p.x; });
  std::size_t first = static_cast<std::size_t>(lower - points.begin());
  std::size_t last = static_cast<std::size_t>(upper - points.begin());
  if (first > 0) --first;
  if (last < points.size()) ++last;
  return {first, last};
}

// The pixels per user unit of a context whose user space is unrotated and uniformly scaled,
// with its origin on a pixel corner; none otherwise.
std::optional<double> pixelAlignedScale(cairo_t* cr) {
  const auto grid = pixelGridOf(cr);
  if (!grid || grid->swapped || !isWholePixel(grid->x0) || !isWholePixel(grid->y0))
    return std::nullopt;
  return grid->scale;
}

// A picture of the plot with x and y swapped, kept per painting thread. Steep lines cost the
// scan converter a step for every device row they cross; across the swapped grid each segment
// of a dense line crosses a few rows instead of most of the plot's height.
class TransposedLayer {
 public:
  ~TransposedLayer() {
    if (surface_) cairo_surface_destroy(surface_);
  }
  // A cleared layer for a plot of width x height logical pixels at `scale`, and a context on it
  // whose user space is the plot's.
  cairo_t* begin(double width, double height, double scale) {
    const int rows = static_cast<int>(std::ceil(width * scale));
    const int columns = static_cast<int>(std::ceil(height * scale));
    if (!surface_ || cairo_image_surface_get_width(surface_) != columns ||
        cairo_image_surface_get_height(surface_) != rows) {
      if (surface_) cairo_surface_destroy(surface_);
      surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows);
    }
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_matrix_t swap;
    cairo_matrix_init(&swap, 0, scale, scale, 0, 0, 0);
    cairo_set_matrix(cr, &swap);
    return cr;
  }
  // The layer over the plot of `target`, whose user space is the plot's and whose clip is not
  // narrowed to the plot.
  void paintOnto(cairo_t* target, double width, double height, double scale) {
    cairo_surface_flush(surface_);
    const double copied = copyOnto(target, width, height, scale);
    if (copied >= height) return;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface_);
    cairo_matrix_t swap;
    cairo_matrix_init(&swap, 0, scale, scale, 0, 0, 0);
    cairo_pattern_set_matrix(pattern, &swap);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_save(target);
    cairo_set_source(target, pattern);
    // Within the plot's clip: the part row under the whole ones is then smoothed by Cairo as
    // it would be in a fill of the whole plot.
    cairo_rectangle(target, 0, 0, width, height);
    cairo_clip(target);
    cairo_rectangle(target, 0, copied, width, height - copied);
    cairo_fill(target);
    cairo_restore(target);
    cairo_pattern_destroy(pattern);
  }

 private:
  // The plot's whole pixel rows laid onto an image clipped to whole-pixel rectangles, without
  // Cairo's transformed fetch; the height in user units they take, 0 when none.
  double copyOnto(cairo_t* target, double width, double height, double scale) {
    cairo_surface_t* image = cairo_get_group_target(target);
    const auto grid = pixelGridOf(target);
    if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32 || !grid || grid->swapped ||
        !isWholePixel(grid->x0) || !isWholePixel(grid->y0) || !isWholePixel(width * scale))
      return 0;
    const int rows = static_cast<int>(std::floor(height * scale + 1e-6));
    if (rows <= 0) return 0;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(target);
    bool whole = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; i < clip->num_rectangles && whole; ++i) {
      double x1 = clip->rectangles[i].x, y1 = clip->rectangles[i].y;
      double x2 = x1 + clip->rectangles[i].width, y2 = y1 + clip->rectangles[i].height;
      grid->toPixel(x1, y1);
      grid->toPixel(x2, y2);
      whole = isWholePixel(x1) && isWholePixel(y1) && isWholePixel(x2) && isWholePixel(y2);
    }
    if (!whole) {
      cairo_rectangle_list_destroy(clip);
      return 0;
    }
    const int imageWidth = cairo_image_surface_get_width(image);
    const int imageHeight = cairo_image_surface_get_height(image);
    const int left = static_cast<int>(std::lround(grid->x0));
    const int top = static_cast<int>(std::lround(grid->y0));
    const int columns = static_cast<int>(std::lround(width * scale));
    cairo_surface_flush(image);
    auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
    const int toStride = cairo_image_surface_get_stride(image) / 4;
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
    const int fromStride = cairo_image_surface_get_stride(surface_) / 4;
    for (int i = 0; i < clip->num_rectangles; ++i) {
      double x1 = clip->rectangles[i].x, y1 = clip->rectangles[i].y;
      double x2 = x1 + clip->rectangles[i].width, y2 = y1 + clip->rectangles[i].height;
      grid->toPixel(x1, y1);
      grid->toPixel(x2, y2);
      blendSwapped(from, fromStride, left, top, to, toStride,
                   std::max({static_cast<int>(std::lround(x1)), left, 0}),
                   std::max({static_cast<int>(std::lround(y1)), top, 0}),
                   std::min({static_cast<int>(std::lround(x2)), left + columns, imageWidth}),
                   std::min({static_cast<int>(std::lround(y2)), top + rows, imageHeight}));
    }
    cairo_rectangle_list_destroy(clip);
    cairo_surface_mark_dirty(image);
    return rows / scale;
  }

  cairo_surface_t* surface_ = nullptr;
};

// The segments from `first` on, grouped by colour in the order each colour first appears (the
// order the stroker draws them in).
std::vector<std::pair<Colour, std::vector<std::size_t>>> colourRuns(const LineChartSeries& s,
                                                                    std::size_t first,
                                                                    std::size_t last) {
  std::vector<std::pair<Colour, std::vector<std::size_t>>> runs;
  for (std::size_t i = std::max<std::size_t>(first, 1); i < last; ++i) {
    const Colour colour = s.segmentColour(i);
    auto run = std::find_if(runs.begin(), runs.end(),
                            [colour](const auto& r) { return r.first == colour; });
    if (run == runs.end()) run = runs.insert(runs.end(), {colour, {}});
    run->second.push_back(i);
  }
  return runs;
}

// Each segment in its own colour written straight into the swapped layer's image, which cr
// draws on at `scale`: a dense line's segments light a few pixels each, less than the stroker
// spends building and scan converting their polygons.
void writeSegments(cairo_t* cr, const LineChartGeometry& at, double scale, std::size_t first,
                   std::size_t last, const LineChartSeries& s) {
  cairo_surface_t* image = cairo_get_target(cr);
  cairo_surface_flush(image);
  SegmentRaster raster(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image)),
                       cairo_image_surface_get_stride(image) / 4,
                       cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
  const auto& points = *s.points;
  // In the order the stroker would draw them.
  const auto runs = colourRuns(s, first, last);
  for (const auto& [colour, ends] : runs)
    for (const std::size_t i : ends)
      raster.segment(scale * at.toY(points[i - 1].y), scale * at.toX(points[i - 1].x),
                     scale * at.toY(points[i].y), scale * at.toX(points[i].x), scale * s.width,
                     colour);
  cairo_surface_mark_dirty(image);
}

// `layerScale`: cr draws on the swapped layer at that scale.
void paintSeries(cairo_t* cr, const LineChartGeometry& at, double width, double from, double to,
                 const LineChartSeries& s, std::optional<double> layerScale = std::nullopt) {
  if (!s.points || s.points->empty()) return;
  const auto& points = *s.points;
  const auto [first, last] = visibleRange(points, from, to);
  cairo_set_line_width(cr, s.width);
  // Dense lines (a point every few pixels) look the same without the smooth edges, which
  // cost the stroker three times the time.
  const bool dense = static_cast<double>(last - first) * 8 > width;
  cairo_set_antialias(cr, dense ? CAIRO_ANTIALIAS_FAST : CAIRO_ANTIALIAS_DEFAULT);
  if (s.segmentColour && dense && layerScale) {
    writeSegments(cr, at, *layerScale, first, last, s);
  } else if (s.segmentColour) {
    // One path per colour: a few strokes for the whole line.
    const auto runs = colourRuns(s, first, last);
    for (const auto& [colour, ends] : runs) {
      setSourceColour(cr, colour);
      for (const std::size_t i : ends) {
        cairo_move_to(cr, at.toX(points[i - 1].x), at.toY(points[i - 1].y));
        cairo_line_to(cr, at.toX(points[i].x), at.toY(points[i].y));
      }
      cairo_stroke(cr);
    }
  } else if (last > first + 1 && (s.colour >> 24) != 0) {
    setSourceColour(cr, s.colour);
    if (!s.dash.empty()) cairo_set_dash(cr, s.dash.data(), static_cast<int>(s.dash.size()), 0);
    // A gap breaks the line; no coordinate that is not finite reaches the path.
    bool open = false;
    for (std::size_t i = first; i < last; ++i) {
      if (!std::isfinite(points[i].y) || !std::isfinite(points[i].x)) {
        open = false;
        continue;
      }
      if (open)
        cairo_line_to(cr, at.toX(points[i].x), at.toY(points[i].y));
      else
        cairo_move_to(cr, at.toX(points[i].x), at.toY(points[i].y));
      open = true;
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  if (s.dot)
    for (std::size_t i = first; i < last; ++i)
      if (std::isfinite(points[i].y)) s.dot(cr, i, at.toX(points[i].x), at.toY(points[i].y));
}

}  // namespace

LineChartGeometry::LineChartGeometry(const LineChartFrame& frame, double width, double height)
    : frame_(frame), width_(width), plotHeight_(std::max(0.0, height - frame.bottomReserve)) {
  if (!(frame_.zoom >= 1)) frame_.zoom = 1;
  if (!(frame_.xMax > frame_.xMin)) frame_.xMax = frame_.xMin + 1;
  if (!(frame_.yMax > frame_.yMin)) frame_.yMax = frame_.yMin + 1;
}

double LineChartGeometry::toX(double x) const {
  return (x - frame_.xMin) / (frame_.xMax - frame_.xMin) * width_ * frame_.zoom + frame_.panX;
}
double LineChartGeometry::toY(double y) const {
  return (frame_.yMax - y) / (frame_.yMax - frame_.yMin) * plotHeight_;
}
double LineChartGeometry::fromX(double px) const {
  return frame_.xMin + (px - frame_.panX) / (width_ * frame_.zoom) * (frame_.xMax - frame_.xMin);
}

void setSourceColour(cairo_t* cr, Colour colour, double opacity) {
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

void paintLineChart(cairo_t* cr, double width, double height, const LineChartFrame& frame,
                    const std::vector<LineChartGridLine>& grid,
                    const std::vector<LineChartSeries>& series,
                    const std::optional<LineChartTitles>& titles) {
  if (!(width > 0) || !(height > 0)) return;
  const LineChartGeometry at(frame, width, height);
  cairo_save(cr);
  for (const auto& line : grid) {
    const double y = std::round(at.toY(line.y)) + 0.5;
    setSourceColour(cr, line.colour);
    cairo_set_line_width(cr, line.width);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
    cairo_stroke(cr);
  }
  const double from = at.fromX(0), to = at.fromX(width);
  // Many points to a pixel's width draw faster across the swapped grid, and look the same.
  std::size_t shown = 0;
  for (const auto& s : series)
    if (s.points && !s.points->empty()) {
      const auto [first, last] = visibleRange(*s.points, from, to);
      shown = std::max(shown, last - first);
    }
  const auto scale = static_cast<double>(shown) * 8 > width ? pixelAlignedScale(cr) : std::nullopt;
  if (scale && at.plotHeight() > 0) {
    thread_local TransposedLayer layer;
    cairo_t* swapped = layer.begin(width, at.plotHeight(), *scale);
    cairo_set_line_join(swapped, CAIRO_LINE_JOIN_ROUND);
    for (const auto& s : series) paintSeries(swapped, at, width, from, to, s, *scale);
    cairo_destroy(swapped);
    layer.paintOnto(cr, width, at.plotHeight(), *scale);
  } else {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, at.plotHeight());
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& s : series) paintSeries(cr, at, width, from, to, s);
    cairo_restore(cr);
  }
  if (titles && titles->text && titles->step > 0) {
    // One context per painting thread, and the layouts of the titles last shown, kept: shaping
    // a title costs more than drawing it, and the next frame mostly shows the same ones.
    thread_local PangoContext* context = newPinnedTextContext();
    struct KeptTitle {
      std::string text;
      double size = 0;
      PangoLayout* layout = nullptr;
    };
    thread_local std::vector<KeptTitle> kept;
    constexpr std::size_t kKeptTitles = 96;
    pango_cairo_update_context(cr, context);
    setSourceColour(cr, titles->colour);
    const double start = std::ceil(std::max(from, frame.xMin) / titles->step) * titles->step;
    for (double v = start; v <= std::min(to, frame.xMax); v += titles->step) {
      std::string text = titles->text(v);
      if (text.empty()) continue;
      auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptTitle& k) {
        return k.size == titles->fontSize && k.text == text;
      });
      if (found == kept.end()) {
        if (kept.size() >= kKeptTitles) {
          g_object_unref(kept.front().layout);
          kept.erase(kept.begin());
        }
        PangoLayout* made = newTabularLayout(context);
        setLayoutFont(made, "Sans", titles->fontSize, PANGO_WEIGHT_NORMAL);
        pango_layout_set_text(made, text.c_str(), static_cast<int>(text.size()));
        kept.push_back({std::move(text), titles->fontSize, made});
        found = kept.end() - 1;
      }
      PangoLayout* layout = found->layout;
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      const double x = std::clamp(at.toX(v) - w / 2.0, 0.0, std::max(0.0, width - w));
      cairo_move_to(cr, x, at.plotHeight() + titles->gap - h / 2.0);
      pango_cairo_show_layout(cr, layout);
    }
  }
  cairo_restore(cr);
}

std::optional<std::size_t> nearestChartPoint(const LineChartFrame& frame, double width,
                                             double height, const std::vector<ChartPoint>& points,
                                             double px, double py, double radius) {
  if (points.empty() || !(width > 0)) return std::nullopt;
  const LineChartGeometry at(frame, width, height);
  const double span = (frame.xMax - frame.xMin) / (width * std::max(1.0, frame.zoom)) * radius;
  const double x = at.fromX(px);
  const auto [first, last] = visibleRange(points, x - span, x + span);
  std::optional<std::size_t> best;
  double bestDistance = radius * radius;
  for (std::size_t i = first; i < last; ++i) {
    const double dx = at.toX(points[i].x) - px, dy = at.toY(points[i].y) - py;
    const double d = dx * dx + dy * dy;
    if (d <= bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace common::paint
