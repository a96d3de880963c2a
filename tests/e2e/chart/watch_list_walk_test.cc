// The watch list beside the chart as a member meets it, fed by the loopback exchange's streams:
// My Charts opens from home by mouse, the panel shows the coins, the chart coin's price, its
// order book and its latest trades; a row taken with the mouse switches the chart, a sort
// header taken with the keyboard reorders the rows, and Escape leaves the page.

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <string>

#include "e2e/walk.h"
#include "e2e/watch_list_market.h"

namespace e2e {
namespace {

class WatchListWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
    // The candles of whichever coin is asked for.
    serveCoinCandles({{"BTC/USDT", 64000}, {"ETH/USDT", 3100}});

    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::vector<std::string> trades;
    for (int i = 0; i < 5; ++i)
      trades.push_back(
          fmt::format(R"({{"e":"aggTrade","E":{0},"a":{1},"p":"{2}","q":"0.25","T":{0},"m":{3}}})",
                      now - (5 - i) * 1000, 100 + i, 64000 + i, i % 2 == 0 ? "true" : "false"));
    serveWatchListMarket(*market_, {{"BTCUSDT", 64010, 63000}, {"ETHUSDT", 3050, 3100}}, trades);
  }
};

TEST_F(WatchListWalk, CoinsBookAndTradesFromTheStreamsByMouseAndKeyboard) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
  ASSERT_TRUE(entry) << user().describeShowing();
  user().click(entry);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 5s)) << user().describeShowing();
  EXPECT_TRUE(skipTourIfShown(2s)) << user().describeShowing();
  ASSERT_TRUE(run_->resizeWindow(1400, 860)) << "the window did not take the size";

  // The panel with the chart coin's figures, book and trades, all from the streams.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Watch List", 10s)) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETH", 10s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "64010.00", 10s))
      << "the chart coin's last price; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "1.23B USDT", 5s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, "Order book", 15s))
      << "the book never came in step with its stream; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, "Latest trades", 15s))
      << user().describeShowing();
  seePage("watch_list_streams.png", ATSPI_ROLE_LABEL, "Watch List");

  // A row taken with the mouse switches the chart to its coin.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "ETH"));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 10s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "3050.00", 10s)) << user().describeShowing();

  // The symbol header taken twice with the keyboard: descending, so ETH stands above BTC.
  auto symbolSort = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Symbol", 100);
  ASSERT_TRUE(symbolSort) << "the keyboard does not reach the sort header; showing:\n"
                          << user().describeShowing();
  user().press("space");
  user().settle(300ms);
  user().press("space");
  bool ethFirst = false;
  for (int i = 0; i < 30 && !ethFirst; ++i) {
    user().settle(100ms);
    const auto eth = user().find(ATSPI_ROLE_PUSH_BUTTON, "ETH").box();
    const auto btc = user().find(ATSPI_ROLE_PUSH_BUTTON, "BTC").box();
    ethFirst = eth && btc && eth->y < btc->y;
  }
  EXPECT_TRUE(ethFirst) << "the rows did not follow the sort; showing:\n"
                        << user().describeShowing();
  seePage("watch_list_sorted.png", ATSPI_ROLE_LABEL, "Watch List");

  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 5s)) << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Watch List", 3s)) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
