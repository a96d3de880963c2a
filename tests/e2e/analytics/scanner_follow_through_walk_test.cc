// The measured follow-through of a confirmed breakout as a member meets it in Signal Replay:
// the line under the selected event opened, its dialog scrolled by keyboard and left by Escape
// and by "Close", in each of the four languages, pictures saved. An administrator's Breakout
// Lifecycle filters, changed, are found again after the program starts anew.

#include <mutex>
#include <string>

#include "analytics/scanner/follow_through/follow_through_texts.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "analytics/scanner/ui/card/card_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = scanner::ui::card_texts;
namespace ft = scanner::follow_through_texts;
namespace st = scanner::texts;
namespace ht = dashboard::home_texts;

// Answers every view of the card. SetUp reads only view and symbol from the query, so any other
// parameter leaves the answer unchanged.
constexpr char kPath[] = "/dashboard/scanner-intelligence";
constexpr char kFeedPath[] = "/dashboard/scanner-breakouts";
// Routed for both GET and PUT. The restart test depends on the pair: filters saved by the first
// run are read back by the second.
constexpr char kWidgetSettings[] = "/users/me/ui-preferences/dashboard.widget_settings";

// Only the length, status and maturity differ between windows. The times and returns are the same
// in each, so a check on those figures cannot tell one window from another.
json followThroughWindow(int minutes, const char* status, bool mature) {
  return {{"minutes", minutes},
          {"status", status},
          {"mature", mature},
          {"observed_until_ms", 1767261600000},
          {"first_touch_at_ms", 1767258000000},
          {"directional_return_pct", 1.25},
          {"mfe_atr", 1.4},
          {"mae_atr", 0.35}};
}

