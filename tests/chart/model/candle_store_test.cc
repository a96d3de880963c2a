// The candle columns and their derived series: tail merges, older pages and new lists, the
// window extents against a plain scan, and the differential rule: random merges of a live tail
// give exactly the series a fresh full computation gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chart/model/candle_store.h"
#include "chart/model/chunked_min_max.h"
#include "chart/model/series_memo.h"
#include "indicators/indicator_catalogue.h"
#include "indicators/series_kernel.h"

namespace {

using indicators::kNoValue;
using market_data::Candle;

// Open times are in milliseconds and each test row opens a whole number of minutes from zero, so
// tests can name a row by its index: index 2 opens at 120,000 and index -1 at -60,000, before the
// first stored row.
constexpr std::int64_t kMinute = 60'000;

// The result depends on nothing but the two arguments, so calling it again gives an equal candle;
// the "same rows again" case and the equality checks rest on that. Example: index 2 with close
// 12.5 gives open 12, high 13.5, low 11.5 and volume 12.
Candle candleAt(std::int64_t index, double close) {
  return {index * kMinute, close - 0.5, close + 1,
          close - 1,       close,       10.0 + static_cast<double>(index % 7)};
}

// Draws from the caller's generator by reference, so successive calls continue one random
// sequence. With the fixed seeds a failing round comes back the same on the next run, as long as
// the order of calls is kept.
std::vector<Candle> walk(std::mt19937& random, std::int64_t firstIndex, std::size_t count,
                         double start) {
  std::normal_distribution<double> step(0, 1);
  std::vector<Candle> candles;
  double close = start;
  for (std::size_t i = 0; i < count; ++i) {
    // The floor of 1 keeps a long downward walk from taking closes to zero or below.
    close = std::max(1.0, close + step(random));
    auto c = candleAt(firstIndex + static_cast<std::int64_t>(i), close);
    // Replaces the fixed band of one above and below the close with two random distances, so the
    // highest high and lowest low need not fall on the rows with the extreme closes.
    c.high = close + std::abs(step(random));
    c.low = close - std::abs(step(random));
    candles.push_back(c);
  }
  return candles;
}

// The plain reference the faster extents are held against. Strict comparisons keep the first row
// on a tie, and NaN rows are passed over: lows of NaN, 3, 2, 2 give minimum 2 at row 2. With no
// value in the window both indexes stay negative.
chart::Extremes scan(std::span<const double> lows, std::span<const double> highs, long first,
                     long last) {
  chart::Extremes e;
  // Windows may start before row 0 or end past the last row; both ends are clipped here. Only the
  // length of the lows is tested, so the highs must be at least as long.
  for (long i = std::max(first, 0L); i <= last && i < static_cast<long>(lows.size()); ++i) {
    // The index test makes the first real value win whatever it is, so even a column of nothing
    // but +infinity yields a row.
    if (!std::isnan(lows[i]) && (e.minIndex < 0 || lows[i] < e.min)) {
      e.min = lows[i];
      e.minIndex = i;
    }
    if (!std::isnan(highs[i]) && (e.maxIndex < 0 || highs[i] > e.max)) {
      e.max = highs[i];
      e.maxIndex = i;
    }
  }
  return e;
}

// A negative index means nothing was found, and then the value beside it has no meaning, so it is
// compared only when there is a row. Note that EXPECT_EQ takes 0.0 and -0.0 as equal.
void expectSameExtremes(const chart::Extremes& a, const chart::Extremes& b) {
  EXPECT_EQ(a.minIndex, b.minIndex);
  EXPECT_EQ(a.maxIndex, b.maxIndex);
  if (a.minIndex >= 0) {
    EXPECT_EQ(a.min, b.min);
  }
  if (a.maxIndex >= 0) {
    EXPECT_EQ(a.max, b.max);
  }
}

TEST(CandleStore, MergesOverwriteAppendOrRefuse) {
  chart::CandleStore store;
  const std::vector<Candle> history = {candleAt(0, 10), candleAt(1, 11), candleAt(2, 12)};
  store.setCandles(history);
  const auto generation = store.generation();
  // Without this, the first case could see the rows setCandles had marked dirty rather than those
  // of its own merge.
  store.markClean();

  // The cases share one store and run in order, each on the rows the one before left. When nothing
  // is dirty, firstDirty equals the size, as in the unchanged and refused cases. The third case
  // rewrites row 2 and appends row 3, which gives size 4 and first dirty row 2.
  const struct {
    const char* name;
    std::vector<Candle> rows;
    chart::CandleStore::MergeOutcome outcome;
    std::size_t size, firstDirty;
  } cases[] = {
      {"the forming candle moves",
       {candleAt(2, 12.5)},
       chart::CandleStore::MergeOutcome::Merged,
       3,
       2},
      {"the same rows again",
       {candleAt(1, 11), candleAt(2, 12.5)},
       chart::CandleStore::MergeOutcome::Unchanged,
       3,
       3},
      {"the last closes and the next opens",
       {candleAt(2, 13), candleAt(3, 14)},
       chart::CandleStore::MergeOutcome::Merged,
       4,
       2},
      {"a row between two stored ones",
       {Candle{kMinute / 2, 1, 1, 1, 1, 1}},
       chart::CandleStore::MergeOutcome::NotTail,
       4,
       4},
      {"a row before the first",
       {candleAt(-1, 9)},
       chart::CandleStore::MergeOutcome::NotTail,
       4,
       4},
      {"rows out of order",
       {candleAt(5, 1), candleAt(4, 1)},
       chart::CandleStore::MergeOutcome::NotTail,
       4,
       4},
      {"a gap is appended for the caller to fill",
       {candleAt(9, 20)},
       chart::CandleStore::MergeOutcome::Merged,
       5,
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto revision = store.revision();
    EXPECT_EQ(store.mergeTail(c.rows), c.outcome);
    EXPECT_EQ(store.size(), c.size);
    EXPECT_EQ(store.firstDirty(), c.firstDirty);
    // The comparison counts as 1 or 0: the revision goes up by one for a merge that changed
    // something and stays for an unchanged or refused one.
    EXPECT_EQ(store.revision(), revision + (c.outcome == chart::CandleStore::MergeOutcome::Merged));
    EXPECT_EQ(store.generation(), generation) << "merges keep the generation";
    // Each case must report its own first dirty row, not one left over from an earlier merge.
    store.markClean();
  }
  // Close 13 came from the third case, so the refused merges after it left the row alone.
  EXPECT_EQ(store.candle(2), candleAt(2, 13));

  // The store holds indexes 0, 1, 2, 3 and 9. The page brings -2 and -1 as new rows and a rival
  // for index 0, which is dropped, so the size becomes 5 + 2 = 7.
  store.prependPage(std::vector<Candle>{candleAt(-2, 8), candleAt(-1, 9), candleAt(0, 99)});
  // Prepending moves the stored rows to new positions, so results kept by row number no longer
  // fit; the generation tells readers so, which a tail merge does not need.
  EXPECT_EQ(store.generation(), generation + 1);
  EXPECT_EQ(store.size(), 7u);
  EXPECT_EQ(store.candle(0), candleAt(-2, 8));
  EXPECT_EQ(store.candle(2), candleAt(0, 10)) << "a page never overwrites stored candles";

  // A list out of order or with repeats is stored once per open time, the later row winning.
  store.setCandles(std::vector<Candle>{candleAt(2, 2), candleAt(0, 0), candleAt(2, 3)});
  // Indexes 0 and 2 remain, sorted by open time, so the repeated candle sits in row 1 with the
  // close of its later copy.
  ASSERT_EQ(store.size(), 2u);
  EXPECT_EQ(store.candle(1), candleAt(2, 3));
}

// A history long enough for its columns to stand in huge pages reads back row for row as it
// grows past them, is replaced by a short list and by a long one again.
TEST(CandleStore, LongHistoriesReadBackAsStored) {
  std::mt19937 random(7);
  chart::CandleStore store;
  auto history = walk(random, 0, 250'000, 100);
  store.setCandles(history);
  // A fatal assertion in a lambda leaves only the lambda, so the calls are wrapped in
  // ASSERT_NO_FATAL_FAILURE to end the test as well.
  const auto expectStored = [&](const std::vector<Candle>& rows) {
    ASSERT_EQ(store.size(), rows.size());
    // Counting the differences gives one failure for a broken column instead of hundreds of
    // thousands of messages.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) differing += store.candle(i) != rows[i];
    EXPECT_EQ(differing, 0u);
    expectSameExtremes(store.priceExtremes(0, static_cast<long>(rows.size()) - 1),
                       scan(store.lows(), store.highs(), 0, static_cast<long>(rows.size()) - 1));
  };
  ASSERT_NO_FATAL_FAILURE(expectStored(history));
  // Appended one poll at a time, well past the columns' first pages.
  const auto more = walk(random, 250'000, 300'000, history.back().close);
  // The 300,000 rows divide evenly into 300 polls of 1,000, so the end iterator of the last poll
  // is exactly the end of the list. The first poll starts at index 250,000, right after the last
  // stored row, so the polls only append.
  for (std::size_t at = 0; at < more.size(); at += 1000) {
    const std::vector<Candle> poll(more.begin() + static_cast<std::ptrdiff_t>(at),
                                   more.begin() + static_cast<std::ptrdiff_t>(at + 1000));
    ASSERT_EQ(store.mergeTail(poll), chart::CandleStore::MergeOutcome::Merged);
  }
  history.insert(history.end(), more.begin(), more.end());
  ASSERT_NO_FATAL_FAILURE(expectStored(history));
  const auto shortList = walk(random, 0, 100, 50);
  // Going from 550,000 rows to 100 shows that nothing of the old list lingers in the size, the
  // rows or the extremes.
  store.setCandles(shortList);
  ASSERT_NO_FATAL_FAILURE(expectStored(shortList));
  const auto longList = walk(random, 0, 400'000, 70);
  store.setCandles(longList);
  ASSERT_NO_FATAL_FAILURE(expectStored(longList));
}

TEST(CandleStore, WindowExtremesMatchAScanAfterMerges) {
  std::mt19937 random(7);
  chart::CandleStore store;
  store.setCandles(walk(random, 0, 1000, 100));
  // Reaches past both ends of the stored rows, so clipping is tested along with the inner windows.
  std::uniform_int_distribution<long> index(-5, 1100);
  for (int round = 0; round < 200; ++round) {
    if (round % 3 == 0) {
      const auto n = static_cast<std::int64_t>(store.size());
      // The merge brings two rows. In even rounds it starts at the last row, rewriting it and
      // appending one; in odd rounds it starts one row earlier and rewrites the last two without
      // growth.
      store.mergeTail(walk(random, n - 1 - (round % 2), 2 + round % 3, 100));
    }
    long first = index(random), last = index(random);
    if (round % 10 == 0) std::swap(first, last);  // also empty windows
    SCOPED_TRACE(testing::Message() << "round " << round << " " << first << ".." << last);
    expectSameExtremes(store.priceExtremes(first, last),
                       scan(store.lows(), store.highs(), first, last));
  }
  // Ties go to the first row.
  store.setCandles(std::vector<Candle>(200, candleAt(0, 5)));
  // All 200 rows share one open time, so they fold into a single candle; a flat list needs
  // distinct times, as built next.
  ASSERT_EQ(store.size(), 1u);
  std::vector<Candle> flat;
  for (int i = 0; i < 200; ++i) flat.push_back(candleAt(i, 5));
  store.setCandles(flat);
  // Each low is 4 and each high is 6, and the window spans several 64-row chunks. The answer must
  // be row 3, where the window starts, and not the first row of a later chunk.
  const auto e = store.priceExtremes(3, 190);
  EXPECT_EQ(e.minIndex, 3);
  EXPECT_EQ(e.maxIndex, 3);
}

// Series columns hold NaN for no value; zeros of both signs, infinities and repeats must give
// the row a plain scan gives, whatever the range's offset within the 64-row chunks.
TEST(ChunkedMinMax, SpecialValuesMatchAScan) {
  const double inf = std::numeric_limits<double>::infinity();
  // A small set of values makes ties frequent, and the doubled 2.0 and kNoValue make repeats and
  // gaps more likely still.
  const double values[] = {kNoValue, 0.0, -0.0, 1.5, -1.5, inf, -inf, 2.0, 2.0, kNoValue};
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
  std::vector<double> lows(700), highs(700);
  for (std::size_t i = 0; i < lows.size(); ++i) lows[i] = values[pick(random)];
  for (std::size_t i = 0; i < highs.size(); ++i) highs[i] = values[pick(random)];
  // A stretch with no value at all, longer than a chunk.
  std::fill(lows.begin() + 130, lows.begin() + 270, kNoValue);
  // Rows 130 to 269 are empty in both columns, which covers the whole chunk of rows 192 to 255 and
  // leaves it without any value to summarise.
  std::fill(highs.begin() + 130, highs.begin() + 270, kNoValue);
  chart::ChunkedMinMax extents;
  extents.rebuild(lows, highs);
  std::uniform_int_distribution<long> index(-3, 705);
  for (int round = 0; round < 400; ++round) {
    // Three rounds in four take a window of 1 to 150 rows, so it starts and ends at varied places
    // in the chunks. The fourth draws both ends freely, which can also give a reversed, empty
    // window.
    const long first = index(random), last = round % 4 ? first + round % 150 : index(random);
    SCOPED_TRACE(testing::Message() << first << ".." << last);
    const auto e = extents.query(lows, highs, first, last);
    expectSameExtremes(e, scan(lows, highs, first, last));
    if (e.minIndex >= 0) {
      // 0.0 equals -0.0, so the comparison above cannot tell them apart. The sign bit shows that
      // the value returned is the one stored in the row named.
      EXPECT_EQ(std::signbit(e.min), std::signbit(lows[e.minIndex]));
    }
  }
  // Lies wholly inside the empty stretch, so the default result with no rows is expected.
  expectSameExtremes(extents.query(lows, highs, 140, 260), chart::Extremes{});
  expectSameExtremes(extents.all(), scan(lows, highs, 0, 699));
}

// The whole history's extremes (the axis width's input) are kept across ticks rather than
// scanned; after every kind of tick they must be what a scan of the columns gives.
TEST(CandleStore, HistoryExtremesFollowTicks) {
  // Lows are 99 and highs 101, each plus i % 17, so the lowest low is first met at row 0 and the
  // highest high, 117, at row 16. With 191 rows the last is row 190, one place short of the end of
  // the chunk of rows 128 to 191.
  std::vector<Candle> history;
  for (int i = 0; i < 191; ++i) history.push_back(candleAt(i, 100 + (i % 17)));
  chart::CandleStore store;
  store.setCandles(history);
  const auto with = [](std::int64_t index, double low, double high) {
    auto c = candleAt(index, (low + high) / 2);
    c.low = low;
    c.high = high;
    return c;
  };
  // The ticks build on each other and the expected rows are worked out by hand. After the high of
  // 500 at row 190 falls to 110, the maximum must return to 117 at row 16; when the tail then
  // reaches 117 as well, row 16 keeps it as the first.
  const struct {
    const char* name;
    std::vector<Candle> rows;
    long minIndex, maxIndex;
  } ticks[] = {
      {"a new high in the tail", {with(190, 99, 500)}, 0, 190},
      {"a new low in the tail", {with(190, 1, 500)}, 190, 190},
      {"the tail's high falls back below the old extreme", {with(190, 1, 110)}, 190, 16},
      {"the tail's low falls back too", {with(190, 105, 110)}, 0, 16},
      {"the tail ties the highest high", {with(190, 105, 117)}, 0, 16},
      {"a new candle with a new high", {with(190, 105, 110), with(191, 105, 600)}, 0, 191},
      {"a new candle opens the next chunk", {with(192, 0.5, 101)}, 192, 191},
      {"the new chunk's tail falls back", {with(192, 104, 106)}, 0, 191},
      {"a change older than the tail", {with(100, 0.25, 700), with(101, 99, 101)}, 100, 100},
      {"the older row falls back", {with(100, 99, 101)}, 0, 191},
  };
  for (const auto& tick : ticks) {
    SCOPED_TRACE(tick.name);
    ASSERT_EQ(store.mergeTail(tick.rows), chart::CandleStore::MergeOutcome::Merged);
    const long last = static_cast<long>(store.size()) - 1;
    const auto kept = store.priceExtremes(0, last);
    // Two checks on purpose: the scan proves agreement with the columns, and the fixed indexes
    // below would show a mistake shared by both.
    expectSameExtremes(kept, scan(store.lows(), store.highs(), 0, last));
    EXPECT_EQ(kept.minIndex, tick.minIndex);
    EXPECT_EQ(kept.maxIndex, tick.maxIndex);
  }
  // The old maximum stood at row 191, which the new list of 40 rows does not have, so extremes
  // kept from before would be caught.
  store.setCandles(std::vector<Candle>(history.begin(), history.begin() + 40));
  expectSameExtremes(store.priceExtremes(0, 39), scan(store.lows(), store.highs(), 0, 39));
}

// Stricter than ==, since it tells 0.0 from -0.0. NaN never equals itself, so two NaNs are
// accepted as the same whatever their bits.
bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

TEST(SeriesMemo, RandomTailMergesEqualAFreshComputation) {
  std::mt19937 random(2024);
  chart::CandleStore live;
  chart::SeriesMemo memo;
  live.setCandles(walk(random, 0, 1500, 200));
  memo.follow(live);
  const auto keys = indicators::seriesKernelKeys();
  // Reading each series once puts it in the memo before the first merge, so the later rounds test
  // advancing a held series and not a first computation.
  for (auto key : keys) ASSERT_NE(memo.series(key, live), nullptr) << key;

  std::uniform_int_distribution<int> kind(0, 3);
  for (int round = 0; round < 40; ++round) {
    const auto n = static_cast<std::int64_t>(live.size());
    switch (kind(random)) {
      case 0:  // the forming candle moves
        live.mergeTail(walk(random, n - 1, 1, live.closes().back()));
        break;
      case 1:  // it closes and the next one opens
        live.mergeTail(walk(random, n - 1, 2, live.closes().back()));
        break;
      case 2:  // a poll after a pause: several rows, the last three stored among them
        live.mergeTail(walk(random, n - 3, 3 + round % 5, live.closes().back()));
        break;
      default:  // a flat stretch, then an older row rewritten
        live.mergeTail(
            std::vector<Candle>{candleAt(n - 2, 150), candleAt(n - 1, 150), candleAt(n, 150)});
        break;
    }
    // Called after each merge, also in rounds where no series is read, so the memo hears of the
    // changes one by one.
    memo.follow(live);
    if (round % 4 != 3) continue;  // several merges may pile up before a series is read

    // The reference store takes its rows from the live one, so both sides compute from identical
    // input and differ only in how they got there.
    chart::CandleStore fresh;
    std::vector<Candle> all;
    for (std::size_t i = 0; i < live.size(); ++i) all.push_back(live.candle(i));
    fresh.setCandles(all);
    chart::SeriesMemo full;
    full.follow(fresh);
    for (auto key : keys) {
      SCOPED_TRACE(testing::Message() << "round " << round << " " << key);
      const auto* a = memo.series(key, live);
      const auto* b = full.series(key, fresh);
      // Fatal, because the loops below index both series by the column and row counts of the
      // first.
      ASSERT_EQ(a->columnCount(), b->columnCount());
      ASSERT_EQ(a->rows(), live.size());
      for (std::size_t c = 0; c < a->columnCount(); ++c) {
        for (std::size_t row = 0; row < a->rows(); ++row) {
          // Compared bit for bit: a tolerance would hide small drift that builds up as state is
          // carried from merge to merge.
          ASSERT_TRUE(sameBits(a->at(c, row), b->at(c, row)))
              << "column " << c << " row " << row << ": " << a->at(c, row) << " vs "
              << b->at(c, row);
        }
      }
      const long last = static_cast<long>(live.size()) - 1;
      expectSameExtremes(memo.priceRangeExtremes(key, live, last - 300, last),
                         full.priceRangeExtremes(key, fresh, last - 300, last));
    }
  }
}

TEST(SeriesMemo, RecomputesOnlyForANewCandleList) {
  std::mt19937 random(1);
  chart::CandleStore store;
  chart::SeriesMemo memo;
  store.setCandles(walk(random, 0, 500, 50));
  memo.follow(store);
  // The pointer is kept to show later that the same entry is handed out again.
  const auto* ma = memo.series("ma", store);
  ASSERT_NE(ma, nullptr);
  EXPECT_EQ(memo.series("no-such-study", store), nullptr);
  int analyses = 0;
  // Returns its own run count, so the value read from the memo tells how often the analysis has
  // really run.
  const auto analysis = [&] { return ++analyses; };
  EXPECT_EQ(memo.memoized<int>("sr", store, analysis), 1);

  // Panels rebuilt again and again: nothing is computed again.
  for (int build = 0; build < 5; ++build) {
    EXPECT_EQ(memo.series("ma", store), ma);
    EXPECT_EQ(memo.memoized<int>("sr", store, analysis), 1);
  }
  // Only the one computation of "ma" counts; neither the unknown key nor the memoized analysis
  // adds to it.
  EXPECT_EQ(memo.fullRuns(), 1u);

  // A tail merge advances the entry in place; a whole-history value is taken again.
  store.mergeTail(walk(random, 500, 1, 50));
  memo.follow(store);
  EXPECT_EQ(memo.series("ma", store)->rows(), 501u);
  EXPECT_EQ(memo.fullRuns(), 1u);
  EXPECT_EQ(memo.memoized<int>("sr", store, analysis), 2);

  // A new candle list (a reload, an older page) empties the memo.
  store.prependPage(walk(random, -100, 100, 50));
  memo.follow(store);
  // Asked before the next series call, which would compute the entry again and hide whether it had
  // been dropped.
  EXPECT_FALSE(memo.holds("ma"));
  // The page adds indexes -100 to -1 to the 501 stored rows.
  EXPECT_EQ(memo.series("ma", store)->rows(), 601u);
  EXPECT_EQ(memo.fullRuns(), 2u);

  memo.erase("ma");
  EXPECT_FALSE(memo.holds("ma"));
  memo.clear();
  EXPECT_FALSE(memo.holds("sr"));
}

}  // namespace
