#include "chart/liquidity/liquidity_heatmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>

#include <glib.h>

#include "chart/model/my_chart_state.h"
#include "market_data/book/order_book_depth_stream.h"
#include "platform/json_events.h"
#include "platform/json_worker.h"
#include "platform/net/http_body_text.h"

namespace chart {
namespace {

constexpr std::int64_t kIsolationGapMs = 30000;

// A JSON number cut to its whole part; none for other types and for values an int64 cannot hold.
std::optional<std::int64_t> wholeOf(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (!v.is_number_float()) return std::nullopt;
  const double d = std::trunc(v.get<double>());
  if (!(std::fabs(d) < 9.2e18)) return std::nullopt;
  return static_cast<std::int64_t>(d);
}
constexpr int kNeighbourRows = 8;

// The builder's working buffers, kept between images on the thread that builds them: a new
// image every sample would otherwise take fresh pages (and their faults) each time.
struct HeatScratch {
  std::vector<float> cells;
  std::vector<char> bright;
  std::vector<Argb> brightColour;
  std::vector<float> brightBase;
  std::vector<std::uint32_t> high, low;
};

HeatScratch& heatScratch() {
  static thread_local HeatScratch scratch;
  return scratch;
}

template <typename Grid>
std::int64_t midBucket(const Grid& g) {
  return static_cast<std::int64_t>(std::floor(g.mid / g.bucketSize));
}

// The elements at the given ranks of positive floats in ascending order, exactly: positive
// floats order as their bits do, so two counting passes over 16-bit halves find them: `high`
// counts the values by their upper halves (the caller's first pass), `visit` hands every value
// to its argument for the second; the values are never copied.
std::uint32_t upperHalf(float v) { return std::bit_cast<std::uint32_t>(v) >> 16; }

template <typename Visit>
std::array<float, 3> ranksOf(const std::vector<std::uint32_t>& high, const Visit& visit,
                             const std::array<std::size_t, 3>& ranks) {
  // Each rank's upper half and what lies below it, then one pass for the lower halves.
  std::array<std::uint32_t, 3> bins{};
  std::array<std::size_t, 3> before{};
  for (std::size_t j = 0; j < 3; ++j) {
    std::size_t below = 0;
    std::uint32_t bin = 0;
    while (below + high[bin] <= ranks[j]) below += high[bin++];
    bins[j] = bin, before[j] = below;
  }
  auto& low = heatScratch().low;
  low.assign(3u << 16, 0);
  visit([&](float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    const std::uint32_t bin = bits >> 16;
    for (std::size_t j = 0; j < 3; ++j)
      if (bin == bins[j]) ++low[(j << 16) | (bits & 0xFFFF)];
  });
  std::array<float, 3> out{};
  for (std::size_t j = 0; j < 3; ++j) {
    std::size_t below = before[j];
    std::uint32_t at = 0;
    while (below + low[(j << 16) | at] <= ranks[j]) below += low[(j << 16) | at++];
    const std::uint32_t bits = bins[j] << 16 | at;
    std::memcpy(&out[j], &bits, 4);
  }
  return out;
}

double level(double logV, double logLow, double span, bool flat) {
  if (flat) return 0.5;
  return std::clamp((logV - logLow) / span, 0.0, 1.0);
}

// The median of a few values (the element at count / 2 in ascending order).
float smallMedian(float* values, int count) {
  for (int i = 1; i < count; ++i) {
    const float v = values[i];
    int j = i;
    for (; j > 0 && values[j - 1] > v; --j) values[j] = values[j - 1];
    values[j] = v;
  }
  return values[count / 2];
}

std::uint8_t byteOf(double v) { return static_cast<std::uint8_t>(v + 0.5); }

// paletteColorAt with the stops' channels and their steps read once: the same arithmetic, per
// cell cheaper (and with int conversions, which cost less than unsigned ones).
class Palette {
 public:
  explicit Palette(const std::vector<Argb>& stops) : stops_(stops) {
    for (Argb s : stops)
      channels_.push_back({double((s >> 24) & 0xFF), double((s >> 16) & 0xFF),
                           double((s >> 8) & 0xFF), double(s & 0xFF)});
    for (std::size_t i = 0; i + 1 < channels_.size(); ++i) {
      std::array<double, 4> step{};
      for (int k = 0; k < 4; ++k) step[k] = channels_[i + 1][k] - channels_[i][k];
      steps_.push_back(step);
    }
  }
  // Inlined into the cell loop: called out of line it costs a tenth of the image.
  [[gnu::always_inline]] Argb at(double t) const {
    const int n = static_cast<int>(channels_.size());
    if (n < 2) return paletteColorAt(stops_, t);
    const double e = std::clamp(t, 0.0, 1.0) * double(n - 1);
    const int i = std::min(static_cast<int>(e), n - 2);
    const double w = e - double(i);
    const auto& a = channels_[i];
    const auto& d = steps_[i];
    Argb out = 0;
    for (int k = 0; k < 4; ++k)
      out |= static_cast<Argb>(static_cast<int>(a[k] + d[k] * w + 0.5)) << (24 - 8 * k);
    return out;
  }

