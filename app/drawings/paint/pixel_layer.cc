#include "drawings/paint/pixel_layer.h"

#include "common/paint/pixel_grid.h"
#include "common/paint/pixel_mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace drawings::paint {
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
using common::paint::kWideLanes;
#endif
using common::paint::Mix;
using common::paint::mixPixel;
using common::paint::mixRow;
using common::paint::multiply;

// The most cache lines of a row asked for ahead of a blend across it.
constexpr int kMaxLinesAhead = 8;
// How many rows on a fill down a narrow box asks for its pixels: a row of one takes a few
// nanoseconds, a read from memory a hundred.
constexpr int kFillRowsAhead = 8;

// Cairo's 24.8 fixed point: the nearest 1/256, ties to even.
inline long toFixed(double v) {
  return static_cast<long>(std::nearbyint(std::clamp(v, -1e7, 1e7) * 256));
}

// Floor and ceiling as whole pixels, clamped to [low, high], without a library call each (the
// baseline processor has no rounding instruction); not a number gives low.
inline int floorTo(double v, int low, int high) {
  if (!(v >= low)) return low;
  if (v >= high) return high;
  const int i = static_cast<int>(v);
  return i - (v < i);
}
inline int ceilTo(double v, int low, int high) {
  if (!(v > low)) return low;
  if (v >= high) return high;
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// What a stroke of half width `half` covers of a pixel whose centre lies `distance` from its
// spine: the overlap of the stroke's profile with the pixel across it.
inline double strokeCoverage(double distance, double half) {
  return std::clamp(std::min(0.5, distance + half) - std::max(-0.5, distance - half), 0.0, 1.0);
}

// Without the library's overflow care, which points on a layer do not need.
inline double distanceBetween(Offset a, Offset b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

struct Box {
  long x0, y0, x1, y1;
};

struct Cell {
  long x, covered, uncovered;
};

// A stroke's coverage, kept clear between strokes so one touches only its own pixels.
struct CoverageBuffer {
  std::vector<std::uint8_t> values;
  std::vector<std::uint32_t> touched, sorted;  // the pixels with coverage, as indices in values
  std::vector<std::uint32_t> rowStarts;
  int width = 0, height = 0;
  // Clear between strokes, so any as large will do.
  void reset(int w, int h) {
    width = w, height = h;
    const auto size = static_cast<std::size_t>(w) * h;
    if (values.size() < size) values.assign(size, 0);
    touched.clear();
  }
};
thread_local CoverageBuffer coverage;

inline Mix pixmanMixOf(std::uint32_t pixel, unsigned coverage) {
  return common::paint::pixmanMix(pixel, coverage);
}
inline Mix mixOf(std::uint32_t pixel, unsigned coverage) {
  return common::paint::fillMix(pixel, coverage);
}

// The same with the keep and the rounding already in four 16-bit lanes, as the tables of a
// colour's mixes hold them: a blend a pixel spreads neither out.
inline std::uint32_t mixPixel(std::uint32_t d, std::uint64_t keeps, std::uint64_t halves,
                              std::uint32_t add) {
#if defined(__SSE2__)
  __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), _mm_setzero_si128());
  v = _mm_add_epi16(_mm_mullo_epi16(v, _mm_set_epi64x(0, static_cast<long long>(keeps))),
                    _mm_set_epi64x(0, static_cast<long long>(halves)));
  v = _mm_mulhi_epu16(v, _mm_set1_epi16(257));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(
      _mm_adds_epu8(_mm_packus_epi16(v, v), _mm_cvtsi32_si128(static_cast<int>(add)))));
#else
  return mixPixel(d, Mix{add, static_cast<std::uint32_t>(keeps & 0xFFFF),
                         static_cast<std::uint32_t>(halves & 0xFFFF)});
#endif
}

inline std::uint32_t blendPixel(std::uint32_t d, std::uint32_t pixel, unsigned coverage) {
  if (coverage == 0) return d;
  if ((pixel >> 24) == 0xFF && coverage >= 255) return pixel;
  return mixPixel(d, mixOf(pixel, coverage));
}

constexpr std::uint64_t kFourLanes = 0x0001000100010001u;

// The mixes of one colour at every coverage, for shapes whose pixels each have their own: as
// Cairo fills a path, or (`glyphs`) as pixman composites glyphs.
struct Mixes {
  Mix at[256];
  // Each keep in four 16-bit lanes, and the rounding, which is one for every coverage.
  std::uint64_t keeps[256];
  std::uint64_t halves = 0;
  bool opaque = false;
  Mixes() = default;
  explicit Mixes(std::uint32_t pixel, bool glyphs = false) : opaque((pixel >> 24) == 0xFF) {
    for (unsigned c = 0; c < 256; ++c) {
      at[c] = glyphs ? pixmanMixOf(pixel, c) : mixOf(pixel, c);
      keeps[c] = at[c].keep * kFourLanes;
    }
    halves = at[1].half * kFourLanes;
    // Whole coverage of an opaque colour is the colour: nothing of what lies under it is kept.
    if (opaque) at[255] = {pixel, 0, 0}, keeps[255] = 0;
  }
  std::uint32_t blend(std::uint32_t d, unsigned coverage) const {
    return coverage ? mixPixel(d, keeps[coverage], halves, at[coverage].add) : d;
  }
  // The blend into the pixel at `p`, which is not read where nothing of it is kept (a read of a
  // pixel not in the cache is what a stroke mostly waits on).
  void blendInto(std::uint32_t* p, unsigned coverage) const {
    if (opaque && coverage == 255)
      *p = at[255].add;
    else
      *p = blend(*p, coverage);
  }
};

#if defined(__SSE2__)
// Four pixels each at a coverage of its own, in the arithmetic of mixPixel (all kept and nothing
// added at no coverage give the pixel back exactly): a pixel's mix branches on it no more.
inline void mixFour(std::uint32_t* pixels, const std::uint8_t* values, const Mixes& mixes,
                    __m128i half) {
  const __m128i zero = _mm_setzero_si128(), by257 = _mm_set1_epi16(257);
  auto* at = reinterpret_cast<__m128i*>(pixels);
  const __m128i d = _mm_loadu_si128(at);
  const auto keep = [&](int i) {
    return _mm_set_epi64x(static_cast<long long>(mixes.keeps[values[i + 1]]),
                          static_cast<long long>(mixes.keeps[values[i]]));
  };
  __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep(0)), half);
  __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep(2)), half);
  low = _mm_mulhi_epu16(low, by257);
  high = _mm_mulhi_epu16(high, by257);
  const __m128i add = _mm_set_epi32(
      static_cast<int>(mixes.at[values[3]].add), static_cast<int>(mixes.at[values[2]].add),
      static_cast<int>(mixes.at[values[1]].add), static_cast<int>(mixes.at[values[0]].add));
  _mm_storeu_si128(at, _mm_adds_epu8(_mm_packus_epi16(low, high), add));
}
#endif

// A layer's colours' mixes at every coverage, kept in slots picked by the colour (a reference
// stays good until another colour of its slot is asked for). A full layer blends several
// hundred colours a frame (each drawing's own at a few opacities): slots enough that they
// seldom push one another out, since making a colour's mixes costs more than most blends.
const Mixes& mixesOf(std::uint32_t pixel, bool glyphs = false) {
  struct Table {
    std::uint32_t pixel = 0;
    bool made = false, glyphs = false;
    Mixes mixes;
  };
  constexpr int kSlotBits = 10;
  thread_local std::vector<Table> tables(std::size_t{1} << kSlotBits);
  Table& table = tables[((pixel ^ (glyphs ? 0x5BD1E995u : 0)) * 2654435761u) >> (32 - kSlotBits)];
  if (!table.made || table.pixel != pixel || table.glyphs != glyphs) {
    table.pixel = pixel, table.made = true, table.glyphs = glyphs;
    table.mixes = Mixes(pixel, glyphs);
  }
  return table.mixes;
}

