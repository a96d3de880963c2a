/*
 * Reads the service's JSON into a PriceAlertRecord and holds the text forms of frequencies, prices
 * and symbols. A record needs an object with a numeric id; its other fields fall back to empty,
 * false, zero or once, so one odd field does not lose the alert. The target stays as text and
 * becomes a number only in priceAlertTargetValue.
 */
#include "alerts/price/price_alert_record.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/json_fields.h"

namespace alerts {
namespace {

// Serves both directions. The first entry is also the fallback text, so it has to stay the pair
// for once, which parsePriceAlertFrequency falls back to.
constexpr std::array<std::pair<PriceAlertFrequency, std::string_view>, 3> kWire = {{
    {PriceAlertFrequency::once, "ONCE"},
    {PriceAlertFrequency::daily, "DAILY"},
    {PriceAlertFrequency::everyTime, "EVERY_TIME"},
}};

// Holds at the int limits instead of wrapping: 3000000000 becomes 2147483647.
int clampedInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

PriceAlertFrequency parsePriceAlertFrequency(std::string_view wire) {
  for (const auto& [member, text] : kWire)
    if (text == wire) return member;
  return PriceAlertFrequency::once;
}

std::string_view priceAlertFrequencyWire(PriceAlertFrequency frequency) {
  for (const auto& [member, text] : kWire)
    if (member == frequency) return text;
  return kWire[0].second;
}

std::optional<PriceAlertRecord> readPriceAlertRecord(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto& id = common::memberOrNull(value, "id");
  if (!id.is_number()) return std::nullopt;
  const auto idValue = common::jsonInt(id);
  if (!idValue) return std::nullopt;
  PriceAlertRecord alert;
  alert.id = clampedInt(*idValue);
  alert.symbol = common::memberText(value, "symbol").value_or("");
  alert.direction = common::memberText(value, "direction").value_or("");
  alert.targetPrice = common::memberText(value, "target_price").value_or("");
  alert.frequency = parsePriceAlertFrequency(common::memberText(value, "frequency").value_or(""));
  // Only a JSON true counts; 1, "true" or a missing field reads as off.
  alert.enabled = common::memberOrNull(value, "enabled") == true;
  alert.armed = common::memberOrNull(value, "armed") == true;
  const auto& count = common::memberOrNull(value, "trigger_count");
  alert.triggerCount = clampedInt(common::asIntOrZero(count));
  if (const auto at = common::memberText(value, "last_triggered_at"))
    alert.lastTriggeredAt = common::tryParseDateTime(*at);
  if (const auto price = common::memberText(value, "last_triggered_price"))
    alert.lastTriggeredPrice = common::finiteNumberOrNone(nlohmann::json(*price));
  return alert;
}

std::optional<double> priceAlertTargetValue(const PriceAlertRecord& alert) {
  if (alert.targetPrice.empty()) return std::nullopt;
  return common::finiteNumberOrNone(nlohmann::json(alert.targetPrice));
}

std::string formatTriggerPrice(double price) {
  std::array<char, 64> buffer{};
  // Gives the shortest text that reads back as the same double, which may have an exponent.
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price);
  if (error != std::errc()) return "0.0";
  std::string text(buffer.data(), end);
  if (text.find_first_of("eE") != std::string::npos) {
    // Written again without the exponent: 1e-07 becomes 0.000000100000, and dropping the end zeros
    // leaves 0.0000001.
    end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price,
                        std::chars_format::fixed, 12)
              .ptr;
    text.assign(buffer.data(), end);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
  }
  // A whole number keeps a decimal point, so 65000 reads "65000.0"; "inf" and "nan" are left as
  // they are.
  if (std::isfinite(price) && text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::string normalizeAlertSymbol(std::string_view symbol) {
  // The cast matters because isspace is undefined for negative char values.
  while (!symbol.empty() && std::isspace(static_cast<unsigned char>(symbol.front())))
    symbol.remove_prefix(1);
  while (!symbol.empty() && std::isspace(static_cast<unsigned char>(symbol.back())))
    symbol.remove_suffix(1);
  std::string out;
  out.reserve(symbol.size() + 4);
  for (char c : symbol)
    if (c != '/') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // " btc/usdt " and "BTC" both end as "BTCUSDT". Empty text becomes "USDT", so callers who treat
  // it as no coin have to test first.
  if (!out.ends_with("USDT")) out += "USDT";
  return out;
}

}  // namespace alerts