 private:
  std::vector<Argb> stops_;
  std::vector<std::array<double, 4>> channels_;
  std::vector<std::array<double, 4>> steps_;
};

// The run of buckets a grid holds sizes in: all of a whole grid, the kept run of a stored one;
// the buckets outside it hold nothing.
std::size_t keptFirst(const LiquidityGrid&) { return 0; }
std::size_t keptCount(const LiquidityGrid& g) { return g.bids.size(); }
const float* bidsOf(const LiquidityGrid& g) { return g.bids.data(); }
const float* asksOf(const LiquidityGrid& g) { return g.asks.data(); }
std::size_t keptFirst(const StoredLiquidityGrid& g) { return g.first; }
std::size_t keptCount(const StoredLiquidityGrid& g) { return g.kept(); }
const float* bidsOf(const StoredLiquidityGrid& g) { return g.bids(); }
const float* asksOf(const StoredLiquidityGrid& g) { return g.asks(); }

template <typename Grid>
bool usable(const Grid& g) {
  if (!std::isfinite(g.mid) || !(g.mid > 0) || !std::isfinite(g.bucketSize) || !(g.bucketSize > 0))
    return false;
  const std::size_t n = g.bucketCount();
  if (n == 0 || n > kMaxSampleBuckets || g.base < 0) return false;
  if constexpr (std::is_same_v<Grid, LiquidityGrid>) {
    if (n != g.asks.size()) return false;
  } else {
    if (g.first + g.kept() > n) return false;
  }
  // The live grid starts at 95 % of the mid price; a base far from that is not a grid of it.
  const double midIndex = g.mid / g.bucketSize;
  if (!(midIndex < 1e9) || double(g.base) > midIndex + 1 || double(g.base) < 0.9 * midIndex - 1)
    return false;
  // Finite and not below zero (-0 counts as 0), read from the bits so the check runs in
  // vector steps: anything else has the sign bit or an all-ones exponent.
  std::uint32_t bad = 0;
  const std::size_t kept = keptCount(g);
  for (const float* sizes : {bidsOf(g), asksOf(g)})
    for (const float x : std::span(sizes, kept)) {
      const auto bits = std::bit_cast<std::uint32_t>(x);
      bad |= static_cast<std::uint32_t>(bits >= 0x7F800000u) & (bits != 0x80000000u);
    }
  return !bad;
}

// The image over the rows that carry depth (`cells` and the pixels hold those alone: a book's
// depth seldom fills the ±5 %, and the rows outside stay transparent), padded out to every row
// when asked for the whole image.
template <typename Grid>
std::optional<LiquidityHeatmap> build(const std::vector<const Grid*>& all,
                                      const LiquiditySettings& settings, HeatPixels pixels) {
  if (!settings.bids && !settings.asks) return std::nullopt;
  std::vector<const Grid*> s;
  s.reserve(all.size());
  for (const auto* g : all)
    if (g && usable(*g)) s.push_back(g);
  if (s.empty()) return std::nullopt;
  const double bucket = s.back()->bucketSize;
  std::erase_if(s, [bucket](const Grid* g) { return g->bucketSize != bucket; });
  const std::size_t n = s.size();

  // Sparse recorded samples stand alone; their bucket range is cut to the reach of their sizes.
  std::vector<char> isolated(n, 0);
  if (n >= 2) {
    for (std::size_t i = 0; i < n; ++i) {
      const bool before = i == 0 || s[i]->time - s[i - 1]->time >= kIsolationGapMs;
      const bool after = i + 1 == n || s[i + 1]->time - s[i]->time >= kIsolationGapMs;
      isolated[i] = before && after;
    }
  }
  std::optional<std::int64_t> reach;
  for (std::size_t i = 0; i < n; ++i) {
    if (!isolated[i]) continue;
    const auto& g = *s[i];
    const auto m = midBucket(g);
    const float *bids = bidsOf(g), *asks = asksOf(g);
    const auto first = g.base + std::int64_t(keptFirst(g));
    for (std::size_t j = 0; j < keptCount(g); ++j) {
      if (!(bids[j] > 0) && !(asks[j] > 0)) continue;
      const std::int64_t distance = std::llabs(first + std::int64_t(j) - m);
      reach = std::max(reach.value_or(0), distance);
    }
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges(n);
  std::int64_t lo = std::numeric_limits<std::int64_t>::max();
  std::int64_t hi = std::numeric_limits<std::int64_t>::min();
  for (std::size_t i = 0; i < n; ++i) {
    auto first = s[i]->base;
    auto last = s[i]->base + std::int64_t(s[i]->bucketCount()) - 1;
    if (reach) {
      const auto m = midBucket(*s[i]);
      first = std::max(first, m - *reach);
      last = std::min(last, m + *reach);
    }
    ranges[i] = {first, last};
    if (first > last) continue;
    lo = std::min(lo, first);
    hi = std::max(hi, last);
  }
  if (hi < lo) return std::nullopt;

  std::int64_t band = std::max(1, settings.band);
  std::int64_t top = hi / band, bottom = lo / band;
  while (top - bottom + 1 > kHeatMaxRows) {
    band *= 2;
    top = hi / band, bottom = lo / band;
  }
  const int rows = static_cast<int>(top - bottom + 1);
  const std::size_t perColumn = (n + kHeatMaxColumns - 1) / kHeatMaxColumns;
  const int columns = static_cast<int>((n + perColumn - 1) / perColumn);

  // From here each range is cut to the buckets from the first to the last with a size; the
  // rows those reach are the rows that carry depth, from `depthTop` on.
  std::int64_t depthTop = rows, depthBottom = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& g = *s[i];
    auto& [first, last] = ranges[i];
    const auto kept = g.base + std::int64_t(keptFirst(g));
    const auto holds = [&g, kept](std::int64_t k) {
      return bidsOf(g)[k - kept] > 0 || asksOf(g)[k - kept] > 0;
    };
    first = std::max(first, kept);
    last = std::min(last, kept + std::int64_t(keptCount(g)) - 1);
    while (first <= last && !holds(first)) ++first;
    while (last >= first && !holds(last)) --last;
    if (first > last) continue;
    depthTop = std::min(depthTop, top - last / band);
    depthBottom = std::max(depthBottom, top - first / band);
  }
  if (depthBottom < depthTop) return std::nullopt;
  const int depthRows = static_cast<int>(depthBottom - depthTop + 1);

  LiquidityHeatmap map;
  map.columns = columns;
  map.rows = rows;
  map.topBand = top;
  map.bandHeight = bucket * double(band);
  map.endTime = s.back()->time + kHeatSamplePeriodMs;
  map.columnTimes.resize(columns);
  map.pixelTop = static_cast<int>(depthTop);

  // Cells column-major, so a column's neighbours are close in memory; row r of the image is
  // cell r - depthTop of its column.
  const auto at = [depthRows](int c, int r) { return std::size_t(c) * depthRows + r; };
  auto& cells = heatScratch().cells;
  cells.assign(std::size_t(depthRows) * columns, 0.f);
  std::vector<char> isolatedColumn(columns, 1);
  for (int c = 0; c < columns; ++c) {
    const std::size_t from = c * perColumn, to = std::min(n, from + perColumn);
    map.columnTimes[c] = s[from]->time;
    for (std::size_t i = from; i < to; ++i) {
      if (!isolated[i]) isolatedColumn[c] = 0;
      const auto& g = *s[i];
      const auto [first, last] = ranges[i];
      if (first > last) continue;
      float* column = &cells[at(c, 0)];
      const auto offset = first - g.base - std::int64_t(keptFirst(g));
      const float* bids = bidsOf(g) + offset;
      const float* asks = asksOf(g) + offset;
      if (band == 1) {
        // One bucket a row, the rows running down as the buckets run up: the column's first
        // sample sets its cells, later ones raise them; a side switched off adds +0.
        const float bidShare = settings.bids ? 1.f : 0.f, askShare = settings.asks ? 1.f : 0.f;
        float* row = column + (top - first - depthTop);
        const auto count = static_cast<std::ptrdiff_t>(last - first + 1);
        if (i == from) {
          for (std::ptrdiff_t k = 0; k < count; ++k) {
            const float q = bids[k] * bidShare + asks[k] * askShare;
            row[-k] = q > 0 ? q : row[-k];
          }
        } else {
          for (std::ptrdiff_t k = 0; k < count; ++k) {
            const float q = bids[k] * bidShare + asks[k] * askShare;
            row[-k] = q > 0 ? std::max(row[-k], q) : row[-k];
          }
        }
        continue;
      }
      // The band of k counted along, not divided for every bucket.
      std::int64_t bandOf = first / band, within = first % band;
      for (auto k = first; k <= last; ++k, ++bids, ++asks) {
        const float q = (settings.bids ? *bids : 0.f) + (settings.asks ? *asks : 0.f);
        if (q > 0) {
          float& cell = column[top - bandOf - depthTop];
          cell = i == from ? cell + q : std::max(cell, q);
        }
        if (++within == band) within = 0, ++bandOf;
      }
    }
  }

  // The normalisation sample: inner cells with sizes above and below, unless that is nothing
  // or one value; then every cell with a size. The rows next to the depth rows hold nothing,
  // so their first and last are never inner, as the image's are not.
  std::size_t count = 0;
  float minimum = std::numeric_limits<float>::max(), maximum = 0;
  const auto inner = [&cells, depthRows, columns, &at](auto&& take) {
    for (int c = 0; c < columns; ++c) {
      const float* column = &cells[at(c, 0)];
      for (int r = 1; r + 1 < depthRows; ++r)
        if (column[r] > 0 && column[r - 1] > 0 && column[r + 1] > 0) take(column[r]);
    }
  };
  const auto every = [&cells](auto&& take) {
    for (float v : cells)
      if (v > 0) take(v);
  };
  auto& high = heatScratch().high;
  high.assign(1 << 16, 0);
  inner([&](float v) {
    ++count;
    ++high[upperHalf(v)];
    minimum = std::min(minimum, v), maximum = std::max(maximum, v);
  });
  const bool innerSample = count > 0 && minimum != maximum;
  if (!innerSample) {
    count = 0;
    std::ranges::fill(high, 0u);
    every([&](float v) {
      ++count;
      ++high[upperHalf(v)];
    });
  }
  if (count == 0) return std::nullopt;
  const double clip = settings.clip;
  const auto highAt =
      std::min(count - 1, static_cast<std::size_t>(std::floor((1 - clip / 100) * count)));
  const auto typicalAt = std::min(highAt, count / 2);
  const auto lowAt = std::min(typicalAt, static_cast<std::size_t>(std::floor(0.05 * count)));
  const std::array<std::size_t, 3> ranks{highAt, typicalAt, lowAt};
  const auto picked = innerSample ? ranksOf(high, inner, ranks) : ranksOf(high, every, ranks);
  const double highValue = picked[0], typical = picked[1], lowValue = picked[2];
  const double span = std::log(highValue) - std::log(lowValue);
  const bool flat = span <= 1e-9;
  const double typicalLevel =
      flat ? 0.5 : std::clamp((std::log(typical) - std::log(lowValue)) / span, 0.0, 1.0);

  // Lone recorded columns are smoothed with their lone neighbours.
  const bool anyIsolated = std::ranges::any_of(isolatedColumn, [](char c) { return c != 0; });
  std::vector<float> smoothed;
  if (anyIsolated) smoothed = cells;
  for (int c = 0; c < columns && anyIsolated; ++c) {
    if (!isolatedColumn[c]) continue;
    for (int r = 0; r < depthRows; ++r) {
      const float v = cells[at(c, r)];
      if (!(v > 0)) continue;
      double sum = 2.0 * v;
      int neighbours = 0;
      for (int d : {-1, 1}) {
        const int k = c + d;
        if (k < 0 || k >= columns || !isolatedColumn[k] || !(cells[at(k, r)] > 0)) continue;
        sum += cells[at(k, r)];
        ++neighbours;
      }
      smoothed[at(c, r)] = static_cast<float>(sum / (2 + neighbours));
    }
  }

  const Palette palette(liquidityPalette(settings));
  const double threshold = settings.minLevel * typical;
  const double logLow = std::log(lowValue), logHigh = std::log(highValue);
  struct Look {
    Argb colour = 0;
    float alpha = 0, baseAlpha = 0;
    bool bright = false;
  };
  // How one cell with a size at or above the threshold looks.
  // `window` holds the cell's column from kNeighbourRows above to as many below, zeros past
  // the depth rows (a zero is no neighbour), so the neighbours are counted in fixed steps.
  const auto look = [&](int c, int r, const float* window, double logV) {
    const std::size_t i = at(c, r);
    const double v = cells[i];
    if (flat) return Look{palette.at(0.5), 1.f, 1.f, false};
    const double raw = level(logV, logLow, span, flat);
    const double smooth =
        isolatedColumn[c] ? level(std::log(double(smoothed[i])), logLow, span, flat) : raw;
    const double peak = std::clamp((raw - 0.85) / 0.15, 0.0, 1.0);
    double wall = 0;
    // The neighbour ratio only matters above the typical level and below full peak.
    if (raw > typicalLevel && peak < 1) {
      // The ratio exceeds 2 only when the median lies below half the size: when more than
      // half of the neighbours do. Counted without branches; the median only then.
      const float half = static_cast<float>(v / 2);
      int count = 0, belowHalf = 0;
      for (int k = 0; k <= 2 * kNeighbourRows; ++k) {
        const float x = window[k];
        count += x > 0;
        belowHalf += (x > 0) & (x < half);
      }
      count -= 1, belowHalf -= window[kNeighbourRows] < half;  // the cell itself
      if (count == 0 || belowHalf > count / 2) {
        float near[2 * kNeighbourRows];
        int n = 0;
        for (int k = 0; k <= 2 * kNeighbourRows; ++k)
          if (k != kNeighbourRows && window[k] > 0) near[n++] = window[k];
        const double ratio =
            n == 0 ? std::numeric_limits<double>::infinity() : v / smallMedian(near, n);
        if (ratio > 2) wall = std::clamp(std::log(ratio / 2) / std::log(2.5), 0.0, 1.0);
      }
    }
    const double emphasis = std::max(wall, peak);
    const double base = 0.2 * smooth;
    return Look{palette.at(emphasis > 0 ? raw : smooth),
                static_cast<float>(base + (1 - base) * emphasis), static_cast<float>(base),
                emphasis > 0};
  };
  const auto drawn = [&](std::size_t i) {
    const double v = cells[i];
    return v > 0 && v >= threshold;
  };

  // Each cell's pixel is written as its look is known (column by column, so the rows of the
  // image are written a few bytes apart); a dimmed run is written again from what its bright
  // cells kept.
  map.pixels.assign(std::size_t(depthRows) * columns * 4, 0);
  const auto paint = [&map, columns](int c, int r, Argb k, float alpha) {
    const double a = alpha;
    auto* p = &map.pixels[(std::size_t(r) * columns + c) * 4];
    if (!(a > 0)) {
      std::memset(p, 0, 4);
      return;
    }
    // One store for the four bytes.
    const std::uint8_t rgba[4] = {byteOf(((k >> 16) & 0xFF) * a), byteOf(((k >> 8) & 0xFF) * a),
                                  byteOf((k & 0xFF) * a), byteOf(a * 255)};
    std::memcpy(p, rgba, 4);
  };
  auto& bright = heatScratch().bright;
  bright.assign(cells.size(), 0);
  // Read back only for bright cells, so never cleared.
  auto& brightColour = heatScratch().brightColour;
  auto& brightBase = heatScratch().brightBase;
  brightColour.resize(cells.size());
  brightBase.resize(cells.size());
  std::vector<float> padded(std::size_t(depthRows) + 2 * kNeighbourRows, 0.f);
  std::vector<double> logs(depthRows, 0.0);
  for (int c = 0; c < columns; ++c) {
    const float* column = &cells[at(c, 0)];
    std::copy_n(column, depthRows, padded.begin() + kNeighbourRows);
    // The column's logarithms in one run of independent calls, ahead of the branches; sizes
    // at or past the ends of the scale take the ends' (their level is 0 or 1 either way).
    if (!flat)
      for (int r = 0; r < depthRows; ++r) {
        const double v = column[r];
        logs[r] = v <= lowValue ? logLow : v >= highValue ? logHigh : std::log(v);
      }
    for (int r = 0; r < depthRows; ++r) {
      const std::size_t i = at(c, r);
      if (!drawn(i)) continue;
      const auto l = look(c, r, &padded[r], logs[r]);
      if (l.bright) bright[i] = 1, brightColour[i] = l.colour, brightBase[i] = l.baseAlpha;
      paint(c, r, l.colour, l.alpha);
    }
  }

  // A wall that came and went within 30 s (or three columns) is not emphasised. Every row's
  // open run is followed column by column, so the cells are read in memory order.
  if (map.endTime - map.columnTimes[0] >= kIsolationGapMs && columns >= 3) {
    std::vector<int> runStart(depthRows, -1);
    for (int c = 0; c < columns; ++c) {
      const char* column = &bright[at(c, 0)];
      for (int r = 0; r < depthRows; ++r) {
        if (column[r]) {
          if (runStart[r] < 0) runStart[r] = c;
          continue;
        }
        const int a = runStart[r];
        if (a < 0) continue;
        runStart[r] = -1;
        // A run still open at the last column is left as it is.
        if (map.columnTimes[c] - map.columnTimes[a] < kIsolationGapMs || c - a < 3)
          for (int k = a; k < c; ++k) paint(k, r, brightColour[at(k, r)], brightBase[at(k, r)]);
      }
    }
  }
  if (pixels == HeatPixels::Whole && depthRows < rows) {
    std::vector<std::uint8_t> whole(std::size_t(rows) * columns * 4, 0);
    std::ranges::copy(map.pixels, whole.begin() + std::size_t(depthTop) * columns * 4);
    map.pixels = std::move(whole);
    map.pixelTop = 0;
  }
  return map;
}

template <typename Grids>
std::optional<LiquidityHeatmap> buildFrom(const Grids& grids, const LiquiditySettings& settings,
                                          HeatPixels pixels) {
  std::vector<const typename Grids::value_type*> pointers;
  pointers.reserve(grids.size());
  for (const auto& g : grids) pointers.push_back(&g);
  return build(pointers, settings, pixels);
}

}  // namespace

bool isUsableLiquiditySample(const LiquidityGrid& g) { return usable(g); }
bool isUsableLiquiditySample(const StoredLiquidityGrid& g) { return usable(g); }

std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::vector<const LiquidityGrid*>& all,
                                                      const LiquiditySettings& settings,
                                                      HeatPixels pixels) {
  return build(all, settings, pixels);
}