// Premultiplied pixels over others as pixman composites them: what lies under times 255 less
// the source's alpha (rounded with 0x80), plus the source, at most 255; a bare source leaves
// the pixel, an opaque one replaces it.
inline std::uint32_t overPixel(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 0xFF) return s;
  if (s == 0) return d;
  return mixPixel(d, Mix{s, 255 - a, 0x80});
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) int overRowWide(std::uint32_t* d, const std::uint32_t* s,
                                                int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i half = _mm256_set1_epi16(0x80), by257 = _mm256_set1_epi16(257);
  const __m256i full = _mm256_set1_epi16(255);
  // Each pixel's alpha into its four 16-bit lanes.
  const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6,
                                          7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    if (_mm256_testz_si256(src, src)) continue;
    auto* at = reinterpret_cast<__m256i*>(d + i);
    const __m256i alpha = _mm256_srli_epi32(src, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(0xFF))) == -1) {
      _mm256_storeu_si256(at, src);
      continue;
    }
    const __m256i dst = _mm256_loadu_si256(at);
    __m256i low = _mm256_unpacklo_epi8(dst, zero), high = _mm256_unpackhi_epi8(dst, zero);
    const __m256i keepLow =
        _mm256_sub_epi16(full, _mm256_shuffle_epi8(_mm256_unpacklo_epi8(src, zero), alphas));
    const __m256i keepHigh =
        _mm256_sub_epi16(full, _mm256_shuffle_epi8(_mm256_unpackhi_epi8(src, zero), alphas));
    low = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(low, keepLow), half), by257);
    high = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(high, keepHigh), half), by257);
    _mm256_storeu_si256(at, _mm256_adds_epu8(_mm256_packus_epi16(low, high), src));
  }
  return i;
}
#endif

void overRow(std::uint32_t* d, const std::uint32_t* s, int count) {
  int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (kWideLanes) i = overRowWide(d, s, count);
#endif
  for (; i < count; ++i) d[i] = overPixel(d[i], s[i]);
}

