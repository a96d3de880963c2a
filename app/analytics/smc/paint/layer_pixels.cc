#include "analytics/smc/paint/layer_pixels.h"

#include "common/paint/pixel_grid.h"
#include "common/paint/pixel_mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace smc::paint {
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
using common::paint::kWideLanes;
#endif
using common::paint::fillMix;
using common::paint::Mix;
using common::paint::mixPixel;
using common::paint::mixRow;
using common::paint::multiply;
using common::paint::pixmanMix;

// The mix over the pixels of a run a dash pattern lights: `period` pixels from `texel` on, the
// first `on` of each lit. The others are written back as they were.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) int dashRowWide(std::uint32_t* pixels, int count, const Mix& m,
                                                const std::int32_t* lanes, int period, int& texel) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i k = _mm256_set1_epi16(static_cast<short>(m.keep));
  const __m256i h = _mm256_set1_epi16(static_cast<short>(m.half));
  const __m256i c = _mm256_set1_epi32(static_cast<int>(m.add));
  const __m256i by257 = _mm256_set1_epi16(257);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(pixels + i);
    const __m256i d = _mm256_loadu_si256(at);
    __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k), h);
    __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k), h);
    low = _mm256_mulhi_epu16(low, by257);
    high = _mm256_mulhi_epu16(high, by257);
    const __m256i mixed = _mm256_adds_epu8(_mm256_packus_epi16(low, high), c);
    const __m256i lit = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes + texel));
    _mm256_storeu_si256(at, _mm256_blendv_epi8(d, mixed, lit));
    texel = (texel + 8) % period;
  }
  return i;
}
#endif

void dashRow(std::uint32_t* pixels, int count, const Mix& m, int period, int on, int texel) {
  int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  // Whether each pixel is lit, from any texel on for eight pixels.
  constexpr int kMostPeriod = 64;
  if (kWideLanes && count >= 8 && period <= kMostPeriod) {
    std::int32_t lanes[kMostPeriod + 8];
    for (int t = 0; t < period + 8; ++t) lanes[t] = t % period < on ? -1 : 0;
    i = dashRowWide(pixels, count, m, lanes, period, texel);
  }
#endif
  for (; i < count; ++i) {
    if (texel < on) pixels[i] = mixPixel(pixels[i], m);
    if (++texel == period) texel = 0;
  }
}

// Cairo's scan conversion samples a pixel row at 15 heights, and each at 1/256 of a pixel
// across.
constexpr int kSubRows = 15;
constexpr int kFullCover = kSubRows * 256;

// The heights sampled within a row: each sub-row's middle; a row crossed alike at all of them
// is sampled once, at its middle.
constexpr auto kHeights = [] {
  std::array<double, kSubRows> h{};
  for (int k = 0; k < kSubRows; ++k) h[k] = (k + 0.5) / kSubRows;
  return h;
}();

// A rounded box: left, top, right, bottom and radius, in pixels.
using Shape = std::array<double, 5>;

// Where the box crosses height y, [from, to); false where it does not.
inline bool crossing(const Shape& s, double y, double& from, double& to) {
  if (y < s[1] || y >= s[3]) return false;
  const double r = s[4];
  const double dy = std::max({s[1] + r - y, y - (s[3] - r), 0.0});
  const double in = dy > 0 ? r - std::sqrt(std::max(r * r - dy * dy, 0.0)) : 0;
  from = s[0] + in, to = s[2] - in;
  return to > from;
}

// Whether the box crosses every height of row [y, y + 1) alike (or none of them).
inline bool straightOver(const Shape& s, double y) {
  return (y >= s[1] + s[4] && y + 1 <= s[3] - s[4]) || y >= s[3] || y + 1 <= s[1];
}

// Cairo's 24.8 fixed point: the nearest 1/256, ties to even, by adding and taking away 1.5
// times 2^52 as Cairo does (the baseline processor has no rounding instruction, and the library
// call was much of a label box's cost).
inline long toFixed(double v) {
  constexpr double kMagic = 6755399441055744.0;
  return static_cast<long>((std::clamp(v, -1e7, 1e7) * 256 + kMagic) - kMagic);
}