std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::deque<LiquidityGrid>& grids,
                                                      const LiquiditySettings& settings) {
  return buildFrom(grids, settings, HeatPixels::Whole);
}

std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::vector<LiquidityGrid>& grids,
                                                      const LiquiditySettings& settings) {
  return buildFrom(grids, settings, HeatPixels::Whole);
}

std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::deque<StoredLiquidityGrid>& grids,
                                                      const LiquiditySettings& settings,
                                                      HeatPixels pixels) {
  return buildFrom(grids, settings, pixels);
}

void mergeLiquidityHistory(market_data::OrderBookDepthStream& stream,
                           const std::vector<LiquidityGrid>& grids) {
  std::vector<LiquidityGrid> usable;
  for (const auto& g : grids)
    if (isUsableLiquiditySample(g)) usable.push_back(g);
  if (usable.empty()) return;
  stream.liquidity().prependGrids(usable);
  stream.bumpVersion();
}

std::optional<std::vector<float>> decodeLiquidityBands(std::string_view base64) {
  // Read up to the first NUL, as a C string would be; decoded straight into the floats.
  const std::size_t length = std::min(base64.find('\0'), base64.size());
  std::vector<float> out((length / 4 * 3 + 3) / 4 + 1);
  gint state = 0;
  guint save = 0;
  const gsize bytes = g_base64_decode_step(base64.data(), length,
                                           reinterpret_cast<guchar*>(out.data()), &state, &save);
  if (bytes % 4 != 0) return std::nullopt;
  out.resize(bytes / 4);
  if constexpr (std::endian::native == std::endian::big)
    for (auto& f : out) f = std::bit_cast<float>(std::byteswap(std::bit_cast<std::uint32_t>(f)));
  return out;
}

