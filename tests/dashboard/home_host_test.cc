// The home host against the loopback service: the first settings start (at most 2 s), the
// rebuild key after a pull that changes values, the synced colours and layouts applied after
// it (a malformed colour skipped), a new start after a workspace switch without the first-login
// tips, and the pull when the window comes back.

#include "dashboard/home_host_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "common/card_layouts.h"
#include "common/colors/chart_color_preferences.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Tests the home host, which waits for a first settings sync, opens the dashboard and gives out a
// key for rebuilding it. The fixture puts a real sync service between a temporary store and a
// loopback service, and its afterSync hook re-applies colours and layouts. Two kinds of time are
// at work: requests take real time while the loop is pumped, but the host's limits follow a manual
// clock that moves only when a test advances it. Tests read the host's key and flags, the hook's
// count and the number of pulls.
constexpr char kGroupPath[] = "/users/me/ui-preferences/dashboard.widget_settings";
constexpr char kScope[] = "ann@example.com";

// Builds one entry of a settings group. Callers here pass nowMs() plus an offset as the first
// argument.
json member(std::int64_t t, const char* type, json v) {
  return json{{"t", t}, {"type", type}, {"v", std::move(v)}};
}

// Owns everything a host needs but starts none in SetUp, so that a test can first choose the
// server's answer and its delay.
class HomeHost : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    sync_ = std::make_unique<common::preference_sync::PreferenceSyncService>(
        core::SessionApi(session_, core::ApiClient(platform::HttpClient::create(clock_))), *store_,
        *clock_);
    // The session is filled before a host exists, so the host's first start already finds a token.
    session_.update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@example.com";
    });
    // An empty group to pull and a plain success for any push, so that a test only has to serve
    // what it is about.
    serve(json::object());
    service_->route("PUT", kGroupPath, FakeService::Response::json(200, "{}"));
    colours_ = std::make_unique<common::ChartColorPreferences>(*store_);
    layouts_ = std::make_unique<common::CardLayouts>(*store_);
    // Asked for before any sync, so the layout test reads a notifier that was already there when
    // the reload ran.
    layouts_->cardLayoutNotifier("market_pulse");
  }
  void TearDown() override {
    // The host goes first: it was given the sync service, and its hook uses the colours and
    // layouts. The base class is torn down last.
    host_.reset();
    sync_.reset();
    layouts_.reset();
    colours_.reset();
    ServiceTest::TearDown();
  }

  // Wraps the group in the "value" member of the answer. A later call replaces the answer for the
  // following pulls.
  void serve(const json& group, std::chrono::milliseconds delay = 0ms) {
    auto answer = FakeService::Response::json(200, json{{"value", group}}.dump());
    answer.delay = delay;
    service_->route("GET", kGroupPath, answer);
  }
  void startHost(bool tips = false) {
    dashboard::HomeHostState::Services services;
    services.scope = [] { return std::optional<std::string>(kScope); };
    // Stands in for the application's own hook: it counts the call and then makes colours and
    // layouts read their stored values again.
    services.afterSync = [this](const std::optional<std::string>& scope) {
      ++afterSyncs_;
      colours_->setChartColorScope(scope);
      layouts_->reloadCardLayouts(scope);
    };
    host_ = std::make_unique<dashboard::HomeHostState>(session_, foreground_, *sync_, *clock_,
                                                       std::move(services), tips);
  }
  size_t pulls() const {
    size_t n = 0;
    // The method is compared too, because pushes go to the same path with PUT.
    for (const auto& r : service_->requests()) n += r.method == "GET" && r.path == kGroupPath;
    return n;
  }
  // Taken from the manual clock that the sync service also uses, so that offsets from it mean the
  // same to both.
  std::int64_t nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
        .count();
  }

  // Comes first among the members because foreground_ is initialized from it.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences store_{"home-host", "p.sqlite3"};
  std::unique_ptr<common::preference_sync::PreferenceSyncService> sync_;
  core::SessionState session_;
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<common::ChartColorPreferences> colours_;
  std::unique_ptr<common::CardLayouts> layouts_;
  std::unique_ptr<dashboard::HomeHostState> host_;
  int afterSyncs_ = 0;
};

TEST(HomeHostRules, RebuildKeyAndTheTipsFlag) {
  EXPECT_EQ(dashboard::dashboardRebuildKey(0, 0), "dashboard-0-settings-0");
  EXPECT_EQ(dashboard::dashboardRebuildKey(3, 12), "dashboard-3-settings-12");
  // Only the JSON boolean true turns the tips on. The text "true", the number 1, a missing member
  // and an answer that is no object all count as off.
  const std::pair<const char*, bool> answers[] = {{R"({"show_first_login_tips":true})", true},
                                                  {R"({"show_first_login_tips":"true"})", false},
                                                  {R"({"show_first_login_tips":1})", false},
                                                  {R"({})", false},
                                                  {R"([true])", false}};
  for (const auto& [answer, tips] : answers)
    EXPECT_EQ(dashboard::showFirstLoginTipsOf(json::parse(answer)), tips) << answer;
}

