// The price-alert monitor: its symbols by their normalised form, its change signal, and the
// price watch's one reference that moves with the coin and goes with the watch.

#include "alerts/price/price_alert_monitor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PriceAlertMonitor, SymbolsAreOneCoinWhateverTheirSpelling) {
  const std::pair<const char*, const char*> cases[] = {
      {"btc/usdt", "BTCUSDT"}, {" BTC ", "BTCUSDT"}, {"BTCUSDT", "BTCUSDT"}, {"eth", "ETHUSDT"}};
  for (auto [given, normal] : cases) EXPECT_EQ(alerts::normalizeAlertSymbol(given), normal);
  alerts::PriceAlertMonitor monitor;
  EXPECT_FALSE(monitor.lastPriceOf("BTC/USDT")) << "nothing polled yet";
  EXPECT_TRUE(monitor.alerts().empty());
  monitor.setLastPrice("btc", 65000);
  EXPECT_EQ(monitor.lastPriceOf("BTC/USDT"), 65000);
}

TEST(PriceAlertMonitor, ToldOnlyOfAChange) {
  alerts::PriceAlertMonitor monitor;
  int told = 0;
  auto subscription = monitor.observe([&] { ++told; });
  monitor.setLastPrice("BTC/USDT", 1);
  monitor.setLastPrice("BTCUSDT", 1);
  alerts::PriceAlertRecord alert;
  alert.id = 7;
  monitor.setAlerts({alert});
  monitor.setAlerts({alert});
  EXPECT_EQ(told, 2);
}

TEST(PriceAlertMonitor, AWatchHoldsOneReferenceThatMovesAndGoes) {
  alerts::PriceAlertMonitor monitor;
  {
    alerts::PriceWatch first(&monitor, "BTC/USDT");
    alerts::PriceWatch second(&monitor, "btc");
    EXPECT_EQ(monitor.watchedSymbols().at("BTCUSDT"), 2);
    second.watch(&monitor, "BTC");  // the same coin: no second reference
    EXPECT_EQ(monitor.watchedSymbols().at("BTCUSDT"), 2);
    second.watch(&monitor, "ETH/USDT");
    EXPECT_EQ(monitor.watchedSymbols().at("BTCUSDT"), 1);
    EXPECT_EQ(monitor.watchedSymbols().at("ETHUSDT"), 1);
  }
  EXPECT_TRUE(monitor.watchedSymbols().empty());
  // A watch that outlives its monitor lets go of nothing.
  auto gone = std::make_unique<alerts::PriceAlertMonitor>();
  alerts::PriceWatch late(gone.get(), "SOL");
  gone.reset();
  late.release();
  EXPECT_TRUE(late.symbol().empty());
}

TEST(PriceAlertMonitor, AWatchMovedToAnotherMonitorBalancesBothCounts) {
  alerts::PriceAlertMonitor first;
  alerts::PriceAlertMonitor second;
  alerts::PriceWatch other(&first, "BTC");
  {
    alerts::PriceWatch watch(&first, "BTC");
    watch.watch(&second, "BTC");  // the same coin on another monitor
    EXPECT_EQ(first.watchedSymbols().at("BTCUSDT"), 1);
    EXPECT_EQ(second.watchedSymbols().at("BTCUSDT"), 1);
    watch.watch(&second, "");  // no coin: no watch
    EXPECT_TRUE(second.watchedSymbols().empty());
    watch.watch(&second, "ETH");
  }
  EXPECT_TRUE(second.watchedSymbols().empty());
  EXPECT_EQ(first.watchedSymbols().at("BTCUSDT"), 1);
}

}  // namespace