namespace {

// The samples read as the text's events go by, with the rules of readLiquidityHistory: no tree
// is built, and the bands are decoded from the reader's own string.
class HistoryEvents final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<LiquidityGrid> take() {
    if (!samplesOk_) return {};
    if (count_ > kHeatMaxSamples) {
      const std::size_t first = count_ - kHeatMaxSamples;
      std::erase_if(read_, [first](const Read& r) { return r.index < first; });
    }
    std::vector<LiquidityGrid> out;
    out.reserve(read_.size());
    for (auto& r : read_) out.push_back(std::move(r.grid));
    return out;
  }

  bool null() override { return scalar(Value::Other); }
  bool boolean(bool) override { return scalar(Value::Other); }
  bool number_integer(number_integer_t v) override {
    number_ = static_cast<double>(v), whole_ = v;
    return scalar(Value::Integer);
  }
  bool number_unsigned(number_unsigned_t v) override {
    number_ = static_cast<double>(v), whole_ = static_cast<std::int64_t>(v);
    return scalar(Value::Integer);
  }
  bool number_float(number_float_t v, const string_t&) override {
    number_ = v;
    return scalar(Value::Float);
  }
  bool string(string_t& v) override {
    text_ = &v;
    return scalar(Value::String);
  }
  bool binary(binary_t&) override { return scalar(Value::Other); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) topObject_ = true;
    if (!opened(Value::Object)) return false;
    if (depth_ == 3 && samplesArray_) beginSample();
    return true;
  }
  bool end_object() override {
    if (depth_-- == 3 && sample_) endSample();
    return true;
  }
  bool start_array(std::size_t) override {
    const bool samples = depth_ == 1 && samples_;
    if (!opened(Value::Array)) return false;
    if (samples) samplesArray_ = true;
    return true;
  }
  bool end_array() override {
    if (depth_-- == 2) samplesArray_ = false;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) samples_ = k == "samples";
    if (depth_ == 3 && sample_) field_ = fieldOf(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  enum class Value : std::uint8_t { Integer, Float, String, Other, Object, Array };
  enum Field : std::uint8_t { T, Mid, Bucket, Base, Bids, Asks, None };
  struct Read {
    std::size_t index;
    LiquidityGrid grid;
  };

  static Field fieldOf(std::string_view k) {
    if (k == "t") return T;
    if (k == "mid") return Mid;
    if (k == "bucket") return Bucket;
    if (k == "base") return Base;
    if (k == "bids") return Bids;
    if (k == "asks") return Asks;
    return None;
  }

  // A value at the top object's level or inside the samples, as a scalar or a container's start.
  void value(Value kind) {
    if (depth_ == 1) {
      if (!samples_) return;
      // The last "samples" of the answer is the one read.
      read_.clear(), count_ = 0;
      samplesOk_ = kind == Value::Array;
    } else if (depth_ == 2 && samplesArray_) {
      ++count_;
    } else if (depth_ == 3 && sample_) {
      put(kind);
    }
  }
  bool scalar(Value kind) {
    if (depth_ == 0) return false;  // not an object: nothing to read
    value(kind);
    return true;
  }
  bool opened(Value kind) {
    if (!topObject_) return false;
    value(kind);
    ++depth_;
    return true;
  }
  void beginSample() {
    sample_ = true;
    have_ = 0;
    grid_ = LiquidityGrid{};
  }
  void put(Value kind) {
    const auto mark = [this](Field f, bool ok) {
      const unsigned bit = 1u << f;
      have_ = ok ? have_ | bit : have_ & ~bit;
    };
    const bool number = kind == Value::Integer || kind == Value::Float;
    switch (field_) {
      case T:
      case Base: {
        std::optional<std::int64_t> whole;
        if (kind == Value::Integer) {
          whole = whole_;
        } else if (kind == Value::Float) {
          const double d = std::trunc(number_);
          if (std::fabs(d) < 9.2e18) whole = static_cast<std::int64_t>(d);
        }
        if (whole) (field_ == T ? grid_.time : grid_.base) = *whole;
        mark(field_, whole.has_value());
        break;
      }
      case Mid:
      case Bucket:
        if (number) (field_ == Mid ? grid_.mid : grid_.bucketSize) = number_;
        mark(field_, number);
        break;
      case Bids:
      case Asks: {
        std::optional<std::vector<float>> sizes;
        if (kind == Value::String) sizes = decodeLiquidityBands(*text_);
        if (sizes) (field_ == Bids ? grid_.bids : grid_.asks) = std::move(*sizes);
        mark(field_, sizes.has_value());
        break;
      }
      case None:
        break;
    }
  }
  void endSample() {
    sample_ = false;
    if (have_ == 0b111111 && isUsableLiquiditySample(grid_))
      read_.push_back({count_ - 1, std::move(grid_)});
  }

  std::vector<Read> read_;
  LiquidityGrid grid_;
  const string_t* text_ = nullptr;
  std::size_t count_ = 0;
  double number_ = 0;
  std::int64_t whole_ = 0;
  int depth_ = 0;
  unsigned have_ = 0;
  Field field_ = None;
  bool topObject_ = false;
  bool samples_ = false;
  bool samplesOk_ = false;
  bool samplesArray_ = false;
  bool sample_ = false;
};

}  // namespace

