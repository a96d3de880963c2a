// The liquidity heat image from small sample histories: pixel checksums of the fixtures (one
// sample, the bucket filter, a flat image, band doubling, many samples to fewer columns, short
// bright runs, depth in a few buckets of a wide grid), the grids as a stream stores them and the
// image of the rows with depth, the switches, bad samples skipped, the band decoding and the
// history merge.

#include "chart/liquidity/liquidity_heatmap.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "market_data/book/order_book_depth_stream.h"
#include "support/main_loop.h"
#include "support/service_test.h"

namespace {

using chart::LiquidityHeatmap;
using chart::LiquiditySettings;
using market_data::LiquidityGrid;

// Start time of the sample histories in milliseconds. Tests add offsets to it, such as 5,000 for
// the next live sample, and expect column times relative to it.
constexpr std::int64_t kT0 = 1'709'251'200'000;

// A grid around `mid` with buckets of 1: sizes by bucket offset from the base.
LiquidityGrid grid(std::int64_t time, double mid, std::vector<float> bids, std::vector<float> asks,
                   double bucket = 1) {
  LiquidityGrid g;
  g.time = time;
  g.mid = mid;
  g.bucketSize = bucket;
  // The base is a bucket number, not a price: mid 100 with buckets of 1 gives 95, and with buckets
  // of 2 it gives floor(47.5) = 47. Entry i of either side then belongs to bucket base + i.
  g.base = static_cast<std::int64_t>(std::floor(0.95 * mid / bucket));
  g.bids = std::move(bids);
  g.asks = std::move(asks);
  return g;
}

// Sizes that vary by bucket, so the image is not flat.
std::vector<float> ramp(int n, float scale, int salt = 0) {
  std::vector<float> v(n);
  // Because 7 and 11 share no factor, eleven entries in a row take each of the values 1 to 11
  // times the scale exactly once: 1, 8, 4 and so on. The salt shifts where the cycle starts, so
  // samples differ from each other.
  for (int i = 0; i < n; ++i) v[i] = scale * (1 + float((i * 7 + salt * 3) % 11));
  return v;
}

std::uint64_t checksum(const LiquidityHeatmap& m) {
  // Each byte is mixed in by xor and then a multiplication that wraps at 64 bits, so the order of
  // the bytes matters. Both constants are part of all the stored fixtures; changing either
  // invalidates them together. Only pixels are hashed, so tests that care about rows, columns or
  // times check those separately.
  std::uint64_t h = 1469598103934665603ull;
  for (auto b : m.pixels) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::uint32_t rgba(const LiquidityHeatmap& m, int row, int column) {
  // Pixels are stored row by row, four bytes each. The result has red in the top byte and alpha in
  // the lowest, which is why callers take alpha with & 0xFF. Row and column are not range checked.
  const auto* p = &m.pixels[(std::size_t(row) * m.columns + column) * 4];
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

int shaded(const LiquidityHeatmap& m) {
  int count = 0;
  // Starting at byte 3 and stepping by 4 visits just the alpha bytes, so this counts the cells
  // that are not fully transparent.
  for (std::size_t i = 3; i < m.pixels.size(); i += 4) count += m.pixels[i] > 0;
  return count;
}

// Samples 5 seconds apart with the same mid, hence the same base: by default buckets 95 to 105.
// The asks are twice the scale of the bids and use another salt, so leaving out a side changes the
// image.
std::vector<LiquidityGrid> live(int n, double mid = 100, int buckets = 11) {
  std::vector<LiquidityGrid> out;
  for (int i = 0; i < n; ++i)
    out.push_back(grid(kT0 + i * 5000LL, mid, ramp(buckets, 1, i), ramp(buckets, 2, i + 5)));
  return out;
}

// Depth in a few buckets of a wide grid (buckets of 1 from 95 % of a mid near 1000), the mid
// walking: most rows of the image hold nothing.
std::vector<LiquidityGrid> sparse(int n, std::int64_t step = 5000) {
  std::vector<LiquidityGrid> out;
  for (int i = 0; i < n; ++i) {
    // The mid swings between 994 and 1006, so the base moves from sample to sample and the same
    // entry can mean another bucket in the next one.
    const double mid = 1000 + 6 * std::sin(i / 4.0);
    auto g = grid(kT0 + i * step, mid, std::vector<float>(101, 0), std::vector<float>(101, 0));
    // Entry of the bucket that holds the mid. For mid 1000 the base is 950 and m is 50: bids go to
    // entries 49 down to 46 and asks to 50 up to 53. Five percent of the mid stays near 50, so the
    // writes remain inside the 101 entries.
    const auto m = static_cast<std::int64_t>(std::floor(mid)) - g.base;
    for (int k = 0; k < 4; ++k) {
      // The added 1 and 2 keep these sizes above zero (bids 1 to 7, asks 2 to 6), so eight buckets
      // of each sample carry depth whatever i is.
      g.bids[m - 1 - k] = float(1 + (i * 5 + k * 3) % 7);
      g.asks[m + k] = float(2 + (i * 3 + k) % 5);
    }
    out.push_back(std::move(g));
  }
  return out;
}

// One history with its settings and the checksum of its whole image. Two tests run the same cases,
// one from full grids and one from stored grids, so both ways of holding a history are tied to one
// fixture.
struct SparseCase {
  const char* name;
  std::vector<LiquidityGrid> samples;
  LiquiditySettings settings;
  std::uint64_t checksum;
};

std::vector<SparseCase> sparseCases() {
  std::vector<SparseCase> cases;
  cases.push_back({"live", sparse(40), {}, 12804735068997601858ull});
  LiquiditySettings asks;
  asks.bids = false;
  cases.push_back({"asks only", sparse(40), asks, 4620527509192529372ull});
  LiquiditySettings band;
  // The builder takes a band of 3 as given, although the settings decoder accepts no such choice.
  // The case shows grouping by a number that does not divide the base evenly.
  band.band = 3;
  cases.push_back({"band of three", sparse(40), band, 2306900974270543931ull});
  LiquiditySettings thin;
  thin.minLevel = 1;
  cases.push_back({"thin levels hidden", sparse(40), thin, 8794359605416954316ull});
  // Recorded samples a minute apart (alone, cut to their reach), then the live ones.
  auto recorded = sparse(6, 60000);
  // The comma keeps both steps in the loop body. The recorded samples end at 300,000 ms after the
  // start and the shifted ones begin at 400,000, so the joined history stays in time order.
  for (auto& g : sparse(20)) g.time += 400000, recorded.push_back(g);
  cases.push_back({"recorded then live", recorded, {}, 7994295435464027524ull});
  // A wall at one bucket for two columns, then gone.
  auto wall = sparse(12);
  for (int i : {3, 4}) wall[i].bids[40] = 500;
  cases.push_back({"a wall that came and went", wall, {}, 3363495130888746117ull});
  // Depth in the first and the last bucket of every sample: every row carries depth.
  auto edges = sparse(8);
  for (auto& g : edges) g.bids[0] = 3, g.asks[100] = 4;
  // The test of the depth rows compares against this name: it is the one case where cutting away
  // empty rows must save nothing. Renaming it here alone would break that expectation.
  cases.push_back({"depth at both ends", edges, {}, 13443387832313566527ull});
  return cases;
}

TEST(LiquidityHeatmap, DepthInAFewBucketsOfAWideGrid) {
  for (const auto& c : sparseCases()) {
    const auto map = chart::buildLiquidityHeatmap(c.samples, c.settings);
    ASSERT_TRUE(map) << c.name;
    // The checksum does not know the image's shape, so the buffer is first held to four bytes for
    // each cell of rows times columns.
    EXPECT_EQ(map->pixels.size(), std::size_t(map->rows) * map->columns * 4) << c.name;
    EXPECT_EQ(checksum(*map), c.checksum) << c.name;
  }
}

// What a depth stream keeps: the grids cut to their depth give the same image, and the image
// of the rows that carry depth is the whole image's rows from pixelTop on, the rest of which
// is transparent.
TEST(LiquidityHeatmap, StoredGridsAndTheDepthRowsGiveTheSameImage) {
  for (const auto& c : sparseCases()) {
    std::deque<market_data::StoredLiquidityGrid> stored;
    // The builder takes stored grids in a deque as well as full grids in a vector. Cutting a grid
    // to its depth must not shift its buckets, or the checksum below would differ from the one the
    // full grids give.
    for (const auto& g : c.samples) stored.push_back(market_data::storeLiquidityGrid(g));
    const auto whole = chart::buildLiquidityHeatmap(stored, c.settings);
    const auto depth =
        chart::buildLiquidityHeatmap(stored, c.settings, chart::HeatPixels::DepthRows);
    ASSERT_TRUE(whole && depth) << c.name;
    EXPECT_EQ(checksum(*whole), c.checksum) << c.name;
    EXPECT_EQ(whole->pixelTop, 0) << c.name;
    // All the geometry is equal, including the row count: with DepthRows the map still describes
    // the full image, while its pixels hold fewer rows. The rows really present have to be derived
    // from the pixel size and pixelTop.
    EXPECT_EQ(std::tie(depth->columns, depth->rows, depth->topBand, depth->bandHeight,
                       depth->columnTimes, depth->endTime),
              std::tie(whole->columns, whole->rows, whole->topBand, whole->bandHeight,
                       whole->columnTimes, whole->endTime))
        << c.name;
    const std::size_t row = std::size_t(whole->columns) * 4;
    // Position of the depth rows inside the whole image, in bytes. With 40 columns a row is 160
    // bytes, so a pixelTop of 5 would start the slice at byte 800.
    const std::size_t from = std::size_t(depth->pixelTop) * row;
    const std::size_t to = from + depth->pixels.size();
    // These two assertions must come before the comparisons. They establish that the slice is made
    // of full rows and ends inside the whole image; otherwise the iterators below could run past
    // its end.
    ASSERT_EQ(depth->pixels.size() % row, 0u) << c.name;
    ASSERT_LE(to, whole->pixels.size()) << c.name;
    EXPECT_TRUE(std::equal(depth->pixels.begin(), depth->pixels.end(),
                           whole->pixels.begin() + std::ptrdiff_t(from)))
        << c.name;
    // With the next check this covers the bytes before and after the slice, so no row that carries
    // colour can have been left out of the depth image.
    EXPECT_TRUE(std::all_of(whole->pixels.begin(), whole->pixels.begin() + std::ptrdiff_t(from),
                            [](std::uint8_t b) { return b == 0; }))
        << c.name;
    EXPECT_TRUE(std::all_of(whole->pixels.begin() + std::ptrdiff_t(to), whole->pixels.end(),
                            [](std::uint8_t b) { return b == 0; }))
        << c.name;
    // The slice must be strictly smaller in each case but the one with depth at both ends. The
    // name is turned into a string because comparing two char pointers would compare addresses.
    EXPECT_EQ(to - from < whole->pixels.size(), std::string(c.name) != "depth at both ends")
        << c.name;
  }
}

TEST(LiquidityHeatmap, OneSampleCoversItsWholeRange) {
  const auto map = chart::buildLiquidityHeatmap(live(1), LiquiditySettings{});
  ASSERT_TRUE(map);
  EXPECT_EQ(map->columns, 1);
  EXPECT_EQ(map->rows, 11);  // buckets 95 to 105, not cut to a reach
  EXPECT_EQ(map->topBand, 105);
  EXPECT_EQ(map->bandHeight, 1);
  EXPECT_EQ(map->columnTimes, std::vector<std::int64_t>{kT0});
  // A lone sample has no successor to end its column, yet the column still gets a width of 5,000
  // ms.
  EXPECT_EQ(map->endTime, kT0 + 5000);
  // One column of eleven rows is eleven cells, so ten shaded cells mean that exactly one is
  // transparent.
  EXPECT_EQ(shaded(*map), 10) << "the smallest size sits at level 0: transparent";
  EXPECT_EQ(checksum(*map), 17711928049309372517ull) << "fixture checksum";
}

TEST(LiquidityHeatmap, SwitchesChooseTheSides) {
  LiquiditySettings off;
  // With neither side wanted there is no image at all, not a transparent one.
  off.bids = off.asks = false;
  EXPECT_FALSE(chart::buildLiquidityHeatmap(live(3), off));
  // Asks only: a sample with bids alone gives nothing, also to the normalisation.
  LiquiditySettings asks;
  asks.bids = false;
  // The sample itself is good, but its asks are all zero. With the bids switched off no depth is
  // left, and the builder answers with nothing, as it does when both sides are off.
  std::vector<LiquidityGrid> bidsOnly{grid(kT0, 100, ramp(11, 1), std::vector<float>(11, 0))};
  EXPECT_FALSE(chart::buildLiquidityHeatmap(bidsOnly, asks));
  const auto both = chart::buildLiquidityHeatmap(live(4), LiquiditySettings{});
  const auto askSide = chart::buildLiquidityHeatmap(live(4), asks);
  ASSERT_TRUE(both && askSide);
  // This guards the switch itself: if it were ignored, both images would be equal, even after the
  // fixture had been recomputed.
  EXPECT_NE(checksum(*both), checksum(*askSide));
  EXPECT_EQ(checksum(*askSide), 16217567779364043991ull) << "fixture checksum";
}

TEST(LiquidityHeatmap, OnlyTheNewestBucketCounts) {
  auto samples = live(3);
  // The extra sample is good but has buckets of 2, while the newest has buckets of 1. Its sizes
  // are nine times larger, so if it took part even in the scaling alone, the checksum would differ
  // from that of the three plain samples.
  samples.insert(samples.begin(), grid(kT0 - 5000, 100, ramp(6, 9), ramp(6, 9), 2));
  const auto map = chart::buildLiquidityHeatmap(samples, LiquiditySettings{});
  ASSERT_TRUE(map);
  EXPECT_EQ(map->columns, 3);
  EXPECT_EQ(map->columnTimes.front(), kT0);
  EXPECT_EQ(checksum(*map), checksum(*chart::buildLiquidityHeatmap(live(3), LiquiditySettings{})));
}

TEST(LiquidityHeatmap, AFlatImageIsShadedAtTheMiddleColourUnlessThinLevelsAreHidden) {
  std::vector<LiquidityGrid> flat;
  for (int i = 0; i < 3; ++i)
    flat.push_back(
        grid(kT0 + i * 5000LL, 100, std::vector<float>(11, 4), std::vector<float>(11, 0)));
  // All sizes are equal, so there is no spread from which to derive a level. The two loops pin
  // down how such an image meets the threshold: it passes at 0 and 1 and is hidden at 2 and 3.
  for (double minLevel : {0.0, 1.0}) {
    LiquiditySettings s;
    s.minLevel = minLevel;
    const auto map = chart::buildLiquidityHeatmap(flat, s);
    ASSERT_TRUE(map);
    // Three columns of eleven rows, each cell shaded, although the asks are zero throughout.
    EXPECT_EQ(shaded(*map), 33);
    // The middle glow stop, opaque.
    EXPECT_EQ(rgba(*map, 5, 1), 0x1FA7C4FFu);
  }
  for (double minLevel : {2.0, 3.0}) {
    LiquiditySettings s;
    s.minLevel = minLevel;
    const auto map = chart::buildLiquidityHeatmap(flat, s);
    // Hiding each cell still gives a map with its rows and columns. That differs from a history
    // without depth on the chosen sides, which gives none.
    ASSERT_TRUE(map);
    EXPECT_EQ(shaded(*map), 0);
  }
}

TEST(LiquidityHeatmap, AWideRangeDoublesTheBandUntilItFits) {
  // 8,000 buckets of 1 from 95,000: band 5 gives 1,600 rows, 10 gives 800, 20 gives 400.
  std::vector<LiquidityGrid> wide{grid(kT0, 100000, ramp(8000, 1), ramp(8000, 1))};
  LiquiditySettings s;
  s.band = 5;
  const auto map = chart::buildLiquidityHeatmap(wide, s);
  ASSERT_TRUE(map);
  // The limit lies at 600 rows. Doubling goes on from the chosen band of 5, so 800 rows are still
  // too many and the image ends at 400, not near the limit.
  EXPECT_LE(map->rows, 600);
  EXPECT_EQ(map->bandHeight, 20);
  // The rows are counted between band numbers, each a bucket number divided by 20 and rounded
  // down. The last bucket is 95000 + 8000 − 1 = 102999, so the bands run from 4750 to 5149, which
  // makes 400 rows.
  EXPECT_EQ(map->rows, 102999 / 20 - 95000 / 20 + 1);
  EXPECT_EQ(checksum(*map), 1954324617211459288ull) << "fixture checksum";
}

TEST(LiquidityHeatmap, ManySamplesShareColumnsAndTheSecondOnlyRaisesCells) {
  // Twice as many samples as columns: 2,100 samples are too many for a column each, so they are
  // taken in pairs.
  EXPECT_EQ(chart::buildLiquidityHeatmap(live(2100), LiquiditySettings{})->columns, 1050);
  // Two samples a column; the second of column 0 is lower at bucket 10 and a wall at bucket 90.
  std::vector<LiquidityGrid> samples;
  for (int i = 0; i < 2100; ++i)
    samples.push_back(grid(kT0 + i * 5000LL, 1000, ramp(101, 1), ramp(101, 1)));
  // The ramp holds 5 at entry 10. Column 0 then sees 5 and 0.25 while column 1 sees 5 twice, so
  // equal colours are possible only if the larger sample wins. Adding the samples or letting the
  // later one replace the earlier would tell the columns apart.
  samples[1].bids[10] = samples[1].asks[10] = 0.25f;
  samples[1].bids[90] = 400;
  const auto map = chart::buildLiquidityHeatmap(samples, LiquiditySettings{});
  ASSERT_TRUE(map);
  EXPECT_EQ(map->columns, 1050);
  // A column carries the time of its first sample: column 1 holds samples 2 and 3, and sample 2
  // lies 10,000 ms after the start.
  EXPECT_EQ(map->columnTimes[1], kT0 + 10000);
  // Row 0 is the highest band, so the row number falls as the bucket rises. The formula needs
  // bands of one bucket, which holds for a grid of 101 buckets and the default band.
  const auto row = [&](int offset) { return static_cast<int>(map->topBand - (950 + offset)); };
  EXPECT_EQ(rgba(*map, row(10), 0), rgba(*map, row(10), 1)) << "a lower second sample is no sum";
  EXPECT_GT(rgba(*map, row(90), 0) & 0xFF, rgba(*map, row(90), 1) & 0xFF)
      << "a higher one raises the cell";
  EXPECT_EQ(checksum(*map), 11114663317035570706ull) << "fixture checksum";
}

TEST(LiquidityHeatmap, ABrightRunThatEndedSoonIsDimmed) {
  // A wall at one bucket for two columns, then gone; the newest column has another wall.
  auto samples = live(10);
  // Ten samples get a column each, so the wall fills columns 3 and 4 of the row of bucket 97. It
  // ends well before the newest column, which is what makes its cells eligible for dimming.
  for (int i : {3, 4}) samples[i].bids[2] = 500;
  const auto map = chart::buildLiquidityHeatmap(samples, LiquiditySettings{});
  ASSERT_TRUE(map);
  const int row = static_cast<int>(map->topBand - (samples[0].base + 2));
  // Alpha alone is compared, since dimming shows there. The bound is half of full opacity; the
  // exact value is left to the checksum.
  EXPECT_LT(rgba(*map, row, 3) & 0xFF, 0x80) << "dimmed to its base alpha";
  auto still = samples;
  for (int i : {7, 8, 9}) still[i].bids[2] = 500;
  // The former wall is flattened so that the row has a single bright run, the one in columns 7 to
  // 9. The row number computed above stays valid because both histories cover the same buckets.
  for (int i : {3, 4}) still[i].bids[2] = 1;
  const auto kept = chart::buildLiquidityHeatmap(still, LiquiditySettings{});
  ASSERT_TRUE(kept);
  EXPECT_EQ(rgba(*kept, row, 9) & 0xFF, 0xFF) << "a run reaching the newest column stays bright";
  EXPECT_EQ(checksum(*map), 10874306502932016992ull) << "fixture checksum";
}

TEST(LiquidityHeatmap, BadSamplesAreSkipped) {
  const auto good = live(3);
  const auto reference = chart::buildLiquidityHeatmap(good, LiquiditySettings{});
  ASSERT_TRUE(reference);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<LiquidityGrid> bad;
  // The grid is built with a good mid and broken afterwards. Passing NaN, infinity or a zero
  // bucket to the helper would put it into the computation of the base, where the cast to an
  // integer has no defined result.
  for (double mid : {0.0, -5.0, nan, std::numeric_limits<double>::infinity()})
    bad.push_back(grid(kT0 - 20000, 100, ramp(11, 1), ramp(11, 1))), bad.back().mid = mid;
  for (double bucket : {0.0, -1.0, nan})
    bad.push_back(grid(kT0 - 20000, 100, ramp(11, 1), ramp(11, 1))), bad.back().bucketSize = bucket;
  bad.push_back(grid(kT0 - 20000, 100, ramp(11, 1), ramp(10, 1)));  // unequal lengths
  bad.push_back(grid(kT0 - 20000, 100, {}, {}));
  // Two bases that do not fit the mid: one below zero, and one at 5000, fifty times the mid of
  // 100.
  bad.push_back(grid(kT0 - 20000, 100, ramp(11, 1), ramp(11, 1))), bad.back().base = -3;
  bad.push_back(grid(kT0 - 20000, 100, ramp(11, 1), ramp(11, 1))), bad.back().base = 5000;
  // A single bad size among good ones is enough to refuse the whole sample; it is not clipped to
  // zero or left out by itself.
  bad.push_back(grid(kT0 - 20000, 100, {1, -2, 3}, {1, 1, 1}));
  bad.push_back(grid(kT0 - 20000, 100, {1, float(nan), 3}, {1, 1, 1}));
  for (const auto& b : bad) {
    EXPECT_FALSE(chart::isUsableLiquiditySample(b));
    // The stored form is tried only when both sides have the same length, so the sample with 11
    // bids and 10 asks is judged in its full form alone.
    if (b.bids.size() == b.asks.size()) {
      EXPECT_FALSE(chart::isUsableLiquiditySample(market_data::storeLiquidityGrid(b)));
    }
    auto mixed = good;
    // Placed between good samples, the bad one must leave no column, gap or change of scale
    // behind: the image has to equal the one built without it.
    mixed.insert(mixed.begin() + 1, b);
    const auto map = chart::buildLiquidityHeatmap(mixed, LiquiditySettings{});
    ASSERT_TRUE(map);
    EXPECT_EQ(checksum(*map), checksum(*reference));
    auto last = good;
    last.push_back(b);  // a bad newest sample does not choose the bucket
    EXPECT_EQ(checksum(*chart::buildLiquidityHeatmap(last, LiquiditySettings{})),
              checksum(*reference));
  }
}

std::string base64(const std::vector<unsigned char>& bytes) {
  // GLib allocates the text, so it is copied into a string and then released with g_free.
  gchar* text = g_base64_encode(bytes.data(), bytes.size());
  std::string out(text);
  g_free(text);
  return out;
}

std::string floats(const std::vector<float>& values) {
  std::vector<unsigned char> bytes(values.size() * 4);
  // Copies the floats' raw bytes, four for each value, lowest byte first: 1.5f is 0x3FC00000 and
  // goes out as 0, 0, 192, 63. On a big-endian host the fixtures would hold other numbers.
  std::memcpy(bytes.data(), values.data(), bytes.size());  // little-endian host
  return base64(bytes);
}

TEST(LiquidityBands, DecodesWholeFloatsOnly) {
  // Six bytes are one and a half floats. The text is refused as a whole; the first float is not
  // rescued.
  EXPECT_FALSE(chart::decodeLiquidityBands(base64({1, 2, 3, 4, 5, 6})));
  const auto two = chart::decodeLiquidityBands(floats({1.5f, -2.25f}));
  ASSERT_TRUE(two);
  EXPECT_EQ(*two, (std::vector<float>{1.5f, -2.25f}));
  // Empty text is a valid band list with no entries, not a failure, hence the direct dereference.
  // Refusing a sample whose bands are both empty is left to the reader of the samples.
  EXPECT_EQ(chart::decodeLiquidityBands("")->size(), 0u);
}

TEST(LiquidityHistoryAnswer, SamplesThatBreakARuleAreSkippedAndTheCountIsCapped) {
  nlohmann::json samples = nlohmann::json::array();
  const auto sample = [&](nlohmann::json fields) {
    nlohmann::json s{{"t", kT0},
                     {"mid", 100.0},
                     {"bucket", 1.0},
                     {"base", 95},
                     {"bids", floats({1, 2, 3})},
                     {"asks", floats({3, 2, 1})}};
    // An empty brace argument arrives as null, not as an empty object, and update would throw on
    // it. The unchanged sample therefore skips the merge.
    if (fields.is_object()) s.update(fields);
    samples.push_back(s);
  };
  sample({});
  sample({{"mid", 0}});
  sample({{"bucket", -1}});
  sample({{"base", -1}});
  sample({{"base", 9000}});
  sample({{"asks", floats({1})}});
  sample({{"bids", base64({1, 2, 3, 4, 5})}});
  sample({{"t", "soon"}});
  sample({{"bids", ""}, {"asks", ""}});
  const auto grids = chart::parseLiquidityHistory(nlohmann::json{{"samples", samples}}.dump());
  // Nine samples go in and only the unchanged first one comes out: each of the others breaks one
  // rule, and none of them spoils the rest of the answer.
  ASSERT_EQ(grids.size(), 1u);
  EXPECT_EQ(grids[0].base, 95);
  EXPECT_EQ(grids[0].asks, (std::vector<float>{3, 2, 1}));

  nlohmann::json many = nlohmann::json::array();
  for (int i = 0; i < 2200; ++i)
    many.push_back({{"t", kT0 + i},
                    {"mid", 100.0},
                    {"bucket", 1.0},
                    {"base", 95},
                    {"bids", floats({1})},
                    {"asks", floats({1})}});
  const auto capped = chart::parseLiquidityHistory(nlohmann::json{{"samples", many}}.dump());
  ASSERT_EQ(capped.size(), 2160u);
  // Of 2,200 samples the cap keeps 2,160, so the first 40 are dropped and the list begins with the
  // one at offset 40.
  EXPECT_EQ(capped.front().time, kT0 + 40) << "the newest are kept";
  // A body one byte over the limit and a text that is no JSON both give an empty list, so a caller
  // needs no separate error path.
  EXPECT_TRUE(
      chart::parseLiquidityHistory(std::string(chart::kMaxLiquidityHistoryBody + 1, ' ')).empty());
  EXPECT_TRUE(chart::parseLiquidityHistory("{").empty());
}

TEST(LiquidityHistoryAnswer, EachSampleIsReadOrSkipped) {
  const nlohmann::json good{{"t", kT0},   {"mid", 100.0},           {"bucket", 1.0},
                            {"base", 95}, {"bids", floats({1, 2})}, {"asks", floats({2, 1})}};
  const struct {
    const char* name;
    nlohmann::json change;  // merged into the good sample; null: the sample is this value
    // Fractions are cut off, not rounded: a base of 95.9 is expected as 95, and 0.75 ms more
    // leaves the time as it was.
    std::optional<std::pair<std::int64_t, std::int64_t>> timeAndBase;  // none: skipped
  } cases[] = {
      {"whole", nlohmann::json::object(), std::pair{kT0, std::int64_t{95}}},
      {"time with a fraction", {{"t", double(kT0) + 0.75}}, std::pair{kT0, std::int64_t{95}}},
      {"base with a fraction", {{"base", 95.9}}, std::pair{kT0, std::int64_t{95}}},
      {"bids of 8 bytes, asks of 12", {{"asks", floats({1, 2, 3})}}, std::nullopt},
      {"bids of 6 bytes", {{"bids", base64({0, 0, 128, 63, 0, 0})}}, std::nullopt},
      {"empty bands", {{"bids", ""}, {"asks", ""}}, std::nullopt},
      {"time as text", {{"t", "soon"}}, std::nullopt},
      {"base as text", {{"base", "95"}}, std::nullopt},
      {"bands not text", {{"bids", nlohmann::json::array({1, 2})}}, std::nullopt},
      {"not an object", nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json sample = good;
    // Null marks the case where the sample is no object. It is replaced by a list, because merging
    // fields could only ever produce another object.
    if (c.change.is_null())
      sample = nlohmann::json::array({1});
    else
      sample.update(c.change);
    const nlohmann::json answer{{"samples", {sample}}};
    // The tree and the text are read by the same rules.
    for (const auto& grids :
         {chart::readLiquidityHistory(answer), chart::parseLiquidityHistory(answer.dump())}) {
      ASSERT_EQ(grids.size(), c.timeAndBase ? 1u : 0u);
      if (!c.timeAndBase) continue;
      EXPECT_EQ(grids[0].time, c.timeAndBase->first);
      EXPECT_EQ(grids[0].base, c.timeAndBase->second);
      EXPECT_EQ(grids[0].bids, (std::vector<float>{1, 2}));
    }
  }
  EXPECT_TRUE(chart::readLiquidityHistory(nlohmann::json::object()).empty()) << "no samples";
}

TEST(LiquidityHistoryAnswer, TheTextIsReadAsItsTreeWouldBe) {
  const std::string good =
      nlohmann::json{{"t", kT0},   {"mid", 100.0},           {"bucket", 1.0},
                     {"base", 95}, {"bids", floats({1, 2})}, {"asks", floats({2, 1})}}
          .dump();
  const auto withGood = [&](std::string text) {
    // Each @ stands for one good sample. The loop searches again from the start after each
    // replacement, so it ends only because the inserted text holds no @ itself; base64 has none.
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@'))
      text.replace(at, 1, good);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
    // Samples expected from both readers. In the case of the last field, the first sample's bad
    // time is followed by a good one and is read, while the second sample's good base is followed
    // by text and is skipped, which leaves 1.
    std::size_t read;
  } cases[] = {
      {"samples beside other members", withGood(R"({"x":[{"t":1}],"samples":[@],"y":{}})"), 1},
      {"samples only at the top", withGood(R"({"x":{"samples":[@]}})"), 0},
      {"samples not a list", withGood(R"({"samples":{"a":[@]}})"), 0},
      {"not an object", withGood(R"([{"samples":[@]}])"), 0},
      {"the last samples count", withGood(R"({"samples":[@,@],"samples":[@]})"), 1},
      {"a list after no list", withGood(R"({"samples":1,"samples":[@]})"), 1},
      {"no list after a list", withGood(R"({"samples":[@],"samples":null})"), 0},
      {"nested members of a sample ignored",
       R"({"samples":[{"z":{"t":"x","bids":[1]},)" + good.substr(1) + "]}", 1},
      {"the last field counts",
       R"({"samples":[{"t":"soon",)" + good.substr(1) + "," + good.substr(0, good.size() - 1) +
           R"(,"base":"x"}]})",
       1},
      {"every element counts toward the newest 2,160",
       withGood("{\"samples\":[@," +
                [] {
                  std::string nulls;
                  // With a good sample at each end the list has 2,162 elements. The newest 2,160
                  // are 2,159 nulls and the last good sample, so 1 is read. A cap counting only
                  // readable samples would have given 2.
                  for (int i = 0; i < 2160; ++i) nulls += "null,";
                  return nulls;
                }() +
                "@]}"),
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For repeated keys the parsed tree keeps the last value. The text reader never sees a tree,
    // so it has to reach that result itself.
    const auto tree = chart::readLiquidityHistory(nlohmann::json::parse(c.text));
    const auto text = chart::parseLiquidityHistory(c.text);
    EXPECT_EQ(tree.size(), c.read);
    ASSERT_EQ(text.size(), tree.size());
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].time, tree[i].time);
  }
}

TEST(LiquidityHistoryMerge, OlderGridsGoInFrontOfTheLiveOnes) {
  auto stream = market_data::OrderBookDepthStream::create("btcusdt");
  int told = 0;
  auto subscription = stream->observe([&] { ++told; });
  // No bucket yet: the last good server grid gives it.
  std::vector<LiquidityGrid> server{grid(kT0 + 20000, 100, {1}, {1}, 2),
                                    grid(kT0, 100, {1}, {1}, 1 + 1e-12),
                                    grid(kT0 + 10000, 100, {1}, {1}, 1)};
  // Though newest in the list and in time, it has a mid of 0. The reference bucket therefore comes
  // from the grid before it, which drops the first grid with its buckets of 2 and lets 1 + 1e-12
  // count as equal to 1.
  server.push_back(grid(kT0 + 30000, 0, {1}, {1}, 7));  // bad: does not choose the bucket
  chart::mergeLiquidityHistory(*stream, server);
  // A reference into the stream, so the checks after each later merge see the current grids
  // without asking again.
  const auto& grids = stream->liquidity().grids();
  ASSERT_EQ(grids.size(), 2u);
  EXPECT_EQ(grids[0].time, kT0);
  EXPECT_EQ(grids[0].bucketSize, 1) << "taken as the reference bucket";
  EXPECT_EQ(grids[1].time, kT0 + 10000);
  EXPECT_EQ(stream->liquidity().bucketSize(), 1);
  // The merge counts as a single change however many grids it brings: one version step and one
  // call of the observer.
  EXPECT_EQ(stream->version(), 1u);
  EXPECT_EQ(told, 1);

  // Grids not older than the oldest held: only the version moves.
  chart::mergeLiquidityHistory(*stream, {grid(kT0 + 5000, 100, {1}, {1})});
  EXPECT_EQ(grids.size(), 2u);
  EXPECT_EQ(stream->version(), 2u);
  chart::mergeLiquidityHistory(*stream, {});
  EXPECT_EQ(stream->version(), 2u) << "nothing to merge";

  // Full: older grids go in and are dropped again from the front.
  std::vector<LiquidityGrid> older;
  // Generated from newest to oldest, so the merge also has to order them. Together with the two
  // held grids they make 2,162; the two oldest are dropped again and the newest live grid stays
  // last.
  for (int i = 0; i < 2160; ++i) older.push_back(grid(kT0 - (i + 1) * 5000LL, 100, {1}, {1}));
  chart::mergeLiquidityHistory(*stream, older);
  EXPECT_EQ(grids.size(), 2160u);
  EXPECT_EQ(grids.back().time, kT0 + 10000);
}

// Ties a chart to the fake service through a real API client. Attaching the stream is what sends
// the history request, so a test has to register its route before it calls the helper.
class LiquidityHistoryRequest : public support::ServiceTest {
 protected:
  std::shared_ptr<chart::MyChartState> chartWith(
      std::shared_ptr<market_data::OrderBookDepthStream> stream) {
    // The session gets its token before the chart exists, so the request triggered by attaching
    // the stream already finds one.
    session_.update([](auto& f) { f.token = "tok-1"; });
    chart::MyChartState::Services services;
    services.session = &session_;
    services.api = core::ApiClient(platform::HttpClient::create(platform::glibClock()));
    auto state = chart::MyChartState::create(std::move(services));
    chart::attachLiquidityStream(*state, std::move(stream));
    return state;
  }
  // The chart's services point at this member. It belongs to the fixture, so it outlives the chart
  // that a test holds in a local variable.
  core::SessionState session_;
};

TEST_F(LiquidityHistoryRequest, AskedOncePerStreamAndMerged) {
  nlohmann::json samples = nlohmann::json::array();
  for (int i = 0; i < 3; ++i)
    samples.push_back({{"t", kT0 + i * 60000LL},
                       {"mid", 100.0},
                       {"bucket", 1.0},
                       {"base", 95},
                       {"bids", floats({1, 2, 3})},
                       {"asks", floats({3, 2, 1})}});
  // A fourth sample with a mid of 0 is refused, so the stream ends up with three grids, not four.
  samples.push_back({{"t", kT0},
                     {"mid", 0},
                     {"bucket", 1.0},
                     {"base", 95},
                     {"bids", floats({1})},
                     {"asks", floats({1})}});
  service_->route(
      "GET", "/dashboard/liquidity-history",
      support::FakeService::Response::json(200, nlohmann::json{{"samples", samples}}.dump()));
  auto stream = market_data::OrderBookDepthStream::create("btcusdt");
  auto state = chartWith(stream);
  // The answer arrives through the main loop, so the test pumps it until the grids are there
  // instead of looking right after the attachment.
  ASSERT_TRUE(support::pumpUntil([&] { return stream->liquidity().grids().size() == 3; }));
  EXPECT_EQ(stream->version(), 1u);
  ASSERT_EQ(service_->requests().size(), 1u);
  EXPECT_EQ(service_->requests()[0].query,
            (std::map<std::string, std::string>{{"hours", "3.0"}, {"symbol", "btcusdt"}}));
  // The map above sorts the parameters by name and so cannot show their order. The raw text pins
  // the order and the form 3.0 for the hours.
  EXPECT_EQ(service_->requests()[0].rawQuery, "symbol=btcusdt&hours=3.0");
  chart::attachLiquidityStream(*state, stream);
  // A second request would also go out through the main loop. Without this short run the count
  // could look right simply because nothing had been sent yet.
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(service_->requests().size(), 1u) << "once per stream";
}

}  // namespace
