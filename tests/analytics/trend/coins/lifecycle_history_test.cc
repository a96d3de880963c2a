// A coin's lifecycle history against the loopback service on a manual clock: the opening
// window, one request per window, the minute's tick keeping the last answer on screen (none
// while away), failures with and without an earlier answer, a bounded answer, no token, and the
// now card's and events' words.

#include "analytics/trend/coins/lifecycle_history.h"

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
using namespace trend;

// The one route of this dialog; the window travels in the query, which is how the handler below
// tells the requests apart.
constexpr char kPath[] = "/dashboard/trend-tracker/transitions";

class LifecycleHistoryTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "Europe/London");
    // Each window's answer names its window, and the count of answers so far.
    service_->route("GET", kPath, [this](const FakeService::Request& request) {
      // A failed request does not raise served_, so that number counts good answers only, while
      // the service's own count includes the failures.
      if (failing_) return FakeService::Response::apiError(500, "down");
      ++served_;
      // data[0] names the window as text and data[1] the number of the answer. The first shows
      // which window is on screen, the second whether a reload of the same window has come in.
      return FakeService::Response::json(
          200, json{{"current", {{"lifecycle", "confirmed"}}},
                    {"data", {{{"id", request.query.at("window_hours")}}, {{"id", served_}}}}}
                   .dump());
    });
  }
  void TearDown() override {
    // The history works on the API, the clock and the foreground state of this fixture, so it goes
    // before the base takes anything down.
    history_.reset();
    SessionServiceTest::TearDown();
  }
  void open() {
    // Null when there is no token, so the check keeps the tests from going on with a null history.
    history_ = LifecycleHistory::open({api_, *clock_, foreground_}, "BTC/USDT");
    ASSERT_TRUE(history_);
  }
  // Tells windows apart but not two answers for the same window; for that a test looks at data[1].
  bool shows(const std::string& window) {
    return support::pumpUntil(
        [&] {
          // Null until the first answer has come, so it is checked before the JSON is read.
          const auto* answer = history_->answer();
          return answer && (*answer)["data"][0]["id"] == window;
        },
        10s);
  }

  // Starts at the real time but moves only through advance(), so the minute ticks come exactly
  // when a test asks for them. It is declared before foreground_, which is built from it.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<LifecycleHistory> history_;
  bool failing_ = false;
  int served_ = 0;
};

TEST_F(LifecycleHistoryTest, OpensOnSevenDaysWithTheRequestOfThatWindow) {
  open();
  EXPECT_EQ(history_->windowHours(), 168);
  // Looked at before the loop has run, so no answer can have come in yet.
  EXPECT_EQ(history_->shown(), LifecycleHistory::Shown::Spinner);
  ASSERT_TRUE(shows("168"));
  const auto request = service_->requests()[0];
  // The 168 hours are the seven days of the opening window; the pair and the zone are sent
  // encoded.
  EXPECT_EQ(request.rawQuery, "symbol=BTC%2FUSDT&window_hours=168&timezone=Europe%2FLondon");
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(history_->shown(), LifecycleHistory::Shown::Answer);
}

TEST_F(LifecycleHistoryTest, SwitchingBackShowsTheStoredAnswerWithoutARequest) {
  open();
  ASSERT_TRUE(shows("168"));
  history_->chooseWindow(24);
  ASSERT_TRUE(shows("24"));
  history_->chooseWindow(168);
  // Read without pumping the loop, so it can only be the stored answer. One request for each of
  // the two windows is all there is in the end.
  EXPECT_EQ((*history_->answer())["data"][0]["id"], "168");  // at once
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(LifecycleHistoryTest, TheMinuteTickAsksAgainWhileTheLastAnswerStays) {
  open();
  ASSERT_TRUE(shows("168"));
  // One second short of the minute must not ask; the next second completes the 60 and does.
  clock_->advance(59s);
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  clock_->advance(1s);
  EXPECT_EQ(history_->shown(), LifecycleHistory::Shown::Answer);  // the earlier one meanwhile
  ASSERT_TRUE(service_->waitForRequests(2));
  // The window is the same, so the new answer is known by its number, 2.
  ASSERT_TRUE(support::pumpUntil([&] { return (*history_->answer())["data"][1]["id"] == 2; }, 10s));

  // Away (a minute out of use): ticks are skipped, not queued.
  foreground_.setForeground(false);
  clock_->advance(61s);  // a tick before the minute is up still counts
  support::pumpFor(100ms);
  // The count is read here and not written as a number, because the tick during that first minute
  // away may still have asked.
  const auto away = service_->requestCount();
  // Three more minutes pass while the app is out of use, and none of their ticks may send a
  // request.
  clock_->advance(180s);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), away);
  foreground_.setForeground(true);
  clock_->advance(60s);
  ASSERT_TRUE(service_->waitForRequests(away + 1));
  support::pumpFor(50ms);
  // Exactly one more. Had the skipped ticks been queued, they would have come in along with this
  // one.
  EXPECT_EQ(service_->requestCount(), away + 1);
}

