// The Recent Alerts list against the loopback service: the window it opens on, what it asks
// for, what it keeps, its pages and coin filter, and which of two quick loads lands.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "alerts/notices/recent_alerts_state.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

constexpr char kPath[] = "/dashboard/common-announcements";

// `count` entries of `symbol` (as written, blanks included), then one with no text at all.
std::string answerOf(int count, const std::string& symbol = "BTC") {
  // The blank entry makes the answer one longer than the rows expected from it: answerOf(101)
  // sends 102 entries and the tests count 101 rows.
  json data = json::array();
  for (int i = 0; i < count; ++i)
    data.push_back({{"message", "m" + std::to_string(i)}, {"symbol", symbol}, {"id", i}});
  data.push_back({{"message", "  "}, {"message_code", ""}, {"symbol", "XRP"}});
  return json({{"data", data}}).dump();
}

// The windows are 30, 360 and 1440 minutes. Anything else tried here, 60 as well as 0, opens on
// 30.
TEST(RecentAlertsWindow, OpensOnOneOfTheThree) {
  for (const auto& [asked, opened] :
       {std::pair{60, 30}, {30, 30}, {360, 360}, {1440, 1440}, {0, 30}})
    EXPECT_EQ(alerts::recentAlertsStartWindow(asked), opened) << asked;
}

TEST(RecentAlertsRows, KeepsAtMostFiveThousand) {
  // The answer holds 5001 entries with text and the blank one, so the result has to come from the
  // cap and not from the blank being dropped. The line below gives an object where a list belongs,
  // which reads as no rows.
  EXPECT_EQ(alerts::readRecentAlerts(json::parse(answerOf(5001))).size(), 5000u);
  EXPECT_TRUE(alerts::readRecentAlerts(json::parse(R"({"data":{"a":1}})")).empty());
}

// Fixture for a signed-in member with a time zone of their own. States are made by the tests and
// loaded explicitly, so the routes can be set first.
class RecentAlertsStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("token-a", "a@example.test", false, "Asia/Kuala_Lumpur");
  }
  // Making a state sends nothing; its first request comes with load() or a change of window.
  std::unique_ptr<alerts::RecentAlertsState> make(int window) {
    return std::make_unique<alerts::RecentAlertsState>(
        api_, window, cards::LoadHooks{.changed = [this] { ++changes_; }});
  }
  void loadAndWait(alerts::RecentAlertsState& state) {
    // Loading ends on a failure as well as on an answer, so the same helper serves the test whose
    // second load fails.
    state.load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state.status().loading; }));
  }
  int changes_ = 0;
};

// The window goes out under two names, and both must carry the same minutes. The zone is the one
// given at sign-in.
TEST_F(RecentAlertsStateTest, AsksForTheWindowInTheMembersZone) {
  service_->route("GET", kPath, FakeService::Response::json(200, answerOf(1)));
  auto state = make(360);
  loadAndWait(*state);
  const auto requests = service_->requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& query = requests[0].query;
  EXPECT_EQ(query.at("window_minutes"), "360");
  EXPECT_EQ(query.at("announcement_minutes"), "360");
  EXPECT_EQ(query.at("timezone"), "Asia/Kuala_Lumpur");
  EXPECT_EQ(requests[0].header("Authorization"), "Bearer token-a");
}

// 101 rows at fifty a page make three pages, the last with the single row m100, counted from m0.
TEST_F(RecentAlertsStateTest, PagesFiftyAtATimeAndAWindowChangeStartsOver) {
  service_->route("GET", kPath, FakeService::Response::json(200, answerOf(101)));
  auto state = make(30);
  loadAndWait(*state);
  state->setPage(3);
  auto view = state->view();
  EXPECT_EQ(view.total, 101u);
  EXPECT_EQ(view.pages, 3u);
  EXPECT_EQ(view.page, 3u);
  ASSERT_EQ(view.entries.size(), 1u);
  EXPECT_EQ(view.entries[0]->entry["message"], "m100");

  // Changing the window starts the load by itself. The page is back at 1 at once, before the new
  // rows arrive, and the answer must not move it.
  state->setWindow(1440);
  EXPECT_EQ(state->view().page, 1u);
  ASSERT_TRUE(support::pumpUntil([&] { return !state->status().loading; }));
  EXPECT_EQ(service_->requests().back().query.at("window_minutes"), "1440");
  EXPECT_EQ(state->view().page, 1u);
}

