/*
 * Turns a service JSON object into a typed alert record, looks up the candle lengths of a
 * timeframe, and builds the strings that identify one reported signal. Only an unusable value or
 * id rejects a record; the other fields fall back to empty, false or unset. The payload is built
 * from the key, so both carry the same id and signal time.
 */
#include "alerts/divergence/rsi_divergence_alert_record.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/json_fields.h"

namespace alerts {
namespace {

// Each candle length is a whole multiple of its early one: 900'000 / 300'000 gives 3 early candles
// for 15m, and likewise 6 for 30m, 2 for 1h and 4 for 4h.
constexpr std::array<std::pair<std::string_view, RsiDivergenceTimeframe>, 4> kTimeframes = {{
    {"15m", {900'000, "5m", 300'000}},
    {"30m", {1'800'000, "5m", 300'000}},
    {"1h", {3'600'000, "30m", 1'800'000}},
    {"4h", {14'400'000, "1h", 3'600'000}},
}};

}  // namespace

std::optional<RsiDivergenceAlertRecord> readRsiDivergenceAlertRecord(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto& id = common::memberOrNull(value, "id");
  if (!id.is_number()) return std::nullopt;
  const auto idValue = common::jsonInt(id);
  if (!idValue) return std::nullopt;
  RsiDivergenceAlertRecord alert;
  // An id outside the range of int is clamped to the nearer end, not wrapped into an unrelated
  // number.
  alert.id = static_cast<int>(std::clamp<std::int64_t>(*idValue, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
  alert.symbol = common::memberText(value, "symbol").value_or("");
  alert.timeframe = common::memberText(value, "timeframe").value_or("");
  // Only the JSON boolean true enables the alert; the text "true" or the number 1 leaves it
  // disabled.
  alert.enabled = common::memberOrNull(value, "enabled") == true;
  if (const auto& signal = common::memberOrNull(value, "last_signal_ms"); signal.is_number())
    alert.lastSignalMs = common::jsonInt(signal);
  alert.lastKind = common::textOrNone(value, "last_kind");
  if (const auto at = common::textOrNone(value, "last_triggered_at"))
    alert.lastTriggeredAt = common::tryParseDateTime(*at);
  return alert;
}

std::optional<RsiDivergenceTimeframe> rsiDivergenceTimeframe(std::string_view timeframe) {
  // Names match exactly, so "1H" finds nothing.
  for (const auto& [name, lengths] : kTimeframes)
    if (name == timeframe) return lengths;
  return std::nullopt;
}

std::string rsiDivergenceKey(int id, std::int64_t signalMs) {
  return "rsi-divergence:" + std::to_string(id) + ":" + std::to_string(signalMs);
}

std::string rsiDivergencePayload(int id, std::int64_t signalMs, std::string_view symbol) {
  return rsiDivergenceKey(id, signalMs) + ":" + std::string(symbol);
}

}  // namespace alerts
