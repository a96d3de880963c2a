#include "chart/paint/liquidity/column_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "chart/paint/candle_layer.h"
#include "chart/paint/overlay_lines.h"
#include "common/paint/pixel_mix.h"

namespace chart::paint {
namespace {

// One scratch image for the painting thread, grown as needed and left transparent.
thread_local cairo_surface_t* scratch = nullptr;

// Floor and ceiling without a library call each: they were most of a stroke's cost where the
// processor has no rounding instruction. A pixel index is kept to the int range.
inline long long floorToLong(double v) {
  v = std::clamp(v, -1e15, 1e15);
  const auto i = static_cast<long long>(v);
  return i - (v < static_cast<double>(i));
}
inline int ceilToInt(double v) {
  v = std::clamp(v, -1e9, 1e9);
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// An opaque line at least this many rows a column on average is held with the lines after it.
constexpr std::size_t kHeldRowsPerColumn = 16;

// The rows of a tile on an image of `stride` bytes a row.
int tileRows(int stride) {
  const int linesPerRow = (stride / 64) % 64;
  const int sets = 64 / std::gcd(linesPerRow, 64);
  return std::clamp(8 * sets, 32, 128);
}

// `rows` pixels down a column from `at`, source over what is there; a run of equal pixels
// (the backdrop) blended once.
void writeDown(unsigned char* at, int stride, int rows, std::uint32_t colour) {
  const std::uint32_t keep = 255 - (colour >> 24);
  if (keep == 0) {
    for (int r = 0; r < rows; ++r, at += stride) *reinterpret_cast<std::uint32_t*>(at) = colour;
    return;
  }
  std::uint32_t seen = 0, blended = colour;
  for (int r = 0; r < rows; ++r, at += stride) {
    auto* pixel = reinterpret_cast<std::uint32_t*>(at);
    const std::uint32_t p = *pixel;
    if (p != seen) {
      seen = p;
      blended = colour + common::paint::multiply(p, keep, 0x80);
    }
    *pixel = blended;
  }
}

}  // namespace

ColumnRaster::ColumnRaster(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale) {
  if (!scratch || cairo_image_surface_get_width(scratch) < width ||
      cairo_image_surface_get_height(scratch) < height) {
    if (scratch) cairo_surface_destroy(scratch);
    scratch =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
  }
  surface_ = scratch;
  cairo_surface_flush(surface_);
  data_ = cairo_image_surface_get_data(surface_);
  stride_ = cairo_image_surface_get_stride(surface_);
  clipRight_ = width, clipBottom_ = height;
  lo_.assign(width, 0), hi_.assign(width, 0), used_.assign(width, 0);
}

ColumnRaster::ColumnRaster(cairo_surface_t* target, int width, int height, double scale, int x,
                           int y, const int clip[4])
    : width_(width), height_(height), scale_(scale), surface_(target), direct_(true) {
  cairo_surface_flush(target);
  data_ = cairo_image_surface_get_data(target);
  stride_ = cairo_image_surface_get_stride(target);
  originX_ = x, originY_ = y;
  clipLeft_ = clip[0], clipTop_ = clip[1], clipRight_ = clip[2], clipBottom_ = clip[3];
  lo_.assign(width, 0), hi_.assign(width, 0), used_.assign(width, 0);
}

std::optional<ColumnRaster> ColumnRaster::onTarget(cairo_t* cr, double width, double height,
                                                   double scale) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || width <= 0 || height <= 0 ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
    return std::nullopt;
  const auto format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
  // User units to the target's pixels: a scale of `scale` and a whole-pixel offset only.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  double sx = 1, sy = 1, ox = 0, oy = 0;
  cairo_surface_get_device_scale(target, &sx, &sy);
  cairo_surface_get_device_offset(target, &ox, &oy);
  const double x0 = m.x0 * sx + ox, y0 = m.y0 * sy + oy;
  const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-6; };
  if (m.xy != 0 || m.yx != 0 || std::fabs(m.xx * sx - scale) > 1e-9 ||
      std::fabs(m.yy * sy - scale) > 1e-9 || !whole(x0) || !whole(y0))
    return std::nullopt;
  const int x = static_cast<int>(std::lround(x0)), y = static_cast<int>(std::lround(y0));
  // The plot's pixels whose centres lie inside it, within the target and its clip.
  const int columns = static_cast<int>(std::ceil(width * scale - 0.5));
  const int rows = static_cast<int>(std::ceil(height * scale - 0.5));
  int clip[4] = {std::max(0, -x), std::max(0, -y),
                 std::min(columns, cairo_image_surface_get_width(target) - x),
                 std::min(rows, cairo_image_surface_get_height(target) - y)};
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  const bool one = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
  if (one) {
    const auto& r = list->rectangles[0];
    // Pixels whose centres the clip holds, as an aliased clip keeps them.
    const double edges[4] = {r.x * scale, r.y * scale, (r.x + r.width) * scale,
                             (r.y + r.height) * scale};
    for (int k = 0; k < 4; ++k) {
      const int edge = static_cast<int>(std::ceil(edges[k] - 0.5));
      clip[k] = k < 2 ? std::max(clip[k], edge) : std::min(clip[k], edge);
    }
  }
  cairo_rectangle_list_destroy(list);
  if (!one) return std::nullopt;
  return ColumnRaster(target, std::max(columns, 0), std::max(rows, 0), scale, x, y, clip);
}

