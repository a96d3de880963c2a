// The controls of My Charts as a member with a mouse and a keyboard meets them, the exchange
// streaming: the header's coin picker, by mouse and by keyboard, switches the chart's candles
// with the linked coin on and off, and the new coin's live candles are asked of the exchange; a
// coin tab's menu dots and cross, pressed where they are drawn, open its menu and close it; Tab
// and Shift+Tab reach every control of the page in reading order and back, the same way round
// each time, and Space and Return press them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "e2e/walk.h"

namespace e2e {
namespace {

class ChartControlsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
    serveCoinCandles({{"BTC/USDT", 64000}, {"ETH/USDT", 3100}, {"SOL/USDT", 140}});
    serveCoinCard();
  }

  bool startAtMyCharts() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    return openMyCharts();
  }
  bool openMyCharts() {
    auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
    EXPECT_TRUE(charts) << "home has no My Charts entry; showing:\n" << user().describeShowing();
    if (!charts) return false;
    user().click(charts);
    return static_cast<bool>(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 10s));
  }

  // The coin picker's row of `coin`: it stands after the page in the tree.
  Element pickerRow(const std::string& coin) {
    Element row;
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == coin) row = e;
    return row;
  }

  // Until the service has been asked for `symbol`'s candles (as the query writes it), and for
  // `also` in the same query, after its first `since` requests.
  bool candlesAskedFor(const std::string& symbol, size_t since = 0,
                       std::chrono::milliseconds limit = 5s, const std::string& also = "") {
    for (auto waited = 0ms; waited <= limit; waited += 100ms) {
      const auto requests = service_->requests();
      for (size_t i = since; i < requests.size(); ++i)
        if (const auto& r = requests[i];
            r.path == "/dashboard/price-candles" &&
            (symbol.empty() || r.rawQuery.find("symbol=" + symbol) != std::string::npos) &&
            r.rawQuery.find(also) != std::string::npos)
          return true;
      user().settle(100ms);
    }
    return false;
  }

  // Until the exchange has been asked for `coin`'s ("ETH/USDT") candles: the chart's live
  // updates, every few seconds.
  bool exchangeAskedFor(const std::string& coin, std::chrono::milliseconds limit = 15s) {
    const auto wanted = coin.substr(0, coin.find('/')) + "USDT";
    for (auto waited = 0ms; waited <= limit; waited += 200ms) {
      for (const auto& symbol : market_->askedCandles())
        if (symbol == wanted) return true;
      user().settle(200ms);
    }
    return false;
  }

  // The showing push button named `name` whose box lies inside `area`.
  Element buttonInside(const std::string& name, const ScreenBox& area) {
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == name && e.box() &&
          area.contains(*e.box()))
        return e;
    return {};
  }

  // The coin tab named `name`: the select control of the tab row (no "Symbol" description).
  Element coinTab(const std::string& name) {
    for (int i = 0; i < 50; ++i) {
      for (const auto& e : user().showing())
        if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == name && e.description() != "Symbol")
          return e;
      user().settle(100ms);
    }
    return {};
  }
};

