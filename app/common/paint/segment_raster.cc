#include "common/paint/segment_raster.h"

#include <algorithm>
#include <cmath>

#include "common/paint/pixel_grid.h"

namespace common::paint {
namespace {

constexpr int kSamples = 4;  // heights sampled in a pixel row
// Coverage in whole numbers: a sample across a whole pixel adds 255, a covered pixel holds 1020.
constexpr int kWhole = 255;

// source scaled by each pixel's coverage, over the pixel; plain integer lanes the compiler
// vectorises (the same rounding as scaledPixel and overPixel).
void blendRow(std::uint32_t* __restrict line, const std::uint32_t* __restrict cover, int count,
              std::uint32_t source) {
  const std::uint32_t sourceLow = source & 0x00FF00FF, sourceHigh = (source >> 8) & 0x00FF00FF;
  const auto scale = [](std::uint32_t pair, std::uint32_t a) {
    const std::uint32_t t = pair * a + 0x00800080;
    return (((t >> 8) & 0x00FF00FF) + t) >> 8 & 0x00FF00FF;
  };
  for (int c = 0; c < count; ++c) {
    const std::uint32_t a = cover[c];
    const std::uint32_t low = scale(sourceLow, a), high = scale(sourceHigh, a);
    const std::uint32_t rest = 255 - (high >> 16);
    const std::uint32_t d = line[c];
    line[c] =
        (low | high << 8) + (scale(d & 0x00FF00FF, rest) | scale((d >> 8) & 0x00FF00FF, rest) << 8);
  }
}

}  // namespace

SegmentRaster::SegmentRaster(std::uint32_t* pixels, int stride, int width, int height)
    : pixels_(pixels),
      stride_(stride),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      part_(static_cast<std::size_t>(width_) + 2, 0),
      step_(static_cast<std::size_t>(width_) + 2, 0),
      cover_(static_cast<std::size_t>(width_) + 2, 0) {}

void SegmentRaster::segment(double x0, double y0, double x1, double y1, double width,
                            std::uint32_t colour) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) ||
      !(width > 0) || !std::isfinite(width) || (colour >> 24) == 0 || width_ == 0)
    return;
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return;
  const double ny = dx / length * width / 2;
  const double top = std::min(y0, y1) - std::abs(ny);
  const double bottom = std::max(y0, y1) + std::abs(ny);
  const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(height_, static_cast<int>(std::ceil(bottom)));
  // The box is where two bands meet, across the segment and along it; on a line of constant y
  // each band is one stretch of x whose ends move linearly with y (no edge to find per line).
  struct Band {
    bool level = false;                  // its sides run along x: all or nothing on each line
    double lo = 0, hi = 0, slope = 0;    // the stretch at y = 0 and its run per unit of y
    double along = 0, from = 0, to = 0;  // a level band: along * (y - y0) within [from, to]
  };
  // The points where a * (x - x0) + b * (y - y0) lies within [from, to].
  const auto band = [&](double a, double b, double from, double to) {
    Band out;
    if (std::abs(a) < 1e-9) {
      out.level = true;
      out.along = b;
      out.from = from;
      out.to = to;
      return out;
    }
    out.lo = x0 + (from + b * y0) / a;
    out.hi = x0 + (to + b * y0) / a;
    if (a < 0) std::swap(out.lo, out.hi);
    out.slope = -b / a;
    return out;
  };
  const Band bands[2] = {band(-dy / length, dx / length, -width / 2, width / 2),
                         band(dx / length, dy / length, 0, length)};
  const std::uint32_t alpha = colour >> 24;
  const std::uint32_t source = (alpha << 24) | scaledPixel(colour & 0x00FFFFFF, alpha);
  const double right = width_;
  for (int row = firstRow; row < lastRow; ++row) {
    int from = width_ + 1, to = -1;
    for (int k = 0; k < kSamples; ++k) {
      const double y = row + (k + 0.5) / kSamples;
      double lo = 0, hi = right;
      for (const Band& each : bands) {
        if (each.level) {
          const double v = each.along * (y - y0);
          if (v < each.from || v > each.to) hi = lo;
          continue;
        }
        lo = std::max(lo, each.lo + each.slope * y);
        hi = std::min(hi, each.hi + each.slope * y);
      }
      if (!(hi > lo)) continue;
      const int a = static_cast<int>(lo), b = static_cast<int>(hi);
      if (a == b) {
        part_[a] += static_cast<int>((hi - lo) * kWhole + 0.5);
      } else {
        part_[a] += static_cast<int>((a + 1 - lo) * kWhole + 0.5);
        step_[a + 1] += kWhole;
        step_[b] -= kWhole;
        part_[b] += static_cast<int>((hi - b) * kWhole + 0.5);
      }
      from = std::min(from, a);
      to = std::max(to, b);
    }
    if (to < from) continue;
    std::uint32_t* line = pixels_ + static_cast<std::ptrdiff_t>(row) * stride_;
    const int end = std::min(to, width_ - 1);
    // The running sum first, then one blend with no branch: a clear pixel blends to itself.
    int run = 0;
    for (int c = from; c <= end; ++c) {
      run += step_[c];
      cover_[c] =
          static_cast<std::uint32_t>(std::min(kSamples * kWhole, part_[c] + run) + 2) / kSamples;
      part_[c] = step_[c] = 0;
    }
    if (end >= from) blendRow(line + from, cover_.data() + from, end - from + 1, source);
    // An end on the image's right edge adds only to the slots past it.
    for (int c = end + 1; c <= to; ++c) part_[c] = step_[c] = 0;
  }
}

}  // namespace common::paint