// Where a stroke is walked: the pixels it may cover, [left, right) x [top, bottom).
struct WalkArea {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The coverage of a polyline on the pixels (a point that is not finite ends a piece) stroked
// at half width `half` with round caps and joins, over the pixels of `area`: `emit(row, column,
// coverage)` for each blend, in the order the blends are to be made, and `ask(row, column)` for a
// pixel wanted soon.
template <class Emit, class Ask>
void walkRound(std::span<const Offset> points, double half, bool opaque, const WalkArea& area,
               Emit&& emit, Ask&& ask) {
  const double reach = half + 0.5;  // a pixel centre farther from the spine gets nothing
  // Coverage by distance from the spine, in steps of 1/32 of a pixel (an error of at most
  // four levels in 255); the last entry, beyond reach, is none.
  constexpr double kSteps = 32;
  std::uint8_t table[256];
  const int entries = std::min(255, static_cast<int>(reach * kSteps) + 1);
  for (int k = 0; k < entries; ++k)
    table[k] = static_cast<std::uint8_t>(255 * strokeCoverage((k + 0.5) / kSteps, half) + 0.5);
  table[entries] = 0;
  const auto coverageAt = [&](double distance) {
    return table[std::min(static_cast<int>(distance * kSteps), entries)];
  };

  // Consecutive finite points as pieces, repeats dropped; a piece of one point draws nothing,
  // as Cairo's lone move does.
  std::vector<std::vector<Offset>> pieces;
  for (std::size_t i = 0; i < points.size();) {
    std::vector<Offset> piece;
    std::size_t finite = 0;
    for (; i < points.size() && std::isfinite(points[i].x) && std::isfinite(points[i].y); ++i) {
      const Offset q = points[i];
      ++finite;
      if (piece.empty() || !(q == piece.back())) piece.push_back(q);
    }
    if (finite >= 2) pieces.push_back(std::move(piece));
    if (finite == 0) ++i;
  }
  if (pieces.empty()) return;

  // A pixel within reach of a segment, by its distance to the segment (caps included).
  struct Spine {
    Offset a;
    double dx, dy, length, inverseLength, inverseLength2;
    double distance(double x, double y) const {
      const double px = x - a.x, py = y - a.y;
      const double t = (px * dx + py * dy) * inverseLength2;
      if (t > 0 && t < 1) return std::fabs(px * dy - py * dx) * inverseLength;
      const double ex = t <= 0 ? px : px - dx, ey = t <= 0 ? py : py - dy;
      return std::sqrt(ex * ex + ey * ey);
    }
    // The same where the pixel is known to lie beside the segment, not beyond an end.
    double across(double x, double y) const {
      return std::fabs((x - a.x) * dy - (y - a.y) * dx) * inverseLength;
    }
  };
  const auto spineOf = [](Offset a, Offset b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double length = std::sqrt(length2);
    return Spine{a, dx, dy, length, length2 > 0 ? 1 / length : 0, length2 > 0 ? 1 / length2 : 0};
  };
  constexpr int kAhead = 24;
  // The pixels a segment may cover, a step at a time along its longer axis, reaching `capBefore`
  // and `capAfter` beyond its ends: `visit(row, column, beside)`, beside where no pixel of the
  // step lies beyond an end of the segment, and `prefetch` a few steps on.
  const auto walk = [&](const Spine& spine, double capBefore, double capAfter, auto&& visit,
                        auto&& prefetch) {
    const Offset a = spine.a;
    const double dx = spine.dx, dy = spine.dy;
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    const double au = alongX ? a.x : a.y, av = alongX ? a.y : a.x;
    const double du = alongX ? dx : dy, dv = alongX ? dy : dx;
    const double length = spine.length;
    const double slope = du != 0 ? dv / du : 0, cosine = length > 0 ? std::fabs(du) / length : 1;
    const double spread = reach / cosine;
    const int uMin = alongX ? area.left : area.top, uMax = alongX ? area.right : area.bottom;
    const int vMin = alongX ? area.top : area.left, vMax = alongX ? area.bottom : area.right;
    const double u0 = std::min(au, au + du) - (du >= 0 ? capBefore : capAfter);
    const double u1 = std::max(au, au + du) + (du >= 0 ? capAfter : capBefore);
    const int s0 = ceilTo(u0 - 0.5, uMin, uMax), s1 = ceilTo(u1 - 0.5, uMin, uMax);
    // A pixel of a step this far inside the ends projects onto the segment (its centre lies at
    // most the spread off the spine across the step, which moves it half that along the spine).
    const double inside = spread + 1;
    const double besideFrom = std::min(au, au + du) + inside - 0.5;
    const double besideTo = std::max(au, au + du) - inside - 0.5;
    int askedFrom = 0, askedTo = -1;
    for (int step = s0; step < s1; ++step) {
      const double line = av + (step + 0.5 - au) * slope;
      // Along a slanted line each step reaches pixels not in the cache: ask for all of those a
      // step far enough on to arrive in time. Along a row, the cache line of a pixel holds the
      // next ones: asked again every eight steps, and where the rows reached grow between.
      if (step + kAhead < s1) {
        const double later = line + kAhead * slope;
        const int from = floorTo(later - spread, vMin, vMax - 1);
        const int to = floorTo(later + spread, vMin, vMax - 1);
        if (!alongX) {
          prefetch(step + kAhead, from);
          prefetch(step + kAhead, to);
        } else if (((step + kAhead) & 7) == 0 || askedTo < askedFrom) {
          for (int t = from; t <= to; ++t) prefetch(t, step + kAhead);
          askedFrom = from, askedTo = to;
        } else {
          for (int t = from; t < askedFrom; ++t) prefetch(t, step + kAhead);
          for (int t = askedTo + 1; t <= to; ++t) prefetch(t, step + kAhead);
          askedFrom = std::min(askedFrom, from), askedTo = std::max(askedTo, to);
        }
      }
      const bool beside = step >= besideFrom && step <= besideTo;
      const int t0 = ceilTo(line - spread - 0.5, vMin, vMax);
      const int t1 = floorTo(line + spread - 0.5, vMin - 1, vMax - 1);
      for (int t = t0; t <= t1; ++t) {
        if (alongX)
          visit(t, step, beside);
        else
          visit(step, t, beside);
      }
    }
  };

  // A pixel blended straight from its distance to a spine; one asked for ahead of its turn.
  const auto blendAt = [&](const Spine& spine, int row, int column, bool beside) {
    const std::uint8_t v = coverageAt(beside ? spine.across(column + 0.5, row + 0.5)
                                             : spine.distance(column + 0.5, row + 0.5));
    if (v) emit(row, column, v);
  };
  const auto prefetchAt = [&](int row, int column) { ask(row, column); };

  // Pieces of one segment each, apart from one another by more than the stroke covers (a
  // channel's lines, a trend line), are capsules no pixel of which another touches: blended as
  // they are walked.
  bool apart = pieces.size() <= 8;
  for (std::size_t i = 0; apart && i < pieces.size(); ++i) {
    apart = pieces[i].size() <= 2;
    for (std::size_t j = 0; apart && j < i; ++j) {
      const auto& p = pieces[i];
      const auto& q = pieces[j];
      const Spine sp = spineOf(p.front(), p.back()), sq = spineOf(q.front(), q.back());
      const double gap =
          std::min({sp.distance(q.front().x, q.front().y), sp.distance(q.back().x, q.back().y),
                    sq.distance(p.front().x, p.front().y), sq.distance(p.back().x, p.back().y)});
      // Crossing segments have a gap of their own below that.
      const auto side = [](const Spine& s, Offset o) {
        return (o.x - s.a.x) * s.dy - (o.y - s.a.y) * s.dx;
      };
      const bool crossing = side(sp, q.front()) * side(sp, q.back()) <= 0 &&
                            side(sq, p.front()) * side(sq, p.back()) <= 0;
      apart = !crossing && gap > 2 * reach + 1;
    }
  }
  if (apart) {
    for (const auto& piece : pieces) {
      const Spine spine = spineOf(piece.front(), piece.back());
      walk(
          spine, reach, reach,
          [&](int row, int column, bool beside) { blendAt(spine, row, column, beside); },
          prefetchAt);
    }
    return;
  }

  // Else each segment's coverage goes into a buffer, the most of it where they meet, and every
  // pixel is blended once from there (so a translucent pen does not darken where it crosses
  // itself). A segment covers its steps from its start to its end; a cap or a join only where
  // the piece ends, turns sharply or its walk changes axis, else the next segment's steps go
  // on where this one's stop.
  const int w = area.right - area.left;
  coverage.reset(w, area.bottom - area.top);
  const auto put = [&](const Spine& spine, int row, int column, bool beside) {
    const std::uint8_t v = coverageAt(beside ? spine.across(column + 0.5, row + 0.5)
                                             : spine.distance(column + 0.5, row + 0.5));
    const auto at = static_cast<std::uint32_t>((row - area.top) * w + (column - area.left));
    auto& value = coverage.values[at];
    if (v <= value) return;
    if (!value) coverage.touched.push_back(at);
    value = v;
  };
  const auto ahead = [&](int row, int column) {
    __builtin_prefetch(coverage.values.data() + static_cast<std::size_t>(row - area.top) * w +
                           (column - area.left),
                       1);
  };
  for (const auto& piece : pieces) {
    const auto bend = [&](std::size_t k) {
      if (k == 0 || k + 1 >= piece.size()) return true;
      const double ax = piece[k].x - piece[k - 1].x, ay = piece[k].y - piece[k - 1].y;
      const double bx = piece[k + 1].x - piece[k].x, by = piece[k + 1].y - piece[k].y;
      const bool sameAxis = (std::fabs(ax) >= std::fabs(ay)) == (std::fabs(bx) >= std::fabs(by));
      const double cosine =
          (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
      return !sameAxis || cosine < 0.94;
    };
    if (piece.size() == 1) {
      // Repeats of one point: a dot, as Cairo's round caps on a degenerate segment.
      const Spine spine = spineOf(piece[0], piece[0]);
      walk(
          spine, reach, reach,
          [&](int row, int column, bool beside) { put(spine, row, column, beside); }, ahead);
      continue;
    }
    // An opaque stroke's segments farther along it than its reach (twice, and a pixel) from any
    // cap or sharp join own their pixels alone: blended as they are walked. (Where the stroke
    // passes over itself elsewhere, an edge pixel blended twice takes a little more of the
    // colour, as Cairo's pieces did.)
    std::vector<double> bends;  // the caps' and sharp joins' distances along the piece
    std::vector<char> bent(piece.size());
    double along = 0;
    for (std::size_t k = 0; k < piece.size(); ++k) {
      if (k > 0) along += distanceBetween(piece[k - 1], piece[k]);
      bent[k] = bend(k);
      if (bent[k]) bends.push_back(along);
    }
    const double apartFromBends = 2 * reach + 1;
    std::size_t nextBend = 0;
    along = 0;
    // A pen's segments are a step or two long, too short for the walk to ask ahead: ask for
    // the pixels around an anchor a few on.
    constexpr std::size_t kAnchorsAhead = 8;
    const auto askAhead = [&](std::size_t k, auto&& prefetch) {
      if (k + kAnchorsAhead >= piece.size()) return;
      const Offset q = piece[k + kAnchorsAhead];
      const int column = floorTo(q.x, area.left, area.right - 1);
      const int from = floorTo(q.y - reach, area.top, area.bottom - 1);
      const int to = floorTo(q.y + reach, area.top, area.bottom - 1);
      for (int row = from; row <= to; ++row) prefetch(row, column);
    };
    for (std::size_t k = 1; k < piece.size(); ++k) {
      const Spine spine = spineOf(piece[k - 1], piece[k]);
      const double from = along;
      along += spine.length;
      while (nextBend < bends.size() && bends[nextBend] < from - apartFromBends) ++nextBend;
      const bool nearBend = nextBend < bends.size() && bends[nextBend] <= along + apartFromBends;
      const double capBefore = bent[k - 1] ? reach : 0, capAfter = bent[k] ? reach : 0;
      if (!opaque || nearBend) {
        askAhead(k, ahead);
        walk(
            spine, capBefore, capAfter,
            [&](int row, int column, bool beside) { put(spine, row, column, beside); }, ahead);
      } else {
        askAhead(k, prefetchAt);
        walk(
            spine, capBefore, capAfter,
            [&](int row, int column, bool beside) { blendAt(spine, row, column, beside); },
            prefetchAt);
      }
    }
  }
  // Sorted by row (a counting sort), so the pixels are blended in the order they lie in memory.
  auto& touched = coverage.touched;
  if (touched.empty()) return;
  const int rows = area.bottom - area.top;
  auto& starts = coverage.rowStarts;
  starts.assign(static_cast<std::size_t>(rows) + 1, 0);
  for (const auto at : touched) ++starts[at / w + 1];
  for (int r = 0; r < rows; ++r) starts[r + 1] += starts[r];
  coverage.sorted.resize(touched.size());
  for (const auto at : touched) coverage.sorted[starts[at / w]++] = at;
  const auto& sorted = coverage.sorted;
  const auto rowOf = [&](std::uint32_t at) { return static_cast<int>(at / w) + area.top; };
  const auto columnOf = [&](std::uint32_t at) { return static_cast<int>(at % w) + area.left; };
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    // The pixels are mostly not in the cache; ask for those a few steps on while blending.
    if (k + 16 < sorted.size()) ask(rowOf(sorted[k + 16]), columnOf(sorted[k + 16]));
    emit(rowOf(sorted[k]), columnOf(sorted[k]), coverage.values[sorted[k]]);
    coverage.values[sorted[k]] = 0;
  }
}

// A convex fill's edge that is not horizontal, as x = x0 + (y - y0) run over y0 <= y < y1.
struct FillEdge {
  double y0, y1, x0, run;
};

// Four lines across a row of a convex fill, at a quarter of a pixel apart from an eighth down.
constexpr int kFillLines = 4;

// The exact share of a pixel that the four lines' spans cover, as a coverage.
inline std::uint8_t lineShares(const double* lo, const double* hi, int c) {
#if defined(__SSE2__)
  const __m128d left = _mm_set1_pd(c), right = _mm_set1_pd(c + 1.0);
  const __m128d zero = _mm_setzero_pd(), one = _mm_set1_pd(1);
  const auto pair = [&](int s) {
    const __m128d covered =
        _mm_sub_pd(_mm_min_pd(_mm_loadu_pd(hi + s), right), _mm_max_pd(_mm_loadu_pd(lo + s), left));
    return _mm_min_pd(_mm_max_pd(covered, zero), one);
  };
  const __m128d first = pair(0), second = pair(2);
  // Summed line by line, in order.
  double share = _mm_cvtsd_f64(first);
  share += _mm_cvtsd_f64(_mm_unpackhi_pd(first, first));
  share += _mm_cvtsd_f64(second);
  share += _mm_cvtsd_f64(_mm_unpackhi_pd(second, second));
#else
  double share = 0;
  for (int s = 0; s < kFillLines; ++s)
    share += std::clamp(std::min(hi[s], c + 1.0) - std::max(lo[s], double(c)), 0.0, 1.0);
#endif
  return static_cast<std::uint8_t>(share / kFillLines * 255 + 0.5);
}

#if defined(__SSE2__)
// Each of row `r`'s four lines' span across the edges it crosses, cut to [left, right); a line
// that crosses none, or whose span is cut away, spans nothing (lo infinite, hi less).
inline void spansOfLines(std::span<const FillEdge> edges, int r, int left, int right, double* lo,
                         double* hi) {
  const __m128d inf = _mm_set1_pd(INFINITY), negInf = _mm_set1_pd(-INFINITY);
  const __m128d ys[2] = {_mm_set_pd(r + 1.5 / kFillLines, r + 0.5 / kFillLines),
                         _mm_set_pd(r + 3.5 / kFillLines, r + 2.5 / kFillLines)};
  for (int k = 0; k < 2; ++k) {
    const __m128d y = ys[k];
    __m128d l = inf, h = negInf;
    for (const auto& e : edges) {
      const __m128d in =
          _mm_and_pd(_mm_cmpge_pd(y, _mm_set1_pd(e.y0)), _mm_cmplt_pd(y, _mm_set1_pd(e.y1)));
      const __m128d x = _mm_add_pd(
          _mm_set1_pd(e.x0), _mm_mul_pd(_mm_sub_pd(y, _mm_set1_pd(e.y0)), _mm_set1_pd(e.run)));
      l = _mm_or_pd(_mm_and_pd(in, _mm_min_pd(x, l)), _mm_andnot_pd(in, l));
      h = _mm_or_pd(_mm_and_pd(in, _mm_max_pd(x, h)), _mm_andnot_pd(in, h));
    }
    l = _mm_max_pd(_mm_set1_pd(left), l);
    h = _mm_min_pd(_mm_set1_pd(right), h);
    const __m128d spans = _mm_cmplt_pd(l, h);
    _mm_storeu_pd(lo + 2 * k, _mm_or_pd(_mm_and_pd(spans, l), _mm_andnot_pd(spans, inf)));
    _mm_storeu_pd(hi + 2 * k, _mm_or_pd(_mm_and_pd(spans, h), _mm_andnot_pd(spans, negInf)));
  }
}
#endif

// A full-size layer's rows lie a page or more apart, so a tall shape (a range's band, a dashed
// line down the plot) takes a translation miss on every row: its image's pixels are asked to be
// kept in large pages, where the system does that on request (a hint; asking again costs
// little).
void askForLargePages(unsigned char* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::size_t kPage = 4096, kLeast = 4u << 20;
  if (bytes < kLeast) return;
  const auto from = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

}  // namespace

std::uint32_t PixelLayer::sourcePixel(double red, double green, double blue, double alpha) {
  const auto toShort = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5);
  };
  const double a = std::clamp(alpha, 0.0, 1.0);
  return (toShort(a) >> 8) << 24 | (toShort(std::clamp(red, 0.0, 1.0) * a) >> 8) << 16 |
         (toShort(std::clamp(green, 0.0, 1.0) * a) >> 8) << 8 |
         (toShort(std::clamp(blue, 0.0, 1.0) * a) >> 8);
}

