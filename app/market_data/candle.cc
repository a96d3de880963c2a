/*
 * Turns a candle into a JSON map and back. Reading is strict: one missing, unreadable or
 * out-of-range field refuses the whole candle, so a half-filled one is never returned.
 */
#include "market_data/candle.h"

#include "market_data/json_readers.h"

namespace market_data {

platform::Result<Candle> Candle::fromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::unexpected(platform::Failure::plain("A candle is not a map"));
  auto field = [&j](const char* key) -> const nlohmann::json& {
    // Outlives the call, since the lambda returns a reference; being null, a missing key fails in
    // the readers below just as a bad value does.
    static const nlohmann::json absent;
    auto it = j.find(key);
    return it == j.end() ? absent : *it;
  };
  const auto openTime = timestampOf(field("open_time_ms"));
  const auto open = decimalOf(field("open"));
  const auto high = decimalOf(field("high"));
  const auto low = decimalOf(field("low"));
  const auto close = decimalOf(field("close"));
  const auto volume = decimalOf(field("volume"));
  if (!openTime || !open || !high || !low || !close || !volume)
    return std::unexpected(platform::Failure::plain("A candle lacks a readable value"));
  return Candle{*openTime, *open, *high, *low, *close, *volume};
}

nlohmann::json Candle::toJson() const {
  return {{"open_time_ms", openTimeMs},
          {"open", open},
          {"high", high},
          {"low", low},
          {"close", close},
          {"volume", volume}};
}

}  // namespace market_data
