// My Charts' panels as a member meets them with the mouse and the keyboard: "Open full screen"
// on the volume panel leaves that panel alone on the page, with the time axis under its bars;
// Escape closes it and My Charts stays, with the keyboard back on the panel's button; a second
// Escape goes home. The coin tabs bar stands over the chart from a 1000-pixel window on, the
// watch list beside the chart or not.

#include "e2e/walk.h"

namespace e2e {
namespace {

class SubPanelFullScreenWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
  }
  // Starts the program, signs in by keyboard and opens My Charts from home, the tour skipped.
  bool startAtMyCharts() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee")) {
      ADD_FAILURE() << "not signed in; showing:\n" << user().describeShowing();
      return false;
    }
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts");
    if (!entry) {
      ADD_FAILURE() << "home has no My Charts entry; showing:\n" << user().describeShowing();
      return false;
    }
    user().click(entry);
    if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 5s) || !skipTourIfShown(2s)) {
      ADD_FAILURE() << "not on My Charts; showing:\n" << user().describeShowing();
      return false;
    }
    return true;
  }
};

TEST_F(SubPanelFullScreenWalk, EscapeClosesThePanelShownAloneBeforeItLeavesMyCharts) {
  if (!startAtMyCharts()) return;
  // The volume panel's header, on by default.
  auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 10s);
  ASSERT_TRUE(open) << "no sub-panel shows; showing:\n" << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 5s))
      << "the price panel's values toggle; showing:\n"
      << user().describeShowing();
  user().click(open);

  // Alone on the page: the price panel and its values toggle are gone.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back to all panels", 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 3s))
      << "the price panel still shows; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, "Back to all panels", 3s))
      << "the keyboard is on " << user().focused().describe();
  user().settle(300ms);
  seePage("sub_panel_full_screen.png", ATSPI_ROLE_PUSH_BUTTON, "Back to all panels");

  // The time axis under the bars: a strip of labels below them, darker than the bars above it
  // and lighter than its own empty end right of the candles.
  const auto chart = priceChart();
  ASSERT_TRUE(chart) << user().describeShowing();
  const auto box = *chart.box();
  const int plot = box.width - 83;  // less the value labels on the right
  const ScreenBox bars{box.x + 4, box.y + box.height - 44, plot * 6 / 10, 10};
  const ScreenBox axis{box.x + 4, box.y + box.height - 24, plot * 6 / 10, 20};
  const ScreenBox emptyEnd{box.x + plot * 8 / 10, box.y + box.height - 24, plot * 15 / 100, 20};
  const auto barsLight = user().brightnessOf(bars);
  const auto axisLight = user().brightnessOf(axis);
  const auto emptyLight = user().brightnessOf(emptyEnd);
  ASSERT_TRUE(barsLight && axisLight && emptyLight);
  EXPECT_LT(*axisLight, *barsLight / 2) << "no axis under the bars: they reach the bottom";
  EXPECT_GT(*axisLight, *emptyLight) << "the axis strip holds no time labels";

  // Escape closes the panel shown alone; My Charts stays.
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Back to all panels", 3s))
      << "Escape does not close the panel shown alone; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 3s))
      << "the price panel does not come back; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Back")) << "Escape left My Charts; showing:\n"
                                                           << user().describeShowing();
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 3s))
      << "the keyboard is on " << user().focused().describe();
  seePage("sub_panel_full_screen_closed.png", ATSPI_ROLE_PUSH_BUTTON, "Open full screen");

  // A second Escape goes home.
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 5s) &&
              user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Back", 2s))
      << "the second Escape does not go home; showing:\n"
      << user().describeShowing();
}

TEST_F(SubPanelFullScreenWalk, TheCoinTabsBarStandsFromAThousandPixels) {
  if (!startAtMyCharts()) return;
  // The coin's chip in the tabs bar, besides the header's coin picker of the same name.
  const auto coinButtons = [this] {
    int n = 0;
    for (auto& element : user().showing())
      n += element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == "BTC/USDT";
    return n;
  };
  const auto waitForCoinButtons = [&](int count) {
    for (int i = 0; i < 30 && coinButtons() != count; ++i) user().settle(100ms);
    return coinButtons();
  };
  const struct {
    int width;
    bool tabsBar;
  } cases[] = {{1100, true}, {999, false}, {1000, true}, {1279, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ASSERT_TRUE(run_->resizeWindow(c.width, 720)) << "the window did not take the size";
    EXPECT_EQ(waitForCoinButtons(c.tabsBar ? 2 : 1), c.tabsBar ? 2 : 1)
        << (c.tabsBar ? "no coin tabs bar" : "a coin tabs bar") << "; showing:\n"
        << user().describeShowing();
    if (c.tabsBar) {
      EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Watch List", 3s)) << user().describeShowing();
    }
  }
  seePage("my_charts_tabs_1279.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Back", 5s)) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
