// The new-trade screen's rules: the symbols from the member's coins, what a coin's last trade
// fills in, and the message of a placement.

#include "analytics/strategy/new_trade_rules.h"

#include <gtest/gtest.h>

namespace {

// Checks pure rules that turn loose input into what the new-trade screen shows, with no service or
// session. Coins are trimmed, put in upper case and given /USDT when they name no quote, so " eth
// " and "ETH/USDT" become one entry, blanks vanish and the result is sorted.
TEST(NewTradeRules, SymbolsComeFromTheCoinsOnceEachInOrder) {
  EXPECT_EQ(strategy::tradeSymbolsOf({" eth ", "ETH/USDT", "btc", "", "  ", "sol/usdc"}),
            (std::vector<std::string>{"BTC/USDT", "ETH/USDT", "SOL/USDC"}));
}

TEST(NewTradeRules, TheCoinsLastTradeFillsInWhatItHolds) {
  struct Case {
    const char* trades;
    std::optional<int> leverage;
    std::optional<std::string> margin;
    bool found;
  };
  // A trade counts as found by its exact symbol, so "BTCUSDT" does not match. Each field then
  // stands alone: the text "7" gives 7, while "12.5" is no whole number and "isolated" is not in
  // capitals, so each is left empty without losing the other field.
  const Case cases[] = {
      {R"([{"symbol":"BTC/USDT","leverage":25,"margin_mode":"ISOLATED"}])", 25, "ISOLATED", true},
      {R"([{"symbol":"BTC/USDT","leverage":"12.5","margin_mode":"CROSS"}])", std::nullopt, "CROSS",
       true},
      {R"([{"symbol":"BTC/USDT","leverage":"7","margin_mode":"isolated"}])", 7, std::nullopt, true},
      {R"([{"symbol":"BTCUSDT","leverage":25}])", std::nullopt, std::nullopt, false},
      {"[]", std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    std::vector<strategy::StrategyTrade> trades;
    for (auto& trade : nlohmann::json::parse(c.trades)) trades.push_back(trade);
    const auto defaults = strategy::coinTradeDefaults(trades, "BTC/USDT");
    ASSERT_EQ(defaults.has_value(), c.found) << c.trades;
    // A row without a match has no fields to compare.
    if (!defaults) continue;
    EXPECT_EQ(defaults->leverage, c.leverage) << c.trades;
    EXPECT_EQ(defaults->marginMode, c.margin) << c.trades;
  }
}

TEST(NewTradeRules, APlacementTellsItsIdAndTheLiquidationPriceWhenGiven) {
  const strategy::StrategyTrade plain = {{"id", 12}, {"symbol", "BTC/USDT"}};
  EXPECT_EQ(strategy::placedMessage(plain, texts::Language::English),
            "Trade #12 for BTC/USDT placed successfully.");
  EXPECT_EQ(strategy::placedMessage(plain, texts::Language::Malay),
            "Dagangan #12 untuk BTC/USDT berjaya diletakkan.");
  auto liquidated = plain;
  // The price may come as text; it is rounded to two decimals, 61234.5678 to 61234.57, and put on
  // a second line.
  liquidated["liquidation_price"] = "61234.5678";
  EXPECT_EQ(strategy::placedMessage(liquidated, texts::Language::SimplifiedChinese),
            "交易 #12（BTC/USDT）已成功建立。\n预估强平价：61234.57");
}

}  // namespace
