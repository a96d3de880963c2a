#pragma once
// One of the member's price alerts as the service stores it, read leniently from its JSON
// object, and the texts its requests carry. The service keeps the armed flag and the trigger
// count; the client only reads them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/time/date_time_parse.h"

namespace alerts {

// More than the service lets a member keep; an answer beyond it is cut.
inline constexpr std::size_t kMaxPriceAlerts = 1000;

enum class PriceAlertFrequency { once, daily, everyTime };

// The wire value's member; `once` for every other text.
PriceAlertFrequency parsePriceAlertFrequency(std::string_view wire);
std::string_view priceAlertFrequencyWire(PriceAlertFrequency frequency);

struct PriceAlertRecord {
  int id = 0;
  std::string symbol;
  bool enabled = false;
  std::string direction;  // "UP" is rising; anything else falling
  std::string targetPrice;
  PriceAlertFrequency frequency = PriceAlertFrequency::once;
  bool armed = false;
  int triggerCount = 0;
  std::optional<common::Instant> lastTriggeredAt;
  std::optional<double> lastTriggeredPrice;
  bool rising() const { return direction == "UP"; }
  bool operator==(const PriceAlertRecord&) const = default;
};

// None when the value is no object or its id is no number.
std::optional<PriceAlertRecord> readPriceAlertRecord(const nlohmann::json& value);
// The target text read as a decimal number; none when it is none.
std::optional<double> priceAlertTargetValue(const PriceAlertRecord& alert);
// Whether a price is on the alert's side of its target: at or above it rising, at or below it
// falling.
inline bool priceAlertReached(bool rising, double price, double target) {
  return rising ? price >= target : price <= target;
}

// The shortest text that reads back as the number, "2.0" for whole ones; where that would
// take an exponent, 12 decimals without their trailing zeros.
std::string formatTriggerPrice(double price);

// Trimmed, upper-cased, "/" removed, "USDT" appended unless it ends so.
std::string normalizeAlertSymbol(std::string_view symbol);

}  // namespace alerts
