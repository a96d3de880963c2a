/*
 * Works out which rows the newest exchange candles change or add, and builds the row list after a
 * gap repair; the store itself is only read here. mergeLiveCandles sorts each fetched candle into
 * changed, appended, skipped or gap. A gap's open time can then go to gapFillLimit for the page
 * size, and the fetched page to gapFillRows for the splice. The lookups are binary searches, so
 * the stored open times must ascend.
 */
#include "chart/candles/live_candle_merge.h"

#include <algorithm>

#include <fmt/format.h>

namespace chart {

// Only the last two rows count. The 0 for a shorter store makes mergeLiveCandles return Unchanged,
// since without a step the next open time can't be told from a gap.
std::int64_t candleStep(const CandleStore& store) {
  const auto times = store.openTimes();
  if (times.size() < 2) return 0;
  return times[times.size() - 1] - times[times.size() - 2];
}

bool isCalendarTimeframe(std::string_view timeframe) {
  return timeframe == "1M" || timeframe == "3M" || timeframe == "1y";
}

namespace {

bool sameValues(const market_data::Candle& a, const market_data::Candle& b) {
  return a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close &&
         a.volume == b.volume;
}

}  // namespace

LiveMerge mergeLiveCandles(const CandleStore& store, std::span<const market_data::Candle> fetched,
                           std::string_view timeframe, std::int64_t step) {
  LiveMerge result;
  if (store.empty() || step <= 0) return result;
  const auto times = store.openTimes();
  // Changed stored rows and appended rows, oldest first; only the tail is ever touched.
  std::vector<market_data::Candle> changed;
  std::vector<market_data::Candle> appended;
  const bool calendar = isCalendarTimeframe(timeframe);
  for (const auto& c : fetched) {
    // The newest open time so far, counting rows appended in this call. With the last row at
    // 120000 and a step of 60000, candles 180000 and 240000 both append, while 240000 alone is a
    // gap.
    const std::int64_t a = appended.empty() ? times.back() : appended.back().openTimeMs;
    const auto inAppended =
        std::ranges::find(appended, c.openTimeMs, &market_data::Candle::openTimeMs);
    if (inAppended != appended.end()) {
      if (!sameValues(*inAppended, c)) *inAppended = c;
      continue;
    }
    const auto at = std::lower_bound(times.begin(), times.end(), c.openTimeMs);
    if (at != times.end() && *at == c.openTimeMs) {
      const auto i = static_cast<std::size_t>(at - times.begin());
      // A candle fetched twice overwrites its earlier entry, so the last one wins. That can bring
      // the stored values back, which is why the changed rows are compared once more after the
      // loop.
      const auto mine = std::ranges::find(changed, c.openTimeMs, &market_data::Candle::openTimeMs);
      if (mine != changed.end()) {
        *mine = c;
      } else if (!sameValues(store.candle(i), c)) {
        changed.push_back(c);
      }
      continue;
    }
    const bool predecessorFetched =
        std::ranges::find(fetched, a, &market_data::Candle::openTimeMs) != fetched.end();
    // Months differ in length: from 1 January to 1 February the step is 31 days, but 1 March
    // follows after 28 or 29, and the fixed step would skip it as older. Finding the newest known
    // candle in the same fetch stands in for the step test.
    if (calendar && c.openTimeMs > a && predecessorFetched) {
      appended.push_back(c);
    } else if (c.openTimeMs == a + step) {
      appended.push_back(c);
    } else if (c.openTimeMs > a + step) {
      // Changes and appends collected so far are dropped, so a Gap result carries no rows to
      // apply.
      return {LiveMerge::Kind::Gap, {}, c.openTimeMs};
    }
    // Else an older candle: skipped.
  }
  // A changed row that equals its stored values again is no change.
  std::erase_if(changed, [&](const market_data::Candle& c) {
    const auto i = static_cast<std::size_t>(
        std::lower_bound(times.begin(), times.end(), c.openTimeMs) - times.begin());
    return sameValues(store.candle(i), c);
  });
  // Changed rows stand in fetch order and need sorting. Appended rows already ascend and open
  // after every stored row, so they can simply follow.
  std::ranges::sort(changed, {}, &market_data::Candle::openTimeMs);
  result.rows = std::move(changed);
  result.rows.insert(result.rows.end(), appended.begin(), appended.end());
  if (!result.rows.empty()) result.kind = LiveMerge::Kind::Merged;
  return result;
}

std::string gapKey(std::string_view symbol, std::string_view timeframe, std::int64_t lastOpen) {
  return fmt::format("{}|{}|{}", symbol, timeframe, lastOpen);
}

int gapFillLimit(std::int64_t lastOpen, std::int64_t step, std::int64_t gapOpen) {
  if (step <= 0) return 2;
  // From 0 to 300000 with a step of 60000, q is 5 and the limit 7: the six candles from the last
  // row to the gap candle, plus one. The clamp runs in 64 bits, before the narrowing cast.
  const std::int64_t q = (gapOpen - lastOpen) / step;
  return static_cast<int>(std::clamp<std::int64_t>(q + 2, 2, kGapFillMaxLimit));
}

std::optional<GapFillRows> gapFillRows(const CandleStore& store,
                                       std::span<const market_data::Candle> fetched,
                                       std::int64_t step) {
  if (fetched.empty()) return std::nullopt;
  const auto first = fetched.front().openTimeMs;
  GapFillRows out;
  // With the last row at 600000 and a step of 60000, a page starting at 660000 joins on, and one
  // starting at 720000 leaves a hole.
  const bool hole = store.empty() || first > store.openTimes().back() + step;
  if (hole) {
    out.replaced = !store.empty();
  } else {
    const auto times = store.openTimes();
    // Stored rows from the page's first open time on are dropped even if the page lacks them, so
    // the page must be oldest first.
    const auto keep = static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), first) -
                                               times.begin());
    out.rows.reserve(keep + fetched.size());
    for (std::size_t i = 0; i < keep; ++i) out.rows.push_back(store.candle(i));
  }
  out.rows.insert(out.rows.end(), fetched.begin(), fetched.end());
  return out;
}

}  // namespace chart
