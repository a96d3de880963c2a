// The Trend Tracker's Coins view as a member meets it under Signals: the coin cards, the
// direction, sort and recent-change drop-downs and the chips by mouse and by keyboard (only the
// sort asks the service again), a score line's tooltip under the pointer, a coin's lifecycle
// history switched to 24 hours and left by Escape, and the coin's name to Scanner Signal
// Insights, in each of the four languages, pictures saved.

#include <string>

#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/trend_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace tt = trend::texts;
namespace ct = trend::coins_texts;
namespace ht = dashboard::home_texts;

using Language = AppLanguage;

// Walks the coin cards in each language and checks what the rows held can answer without a new
// request. The direction, recent-change and chip steps compare the tracker's request count before
// and after, while the sort, the history's window and the narrow window's sheet look for a query
// parameter. Each step puts the view back as it found it, with all coins showing and no dialog
// open, because the next one needs BTC's and ETH's cards. The second test runs separately and ends
// in a narrow window.
constexpr char kPath[] = "/dashboard/trend-tracker";
constexpr char kTransitions[] = "/dashboard/trend-tracker/transitions";

// Makes score points a minute apart from 05:10 on, with the price at 100 plus the score: {12, 47,
// 83} gives 05:10, 05:11 and 05:12 at 112, 147 and 183. Starting at 10 keeps the minutes at two
// digits; more than 50 values would run past minute 59.
json line(std::initializer_list<int> values) {
  json points = json::array();
  int minute = 10;
  for (int value : values)
    points.push_back({{"value", value},
                      {"timestamp", "2025-03-04T05:" + std::to_string(minute++) + ":00Z"},
                      {"price", 100 + value}});
  return points;
}

// BTC and SOL lean Long, ETH Short; only ETH changed its stage in the last 15 minutes.
json trackerAnswer() {
  // The steps lean on these rows. Two Long coins give the count "2" beside the bullish text, and
  // one "fading" status gives the chip its "1". ETH's age of 5 minutes passes the ≤15m filter,
  // which SOL, with no age, does not. BTC's three points put 47 in the middle of its line.
  return {{"data",
           {{{"symbol", "BTCUSDT"},
             {"side", "LONG"},
             {"intraday_direction", "LONG"},
             {"value", 83},
             {"status", "strong"},
             {"lifecycle", "confirmed"},
             {"trend", "UP"},
             {"confidence", 71},
             {"confirmation_count", 4},
             {"series", line({12, 47, 83})},
             {"peak", 90},
             {"trough", 8},
             {"flips", 1}},
            {{"symbol", "ETHUSDT"},
             {"side", "SHORT"},
             {"intraday_direction", "SHORT"},
             {"value", -35},
             {"status", "fading"},
             {"lifecycle", "emerging"},
             {"previous_lifecycle", "confirmed"},
             {"lifecycle_age_minutes", 5},
             {"series", line({-10, -35})}},
            {{"symbol", "SOLUSDT"},
             {"side", "LONG"},
             {"intraday_direction", "LONG"},
             {"value", 52},
             {"status", "building"},
             {"aligned", true},
             {"lifecycle", "accelerating"},
             {"series", line({5, 52})}}}},
          {"rising", 2},
          {"falling", 1},
          {"flat", 0},
          {"last_updated", "2025-03-04T05:20:00Z"}};
}

class TrendCoinsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // Stops here if the base has skipped or failed, since returning from Walk::SetUp does not end
    // this function.
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kPath, FakeService::Response::json(200, trackerAnswer().dump()));
    // Answered by a function so that the row's id follows the window asked for: "168" for a week,
    // "24" for a day. The count is looked at first because at() throws on a missing key; without
    // the parameter the id is "?".
    service_->route("GET", kTransitions, [](const FakeService::Request& request) {
      const auto window =
          request.query.count("window_hours") ? request.query.at("window_hours") : std::string("?");
      return FakeService::Response::json(
          200, json{{"current",
                     {{"lifecycle", "confirmed"},
                      {"direction", "LONG"},
                      {"changed_at", "2025-03-04T03:00:00Z"},
                      {"observed_at", "2025-03-04T05:19:00Z"}}},
                    {"data",
                     {{{"id", window},
                       {"changed_at", "2025-03-04T03:00:00Z"},
                       {"previous_lifecycle", "emerging"},
                       {"lifecycle", "confirmed"},
                       {"direction", "LONG"},
                       {"score", 66},
                       {"velocity", 9},
                       {"confirmation_count", 3},
                       {"confidence", 62},
                       {"outcomes", {{"1", {{"directional_return_pct", 0.8}}}}}}}}}
                   .dump());
    });
  }

  // Counts requests on a path, each match adding 1. With no name all of them count; with a name
  // only those whose parameter has exactly that value. The count test comes before at(), which
  // would throw for a request without the parameter.
  std::size_t asked(const char* path, const std::string& name = {},
                    const std::string& value = {}) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == path && (name.empty() || (r.query.count(name) && r.query.at(name) == value));
    return n;
  }
  // Polls for up to ten seconds and is content with any such request since the test began, even
  // one made before the call. Where a new request has to be proved, a count taken beforehand is
  // needed.
  bool askedSoon(const char* path, const std::string& name, const std::string& value) {
    for (int i = 0; i < 100; ++i) {
      if (asked(path, name, value) > 0) return true;
      user().settle(100ms);
    }
    return false;
  }

  void openCoins(const Language& language) {
    openSidebarEntry(language.text(ht::kTrendTracker));
    if (HasFatalFailure()) return;
    auto coins = control(language.text(tt::kCoinsView), 20s);
    ASSERT_TRUE(coins) << user().describeShowing();
    // Clicked only if another view is showing, so it works whether or not the program comes up on
    // the coins.
    if (!coins.has(ATSPI_STATE_CHECKED)) user().click(coins);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 20s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT"));
    // The label holds more than this, so a part of it is matched: the bullish text followed by 2,
    // for BTC and SOL.
    EXPECT_TRUE(
        user().waitForContaining(ATSPI_ROLE_LABEL, language.text(ct::kBullishCount) + " 2", 5s))
        << "the direction counts";
    seePage("trend_coins_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT");
  }

  // Picks `entry` of the drop-down `name` by mouse.
  void chooseByMouse(const std::string& name, const std::string& entry) {
    // Finds the drop-down by its name and the entry by its exact text, both in the language now
    // showing.
    auto dropdown = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, name, 10s);
    ASSERT_TRUE(dropdown) << user().describeShowing();
    user().click(dropdown);
    auto item = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, entry, 10s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().click(item);
    // Waits for the menu to close, so that the next click or key goes to the page and not to the
    // menu.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_MENU_ITEM, entry, 10s));
  }
  // Tabs to the drop-down `name`, opens it with Return and takes its first entry.
  void firstByKeyboard(const std::string& name) {
    // Tries forward first and then backward, because the drop-down may lie before the point where
    // the last step left the focus.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, name, 80) ||
                tabTo(ATSPI_ROLE_PUSH_BUTTON, name, 80, "shift+Tab"))
        << "Tab does not reach " << name << "; focus on " << user().focused().describe();
    user().press("Return");
    // Every name contains the empty fragment, so this waits for any entry at all: the menu is
    // open, whatever its entries are called.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_RADIO_MENU_ITEM, "", 10s))
        << user().describeShowing();
    user().settle(200ms);
    // The menu may open with another entry highlighted, so Home goes to the first one before
    // Return takes it.
    user().press("Home");
    user().press("Return");
    user().settle(300ms);
  }

  // The filters act on the rows held; only the sort asks again.
  void filters(const Language& language) {
    // The count against which the two filters are judged. It is compared before the sort is
    // touched, since the sort does send a request.
    const auto before = asked(kPath);
    chooseByMouse(language.text(ct::kDirection), language.text(tt::kShort));
    // BTC is Long and has to leave the list; its going shows that the filter has worked, and only
    // then is it worth asking whether ETH stayed.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT"));
    seePage("trend_coins_short_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            "ETHUSDT");
    // The first entry lifts the filter, which BTC's return confirms. The next filter then starts
    // from all three coins.
    firstByKeyboard(language.text(ct::kDirection));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();

    chooseByMouse(language.text(ct::kRecentChanges), "≤15m");
    // SOL's row carries no age and drops out, while ETH's change 5 minutes ago keeps it in.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT"));
    firstByKeyboard(language.text(ct::kRecentChanges));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 10s)) << user().describeShowing();
    EXPECT_EQ(asked(kPath), before) << "the filters act on the answer held";

    chooseByMouse(language.text(ct::kSortSummary), language.text(ct::kSortNewestChange));
    EXPECT_TRUE(askedSoon(kPath, "sort", "newest_change"));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
    // The first entry of the sort is an order like the others, not "no sort", and is asked for as
    // time_to_market.
    firstByKeyboard(language.text(ct::kSortSummary));
    EXPECT_TRUE(askedSoon(kPath, "sort", "time_to_market"));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
  }

  // A status chip by mouse narrows to its coins, the same chip by keyboard lets all back.
  void chips(const Language& language) {
    // Both the click and the key press fall between this count and the comparison at the end, so
    // neither may cause a request.
    const auto before = asked(kPath);
    const std::string weakening = language.text(tt::kFading);
    // ETH is the only row with the status "fading", so the chip's text ends in 1.
    auto chip = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, weakening + " 1", 10s);
    ASSERT_TRUE(chip) << user().describeShowing();
    user().click(chip);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT"));
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, weakening, 80) ||
                tabTo(ATSPI_ROLE_TOGGLE_BUTTON, weakening, 80, "shift+Tab"))
        << "Tab does not reach the chip; focus on " << user().focused().describe();
    // Space on the chip that is still on turns it off, and the list is whole again for the tooltip
    // step.
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
    EXPECT_EQ(asked(kPath), before) << "a chip acts on the answer held";
  }

  // The pointer on BTC's score line shows the middle moment.
  void tooltip(const Language& language) {
    auto strip = user().waitFor(ATSPI_ROLE_DRAWING_AREA, "BTCUSDT", 10s);
    ASSERT_TRUE(strip) << user().describeShowing();
    // The line has three points, 12, 47 and 83, so the pointer in the middle of the strip picks
    // 47.
    ASSERT_TRUE(user().pointAt(strip));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "47", 10s)) << user().describeShowing();
    // The trailing space belongs to the label: its text is matched whole, and the value stands in
    // a label of its own.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(ct::kTooltipPeak) + " "));
    seePage("trend_coins_tooltip_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL, "47");
    // Away from the line the tooltip goes.
    auto title = user().find(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT");
    ASSERT_TRUE(title);
    // Pointing at another coin's name takes the pointer off the strip without a click, so nothing
    // is opened.
    ASSERT_TRUE(user().pointAt(title));
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "47", 10s));
  }

  // BTC's lifecycle history opens on 7 days, 24 hours asks once more, Escape leaves it.
  void history(const Language& language) {
    // Both counts are taken before the dialog opens, since earlier languages have asked for the
    // same windows. The 7 days go out as 7 × 24 = 168 hours.
    const auto week = asked(kTransitions, "window_hours", "168");
    const auto day = asked(kTransitions, "window_hours", "24");
    // The button that opens the history is named by the coin's stage and the history title;
    // "confirmed" is BTC's stage, and no other row has it.
    const std::string pill =
        language.text(tt::kConfirmed) + " · " + language.text(ct::kHistoryTitle);
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, pill, 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    const std::string title = "BTCUSDT · " + language.text(ct::kHistoryTitle);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, title, 10s)) << user().describeShowing();
    EXPECT_TRUE(askedSoon(kTransitions, "window_hours", "168"));
    EXPECT_EQ(asked(kTransitions, "window_hours", "168"), week + 1);
    // The dialog keeps the keys among its own controls: Tab reaches its 24h, not the card's.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_RADIO_BUTTON, "24h", 20))
        << "Tab does not reach 24h; focus on " << user().focused().describe();
    user().press("space");
    // The two texts are joined without a space between them, just as the label shows them.
    EXPECT_TRUE(user().waitForContaining(
        ATSPI_ROLE_LABEL, language.text(ct::kNow) + language.text(tt::kConfirmed), 10s));
    // Waits for the count itself to move. askedSoon would be satisfied at once by the 24-hour
    // request of an earlier language.
    for (int i = 0; i < 100 && asked(kTransitions, "window_hours", "24") == day; ++i)
      user().settle(100ms);
    EXPECT_EQ(asked(kTransitions, "window_hours", "24"), day + 1);
    seePage("trend_coins_history_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL, title);
    // The dialog has to be gone before the language is switched or a coin's name is clicked on the
    // page beneath.
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, title, 10s)) << user().describeShowing();
  }
};