// Floor and ceiling as whole pixels without a library call, for pixel places in range.
inline int floorOf(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i);
}
inline int ceilOf(double v) {
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// The coverage Cairo gives a pixel a box covers `area` of (in 1/65536 of it).
inline unsigned alphaOf(long area) {
  const long c = area >> 8;
  return static_cast<unsigned>(c - (c >> 8));
}

}  // namespace

std::uint32_t sourcePixel(common::Argb colour, double opacity) {
  // As Cairo turns a source colour into a pixel: each channel times alpha in 16 bits, rounded,
  // then its high byte.
  const double a = std::clamp(((colour >> 24) & 0xFF) / 255.0 * opacity, 0.0, 1.0);
  const auto byte = [](double v) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v * 65535.0 + 0.5)) >> 8;
  };
  const auto channel = [&](std::uint32_t v) { return byte(v / 255.0 * a); };
  return byte(a) << 24 | channel((colour >> 16) & 0xFF) << 16 | channel((colour >> 8) & 0xFF) << 8 |
         channel(colour & 0xFF);
}

std::optional<LayerPixels> LayerPixels::onTarget(cairo_t* cr) {
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT ||
      cairo_get_fill_rule(cr) != CAIRO_FILL_RULE_WINDING)
    return std::nullopt;
  const auto target = common::paint::straightTargetOf(cr);
  if (!target) return std::nullopt;
  LayerPixels out;
  out.surface_ = target->surface;
  out.data_ = target->data;
  out.stride_ = target->stride;
  out.scale_ = target->scale;
  out.originX_ = target->originX, out.originY_ = target->originY;
  out.left_ = target->left, out.top_ = target->top;
  out.right_ = target->right, out.bottom_ = target->bottom;
  return out;
}

void LayerPixels::fillGroups(std::span<const Box> boxes, std::span<const std::uint32_t> colours) {
  thread_local std::vector<Box> cut;
  cut.clear();
  for (const auto& b : boxes) {
    const Box c{std::max(b.left, left_), std::max(b.top, top_), std::min(b.right, right_),
                std::min(b.bottom, bottom_), b.group};
    if (c.right > c.left && c.bottom > c.top && c.group >= 0 &&
        c.group < static_cast<int>(colours.size()))
      cut.push_back(c);
  }
  if (cut.empty()) return;
  std::vector<Mix> mixes;
  mixes.reserve(colours.size());
  for (const auto colour : colours) mixes.push_back(pixmanMix(colour, 255));
  // Rows between two box edges have the same boxes: their runs are made once. A run lists the
  // groups over it, each blended in turn while its pixels are at hand.
  thread_local std::vector<int> edges;
  edges.clear();
  for (const auto& b : cut) edges.push_back(b.top), edges.push_back(b.bottom);
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  struct Event {
    int x, group, step;
  };
  struct Run {
    int from, to;
    std::size_t first, count;  // into `layers`
  };
  thread_local std::vector<Event> events;
  thread_local std::vector<Run> runs;
  thread_local std::vector<int> layers, depth, open;
  std::sort(cut.begin(), cut.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
  depth.assign(colours.size(), 0);
  std::size_t start = 0;
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    const int top = edges[e], bottom = edges[e + 1];
    while (start < cut.size() && cut[start].bottom <= top) ++start;
    events.clear();
    for (std::size_t k = start; k < cut.size() && cut[k].top <= top; ++k)
      if (cut[k].bottom > top)
        events.push_back({cut[k].left, cut[k].group, 1}),
            events.push_back({cut[k].right, cut[k].group, -1});
    if (events.empty()) continue;
    std::sort(events.begin(), events.end(),
              [](const Event& a, const Event& b) { return a.x < b.x; });
    runs.clear();
    layers.clear();
    for (std::size_t i = 0; i < events.size();) {
      const int x = events[i].x;
      for (; i < events.size() && events[i].x == x; ++i) depth[events[i].group] += events[i].step;
      if (i == events.size()) break;
      open.clear();
      for (std::size_t g = 0; g < depth.size(); ++g)
        if (depth[g] > 0) open.push_back(static_cast<int>(g));
      if (open.empty()) continue;
      const int to = events[i].x;
      // A run that goes on with the same groups is one run.
      if (!runs.empty() && runs.back().to == x && runs.back().count == open.size() &&
          std::equal(open.begin(), open.end(), layers.begin() + runs.back().first)) {
        runs.back().to = to;
        continue;
      }
      runs.push_back({x, to, layers.size(), open.size()});
      layers.insert(layers.end(), open.begin(), open.end());
    }
    std::fill(depth.begin(), depth.end(), 0);
    for (int y = top; y < bottom; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
      for (const auto& run : runs)
        for (std::size_t l = 0; l < run.count; ++l)
          mixRow(row + run.from, run.to - run.from, mixes[layers[run.first + l]]);
    }
  }
}

