// The line chart's older-history paging against the loopback service on a manual clock: the
// drag that reaches the left end, the 1 s spacing, the merge into the answer that asked, the end
// of history and the newest end the chart follows.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analytics/price_oi/price_oi_card.h"
#include "analytics/price_oi/price_oi_chart.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using chart::PointerKind;
using nlohmann::json;
using support::FakeService;
using namespace price_oi;

constexpr char kPath[] = "/dashboard/price-oi-analysis";
// Five minutes in milliseconds, the spacing of bars in the "5m" timeframe that the answers name.
constexpr std::int64_t kStep = 300'000;
constexpr std::int64_t kFirst = 1'799'000'000'000;  // the first bar of the newest window

// `count` bars, the last one before `end`.
json bars(std::size_t count, std::int64_t end) {
  // The end itself is left out: ten bars ending at kFirst + 10 * kStep run from kFirst to one step
  // before that end. A page asked for with kFirst as its cursor therefore stops one step before
  // kFirst and joins the window without a gap.
  json rows = json::array();
  for (std::size_t i = 0; i < count; ++i) {
    const auto at = end - static_cast<std::int64_t>(count - i) * kStep;
    rows.push_back({{"timestamp_ms", at},
                    {"timestamp", std::to_string(at)},
                    {"price_change_pct", 0.1},
                    {"oi_change_pct", -0.1}});
  }
  return rows;
}

// How the service answers a request that carries a cursor. The defaults describe a full page with
// more to come; a test sets only what it changes.
struct Older {
  std::size_t rows = 30;
  bool more = true;
  int status = 200;
  std::chrono::milliseconds delay = 0ms;
  std::size_t overlap = 0;  // rows at and after the cursor sent as well
};

class PriceOiPagingTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "UTC");
    serve();
  }
  void TearDown() override {
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // The newest window of `rows` bars; older pages as `older` says.
  void serve(std::size_t rows = 10, Older older = {}) {
    // The arguments are copied, but newer_ is read through the fixture at each request, so a test
    // can move the window on without a new route.
    service_->route("GET", kPath, [=, this](const FakeService::Request& request) {
      json body{{"symbol", "BTCUSDT"}, {"timeframe", "5m"}, {"has_more_history", true}};
      FakeService::Response response;
      // The cursor parameter is what tells an older page from a normal load.
      if (request.query.contains("before_time_ms")) {
        const auto before = std::stoll(request.query.at("before_time_ms"));
        body["data"] = bars(older.rows, before);
        // The first extra row repeats the cursor's own bar and the next lies one step later, so
        // these rows duplicate bars that the chart already holds.
        for (std::size_t i = 0; i < older.overlap; ++i)
          body["data"].push_back({{"timestamp_ms", before + static_cast<std::int64_t>(i) * kStep}});
        body["has_more_history"] = older.more;
        response = FakeService::Response::json(older.status, body.dump());
        response.delay = older.delay;
      } else {
        // Both ends of the window move by newer_ steps: with 2 it still has ten bars, but starts
        // at kFirst + 2 * kStep.
        body["data"] = bars(rows, kFirst + static_cast<std::int64_t>(rows + newer_) * kStep);
        response = FakeService::Response::json(200, body.dump());
      }
      return response;
    });
  }
  void start() {
    card_ = std::make_unique<PriceOiCard>(PriceOiCard::Services{.api = api_,
                                                                .clock = *clock_,
                                                                .foreground = foreground_,
                                                                .preferences = nullptr,
                                                                .scope = std::nullopt,
                                                                .linkedCoin = nullptr},
                                          PriceOiCard::Host{});
    card_->start();
    // A failed assertion returns only from this helper, so a test that depends on a settled card
    // checks again later.
    ASSERT_TRUE(settled());
  }
  bool settled() {
    // Pages of history have their own flag, so both must be clear before the card counts as idle.
    return support::pumpUntil(
        [&] { return !card_->requestInFlight() && !card_->chart().loadingOlder; }, 10s);
  }
  std::size_t olderAsked() const {
    std::size_t n = 0;
    // Each comparison is true or false and adds 1 or 0, so normal loads are not counted.
    for (const auto& r : service_->requests()) n += r.query.contains("before_time_ms");
    return n;
  }
  std::size_t rows() const { return card_->answer() ? card_->answer()->rows.size() : 0; }
  // A drag of the mouse's primary button by `moves`, at the left end, then let go.
  void drag(const std::vector<double>& moves, int buttons = chart::kPrimaryButton) {
    card_->chartPointerDown(1, PointerKind::Mouse, buttons);
    // Each move waits for the page it may have started; otherwise a later move could go unanswered
    // merely because a page was still loading.
    for (const double dx : moves) {
      card_->chartPointerMove(1, PointerKind::Mouse, buttons, dx, 0);
      ASSERT_TRUE(settled());
      clock_->advance(2s);  // past the spacing: only the drag's own rule holds
    }
    card_->chartPointerUp(1);
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>(
      std::chrono::system_clock::time_point(std::chrono::milliseconds(kFirst)));
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<PriceOiCard> card_;
  int newer_ = 0;  // bars the newest window has moved on
};

// The distance adds up over the moves: 3 + 4 stays short and 3 + 5 asks. After that the same drag
// asks no more, not even when it turns back by 30 and goes right by 60. Without the primary button
// the moves count for nothing.
TEST_F(PriceOiPagingTest, ADragAsksOnceItHasMovedEightPixelsRightAtTheLeftEnd) {
  struct Case {
    const char* name;
    std::vector<double> moves;
    int buttons;
    std::size_t asked;
  };
  const Case cases[] = {
      {"7 px", {3, 4}, chart::kPrimaryButton, 0},
      {"8 px", {3, 5}, chart::kPrimaryButton, 1},
      {"8 px and on", {8, 20, 40, -30, 60}, chart::kPrimaryButton, 1},
      {"leftwards", {-8, -20}, chart::kPrimaryButton, 0},
      {"no button", {8, 20}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The service keeps its requests across the cases, so only the difference belongs to this one.
    const auto before = olderAsked();
    start();
    drag(c.moves, c.buttons);
    ASSERT_TRUE(settled());
    EXPECT_EQ(olderAsked() - before, c.asked);
    // Each page adds its 30 rows to the ten of the window.
    EXPECT_EQ(rows(), 10 + 30 * c.asked);
    card_.reset();
  }
}

// The spacing counts for a failed page too: a try after 999 ms is ignored, and one at a full
// second is let through. The failure changes neither the rows nor the flag for more history, so
// paging can go on.
TEST_F(PriceOiPagingTest, AFailedPageKeepsTheRowsAndTheNextTryWaitsASecond) {
  serve(10, {.status = 500});
  start();
  card_->loadOlderHistory(0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(olderAsked(), 1u);
  EXPECT_EQ(rows(), 10u);
  EXPECT_TRUE(card_->chart().hasMoreHistory);
  clock_->advance(999ms);
  card_->loadOlderHistory(0);
  support::pumpFor(50ms);
  EXPECT_EQ(olderAsked(), 1u) << "within the second of the last page";
  clock_->advance(1ms);
  serve();
  // The argument is the distance from the left end, with 40 as the last value that asks. A refused
  // call does not start the spacing, since the next call succeeds with the clock unmoved.
  card_->loadOlderHistory(41);
  support::pumpFor(50ms);
  EXPECT_EQ(olderAsked(), 1u) << "41 px from the left end";
  card_->loadOlderHistory(40);
  ASSERT_TRUE(settled());
  EXPECT_EQ(olderAsked(), 2u);
  EXPECT_EQ(rows(), 40u);
}

TEST_F(PriceOiPagingTest, OlderRowsGoInFrontOnceAndThePickStaysOnItsBar) {
  serve(10, {.rows = 30, .more = false, .overlap = 2});
  start();
  // Both rows are copied, because the merge changes the answer they come from.
  const auto newest = card_->answer()->rows.back();
  card_->selectChartPoint(5);
  const auto picked = card_->answer()->rows[5];
  card_->loadOlderHistory(0);
  ASSERT_TRUE(settled());
  const auto& held = card_->answer()->rows;
  ASSERT_EQ(held.size(), 40u) << "the rows at and after the cursor are not added again";
  // Thirty rows went in front, so the pick moves from 5 to 35 to stay on the same bar.
  EXPECT_EQ(card_->chart().selected, 35u);
  EXPECT_EQ(held[35], picked);
  EXPECT_EQ(held.back(), newest);
  // The last paged row and the first old one must be exactly one step apart, which rules out a gap
  // or a repeated bar at the join.
  EXPECT_EQ(held[29]["timestamp_ms"].get<std::int64_t>() + kStep,
            held[30]["timestamp_ms"].get<std::int64_t>());
  EXPECT_FALSE(card_->chart().hasMoreHistory) << "as the page says";
}

// A timed refresh merges the new window into the rows held. The window now starts at kFirst + 2 *
// kStep, so the bars at kFirst and one step later exist only in the old rows and must survive: 30
// + 2 + 10 = 42.
TEST_F(PriceOiPagingTest, ATimedRefreshKeepsTheOlderRowsAndThePick) {
  serve(10, {.rows = 30, .more = true});
  start();
  card_->loadOlderHistory(0);
  ASSERT_TRUE(settled());
  card_->selectChartPoint(35);
  const auto picked = card_->answer()->rows[35];
  newer_ = 2;  // two bars later the window starts two bars later
  card_->load(true, true);
  ASSERT_TRUE(settled());
  const auto& held = card_->answer()->rows;
  ASSERT_EQ(held.size(), 42u) << "30 paged, the 2 that left the window, the 10 of the window";
  // One step between all neighbours shows that the overlapping bars were replaced and not added a
  // second time.
  for (std::size_t i = 1; i < held.size(); ++i)
    EXPECT_EQ(pagingCursor(held[i]), *pagingCursor(held[i - 1]) + kStep) << i;
  ASSERT_TRUE(card_->chart().selected);
  EXPECT_EQ(held[*card_->chart().selected], picked);
  EXPECT_TRUE(card_->chart().hasMoreHistory);
  card_->load();
  ASSERT_TRUE(settled());
  EXPECT_EQ(rows(), 10u) << "the member's refresh starts again from the newest window";
}

// The empty page still says that there is more, so the card has to end the paging on the missing
// rows alone.
TEST_F(PriceOiPagingTest, AnEmptyPageEndsThePagingUntilAnAnswerBringsMoreAgain) {
  serve(10, {.rows = 0});
  start();
  card_->loadOlderHistory(0);
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->chart().hasMoreHistory);
  // Five seconds are well past the spacing, so the call below can be held back only by the cleared
  // flag.
  clock_->advance(5s);
  card_->loadOlderHistory(0);
  support::pumpFor(50ms);
  EXPECT_EQ(olderAsked(), 1u);
  // The refresh's answer reports more history and sets the flag again.
  card_->load(true, true);
  ASSERT_TRUE(settled());
  EXPECT_TRUE(card_->chart().hasMoreHistory);
  card_->loadOlderHistory(0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(olderAsked(), 2u);
}

// There is room for 20 of the page's 30 rows. The oldest ten are dropped, so the first row kept is
// 20 steps before kFirst, and the paging stops although the page says that more exists.
TEST_F(PriceOiPagingTest, RowsStopAtTheLimitAndSoDoesThePaging) {
  serve(kRowLimit - 20, {.rows = 30});
  start();
  card_->loadOlderHistory(0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(rows(), kRowLimit);
  EXPECT_FALSE(card_->chart().hasMoreHistory);
  EXPECT_EQ(pagingCursor(card_->answer()->rows.front()), kFirst - 20 * kStep)
      << "the newest rows of the page are the ones kept";
}

// The page is still on its way when a full load, a timed refresh or another member's sign-in takes
// over. Merging it afterwards would give 40 rows, so ten rows show that it was dropped, and the
// loading flag must be clear as well.
TEST_F(PriceOiPagingTest, APageIsDroppedWhenAnotherAnswerOrSessionTookOver) {
  enum class Meanwhile { FullLoad, TimedRefresh, AnotherMember };
  for (const auto meanwhile :
       {Meanwhile::FullLoad, Meanwhile::TimedRefresh, Meanwhile::AnotherMember}) {
    SCOPED_TRACE(static_cast<int>(meanwhile));
    serve(10, {.delay = 400ms});
    start();
    card_->loadOlderHistory(0);
    ASSERT_TRUE(service_->waitForRequests(service_->requestCount() + 1));
    if (meanwhile == Meanwhile::FullLoad) card_->load();
    if (meanwhile == Meanwhile::TimedRefresh) card_->load(true, true);
    if (meanwhile == Meanwhile::AnotherMember) {
      session_.beginWorkspaceChange();
      signIn("tok-2", "bob@example.com");
    }
    ASSERT_TRUE(settled());
    // Longer than the page's 400 ms delay, so the late answer has had time to arrive before the
    // rows are counted.
    support::pumpFor(500ms);
    EXPECT_EQ(rows(), 10u);
    EXPECT_FALSE(card_->chart().loadingOlder);
    // The card goes before the first member signs in again, so it does not take part in that
    // change, and the next round starts in the same session as this one.
    card_.reset();
    signIn("tok-1", "ann@example.com");
  }
}

// Only the oldest row supplies the cursor: the second row has a readable time, but the text in the
// first is enough to stop the page. In the second half the rows are readable and the missing token
// stops it.
TEST_F(PriceOiPagingTest, NoPageWithoutATokenOrAReadableCursor) {
  service_->route("GET", kPath, [](const FakeService::Request&) {
    json body{{"symbol", "BTCUSDT"},
              {"has_more_history", true},
              {"data", {{{"timestamp_ms", "1799000000000"}}, {{"timestamp_ms", kFirst}}}}};
    return FakeService::Response::json(200, body.dump());
  });
  start();
  card_->loadOlderHistory(0);
  EXPECT_FALSE(card_->chart().loadingOlder) << "a text is no cursor";
  serve();
  card_->load();
  ASSERT_TRUE(settled());
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  card_->loadOlderHistory(0);
  EXPECT_FALSE(card_->chart().loadingOlder);
  support::pumpFor(50ms);
  // One count covers both attempts: neither may have reached the service.
  EXPECT_EQ(olderAsked(), 0u);
}

// A position exactly 24 px from the end still follows and 25 px does not, and coming back within
// range turns following on again. The last step leaves it off, which is the state the timed
// refresh below has to keep.
TEST_F(PriceOiPagingTest, TheChartFollowsTheNewestEndWithinTwentyFourPixels) {
  start();
  struct Step {
    double offset;
    bool follows;
  };
  const double end = 1000;
  for (const Step s :
       {Step{end, true}, Step{end - 25, false}, Step{end - 24, true}, Step{300, false}}) {
    card_->chartScrolled(s.offset, end);
    EXPECT_EQ(card_->chart().stickToNewest, s.follows) << s.offset;
  }
  card_->selectChartPoint(3);
  card_->load(true, true);
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->chart().stickToNewest) << "a timed refresh keeps the place";
  EXPECT_EQ(card_->chart().selected, 3u);
  // A plain load starts the chart afresh: it follows the newest end again and the pick is cleared.
  card_->load();
  ASSERT_TRUE(settled());
  EXPECT_TRUE(card_->chart().stickToNewest) << "the member's refresh goes back to the newest";
  EXPECT_FALSE(card_->chart().selected);
}

}  // namespace