std::uint32_t PixelLayer::blend(std::uint32_t d, std::uint32_t pixel, unsigned coverage) {
  return blendPixel(d, pixel, coverage);
}

std::optional<PixelLayer> PixelLayer::onTarget(cairo_t* cr) {
  const auto target = common::paint::straightTargetOf(cr);
  if (!target) return std::nullopt;
  PixelLayer layer;
  layer.surface_ = target->surface;
  layer.data_ = target->data;
  layer.stride_ = target->stride;
  layer.scale_ = target->scale;
  layer.originX_ = target->originX, layer.originY_ = target->originY;
  layer.matrix_ = target->matrix;
  layer.left_ = target->left, layer.top_ = target->top;
  layer.right_ = target->right, layer.bottom_ = target->bottom;
  askForLargePages(target->data, static_cast<std::size_t>(target->stride) *
                                     cairo_image_surface_get_height(target->surface));
  return layer;
}

inline bool PixelLayer::paintsOver(cairo_t* cr) const {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_group_target(cr) != surface_ ||
      cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
    return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return m.xx == matrix_.xx && m.yy == matrix_.yy && m.xy == matrix_.xy && m.yx == matrix_.yx &&
         m.x0 == matrix_.x0 && m.y0 == matrix_.y0;
}

bool PixelLayer::ready(cairo_t* cr, std::uint32_t& pixel) const {
  if (!paintsOver(cr)) return false;
  double r = 0, g = 0, b = 0, a = 0;
  if (cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a) != CAIRO_STATUS_SUCCESS)
    return false;
  pixel = sourcePixel(r, g, b, a);
  cairo_new_path(cr);
  cairo_surface_flush(surface_);
  return true;
}

void PixelLayer::blendRun(int row, int from, int to, std::uint32_t pixel, unsigned coverage) {
  if (coverage == 0 || from >= to) return;
  auto* p =
      reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(row) * stride_) + from;
  if ((pixel >> 24) == 0xFF && coverage >= 255) {
    std::fill(p, p + (to - from), pixel);
    return;
  }
  mixRow(p, to - from, mixOf(pixel, coverage));
}

void PixelLayer::markDirty(int left, int top, int right, int bottom) {
  if (right > left && bottom > top) cairo_surface_mark_dirty(surface_);
}

bool PixelLayer::fillRectangles(cairo_t* cr, std::span<const RectArgs> rects) {
  std::uint32_t pixel = 0;
  if (!ready(cr, pixel)) return false;
  // The boxes Cairo makes of the rectangles' paths: the corner to the nearest 1/256 of a
  // pixel, the far corner that plus the size, each cut to the clip.
  // Scratch kept between calls: a layer fills hundreds of small sets of rectangles a frame.
  thread_local std::vector<Box> boxes;
  boxes.clear();
  for (const auto& r : rects) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
      continue;
    const long ax = toFixed(toX(r.x)), ay = toFixed(toY(r.y));
    const long bx = ax + toFixed(r.width * scale_), by = ay + toFixed(r.height * scale_);
    Box b{std::max(std::min(ax, bx), left_ * 256L), std::max(std::min(ay, by), top_ * 256L),
          std::min(std::max(ax, bx), right_ * 256L), std::min(std::max(ay, by), bottom_ * 256L)};
    if (b.x1 > b.x0 && b.y1 > b.y0) boxes.push_back(b);
  }
  if (boxes.empty()) return true;
  // Cairo fills overlapping boxes as their union; ours are summed, so those go to Cairo. Sorted
  // along the longer extent, each box is compared only with those that start within it there.
  long left = boxes[0].x0, top = boxes[0].y0, right = boxes[0].x1, bottom = boxes[0].y1;
  for (const auto& b : boxes)
    left = std::min(left, b.x0), top = std::min(top, b.y0), right = std::max(right, b.x1),
    bottom = std::max(bottom, b.y1);
  const bool across = right - left >= bottom - top;
  const auto start0 = [across](const Box& b) { return across ? b.x0 : b.y0; };
  const auto end0 = [across](const Box& b) { return across ? b.x1 : b.y1; };
  const auto start1 = [across](const Box& b) { return across ? b.y0 : b.x0; };
  const auto end1 = [across](const Box& b) { return across ? b.y1 : b.x1; };
  std::sort(boxes.begin(), boxes.end(),
            [&](const Box& a, const Box& b) { return start0(a) < start0(b); });
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size() && start0(boxes[j]) < end0(boxes[i]); ++j)
      if (start1(boxes[j]) < end1(boxes[i]) && start1(boxes[i]) < end1(boxes[j])) return false;
  if (across)
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.y0 < b.y0; });

  // Row by row, each box adds its area in the row's pixels (in 1/65536) at its two edges, and
  // the sums become coverage as Cairo's rectangle scan conversion makes it. Rows that no box
  // starts or ends in are alike: their spans are made once.
  const long firstRow = boxes.front().y0 >> 8;
  long lastRow = 0;
  for (const auto& b : boxes) lastRow = std::max(lastRow, (b.y1 - 1) >> 8);
  struct Span {
    long from, to;
    unsigned coverage;
    Mix mix;
  };
  thread_local std::vector<Cell> cells;
  thread_local std::vector<Span> spans;
  const auto alpha = [](long area) {
    const long c = area >> 8;
    return static_cast<unsigned>(c - (c >> 8));
  };
  // Neighbouring spans of one coverage are one run.
  const auto addSpan = [&](long from, long to, unsigned c) {
    if (!spans.empty() && spans.back().to == from && spans.back().coverage == c)
      spans.back().to = to;
    else
      spans.push_back({from, to, c, {}});
  };
  const bool opaque = (pixel >> 24) == 0xFF;
  std::size_t start = 0;
  for (long y = firstRow; y <= lastRow;) {
    // In order of their tops, so the ones passed over here are done.
    while (start < boxes.size() && boxes[start].y1 <= y * 256) ++start;
    cells.clear();
    long next = lastRow + 1;  // the next row a box starts or ends in
    for (std::size_t k = start; k < boxes.size(); ++k) {
      const Box& b = boxes[k];
      if (b.y0 >= (y + 1) * 256) {
        next = std::min(next, b.y0 >> 8);
        break;
      }
      if (b.y1 <= y * 256) continue;
      long height = (b.y1 >> 8) == y ? (b.y1 & 255) : 256;
      if ((b.y0 >> 8) == y) height -= b.y0 & 255;
      next = std::min(next, (b.y0 >> 8) == y && height < 256 ? y + 1 : b.y1 >> 8);
      if (height <= 0) continue;
      const long lf = b.x0 & 255, rf = b.x1 & 255;
      cells.push_back({b.x0 >> 8, (256 - lf) * height, lf * height});
      cells.push_back({b.x1 >> 8, -(256 - rf) * height, -rf * height});
    }
    next = std::max(next, y + 1);
    spans.clear();
    // Boxes side by side along a row come in order already (a dashed line's).
    const auto byX = [](const Cell& a, const Cell& b) { return a.x < b.x; };
    if (!std::is_sorted(cells.begin(), cells.end(), byX))
      std::sort(cells.begin(), cells.end(), byX);
    long area = 0;
    long x = cells.empty() ? 0 : cells.front().x;
    for (std::size_t i = 0; i < cells.size();) {
      const long cx = cells[i].x;
      if (cx > x && alpha(area)) addSpan(x, cx, alpha(area));
      long covered = 0, uncovered = 0;
      for (; i < cells.size() && cells[i].x == cx; ++i)
        covered += cells[i].covered, uncovered += cells[i].uncovered;
      if (cx < right_ && alpha(area + covered)) addSpan(cx, cx + 1, alpha(area + covered));
      area += covered + uncovered;
      x = cx + 1;
    }
    // The rows of a group share their spans' mixes.
    for (std::size_t i = 0; i < spans.size(); ++i)
      spans[i].mix = i > 0 && spans[i].coverage == spans[i - 1].coverage
                         ? spans[i - 1].mix
                         : mixOf(pixel, spans[i].coverage);
    for (; y < next; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data_ + y * stride_);
      // Spans step from row to row, past the cache, and a row of a narrow box is too short for
      // the processor to see it read in order: ask for a few rows on, the whole span (the first
      // lines of a wide one, the processor's own reading ahead takes the rest). Past the rows
      // of this group too: the boxes after a dash's end mostly go on in the same columns.
      if (y + kFillRowsAhead <= lastRow)
        for (const auto& sp : spans) {
          const unsigned char* later = data_ + (y + kFillRowsAhead) * stride_;
          const long to = std::min(sp.to, sp.from + 16 * kMaxLinesAhead);
          for (long x = sp.from; x < to; x += 16) __builtin_prefetch(later + x * 4, 1);
        }
      for (const auto& sp : spans) {
        std::uint32_t* p = row + sp.from;
        const int count = static_cast<int>(sp.to - sp.from);
        if (opaque && sp.coverage >= 255)
          std::fill(p, p + count, pixel);
        else if (count < 4)
          for (int i = 0; i < count; ++i) p[i] = mixPixel(p[i], sp.mix);
        else
          mixRow(p, count, sp.mix);
      }
    }
  }
  markDirty(left_, top_, right_, bottom_);
  return true;
}