TEST_F(TrendCoinsWalk, AMemberNarrowsTheCoinsReadsALineAndAHistoryInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    const auto& language = kAppLanguages[i];
    SCOPED_TRACE(language.tag);
    openCoins(language);
    if (HasFatalFailure()) return;
    // The filters and the sort are walked in the first language only; the steps below run in all
    // of them.
    if (i == 0) {
      filters(language);
      if (HasFatalFailure()) return;
    }
    // The order matters: chips brings all coins back, and the tooltip and history steps then need
    // BTC's card, with ETH's name to move the pointer to.
    chips(language);
    if (HasFatalFailure()) return;
    tooltip(language);
    if (HasFatalFailure()) return;
    history(language);
    if (HasFatalFailure()) return;
    // The last language has no successor, and kAppLanguages[i + 1] would read past the end of the
    // array.
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(language, kAppLanguages[i + 1], kAppLanguages[i + 1].text(ht::kTrendTracker),
                     10s);
      if (HasFatalFailure()) return;
    }
  }
  // A coin's name opens Scanner Signal Insights on it.
  auto name = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 10s);
  ASSERT_TRUE(name) << user().describeShowing();
  user().click(name);
  // The loop ends in the last language, so the page reached from the coin's name is looked up in
  // that one.
  const auto& last = kAppLanguages[std::size(kAppLanguages) - 1];
  auto insights =
      user().waitFor(ATSPI_ROLE_RADIO_BUTTON, last.text(ht::kScannerSignalInsights), 15s);
  ASSERT_TRUE(insights) << "not on the scanner's insights; showing:\n" << user().describeShowing();
  // Its being there is not enough, as the entry could be shown but not chosen; checked, it is the
  // page the click led to.
  EXPECT_TRUE(insights.has(ATSPI_STATE_CHECKED));
  seePage("trend_coins_to_insights.png", ATSPI_ROLE_RADIO_BUTTON,
          last.text(ht::kScannerSignalInsights));
}

TEST_F(TrendCoinsWalk, ANarrowWindowChoosesTheWindowInTheFilterSheet) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& language = kAppLanguages[0];
  openCoins(language);
  if (HasFatalFailure()) return;
  // Narrowed only after the coins have opened at full width, so the layout has to change while the
  // page is showing.
  ASSERT_TRUE(run_->resizeWindow(520, 900));
  auto filters = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kFilterTitle), 15s);
  ASSERT_TRUE(filters) << "no filter button; showing:\n" << user().describeShowing();
  seePage("trend_coins_narrow.png", ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kFilterTitle));
  user().click(filters);
  // The 24h button is awaited as the sign that the sheet has opened.
  auto day = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "24h", 10s);
  ASSERT_TRUE(day) << "no sheet; showing:\n" << user().describeShowing();
  seePage("trend_coins_sheet.png", ATSPI_ROLE_RADIO_BUTTON, "24h");
  user().click(day);
  // The window is asked for as soon as it is clicked, with the sheet still open. Unlike direction
  // and recent change, it needs a new answer from the service.
  EXPECT_TRUE(askedSoon(kPath, "window_hours", "24"));
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_BUTTON, "24h", 10s)) << user().describeShowing();
  // With the sheet gone, the coins must still be listed under the new window.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
