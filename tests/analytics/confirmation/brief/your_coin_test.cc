// What "Your coin" decides: the readings by symbol, which coin is shown, the coin key that
// matches alerts to it, the active alerts counted, the other coins offered, and the summary of
// the six source cards (no two-card minimum).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/confirmation/brief/your_coin.h"

namespace {

using confirmation::BriefPriceAlert;
using confirmation::BriefSide;
using confirmation::CoinReading;
using confirmation::ReadingsBySymbol;

std::vector<CoinReading> coins(std::initializer_list<const char*> symbols) {
  std::vector<CoinReading> out;
  for (const char* s : symbols) out.push_back({s, {}});
  return out;
}

TEST(YourCoin, TheCoinShown) {
  const auto withBtc = coins({"SOL/USDT", "BTC/USDT", "ETH/USDT"});
  const auto withoutBtc = coins({"SOL/USDT", "ADA/USDT"});
  const std::optional<std::string> none;
  const struct {
    const std::vector<CoinReading>* readings;
    bool linking;
    std::optional<std::string> linked, own, shown;
  } cases[] = {
      {&withBtc, true, "DOGE/USDT", none, "BTC/USDT"},        // linked coin without a reading
      {&withBtc, true, "ETH/USDT", "SOL/USDT", "ETH/USDT"},   // linking on: the linked coin
      {&withBtc, false, "ETH/USDT", "SOL/USDT", "SOL/USDT"},  // linking off: the own choice
      {&withBtc, false, "ETH/USDT", none, "BTC/USDT"},
      {&withoutBtc, false, none, none, "ADA/USDT"},  // the first by code units
      {&withoutBtc, true, none, "SOL/USDT", "ADA/USDT"},
  };
  for (const auto& c : cases) {
    const ReadingsBySymbol map(*c.readings);
    EXPECT_EQ(confirmation::chooseBriefCoin(map, c.linking, c.linked, c.own), c.shown)
        << c.linked.value_or("-") << " " << c.own.value_or("-");
  }
  const std::vector<CoinReading> empty;
  EXPECT_FALSE(confirmation::chooseBriefCoin(ReadingsBySymbol(empty), true, "BTC/USDT", none));
}

TEST(YourCoin, ReadingsBySymbolKeepFirstOrderAndLastReading) {
  std::vector<CoinReading> readings = coins({"ETH/USDT", "", "BTC/USDT", "ETH/USDT"});
  readings[3].sides[0] = BriefSide::Short;
  const ReadingsBySymbol map(readings);
  EXPECT_EQ(map.symbols(), (std::vector<std::string>{"ETH/USDT", "BTC/USDT"}));
  EXPECT_EQ(map.sortedSymbols(), (std::vector<std::string>{"BTC/USDT", "ETH/USDT"}));
  ASSERT_TRUE(map.find("ETH/USDT"));
  EXPECT_EQ(map.find("ETH/USDT")->sides[0], BriefSide::Short);
}

TEST(YourCoin, CoinKeysAndActiveAlerts) {
  const std::pair<const char*, const char*> keys[] = {
      {"btc/usdt", "BTCUSDT"},   {"BTC", "BTCUSDT"}, {" BTCUSDT ", "BTCUSDT"},
      {"ETH/BTC", "ETHBTCUSDT"}, {"", "USDT"},       {"usd", "USDUSDT"}};
  for (auto [symbol, key] : keys) EXPECT_EQ(confirmation::briefCoinKey(symbol), key) << symbol;

  const std::vector<BriefPriceAlert> alerts = {
      {"btc/usdt", true}, {"BTCUSDT", false}, {"BTC", true}, {"ETH/USDT", true}};
  EXPECT_EQ(confirmation::activePriceAlertCount(alerts, "BTC/USDT"), 2);
  EXPECT_EQ(confirmation::activePriceAlertCount(alerts, "SOL/USDT"), 0);
}

TEST(YourCoin, OtherCoins) {
  const auto readings = coins({"BTC/USDT", "ETH/USDT", "SOL/USDT", "ADA/USDT", "XRP/USDT",
                               "DOGE/USDT", "BNB/USDT", "eth/usdt"});
  const ReadingsBySymbol map(readings);
  // Alerts first (a disabled one too), then the recent coins; a coin without a reading, the
  // chosen coin and a second alert on a coin add nothing.
  const std::vector<BriefPriceAlert> alerts = {
      {"ETH", false}, {"PEPE", true}, {"BTCUSDT", true}, {"sol/usdt", true}, {"ETHUSDT", true}};
  const std::vector<std::string> recent = {"ADA/USDT", "XRP/USDT", "DOGE/USDT", "BNB/USDT"};
  EXPECT_EQ(
      confirmation::otherBriefCoins(map, alerts, recent, "BTC/USDT"),
      (std::vector<std::string>{"ETH/USDT", "SOL/USDT", "ADA/USDT", "XRP/USDT", "DOGE/USDT"}));
  EXPECT_TRUE(confirmation::otherBriefCoins(map, {}, {}, "BTC/USDT").empty());
}

TEST(YourCoin, SummaryOfTheSixCards) {
  CoinReading one{"BTC/USDT", {}};
  one.sides[2] = BriefSide::Long;
  EXPECT_EQ(confirmation::yourCoinSummary(one),
            (confirmation::YourCoinSummary{BriefSide::Long, 1}));
  one.sides[4] = BriefSide::Short;
  EXPECT_EQ(confirmation::yourCoinSummary(one), confirmation::YourCoinSummary{});
  one.sides[5] = BriefSide::Short;
  EXPECT_EQ(confirmation::yourCoinSummary(one),
            (confirmation::YourCoinSummary{BriefSide::Short, 2}));
}

}  // namespace