bool PixelLayer::strokeRound(cairo_t* cr, std::span<const Offset> points) {
  std::uint32_t pixel = 0;
  if (!ready(cr, pixel)) return false;
  const double half = cairo_get_line_width(cr) * scale_ / 2;
  if (!(half > 0) || right_ <= left_ || bottom_ <= top_) return true;
  const double reach = half + 0.5;  // a pixel centre farther from the spine gets nothing
  const bool opaque = (pixel >> 24) == 0xFF;
  const Mixes& mixes = mixesOf(pixel);

  std::vector<Offset> onPixels;
  onPixels.reserve(points.size());
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const auto& p : points) {
    const Offset q{toX(p.x), toY(p.y)};
    onPixels.push_back(q);
    if (std::isfinite(q.x) && std::isfinite(q.y))
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y),
      maxY = std::max(maxY, q.y);
  }
  if (!(minX <= maxX)) return true;

  // A stroke painted again where it was, or moved by whole pixels (the same points from the
  // first one's pixel, the same width and opacity, which picks how it is blended), blends the
  // pixels it blended the time before, moved as it moved, in the same order and at the same
  // coverage: the same pixels, without walking it again. Its blends are kept over all it
  // covers, so what the clip now shows of it is there; one too large for that is kept within
  // the clip, at its place on the pixels.
  struct Blends {
    std::vector<std::uint32_t> at;  // row << 16 | column from the kept area's corner, in order
    std::vector<std::uint8_t> values;
    std::vector<std::uint32_t> rows;               // where each row's blends start, and the end
    int left = 0, top = 0, width = 0, height = 0;  // the kept area, from the first point's pixel
  };
  struct Strokes {
    std::map<std::vector<double>, Blends> kept;
    std::set<std::size_t> seen;  // painted once, by the keys' hashes (a pen's key is long)
    std::size_t bytes = 0;       // of the kept blends and their keys, bounded
  };
  thread_local Strokes strokes;
  const Offset first = *std::find_if(onPixels.begin(), onPixels.end(), [](Offset q) {
    return std::isfinite(q.x) && std::isfinite(q.y);
  });
  const double baseX = std::floor(first.x), baseY = std::floor(first.y);
  WalkArea whole{static_cast<int>(std::max(-1e9, std::floor(minX - reach))) - 2,
                 static_cast<int>(std::max(-1e9, std::floor(minY - reach))) - 2,
                 static_cast<int>(std::min(1e9, std::ceil(maxX + reach))) + 2,
                 static_cast<int>(std::min(1e9, std::ceil(maxY + reach))) + 2};
  constexpr long kMostSide = 1 << 15, kMostArea = 1 << 23;
  const long wholeWidth = long(whole.right) - whole.left,
             wholeHeight = long(whole.bottom) - whole.top;
  const bool movable =
      wholeWidth < kMostSide && wholeHeight < kMostSide && wholeWidth * wholeHeight <= kMostArea;
  std::vector<double> key{half, double(opaque), double(movable)};
  if (!movable)
    key.insert(key.end(),
               {baseX, baseY, double(left_), double(top_), double(right_), double(bottom_)});
  key.reserve(key.size() + 2 * points.size());
  // Offsets from the first point's pixel to a fine grid, so that the same stroke moved by whole
  // pixels (its points a rounding apart) finds its key.
  constexpr double kGrid = 1 << 20;
  for (const auto& q : onPixels) {
    // A break between pieces as a number the kept strokes can be ordered by.
    key.push_back(std::isfinite(q.x) ? std::nearbyint((q.x - baseX) * kGrid) / kGrid : 1e300);
    key.push_back(std::isfinite(q.y) ? std::nearbyint((q.y - baseY) * kGrid) / kGrid : 1e300);
  }
  const auto pixelAt = [&](int row, int column) {
    return reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(row) * stride_) +
           column;
  };
  const auto replay = [&](const Blends& b) {
    const int top = static_cast<int>(baseY) + b.top, left = static_cast<int>(baseX) + b.left;
    const std::uint32_t* const at = b.at.data();
    const std::uint8_t* const values = b.values.data();
    // Row by row, in the order they lie in memory; the columns checked only where the kept area
    // reaches past the clip.
    const bool across = left >= left_ && left + b.width <= right_;
    const int from = std::max(0, top_ - top), to = std::min(b.height, bottom_ - top);
    for (int r = from; r < to; ++r) {
      std::uint32_t* const row = pixelAt(top + r, 0);
      const std::uint32_t first = b.rows[r], last = b.rows[r + 1];
      if (across) {
        for (std::uint32_t k = first; k < last; ++k)
          mixes.blendInto(row + left + static_cast<int>(at[k] & 0xFFFF), values[k]);
      } else {
        for (std::uint32_t k = first; k < last; ++k) {
          const int column = left + static_cast<int>(at[k] & 0xFFFF);
          if (column >= left_ && column < right_) mixes.blendInto(row + column, values[k]);
        }
      }
    }
    markDirty(left_, top_, right_, bottom_);
  };
  if (const auto kept = strokes.kept.find(key); kept != strokes.kept.end()) {
    replay(kept->second);
    return true;
  }
  // Kept the second time; one moving with the chart is painted once at each place.
  const std::size_t hash = std::hash<std::string_view>{}(
      {reinterpret_cast<const char*>(key.data()), key.size() * sizeof(double)});
  const bool keep = !strokes.seen.insert(hash).second;
  if (strokes.seen.size() > 4096) strokes.seen = {hash};
  if (!keep) {
    walkRound(
        onPixels, half, opaque, {left_, top_, right_, bottom_},
        [&](int row, int column, std::uint8_t v) { mixes.blendInto(pixelAt(row, column), v); },
        [&](int row, int column) { __builtin_prefetch(pixelAt(row, column), 1); });
    markDirty(left_, top_, right_, bottom_);
    return true;
  }
  Blends blends;
  const WalkArea area = movable ? whole : WalkArea{left_, top_, right_, bottom_};
  blends.left = area.left - static_cast<int>(baseX),
  blends.top = area.top - static_cast<int>(baseY);
  blends.width = area.right - area.left, blends.height = area.bottom - area.top;
  walkRound(
      onPixels, half, opaque, area,
      [&](int row, int column, std::uint8_t v) {
        blends.at.push_back(static_cast<std::uint32_t>(row - area.top) << 16 |
                            static_cast<std::uint32_t>(column - area.left));
        blends.values.push_back(v);
      },
      [](int, int) {});
  // In the order the pixels lie in memory, row by row, as a replay walks them; the blends of one
  // pixel keep theirs, and those of two pixels do not meet.
  {
    std::vector<std::uint32_t> order(blends.at.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::uint32_t>(k);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return blends.at[a] < blends.at[b]; });
    std::vector<std::uint32_t> at(order.size());
    std::vector<std::uint8_t> values(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
      at[k] = blends.at[order[k]], values[k] = blends.values[order[k]];
    blends.at = std::move(at), blends.values = std::move(values);
    blends.rows.assign(static_cast<std::size_t>(blends.height) + 1, 0);
    for (const auto a : blends.at) ++blends.rows[(a >> 16) + 1];
    for (int r = 0; r < blends.height; ++r) blends.rows[r + 1] += blends.rows[r];
  }
  replay(blends);
  // A full layer's pens and channels at a few places each.
  constexpr std::size_t kMostBytes = 16 << 20;
  const std::size_t bytes =
      blends.at.size() * 5 + blends.rows.size() * 4 + key.size() * sizeof(double);
  if (bytes > kMostBytes) return true;
  if (strokes.bytes + bytes > kMostBytes || strokes.kept.size() >= 512)
    strokes.kept.clear(), strokes.bytes = 0;
  strokes.bytes += bytes;
  strokes.seen.erase(hash);
  strokes.kept.emplace(std::move(key), std::move(blends));
  return true;
}