void LayerPixels::boxesOf(std::span<const Rectangle> rectangles, std::vector<Fixed>& boxes) const {
  boxes.clear();
  for (const auto& r : rectangles) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
      continue;
    // The path's first corner to the nearest 1/256, the others that plus the sides.
    const long ax = toFixed(toX(r.x)), ay = toFixed(toY(r.y));
    const long bx = ax + toFixed(r.width * scale_), by = ay + toFixed(r.height * scale_);
    const Fixed b{std::max(std::min(ax, bx), left_ * 256L), std::max(std::min(ay, by), top_ * 256L),
                  std::min(std::max(ax, bx), right_ * 256L),
                  std::min(std::max(ay, by), bottom_ * 256L)};
    if (b.x1 > b.x0 && b.y1 > b.y0) boxes.push_back(b);
  }
}

template <class Run>
void LayerPixels::unionRuns(std::vector<Fixed>& boxes, Run&& run) const {
  if (boxes.empty()) return;
  std::sort(boxes.begin(), boxes.end(), [](const Fixed& a, const Fixed& b) { return a.y0 < b.y0; });
  long lastRow = 0;
  for (const auto& b : boxes) lastRow = std::max(lastRow, (b.y1 - 1) >> 8);
  thread_local std::vector<Fixed> active;
  thread_local std::vector<long> edges;
  thread_local std::vector<std::pair<long, long>> parts;
  active.clear();
  std::size_t next = 0;
  for (long row = boxes.front().y0 >> 8; row <= lastRow; ++row) {
    const long top = row * 256, bottom = top + 256;
    std::erase_if(active, [top](const Fixed& b) { return b.y1 <= top; });
    for (; next < boxes.size() && boxes[next].y0 < bottom; ++next) active.push_back(boxes[next]);
    if (active.empty()) {
      if (next == boxes.size()) break;
      row = (boxes[next].y0 >> 8) - 1;
      continue;
    }
    edges.clear();
    for (const auto& b : active) edges.push_back(b.x0), edges.push_back(b.x1);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // Between two neighbouring edges the union is as high as its boxes' rows here together.
    long pixel = -1, area = 0;  // the pixel the pieces are summed in
    long runFrom = 0, runTo = 0, runArea = 0;
    const auto endRun = [&] {
      if (runArea > 0 && runTo > runFrom) run(static_cast<int>(row), runFrom, runTo, runArea);
      runFrom = runTo = runArea = 0;
    };
    const auto put = [&](long from, long to, long a) {
      if (a != runArea || from != runTo) {
        endRun();
        runFrom = from, runArea = a;
      }
      runTo = to;
    };
    const auto endPixel = [&] {
      if (pixel >= 0) put(pixel, pixel + 1, area);
      pixel = -1, area = 0;
    };
    const auto add = [&](long p, long a) {
      if (p != pixel) endPixel(), pixel = p;
      area += a;
    };
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
      const long from = edges[k], to = edges[k + 1];
      parts.clear();
      for (const auto& b : active)
        if (b.x0 <= from && b.x1 >= to)
          parts.emplace_back(std::max(b.y0, top) - top, std::min(b.y1, bottom) - top);
      if (parts.empty()) continue;
      std::sort(parts.begin(), parts.end());
      long height = 0, reach = parts.front().first;
      for (const auto& [a, b] : parts) {
        height += std::max(0L, b - std::max(a, reach));
        reach = std::max(reach, b);
      }
      if (height == 0) continue;
      const long first = from >> 8, last = (to - 1) >> 8;
      if (first == last) {
        add(first, (to - from) * height);
        continue;
      }
      add(first, ((first + 1) * 256 - from) * height);
      if (last > first + 1) {
        endPixel();
        put(first + 1, last, 256 * height);
      }
      add(last, (to - last * 256) * height);
    }
    endPixel();
    endRun();
  }
}

