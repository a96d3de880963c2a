// The card's load against the loopback service: the endpoint by role, stale answers and
// failures, a filter the answer clears, another member, and the refresh timer on a manual
// clock.

#include "analytics/forecast/market_forecast_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace forecast;

// Drives a real MarketForecastLoad against a fake HTTP service and judges it by the requests the
// service recorded and the query state the load exposes. A test sets a route, starts the load,
// then pumps the main loop until loading ends, since answers arrive through that loop. Time for
// the refresh timer comes from a manual clock, while response delays run in real time. Routes are
// swapped in mid-test, so the order of serving, starting and waiting decides which answer a
// request gets.
constexpr char kSummary[] = "/dashboard/market-forecast/summary";
constexpr char kList[] = "/dashboard/market-forecast";

// Keys passed in extra end up beside data at the top level of the answer, which is how tests add
// horizons, pagination or facets.
json answerOf(const std::string& symbol, json extra = json::object()) {
  extra["data"] =
      json::array({{{"symbol", symbol}, {"horizon_minutes", 60}, {"status", "SHADOW"}}});
  return extra;
}

class MarketForecastLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", false);
  }
  void TearDown() override {
    // The load was handed the clock and the foreground state by the fixture, so it goes before the
    // base class takes its own parts down.
    load_.reset();
    SessionServiceTest::TearDown();
  }

  void signIn(const std::string& token, bool admin) {
    SessionServiceTest::signIn(token, token + "@example.com", admin);
  }
  // Calling this again for the same path changes what later requests get, which the overlap tests
  // depend on.
  void serve(const char* path, json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", path, response);
  }
  void start(MarketForecastSettings settings = {}) {
    load_ = std::make_unique<MarketForecastLoad>(
        MarketForecastLoad::Services{api_, *clock_, foreground_, nullptr}, settings);
  }
  std::vector<FakeService::Request> asked(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  // Returns at once when nothing is loading, so a test that expects a new request must first know
  // that it has begun.
  bool settled() {
    return support::pumpUntil([&] { return !load_->query().loading; }, 10s);
  }
  // Gives "none" without a payload, so a comparison fails readably instead of dereferencing an
  // empty value.
  std::string shownSymbol() const {
    const auto& payload = load_->query().payload;
    return payload ? (*payload)["data"][0]["symbol"].get<std::string>() : std::string("none");
  }

  // Declared ahead of foreground_, whose initialiser dereferences it; members are built in
  // declaration order.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<MarketForecastLoad> load_;
};

TEST_F(MarketForecastLoadTest, MembersAskTheSummaryAdministratorsTheList) {
  serve(kSummary, answerOf("BTCUSDT"));
  serve(kList, answerOf("ETHUSDT"));
  // Index 5 is resolved by role: the same number ends up as Forecast here and as Validation for
  // the administrator below.
  start({.viewIndex = 5});
  ASSERT_TRUE(settled());
  EXPECT_EQ(load_->query().view, ForecastView::Forecast);
  ASSERT_EQ(asked(kSummary).size(), 1u);
  EXPECT_EQ(asked(kSummary)[0].rawQuery, "page=1&page_size=10");
  EXPECT_FALSE(asked(kSummary)[0].query.contains("timezone"));
  EXPECT_EQ(shownSymbol(), "BTCUSDT");

  load_.reset();
  signIn("tok-1", true);
  // Out-of-range and unsuitable settings are corrected in the request: page 0 is sent as page=1,
  // and the page size of 20 as page_size=10.
  start({.viewIndex = 5, .pageSize = 20, .pages = {1, 1, 0}});
  ASSERT_TRUE(settled());
  EXPECT_EQ(load_->query().view, ForecastView::Validation);
  ASSERT_EQ(asked(kList).size(), 1u);
  EXPECT_EQ(asked(kList)[0].rawQuery, "view=validation&page=1&page_size=10");
  EXPECT_EQ(shownSymbol(), "ETHUSDT");
}

TEST_F(MarketForecastLoadTest, AnOlderAnswerArrivingLastIsIgnored) {
  serve(kSummary, answerOf("SLOWUSDT"), 800ms);
  start();
  // The slow request must have reached the service before the route changes, or it would receive
  // the fast answer and nothing would overlap.
  ASSERT_TRUE(support::pumpUntil([&] { return asked(kSummary).size() == 1; }));
  serve(kSummary, answerOf("FASTUSDT"));
  load_->fetch(true);
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbol(), "FASTUSDT");
  // The slow answer is due 800ms after its request, so this wait outlasts it and gives it the
  // chance to overwrite the newer one.
  support::pumpFor(1200ms);
  EXPECT_EQ(shownSymbol(), "FASTUSDT");
  EXPECT_FALSE(load_->query().loading);
}

TEST_F(MarketForecastLoadTest, OnlyTheNewestFailureHidesTheForecasts) {
  service_->route("GET", kSummary, [](const FakeService::Request&) {
    auto failure = FakeService::Response::apiError(500, "internal");
    failure.delay = 800ms;
    return failure;
  });
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return asked(kSummary).size() == 1; }));
  serve(kSummary, answerOf("BTCUSDT"));
  // Starts a second request while the failing one is still delayed; the older 500 then arrives
  // last and must leave payload and error text alone.
  load_->fetch(true);
  ASSERT_TRUE(settled());
  support::pumpFor(1200ms);
  EXPECT_EQ(shownSymbol(), "BTCUSDT");
  EXPECT_FALSE(load_->query().errorText);

  // This time the failure belongs to the newest request, so the payload from the earlier success
  // is dropped and an error text appears.
  service_->route("GET", kSummary, FakeService::Response::apiError(503, "unavailable"));
  load_->fetch();
  ASSERT_TRUE(settled());
  EXPECT_TRUE(load_->query().errorText);
  EXPECT_FALSE(load_->query().payload);
}