struct PixelLayer::Lines {
  Offset through, direction;
  double offset = 0;
};

bool PixelLayer::fillConvex(cairo_t* cr, std::span<const Offset> corners) {
  return fillPolygon(cr, corners, nullptr);
}

bool PixelLayer::fillBetweenLines(cairo_t* cr, std::span<const Offset> corners, Offset through,
                                  Offset direction, double offset) {
  if (corners.size() != 4) return false;
  const Lines lines{through, direction, offset};
  return fillPolygon(cr, corners, &lines);
}

bool PixelLayer::fillPolygon(cairo_t* cr, std::span<const Offset> corners, const Lines* lines) {
  const std::size_t n = corners.size();
  if (n < 3) return false;
  std::vector<Offset> p;
  p.reserve(n);
  for (const auto& c : corners) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
    p.push_back({toX(c.x), toY(c.y)});
  }
  // Turning one way all round; anything else is Cairo's to fill.
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Offset &a = p[i], &b = p[(i + 1) % n], &c = p[(i + 2) % n];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int s = (cross > 0) - (cross < 0);
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  std::uint32_t pixel = 0;
  if (!ready(cr, pixel)) return false;
  const Mixes& mixes = mixesOf(pixel);
  // A fill painted again where it was (the same corners on the same pixels and clip: a channel
  // across the layer) blends each row's partly covered pixels and its run between them from
  // what they were the time before, without sampling its edges again. Kept the second time.
  struct Row {
    int row, c0, full0, full1, c1;
    std::uint32_t at;  // of its partly covered pixels' coverage, left of the run and right of it
  };
  struct Fill {
    std::vector<Row> rows;
    std::vector<std::uint8_t> values;
  };
  struct Fills {
    std::map<std::vector<double>, Fill> kept;
    std::set<std::vector<double>> seen;
    std::size_t bytes = 0;
  };
  thread_local Fills fills;
  // Between lines, the rows both cross come out as the lines give them.
  std::vector<double> key{double(left_), double(top_), double(right_), double(bottom_),
                          lines ? 1.0 : 0.0};
  for (const auto& q : p) key.push_back(q.x), key.push_back(q.y);
  double top = p[0].y, bottom = p[0].y;
  for (const auto& q : p) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
  const int r0 = floorTo((top), top_, bottom_);
  const int r1 = ceilTo((bottom)-1, top_ - 1, bottom_ - 1);
  // The edges that are not horizontal, as x = x0 + (y - y0) run, over y0 <= y < y1.
  using Edge = FillEdge;
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < n; ++i) {
    const Offset &a = p[i], &b = p[(i + 1) % n];
    if (a.y == b.y) continue;
    const Offset &low = a.y < b.y ? a : b, &high = a.y < b.y ? b : a;
    edges.push_back({low.y, high.y, low.x, (high.x - low.x) / (high.y - low.y)});
  }
  // Each row sampled on four lines; across, the exact share of each line in the pixel.
  constexpr int kLines = kFillLines;
  // A row's pixels are mostly not in the cache when its first is read: ask for the row a few
  // on, where its span will be if the edges go on as they did over the last row.
  constexpr int kRowsAhead = 4;
  int lastC0 = -1, lastC1 = -1;
  const auto askAhead = [&](int r, int c0, int c1) {
    if (lastC0 >= 0 && r + kRowsAhead <= r1) {
      const int from = std::clamp(c0 + (c0 - lastC0) * kRowsAhead, left_, right_ - 1);
      const int to = std::clamp(c1 + (c1 - lastC1) * kRowsAhead, from, right_);
      const unsigned char* row = data_ + static_cast<std::ptrdiff_t>(r + kRowsAhead) * stride_;
      for (int c = from, lines = 0; c < to && lines < kMaxLinesAhead; c += 16, ++lines)
        __builtin_prefetch(row + c * 4, 1);
    }
    lastC0 = c0, lastC1 = c1;
  };
  // Between two lines, the rows both cross on every line: the lines' place from the anchor's
  // pixel, to a grid fine enough that the same lines moved by whole pixels find it, picks each
  // row's coverage, which is made once from there and blended moved as the anchor's pixel moved.
  struct LineRow {
    int c0 = 0, full0 = 0, full1 = 0, c1 = 0;
    std::uint32_t at = 0;
    bool made = false, spans = false;
  };
  struct LineFill {
    std::vector<LineRow> rows;
    std::vector<std::uint8_t> values;
  };
  struct LineFills {
    std::map<std::array<double, 5>, LineFill> kept;
    std::size_t bytes = 0;
  };
  thread_local LineFills lineFills;
  LineFill* between = nullptr;
  int base = 0;
  double ax = 0, ay = 0, ayBelow = 0, run = 0, bothFrom = 0, bothTo = 0;
  if (lines) {
    constexpr double kGrid = 1 << 20;
    const auto onGrid = [](double v) { return std::nearbyint(v * kGrid) / kGrid; };
    const Offset t = toPixels(lines->through);
    const double dx = onGrid(lines->direction.x * scale_), dy = onGrid(lines->direction.y * scale_);
    const double offset = onGrid(lines->offset * scale_);
    // Lines steep enough that a row's edge pixels are few, and apart.
    if (std::fabs(t.x) < 1e6 && std::fabs(t.y) < 1e6 && dy != 0 &&
        std::fabs(dx) <= 64 * std::fabs(dy) && dx != 0 && offset != 0 && std::isfinite(offset) &&
        std::isfinite(dx / dy)) {
      base = static_cast<int>(std::floor(t.x));
      ax = onGrid(t.x - base), ay = onGrid(t.y), ayBelow = ay + offset, run = dx / dy;
      bothFrom = std::max(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y));
      bothTo = std::min(std::max(p[0].y, p[1].y), std::max(p[2].y, p[3].y));
      const std::array<double, 5> lineKey{ax, ay, dx, dy, offset};
      auto at = lineFills.kept.find(lineKey);
      if (at == lineFills.kept.end()) {
        if (lineFills.kept.size() >= 256 || lineFills.bytes > (8u << 20))
          lineFills.kept.clear(), lineFills.bytes = 0;
        at = lineFills.kept.emplace(lineKey, LineFill{}).first;
      }
      between = &at->second;
    }
  }
  const auto lineRow = [&](int r) -> const LineRow& {
    auto& rows = between->rows;
    if (rows.size() <= static_cast<std::size_t>(r)) {
      lineFills.bytes += (r + 1 - rows.size()) * sizeof(LineRow);
      rows.resize(static_cast<std::size_t>(r) + 1);
    }
    LineRow& row = rows[r];
    if (row.made) return row;
    row.made = true;
    double lo[kLines], hi[kLines];
    double minLo = INFINITY, maxHi = -INFINITY, maxLo = -INFINITY, minHi = INFINITY;
    for (int s = 0; s < kLines; ++s) {
      const double y = r + (s + 0.5) / kLines;
      const double upper = ax + (y - ay) * run, lower = ax + (y - ayBelow) * run;
      lo[s] = std::min(upper, lower), hi[s] = std::max(upper, lower);
      if (!(lo[s] < hi[s])) return row;
      minLo = std::min(minLo, lo[s]), maxHi = std::max(maxHi, hi[s]);
      maxLo = std::max(maxLo, lo[s]), minHi = std::min(minHi, hi[s]);
    }
    constexpr int kFar = 1 << 28;
    row.spans = true;
    row.c0 = floorTo(minLo, -kFar, kFar), row.c1 = ceilTo(maxHi, -kFar, kFar);
    row.full0 = row.full1 = row.c1;
    if (maxLo < minHi) {
      row.full0 = std::clamp(ceilTo(maxLo, -kFar, kFar), row.c0, row.c1);
      row.full1 = std::clamp(floorTo(minHi, -kFar, kFar), row.full0, row.c1);
    }
    row.at = static_cast<std::uint32_t>(between->values.size());
    for (int c = row.c0; c < row.full0; ++c) between->values.push_back(lineShares(lo, hi, c));
    for (int c = row.full1; c < row.c1; ++c) between->values.push_back(lineShares(lo, hi, c));
    lineFills.bytes += (row.full0 - row.c0) + (row.c1 - row.full1);
    return row;
  };
  const auto blendLineRow = [&](int r, const LineRow& row) {
    auto* line =
        reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(r) * stride_) + base;
    const int from = left_ - base, to = right_ - base;  // the clip, from the anchor's pixel
    const std::uint8_t* v = between->values.data() + row.at;
    for (int c = std::max(row.c0, from); c < std::min(row.full0, to); ++c)
      line[c] = mixes.blend(line[c], v[c - row.c0]);
    blendRun(r, base + std::clamp(row.full0, from, to), base + std::clamp(row.full1, from, to),
             pixel, 255);
    v += row.full0 - row.c0;
    for (int c = std::max(row.full1, from); c < std::min(row.c1, to); ++c)
      line[c] = mixes.blend(line[c], v[c - row.full1]);
  };
  if (const auto kept = fills.kept.find(key); kept != fills.kept.end()) {
    const Fill& f = kept->second;
    for (const Row& row : f.rows) {
      askAhead(row.row, row.c0, row.c1);
      auto* line =
          reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(row.row) * stride_);
      const std::uint8_t* v = f.values.data() + row.at;
      for (int c = row.c0; c < row.full0; ++c) line[c] = mixes.blend(line[c], *v++);
      blendRun(row.row, row.full0, row.full1, pixel, 255);
      for (int c = row.full1; c < row.c1; ++c) line[c] = mixes.blend(line[c], *v++);
    }
    markDirty(left_, r0, right_, r1 + 1);
    return true;
  }
  const bool keep = !fills.seen.insert(key).second;
  if (fills.seen.size() > 1024) fills.seen = {key};
  Fill fill;
  // A row's four lines in two pairs of lanes: every line's span and every pixel's share in the
  // same arithmetic as one line at a time, so the same coverage comes out.
  const bool lanes = std::all_of(edges.begin(), edges.end(), [](const Edge& e) {
    return std::isfinite(e.x0) && std::isfinite(e.run) && std::isfinite(e.y0) &&
           std::isfinite(e.y1);
  });
  for (int r = r0; r <= r1; ++r) {
    if (between && r + 0.5 / kLines >= bothFrom && r + (kLines - 0.5) / kLines < bothTo) {
      if (const LineRow& row = lineRow(r); row.spans) {
        askAhead(r, base + row.c0, base + row.c1);
        blendLineRow(r, row);
        if (keep) {
          // As blended: cut to the clip, on the pixels.
          const auto cut = [&](int c) { return std::clamp(base + c, left_, right_); };
          const Row kept{r,
                         cut(row.c0),
                         cut(row.full0),
                         cut(row.full1),
                         cut(row.c1),
                         static_cast<std::uint32_t>(fill.values.size())};
          const std::uint8_t* v = between->values.data() + row.at;
          fill.values.insert(fill.values.end(), v + (kept.c0 - base - row.c0),
                             v + (kept.full0 - base - row.c0));
          v += row.full0 - row.c0;
          fill.values.insert(fill.values.end(), v + (kept.full1 - base - row.full1),
                             v + (kept.c1 - base - row.full1));
          fill.rows.push_back(kept);
        }
        continue;
      }
    }
    double lo[kLines], hi[kLines];
    double minLo = INFINITY, maxHi = -INFINITY, maxLo = -INFINITY, minHi = INFINITY;
#if defined(__SSE2__)
    if (lanes) {
      spansOfLines(edges, r, left_, right_, lo, hi);
      for (int s = 0; s < kLines; ++s) {
        minLo = std::min(minLo, lo[s]), maxHi = std::max(maxHi, hi[s]);
        maxLo = std::max(maxLo, lo[s]), minHi = std::min(minHi, hi[s]);
      }
    } else
#endif
      for (int s = 0; s < kLines; ++s) {
        const double y = r + (s + 0.5) / kLines;
        lo[s] = INFINITY, hi[s] = -INFINITY;
        for (const auto& e : edges) {
          if (y < e.y0 || y >= e.y1) continue;
          const double x = e.x0 + (y - e.y0) * e.run;
          lo[s] = std::min(lo[s], x), hi[s] = std::max(hi[s], x);
        }
        lo[s] = std::max(lo[s], double(left_)), hi[s] = std::min(hi[s], double(right_));
        if (!(lo[s] < hi[s])) lo[s] = INFINITY, hi[s] = -INFINITY;
        minLo = std::min(minLo, lo[s]), maxHi = std::max(maxHi, hi[s]);
        maxLo = std::max(maxLo, lo[s]), minHi = std::min(minHi, hi[s]);
      }
    if (!(minLo < maxHi)) continue;
    // Both finite here, and within the clip.
    const int c0 = floorTo(minLo, left_, right_), c1 = ceilTo(maxHi, left_, right_);
    // The pixels every line crosses whole.
    int full0 = c1, full1 = c1;
    if (maxLo < minHi) {
      full0 = std::clamp(ceilTo(maxLo, left_, right_), c0, c1);
      full1 = std::clamp(floorTo(minHi, left_, right_), full0, c1);
    }
    auto* row = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(r) * stride_);
    const auto partial = [&](int from, int to) {
      for (int c = from; c < to; ++c) {
        const auto v = lineShares(lo, hi, c);
        if (keep) fill.values.push_back(v);
        row[c] = mixes.blend(row[c], v);
      }
    };
    if (keep)
      fill.rows.push_back(
          {r, c0, full0, full1, c1, static_cast<std::uint32_t>(fill.values.size())});
    askAhead(r, c0, c1);
    partial(c0, full0);
    blendRun(r, full0, full1, pixel, 255);
    partial(full1, c1);
  }
  markDirty(left_, r0, right_, r1 + 1);
  if (keep) {
    constexpr std::size_t kMostBytes = 4 << 20;
    const std::size_t bytes = fill.rows.size() * sizeof(Row) + fill.values.size();
    if (fills.bytes + bytes > kMostBytes || fills.kept.size() >= 256)
      fills.kept.clear(), fills.bytes = 0;
    fills.bytes += bytes;
    fills.seen.erase(key);
    fills.kept.emplace(std::move(key), std::move(fill));
  }
  return true;
}