std::uint32_t ColumnRaster::premultiplied(Argb colour, double opacity) {
  // As Cairo turns the source colour setColour() gives into a pixel: each channel times alpha
  // in 16 bits, rounded, then its high byte.
  const double a = std::clamp(((colour >> 24) & 0xFF) / 255.0 * opacity, 0.0, 1.0);
  const auto byte = [](double v) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v * 65535.0 + 0.5)) >> 8;
  };
  const auto channel = [&](std::uint32_t v) { return byte(v / 255.0 * a); };
  return byte(a) << 24 | channel((colour >> 16) & 0xFF) << 16 | channel((colour >> 8) & 0xFF) << 8 |
         channel(colour & 0xFF);
}

void ColumnRaster::rect(const Rect& r, std::uint32_t colour) { rects({&r, 1}, colour); }

void ColumnRaster::rects(std::span<const Rect> rects, std::uint32_t colour) {
  writeDeferred();
  const auto first = [this](double v) { return ceilToInt(v * scale_ - 0.5); };
  for (const auto& r : rects) {
    const int left = first(r.left), right = first(r.right) - 1;
    const int top = first(r.top), bottom = first(r.bottom) - 1;
    for (int c = std::max(left, 0); c <= std::min(right, width_ - 1); ++c)
      batch(c, top, bottom, colour);
  }
  writeBatch();
}

