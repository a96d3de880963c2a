#include "common/paint/segment_raster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/paint/pixel_grid.h"

namespace common::paint {
namespace {

constexpr int kSamples = 4;  // heights sampled in a pixel row
// Coverage in whole numbers: a sample across a whole pixel adds 255, a covered pixel holds 1020.
constexpr int kWhole = 255;

#if defined(__SSE2__)
// Each 16-bit channel times its factor / 255, rounded as pixman rounds.
inline __m128i scale16(__m128i channels, __m128i by) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, by), _mm_set1_epi16(0x80));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels' channels (16 bits each) of the source scaled by their coverage, over two
// destination pixels.
inline __m128i coverOver2(__m128i source, __m128i cover, __m128i d) {
  const __m128i lit = scale16(source, cover);
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lit, 0xFF), 0xFF);
  return _mm_add_epi16(lit, scale16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}
#endif

// source scaled by each pixel's coverage, over the pixel, with no branch (the same rounding as
// scaledPixel and overPixel).
void blendRow(std::uint32_t* __restrict line, const std::uint32_t* __restrict cover, int count,
              std::uint32_t source) {
  int c = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel widened to 16 bits.
  const __m128i zero = _mm_setzero_si128();
  const __m128i source16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
  for (; c + 4 <= count; c += 4) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cover + c));
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    auto* at = reinterpret_cast<__m128i*>(line + c);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i low = coverOver2(source16, _mm_unpacklo_epi32(a, a), _mm_unpacklo_epi8(d, zero));
    const __m128i high = coverOver2(source16, _mm_unpackhi_epi32(a, a), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_packus_epi16(low, high));
  }
#endif
  const std::uint32_t sourceLow = source & 0x00FF00FF, sourceHigh = (source >> 8) & 0x00FF00FF;
  const auto scale = [](std::uint32_t pair, std::uint32_t a) {
    const std::uint32_t t = pair * a + 0x00800080;
    return (((t >> 8) & 0x00FF00FF) + t) >> 8 & 0x00FF00FF;
  };
  for (; c < count; ++c) {
    const std::uint32_t a = cover[c];
    const std::uint32_t low = scale(sourceLow, a), high = scale(sourceHigh, a);
    const std::uint32_t rest = 255 - (high >> 16);
    const std::uint32_t d = line[c];
    line[c] =
        (low | high << 8) + (scale(d & 0x00FF00FF, rest) | scale((d >> 8) & 0x00FF00FF, rest) << 8);
  }
}

#if defined(__SSE2__)
// Four source pixels OVER four destination pixels, each channel widened to 16 bits.
inline __m128i over4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  __m128i rest = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
  rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
  const __m128i low = scale16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(rest, rest));
  const __m128i high = scale16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(rest, rest));
  // A premultiplied channel is at most its alpha, so the sums stay within a byte.
  return _mm_add_epi8(s, _mm_packus_epi16(low, high));
}
#endif

}  // namespace

void blendSwapped(const std::uint32_t* from, int fromStride, int originX, int originY,
                  std::uint32_t* to, int toStride, int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const auto one = [&](int x, int y) {
    const std::uint32_t s =
        from[static_cast<std::ptrdiff_t>(x - originX) * fromStride + (y - originY)];
    if (!s) return;
    std::uint32_t& d = to[static_cast<std::ptrdiff_t>(y) * toStride + x];
    d = overPixel(s, d);
  };
  int x = x1;
#if defined(__SSE2__)
  // Blocks of 4 x 4: four source rows read along, transposed, laid over four target rows; a
  // clear block (most of a sparse plot) costs its loads only.
  const __m128i zero = _mm_setzero_si128();
  for (; x + 4 <= x2; x += 4) {
    const std::uint32_t* f =
        from + static_cast<std::ptrdiff_t>(x - originX) * fromStride + (y1 - originY);
    int y = y1;
    for (; y + 4 <= y2; y += 4, f += 4) {
      const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f));
      const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + fromStride));
      const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 2 * fromStride));
      const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 3 * fromStride));
      const __m128i any = _mm_or_si128(_mm_or_si128(r0, r1), _mm_or_si128(r2, r3));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) continue;
      const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
      const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
      const __m128i rows[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                               _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
      std::uint32_t* d = to + static_cast<std::ptrdiff_t>(y) * toStride + x;
      for (const __m128i& row : rows) {
        auto* at = reinterpret_cast<__m128i*>(d);
        _mm_storeu_si128(at, over4(row, _mm_loadu_si128(at)));
        d += toStride;
      }
    }
    for (; y < y2; ++y)
      for (int k = 0; k < 4; ++k) one(x + k, y);
  }
#endif
  for (; x < x2; ++x)
    for (int y = y1; y < y2; ++y) one(x, y);
}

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
  const bool opaque = alpha == 0xFF;
  for (int row = firstRow; row < lastRow; ++row) {
    int from = width_ + 1, to = -1;
    // The pixels every sample covers whole: [inner, innerEnd).
    int inner = 0, innerEnd = width_, hits = 0;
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
      inner = std::max(inner, a + 1);
      innerEnd = std::min(innerEnd, b);
      ++hits;
    }
    if (to < from) continue;
    std::uint32_t* line = pixels_ + static_cast<std::ptrdiff_t>(row) * stride_;
    const int end = std::min(to, width_ - 1);
    // The running sum first, then one blend with no branch: a clear pixel blends to itself.
    int run = 0;
    const auto blend = [&](int first, int last) {
      for (int c = first; c < last; ++c) {
        run += step_[c];
        cover_[c] =
            static_cast<std::uint32_t>(std::min(kSamples * kWhole, part_[c] + run) + 2) / kSamples;
        part_[c] = step_[c] = 0;
      }
      if (last > first) blendRow(line + first, cover_.data() + first, last - first, source);
    };
    if (opaque && hits == kSamples && innerEnd - inner >= 4) {
      // Covered whole by an opaque colour: the colour itself. No sample starts or ends inside,
      // so the running sum holds from the first of them to the last.
      blend(from, inner);
      run += step_[inner];
      step_[inner] = 0;
      std::fill(line + inner, line + innerEnd, source);
      blend(innerEnd, end + 1);
    } else {
      blend(from, end + 1);
    }
    // An end on the image's right edge adds only to the slots past it.
    for (int c = end + 1; c <= to; ++c) part_[c] = step_[c] = 0;
  }
}

}  // namespace common::paint
