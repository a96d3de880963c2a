// The Trend Tracker card as a member meets it under Signals: the two rankings by mouse and by
// keyboard, a ranked coin that opens the Coins view, the reading guide left by Escape, Refresh
// and full screen, in each of the four languages, pictures saved.

#include <string>

#include "analytics/trend/trend_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace tt = trend::texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

using Language = AppLanguage;

// The fake route and the counter in asked() both use this path, so the request counts below hold
// only while the two agree.
constexpr char kPath[] = "/dashboard/trend-tracker";

// Only symbol, side, status and value differ between coins. The other fields are the same for all,
// so they cannot explain why one coin is ranked and another is not.
json coin(const std::string& symbol, const std::string& side, const std::string& status,
          double value) {
  return {{"symbol", symbol},       {"side", side},       {"status", status},
          {"aligned", true},        {"value", value},     {"strength_change", 6},
          {"trend", "UP"},          {"hold_minutes", 90}, {"price_change_pct", 1.5},
          {"lifecycle", "emerging"}};
}

// BTC and SOL hold the Long side, ETH the Short side; XRP flipped and is ranked nowhere.
json trackerAnswer() {
  // XRP's 70 is above SOL's 44 and the limit of 10 is above the four coins, so neither a low value
  // nor the limit accounts for XRP being left out. The inner braces become a JSON array because
  // their elements are objects, not key and value pairs.
  return {{"data",
           {coin("BTCUSDT", "LONG", "strong", 81), coin("SOLUSDT", "LONG", "building", 44),
            coin("ETHUSDT", "SHORT", "steady", -58), coin("XRPUSDT", "LONG", "flipped", 70)}},
          {"summary_top_limit", 10},
          {"last_updated", "2025-03-04T05:20:00Z"}};
}

class TrendTrackerWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or fatal failure inside the base SetUp returns only from that function, so it has to
    // be checked again before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The answer is fixed, so a refresh changes the number of requests but never the rankings.
    service_->route("GET", kPath, FakeService::Response::json(200, trackerAnswer().dump()));
  }

  // Counts every request for the path since the service started. The test runs through all
  // languages on one service, so callers compare with a count taken earlier, not with a fixed
  // number.
  std::size_t asked() const {
    std::size_t n = 0;
    for (const auto& request : service_->requests()) n += request.path == kPath ? 1 : 0;
    return n;
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kTrendTracker));
    if (HasFatalFailure()) return;
    // This wait comes first because the two finds after it look at once: XRP's absence means
    // something only when the ranking is already drawn.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 20s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "SOLUSDT"));
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "XRPUSDT")) << "a flipped coin is not ranked";
  }

  // Bearish by mouse shows ETH alone; Bullish by keyboard brings BTC back.
  void sides(const Language& language) {
    seePage("trend_tracker_summary_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            "BTCUSDT");
    // The sides are picked by index, and the coin that shows next proves which one was hit: ETH
    // after 1, BTC after 2.
    auto bearish = sideToggle(1);
    ASSERT_TRUE(bearish) << user().describeShowing();
    user().click(bearish);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETHUSDT", 5s)) << user().describeShowing();
    // ETH showing is not enough; BTC must also leave, or both sides would be listed together.
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "BTCUSDT", 5s));
    auto bullish = sideToggle(2);
    ASSERT_TRUE(bullish);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, bullish.name(), 40))
        << "Tab does not reach the Bullish side; focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 5s)) << user().describeShowing();
  }

  // A ranked coin opens the Coins view of that coin without a request; Summary leads back.
  void rankedCoin(const Language& language) {
    const auto before = asked();
    auto row = user().waitFor(ATSPI_ROLE_LABEL, "SOLUSDT", 5s);
    ASSERT_TRUE(row);
    user().click(row);
    auto coins = control(language.text(tt::kCoinsView), 5s);
    ASSERT_TRUE(coins) << user().describeShowing();
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "BTCUSDT", 5s)) << user().describeShowing();
    // The coin's card alone, its name the link to its Trend lanes.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 5s)) << user().describeShowing();
    // A coin is a label in Summary and a button in Coins, so the role tells the two views apart.
    // SOL's button has shown by now, so the missing BTC button is not just a late one.
    EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT"));
    EXPECT_EQ(asked(), before);
    auto summary = control(language.text(tt::kSummaryView), 5s);
    ASSERT_TRUE(summary);
    // Going back matters for the later steps: fullScreen() looks for the BTC label, which Coins
    // does not show.
    user().click(summary);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 5s)) << user().describeShowing();
  }

  // The guide opens from the header and Escape leaves it.
  void guide(const Language& language) {
    auto open = control(language.text(tt::kGuideButton), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kGuideTitle), 5s))
        << user().describeShowing();
    seePage("trend_tracker_guide_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(tt::kGuideTitle));
    // Sent only once the title shows; an earlier Escape could arrive before the guide is open.
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(tt::kGuideTitle), 5s))
        << user().describeShowing();
  }

  void refresh(const Language& language) {
    const auto before = asked();
    auto button = control(language.text(cards::card_frame_texts::kRefresh), 5s);
    ASSERT_TRUE(button) << user().describeShowing();
    user().click(button);
    // Polls for up to 100 rounds of 100 ms and stops at the first new request. With 3 requests
    // before the click, the check below wants exactly 4.
    for (int i = 0; i < 100 && asked() == before; ++i) user().settle(100ms);
    EXPECT_EQ(asked(), before + 1);
    ASSERT_TRUE(control(language.text(cards::card_frame_texts::kRefresh), 10s))
        << "the progress sign stays";
  }

  void fullScreen(const Language& language) {
    auto open = control(language.text(cards::card_frame_texts::kOpenFullScreen), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(control(language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 10s)) << user().describeShowing();
    seePage("trend_tracker_full_screen_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            "BTCUSDT");
    // The wait for the exit button to go lets the next language start from the normal window.
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }
};

TEST_F(TrendTrackerWalk, AMemberReadsTheRankingsAndTheGuideInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(ht::kTrendTracker, [&](const AppLanguage& language) {
    openCard(language);
    // ASSERT in a helper returns from that helper alone, so each step is followed by this check;
    // without it the next step would run on a broken page.
    if (HasFatalFailure()) return;
    sides(language);
    if (HasFatalFailure()) return;
    rankedCoin(language);
    if (HasFatalFailure()) return;
    guide(language);
    if (HasFatalFailure()) return;
    refresh(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
  });
}

}  // namespace
}  // namespace e2e
