// Scanner Intelligence as a member meets it on the scanner workspace: its tab, every view from
// the toolbar by mouse and by keyboard, a Summary row to Signal Replay, the pointer over the
// replay chart, a funnel stage to the Summary, an alert rule added and deleted, a CSV saved
// through the save dialog, full screen and back by Escape, in each of the four languages,
// pictures saved. An administrator's Breakout Lifecycle view and its filters are walked too.

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/scanner/alert_rules/alert_rules_texts.h"
#include "analytics/scanner/export/export_texts.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "analytics/scanner/ui/card/card_texts.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace at = scanner::alert_texts;
namespace ct = scanner::ui::card_texts;
namespace et = scanner::export_texts;
namespace st = scanner::texts;
namespace vt = scanner::view_texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

// asked() compares request paths with this same constant, so requests to kRules or the breakouts
// feed never count as views.
constexpr char kPath[] = "/dashboard/scanner-intelligence";
constexpr char kRules[] = "/dashboard/scanner-intelligence/alert-rules";

// One answer for every view, echoing the view and coin asked.
json answerFor(const std::string& view, const std::string& symbol) {
  // Twelve hours of both coins on the rotation map, and three replay readings of the coin.
  json rotation = json::array();
  json replay = json::array();
  for (int h = 0; h < 12; ++h) {
    // The hour is padded to two digits to keep the timestamps well formed: h = 9 gives
    // 2027-01-01T09:00:00Z and h = 11 gives 2027-01-01T11:00:00Z, the same moment as last_updated
    // below.
    const std::string at =
        "2027-01-01T" + std::string(h < 10 ? "0" : "") + std::to_string(h) + ":00:00Z";
    // Each hour adds a row for both coins, 24 in all. Confidence climbs from 40 at h = 0 to 84 at
    // h = 11, and event_count cycles through 0, 1 and 2, so rows without events occur too.
    for (const auto& [coin, direction] :
         {std::pair{"BTCUSDT", "BULLISH"}, std::pair{"ETHUSDT", "BEARISH"}})
      rotation.push_back({{"symbol", coin},
                          {"timestamp", at},
                          {"direction", direction},
                          {"confidence", 40 + h * 4},
                          {"event_count", h % 3}});
    // Hours 9, 10 and 11 alone give replay rows: prices 109, 110 and 111, each with support 2
    // below and resistance 2 above. The last one is CONFIRMED and the two before it are WATCH.
    if (h >= 9)
      replay.push_back({{"timestamp", at},
                        {"price", 100 + h},
                        {"support_level", 98 + h},
                        {"resistance_level", 102 + h},
                        {"confidence_score", 40 + h * 4},
                        {"breakout_status", h == 11 ? "CONFIRMED" : "WATCH"},
                        {"breakout_direction", "LONG"}});
  }
  // Only view and symbol vary with the request. Both coins stay in the leaderboard even when one
  // coin is asked for, so a list that shows fewer rows was narrowed by the page and not by this
  // answer.
  return {{"view", view},
          {"symbol", symbol.empty() ? "ALL" : symbol},
          {"timeframe", "1h"},
          {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
          {"available_timeframes", {"15m", "1h", "4h"}},
          {"data_age_seconds", 42},
          {"rollup_progress_pct", 100},
          {"leaderboard",
           {{{"symbol", "BTCUSDT"},
             {"direction", "BULLISH"},
             {"confidence", 72.46},
             {"stability", 80},
             {"confirmed_count", 3},
             {"last_observed_at", "2027-01-01T11:00:00Z"}},
            {{"symbol", "ETHUSDT"},
             {"direction", "BEARISH"},
             {"confidence", 50},
             {"failed_count", 1}}}},
          {"rotation", rotation},
          {"confluence",
           {{{"symbol", "BTCUSDT"},
             {"timeframe", "15m"},
             {"direction", "BULLISH"},
             {"confidence", 67.5}},
            {{"symbol", "ETHUSDT"},
             {"timeframe", "1h"},
             {"direction", "BEARISH"},
             {"confidence", 40}}}},
          {"outcome_analytics",
           {{{"symbol", "BTCUSDT"},
             {"timeframe", "1h"},
             {"direction", "BULLISH"},
             {"event_type", "BREAKOUT"},
             {"sample_size", 12},
             {"success_rate", 61.5}}}},
          {"funnel",
           {{"early_long_count", 5},
            {"early_short_count", 2},
            {"confirmed_long_count", 4},
            {"confirmed_short_count", 3},
            {"failed_long_count", 1}}},
          {"funnel_by_symbol", {{"BTCUSDT", {{"confirmed_long_count", 3}}}}},
          {"replay", replay},
          {"trade_outcomes", json::array()},
          {"last_updated", "2027-01-01T11:00:00Z"}};
}

// Fixture of both tests. SetUp installs the fake server's routes before a test calls start(); the
// steps then drive the page through user() and read the service's request log to prove that an
// action reached the server. A step notes asked() before it acts and waits for a higher count,
// because the log keeps growing over the whole test. An ASSERT in a step returns from that step
// only, so callers check HasFatalFailure() before going on.
class ScannerIntelligenceWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or fatal failure inside Walk::SetUp() returns from that function only, so it has to
    // be checked here before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kPath, [](const FakeService::Request& r) {
      // A parameter missing from the query becomes an empty string. For symbol, answerFor() turns
      // that into "ALL".
      auto field = [&](const char* name) {
        const auto found = r.query.find(name);
        return found == r.query.end() ? std::string() : found->second;
      };
      return FakeService::Response::json(200, answerFor(field("view"), field("symbol")).dump());
    });
    // The rules the server keeps: a POST adds one, a DELETE takes it away.
    service_->route("GET", kRules, [this](const FakeService::Request&) {
      // Each handler that touches rules_ or lastRule_ takes this lock first, so a list being read
      // can't change halfway, whichever thread the handlers run on.
      std::lock_guard hold(rulesLock_);
      return FakeService::Response::json(200, json{{"data", rules_}}.dump());
    });
    service_->route("POST", kRules, [this](const FakeService::Request& r) {
      std::lock_guard hold(rulesLock_);
      auto rule = json::parse(r.body);
      // Ids start at 1 and are not reused after a delete, so they keep climbing from language to
      // language. The stored rule and the answer carry the same id, which the DELETE path needs.
      rule["id"] = ++lastRule_;
      rules_.push_back(rule);
      return FakeService::Response::json(200, rule.dump());
    });
    // Each id gets a route of its own, with the id captured by value because the loop variable is
    // gone by the time a handler runs. One rule is added per language, so four languages use ids 1
    // to 4; a walk that adds more than eight rules needs a higher bound here.
    for (int id = 1; id <= 8; ++id)
      service_->route("DELETE", std::string(kRules) + "/" + std::to_string(id),
                      [this, id](const FakeService::Request&) {
                        std::lock_guard hold(rulesLock_);
                        // The loop stops right after erase(), which invalidates the iterator. A
                        // rule without an id reads as 0 and matches none of the routes, and an id
                        // no longer in the list is still answered with 200.
                        for (auto at = rules_.begin(); at != rules_.end(); ++at)
                          if (at->value("id", 0) == id) {
                            rules_.erase(at);
                            break;
                          }
                        return FakeService::Response::json(200, "{}");
                      });
    // The feed is one fixed answer whatever filter is asked, so a test of a filter has to look at
    // the requests and not at the rows.
    service_->route(
        "GET", "/dashboard/scanner-breakouts",
        FakeService::Response::json(200, json{{"data",
                                               {{{"symbol", "BTCUSDT"},
                                                 {"lifecycle_status", "FRESH"},
                                                 {"direction", "LONG"},
                                                 {"timeframe", "1h"}}}},
                                              {"available_symbols", {"BTCUSDT", "ETHUSDT"}}}
                                             .dump()));
  }

  std::string text(const texts::TextRow& row) const { return language_->text(row); }

  // The requests of Scanner Intelligence for `view` (and `symbol` when given).
  std::size_t asked(const std::string& view, const std::string& symbol = {}) const {
    // Counts over the whole log since the service started, so earlier steps and languages are
    // included. With no symbol given, requests for any coin count, also those that name none.
    std::size_t n = 0;
    for (const auto& r : service_->requests()) {
      if (r.path != kPath) continue;
      const auto v = r.query.find("view");
      const auto s = r.query.find("symbol");
      if (v == r.query.end() || v->second != view) continue;
      if (!symbol.empty() && (s == r.query.end() || s->second != symbol)) continue;
      ++n;
    }
    return n;
  }
  bool waitAsked(const std::string& view, std::size_t count, const std::string& symbol = {},
                 std::chrono::milliseconds limit = 15s) {
    // `count` is a total and not an increase: callers pass the number noted before the action plus
    // one. If the log already holds that many, this returns true at once.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (asked(view, symbol) < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      user().settle(100ms);
    }
    return true;
  }

  // A push, toggle, radio button or menu named `name`, waiting up to `limit`.
  Element control(const std::string& name, std::chrono::milliseconds limit = 10s) {
    // The body runs before the deadline is checked, so even a zero limit searches once. Roles are
    // tried in the order listed and the first match wins; on timeout the empty Element tests as
    // false.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      for (auto role : {ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_TOGGLE_BUTTON, ATSPI_ROLE_RADIO_BUTTON,
                        ATSPI_ROLE_PAGE_TAB})
        if (auto found = user().find(role, name)) return found;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }
  Element controlContaining(const std::string& part, std::chrono::milliseconds limit = 10s) {
    // Each role is searched with a wait of 0ms, so no role holds up the next and this loop alone
    // keeps the time limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      for (auto role : {ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_TOGGLE_BUTTON, ATSPI_ROLE_RADIO_BUTTON})
        if (auto found = user().waitForContaining(role, part, 0ms)) return found;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }
  std::string picture(const std::string& what) const {
    // The language tag keeps one language's pictures from overwriting another's: "card" with the
    // tag "en" becomes scanner_intelligence_card_en.png.
    return "scanner_intelligence_" + what + "_" + std::string(language_->tag) + ".png";
  }

  // The scanner workspace's first tab: the card's title and description.
  void openCard() {
    openSidebarEntry(text(ht::kScannerIntelligence));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ct::kDescription), 20s))
        << user().describeShowing();
    seePage(picture("card"), ATSPI_ROLE_LABEL, text(ct::kDescription));
  }

  // Every view from its tab, by mouse: each asks the server for itself.
  void viewsByMouse() {
    // The Summary comes last on purpose: viewsByKeyboard() starts by clicking its tab and counts
    // on it being the chosen one already.
    const std::pair<const texts::TextRow*, const char*> views[] = {
        {&st::kViewRotation, "rotation"},     {&st::kViewFunnel, "funnel"},
        {&st::kViewConfluence, "confluence"}, {&st::kViewOutcomes, "outcomes"},
        {&st::kViewReplay, "replay"},         {&st::kViewLeaders, "leaders"}};
    for (const auto& [title, view] : views) {
      SCOPED_TRACE(view);
      auto tab = control(text(*title));
      ASSERT_TRUE(tab) << user().describeShowing();
      // Noted before the click, since earlier languages have already asked for the same view. If
      // the log holds 1 request for "funnel", the wait below is for the second.
      const auto before = asked(view);
      user().click(tab);
      ASSERT_TRUE(waitAsked(view, before + 1)) << user().describeShowing();
      // The logged request proves only that the view was asked for; the pause gives the answer
      // time to be drawn before the picture is taken.
      user().settle(400ms);
      EXPECT_TRUE(user().screenshot(screenshotPath(picture(std::string("view_") + view))));
    }
  }

  // The tabs by keyboard: from the Summary's tab the arrow key reaches the next one, Space
  // takes it.
  void viewsByKeyboard() {
    auto summary = control(text(st::kViewLeaders));
    ASSERT_TRUE(summary);
    user().click(summary);  // already chosen: the press only gives it the focus
    user().settle(300ms);
    // The five other views are summed so that the check holds whichever tab is the Summary's
    // neighbour. Reordering the tabs doesn't break it.
    const auto before = asked("confluence") + asked("outcomes") + asked("replay") +
                        asked("funnel") + asked("rotation");
    for (const char* key : {"Right", "space"}) user().press(key);
    // Polls up to 100 times at 100ms, about 10 seconds, and leaves as soon as the sum grows. The
    // verdict falls in the EXPECT_GT after the loop.
    for (int i = 0; i < 100; ++i) {
      if (asked("confluence") + asked("outcomes") + asked("replay") + asked("funnel") +
              asked("rotation") >
          before)
        break;
      user().settle(100ms);
    }
    EXPECT_GT(asked("confluence") + asked("outcomes") + asked("replay") + asked("funnel") +
                  asked("rotation"),
              before)
        << "the keyboard reaches no other view; focus on " << user().focused().describe();
    auto back = control(text(st::kViewLeaders));
    ASSERT_TRUE(back);
    user().click(back);
    ASSERT_TRUE(waitAsked("leaders", 1));
  }

  // A Summary row opens Signal Replay of its coin; the pointer over the chart.
  void leaderToReplay() {
    auto row = user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 10s);
    ASSERT_TRUE(row) << user().describeShowing();
    // Counted for this coin alone: viewsByMouse() has opened the replay before, and a request
    // without BTCUSDT must not pass for the row's.
    const auto before = asked("replay", "BTCUSDT");
    user().click(row);
    ASSERT_TRUE(waitAsked("replay", before + 1, "BTCUSDT")) << user().describeShowing();
    auto chart = user().waitFor(ATSPI_ROLE_DRAWING_AREA, text(st::kViewReplay), 10s);
    // Falls back to priceChart() when no drawing area bears the view's title.
    if (!chart) chart = priceChart();
    ASSERT_TRUE(chart) << user().describeShowing();
    user().pointAt(chart);
    user().settle(500ms);
    EXPECT_TRUE(user().screenshot(screenshotPath(picture("replay_pointer"))));
  }

  // A funnel stage opens the Summary of the coins that reached it, reloaded.
  void funnelToSummary() {
    auto funnel = control(text(st::kViewFunnel));
    ASSERT_TRUE(funnel);
    user().click(funnel);
    // The confirmed breakouts' stage: BTC reached it, ETH did not.
    auto tile = controlContaining(text(vt::kConfirmedBreakout) + ", " + text(vt::kSymbols), 15s);
    ASSERT_TRUE(tile) << user().describeShowing();
    // Noted once the funnel is on screen, so the wait that follows is for the request the tile
    // causes.
    const auto before = asked("leaders");
    user().click(tile);
    ASSERT_TRUE(waitAsked("leaders", before + 1)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 10s)) << user().describeShowing();
    // The reloaded answer still lists ETHUSDT, so its label goes only if the page leaves the row
    // out. In funnel_by_symbol only BTCUSDT has a confirmed count, 3.
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "ETHUSDT", 5s));
    EXPECT_TRUE(user().screenshot(screenshotPath(picture("funnel_to_summary"))));
  }

  // The header's menu, then `entry`.
  void menuEntry(const texts::TextRow& entry) {
    // The entry is looked for after the menu has been clicked open. Failures here are fatal to
    // this helper only, which is why its callers test HasFatalFailure() straight after.
    auto menu = control(text(ct::kMenu), 10s);
    ASSERT_TRUE(menu) << user().describeShowing();
    user().click(menu);
    auto item = user().waitFor(ATSPI_ROLE_MENU_ITEM, text(entry), 5s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().activate(item);
  }

  // A rule added with the form's starting values, then deleted.
  void ruleAddedAndDeleted() {
    // Needs an empty rule list at the start. Since rules_ lives through all languages, the delete
    // at the end of this step is what lets the next language find the "no rules" text again.
    menuEntry(ct::kAlertRules);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(at::kNoRules), 10s))
        << user().describeShowing();
    user().click(control(text(at::kAddRule)));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(at::kFormTitle), 10s))
        << user().describeShowing();
    seePage(picture("rule_form"), ATSPI_ROLE_LABEL, text(at::kFormTitle));
    user().click(control(text(at::kSave)));
    // The delete button serves as the sign that the saved rule has come back into the list; only
    // then is the form expected to be gone.
    auto remove = control(text(at::kDeleteRule), 10s);
    ASSERT_TRUE(remove) << user().describeShowing();
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(at::kFormTitle), 5s));
    seePage(picture("rules"), ATSPI_ROLE_PUSH_BUTTON, text(at::kDeleteRule));
    user().click(remove);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(at::kNoRules), 10s))
        << user().describeShowing();
    user().click(control(text(at::kClose)));
    // Waits for the dialog to be gone because the next step goes back to the header's menu.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(at::kNoRules), 5s));
  }

  // "Export CSV": the save dialog with the suggested name; the file written with the view's
  // rows.
  void csvSaved() {
    menuEntry(et::kExportCsv);
    if (HasFatalFailure()) return;
    auto name = user().waitForFocus(ATSPI_ROLE_TEXT, "", 10s);
    ASSERT_TRUE(name) << "no save dialog; focus on " << user().focused().describe();
    // Signal Replay of BTCUSDT left it as the coin filter.
    EXPECT_TRUE(name.text().starts_with("scanner-leaders-BTCUSDT-")) << name.text();
    EXPECT_TRUE(name.text().ends_with(".csv")) << name.text();
    // The tag gives each language its own file. With a shared name, the file left by the previous
    // language would end the wait below before the new one is written.
    const std::string path = (home_ / ("scanner-" + std::string(language_->tag) + ".csv")).string();
    // Selects the suggested name so that typing replaces it with the full path instead of adding
    // to it.
    user().press("ctrl+a");
    user().type(path);
    user().press("Return");
    std::string written;
    // The file is opened afresh each round. While it doesn't exist or is empty, `written` stays
    // empty and the loop goes on, for about 10 seconds at most. Binary mode keeps the leading
    // bytes exactly as written for the check below.
    for (int i = 0; i < 100 && written.empty(); ++i) {
      user().settle(100ms);
      std::ifstream in(path, std::ios::binary);
      std::stringstream all;
      all << in.rdbuf();
      written = all.str();
    }
    // The file must open with the UTF-8 byte order mark, EF BB BF, followed directly by the quoted
    // first column name.
    EXPECT_TRUE(written.starts_with("\xEF\xBB\xBF\"export_view\"")) << written.substr(0, 80);
    EXPECT_NE(written.find("\"BTCUSDT\""), std::string::npos) << written.substr(0, 400);
  }

  // Full screen shows the card framed; Escape leaves it.
  void fullScreen() {
    auto open = control(text(cards::card_frame_texts::kOpenFullScreen), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(control(text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    // The view tabs must still be there in full screen while the card's description is not;
    // together they tell the framed card from the ordinary page.
    ASSERT_TRUE(control(text(st::kViewLeaders), 10s)) << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, text(ct::kDescription))) << "no header framed";
    seePage(picture("full_screen"), ATSPI_ROLE_PUSH_BUTTON,
            text(cards::card_frame_texts::kExitFullScreen));
    user().press("Escape");
    // The exit button has to disappear before the step ends, since the next language starts from
    // the sidebar.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }

  // Points into kAppLanguages and owns nothing. text() and picture() read it at each call, so
  // changing it switches the expected wording of every step. The administrator's test leaves it at
  // the first language.
  const AppLanguage* language_ = &kAppLanguages[0];
  // Guards rules_ and lastRule_.
  std::mutex rulesLock_;
  json rules_ = json::array();
  int lastRule_ = 0;
};

// The order of the steps matters. leaderToReplay() leaves BTCUSDT as the coin filter and
// funnelToSummary() ends on the Summary; csvSaved() relies on both when it expects a name starting
// with scanner-leaders-BTCUSDT-.
TEST_F(ScannerIntelligenceWalk, AMemberWalksEveryViewExportsAndKeepsRulesInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    language_ = &kAppLanguages[i];
    SCOPED_TRACE(language_->tag);
    openCard();
    if (HasFatalFailure()) return;
    viewsByMouse();
    if (HasFatalFailure()) return;
    viewsByKeyboard();
    if (HasFatalFailure()) return;
    leaderToReplay();
    if (HasFatalFailure()) return;
    funnelToSummary();
    if (HasFatalFailure()) return;
    ruleAddedAndDeleted();
    if (HasFatalFailure()) return;
    csvSaved();
    if (HasFatalFailure()) return;
    fullScreen();
    if (HasFatalFailure()) return;
    // The last language has no successor, so the guard keeps i + 1 inside the array. language_
    // moves on at the top of the next round, so during the switch it still names the language on
    // screen.
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(*language_, kAppLanguages[i + 1],
                     kAppLanguages[i + 1].text(ht::kScannerIntelligence), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ScannerIntelligenceWalk, AnAdministratorOpensTheBreakoutLifecycleAndItsFilters) {
  // Comes before start() and the sign-in, so that the session is an administrator's from its
  // beginning.
  serveAnAdministrator();
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openCard();
  if (HasFatalFailure()) return;
  auto tab = control(text(st::kViewRecentBreakouts), 10s);
  ASSERT_TRUE(tab) << user().describeShowing();
  user().click(tab);
  auto feedAsked = [&] {
    // The comparison adds 1 for each request to the feed and 0 for any other. asked() can't be
    // used here, as it looks at kPath alone.
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/dashboard/scanner-breakouts";
    return n;
  };
  // In this view the coin is a push button, whereas a Summary row shows it as a label, so the role
  // tells the two views apart.
  auto episode = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 15s);
  ASSERT_TRUE(episode) << user().describeShowing();
  // No export menu here; the feed's own filters stand.
  EXPECT_FALSE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, text(ct::kMenu)));
  seePage("scanner_intelligence_breakouts_en.png", ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT");
  auto window = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "72h", 5s);
  ASSERT_TRUE(window) << user().describeShowing();
  // Noted after the feed's first rows are on screen, so its opening request isn't taken for the
  // filter's.
  const auto before = feedAsked();
  user().click(window);
  for (int i = 0; i < 100 && feedAsked() == before; ++i) user().settle(100ms);
  EXPECT_GT(feedAsked(), before) << "the window filter asks nothing";
  // The episode's coin opens Signal Replay of it, confirmed breakouts only.
  episode = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s);
  // Looked up again after the filter's request, because the reloaded feed may have replaced the
  // button found earlier.
  ASSERT_TRUE(episode);
  user().click(episode);
  // A count of 1 is enough here, since no earlier step of this test opens the replay.
  ASSERT_TRUE(waitAsked("replay", 1, "BTCUSDT")) << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("scanner_intelligence_breakout_replay_en.png")));
  auto summary = control(text(st::kViewLeaders));
  ASSERT_TRUE(summary);
  user().click(summary);
  // The menu that was absent on the breakouts view has to be back once the Summary is chosen.
  ASSERT_TRUE(control(text(ct::kMenu), 10s)) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
