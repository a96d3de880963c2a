// The road into the dashboard's My Chart section: the coin rule every card hands over with, what
// a dashboard's registration step does, and the hand-off itself (the pages above the dashboard
// first, then the receiver with the coin and a trimmed timeframe).

#include "common/my_chart/my_chart_bridge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/markets/dashboard_symbols.h"

namespace {

using common::MyChartBridge;

// Outside spaces and letter case do not matter: " btcusdt " becomes "BTC/USDT", and a bare coin
// gets USDT as its quote. "ALL" and blank input give an empty string, which stands for no single
// coin. "USDT" alone stays as it is, because nothing would be left before the quote.
TEST(CardRequestSymbol, OneCoinNameForEveryForm) {
  const std::pair<std::string_view, std::string_view> cases[] = {{" btcusdt ", "BTC/USDT"},
                                                                 {"BTC", "BTC/USDT"},
                                                                 {"eth/usdt", "ETH/USDT"},
                                                                 {"ALL", ""},
                                                                 {" all ", ""},
                                                                 {"USDT", "USDT"},
                                                                 {"", ""},
                                                                 {"1000PEPEUSDT", "1000PEPE/USDT"}};
  for (auto [in, out] : cases) EXPECT_EQ(common::cardRequestSymbol(in), out) << in;
}

TEST(MyChartBridgeSteps, ADashboardTakesTheBridgeAndGivesUpOnlyItsOwn) {
  MyChartBridge bridge;
  // Only the addresses count, as the identities of two dashboards; the equal values are never
  // compared.
  const int here = 0, there = 0;
  using Step = MyChartBridge::Step;
  EXPECT_EQ(bridge.stepFor(&here, false), Step::Nothing) << "nobody holds it, nothing to show";
  EXPECT_EQ(bridge.stepFor(&here, true), Step::Register);
  bridge.registerReceiver(&here, [](auto&, auto&) {}, {});
  EXPECT_EQ(bridge.stepFor(&here, true), Step::Nothing) << "already ours";
  EXPECT_EQ(bridge.stepFor(&there, true), Step::Register) << "another dashboard takes over";
  EXPECT_EQ(bridge.stepFor(&there, false), Step::Nothing) << "not its to give up";
  EXPECT_EQ(bridge.stepFor(&here, false), Step::Unregister);
  bridge.unregister(&there);
  EXPECT_TRUE(bridge.ready()) << "only the holder unregisters";
  bridge.unregister(&here);
  EXPECT_FALSE(bridge.ready());
}

TEST(MyChartBridgeHandOff, ClosesThePagesAboveThenHandsOverTheCoin) {
  MyChartBridge bridge;
  std::vector<std::string> seen;
  std::vector<bool> readyChanges;
  // The subscription is held to the end of the test, since dropping it would end the deliveries
  // counted in the last check.
  auto watch = bridge.observeReady([&](const bool& ready) { readyChanges.push_back(ready); });
  EXPECT_FALSE(bridge.openSymbolInMyChart("BTCUSDT", "1h")) << "no receiver yet";
  const int owner = 0;
  bridge.registerReceiver(
      &owner,
      [&](const std::string& symbol, const std::optional<std::string>& timeframe) {
        // "none" marks an absent timeframe, so a blank one must arrive as no value and not as an
        // empty string.
        seen.push_back(symbol + "|" + timeframe.value_or("none"));
      },
      [&] { seen.push_back("pages closed"); });
  // The expected log is the whole hand-off in order. A request without a coin must leave it empty:
  // the pages above stay open when there is nothing to hand over.
  struct Case {
    std::string_view symbol;
    std::optional<std::string_view> timeframe;
    bool opened;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {" btcusdt ", std::nullopt, true, {"pages closed", "BTC/USDT|none"}},
      {"ETH/USDT", " 1h ", true, {"pages closed", "ETH/USDT|1h"}},
      {"sol", "  ", true, {"pages closed", "SOL/USDT|none"}},
      {"ALL", "4h", false, {}},
      {"  ", std::nullopt, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    seen.clear();
    EXPECT_EQ(bridge.openSymbolInMyChart(c.symbol, c.timeframe), c.opened);
    EXPECT_EQ(seen, c.seen);
  }
  bridge.unregister(&owner);
  EXPECT_FALSE(bridge.openSymbolInMyChart("BTCUSDT", "1h")) << "gone with its dashboard";
  // Observing does not deliver the current state, or a leading false would stand here; the
  // hand-offs in between change nothing either.
  EXPECT_EQ(readyChanges, (std::vector<bool>{true, false}));
}

}  // namespace
