#pragma once
// Timeframes the futures exchange does not offer ("2d", "5d", "3M", "1y") are built from a base
// interval: k base candles per bucket, buckets starting on fixed days or months (UTC).

#include <cstdint>
#include <optional>
#include <string_view>

#include "market_data/candle.h"

namespace market_data {

// The most klines one futures request may ask for.
inline constexpr int kMaxKlinesPerRequest = 1500;

struct CompositeTimeframe {
  std::string_view timeframe;
  std::string_view base;  // "1d" or "1M"
  int factor = 0;         // base candles per bucket
};

std::optional<CompositeTimeframe> compositeOf(std::string_view timeframe);

// The base candles to ask for to make `limit` buckets: clamp((limit + 1) * k, 2k, 1500).
int compositeBaseCount(int limit, int factor);

// Base "1d": buckets begin on the days whose number since the epoch is one more than a multiple
// of k. Any other base (months): on the months m with (m - 1) a multiple of k, in the candle's
// year. `factor` must be positive.
int64_t candleBucketStart(int64_t openTimeMs, std::string_view baseInterval, int factor);

// One candle per bucket in ascending order: first open, highest high, lowest low, last close,
// summed volume. A first bucket with fewer than k candles is dropped when asked; at most the last
// `limit` buckets are kept.
Candles aggregateCandles(const Candles& candles, bool dropIncompleteFirst, int limit, int factor,
                         std::string_view baseInterval);

}  // namespace market_data
