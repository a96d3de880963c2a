#pragma once
// The Market Brief card's frame decided without widgets: the timeframes it offers, its "Last
// refreshed" text, the wide or narrow body, and the benchmark's shown price and day's change.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dashboard/loaders/market_brief_load.h"

namespace confirmation {

// From 1,100 px the body stands in two columns; from 600 px the breadth panel's head and body
// stand side by side.
inline constexpr int kBriefWideBody = 1100;
inline constexpr int kBriefWideBreadth = 600;

// Of 15m, 1h and 4h those the pulse answer's "timeframes" lists, in that order; all three when
// it lists none.
std::vector<std::string> briefTimeframeChoices(const std::optional<nlohmann::json>& pulse);
// The segment marked: the brief's timeframe when offered, else the first choice.
std::string briefMarkedTimeframe(const std::vector<std::string>& choices,
                                 const std::string& timeframe);
// The coin status's "computed_at", else the pulse's "last_updated", as plain text; may be empty.
std::string briefLastRefreshed(const std::optional<nlohmann::json>& coinStatus,
                               const std::optional<nlohmann::json>& pulse);

struct BriefBenchmarkShown {
  std::string symbol;
  double price = 0;
  std::optional<double> changePercent;  // none without a reference above 0
};
// The monitor's last price when above 0, else the candle close.
BriefBenchmarkShown briefBenchmarkShown(const dashboard::MarketBriefPrice& benchmark,
                                        std::optional<double> monitorPrice);

}  // namespace confirmation