TEST_F(LifecycleHistoryTest, AFailureShowsRetryOnlyWithoutAnEarlierAnswer) {
  failing_ = true;
  open();
  ASSERT_TRUE(support::pumpUntil(
      [&] { return history_->shown() == LifecycleHistory::Shown::Failure; }, 10s));
  failing_ = false;
  // With no earlier answer to fall back on, the retry has to fetch the window itself.
  history_->retry();
  ASSERT_TRUE(shows("168"));

  failing_ = true;
  clock_->advance(60s);
  // The third request: the failed opening, the retry, and the tick, which fails again.
  ASSERT_TRUE(service_->waitForRequests(3));
  support::pumpFor(100ms);
  // A failed reload is not shown, since the answer from before still is; the failure view is only
  // for a window that has none.
  EXPECT_EQ(history_->shown(), LifecycleHistory::Shown::Answer);
  EXPECT_EQ((*history_->answer())["data"][0]["id"], "168");
}

TEST_F(LifecycleHistoryTest, AnAnswerAfterClosingIsDropped) {
  service_->route("GET", kPath, [](const FakeService::Request&) {
    auto response = FakeService::Response::json(200, R"({"data": []})");
    response.delay = 300ms;
    return response;
  });
  open();
  // The request must have reached the service before the history goes; otherwise there would be no
  // late answer to drop.
  ASSERT_TRUE(service_->waitForRequests(1));
  history_.reset();
  // Outlasts the 300 ms delay. There is nothing left to ask, so the test is that the late answer
  // passes without touching the destroyed history.
  support::pumpFor(500ms);  // nothing reaches the history that went
}

TEST_F(LifecycleHistoryTest, NoTokenNoHistory) {
  // SetUp has signed in, so only the token is taken away, and the rest of the session stays as it
  // was.
  session_.update([](auto& f) { f.token = ""; });
  EXPECT_FALSE(LifecycleHistory::open({api_, *clock_, foreground_}, "BTCUSDT"));
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
}

TEST(LifecycleHistoryAnswerTest, AnAnswerIsCutToSize) {
  json data = json::array();
  for (std::size_t i = 0; i < kTransitionLimit + 5; ++i) data.push_back({{"id", i}});
  // A leading entry that is not an object. It has to be dropped without using up one of the
  // places, so the first entry kept is the one with id 0.
  data.insert(data.begin(), 7);
  json answer = {{"data", data},
                 {"current", {{"lifecycle", std::string(5000, 'x')}, {"deep", {{"a", {1, 2}}}}}}};
  // Cuts the answer in place: the number of entries, the length of texts and the depth of nesting.
  boundTransitionsAnswer(answer);
  EXPECT_EQ(answer["data"].size(), kTransitionLimit);
  EXPECT_EQ(answer["data"][0]["id"], 0);
  EXPECT_EQ(answer["current"]["lifecycle"].get<std::string>().size(), kTransitionTextLimit);
  // The nested list is gone. Reading a missing key here also gives null, so this holds whether the
  // value was emptied or removed.
  EXPECT_TRUE(answer["current"]["deep"]["a"].is_null());
}