TEST_F(MarketForecastLoadTest, AClearedFilterOfAPagedAnswerReloadsOnceFromPageOne) {
  signIn("tok-1", true);
  // The offered horizons lack 120, so the answer itself invalidates the chosen filter. Its
  // pagination makes the service responsible for paging, hence the need to ask again.
  serve(kList, answerOf("BTCUSDT", {{"horizons", {30, 60, 240}}, {"pagination", {{"page", 2}}}}));
  // View index 2 picks the third page number, so the first request asks for page 4 with horizon
  // 120; the repeat has no horizon and asks for page 1.
  start({.viewIndex = 2, .horizon = "120", .pages = {2, 3, 4}});
  ASSERT_TRUE(
      support::pumpUntil([&] { return asked(kList).size() == 2 && !load_->query().loading; }));
  // Leaves time for an unwanted third request, since the repeated answer carries the same horizons
  // and must not trigger another reload.
  support::pumpFor(200ms);
  const auto requests = asked(kList);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rawQuery, "horizon=120&view=validation&page=4&page_size=10");
  EXPECT_EQ(requests[1].rawQuery, "view=validation&page=1&page_size=10");
  EXPECT_EQ(load_->query().horizon, "");
  // The second answer's own page stands for the open view; the others were reset.
  EXPECT_EQ(load_->query().pages, (std::array<int, 3>{1, 1, 2}));
}

TEST_F(MarketForecastLoadTest, AClientPagedAnswerChangesPagesWithoutARequest) {
  serve(kSummary, answerOf("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  // Moves to page 2 with false as the second argument. The filter change after it omits that
  // argument, and the page is back at 1 with the request count still 1.
  load_->changeFilters([](ForecastQuery& q) { q.openPage() = 2; }, false);
  load_->changeFilters([](ForecastQuery& q) { q.direction = "UP"; });
  support::pumpFor(200ms);
  EXPECT_EQ(asked(kSummary).size(), 1u);
  EXPECT_EQ(load_->query().pages[0], 1);
  EXPECT_TRUE(load_->query().payload);
}

TEST_F(MarketForecastLoadTest, AnotherMemberKeepsTheReadingChoicesAndLoadsOnce) {
  serve(kSummary, answerOf("BTCUSDT", {{"facets", {{"symbols", {"BTCUSDT"}}}}}));
  start({.symbol = "BTCUSDT",
         .horizon = "60",
         .direction = "UP",
         .minimumProbability = ".6",
         .validationMetric = "brier",
         .readiness = {"ready", "", ""},
         .pageSize = 25,
         .pages = {3, 1, 1}});
  ASSERT_TRUE(settled());
  const auto before = asked(kSummary).size();
  session_.beginWorkspaceChange();
  signIn("tok-2", false);
  // Checked before the loop is pumped: the previous member's payload must be gone as soon as the
  // other session is in place.
  EXPECT_FALSE(load_->query().payload);
  clock_->advance(0ms);
  ASSERT_TRUE(settled());
  support::pumpFor(200ms);
  EXPECT_EQ(asked(kSummary).size(), before + 1);
  const auto& q = load_->query();
  EXPECT_EQ(q.symbol, "");
  EXPECT_EQ(q.validationMetric, "");
  EXPECT_EQ(q.readiness[0], "");
  EXPECT_EQ(q.pages, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(q.horizon, "60");
  EXPECT_EQ(q.direction, "UP");
  EXPECT_EQ(q.minimumProbability, ".6");
  EXPECT_EQ(q.pageSize, 25);
  EXPECT_EQ(asked(kSummary).back().header("Authorization"), "Bearer tok-2");
}

TEST_F(MarketForecastLoadTest, TheTimerSkipsWhileLoadingAwayOrInactive) {
  serve(kSummary, answerOf("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  clock_->advance(60s);
  ASSERT_TRUE(support::pumpUntil([&] { return asked(kSummary).size() == 2; }));
  ASSERT_TRUE(settled());

  // A response that hangs keeps the load in its loading state for as long as the test needs.
  auto hang = FakeService::Response::json(200, "{}");
  hang.hang = true;
  service_->route("GET", kSummary, hang);
  load_->fetch();
  ASSERT_TRUE(support::pumpUntil([&] { return asked(kSummary).size() == 3; }));
  clock_->advance(60s);  // still loading
  support::pumpFor(200ms);
  EXPECT_EQ(asked(kSummary).size(), 3u);

  serve(kSummary, answerOf("BTCUSDT"));
  load_->fetch(true);
  ASSERT_TRUE(settled());
  // Counted afresh because the hung request and its replacement are both recorded by now.
  const auto loaded = asked(kSummary).size();
  bool active = false;
  // The callback reads the local by reference, so flipping active later changes the answer without
  // registering again.
  load_->setActive([&] { return active; });
  clock_->advance(60s);
  support::pumpFor(200ms);
  EXPECT_EQ(asked(kSummary).size(), loaded);

  active = true;
  foreground_.setForeground(false);
  clock_->advance(61s);  // away from here on
  support::pumpFor(200ms);
  // The baseline is taken after the first advance in the background, so a request made around the
  // moment of leaving is tolerated; the following 120s must add none.
  const auto whileLeaving = asked(kSummary).size();
  ASSERT_TRUE(settled());
  clock_->advance(120s);
  support::pumpFor(200ms);
  EXPECT_EQ(asked(kSummary).size(), whileLeaving);
}

}  // namespace