bool PixelLayer::blendCoverage(cairo_t* cr, int x, int y, int width, int height,
                               const std::uint8_t* values, int stride, bool glyphs) {
  std::uint32_t pixel = 0;
  if (!ready(cr, pixel)) return false;
  const Mixes& mixes = mixesOf(pixel, glyphs);
  const int c0 = std::max(x, left_), c1 = std::min(x + width, right_);
  const int r0 = std::max(y, top_), r1 = std::min(y + height, bottom_);
  const bool opaque = (pixel >> 24) == 0xFF;
#if defined(__SSE2__)
  const __m128i half = _mm_set1_epi64x(static_cast<long long>(mixes.halves));
#endif
  for (int r = r0; r < r1; ++r) {
    const std::uint8_t* m = values + static_cast<std::ptrdiff_t>(r - y) * stride - x;
    auto* row = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(r) * stride_);
    // The rows of a small box are far apart in memory: ask for one a few on, and its coverage.
    if (r + 4 < r1) {
      const unsigned char* later = data_ + static_cast<std::ptrdiff_t>(r + 4) * stride_;
      for (int c = c0; c < c1; c += 16) __builtin_prefetch(later + c * 4, 1);
      __builtin_prefetch(m + 4 * stride + c0);
    }
    const auto eightAt = [&](int c) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, m + c, 8);
      return eight;
    };
    const auto blendOne = [&](int c) {
      const unsigned v = m[c];
      if (v) row[c] = opaque && v == 255 ? pixel : mixes.blend(row[c], v);
    };
    for (int c = c0; c < c1;) {
      // Most of a text's box is bare, a filled shape's inside a run of whole coverage: both
      // passed over eight at a time.
      if (c + 8 <= c1) {
        const std::uint64_t eight = eightAt(c);
        if (eight == 0) {
          c += 8;
          continue;
        }
        if (eight == ~std::uint64_t{0}) {
          int end = c + 8;
          while (end + 8 <= c1 && eightAt(end) == ~std::uint64_t{0}) end += 8;
          while (end < c1 && m[end] == 255) ++end;
          if (opaque)
            std::fill(row + c, row + end, pixel);
          else
            mixRow(row + c, end - c, mixes.at[255]);
          c = end;
          continue;
        }
#if defined(__SSE2__)
        mixFour(row + c, m + c, mixes, half);
        mixFour(row + c + 4, m + c + 4, mixes, half);
        c += 8;
#else
        for (const int end = c + 8; c < end; ++c) blendOne(c);
#endif
        continue;
      }
      blendOne(c++);
    }
  }
  markDirty(c0, r0, c1, r1);
  return true;
}

