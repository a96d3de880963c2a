#pragma once
// One of the member's RSI-divergence alerts as the service stores it (a coin and one timeframe),
// read leniently from its JSON object, and the candle lengths its checks work by.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/time/date_time_parse.h"

namespace alerts {

struct RsiDivergenceAlertRecord {
  int id = 0;
  std::string symbol;  // the coin as the service keeps it, without the quote
  std::string timeframe;
  bool enabled = false;
  std::optional<std::int64_t> lastSignalMs;  // open time of the candle last reported
  std::optional<std::string> lastKind;       // "UP" or "DOWN"
  std::optional<common::Instant> lastTriggeredAt;
  bool operator==(const RsiDivergenceAlertRecord&) const = default;
};

// None when the value is no object or its id is no number.
std::optional<RsiDivergenceAlertRecord> readRsiDivergenceAlertRecord(const nlohmann::json& value);

// The timeframes that are checked, and the shorter one whose closes test a forming candle early.
struct RsiDivergenceTimeframe {
  std::int64_t candleMs = 0;
  std::string_view earlyTimeframe;
  std::int64_t earlyCandleMs = 0;
};
std::optional<RsiDivergenceTimeframe> rsiDivergenceTimeframe(std::string_view timeframe);

// "rsi-divergence:<id>:<signal ms>"
std::string rsiDivergenceKey(int id, std::int64_t signalMs);
// The key, ":" and the symbol.
std::string rsiDivergencePayload(int id, std::int64_t signalMs, std::string_view symbol);

}  // namespace alerts
