/*
 * Draws rectangles, lines and fills as vertical runs of pixels in a scratch image, then composites
 * them onto a Cairo context. rect, line and fill turn layer units into device columns and rows;
 * span clips each run, blends it and grows the box of touched pixels. flush paints that box and
 * zeroes it, so the scratch is transparent for the next user. Rasters on one thread share the
 * scratch, so one must be flushed before another draws.
 */
#include "chart/paint/column_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chart/paint/candle_layer.h"
#include "chart/paint/overlay_lines.h"

namespace chart::paint {
namespace {

// One scratch image for the painting thread, grown as needed and left transparent.
thread_local cairo_surface_t* scratch = nullptr;

// d x keep / 255 on the two channels held in bits 0-7 and 16-23.
inline std::uint32_t scaleChannelPair(std::uint32_t pair, std::uint32_t keep) {
  // Both channels go through one multiplication: a lane peaks at 255 x 255 + 128 = 65153, below
  // 65536, so nothing carries into its neighbour. Adding t >> 8 before the last shift makes it a
  // rounded division by 255: 200 x 127 gives 25528, then 25627, then 100.
  std::uint32_t t = (pair & 0x00FF00FFu) * keep + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

}  // namespace

ColumnRaster::ColumnRaster(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale) {
  // The scratch may be larger than this plot, so drawing is clipped to width_ and height_, not to
  // the image.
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
  lo_.assign(width, 0), hi_.assign(width, 0), used_.assign(width, 0);
}

std::uint32_t ColumnRaster::premultiplied(Argb colour, double opacity) {
  // Colour channels and alpha share this factor and rounding, so no channel exceeds alpha, which
  // span's addition relies on. 0x80FF0000 at opacity 1 becomes 0x80800000.
  const double a = ((colour >> 24) & 0xFF) / 255.0 * std::clamp(opacity, 0.0, 1.0);
  const auto channel = [a](std::uint32_t v) {
    return static_cast<std::uint32_t>(std::lround(v * a));
  };
  return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 |
         channel((colour >> 16) & 0xFF) << 16 | channel((colour >> 8) & 0xFF) << 8 |
         channel(colour & 0xFF);
}

void ColumnRaster::rect(const Rect& r, std::uint32_t colour) {
  // The first pixel whose centre is at or after an edge. Device edges 2.3 and 5.6 give columns 2
  // to 5; 2.6 and 3.4 hold no centre and draw nothing. Rectangles sharing an edge neither overlap
  // nor leave a gap.
  const auto first = [this](double v) { return static_cast<int>(std::ceil(v * scale_ - 0.5)); };
  const int left = first(r.left), right = first(r.right) - 1;
  const int top = first(r.top), bottom = first(r.bottom) - 1;
  for (int c = std::max(left, 0); c <= std::min(right, width_ - 1); ++c)
    span(c, top, bottom, colour);
}

void ColumnRaster::line(const OverlayItem& item) {
  // lo_ and hi_ keep values from the previous line; they count only where used_ is set.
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
      // The segment's height range within column c. From (1.5, 10) to (3.5, 14) the slope is 2, so
      // columns 1, 2 and 3 get 10-11, 11-13 and 13-14. A vertical segment gives its whole height
      // to one column.
      const double ya = x1 > x0 ? y0 + (std::max(x0, double(c)) - x0) * slope : y0;
      const double yb = x1 > x0 ? y0 + (std::min(x1, c + 1.0) - x0) * slope : y1;
      const double low = std::min(ya, yb), high = std::max(ya, yb);
      if (!used_[c]) {
        lo_[c] = low, hi_[c] = high, used_[c] = 1;
      } else {
        // Merging into one range per column means a translucent line blends once per pixel, even
        // where its segments overlap.
        lo_[c] = std::min(lo_[c], low), hi_[c] = std::max(hi_[c], high);
      }
      from = std::min(from, c), to = std::max(to, c);
    }
  }
  if (to < from) return;
  const double w = item.width * scale_;
  // Wider than a pixel or so, a line also covers its neighbouring columns.
  const int reach = static_cast<int>(std::lround(std::max(0.0, (w - 1) / 2)));
  const std::uint32_t colour = premultiplied(item.colour, item.opacity);
  // Each column takes the union of the ranges within reach: a width of 3 pixels gives a reach of
  // 1, so one extra column is covered at each end.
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
    // A thin line can pass between pixel centres; it still gets one row. At height 4.9 and width
    // 0.6, top is 5 and bottom 4, so row 4 is drawn.
    if (bottom < top) top = bottom = static_cast<int>(std::floor((low + high) / 2));
    span(c, top, bottom, colour);
  }
}