void LayerPixels::fillRectangles(std::span<const Rectangle> rectangles, std::uint32_t colour) {
  thread_local std::vector<Fixed> boxes;
  boxesOf(rectangles, boxes);
  unionRuns(boxes, [&](int row, long from, long to, long area) {
    const unsigned alpha = alphaOf(area);
    if (alpha == 0) return;
    auto* p = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(row) * stride_);
    mixRow(p + from, static_cast<int>(to - from), fillMix(colour, alpha));
  });
}

void LayerPixels::fillDashed(const Rectangle& rectangle, std::uint32_t colour, int period, int on,
                             int shift) {
  if (period <= 0 || on <= 0) return;
  thread_local std::vector<Fixed> boxes;
  boxesOf({&rectangle, 1}, boxes);
  unionRuns(boxes, [&](int row, long from, long to, long area) {
    const unsigned alpha = alphaOf(area);
    if (alpha == 0) return;
    // A pattern is composited with the coverage as pixman does, whatever its colour.
    const Mix mix = pixmanMix(colour, alpha);
    auto* p = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(row) * stride_);
    dashRow(p + from, static_cast<int>(to - from), mix, period, on,
            static_cast<int>(((from + shift) % period + period) % period));
  });
}

struct LayerPixels::Ring {
  Shape outer{}, inner{};
  bool hollow = false;
  int firstRow = 0, endRow = 0;
};

void LayerPixels::fillRounded(std::span<const Rounded> boxes, std::uint32_t colour) {
  thread_local std::vector<Ring> rings;
  rings.clear();
  for (const auto& b : boxes) {
    const double radius = std::min({b.radius, (b.right - b.left) / 2, (b.bottom - b.top) / 2});
    Ring ring;
    ring.outer = {toX(b.left), toY(b.top), toX(b.right), toY(b.bottom), radius * scale_};
    rings.push_back(ring);
  }
  fillRings(rings, colour);
}

void LayerPixels::strokeRounded(std::span<const Rounded> boxes, double width,
                                std::uint32_t colour) {
  // The pixels within half the width of the outline: the box grown by it (its corners' arcs
  // about the same centres) less the box shrunk by it.
  thread_local std::vector<Ring> rings;
  rings.clear();
  const double h = width * scale_ / 2;
  for (const auto& b : boxes) {
    const double radius =
        std::min({b.radius, (b.right - b.left) / 2, (b.bottom - b.top) / 2}) * scale_;
    const Shape box{toX(b.left), toY(b.top), toX(b.right), toY(b.bottom), radius};
    Ring ring;
    ring.outer = {box[0] - h, box[1] - h, box[2] + h, box[3] + h, radius + h};
    ring.inner = {box[0] + h, box[1] + h, box[2] - h, box[3] - h, std::max(radius - h, 0.0)};
    ring.hollow = ring.inner[2] > ring.inner[0] && ring.inner[3] > ring.inner[1];
    rings.push_back(ring);
  }
  fillRings(rings, colour);
}

