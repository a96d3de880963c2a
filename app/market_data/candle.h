#pragma once
// One candle of a futures pair: the bucket's open time (ms since the epoch, UTC) and its open,
// high, low, close and base-coin volume. Screens and the service exchange it as a map with the
// keys "open_time_ms", "open", "high", "low", "close" and "volume".

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace market_data {

struct Candle {
  int64_t openTimeMs = 0;
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
  double volume = 0;

  friend bool operator==(const Candle&, const Candle&) = default;

  // Numbers or numeric texts; a missing or unreadable value is a failure.
  static platform::Result<Candle> fromJson(const nlohmann::json& j);
  nlohmann::json toJson() const;
};

using Candles = std::vector<Candle>;

}  // namespace market_data