TEST_F(ChartControlsWalk, TheCoinPickerSwitchesTheChartWithLinkingOnAndOff) {
  ASSERT_TRUE(startAtMyCharts());
  ASSERT_TRUE(skipTourIfShown(3s)) << user().describeShowing();
  for (const int width : {1920, 1280}) {
    SCOPED_TRACE(width);
    ASSERT_TRUE(run_->resizeWindow(width, width == 1920 ? 1080 : 720));
    user().settle(800ms);
    const std::string from = width == 1920 ? "BTC/USDT" : "ETH/USDT";
    const std::string to = width == 1920 ? "ETH/USDT" : "BTC/USDT";
    const auto since = service_->requests().size();  // BTC/USDT was asked for at the start

    // Linking is on by default: the pick switches the chart and moves the linked coin.
    auto picker = symbolPicker(from);
    ASSERT_TRUE(picker) << user().describeShowing();
    user().click(picker);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
    auto link = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Link coin across widgets");
    ASSERT_TRUE(link) << user().describeShowing();
    EXPECT_TRUE(link.has(ATSPI_STATE_CHECKED)) << "linking is on";
    auto row = pickerRow(to);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, "Search coin", 3s)) << user().describeShowing();
    EXPECT_TRUE(candlesAskedFor(to.substr(0, 3) + "%2FUSDT", since)) << "the pick loads " << to;
    EXPECT_TRUE(symbolPicker(to)) << user().describeShowing();
    EXPECT_TRUE(exchangeAskedFor(to)) << "the chart's live candles of " << to;
  }

  // By keyboard, linking still on: Tab to the picker, Space opens it, Tab to the coin's row and
  // Space take it; the chart's live candles of the new coin come from the exchange.
  {
    auto picker = tabTo(ATSPI_ROLE_PUSH_BUTTON, "BTC/USDT", 90);
    for (int i = 0; i < 3 && picker && picker.description() != "Symbol"; ++i) {
      user().press("Tab");
      picker = tabTo(ATSPI_ROLE_PUSH_BUTTON, "BTC/USDT", 90);
    }
    ASSERT_TRUE(picker && picker.description() == "Symbol")
        << "Tab does not reach the symbol; focus on " << user().focused().describe();
    const auto since = service_->requests().size();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
    auto link = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Link coin across widgets");
    ASSERT_TRUE(link) << user().describeShowing();
    EXPECT_TRUE(link.has(ATSPI_STATE_CHECKED)) << "linking is on";
    // A short list: Tab goes down its rows to the coin, Space takes it.
    auto row = tabTo(ATSPI_ROLE_PUSH_BUTTON, "SOL/USDT", 20);
    ASSERT_TRUE(row) << "Tab does not reach the coin's row; focus on "
                     << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, "Search coin", 3s)) << user().describeShowing();
    EXPECT_TRUE(candlesAskedFor("SOL%2FUSDT", since)) << "the pick loads SOL/USDT";
    EXPECT_TRUE(symbolPicker("SOL/USDT")) << user().describeShowing();
    EXPECT_TRUE(exchangeAskedFor("SOL/USDT")) << "the chart's live candles of SOL/USDT";
    // Back to BTC/USDT for the home's check below.
    auto again = symbolPicker("SOL/USDT");
    ASSERT_TRUE(again);
    user().click(again);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
    auto btc = pickerRow("BTC/USDT");
    ASSERT_TRUE(btc) << user().describeShowing();
    user().click(btc);
    ASSERT_TRUE(symbolPicker("BTC/USDT")) << user().describeShowing();
  }

  // Home's coin card (Price / OI Insights) follows the linked coin the chart moved.
  user().press("Escape");
  openCoinCard("Price / OI Insights", "Overview");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 5s))
      << "the linked coin is the chart's; showing:\n"
      << user().describeShowing();
  ASSERT_TRUE(openMyCharts());

  // Linking off: the pick still switches the chart.
  auto picker = symbolPicker("BTC/USDT");
  ASSERT_TRUE(picker) << user().describeShowing();
  user().click(picker);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
  auto link = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Link coin across widgets");
  ASSERT_TRUE(link) << user().describeShowing();
  user().click(link);
  for (int i = 0; i < 30 && link.has(ATSPI_STATE_CHECKED); ++i) user().settle(100ms);
  ASSERT_FALSE(link.has(ATSPI_STATE_CHECKED)) << "the switch turns linking off";
  auto sol = pickerRow("SOL/USDT");
  ASSERT_TRUE(sol) << user().describeShowing();
  user().click(sol);
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, "Search coin", 3s)) << user().describeShowing();
  EXPECT_TRUE(candlesAskedFor("SOL%2FUSDT")) << "the pick loads SOL/USDT with linking off";
  EXPECT_TRUE(symbolPicker("SOL/USDT")) << user().describeShowing();
  seePage("chart_controls_linking_off.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
}

// The menu dots and the cross of a tab, pressed where they are drawn: the dots open the tab's
// menu, whose Duplicate adds a second tab; the second tab's cross closes it.
TEST_F(ChartControlsWalk, ATabsMenuAndCloseButtonsByTheirPlace) {
  ASSERT_TRUE(startAtMyCharts());
  ASSERT_TRUE(skipTourIfShown(3s)) << user().describeShowing();
  ASSERT_TRUE(run_->resizeWindow(1920, 1080));
  user().settle(800ms);
  auto tab = coinTab("BTC/USDT");
  ASSERT_TRUE(tab && tab.box()) << user().describeShowing();
  // The tab's row: its own controls stand beside it, within the row's height.
  const auto tabBox = *tab.box();
  const ScreenBox row{0, tabBox.y - 4, 1920, tabBox.height + 8};
  auto dots = buttonInside("Tab options", row);
  ASSERT_TRUE(dots) << "the dots are a control of their own; showing:\n"
                    << user().describeShowing();
  EXPECT_EQ(dots.description(), "BTC/USDT") << "the dots say whose menu they open";
  user().click(dots);
  auto duplicate =
      user().waitFor(ATSPI_ROLE_MENU_ITEM, "Duplicate (same coin, own indicators)", 3s);
  ASSERT_TRUE(duplicate) << "the dots open the tab's menu; showing:\n" << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_MENU_ITEM, "Rename"));
  user().activate(duplicate);
  auto copy = coinTab("BTC/USDT (2)");
  ASSERT_TRUE(copy) << user().describeShowing();
  seePage("chart_controls_two_tabs.png", ATSPI_ROLE_PUSH_BUTTON, "Close BTC/USDT (2)");

  auto cross = buttonInside("Close BTC/USDT (2)", row);
  ASSERT_TRUE(cross) << user().describeShowing();
  user().click(cross);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Close BTC/USDT (2)", 3s))
      << "the cross closes the tab; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(coinTab("BTC/USDT")) << "the other tab stays";
}