std::vector<LiquidityGrid> parseLiquidityHistory(std::string_view body) {
  if (body.size() > kMaxLiquidityHistoryBody) return {};
  HistoryEvents events;
  if (!platform::readJsonEvents(body, events)) return {};
  return events.take();
}

std::vector<LiquidityGrid> readLiquidityHistory(const nlohmann::json& json) {
  std::vector<LiquidityGrid> out;
  if (!json.is_object()) return out;
  const auto samples = json.find("samples");
  if (samples == json.end() || !samples->is_array()) return out;
  const std::size_t first =
      samples->size() > kHeatMaxSamples ? samples->size() - kHeatMaxSamples : 0;
  out.reserve(samples->size() - first);
  for (std::size_t i = first; i < samples->size(); ++i) {
    const auto& o = (*samples)[i];
    if (!o.is_object()) continue;
    const auto t = o.find("t"), mid = o.find("mid"), bucket = o.find("bucket"),
               base = o.find("base"), bids = o.find("bids"), asks = o.find("asks");
    if (t == o.end() || mid == o.end() || !mid->is_number() || bucket == o.end() ||
        !bucket->is_number() || base == o.end() || bids == o.end() || !bids->is_string() ||
        asks == o.end() || !asks->is_string())
      continue;
    const double midPrice = mid->get<double>(), bucketSize = bucket->get<double>();
    // A time or base written with a fraction counts by its whole part.
    const auto time = wholeOf(*t), baseIndex = wholeOf(*base);
    if (!time || !baseIndex) continue;
    auto bidSizes = decodeLiquidityBands(bids->get_ref<const std::string&>());
    auto askSizes = decodeLiquidityBands(asks->get_ref<const std::string&>());
    if (!bidSizes || !askSizes) continue;
    LiquidityGrid g;
    g.time = *time;
    g.mid = midPrice;
    g.bucketSize = bucketSize;
    g.base = *baseIndex;
    g.bids = std::move(*bidSizes);
    g.asks = std::move(*askSizes);
    if (isUsableLiquiditySample(g)) out.push_back(std::move(g));
  }
  return out;
}

