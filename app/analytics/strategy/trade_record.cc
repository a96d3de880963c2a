/*
 * Reads single values out of a trade's JSON and converts between numbers and the price and time
 * texts of the screens. The readers fetch a member through the common JSON helpers and pass text
 * on to parseDecimal or parseWhole, so stored and typed numbers follow the same syntax. The price
 * formatters go the other way, through fixed and then withoutTrailingZeros. A value that cannot be
 * read comes back as none or as empty text.
 */
#include "analytics/strategy/trade_record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "dashboard/workspaces/trends_info.h"

namespace strategy {
namespace {

std::string fixed(double value, int decimals) {
  // The largest double has 309 digits before the point; with a sign, the point and 8 decimals that
  // makes 319 characters, so 400 is enough.
  std::array<char, 400> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  return std::string(buffer.data(), end);
}

std::string withoutTrailingZeros(std::string text) {
  // Without a point the zeros carry value: "100" must not shrink to "1".
  if (text.find('.') == std::string::npos) return text;
  while (text.ends_with('0')) text.pop_back();
  // "5.00000000" has become "5." by now.
  if (text.ends_with('.')) text.pop_back();
  // A tiny negative such as -0.000000001 rounds to "-0.00000000" and would otherwise show as minus
  // zero.
  if (text == "-0") return "0";
  return text;
}

}  // namespace

std::string tradeText(const StrategyTrade& trade, std::string_view key) {
  return common::memberText(trade, key).value_or("");
}

std::optional<double> tradeNumber(const StrategyTrade& trade, std::string_view key) {
  const auto& value = common::memberOrNull(trade, key);
  if (value.is_number()) return common::finiteNumberOrNone(value);
  if (!value.is_string()) return std::nullopt;
  return parseDecimal(common::textOrJson(value));
}

std::optional<std::int64_t> tradeId(const StrategyTrade& trade) {
  const auto& id = common::memberOrNull(trade, "id");
  // A number with a fraction part in its JSON form is no integer here: 7 and "7" both give 7,
  // while 7.0 gives none.
  if (id.is_number_integer()) return common::jsonInt(id);
  if (id.is_string()) return parseWhole(common::textOrJson(id));
  return std::nullopt;
}

bool tradeIsOpen(const StrategyTrade& trade) { return tradeText(trade, "status") == "open"; }

bool isPremiumTrade(const StrategyTrade& trade) { return dashboard::isPremiumTrade(trade); }

std::string formatTradePriceText(const nlohmann::json& value) {
  std::optional<double> number;
  if (value.is_number())
    number = common::finiteNumberOrNone(value);
  else if (value.is_string())
    number = parseDecimal(common::textOrJson(value));
  if (!number) return {};
  return withoutTrailingZeros(fixed(*number, 8));
}

std::string formatEditablePrice(double price) {
  const double size = std::fabs(price);
  // The size is judged before rounding and without the sign: 65000.126 gives "65000.13", 1.23456
  // gives "1.2346", and 999.99999 still takes 4 decimals and ends as "1000".
  const int decimals = size >= 1000 ? 2 : size >= 1 ? 4 : 8;
  return withoutTrailingZeros(fixed(price, decimals));
}

std::string trimmed(std::string_view text) { return std::string(common::trimAscii(text)); }

std::string cleanPriceInput(std::string_view typed) {
  std::string out;
  // A comma counts as a grouping mark wherever it stands, so "1,5" becomes "15". Blanks inside the
  // text stay, and parseDecimal then refuses it.
  for (char c : common::trimAscii(typed))
    if (c != ',') out.push_back(c);
  return out;
}

std::optional<double> parseDecimal(std::string_view text) {
  const auto digits = common::trimAscii(text);
  if (digits.empty()) return std::nullopt;
  // std::from_chars takes a leading minus but no plus, so the plus is stepped over.
  const char* first = digits.data() + (digits.starts_with('+') ? 1 : 0);
  const char* last = digits.data() + digits.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Stopping before the end refuses "12abc". The finite test is needed because from_chars reads
  // "inf" and "nan" without an error.
  if (error != std::errc() || end != last || first == last || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseWhole(std::string_view text) {
  const auto digits = common::trimAscii(text);
  if (digits.empty()) return std::nullopt;
  const char* first = digits.data() + (digits.starts_with('+') ? 1 : 0);
  const char* last = digits.data() + digits.size();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // "5.5" stops at the point and is refused; a number too large for 64 bits comes back as an error
  // and gives none.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

LocalMinute localMinuteOf(common::Instant now) {
  // Floor goes to the earlier second before 1970 too, where a plain cast would round towards zero.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  const auto raw = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&raw, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string formatEntryTime(const LocalMinute& time) {
  std::array<char, 48> buffer{};
  // The text names no zone, which is why the request bodies carry "timezone" as a key of its own.
  std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:00", time.year, time.month,
                time.day, time.hour, time.minute);
  return buffer.data();
}

}  // namespace strategy
