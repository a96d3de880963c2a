// MACD Signal Insights as a member meets it in Market Pulse's tab: the three views by mouse,
// a chart option, a coin from the picker, the window by keyboard, full screen left by Escape and
// the controls sheet of a narrow window, in each of the four languages, pictures saved.

#include <string>

#include "analytics/macd/signal_history/signal_insights_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace mt = macd::texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

using Language = AppLanguage;

// Both the route in SetUp() and the counting in asked() use this one path, so the counts cover the
// card's own requests and leave out the rest of the app's traffic.
constexpr char kPath[] = "/dashboard/scanner-signal-history";

// The asked coin, timeframe and view, with two profiles over three bars.
json historyFor(const std::string& symbol, const std::string& timeframe) {
  // The bars stand 15 minutes apart and give each time twice, as text and in milliseconds, and the
  // two must agree. For i = 0, 1, 2 the minutes are 10, 25 and 40 and the offsets 0, 900000 and
  // 1800000 ms, so the last bar falls on the last_updated time below. Change the step in both
  // places together.
  json rows = json::array();
  for (int i = 0; i < 3; ++i)
    rows.push_back({{"timestamp", "2025-03-04T05:" + std::to_string(10 + i * 15) + ":00Z"},
                    {"timestamp_ms", 1741065000000LL + i * 900000LL},
                    {"trend", "BULLISH"},
                    {"bullish", 12},
                    {"bearish", 4},
                    {"macd_profiles",
                     {{"fast", {{"histogram", 0.2 * i}, {"direction", "LONG"}}},
                      {"slow", {{"histogram", -0.1}, {"direction", "SHORT"}}}}}});
  // The answer names the coin and timeframe that were asked for, so a choice made in the card
  // comes back in its data. A request without them is answered as BTCUSDT at 15m.
  return {{"symbol", symbol.empty() ? "BTCUSDT" : symbol},
          {"timeframe", timeframe.empty() ? "15m" : timeframe},
          {"last_updated", "2025-03-04T05:40:00Z"},
          {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
          {"available_timeframes", {"15m", "1h", "4h"}},
          {"profiles", {"fast", "slow"}},
          {"data", rows}};
}

// The steps are void methods that use ASSERT_*, and a failed ASSERT_* returns only from the method
// it stands in. Each caller must therefore look at HasFatalFailure() before it goes on.
class MacdSignalInsightsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or a fatal failure in the base SetUp() does not end this one, so it is checked here
    // before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The answer is built anew for each request from its query; a fixed answer would go on naming
    // the first coin after another was picked.
    service_->route("GET", kPath, [](const FakeService::Request& r) {
      // A parameter missing from the query becomes an empty string, which historyFor() replaces
      // with its default.
      const auto field = [&r](const char* name) {
        const auto found = r.query.find(name);
        return found == r.query.end() ? std::string() : found->second;
      };
      return FakeService::Response::json(200,
                                         historyFor(field("symbol"), field("timeframe")).dump());
    });
    // The tab's own request gets an empty object. Its path differs from kPath, so asked() does not
    // count it.
    service_->route("GET", "/dashboard/market-pulse", FakeService::Response::json(200, "{}"));
  }

  // Requests of the card with `name` = `value` (any when `name` is empty).
  std::size_t asked(const std::string& name = {}, const std::string& value = {}) const {
    // The count runs from the start of the test and never goes back, so a step that expects a new
    // request first notes the count and then waits for one more.
    std::size_t n = 0;
    for (const auto& r : service_->requests()) {
      if (r.path != kPath) continue;
      // A request that lacks the parameter is not counted, not even when the value looked for is
      // empty.
      const auto found = r.query.find(name);
      if (name.empty() || (found != r.query.end() && found->second == value)) ++n;
    }
    return n;
  }
  bool waitAsked(const std::string& name, const std::string& value, std::size_t count) {
    // Polls up to 150 times with a 100 ms pause, about 15 seconds in all, and stops as soon as the
    // count is reached. The count is read once more after the loop, so a request that arrives
    // during the last pause still counts.
    for (int i = 0; i < 150 && asked(name, value) < count; ++i) user().settle(100ms);
    return asked(name, value) >= count;
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kMarketPulse));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kMacdSignalInsights), 20s);
    ASSERT_TRUE(tab) << user().describeShowing();
    // From the second language on the tab may still be chosen from the round before, so it is
    // clicked only when it is not.
    if (!tab.has(ATSPI_STATE_CHECKED)) user().click(tab);
    ASSERT_TRUE(control(language.text(mt::kMacdView), 20s)) << user().describeShowing();
    seePage("macd_signal_insights_" + std::string(language.tag) + ".png", ATSPI_ROLE_RADIO_BUTTON,
            language.text(mt::kMacdView));
  }

  // Each view asks for its own rows; the options stand in MACD Profiles only.
  void views(const Language& language) {
    // MACD Profiles comes last on purpose: it leaves the card on the view that holds the trades
    // option, which chartOption() looks for next.
    const std::pair<const texts::TextRow*, const char*> all[] = {
        {&mt::kBreadthView, "breadth"}, {&mt::kSignalsView, "signals"}, {&mt::kMacdView, "macd"}};
    for (const auto& [title, mode] : all) {
      SCOPED_TRACE(mode);
      // Noted before the click, because earlier rounds asked for the same modes. With two
      // "breadth" requests already made, the wait below holds out for a third.
      const auto before = asked("mode", mode);
      ASSERT_TRUE(clickControl(language.text(*title))) << user().describeShowing();
      ASSERT_TRUE(waitAsked("mode", mode, before + 1)) << user().describeShowing();
      const bool macd = std::string(mode) == "macd";
      const auto trades = language.text(mt::kShowTrades);
      if (macd)
        EXPECT_TRUE(control(trades, 10s)) << user().describeShowing();
      else
        EXPECT_TRUE(user().waitGone(ATSPI_ROLE_TOGGLE_BUTTON, trades, 10s));
      // Gives the view a moment to finish drawing before its picture is taken.
      user().settle(300ms);
      EXPECT_TRUE(
          user().screenshot(screenshotPath("macd_signal_insights_view_" + std::string(mode) + "_" +
                                           std::string(language.tag) + ".png")));
    }
  }

  // "Show workspace trades" goes off and on again without a request.
  void chartOption(const Language& language) {
    auto trades = control(language.text(mt::kShowTrades), 10s);
    ASSERT_TRUE(trades) << user().describeShowing();
    // The starting state is read and not assumed, so the step works from either side; the second
    // click puts the option back as it was.
    const bool on = trades.has(ATSPI_STATE_CHECKED);
    const auto before = asked();
    user().click(trades);
    Element flipped;
    for (int i = 0; i < 50; ++i) {
      // The toggle is looked up again on each pass, so its state is read from what shows now and
      // not from the element found before the click.
      flipped = control(language.text(mt::kShowTrades), 1s);
      if (flipped && flipped.has(ATSPI_STATE_CHECKED) != on) break;
      user().settle(100ms);
    }
    ASSERT_TRUE(flipped && flipped.has(ATSPI_STATE_CHECKED) != on) << user().describeShowing();
    user().click(flipped);
    // The pause gives an unwanted request time to arrive; without it the comparison could run too
    // early and pass.
    user().settle(300ms);
    // Without a name asked() counts each request to the card's path, so a reload with whatever
    // parameters would break the equality.
    EXPECT_EQ(asked(), before);
  }

  // The coin chip opens the picker; ETH asks for ETH.
  void coinFromPicker(const Language& language) {
    // Only the label and the colon are matched, since the coin after them depends on what was
    // chosen before.
    auto chip =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, language.text(mt::kSymbol) + ": ", 10s);
    ASSERT_TRUE(chip) << "no coin selector; showing:\n" << user().describeShowing();
    user().click(chip);
    auto row = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s);
    ASSERT_TRUE(row) << "no ETHUSDT in the picker; showing:\n" << user().describeShowing();
    // Taken after the picker is open and just before the row is clicked, so only requests that
    // follow the choice can meet the wait.
    const auto before = asked("symbol", "ETHUSDT");
    user().click(row);
    ASSERT_TRUE(waitAsked("symbol", "ETHUSDT", before + 1)) << user().describeShowing();
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s));
  }

  // The window by keyboard: Tab to "24h", the arrow to "7d", Space takes it.
  void windowByKeyboard() {
    auto day = control("24h", 10s);
    ASSERT_TRUE(day) << user().describeShowing();
    // The window is asked for in hours: 7 days are 7 × 24 = 168.
    const auto before = asked("window_hours", "168");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_RADIO_BUTTON, "24h", 60))
        << "Tab does not reach the window; focus on " << user().focused().describe();
    user().press("Right");
    user().settle(100ms);
    user().press("space");
    ASSERT_TRUE(waitAsked("window_hours", "168", before + 1))
        << "the keyboard does not choose 7d; focus on " << user().focused().describe();
    // Back to a day for the next round.
    auto back = control("24h", 10s);
    ASSERT_TRUE(back);
    user().click(back);
    ASSERT_TRUE(waitAsked("window_hours", "24", 1));
  }

  void fullScreen(const Language& language) {
    auto open = control(language.text(cards::card_frame_texts::kOpenFullScreen), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(control(language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    // The exit button only tells that the frame is open; the view's control tells that the card
    // inside it is drawn too.
    ASSERT_TRUE(control(language.text(mt::kMacdView), 10s)) << user().describeShowing();
    seePage("macd_signal_insights_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(mt::kMacdView));
    user().press("Escape");
    // The exit button must be gone before the next step, which resizes the window and needs the
    // dashboard's card, not the full screen one.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }

  // A narrow window folds the filters: the tune button opens them in a sheet, Escape closes it.
  void narrowSheet(const Language& language) {
    ASSERT_TRUE(run_->resizeWindow(560, 900));
    auto tune = control(language.text(mt::kFilterAndSort), 10s);
    ASSERT_TRUE(tune) << "no folded controls; showing:\n" << user().describeShowing();
    user().click(tune);
    // The sheet's heading has the same text as the button that opens it, so the lookup asks for a
    // label to tell the two apart.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(mt::kFilterAndSort), 10s))
        << user().describeShowing();
    seePage("macd_signal_insights_narrow_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(mt::kFilterAndSort));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(mt::kFilterAndSort), 10s))
        << user().describeShowing();
    // Back to the size set at the start of the test, because the next language's steps use the
    // controls that a narrow window folds away.
    ASSERT_TRUE(run_->resizeWindow(1280, 900));
    user().settle(500ms);
  }
};

TEST_F(MacdSignalInsightsWalk, AMemberReadsTheViewsPicksACoinAndAWindowInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // A return inside the lambda leaves only the current language's round. The order of the steps
  // matters: views() ends on the view chartOption() needs, and narrowSheet() comes last because it
  // changes the window's size.
  inEveryLanguage(ht::kMarketPulse, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    views(language);
    if (HasFatalFailure()) return;
    chartOption(language);
    if (HasFatalFailure()) return;
    coinFromPicker(language);
    if (HasFatalFailure()) return;
    windowByKeyboard();
    if (HasFatalFailure()) return;
    fullScreen(language);
    if (HasFatalFailure()) return;
    narrowSheet(language);
  });
}

}  // namespace
}  // namespace e2e
