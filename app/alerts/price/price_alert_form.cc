/*
 * Turns typed text and the current price into what the form needs: a number, decimals and a step
 * scaled to the coin, a direction, a slider position and a reason to refuse. The functions keep no
 * state of their own, and only priceAlertProblem reads the monitor. A current price that is not
 * known comes in as an empty optional, and the functions that take one have a fallback for it.
 */
#include "alerts/price/price_alert_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/text_utilities.h"

namespace alerts {

std::optional<double> parseAlertPriceInput(std::string_view text) {
  if (text.size() > kAlertPriceInputLimit) return std::nullopt;
  std::string plain;
  for (const char c : common::trimAscii(text))
    if (c != ',') plain.push_back(c);
  if (plain.empty()) return std::nullopt;
  double value = 0;
  const auto* end = plain.data() + plain.size();
  // The read has to reach the end of the text, so "12x" is refused rather than taken as 12.
  // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
  const auto [stop, error] = std::from_chars(plain.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

int alertPriceDecimals(std::optional<double> current) {
  if (!current || !(*current > 0)) return 2;
  const int magnitude = static_cast<int>(std::floor(std::log10(*current)));
  // 65000 has magnitude 4 and gets 2 decimals, 0.05 has magnitude -2 and gets 6, and 0.00000012
  // would need 11 but is held to 10.
  return std::clamp(std::max(4 - magnitude, 2), 0, 10);
}

double alertPriceStep(std::optional<double> current) {
  const double price = current.value_or(1);
  if (!(price > 0)) return std::pow(10.0, -3);
  // 65000 gives 65 and so a step of 10; 0.05 gives 0.00005 and so a step of 0.00001.
  return std::pow(10.0, std::floor(std::log10(price * 0.001)));
}

std::string formatAlertPrice(double price, std::optional<double> current) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", alertPriceDecimals(current), price);
  return text;
}

std::optional<double> priceDistancePercent(std::optional<double> typed,
                                           std::optional<double> current) {
  if (!typed || !current || !(*current > 0)) return std::nullopt;
  return std::abs((*typed / *current - 1) * 100);
}

bool resolveAlertDirection(bool rising, std::optional<double> typed,
                           std::optional<double> current) {
  if (!typed || !current || *typed == *current) return rising;
  return *current < *typed;
}

std::optional<double> steppedAlertPrice(std::optional<double> typed, std::optional<double> current,
                                        int direction) {
  const double from = typed.value_or(current.value_or(0));
  const double price = from + direction * alertPriceStep(current);
  // A step that lands on zero within rounding is no price either.
  if (!(price > alertPriceStep(current) * 1e-6)) return std::nullopt;
  return price;
}

double alertSliderPercent(double typed, double current) {
  return std::clamp((typed / current - 1) * 100, -double(kAlertSliderReach),
                    double(kAlertSliderReach));
}

PriceAlertProblem priceAlertProblem(const PriceAlertMonitor& monitor, std::string_view coin,
                                    std::optional<double> typed, std::optional<double> current,
                                    bool rising) {
  if (!typed || !(*typed > 0)) return PriceAlertProblem::none;
  // A negative limit is raised to 0 before the cast, which would otherwise make it a huge bound. A
  // limit of 0 refuses every positive price.
  if (monitor.priceAlertsForCoin(coin).size() >=
      static_cast<std::size_t>(std::max(monitor.limitPerSymbol(), 0)))
    return PriceAlertProblem::limit;
  if (current && *current == *typed) return PriceAlertProblem::samePrice;
  if (monitor.findSamePriceAlert(coin, resolveAlertDirection(rising, typed, current), *typed,
                                 std::nullopt))
    return PriceAlertProblem::duplicate;
  return PriceAlertProblem::none;
}

}  // namespace alerts