void ColumnRaster::line(const OverlayItem& item) {
  const std::uint32_t colour = premultiplied(item.colour, item.opacity);
  const bool opaque = colour >> 24 == 255;
  if (!opaque) writeDeferred();
  std::fill(used_.begin(), used_.end(), 0);
  int from = width_, to = -1;
  for (std::size_t k = 1; k < item.points.size(); ++k) {
    double x0 = item.points[k - 1].x * scale_, y0 = item.points[k - 1].y * scale_;
    double x1 = item.points[k].x * scale_, y1 = item.points[k].y * scale_;
    if (x1 < x0) std::swap(x0, x1), std::swap(y0, y1);
    const int c0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int c1 = std::min(width_ - 1, static_cast<int>(std::floor(x1)));
    const double slope = x1 > x0 ? (y1 - y0) / (x1 - x0) : 0;
    for (int c = c0; c <= c1; ++c) {
      const double ya = x1 > x0 ? y0 + (std::max(x0, double(c)) - x0) * slope : y0;
      const double yb = x1 > x0 ? y0 + (std::min(x1, c + 1.0) - x0) * slope : y1;
      const double low = std::min(ya, yb), high = std::max(ya, yb);
      if (!used_[c]) {
        lo_[c] = low, hi_[c] = high, used_[c] = 1;
      } else {
        lo_[c] = std::min(lo_[c], low), hi_[c] = std::max(hi_[c], high);
      }
      from = std::min(from, c), to = std::max(to, c);
    }
  }
  if (to < from) return;
  const double w = item.width * scale_;
  // Wider than a pixel or so, a line also covers its neighbouring columns.
  const int reach = static_cast<int>(std::lround(std::max(0.0, (w - 1) / 2)));
  for (int c = std::max(0, from - reach); c <= std::min(width_ - 1, to + reach); ++c) {
    double low = 0, high = 0;
    bool any = false;
    for (int k = std::max(from, c - reach); k <= std::min(to, c + reach); ++k) {
      if (!used_[k]) continue;
      low = any ? std::min(low, lo_[k]) : lo_[k];
      high = any ? std::max(high, hi_[k]) : hi_[k];
      any = true;
    }
    if (!any) continue;
    int top = static_cast<int>(std::ceil(low - w / 2 - 0.5));
    int bottom = static_cast<int>(std::floor(high + w / 2 - 0.5));
    if (bottom < top) top = bottom = static_cast<int>(std::floor((low + high) / 2));
    batch(c, top, bottom, colour);
  }
  // A line of a few rows a column is written now, after the run held; one that spans much of
  // each column joins the run, where the lines over it write its pixels first.
  std::size_t rows = 0;
  for (const auto& d : batch_) rows += static_cast<std::size_t>(d.bottom - d.top + 1);
  if (opaque && rows >= kHeldRowsPerColumn * batch_.size()) {
    deferred_.insert(deferred_.end(), batch_.begin(), batch_.end());
    batch_.clear();
    return;
  }
  writeDeferred();
  writeBatch();
}

void ColumnRaster::fill(const OverlayItem& item) {
  writeDeferred();
  const auto& up = item.points;
  const auto& down = item.lower;
  const std::size_t n = std::min(up.size(), down.size());
  if (n < 2) return;
  const std::uint32_t colour = premultiplied(item.colour, item.opacity);
  const int c0 = std::max(0, static_cast<int>(std::ceil(up[0].x * scale_ - 0.5)));
  const int c1 = std::min(width_ - 1, static_cast<int>(std::floor(up[n - 1].x * scale_ - 0.5)));
  // Only the clip's columns are written, and their rows need those of the columns beside them:
  // a band painted again in strips works out none of the others.
  const int from = std::max(c0, clipLeft_ - 1), to = std::min(c1, clipRight_);
  if (to < from) return;
  fillRows_.resize(static_cast<std::size_t>(to - from + 1));
  std::size_t k = 0;
  for (int c = from; c <= to; ++c) {
    const double x = c + 0.5;
    while (k + 2 < n && up[k + 1].x * scale_ < x) ++k;
    const double xa = up[k].x * scale_, xb = up[k + 1].x * scale_;
    const double t = xb > xa ? std::clamp((x - xa) / (xb - xa), 0.0, 1.0) : 0;
    const double u = (up[k].y + t * (up[k + 1].y - up[k].y)) * scale_;
    const double l = (down[k].y + t * (down[k + 1].y - down[k].y)) * scale_;
    fillRows_[c - from] = {static_cast<int>(std::ceil(std::min(u, l) - 0.5)),
                           static_cast<int>(std::ceil(std::max(u, l) - 0.5)) - 1};
  }
  // As Cairo's aliased scan conversion, no gap of one pixel within a row: a pixel between two
  // covered neighbours is covered too. Each pixel is written once.
  for (int c = std::max(from, clipLeft_); c <= std::min(to, clipRight_ - 1); ++c) {
    Rows own = fillRows_[c - from];
    if (c > c0 && c < c1) {
      const Rows& left = fillRows_[c - from - 1];
      const Rows& right = fillRows_[c - from + 1];
      const Rows both{std::max(left.top, right.top), std::min(left.bottom, right.bottom)};
      if (both.top <= both.bottom) {
        if (own.bottom < own.top || both.bottom + 1 < own.top || both.top > own.bottom + 1) {
          batch(c, both.top, both.bottom, colour);
        } else {
          own = {std::min(own.top, both.top), std::max(own.bottom, both.bottom)};
        }
      }
    }
    batch(c, own.top, own.bottom, colour);
  }
  writeOnce();
}