// What the keyboard reaches, in order, from the page's first control round to it again.
std::vector<std::string> focusRound(DesktopUser& user, const std::string& key, int limit = 90) {
  std::vector<std::string> seen;
  for (int i = 0; i < limit; ++i) {
    user.press(key);
    user.settle(80ms);
    auto focus = user.focusedAnywhere();
    const std::string name = !focus                            ? "(none)"
                             : focus.description() == "Symbol" ? "symbol:" + focus.name()
                                                               : focus.name();
    if (!seen.empty() && name == seen.front()) break;
    seen.push_back(name);
  }
  return seen;
}

size_t placeOf(const std::vector<std::string>& round, const std::string& name) {
  return static_cast<size_t>(std::find(round.begin(), round.end(), name) - round.begin());
}

std::string joined(const std::vector<std::string>& round) {
  std::string out;
  for (const auto& name : round) out += "'" + name + "' ";
  return out;
}

// Tab reaches the tour and every control of the page in reading order, Shift+Tab the same in
// reverse, each round coming back to where it started; the focused control shows a ring; Space
// and Return press what has the focus.
TEST_F(ChartControlsWalk, TabAndShiftTabReachEveryControl) {
  ASSERT_TRUE(startAtMyCharts());
  for (const int width : {1920, 1280}) {
    SCOPED_TRACE(width);
    ASSERT_TRUE(run_->resizeWindow(width, width == 1920 ? 1080 : 720));
    user().settle(800ms);
    // At 1920 px the timeframes are chips; the compact row of 1280 px picks them from a list.
    std::vector<std::string> inOrder = {"Back", "BTC/USDT", "symbol:BTC/USDT", "1h"};
    if (width == 1920) inOrder = {"Back", "BTC/USDT", "symbol:BTC/USDT", "15m", "1h", "4h"};
    for (const char* next :
         {"MA", "RSI", "Indicators", "Price alerts", "More", "Next", "Hide Watch List", "ETH"})
      inOrder.push_back(next);
    auto forward = focusRound(user(), "Tab");
    // A second round goes the same way (a streaming market redraws nothing into the order).
    auto second = focusRound(user(), "Tab");
    auto backward = focusRound(user(), "shift+Tab");
    auto secondBack = focusRound(user(), "shift+Tab");
    for (auto* round : {&second, &secondBack})
      std::rotate(round->begin(), std::find(round->begin(), round->end(), "Back"), round->end());
    // Both rounds read from the page's first control.
    for (auto* round : {&forward, &backward})
      std::rotate(round->begin(), std::find(round->begin(), round->end(), "Back"), round->end());
    for (size_t i = 0; i < inOrder.size(); ++i) {
      const auto at = placeOf(forward, inOrder[i]);
      EXPECT_LT(at, forward.size())
          << "Tab does not reach " << inOrder[i] << ": " << joined(forward);
      if (i > 0 && at < forward.size()) {
        EXPECT_GT(at, placeOf(forward, inOrder[i - 1])) << inOrder[i] << ": " << joined(forward);
      }
      const auto back = placeOf(backward, inOrder[i]);
      EXPECT_LT(back, backward.size())
          << "Shift+Tab does not reach " << inOrder[i] << ": " << joined(backward);
    }
    // Shift+Tab is the same round the other way.
    EXPECT_EQ(joined(secondBack), joined(backward));
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(joined(backward), joined(forward));
    EXPECT_EQ(joined(second), joined(forward));
  }

  // The focused control shows its ring: its place looks different once the focus leaves it.
  auto indicators = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Indicators", 90);
  ASSERT_TRUE(indicators && indicators.box()) << user().describeShowing();
  const auto contrast = focusRingContrast(indicators);
  ASSERT_TRUE(contrast);
  EXPECT_GT(*contrast, 0.005) << "no focus ring shows on Indicators";
  EXPECT_TRUE(user().screenshot(screenshotPath("chart_controls_focus_ring.png")));

  // Return presses the focused Indicators button, Space a timeframe chip (a chip at 1920 px).
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Done", 5s)) << user().describeShowing();
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Done", 3s)) << user().describeShowing();
  ASSERT_TRUE(run_->resizeWindow(1920, 1080));
  user().settle(800ms);
  auto chip = tabTo(ATSPI_ROLE_PUSH_BUTTON, "4h", 90);
  ASSERT_TRUE(chip) << user().describeShowing();
  const auto since = service_->requests().size();
  user().press("space");
  EXPECT_TRUE(candlesAskedFor("", since, 5s, "timeframe=4h"))
      << "Space on the 4h chip loads its candles";
  // The tour's Skip by keyboard.
  auto skip = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Skip", 90);
  ASSERT_TRUE(skip) << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Skip", 3s)) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
