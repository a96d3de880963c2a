// The home sidebar under a streaming market as a member uses it: one click on each section's
// entry opens that section, its card titled beside the sidebar, with no second click; so does a
// quick click made while the entry above still shows its tooltip over the next ones.

#include <string>
#include <vector>

#include "e2e/walk.h"

namespace e2e {
namespace {

// Sidebar order, then back over a few to come to each from another place.
const std::vector<std::string> kSections = {"Market Brief",
                                            "Market Pulse",
                                            "Trend Tracker",
                                            "Strategic Opportunity Insights",
                                            "Scanner Intelligence",
                                            "My Chart",
                                            "Price / OI Insights",
                                            "Market Forecast",
                                            "Market Confirmation Insights",
                                            "Trends Info",
                                            "MACD Shadow Books",
                                            "BTC Leverage Flush",
                                            "Market Pulse",
                                            "My Chart",
                                            "Market Brief"};

class HomeSidebarWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    serveChartCandles();
    serveEmptyWidgetSettings();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
    run_->storePreference("price_chart_tour_seen", true);
  }

  // How many labels named `title` stand right of the sidebar's entry (the page's cards).
  int cardTitles(const std::string& title, const ScreenBox& entry) {
    int count = 0;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_LABEL || element.name() != title) continue;
      if (auto box = element.box(); box && box->x > entry.x + entry.width) ++count;
    }
    return count;
  }

  // The section `title` shown: its card titled beside the sidebar and the card of the section
  // before it (`before`) gone, waiting up to `limit`.
  bool shows(const std::string& title, const std::string& before, const ScreenBox& entry,
             std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      if (cardTitles(title, entry) > 0 && (before.empty() || cardTitles(before, entry) == 0))
        return true;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
};

TEST_F(HomeSidebarWalk, OneClickOpensEachSection) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Brief", 20s))
      << user().describeShowing();
  std::vector<std::string> lost;
  std::string before;
  for (const auto& title : kSections) {
    SCOPED_TRACE(title);
    auto entry = leftmostButton(title, 10s);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    const auto box = entry.box();
    ASSERT_TRUE(box);
    // Every other click is a quick one, the pointer resting first on the entry before so its
    // tooltip stands over the entries below it.
    const bool hurried = (&title - kSections.data()) % 2 == 1;
    if (hurried)
      user().hurriedClick(entry);
    else
      user().click(entry);
    if (!shows(title, before, *box, 5s)) {
      lost.push_back(title);
      // A member clicks again; the walk goes on from the section asked.
      user().click(leftmostButton(title));
      EXPECT_TRUE(shows(title, before, *box, 10s)) << "a second click opens nothing either";
    }
    before = title;
    // A member looks at the card a moment, the pointer resting on the entry (its tooltip shows).
    user().settle(1200ms);
  }
  EXPECT_TRUE(lost.empty()) << "clicks that opened nothing: " << testing::PrintToString(lost)
                            << "\nshowing:\n"
                            << user().describeShowing();
  // The My Chart card beside the others took the market's streams while the clicks went on.
  EXPECT_TRUE(market_->waitForStream("miniTicker", 1s));
  EXPECT_GT(market_->streamedFrames(), 25u) << "the market did not stream meanwhile";
  seePage("home_sidebar_last.png", ATSPI_ROLE_PUSH_BUTTON, "Market Brief");
}

}  // namespace
}  // namespace e2e