bool PixelLayer::blendImage(cairo_t* cr, cairo_surface_t* image, double width, double height) {
  if (!paintsOver(cr) || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
    return false;
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(image, &sx, &sy);
  // The image's pixels on the target's, one for one, over a box of whole pixels.
  const double w = width * scale_, h = height * scale_;
  if (sx != scale_ || sy != scale_ || w != std::floor(w) || h != std::floor(h) || !(w >= 0) ||
      !(h >= 0) || w > cairo_image_surface_get_width(image) ||
      h > cairo_image_surface_get_height(image))
    return false;
  cairo_surface_flush(image);
  cairo_surface_flush(surface_);
  const unsigned char* source = cairo_image_surface_get_data(image);
  if (!source) return false;
  const int sourceStride = cairo_image_surface_get_stride(image);
  const int x0 = static_cast<int>(originX_), y0 = static_cast<int>(originY_);
  const int c0 = std::max(x0, left_), c1 = std::min(x0 + static_cast<int>(w), right_);
  const int r0 = std::max(y0, top_), r1 = std::min(y0 + static_cast<int>(h), bottom_);
  for (int r = r0; r < r1; ++r) {
    const auto* s = reinterpret_cast<const std::uint32_t*>(
                        source + static_cast<std::ptrdiff_t>(r - y0) * sourceStride) -
                    x0;
    auto* d = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(r) * stride_);
    overRow(d + c0, s + c0, c1 - c0);
  }
  markDirty(c0, r0, c1, r1);
  return true;
}

bool PixelLayer::paintKept(cairo_t* cr, std::span<const double> look, Offset origin,
                           const RectArgs& bounds, bool stroke,
                           const std::function<void(cairo_t*)>& path) {
  const Offset start = toPixels(origin);
  const auto within = [](double v, double low, double high) { return v >= low && v <= high; };
  if (!within(start.x, -1e6, 1e6) || !within(start.y, -1e6, 1e6) ||
      !within(bounds.width, 0, 4096) || !within(bounds.height, 0, 4096) ||
      !within(bounds.x, -4096, 4096) || !within(bounds.y, -4096, 4096))
    return false;
  // Cairo's scan conversion moved by whole pixels covers the same pixels moved.
  const double sx = std::floor(start.x), sy = std::floor(start.y);
  const double width = cairo_get_line_width(cr);
  // Kept shapes are ordered by their keys: a look that is not a number has none.
  if (!std::all_of(look.begin(), look.end(), [](double v) { return !std::isnan(v); })) return false;
  std::vector<double> key(look.begin(), look.end());
  key.insert(key.end(),
             {start.x - sx, start.y - sy, scale_, bounds.x, bounds.y, bounds.width, bounds.height,
              double(stroke), stroke ? width : 0, stroke ? double(cairo_get_line_cap(cr)) : 0,
              stroke ? double(cairo_get_line_join(cr)) : 0, double(cairo_get_antialias(cr)),
              double(cairo_get_fill_rule(cr)), cairo_get_tolerance(cr)});
  struct Kept {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> values;
  };
  struct Shapes {
    std::map<std::vector<double>, Kept> kept;
    std::size_t bytes = 0;               // of the kept coverage, bounded
    std::set<std::vector<double>> seen;  // painted once by Cairo
  };
  thread_local Shapes shapes;
  auto at = shapes.kept.find(key);
  if (at == shapes.kept.end()) {
    // A shape painted once at a place (one moving with the chart) is not worth keeping.
    if (shapes.seen.insert(key).second) {
      if (shapes.seen.size() > 4096) shapes.seen = {key};
      return false;
    }
    const double reach = (stroke ? width * scale_ : 0) + 3;
    Kept k;
    k.left = static_cast<int>(std::floor(bounds.x * scale_ - reach));
    k.top = static_cast<int>(std::floor(bounds.y * scale_ - reach));
    k.width = static_cast<int>(std::ceil((bounds.x + bounds.width) * scale_ + reach)) + 1 - k.left;
    k.height = static_cast<int>(std::ceil((bounds.y + bounds.height) * scale_ + reach)) + 1 - k.top;
    // Small shapes only, and a few megabytes of them.
    constexpr std::size_t kMostBytes = 8 << 20;
    const auto bytes = static_cast<std::size_t>(k.width) * k.height;
    if (bytes > (1u << 16)) return false;
    if (shapes.kept.size() >= 1024 || shapes.bytes + bytes > kMostBytes)
      shapes.kept.clear(), shapes.bytes = 0;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, k.width, k.height);
    cairo_t* m = cairo_create(mask);
    const cairo_matrix_t matrix{scale_, 0, 0, scale_, start.x - sx - k.left, start.y - sy - k.top};
    cairo_set_matrix(m, &matrix);
    cairo_set_antialias(m, cairo_get_antialias(cr));
    cairo_set_fill_rule(m, cairo_get_fill_rule(cr));
    cairo_set_tolerance(m, cairo_get_tolerance(cr));
    cairo_set_line_width(m, width);
    cairo_set_line_cap(m, cairo_get_line_cap(cr));
    cairo_set_line_join(m, cairo_get_line_join(cr));
    cairo_set_miter_limit(m, cairo_get_miter_limit(cr));
    path(m);
    if (stroke)
      cairo_stroke(m);
    else
      cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS && data) {
      k.values.resize(static_cast<std::size_t>(k.width) * k.height);
      for (int r = 0; r < k.height; ++r)
        std::memcpy(k.values.data() + static_cast<std::size_t>(r) * k.width, data + r * stride,
                    k.width);
    }
    cairo_surface_destroy(mask);
    if (k.values.empty()) return false;
    shapes.bytes += bytes;
    at = shapes.kept.emplace(std::move(key), std::move(k)).first;
  }
  const Kept& k = at->second;
  return blendCoverage(cr, static_cast<int>(sx) + k.left, static_cast<int>(sy) + k.top, k.width,
                       k.height, k.values.data(), k.width, false);
}

void fillRectangles(cairo_t* cr, PixelLayer* pixels, std::span<const RectArgs> rects) {
  if (pixels && pixels->fillRectangles(cr, rects)) return;
  for (const auto& r : rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_fill(cr);
}

void strokeRound(cairo_t* cr, PixelLayer* pixels, std::span<const Offset> points) {
  if (pixels && pixels->strokeRound(cr, points)) return;
  polylinePath(cr, points);
  cairo_stroke(cr);
}

void paintShape(cairo_t* cr, PixelLayer* pixels, Paint paint, std::span<const double> look,
                Offset origin, const RectArgs& bounds,
                const std::function<void(cairo_t*, Offset)>& path) {
  const bool stroke = paint == Paint::Stroke;
  if (pixels && pixels->paintKept(cr, look, origin, bounds, stroke, [&](cairo_t* m) {
        path(m, Offset{0, 0});
      }))
    return;
  path(cr, origin);
  if (stroke)
    cairo_stroke(cr);
  else
    cairo_fill(cr);
}

void polylinePath(cairo_t* cr, std::span<const Offset> points) {
  bool open = false;
  for (const auto& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      open = false;
      continue;
    }
    if (open)
      cairo_line_to(cr, p.x, p.y);
    else
      cairo_move_to(cr, p.x, p.y);
    open = true;
  }
}

}  // namespace drawings::paint
