#pragma once
// What a hand-off into the dashboard's My Chart section stores: the coin and the timeframe the
// My Chart card reads at its start, under the member's scoped keys.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace dashboard {

inline constexpr std::string_view kMyChartSection = "price_candlestick";
inline constexpr std::string_view kPriceCandlesSymbolKey = "dashboard_price_candles_symbol";
inline constexpr std::string_view kPriceCandlesTimeframeKey = "dashboard_price_candles_timeframe";

// The symbol, and the timeframe when it is given and not blank (a blank one keeps the stored
// timeframe), under the keys joined with `scope`.
void savePriceCandlesSelection(platform::PreferenceStore& preferences,
                               const std::optional<std::string>& scope, const std::string& symbol,
                               const std::optional<std::string>& timeframe);

}  // namespace dashboard
