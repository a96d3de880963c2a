// The report's loads against the loopback service: what each range choice sends, that only
// the latest answer counts, and what a failure leaves on screen.

#include <gtest/gtest.h>

#include "analytics/strategy/pnl_report.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono;
using support::FakeService;

// Drives the report's loader against a loopback service and checks what each range sends, which
// answer ends up shown and what remains after a failure. A range object decides whether a choice
// calls for a load, and the loader sends the request and keeps the report, the error and the
// calendar month. Tests set the route, start a load and pump the loop until it is no longer
// loading. The two sample reports differ in their start date, so a check can tell which answer
// landed.
constexpr const char* kJanuary =
    R"({"start":"2025-01-01","end":"2025-01-31","today":"2025-01-31","totals":{"pnl":5}})";
// This range touches six calendar months, August to January, which gives the month stepping below
// room to move.
constexpr const char* kHalfYear =
    R"({"start":"2024-08-05","end":"2025-01-31","today":"2025-01-31","totals":{"pnl":-7}})";

class PnlLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("token-a", "member@example.test", false, "Asia/Kuala_Lumpur");
    answer(200, kJanuary);
  }

  void answer(int status, const char* body, milliseconds delay = milliseconds{0}) {
    auto response = FakeService::Response::json(status, body);
    response.delay = delay;
    service_->route("GET", "/trading/pnl-report", response);
  }

  // Loads and waits for the load to end.
  void settle(strategy::PnlReportLoad& load) {
    // When no load was started the condition holds at once, so this can also follow a step that
    // sends nothing.
    EXPECT_TRUE(support::pumpUntil([&] { return !load.loading(); }));
  }

  std::vector<FakeService::Request> sent() const { return service_->requests(); }
};

TEST_F(PnlLoadTest, EachRangeChoiceSendsWhatItMeans) {
  strategy::PnlReportLoad load(api_, {});
  strategy::PnlRange range;
  load.load(range);
  settle(load);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0].rawQuery, "days=30&timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(sent()[0].header("Authorization"), "Bearer token-a");

  struct Step {
    std::function<bool(strategy::PnlRange&)> choose;
    std::optional<std::string> query;  // none: nothing is sent
  };
  // The steps share one range, so their order matters. Choosing 30 again while it is already in
  // force reports no change and sends nothing, but the same custom dates chosen twice load twice.
  // After a custom range, 30 counts as a change again.
  const Step steps[] = {
      {[](auto& r) { return r.choosePreset(30); }, std::nullopt},
      {[](auto& r) {
         r.chooseCustom(2025y / January / 1, 2025y / January / 31);
         return true;
       },
       "start=2025-01-01&end=2025-01-31&timezone=Asia%2FKuala_Lumpur"},
      {[](auto& r) {
         r.chooseCustom(2025y / January / 1, 2025y / January / 31);
         return true;
       },
       "start=2025-01-01&end=2025-01-31&timezone=Asia%2FKuala_Lumpur"},
      {[](auto& r) { return r.choosePreset(30); }, "days=30&timezone=Asia%2FKuala_Lumpur"},
      {[](auto& r) { return r.choosePreset(180); }, "days=180&timezone=Asia%2FKuala_Lumpur"},
  };
  for (const auto& step : steps) {
    // Counted before the choice, so each step is judged by its own requests and not by the running
    // total.
    const auto before = sent().size();
    if (step.choose(range)) load.load(range);
    settle(load);
    if (!step.query) {
      EXPECT_EQ(sent().size(), before);
      continue;
    }
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().back().rawQuery, *step.query);
  }
}

TEST_F(PnlLoadTest, TwoQuickChangesShowOnlyTheLastAnswer) {
  int changes = 0;
  strategy::PnlReportLoad load(api_, [&] { ++changes; });
  strategy::PnlRange range;
  // The first answer is slow, the second quick: the slow one must not land over it.
  service_->route("GET", "/trading/pnl-report", [](const FakeService::Request& request) {
    auto response =
        FakeService::Response::json(200, request.query.contains("start") ? kJanuary : kHalfYear);
    // A preset sends days and a custom range sends start, so the missing start marks the first
    // request. Holding it back for 300 ms makes it arrive after the second.
    if (!request.query.contains("start")) response.delay = milliseconds{300};
    return response;
  });
  load.load(range);
  range.chooseCustom(2025y / January / 1, 2025y / January / 31);
  // Started without settling first, so the first request is still open at this point.
  load.load(range);
  settle(load);
  // settle returns with the quick answer. The extra half second lets the slow one arrive, which is
  // when it could wrongly replace the report.
  support::pumpFor(milliseconds{500});
  ASSERT_TRUE(load.report());
  EXPECT_EQ(load.report()->start, "2025-01-01");
  // The overtaken request is counted too, which proves that two loads really were started.
  EXPECT_EQ(load.requestCount(), 2);
}

TEST_F(PnlLoadTest, AFailedReloadKeepsTheReportAFailedFirstLoadKeepsTheError) {
  strategy::PnlReportLoad load(api_, {});
  strategy::PnlRange range;
  answer(500, R"({"error":{"code":"boom","message":"down"}})");
  load.load(range);
  settle(load);
  EXPECT_FALSE(load.report());
  ASSERT_TRUE(load.error());

  answer(200, kHalfYear);
  load.load(range);  // Retry
  settle(load);
  // A success clears the error of the load before it.
  EXPECT_FALSE(load.error());
  ASSERT_TRUE(load.report());
  // The calendar opens on the month of the range's end, 2025-01-31.
  EXPECT_EQ(load.shownMonth(), 2025y / January);

  load.stepMonth(-1);
  EXPECT_EQ(load.shownMonth(), 2024y / December);
  // Ten steps back from December 2024 would reach February, but the month stops at August 2024,
  // where the range starts. A further step has no effect.
  for (int i = 0; i < 10; ++i) load.stepMonth(-1);
  EXPECT_EQ(load.shownMonth(), 2024y / August);
  load.stepMonth(-1);
  EXPECT_EQ(load.shownMonth(), 2024y / August);

  answer(503, R"({})");
  load.load(range);
  settle(load);
  // After a failed reload the old report and the new error stand side by side, so the screen can
  // show both.
  ASSERT_TRUE(load.report());
  EXPECT_EQ(load.report()->start, "2024-08-05");
  EXPECT_TRUE(load.error());
  // A successful load brings the calendar back to the month of the range's end.
  answer(200, kHalfYear);
  // The calendar still stands on August from the steps above, so this shows that the load itself
  // moves it to January.
  load.load(range);
  settle(load);
  EXPECT_EQ(load.shownMonth(), 2025y / January);
}

TEST_F(PnlLoadTest, WithoutATokenNothingIsSentAndAClosedLoadTakesNoAnswer) {
  int changes = 0;
  answer(200, kJanuary, milliseconds{100});
  // Held by pointer so that the load can be destroyed while its answer, delayed by 100 ms, is
  // still on the way.
  auto closed = std::make_unique<strategy::PnlReportLoad>(api_, [&] { ++changes; });
  closed->load(strategy::PnlRange{});
  closed.reset();
  support::pumpFor(milliseconds{300});
  EXPECT_EQ(changes, 1);  // the start only

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  // Counted after the closed load, which had already sent its request.
  const auto before = sent().size();
  strategy::PnlReportLoad signedOut(api_, {});
  signedOut.load(strategy::PnlRange{});
  // Without a token the load must not enter the loading state, since no answer would come to end
  // it.
  EXPECT_FALSE(signedOut.loading());
  support::pumpFor(milliseconds{200});
  EXPECT_EQ(sent().size(), before);
}

}  // namespace
