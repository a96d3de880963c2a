#pragma once
// The rules of the form that sets a price alert on one coin: how the typed text reads, how many
// decimals and how big a step a price of that size gets, the direction a target implies, the
// distance from the current price, and what blocks a new alert.

#include <optional>
#include <string>
#include <string_view>

#include "alerts/price/price_alert_monitor.h"

namespace alerts {

// The field takes no more characters than this.
inline constexpr std::size_t kAlertPriceInputLimit = 24;
// The slider's reach either way, in percent, and the distance past which a target is questioned.
inline constexpr int kAlertSliderReach = 10;
inline constexpr double kFarAwayPercent = 10;

// The text trimmed and without ",", as a decimal number; none when it does not read, is longer
// than the field takes or is not finite.
std::optional<double> parseAlertPriceInput(std::string_view text);
// 2 without a current price above 0; else 4 less the price's order of magnitude, at least 2, at
// most 10.
int alertPriceDecimals(std::optional<double> current);
// A thousandth of the current price (1 without one), down to its power of ten.
double alertPriceStep(std::optional<double> current);
std::string formatAlertPrice(double price, std::optional<double> current);
// |typed / current - 1| in percent, when both are known and the current price is above 0.
std::optional<double> priceDistancePercent(std::optional<double> typed,
                                           std::optional<double> current);
// Rising when the target lies above the current price, falling below it; `rising` otherwise.
bool resolveAlertDirection(bool rising, std::optional<double> typed, std::optional<double> current);
// The price a step down (-1) or up (+1) from the typed price, else the current one, else 0; none
// when it is not above 0.
std::optional<double> steppedAlertPrice(std::optional<double> typed, std::optional<double> current,
                                        int direction);
// The slider's percent for a typed price, within its reach.
double alertSliderPercent(double typed, double current);

enum class PriceAlertProblem { none, limit, samePrice, duplicate };
// The first rule a positive typed price breaks: the coin holds the limit of alerts (switched-off
// ones count), it equals the current price, an enabled alert already has it that way.
PriceAlertProblem priceAlertProblem(const PriceAlertMonitor& monitor, std::string_view coin,
                                    std::optional<double> typed, std::optional<double> current,
                                    bool rising);

}  // namespace alerts
