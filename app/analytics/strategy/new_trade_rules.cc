/*
 * Prepares the values of the new-trade form and the text shown after a placement. tradeSymbolsOf
 * turns coin names into a sorted symbol list, coinTradeDefaults looks up an earlier trade by exact
 * symbol, and placedMessage fills the localized texts from the answer. The functions share no
 * state.
 */
#include "analytics/strategy/new_trade_rules.h"

#include <algorithm>
#include <cctype>

#include "analytics/strategy/strategy_texts.h"
#include "common/texts/placeholder_format.h"

namespace strategy {

std::vector<std::string> tradeSymbolsOf(const std::vector<std::string>& coins) {
  std::vector<std::string> symbols;
  for (const auto& coin : coins) {
    auto symbol = trimmed(coin);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (auto& c : symbol) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (symbol.empty()) continue;
    // For example, " btc " becomes "BTC/USDT", while "eth/btc" keeps its own quote and becomes
    // "ETH/BTC".
    if (symbol.find('/') == std::string::npos) symbol += "/USDT";
    symbols.push_back(std::move(symbol));
  }
  // Sorting has to come first, since unique removes only neighbouring duplicates.
  std::ranges::sort(symbols);
  symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
  return symbols;
}

std::optional<CoinTradeDefaults> coinTradeDefaults(const std::vector<StrategyTrade>& trades,
                                                   const std::string& symbol) {
  for (const auto& trade : trades) {
    if (tradeText(trade, "symbol") != symbol) continue;
    CoinTradeDefaults defaults;
    // The bounds make the cast to int lossless. A leverage that is unreadable or outside them
    // stays unset, and the margin mode is still read.
    if (const auto leverage = parseWhole(tradeText(trade, "leverage"));
        leverage && *leverage >= -2147483647 && *leverage <= 2147483647)
      defaults.leverage = static_cast<int>(*leverage);
    if (const auto mode = tradeText(trade, "margin_mode"); mode == "CROSS" || mode == "ISOLATED")
      defaults.marginMode = mode;
    return defaults;
  }
  return std::nullopt;
}

std::string placedMessage(const StrategyTrade& answer, texts::Language language) {
  const texts::TextParam params[] = {{"id", tradeText(answer, "id")},
                                     {"symbol", tradeText(answer, "symbol")}};
  auto message = texts::fillPlaceholders(strategy_texts::kPlaced.form(language), params);
  if (const auto price = tradeNumber(answer, "liquidation_price")) {
    const texts::TextParam line[] = {{"price", formatEditablePrice(*price)}};
    message +=
        "\n" + texts::fillPlaceholders(strategy_texts::kLiquidationLine.form(language), line);
  }
  return message;
}

}  // namespace strategy