void fetchLiquidityHistory(MyChartState& state) {
  const auto& stream = state.liquidity().depthStream;
  const auto api = state.services().sessionApi();
  if (!stream || stream->historyPrefilled || !api || !api->signedIn()) return;
  stream->historyPrefilled = true;
  core::ApiRequest request;
  request.path = "/dashboard/liquidity-history";
  request.repeatedQuery = {{"symbol", stream->symbol()}, {"hours", "3.0"}};  // in this order
  request.decodeOffMainThread = true;
  request.maxBodyBytes = kMaxLiquidityHistoryBody;
  state.liquidity().liquidityHistoryCall = api->send(
      std::move(request), [weak = std::weak_ptr<market_data::OrderBookDepthStream>(stream)](
                              platform::Result<platform::HttpResponse> response) {
        if (!response || response->status < 200 || response->status > 299 || weak.expired()) return;
        // The text is read straight into samples on a worker, without a tree; the main loop
        // only merges them.
        auto grids = std::make_shared<std::vector<LiquidityGrid>>();
        platform::detail::runOnWorker(
            [grids, contentType = response->header("content-type"),
             body = std::move(response->body)]() mutable {
              try {
                if (const auto text = platform::decodeBodyText(contentType, body))
                  *grids = parseLiquidityHistory(*text);
              } catch (...) {
                grids->clear();  // a failed read is ignored like a failed answer
              }
              std::string().swap(body);
            },
            [weak, grids] {
              const auto target = weak.lock();
              if (target && !grids->empty()) mergeLiquidityHistory(*target, *grids);
            });
      });
}

}  // namespace chart
