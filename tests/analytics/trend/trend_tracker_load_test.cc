// The Trend Tracker card's load against the loopback service: the request, the newest answer
// winning, failures with and without an answer, no token, and the minute refresh on a manual
// clock (none during a visible load or while away, one 300 ms after return).

#include "analytics/trend/trend_tracker_card.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/preference_scope.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace trend;

constexpr char kPath[] = "/dashboard/trend-tracker";
const std::optional<std::string> kScope = "ann@example.com";

// Builds an answer with a single row, whose symbol tells the tests which answer is on show.
json answerWith(const std::string& symbol) {
  return {{"data", {{{"symbol", symbol}, {"side", "LONG"}, {"status", "strong"}}}}};
}

// Runs a real card against the loopback service. Requests and answers take real time and need the
// main loop pumped, while the refresh timer follows the manual clock and moves only when a test
// advances it.
class TrendTrackerLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // sign-in would run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "Asia/Kuala_Lumpur");
  }
  void TearDown() override {
    // The card uses the session's api, so it has to go before the base class takes the session and
    // service down.
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // Sets the answer for requests from now on. A delayed answer already under way is still
  // delivered, which the tests of overlapping loads rely on.
  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // Stored preferences must be in place before this call if the first request is to use them. The
  // fixed random value makes the timer period repeatable.
  void start() {
    card_ = std::make_unique<TrendTrackerCard>(
        TrendTrackerCard::Services{.api = api_,
                                   .clock = *clock_,
                                   .foreground = foreground_,
                                   .preferences = prefs_.get(),
                                   .scope = kScope,
                                   .random = [] { return 0.5; }},
        TrendTrackerCard::Host{.onLoadingChanged = [this](bool on) { flags_.push_back(on); }});
    card_->start();
  }
  // Pumps the main loop until the load ends, and returns false if that takes more than ten
  // seconds.
  bool settled() {
    return support::pumpUntil([&] { return !card_->loading(); }, 10s);
  }
  std::string shown() const {
    const auto* answer = card_->answer();
    return answer ? (*answer)["data"][0]["symbol"].get<std::string>() : "none";
  }

  // Must be declared before foreground_, whose initializer dereferences it; members are built in
  // the order of declaration.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences prefs_;
  // Each change of the visible loading state, in order. A silent refresh adds nothing here.
  std::vector<bool> flags_;
  std::unique_ptr<TrendTrackerCard> card_;
};

TEST_F(TrendTrackerLoadTest, TheFirstRequestCarriesOnlyTheToken) {
  // The space and the & test the encoding: sent raw, the & would split the sort value into two
  // parameters.
  prefs_->set(common::scopedPreferenceKey(kSortKey, kScope), "a b&c");
  serve(answerWith("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(service_->requestCount(), 1u);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.path, kPath);
  EXPECT_EQ(request.query.at("window_hours"), "6");
  // The raw query is checked because the decoded one would hide the parameter order and the
  // encoding of the slash in the time zone.
  EXPECT_TRUE(request.rawQuery.starts_with("window_hours=6&sort=")) << request.rawQuery;
  EXPECT_TRUE(request.rawQuery.ends_with("&timezone=Asia%2FKuala_Lumpur")) << request.rawQuery;
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  EXPECT_FALSE(request.header("X-App-Corp-Id"));
  EXPECT_FALSE(request.header("Content-Type"));
  EXPECT_EQ(shown(), "BTCUSDT");
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
}

TEST_F(TrendTrackerLoadTest, TheNewerOfTwoAnswersWins) {
  serve(answerWith("SLOW"), 600ms);
  start();
  // The slow request must have reached the service before the route changes, or both loads would
  // get the fast answer.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(answerWith("FAST"));
  card_->loadTrendTracker();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shown(), "FAST");
  // Waits past the 600 ms delay, so the older answer has had time to arrive and must be ignored.
  support::pumpFor(900ms);
  EXPECT_EQ(shown(), "FAST");
  EXPECT_FALSE(card_->loading());
  // Two overlapping loads show as one: the flag goes on once and off once.
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
}

TEST_F(TrendTrackerLoadTest, AFailedLoadKeepsTheRowsOrShowsRetry) {
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal"));
  start();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->answer());
  EXPECT_TRUE(card_->loadError());  // the Retry view

  serve(answerWith("BTCUSDT"));
  card_->loadTrendTracker();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->loadError());
  // A 200 whose body is a list and not an object counts as a failure, just like the 503. In both
  // cases the earlier row stays on show.
  for (auto failure :
       {FakeService::Response::apiError(503, "down"), FakeService::Response::json(200, "[1, 2]")}) {
    service_->route("GET", kPath, failure);
    card_->loadTrendTracker();
    ASSERT_TRUE(settled());
    EXPECT_EQ(shown(), "BTCUSDT");
  }
}

TEST_F(TrendTrackerLoadTest, TheMinuteRefresh) {
  serve(answerWith("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  // The period is a minute spread by up to a fifth either way, 48 to 72 seconds, so the test asks
  // the card for it instead of assuming 60.
  EXPECT_GE(card_->timerPeriod(), 48s);
  EXPECT_LE(card_->timerPeriod(), 72s);
  clock_->advance(card_->timerPeriod());
  ASSERT_TRUE(service_->waitForRequests(2));
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));  // silent
  // Lets the silent answer be handled before the next load starts; waitForRequests only sees the
  // request arrive.
  support::pumpFor(100ms);

  // A tick during a visible load sends nothing.
  serve(answerWith("BTCUSDT"), 500ms);
  card_->loadTrendTracker();
  ASSERT_TRUE(service_->waitForRequests(3));
  // The tick falls inside the 500 ms delay, while the visible load is still running.
  clock_->advance(card_->timerPeriod());
  ASSERT_TRUE(settled());
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 3u);

  // Away: no timer; back: one silent load 300 ms later, and the timer again.
  serve(answerWith("BTCUSDT"));
  foreground_.setForeground(false);
  clock_->advance(61s);  // away from here on; a tick before that still counts
  EXPECT_FALSE(card_->timerRunning());
  support::pumpFor(200ms);
  // Counted only after the pump, since a tick just before the timer stopped may still have sent a
  // request.
  const auto away = service_->requestCount();
  // Five minutes cover at least four periods, so a timer still running would show up in the count.
  clock_->advance(300s);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), away);
  foreground_.setForeground(true);
  // One millisecond short of the delay nothing may be sent; the single millisecond further down
  // then sets off the load.
  clock_->advance(299ms);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), away);
  clock_->advance(1ms);
  ASSERT_TRUE(service_->waitForRequests(away + 1));
  EXPECT_TRUE(card_->timerRunning());
  support::pumpFor(100ms);
  // The count is checked again after a pause, so a second load on return would be caught.
  EXPECT_EQ(service_->requestCount(), away + 1);
}

// Choosing a ranked coin switches the view and sets the symbol filter on the rows already loaded,
// and the filter is stored under the member's scope. The empty symbol that follows changes
// nothing, so SOLUSDT stays.
TEST_F(TrendTrackerLoadTest, ARankedCoinOpensTheCoinsViewWithoutARequest) {
  serve(answerWith("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  card_->openRankedCoin("SOLUSDT");
  card_->openRankedCoin("");
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(card_->preferences().viewMode, "coins");
  EXPECT_EQ(card_->preferences().symbolFilter, "SOLUSDT");
  EXPECT_EQ(prefs_->get(common::scopedPreferenceKey(kSymbolKey, kScope)), json("SOLUSDT"));
}

}  // namespace