TEST_F(HomeHost, APullThatChangesValuesRebuildsAndReappliesColoursAndLayouts) {
  startHost();
  ASSERT_TRUE(support::pumpUntil([&] { return host_->ready(); }));
  // The first number follows the session's workspace generation and the second rises with a pull
  // that changes values. Nothing has changned on the first start, so both are 0.
  EXPECT_EQ(host_->rebuildKey(), "dashboard-0-settings-0");
  EXPECT_EQ(afterSyncs_, 1) << "the first start re-applies too";
  int notices = 0;
  auto seen = host_->observe([&] { ++notices; });

  // One minute ahead of the clock, so the served entries are dated after anything the first start
  // has stored.
  const auto later = nowMs() + 60000;
  // The colours arrive as a JSON text inside the entry. Eight hex digits are read as they stand,
  // so "0a123456" becomes 0x0A123456, while the six digits of "123456" are passed over.
  serve({{"dashboard_market_pulse_layout", member(later, "s", "grid")},
         {"dashboard_chart_colors",
          member(later, "s", R"({"r":"red","c":{"c7":"0a123456","u":"123456","d":"ff00ff00"}})")}});
  // Stays empty until the pull has reported, which lets the loop below wait for the answer and
  // still tell false from no answer.
  std::optional<bool> changed;
  sync_->pullCardSettings([&](bool c) { changed = c; });
  ASSERT_TRUE(support::pumpUntil([&] { return changed.has_value(); }));
  EXPECT_TRUE(*changed);
  EXPECT_EQ(host_->rebuildKey(), "dashboard-0-settings-1");
  // Two settings changed in one pull, yet observers are told once and the key goes up by one.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(afterSyncs_, 2);
  EXPECT_EQ(layouts_->cardLayoutNotifier("market_pulse").value(), common::CardLayout::Grid);
  EXPECT_EQ(colours_->rising(), common::RisingColor::Red);
  EXPECT_EQ(colours_->colorOverrideOf(common::ChartColor::MacdLine), 0x0A123456u);
  EXPECT_EQ(colours_->colorOverrideOf(common::ChartColor::Up), std::nullopt)
      << "six digits are no colour";
  // The malformed colour costs only itself; the valid ones from the same text are still applied.
  EXPECT_EQ(colours_->colorOverrideOf(common::ChartColor::Down), 0xFF00FF00u);
}

TEST_F(HomeHost, AWorkspaceSwitchStartsTheSyncAgainWithoutTheFirstLoginTips) {
  startHost(true);
  ASSERT_TRUE(support::pumpUntil([&] { return host_->ready(); }));
  EXPECT_TRUE(host_->firstLoginTips());
  EXPECT_EQ(pulls(), 1u);
  session_.update([](core::SessionState::Fields& f) { f.workspaceGeneration = 1; });
  // Key and tips are read without pumping, so both have to change while the session update runs
  // and not when the new sync ends.
  EXPECT_EQ(host_->rebuildKey(), "dashboard-1-settings-0");
  EXPECT_FALSE(host_->firstLoginTips()) << "only the first dashboard after sign-in";
  // The new start pulls again, which needs the loop; its request is the second on this path.
  ASSERT_TRUE(support::pumpUntil([&] { return pulls() == 2u; }));
  EXPECT_EQ(host_->syncStarts(), 2);
  session_.update([](core::SessionState::Fields& f) { f.name = "Ann"; });
  EXPECT_EQ(host_->syncStarts(), 2) << "other session changes start nothing";
}

TEST_F(HomeHost, ASlowServerHoldsTheDashboardTwoSecondsAtMost) {
  // The 800 ms are real time, while the two-second limit runs on the manual clock. The test can
  // therefore reach the limit long before the answer is there.
  serve(json::object(), 800ms);
  startHost();
  // Enough real time for the request to leave, too little for the answer to come.
  support::pumpFor(50ms);
  EXPECT_FALSE(host_->ready());
  // One millisecond short of the limit keeps the dashboard waiting, and the next one opens it.
  clock_->advance(1999ms);
  EXPECT_FALSE(host_->ready());
  clock_->advance(1ms);
  EXPECT_TRUE(host_->ready()) << "the dashboard opens after 2 s";
  // The dashboard is open without any synced settings yet, so the hook has not run.
  EXPECT_EQ(afterSyncs_, 0);
  ASSERT_TRUE(support::pumpUntil([&] { return afterSyncs_ == 1; }))
      << "the late start still re-applies the settings";
}

TEST_F(HomeHost, TheWindowComingBackPullsAtMostOnceIn30Seconds) {
  startHost();
  ASSERT_TRUE(support::pumpUntil([&] { return host_->ready(); }));
  // The clock moves only while the window is in the background. The short pump afterwards gives a
  // pull time to reach the service.
  auto awayAndBack = [&](std::chrono::seconds away) {
    foreground_.setForeground(false);
    clock_->advance(away);
    foreground_.setForeground(true);
    support::pumpFor(150ms);
  };
  awayAndBack(20s);  // not away long enough to count
  EXPECT_EQ(pulls(), 1u);
  // By the clock 81 s have passed since the first pull, 20 from the first absence and 61 from this
  // one.
  awayAndBack(61s);
  EXPECT_EQ(pulls(), 2u) << "more than 30 s after the first pull";
  // Five seconds in front and sixty away make 65 s since the second pull, so a third one goes out.
  clock_->advance(5s);
  foreground_.setForeground(false);
  clock_->advance(60s);
  foreground_.setForeground(true);
  support::pumpFor(150ms);
  EXPECT_EQ(pulls(), 3u);
}

}  // namespace
