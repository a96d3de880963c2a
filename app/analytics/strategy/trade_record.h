#pragma once
// One simulated trade as the service stores it: the JSON object itself, read key by key (a
// missing or unreadable value is absent), and the few price and time texts the trade screens
// share. No trade is kept on the device.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/time/date_time_parse.h"

namespace strategy {

using StrategyTrade = nlohmann::json;

// The key's value as text (a text as it stands, a number in its JSON form); empty when absent
// or null.
std::string tradeText(const StrategyTrade& trade, std::string_view key);
// The key's value read as a finite number; none when absent or unreadable.
std::optional<double> tradeNumber(const StrategyTrade& trade, std::string_view key);
// The id when it is an integer (a number or digits); none otherwise, so it never reaches a path
// in another form.
std::optional<std::int64_t> tradeId(const StrategyTrade& trade);
bool tradeIsOpen(const StrategyTrade& trade);  // "status" is exactly "open"
// Placed by hand: no "signal_candle_time" (absent or null).
bool isPremiumTrade(const StrategyTrade& trade);

// Fixed with 8 decimals, trailing zeros and then a trailing "." removed; empty for a value that
// is absent or reads as no number.
std::string formatTradePriceText(const nlohmann::json& value);
// 2 decimals from 1000, 4 from 1, else 8; trailing zeros and a trailing "." removed.
std::string formatEditablePrice(double price);
// Trimmed, every "," removed ("1,234.5" is sent as 1234.5).
std::string cleanPriceInput(std::string_view typed);
// Trimmed ASCII blanks.
std::string trimmed(std::string_view text);
// A decimal number with nothing else around it but blanks; none otherwise.
std::optional<double> parseDecimal(std::string_view text);
// A whole number with nothing else around it but blanks; none otherwise ("5.5", "" and "x").
std::optional<std::int64_t> parseWhole(std::string_view text);

// A local wall-clock minute: what the entry time holds and the pickers change.
struct LocalMinute {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  bool operator==(const LocalMinute&) const = default;
};
// The wall clock of `now` in the device's zone, seconds dropped.
LocalMinute localMinuteOf(common::Instant now);
// YYYY-MM-DDTHH:MM:00.
std::string formatEntryTime(const LocalMinute& time);

}  // namespace strategy