TEST(LifecycleHistoryWordsTest, TimeInStage) {
  struct Case {
    const char* changed;
    const char* observed;
    const char* shown;
  };
  // From a day up only whole days are shown: 27 h 30 min is "1d". Below that, seconds are dropped,
  // so 2:05:59 is "2h 5m". An observation before the change counts as "0m", and a time that cannot
  // be read gives "-".
  const Case cases[] = {
      {"2025-03-01T10:00:00Z", "2025-03-02T13:30:00Z", "1d"},
      {"2025-03-01T10:00:00Z", "2025-03-01T12:05:59Z", "2h 5m"},
      {"2025-03-01T10:00:00Z", "2025-03-01T10:59:00Z", "59m"},
      {"2025-03-01T10:00:00Z", "2025-03-01T09:00:00Z", "0m"},
      {"yesterday", "2025-03-01T09:00:00Z", "-"},
      {"", "", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(lifecycleTimeInStage(c.changed, c.observed), c.shown);
  EXPECT_EQ(lifecycleCheckTime("2025-03-02T13:30:00Z"), "13:30:00");
  // Text that is not a full timestamp is shown as it came, and only an empty one becomes a dash.
  EXPECT_EQ(lifecycleCheckTime("13:30"), "13:30");
  EXPECT_EQ(lifecycleCheckTime(""), "-");
  // The card joins the two helpers tested above: "for 2h 5m" is the time in stage and "12:05:00"
  // the check time. The time of the change is shown as received.
  const auto now = lifecycleNowCard({{"lifecycle", "confirmed"},
                                     {"direction", "LONG"},
                                     {"changed_at", "2025-03-01T10:00:00Z"},
                                     {"observed_at", "2025-03-01T12:05:00Z"}},
                                    texts::Language::English);
  EXPECT_EQ(now.title, "Now: Confirmed");
  EXPECT_EQ(now.detail, "Long · for 2h 5m · since 2025-03-01T10:00:00Z · checked 12:05:00");
  // An empty object still gives a full sentence, with Dormant, Neutral and dashes in place of the
  // values.
  const auto none = lifecycleNowCard(json::object(), texts::Language::English);
  EXPECT_EQ(none.title, "Now: Dormant");
  EXPECT_EQ(none.detail, "Neutral · for - · since - · checked -");
}

TEST(LifecycleHistoryWordsTest, AnEvent) {
  struct Case {
    json transition;
    const char* line2;
  };
  // Outcomes are keyed by their hours and shown as "4h", "24h" and so on. An arrow replaces the
  // sign, so -0.5 is "▼0.50%"; an outcome without a return shows "-". Confidence is rounded, 64.4
  // to 64%.
  const Case cases[] = {
      {{{"confirmation_count", 3}, {"confidence", 64.4}}, "Confirmations 3 · Confidence 64%"},
      {{{"outcomes", {{"4", json::object()}}}}, "Confirmations 0 · Confidence 0% · 4h -"},
      {{{"outcomes",
         {{"24", {{"directional_return_pct", -0.5}}}, {"1", {{"directional_return_pct", 1.25}}}}}},
       "Confirmations 0 · Confidence 0% · 1h ▲1.25% · 24h ▼0.50%"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lifecycleEventTile(c.transition, texts::Language::English).line2, c.line2);
  const auto event = lifecycleEventTile({{"id", 9},
                                         {"changed_at", "10:00"},
                                         {"previous_lifecycle", "emerging"},
                                         {"lifecycle", "confirmed"},
                                         {"direction", "SHORT"},
                                         {"score", -61.6},
                                         {"velocity", 4.4}},
                                        texts::Language::English);
  // The number 9 becomes text, as the tile keeps its id as a string.
  EXPECT_EQ(event.id, "9");
  EXPECT_EQ(event.title, "Emerging → Confirmed");
  // Score and velocity are rounded to whole numbers, -61.6 to -62 and 4.4 to 4, and a positive
  // velocity gets a plus sign.
  EXPECT_EQ(event.line1, "10:00 · Short · Intraday -62 · Velocity +4/h");
  // Zero has no sign, so an event without values reads "0/h" and not "+0/h".
  EXPECT_EQ(lifecycleEventTile(json::object(), texts::Language::English).line1,
            "- · Neutral · Intraday 0 · Velocity 0/h");
}

}  // namespace
