// Opening a notified coin in My Chart on a manual clock: at once when My Chart can take it,
// when it can 5 s later, never after 20 s; the listener on the bridge is gone every time.

#include "common/my_chart/notified_symbol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/manual_clock.h"

namespace {

using namespace std::chrono_literals;

// Each case sets up a clock and a bridge, asks for a coin, and registers the chart before the
// request, during the wait or not at all. A waiting request listens on the bridge: registering a
// receiver delivers the symbol at once, and the clock ends the wait when no receiver comes. Either
// way the outcome is reported exactly once, true for shown and false for given up, and the
// listener is removed. The plain "BTCUSDT" reaches the receiver as "BTC/USDT".
TEST(NotifiedSymbol, OpensWhenMyChartCanTakeItOrGivesUp) {
  const struct {
    const char* name;
    std::optional<std::chrono::milliseconds> readyAfter;  // none: ready at once
    bool neverReady;
    std::vector<std::string> opened;
    std::vector<bool> done;
  } cases[] = {
      {"available at once", std::nullopt, false, {"BTC/USDT"}, {true}},
      {"available after 5 s", 5s, false, {"BTC/USDT"}, {true}},
      {"available just in time", 19999ms, false, {"BTC/USDT"}, {true}},
      {"never available", std::nullopt, true, {}, {false}},
      {"available too late", 20001ms, false, {}, {false}},
  };
  for (const auto& c : cases) {
    support::ManualClock clock;
    common::MyChartBridge bridge;
    std::vector<std::string> opened;
    std::vector<bool> done;
    // Only its address is used, as the identity of whoever registers the receiver.
    int owner = 0;
    auto registerMyChart = [&] {
      bridge.registerReceiver(
          &owner,
          [&](const std::string& symbol, const std::optional<std::string>& timeframe) {
            EXPECT_FALSE(timeframe) << c.name;
            opened.push_back(symbol);
          },
          {});
    };
    if (!c.readyAfter && !c.neverReady) registerMyChart();
    common::openNotifiedSymbolInMyChart("BTCUSDT", clock, bridge,
                                        [&](bool shown) { done.push_back(shown); });
    if (c.readyAfter) {
      // The time passes before the receiver registers: after 19999 ms the wait is still on and the
      // coin opens, after 20001 ms it has ended and the receiver gets nothing.
      clock.advance(*c.readyAfter);
      registerMyChart();
    }
    // Carries every case past the 20 s limit, so a case that was never ready has given up by now.
    clock.advance(25s);
    EXPECT_EQ(opened, c.opened) << c.name;
    EXPECT_EQ(done, c.done) << c.name;
    EXPECT_EQ(bridge.readyListenerCount(), 0u) << c.name;
    // Nothing is left to fire later.
    clock.advance(60s);
    EXPECT_EQ(done.size(), 1u) << c.name;
  }
}

// Both requests wait at the same time, each with its own listener, and the later one does not
// replace the earlier. One registration serves both, oldest first, with no further clock time
// needed.
TEST(NotifiedSymbol, TwoTapsOpenTheirCoinsInTheOrderTheirWaitsEnd) {
  support::ManualClock clock;
  common::MyChartBridge bridge;
  std::vector<std::string> opened;
  int owner = 0;
  common::openNotifiedSymbolInMyChart("ETHUSDT", clock, bridge);
  clock.advance(1s);
  common::openNotifiedSymbolInMyChart("SOLUSDT", clock, bridge);
  EXPECT_EQ(bridge.readyListenerCount(), 2u);
  bridge.registerReceiver(
      &owner, [&](const std::string& symbol, const auto&) { opened.push_back(symbol); }, {});
  EXPECT_EQ(opened, (std::vector<std::string>{"ETH/USDT", "SOL/USDT"}));
  EXPECT_EQ(bridge.readyListenerCount(), 0u);
}

}  // namespace