void LayerPixels::fillRings(std::vector<Ring>& rings, std::uint32_t colour) {
  const int width = right_ - left_;
  std::erase_if(rings, [&](Ring& r) {
    const Shape& o = r.outer;
    if (!std::all_of(o.begin(), o.end(), [](double v) { return std::isfinite(v); }) ||
        o[2] <= left_ || o[0] >= right_)
      return true;
    r.firstRow = floorOf(std::clamp(o[1], double(top_), double(bottom_)));
    r.endRow = ceilOf(std::clamp(o[3], double(top_), double(bottom_)));
    return r.endRow <= r.firstRow;
  });
  if (rings.empty() || width <= 0) return;
  std::sort(rings.begin(), rings.end(),
            [](const Ring& a, const Ring& b) { return a.firstRow < b.firstRow; });
  int lastRow = 0;
  for (const auto& r : rings) lastRow = std::max(lastRow, r.endRow);
  // A row's coverage in kFullCover a pixel: what each piece adds to its end pixels, and steps
  // where whole pixels start and stop; both left at zero after each row.
  thread_local std::vector<int> parts, steps;
  if (parts.size() < static_cast<std::size_t>(width) + 2) {
    parts.assign(width + 2, 0);
    steps.assign(width + 2, 0);
  }
  // Plain pointers, which the pixels written cannot be taken to move.
  int* const part = parts.data();
  int* const step = steps.data();
  thread_local std::vector<std::pair<int, int>> touched;
  thread_local std::vector<std::pair<double, double>> pieces;
  struct Span {
    int from, to;
    const Ring* ring;
  };
  thread_local std::vector<Span> spans;
  std::vector<const Ring*> active;
  std::size_t next = 0;
  for (int row = rings.front().firstRow; row < lastRow; ++row) {
    std::erase_if(active, [row](const Ring* r) { return r->endRow <= row; });
    for (; next < rings.size() && rings[next].firstRow <= row; ++next)
      active.push_back(&rings[next]);
    if (active.empty()) {
      if (next == rings.size()) break;
      row = rings[next].firstRow - 1;
      continue;
    }
    touched.clear();
    const auto add = [&](double a, double b, int weight) {
      const long from = toFixed(std::max(a, double(left_))) - left_ * 256L;
      const long to = toFixed(std::min(b, double(right_))) - left_ * 256L;
      if (to <= from) return;
      const int first = static_cast<int>(from >> 8), last = static_cast<int>(to >> 8);
      if (first == last) {
        part[first] += static_cast<int>(to - from) * weight;
      } else {
        part[first] += static_cast<int>(256 - (from & 255)) * weight;
        step[first + 1] += 256 * weight;
        step[last] -= 256 * weight;
        part[last] += static_cast<int>(to & 255) * weight;
      }
    };
    // The boxes in groups whose columns meet: a box on its own is added where its outline
    // crosses the row's heights, boxes that meet as the union of theirs at each height.
    const auto column = [&](double x) { return std::clamp(x, double(left_), double(right_)); };
    spans.clear();
    for (const Ring* r : active)
      spans.push_back(
          {floorOf(column(r->outer[0])) - left_, ceilOf(column(r->outer[2])) - left_ + 1, r});
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    for (std::size_t i = 0; i < spans.size();) {
      const std::size_t first = i;
      int to = spans[i].to;
      for (++i; i < spans.size() && spans[i].from < to; ++i) to = std::max(to, spans[i].to);
      touched.emplace_back(spans[first].from, to);
      // Where the boxes run straight through the row, one height stands for all.
      bool alike = true;
      for (std::size_t j = first; j < i && alike; ++j) {
        const Ring* r = spans[j].ring;
        alike = straightOver(r->outer, row) && (!r->hollow || straightOver(r->inner, row));
      }
      const int samples = alike ? 1 : kSubRows, weight = alike ? kSubRows : 1;
      if (i == first + 1) {
        const Ring* r = spans[first].ring;
        for (int k = 0; k < samples; ++k) {
          const double y = row + (alike ? 0.5 : kHeights[k]);
          double a = 0, b = 0, c = 0, d = 0;
          if (!crossing(r->outer, y, a, b)) continue;
          if (r->hollow && crossing(r->inner, y, c, d)) {
            add(a, std::min(c, b), weight);
            add(std::max(d, a), b, weight);
          } else {
            add(a, b, weight);
          }
        }
        continue;
      }
      for (int k = 0; k < samples; ++k) {
        const double y = row + (alike ? 0.5 : kHeights[k]);
        pieces.clear();
        // In order of their starts as they come: a few pieces, mostly in order already.
        const auto put = [](std::vector<std::pair<double, double>>& to, double a, double b) {
          to.emplace_back(a, b);
          for (std::size_t q = to.size() - 1; q > 0 && to[q - 1].first > a; --q)
            std::swap(to[q - 1], to[q]);
        };
        for (std::size_t j = first; j < i; ++j) {
          const Ring* r = spans[j].ring;
          double a = 0, b = 0, c = 0, d = 0;
          if (!crossing(r->outer, y, a, b)) continue;
          if (r->hollow && crossing(r->inner, y, c, d)) {
            if (c > a) put(pieces, a, c);
            if (b > d) put(pieces, d, b);
          } else {
            put(pieces, a, b);
          }
        }
        for (std::size_t p = 0; p < pieces.size();) {
          const double a = pieces[p].first;
          double b = pieces[p].second;
          for (++p; p < pieces.size() && pieces[p].first <= b; ++p)
            b = std::max(b, pieces[p].second);
          add(a, b, weight);
        }
      }
    }
    auto* pixels =
        reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(row) * stride_) +
        left_;
    for (std::size_t i = 0; i < touched.size();) {
      const int from = touched[i].first;
      int to = touched[i].second;
      for (++i; i < touched.size() && touched[i].first <= to; ++i)
        to = std::max(to, touched[i].second);
      // Pixels of one coverage side by side take one blend.
      int run = 0, runFrom = from;
      unsigned runAlpha = 0;
      const auto blend = [&](int end) {
        if (runAlpha && end > runFrom)
          mixRow(pixels + runFrom, end - runFrom, fillMix(colour, runAlpha));
      };
      for (int c = from; c < to; ++c) {
        run += step[c];
        const int cover = std::min(run + part[c], kFullCover);
        step[c] = part[c] = 0;
        const auto alpha =
            c < width ? static_cast<unsigned>((cover * 255 + kFullCover / 2) / kFullCover) : 0u;
        if (alpha != runAlpha) {
          blend(c);
          runFrom = c, runAlpha = alpha;
        }
      }
      blend(std::min(to, width));
    }
  }
}

