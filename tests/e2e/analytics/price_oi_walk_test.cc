// The Price / OI Insights card as a member meets it under Analyze: the Summary's rankings, a
// ranked coin that opens its Overview, the coin, timeframe and window by mouse and by keyboard,
// Refresh, and the full-screen page left by Escape, in each of the four languages, pictures
// saved.

#include <string>

#include "e2e/analytics/price_oi_walk.h"

namespace e2e {
namespace {

using namespace price_oi_walk;

class PriceOiWalk : public PriceOiWalkBase {
 protected:
  // Bearish by mouse shows ETH; a ranked coin opens its Overview and asks for it.
  void rankings(const Language& language) {
    auto bearish = sideToggle(1);
    ASSERT_TRUE(bearish) << user().describeShowing();
    user().click(bearish);
    auto eth = user().waitFor(ATSPI_ROLE_LABEL, "ETHUSDT", 5s);
    ASSERT_TRUE(eth) << user().describeShowing();
    user().click(eth);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kLivePrice), 10s))
        << user().describeShowing();
    EXPECT_TRUE(askedSoon("symbol", "ETHUSDT"));
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kOiAnomaly), 10s));
    seePage("price_oi_overview_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(pt::kLivePrice));
  }

  // The coin by mouse and by keyboard from its chip, the timeframe by keyboard, the window by
  // mouse and by keyboard; each asks for its choice.
  void filters(const Language& language) {
    // The chip reads the coin shown.
    auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s);
    ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
    user().click(chip);
    auto btc = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s);
    ASSERT_TRUE(btc) << user().describeShowing();
    user().click(btc);
    EXPECT_TRUE(askedSoon("symbol", "BTCUSDT"));
    user().settle(300ms);
    // Then by keyboard: the chip, and SOL in the picker.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 80) ||
                tabTo(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 80, "shift+Tab"))
        << "Tab does not reach the coin; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 20))
        << "Tab does not reach the coin in the picker; focus on " << user().focused().describe();
    user().press("Return");
    EXPECT_TRUE(askedSoon("symbol", "SOLUSDT"));
    user().settle(300ms);

    const auto timeframe = language.text(pt::kTimeframeLabel);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, timeframe, 80) ||
                tabTo(ATSPI_ROLE_PUSH_BUTTON, timeframe, 80, "shift+Tab"))
        << "Tab does not reach the timeframe; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_RADIO_MENU_ITEM, "", 10s))
        << user().describeShowing();
    user().settle(200ms);
    user().press("Home");
    user().press("Down");
    user().press("Return");
    EXPECT_TRUE(askedSoon("timeframe", "1h"));
    user().settle(300ms);

    auto day = control(language.text(pt::kWindow24h), 10s);
    ASSERT_TRUE(day) << user().describeShowing();
    user().click(day);
    EXPECT_TRUE(askedSoon("window_hours", "24"));
    user().settle(300ms);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_RADIO_BUTTON, language.text(pt::kWindow7d), 80) ||
                tabTo(ATSPI_ROLE_RADIO_BUTTON, language.text(pt::kWindow7d), 80, "shift+Tab"))
        << "Tab does not reach the window; focus on " << user().focused().describe();
    user().press("space");
    EXPECT_TRUE(askedSoon("window_hours", "168"));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 10s)) << user().describeShowing();
    auto week = control(language.text(pt::kWindow7d), 10s);
    ASSERT_TRUE(week);
    EXPECT_TRUE(week.has(ATSPI_STATE_CHECKED));
    seePage("price_oi_filters_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            "SOLUSDT");
  }

  void refresh(const Language& language) {
    const auto before = asked();
    ASSERT_TRUE(clickControl(language.text(ft::kRefresh), 10s)) << user().describeShowing();
    for (int i = 0; i < 100 && asked() == before; ++i) user().settle(100ms);
    EXPECT_EQ(asked(), before + 1);
    ASSERT_TRUE(control(language.text(ft::kRefresh), 10s)) << "the progress sign stays";
  }

  // The page shows the card alone; Escape leaves it. Back on the Summary for the next language.
  void fullScreen(const Language& language) {
    ASSERT_TRUE(clickControl(language.text(ft::kOpenFullScreen), 10s)) << user().describeShowing();
    ASSERT_TRUE(control(language.text(ft::kExitFullScreen), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kLivePrice), 10s))
        << user().describeShowing();
    seePage("price_oi_full_screen_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(pt::kLivePrice));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.text(ft::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(clickControl(language.text(pt::kSummaryView), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOLUSDT", 10s)) << user().describeShowing();
  }
};

TEST_F(PriceOiWalk, AMemberReadsTheRankingsAndOneCoinsOverviewInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(kPriceOi, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    rankings(language);
    if (HasFatalFailure()) return;
    filters(language);
    if (HasFatalFailure()) return;
    refresh(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
  });
}

}  // namespace
}  // namespace e2e
