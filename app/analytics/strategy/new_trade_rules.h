#pragma once
// What the new-trade screen decides without a widget: the symbols it offers, what the member's
// last trade of a coin fills in, and the message a placement ends with.

#include <optional>
#include <string>
#include <vector>

#include "analytics/strategy/trade_record.h"
#include "common/texts/language.h"

namespace strategy {

// Each coin trimmed and upper-cased, "/USDT" added where it holds no "/"; empty ones dropped,
// each once, in ascending order.
std::vector<std::string> tradeSymbolsOf(const std::vector<std::string>& coins);

struct CoinTradeDefaults {
  std::optional<int> leverage;            // the last trade's, when a whole number
  std::optional<std::string> marginMode;  // CROSS or ISOLATED
};
// From the first trade whose symbol is exactly `symbol`; none without one.
std::optional<CoinTradeDefaults> coinTradeDefaults(const std::vector<StrategyTrade>& trades,
                                                   const std::string& symbol);

// "Trade #12 for BTC/USDT placed successfully." and, when the answer has one, a second line
// with the estimated liquidation price.
std::string placedMessage(const StrategyTrade& answer, texts::Language language);

}  // namespace strategy
