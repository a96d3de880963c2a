/*
 * Works out how many base candles a composite timeframe needs and folds them into larger buckets.
 * Each candle goes to the bucket whose start candleBucketStart computes, an ordered map keeps the
 * buckets ascending, and each is then reduced to one candle. Candles must come in ascending time
 * order, because first open and last close follow the input order within a bucket.
 */
#include "market_data/candle_aggregation.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <map>
#include <vector>

namespace market_data {
namespace {

constexpr std::array kComposites = {
    CompositeTimeframe{"2d", "1d", 2},
    CompositeTimeframe{"5d", "1d", 5},
    CompositeTimeframe{"3M", "1M", 3},
    CompositeTimeframe{"1y", "1M", 12},
};

constexpr int64_t kDayMs = 86'400'000;

// Rounds down, where C++ division rounds towards zero: -1 ms over a day gives -1, not 0, so times
// before 1970 land in the right day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

}  // namespace

std::optional<CompositeTimeframe> compositeOf(std::string_view timeframe) {
  for (const auto& composite : kComposites)
    if (composite.timeframe == timeframe) return composite;
  return std::nullopt;
}

// The extra bucket makes up for a partial first one that may be dropped: limit 10 with factor 5
// asks for 55, limit 0 for 10, and limit 500 with factor 12 for 1500 rather than 6012.
int compositeBaseCount(int limit, int factor) {
  const int64_t wanted = (static_cast<int64_t>(std::max(limit, 0)) + 1) * factor;
  return static_cast<int>(
      std::clamp<int64_t>(wanted, 2 * int64_t{factor}, int64_t{kMaxKlinesPerRequest}));
}

int64_t candleBucketStart(int64_t openTimeMs, std::string_view baseInterval, int factor) {
  assert(factor > 0);
  const int64_t k = std::max(factor, 1);
  if (baseInterval == "1d") {
    const int64_t day = floorDiv(openTimeMs, kDayMs);
    // Day 9 with k = 5: 8 mod 5 is 3, so the bucket starts on day 6.
    return (day - floorMod(day - 1, k)) * kDayMs;
  }
  using namespace std::chrono;
  const sys_days day{days(floorDiv(openTimeMs, kDayMs))};
  const year_month_day date{day};
  const int64_t month = static_cast<unsigned>(date.month());
  // August with k = 3: 7 mod 3 is 1, so the bucket starts in July. Counting restarts each January.
  const int64_t bucketMonth = month - floorMod(month - 1, k);
  const sys_days first{date.year() / static_cast<unsigned>(bucketMonth) / 1};
  return static_cast<int64_t>(first.time_since_epoch().count()) * kDayMs;
}

Candles aggregateCandles(const Candles& candles, bool dropIncompleteFirst, int limit, int factor,
                         std::string_view baseInterval) {
  std::map<int64_t, std::vector<const Candle*>> buckets;
  for (const auto& candle : candles)
    buckets[candleBucketStart(candle.openTimeMs, baseInterval, factor)].push_back(&candle);
  // Only the oldest bucket is tested; a short last one, such as a period still running, stays.
  if (dropIncompleteFirst && !buckets.empty() &&
      buckets.begin()->second.size() < static_cast<size_t>(std::max(factor, 1)))
    buckets.erase(buckets.begin());

  Candles out;
  out.reserve(buckets.size());
  for (const auto& [start, members] : buckets) {
    Candle bucket{start,
                  members.front()->open,
                  members.front()->high,
                  members.front()->low,
                  members.back()->close,
                  0.0};
    for (const Candle* member : members) {
      bucket.high = std::max(bucket.high, member->high);
      bucket.low = std::min(bucket.low, member->low);
      bucket.volume += member->volume;
    }
    out.push_back(bucket);
  }
  const auto keep = static_cast<size_t>(std::max(limit, 0));
  if (out.size() > keep) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(keep));
  return out;
}

}  // namespace market_data