void ColumnRaster::fill(const OverlayItem& item) {
  const auto& up = item.points;
  const auto& down = item.lower;
  // The edges are paired by index and x is read from the upper one alone, so both need the same x
  // positions.
  const std::size_t n = std::min(up.size(), down.size());
  if (n < 2) return;
  const std::uint32_t colour = premultiplied(item.colour, item.opacity);
  const int c0 = std::max(0, static_cast<int>(std::ceil(up[0].x * scale_ - 0.5)));
  const int c1 = std::min(width_ - 1, static_cast<int>(std::floor(up[n - 1].x * scale_ - 0.5)));
  // k only moves forward as the columns advance, so the points must be in ascending x.
  std::size_t k = 0;
  for (int c = c0; c <= c1; ++c) {
    const double x = c + 0.5;
    while (k + 2 < n && up[k + 1].x * scale_ < x) ++k;
    const double xa = up[k].x * scale_, xb = up[k + 1].x * scale_;
    const double t = xb > xa ? std::clamp((x - xa) / (xb - xa), 0.0, 1.0) : 0;
    const double u = (up[k].y + t * (up[k + 1].y - up[k].y)) * scale_;
    const double l = (down[k].y + t * (down[k + 1].y - down[k].y)) * scale_;
    // Taking the smaller and larger edge keeps the fill right where the two cross.
    const int top = static_cast<int>(std::ceil(std::min(u, l) - 0.5));
    const int bottom = static_cast<int>(std::ceil(std::max(u, l) - 0.5)) - 1;
    span(c, top, bottom, colour);
  }
}

void ColumnRaster::flush(cairo_t* cr) {
  if (right_ < left_) return;
  cairo_surface_mark_dirty_rectangle(surface_, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  cairo_save(cr);
  // Undoes the context's layer scale so one scratch pixel lands on one device pixel.
  cairo_scale(cr, 1 / scale_, 1 / scale_);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  cairo_fill(cr);
  cairo_restore(cr);
  // Cairo must be done with the surface before its memory is written directly; clearing just the
  // touched box restores the transparent state the next batch starts from.
  cairo_surface_flush(surface_);
  for (int r = top_; r <= bottom_; ++r)
    std::memset(data_ + r * stride_ + left_ * 4, 0, (right_ - left_ + 1) * 4);
  cairo_surface_mark_dirty_rectangle(surface_, left_, top_, right_ - left_ + 1, bottom_ - top_ + 1);
  // An empty box: the first span's min and max then set all four sides, and right_ < left_ tells
  // flush there is nothing to paint.
  left_ = top_ = std::numeric_limits<int>::max();
  right_ = bottom_ = -1;
}

void ColumnRaster::span(int column, int top, int bottom, std::uint32_t colour) {
  top = std::max(top, 0), bottom = std::min(bottom, height_ - 1);
  if (bottom < top || column < 0 || column >= width_) return;
  left_ = std::min(left_, column), right_ = std::max(right_, column);
  top_ = std::min(top_, top), bottom_ = std::max(bottom_, bottom);
  const std::uint32_t keep = 255 - (colour >> 24);
  const int stride = stride_;
  auto* at = data_ + top * stride + column * 4;
  if (keep == 0) {
    for (int r = top; r <= bottom; ++r, at += stride)
      *reinterpret_cast<std::uint32_t*>(at) = colour;
    return;
  }
  // Source over what this batch already drew (mostly nothing); premultiplied, so no channel
  // overflows.
  for (int r = top; r <= bottom; ++r, at += stride) {
    // For example 0x80800000 over opaque blue 0xFF0000FF has keep 127: the old alpha and blue
    // shrink to 0x7F, and the sum is 0xFF80007F.
    auto* pixel = reinterpret_cast<std::uint32_t*>(at);
    const std::uint32_t d = *pixel;
    *pixel = d == 0 ? colour
                    : colour + (scaleChannelPair(d, keep) | scaleChannelPair(d >> 8, keep) << 8);
  }
}

}  // namespace chart::paint