// Of the two rows found for ETH, one has its symbol padded with blanks and the other has a message
// code but no message, which is enough to be kept. The offered coins are sorted, and ETH appears
// once.
TEST_F(RecentAlertsStateTest, PaddedSymbolsAreOfferedAndMatchedTrimmed) {
  json data = json::array({{{"message", "a"}, {"symbol", " ETH "}},
                           {{"message", "b"}, {"symbol", "BTC"}},
                           {{"message_code", "c"}, {"symbol", "ETH"}}});
  service_->route("GET", kPath, FakeService::Response::json(200, json({{"data", data}}).dump()));
  auto state = make(30);
  loadAndWait(*state);
  state->setSymbol("ETH");
  const auto view = state->view();
  EXPECT_EQ(view.symbols, (std::vector<std::string>{"BTC", "ETH"}));
  EXPECT_EQ(view.shownSymbol, "ETH");
  EXPECT_EQ(view.total, 2u);
}

TEST_F(RecentAlertsStateTest, ACoinTheNewWindowLacksShowsEveryRow) {
  std::atomic<int> asked = 0;
  service_->route("GET", kPath, [&](const FakeService::Request&) {
    // The first load gets three ETH rows and later ones four BTC rows, so the coin chosen below is
    // gone after the window changes.
    return FakeService::Response::json(200, asked++ == 0 ? answerOf(3, "ETH") : answerOf(4));
  });
  auto state = make(30);
  loadAndWait(*state);
  state->setSymbol("ETH");
  state->setWindow(360);
  ASSERT_TRUE(support::pumpUntil([&] { return !state->status().loading; }));
  const auto view = state->view();
  // A filter on a coin that no row has would leave the list empty, so the view falls back to ALL
  // and its four rows.
  EXPECT_EQ(view.shownSymbol, "ALL");
  EXPECT_EQ(view.total, 4u);
}

TEST_F(RecentAlertsStateTest, OfTwoQuickRefreshesTheSecondLands) {
  std::atomic<int> asked = 0;
  service_->route("GET", kPath, [&](const FakeService::Request&) {
    // The first request is answered last: its 7 rows come after 300 ms, while the second request
    // gets its 2 rows at once.
    if (asked++ == 0) {
      auto slow = FakeService::Response::json(200, answerOf(7));
      slow.delay = 300ms;
      return slow;
    }
    return FakeService::Response::json(200, answerOf(2));
  });
  auto state = make(30);
  state->load();
  state->load();
  ASSERT_TRUE(support::pumpUntil([&] { return !state->status().loading; }));
  // Loading may already be over when the second answer lands, so the test goes on past the 300 ms
  // to give the late rows their chance to overwrite the newer ones.
  support::pumpFor(400ms);
  EXPECT_EQ(state->view().total, 2u);
}

TEST_F(RecentAlertsStateTest, AFailureKeepsTheRowsAndSignedOutNothingIsAsked) {
  std::atomic<int> asked = 0;
  service_->route("GET", kPath, [&](const FakeService::Request&) {
    return asked++ == 0 ? FakeService::Response::json(200, answerOf(3))
                        : FakeService::Response::apiError(500, "request_timeout");
  });
  auto state = make(30);
  loadAndWait(*state);
  // This load gets the 500. The error is shown, but the three rows of the load before stay listed.
  loadAndWait(*state);
  EXPECT_TRUE(state->status().errorText);
  EXPECT_EQ(state->rows().size(), 3u);

  signIn("", "");
  auto signedOut = make(30);
  // A new state counts as loading before load() has been called, so an empty list is not mistaken
  // for an answer.
  EXPECT_TRUE(signedOut->status().loading);
  signedOut->load();
  // No pumping comes before this check: signed out, load() ends the loading before it returns. The
  // two requests counted below are those of the earlier state.
  EXPECT_FALSE(signedOut->status().loading);
  EXPECT_EQ(service_->requests().size(), 2u);
}

}  // namespace