// The replay of one coin whose latest event is a confirmed breakout with its measured episode.
json answerFor(const std::string& view, const std::string& symbol) {
  // Two directions by three lengths give six rows. The counts agree with each other: 4 continued,
  // 3 reversed and 1 unresolved make the 8 eligible, and 4 of 8 is the rate of 0.5; the 2 excluded
  // stand outside that sum. Only the 240-minute rows are marked as short of evidence.
  json summary = json::array();
  for (const char* direction : {"LONG", "SHORT"})
    for (int minutes : {30, 60, 240})
      summary.push_back({{"direction", direction},
                         {"minutes", minutes},
                         {"insufficient_evidence", minutes == 240},
                         {"continuation_rate", 0.5},
                         {"continued", 4},
                         {"reversed", 3},
                         {"unresolved", 1},
                         {"eligible", 8},
                         {"excluded", 2}});
  // The replay's last row points to its episode by number: episode_id 9 there must match the key
  // "9" under follow_through_episodes. The 60-minute window's CONTINUED is the outcome that
  // followThroughLine looks for, so change the two together.
  return {
      {"view", view},
      {"symbol", symbol.empty() ? "ALL" : symbol},
      {"timeframe", "1h"},
      {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
      {"available_timeframes", {"15m", "1h", "4h"}},
      {"leaderboard", {{{"symbol", "BTCUSDT"}, {"direction", "BULLISH"}, {"confidence", 72}}}},
      {"replay", json::array({{{"timestamp", "2027-01-01T10:00:00Z"}, {"price", 100}},
                              {{"timestamp", "2027-01-01T11:00:00Z"},
                               {"price", 104},
                               {"breakout_status", "CONFIRMED"},
                               {"breakout_direction", "LONG"},
                               {"follow_through", {{"status", "MEASURED"}, {"episode_id", 9}}}}})},
      {"follow_through_episodes",
       {{"9",
         {{"direction", "LONG"},
          {"confirmed_at_ms", 1767250800000},
          {"as_of_ms", 1767265200000},
          {"original_level", 103.5},
          {"reference_price", 104},
          {"atr", 0.8},
          {"windows", json::array({followThroughWindow(30, "CONTINUED", true),
                                   followThroughWindow(60, "CONTINUED", true),
                                   followThroughWindow(240, "PENDING", false)})}}}}},
      {"follow_through_summary", {{"windows", summary}}},
      {"trade_outcomes", json::array()},
      {"last_updated", "2027-01-01T11:00:00Z"}};
}

// Both tests share this fixture. The helpers read their wording through language_, and they prove
// what the card asked for by searching the service's recorded requests, since the canned answers
// hardly vary with the query.
class ScannerFollowThroughWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or fatal failure in the base SetUp leaves only that function, so it is checked here
    // before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kPath, [](const FakeService::Request& r) {
      // A parameter that is absent becomes an empty string; for the symbol, answerFor then reports
      // "ALL".
      auto field = [&](const char* name) {
        const auto found = r.query.find(name);
        return found == r.query.end() ? std::string() : found->second;
      };
      return FakeService::Response::json(200, answerFor(field("view"), field("symbol")).dump());
    });
    // The same single row comes back whatever filters are asked for. A filter's effect therefore
    // shows in the recorded requests and the control's state, not in the rows.
    service_->route(
        "GET", kFeedPath,
        FakeService::Response::json(
            200,
            json{{"data",
                  {{{"symbol", "BTCUSDT"}, {"lifecycle_status", "FRESH"}, {"timeframe", "1h"}}}},
                 {"available_symbols", {"BTCUSDT"}}}
                .dump()));
    // The synced card settings as the server keeps them: what was saved comes back.
    service_->route("GET", kWidgetSettings, [this](const FakeService::Request&) {
      std::lock_guard hold(settingsLock_);
      return FakeService::Response::json(200, settings_);
    });
    service_->route("PUT", kWidgetSettings, [this](const FakeService::Request& r) {
      std::lock_guard hold(settingsLock_);
      // The body is kept whole and replaces the one before; the next GET returns it unchanged. It
      // lives in the fixture, so closing the program does not lose it.
      settings_ = r.body;
      return FakeService::Response::json(200, "{}");
    });
  }

  std::string text(const texts::TextRow& row) const { return language_->text(row); }
  std::string picture(const std::string& what) const {
    return "scanner_follow_through_" + what + "_" + std::string(language_->tag) + ".png";
  }
  // Counts from the start of the test, across languages and restarts. With no field, every request
  // to the path counts; with a field, a request lacking it is left out. A field needs a non-null
  // value, because the two are compared as strings.
  std::size_t asked(const char* path, const char* field = nullptr, const char* value = nullptr) {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) {
      if (r.path != path) continue;
      if (field) {
        const auto found = r.query.find(field);
        if (found == r.query.end() || found->second != value) continue;
      }
      ++n;
    }
    return n;
  }
  // Waits up to 150 rounds of 100 ms, about 15 seconds. The count is a running total, not a number
  // of new requests: to wait for one more, pass the earlier total plus one.
  bool waitAsked(const char* path, const char* field, const char* value, std::size_t count) {
    for (int i = 0; i < 150 && asked(path, field, value) < count; ++i) user().settle(100ms);
    return asked(path, field, value) >= count;
  }
  // The direction was chosen after the window: every feed request for SHORT keeps 72 hours.
  void expectEveryShortRequestAsksFor72h() {
    // Requests with no direction, or another one, are passed over. With no SHORT request at all
    // nothing is checked, so callers first wait until one has been seen.
    for (const auto& r : service_->requests()) {
      const auto direction = r.query.find("direction");
      if (r.path != kFeedPath || direction == r.query.end() || direction->second != "SHORT")
        continue;
      const auto window = r.query.find("window_hours");
      EXPECT_TRUE(window != r.query.end() && window->second == "72") << r.rawQuery;
    }
  }
  // The same title is tried under four roles in each round, for about ten seconds in all. When
  // nothing matches, the empty Element tests as false and the caller reports the failure.
  Element tab(const texts::TextRow& title) {
    for (int i = 0; i < 100; ++i) {
      for (auto role : {ATSPI_ROLE_PAGE_TAB, ATSPI_ROLE_RADIO_BUTTON, ATSPI_ROLE_PUSH_BUTTON,
                        ATSPI_ROLE_TOGGLE_BUTTON})
        if (auto found = user().find(role, text(title))) return found;
      user().settle(100ms);
    }
    return {};
  }

  // Starts the program, signs in and opens the card; false when the walk cannot go on.
  bool signInToTheCard() {
    if (!start()) return false;
    // ASSERT macros return without a value and cannot be used in a function returning bool, so the
    // failure is recorded by hand.
    if (!run_->resizeWindow(1280, 900)) {
      ADD_FAILURE() << "the window keeps its size";
      return false;
    }
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    openCard();
    return !HasFatalFailure();
  }

  // The description label in the current language is the sign that the card is up, so language_
  // must already name the language on screen.
  void openCard() {
    openSidebarEntry(text(ht::kScannerIntelligence));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ct::kDescription), 20s))
        << user().describeShowing();
  }

  // Signal Replay opens on the latest event, a confirmed breakout with its one-hour outcome (the
  // card may be on it already, from the language before).
  Element followThroughLine() {
    auto replay = tab(st::kViewReplay);
    // EXPECT with an explicit return stands in for ASSERT, which cannot be used in a function that
    // returns an Element. Callers must test the result.
    EXPECT_TRUE(replay) << user().describeShowing();
    if (!replay) return {};
    user().click(replay);
    const auto label = text(ft::kTitle) + " · 1h: " + text(ft::kContinued);
    auto line = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, label, 15s);
    EXPECT_TRUE(line) << user().describeShowing();
    // At least one, not one more: the card may already be on the replay from the previous language
    // and need not ask again.
    EXPECT_GE(asked(kPath, "view", "replay"), 1u);
    return line;
  }

  void openDialog(const Element& line) {
    user().click(line);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ft::kClose), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ft::kCaveat), 5s))
        << user().describeShowing();
  }

  // The dialog's column by keyboard: Tab from "Close" reaches it, Page Down scrolls it.
  void scrollDialog() {
    auto pane = user().waitFor(ATSPI_ROLE_SCROLL_PANE, text(ft::kTitle), 5s);
    ASSERT_TRUE(pane) << user().describeShowing();
    Element bar;
    // A scroll pane can have bars in both directions; the one taller than it is wide is the
    // vertical one.
    for (const auto& child : pane.children())
      if (child.role() == ATSPI_ROLE_SCROLL_BAR && child.box() &&
          child.box()->height > child.box()->width)
        bar = child;
    ASSERT_TRUE(bar) << "the column does not scroll; showing:\n" << user().describeShowing();
    const auto top = bar.value().value_or(-1);
    // Gives the focus up to 400 ms to settle somewhere, so that Tab starts from a focused element.
    for (int i = 0; i < 4 && !user().focused().raw(); ++i) user().settle(100ms);
    user().press("Tab");
    ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_SCROLL_PANE, text(ft::kTitle), 5s))
        << "Tab does not reach the column; focus on " << user().focused().describe();
    for (int i = 0; i < 3; ++i) user().press("Page_Down");
    double now = top;
    // The bar's value can lag behind the keys, so it is read again for up to five seconds until it
    // passes the starting value.
    for (int i = 0; i < 50 && now <= top; ++i) {
      user().settle(100ms);
      now = bar.value().value_or(-1);
    }
    EXPECT_GT(now, top) << "Page Down does not scroll the dialog";
    EXPECT_TRUE(user().screenshot(screenshotPath(picture("dialog_scrolled"))));
  }

  // Only the four-language test moves this. The administrator test stays on the first language,
  // which is why it can look for the literal "Short".
  const AppLanguage* language_ = &kAppLanguages[0];
  std::mutex settingsLock_;
  std::string settings_ = R"({"value":{}})";
};