void LayerPixels::blendMask(int x, int y, int width, int height, const std::uint8_t* values,
                            int stride, std::uint32_t colour) {
  // A colour's blends at every coverage, kept for the few colours a layer's texts come in.
  struct Blends {
    std::uint32_t colour = 0;
    bool made = false;
    std::array<Mix, 256> at;
  };
  thread_local std::array<Blends, 8> kept;
  Blends& blends = kept[(colour * 2654435761u) >> 29];
  if (!blends.made || blends.colour != colour) {
    blends.colour = colour, blends.made = true;
    for (unsigned v = 0; v < 256; ++v) blends.at[v] = pixmanMix(colour, v);
  }
  const bool opaque = (colour >> 24) == 0xFF;
  const int c0 = std::max(x, left_), c1 = std::min(x + width, right_);
  const int r0 = std::max(y, top_), r1 = std::min(y + height, bottom_);
  for (int r = r0; r < r1; ++r) {
    const std::uint8_t* m = values + static_cast<std::ptrdiff_t>(r - y) * stride - x;
    auto* row = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(r) * stride_);
    for (int c = c0; c < c1;) {
      // Most of a text's box is bare: passed over eight at a time.
      if (c + 8 <= c1) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, m + c, 8);
        if (eight == 0) {
          c += 8;
          continue;
        }
      }
      const unsigned v = m[c];
      if (v) row[c] = opaque && v == 255 ? colour : mixPixel(row[c], blends.at[v]);
      ++c;
    }
  }
}

void LayerPixels::done() const { cairo_surface_mark_dirty(surface_); }

}  // namespace smc::paint