void ColumnRaster::stroke(const OverlayItem& item) {
  writeDeferred();
  const auto& points = item.points;
  if (points.size() < 2 || width_ <= 0) return;
  if (counts_.size() != static_cast<std::size_t>(width_)) {
    rows_.assign(static_cast<std::size_t>(width_) * kRowsPerColumn, {0, 0});
    counts_.assign(width_, 0);
  }
  strokeFrom_ = width_, strokeTo_ = -1;
  strokeColour_ = premultiplied(item.colour, item.opacity);
  const double h = item.width * scale_ / 2;
  // Cairo takes a path's points in 1/256 of a device pixel.
  const auto fixed = [this](double v) {
    return static_cast<double>(floorToLong(v * scale_ * 256 + 0.5)) / 256;
  };
  double x0 = 0, y0 = 0, lastNx = 0, lastNy = 0;
  bool started = false, joined = false;
  // A line in order along the axis starts one point before the clip's reach and ends one after:
  // the segments beyond write nothing (below).
  auto begin = points.begin(), end = points.end();
  const auto ordered = [](const Point& a, const Point& b) {
    return std::isfinite(a.x) && std::isfinite(b.x) && a.x <= b.x;
  };
  if (std::adjacent_find(begin, end,
                         [&](const Point& a, const Point& b) { return !ordered(a, b); }) == end) {
    const double lo = (clipLeft_ - h - 4) / scale_, hi = (clipRight_ + h + 4) / scale_;
    const auto byX = [](const Point& p, double x) { return p.x < x; };
    begin = std::lower_bound(begin, end, lo, byX);
    if (begin != points.begin()) --begin;
    end = std::lower_bound(begin, end, hi, byX);
    if (end != points.end()) ++end;
  }
  for (auto at = begin; at != end; ++at) {
    const Point& point = *at;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
    const double x1 = fixed(point.x), y1 = fixed(point.y);
    if (!started) {
      x0 = x1, y0 = y1, started = true;
      continue;
    }
    // A segment and its join reach no pixel beyond half the width of its ends; those off the
    // clip write nothing (a band painted again in strips clips most of them), and neither does
    // the next segment's join with them, which lies within that reach of their end.
    if (std::max(x0, x1) + h + 1 < clipLeft_ - 1 || std::min(x0, x1) - h - 1 > clipRight_ + 1 ||
        std::max(y0, y1) + h + 1 < clipTop_ || std::min(y0, y1) - h - 1 > clipBottom_) {
      joined = false;
      x0 = x1, y0 = y1;
      continue;
    }
    const double length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    if (length == 0) continue;  // a degenerate segment draws nothing and joins nothing
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    const double nx = -uy * h, ny = ux * h;
    const double xs[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx};
    const double ys[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
    strokePiece(xs, ys, 4);
    if (joined) {
      // The bevel fills the outer side of the turn, between the two segments' corners.
      const double turn = lastNx * ny - lastNy * nx;
      if (turn != 0) {
        const double side = turn > 0 ? -1 : 1;
        const double bx[3] = {x0, x0 + side * lastNx, x0 + side * nx};
        const double by[3] = {y0, y0 + side * lastNy, y0 + side * ny};
        strokePiece(bx, by, 3);
      }
    }
    lastNx = nx, lastNy = ny, joined = true;
    x0 = x1, y0 = y1;
  }
  // Cairo's aliased scan conversion does not leave a gap of one pixel within a row: a pixel
  // between two covered neighbours is covered too. A pixel filled so never has a gap beside it.
  const int from = strokeFrom_, to = strokeTo_;
  for (int c = from + 1; c < to; ++c) {
    const Rows* left = &rows_[static_cast<std::size_t>(c - 1) * kRowsPerColumn];
    const Rows* right = &rows_[static_cast<std::size_t>(c + 1) * kRowsPerColumn];
    for (int i = 0; i < counts_[c - 1]; ++i)
      for (int j = 0; j < counts_[c + 1]; ++j) {
        const int top = std::max(left[i].top, right[j].top);
        const int bottom = std::min(left[i].bottom, right[j].bottom);
        if (top <= bottom) addRows(c, top, bottom);
      }
  }
  // Every pixel once, so a translucent colour is blended once where pieces overlap.
  for (int c = from; c <= to; ++c) {
    const Rows* rows = &rows_[static_cast<std::size_t>(c) * kRowsPerColumn];
    for (int i = 0; i < counts_[c]; ++i) span(c, rows[i].top, rows[i].bottom, strokeColour_);
    counts_[c] = 0;
  }
}

void ColumnRaster::strokePiece(const double* xs, const double* ys, int count) {
  // The edges that are not vertical, as y = at + slope x over [from, to].
  struct Edge {
    double from, to, at, slope;
  } edges[4];
  int n = 0;
  double left = xs[0], right = xs[0];
  for (int i = 0; i < count; ++i) {
    const int j = i + 1 == count ? 0 : i + 1;
    left = std::min(left, xs[i]), right = std::max(right, xs[i]);
    if (xs[i] == xs[j]) continue;
    const double slope = (ys[j] - ys[i]) / (xs[j] - xs[i]);
    edges[n++] = {std::min(xs[i], xs[j]), std::max(xs[i], xs[j]), ys[i] - slope * xs[i], slope};
  }
  // The columns whose centres lie inside, where the piece's edges cross the centre line; one
  // more each side of the clip, whose rows decide the gaps filled at its edges.
  const int c0 = std::max(std::max(clipLeft_ - 1, 0), ceilToInt(left - 0.5));
  const int c1 = std::min(std::min(clipRight_ + 1, width_) - 1, ceilToInt(right - 0.5) - 1);
  for (int c = c0; c <= c1; ++c) {
    const double x = c + 0.5;
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (int i = 0; i < n; ++i) {
      if (x < edges[i].from || x > edges[i].to) continue;
      const double y = edges[i].at + edges[i].slope * x;
      low = std::min(low, y), high = std::max(high, y);
    }
    if (low > high) continue;
    const int top = ceilToInt(low - 0.5);
    const int bottom = ceilToInt(high - 0.5) - 1;
    if (bottom >= top) addRows(c, top, bottom);
  }
}

void ColumnRaster::addRows(int column, int top, int bottom) {
  top = std::max(top, clipTop_), bottom = std::min(bottom, clipBottom_ - 1);
  if (bottom < top) return;
  Rows* rows = &rows_[static_cast<std::size_t>(column) * kRowsPerColumn];
  int n = counts_[column];
  // Overlapping or touching runs become one, so no pixel is blended twice.
  for (int i = 0; i < n;) {
    if (top <= rows[i].bottom + 1 && bottom >= rows[i].top - 1) {
      top = std::min(top, rows[i].top), bottom = std::max(bottom, rows[i].bottom);
      rows[i] = rows[--n];
      i = 0;
    } else {
      ++i;
    }
  }
  if (n == kRowsPerColumn) {
    // More separate runs than kept: the last one stretches over the new one.
    rows[n - 1] = {std::min(top, rows[n - 1].top), std::max(bottom, rows[n - 1].bottom)};
  } else {
    rows[n++] = {top, bottom};
  }
  counts_[column] = static_cast<unsigned char>(n);
  strokeFrom_ = std::min(strokeFrom_, column), strokeTo_ = std::max(strokeTo_, column);
}

void ColumnRaster::flush(cairo_t* cr) {
  writeDeferred();
  if (right_ < left_) return;
  if (direct_) {
    cairo_surface_mark_dirty(surface_);
    left_ = top_ = std::numeric_limits<int>::max();
    right_ = bottom_ = -1;
    return;
  }
  cairo_surface_mark_dirty_rectangle(surface_, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  cairo_save(cr);
  cairo_scale(cr, 1 / scale_, 1 / scale_);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_flush(surface_);
  for (int r = top_; r <= bottom_; ++r)
    std::memset(data_ + r * stride_ + left_ * 4, 0, (right_ - left_ + 1) * 4);
  cairo_surface_mark_dirty_rectangle(surface_, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  left_ = top_ = std::numeric_limits<int>::max();
  right_ = bottom_ = -1;
}

void ColumnRaster::span(int column, int top, int bottom, std::uint32_t colour) {
  top = std::max(top, clipTop_), bottom = std::min(bottom, clipBottom_ - 1);
  if (bottom < top || column < clipLeft_ || column >= clipRight_) return;
  // Cairo may have drawn on the target since the last flush.
  if (direct_ && right_ < left_) cairo_surface_flush(surface_);
  left_ = std::min(left_, column), right_ = std::max(right_, column);
  top_ = std::min(top_, top), bottom_ = std::max(bottom_, bottom);
  writeDown(data_ + (top + originY_) * stride_ + (column + originX_) * 4, stride_, bottom - top + 1,
            colour);
}

void ColumnRaster::batch(int column, int top, int bottom, std::uint32_t colour) {
  top = std::max(top, clipTop_), bottom = std::min(bottom, clipBottom_ - 1);
  if (bottom < top || column < clipLeft_ || column >= clipRight_) return;
  if (direct_ && right_ < left_) cairo_surface_flush(surface_);
  left_ = std::min(left_, column), right_ = std::max(right_, column);
  top_ = std::min(top_, top), bottom_ = std::max(bottom_, bottom);
  batch_.push_back({column, top, bottom, colour});
}

void ColumnRaster::writeBatch() { writeSpans(batch_); }

void ColumnRaster::writeSpans(std::vector<Deferred>& spans) {
  // Down one column of a wide image every row falls in the same few cache sets, and a tall span
  // pushes out the rows the next column needs: written in tiles of a cache line's width and as
  // many rows as those sets hold (8 ways each of the 64 first-level sets, at least 32 rows),
  // each span's part in a tile in order, so a pixel ends as in span order. Fewer, taller tiles
  // cut each span into fewer pieces, each a loop of its own.
  constexpr int kTileColumns = 16;
  const int rowsPerTile = tileRows(stride_);
  const auto byColumn = [](const Deferred& a, const Deferred& b) { return a.column < b.column; };
  if (!std::is_sorted(spans.begin(), spans.end(), byColumn))
    std::stable_sort(spans.begin(), spans.end(), byColumn);
  const std::size_t n = spans.size();
  unsigned char* const data = data_;
  const int stride = stride_, x = originX_, y0 = originY_;
  const auto write = [data, stride, x, y0](const Deferred& d, int from, int to) {
    writeDown(data + (from + y0) * stride + (d.column + x) * 4, stride, to - from + 1, d.colour);
  };
  // Spans no taller than a tile (a thin line's) reach a tile or two each: in column order they
  // stay within the cache lines the next column writes, and tiling them costs more than it saves.
  if (std::all_of(spans.begin(), spans.end(),
                  [&](const Deferred& d) { return d.bottom - d.top < rowsPerTile; })) {
    for (const auto& d : spans) write(d, d.top, d.bottom);
    spans.clear();
    return;
  }
  for (std::size_t i = 0; i < n;) {
    const int strip = spans[i].column / kTileColumns;
    std::size_t j = i;
    int top = spans[i].top, bottom = spans[i].bottom;
    for (; j < n && spans[j].column / kTileColumns == strip; ++j)
      top = std::min(top, spans[j].top), bottom = std::max(bottom, spans[j].bottom);
    const int tiles = (bottom - top) / rowsPerTile + 1;
    for (int t = 0; t < tiles; ++t) {
      const int y = top + t * rowsPerTile, yEnd = std::min(bottom, y + rowsPerTile - 1);
      for (const Deferred* at = spans.data() + i; at != spans.data() + j; ++at) {
        const Deferred& d = *at;
        const int from = std::max(y, d.top), to = std::min(yEnd, d.bottom);
        if (from <= to) write(d, from, to);
      }
    }
    i = j;
  }
  spans.clear();
}

void ColumnRaster::writeOnce() {
  // A translucent band covers most of the plot: the rows every column of a strip covers are
  // mixed a row at a time, several pixels at once; only the strip's ragged top and bottom go
  // down the columns.
  constexpr int kStripColumns = 8;
  unsigned char* const data = data_;
  const int stride = stride_, x = originX_, y0 = originY_;
  const auto write = [data, stride, x, y0](const Deferred& d, int from, int to) {
    if (from <= to)
      writeDown(data + (from + y0) * stride + (d.column + x) * 4, stride, to - from + 1, d.colour);
  };
  const std::size_t n = batch_.size();
  for (std::size_t i = 0; i < n;) {
    const int strip = batch_[i].column / kStripColumns;
    const std::uint32_t colour = batch_[i].colour;
    int top = batch_[i].top, bottom = batch_[i].bottom;
    bool single = true;  // one span a column, the columns side by side
    std::size_t j = i + 1;
    for (; j < n && batch_[j].column / kStripColumns == strip; ++j) {
      const Deferred& d = batch_[j];
      single = single && d.column == batch_[j - 1].column + 1 && d.colour == colour;
      top = std::max(top, d.top), bottom = std::min(bottom, d.bottom);
    }
    if (!single) top = 0, bottom = -1;
    const int first = batch_[i].column + x;
    const int count = static_cast<int>(j - i);
    const common::paint::Mix mix{colour, 255 - (colour >> 24), 0x80};
    for (int y = top; y <= bottom; ++y)
      common::paint::mixRow(reinterpret_cast<std::uint32_t*>(data + (y + y0) * stride) + first,
                            count, mix);
    for (std::size_t k = i; k < j; ++k) {
      const Deferred& d = batch_[k];
      if (top > bottom) {
        write(d, d.top, d.bottom);
      } else {
        write(d, d.top, std::min(d.bottom, top - 1));
        write(d, std::max(d.top, bottom + 1), d.bottom);
      }
    }
    i = j;
  }
  batch_.clear();
}

void ColumnRaster::writeDeferred() {
  if (deferred_.empty()) return;
  // Grouped by column, each column's spans in the order they were drawn.
  const int first = left_, count = right_ - left_ + 1;
  deferredStarts_.assign(count + 1, 0);
  for (const auto& d : deferred_) ++deferredStarts_[d.column - first + 1];
  for (int c = 0; c < count; ++c) deferredStarts_[c + 1] += deferredStarts_[c];
  deferredByColumn_.resize(deferred_.size());
  for (const auto& d : deferred_) deferredByColumn_[deferredStarts_[d.column - first]++] = d;
  // deferredStarts_[c] is now where column c + 1 starts.
  // The pieces left uncovered, column by column, then written in tiles.
  const auto write = [&](int column, int top, int bottom, std::uint32_t colour) {
    uncovered_.push_back({column, top, bottom, colour});
  };
  int begin = 0;
  for (int c = 0; c < count; ++c) {
    const int end = deferredStarts_[c];
    covered_.clear();  // rows written in this column, in order and apart
    for (int k = end - 1; k >= begin; --k) {
      const auto& d = deferredByColumn_[k];
      int y = d.top;
      for (const auto& rows : covered_) {
        if (rows.bottom < y) continue;
        if (rows.top > d.bottom) break;
        if (rows.top > y) write(d.column, y, rows.top - 1, d.colour);
        y = std::max(y, rows.bottom + 1);
        if (y > d.bottom) break;
      }
      if (y <= d.bottom) write(d.column, y, d.bottom, d.colour);
      // Merged into the written rows.
      Rows merged{d.top, d.bottom};
      auto at = covered_.begin();
      while (at != covered_.end() && at->bottom + 1 < merged.top) ++at;
      auto last = at;
      while (last != covered_.end() && last->top <= merged.bottom + 1) {
        merged.top = std::min(merged.top, last->top);
        merged.bottom = std::max(merged.bottom, last->bottom);
        ++last;
      }
      at = covered_.erase(at, last);
      covered_.insert(at, merged);
    }
    begin = end;
  }
  deferred_.clear();
  writeSpans(uncovered_);
}

}  // namespace chart::paint