TEST_F(ScannerFollowThroughWalk, AMemberOpensTheMeasuredFollowThroughInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    language_ = &kAppLanguages[i];
    SCOPED_TRACE(language_->tag);
    openCard();
    if (HasFatalFailure()) return;
    auto line = followThroughLine();
    // followThroughLine has already recorded the failure, so stopping is enough.
    if (!line) return;
    EXPECT_TRUE(user().screenshot(screenshotPath(picture("line"))));
    openDialog(line);
    if (HasFatalFailure()) return;
    seePage(picture("dialog"), ATSPI_ROLE_PUSH_BUTTON, text(ft::kClose));
    scrollDialog();
    if (HasFatalFailure()) return;
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, text(ft::kClose), 10s))
        << user().describeShowing();
    // The line is looked up afresh once the dialog has gone, then opened a second time so that
    // "Close" is tried as well as Escape.
    line = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(ft::kTitle), 10s);
    ASSERT_TRUE(line) << "the replay is not where it was; showing:\n" << user().describeShowing();
    openDialog(line);
    if (HasFatalFailure()) return;
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(ft::kClose)));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, text(ft::kClose), 10s))
        << user().describeShowing();
    // The last language has no successor to switch to. During the switch language_ still names the
    // old language; it moves on at the top of the next round.
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(*language_, kAppLanguages[i + 1],
                     kAppLanguages[i + 1].text(ht::kScannerIntelligence), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ScannerFollowThroughWalk, AnAdministratorFindsTheBreakoutFiltersAgainAfterARestart) {
  serveAnAdministrator();
  if (!signInToTheCard()) return;
  auto lifecycle = tab(st::kViewRecentBreakouts);
  ASSERT_TRUE(lifecycle) << user().describeShowing();
  user().click(lifecycle);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 15s)) << user().describeShowing();
  auto window = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "72h", 5s);
  ASSERT_TRUE(window) << user().describeShowing();
  user().click(window);
  // The 72-hour request must be seen before the direction is chosen. Otherwise a SHORT request
  // could go out with the earlier window and fail the check below.
  ASSERT_TRUE(waitAsked(kFeedPath, "window_hours", "72", 1)) << user().describeShowing();
  // The direction from its drop-down.
  auto direction = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ft::kDirection), 5s);
  ASSERT_TRUE(direction) << user().describeShowing();
  user().click(direction);
  auto shortSide = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "Short", 5s);
  ASSERT_TRUE(shortSide) << user().describeShowing();
  user().activate(shortSide);
  ASSERT_TRUE(waitAsked(kFeedPath, "direction", "SHORT", 1)) << user().describeShowing();
  expectEveryShortRequestAsksFor72h();
  seePage("scanner_follow_through_breakout_filters_en.png", ATSPI_ROLE_RADIO_BUTTON, "72h");

  // The program starts again: the feed asks for the chosen filters and shows them chosen.
  run_->close();
  // Taken after the program closes, so no late request from the first run can pass for one from
  // the second. If 2 were recorded by then, the wait below needs a third.
  const auto before = asked(kFeedPath, "direction", "SHORT");
  if (!signInToTheCard()) return;
  // The card may reopen on the breakouts view by itself; the 72h button shows that it has. The tab
  // is clicked only when the button is missing.
  if (!user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "72h", 5s)) {
    lifecycle = tab(st::kViewRecentBreakouts);
    ASSERT_TRUE(lifecycle) << user().describeShowing();
    user().click(lifecycle);
  }
  ASSERT_TRUE(waitAsked(kFeedPath, "direction", "SHORT", before + 1))
      << "the stored direction is not asked for; showing:\n"
      << user().describeShowing();
  // The service's list still holds the first run's requests, so this checks both runs.
  expectEveryShortRequestAsksFor72h();
  window = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "72h", 10s);
  ASSERT_TRUE(window) << user().describeShowing();
  EXPECT_TRUE(window.has(ATSPI_STATE_CHECKED)) << "72h is not shown chosen";
  seePage("scanner_follow_through_breakout_filters_restarted_en.png", ATSPI_ROLE_RADIO_BUTTON,
          "72h");
}

}  // namespace
}  // namespace e2e
