// The lifecycle alert history: its rows, chips and truncation note as the dialog words them,
// and the one request per window and status while it is open, against the loopback service.

#include "analytics/trend/alerts/alert_history.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "analytics/trend/choice_request_fixture.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using texts::Language;
using namespace trend;

constexpr char kPath[] = "/dashboard/trend-tracker/alert-history";

// Events are read without failing on missing, null or unknown values; each such value falls back
// to a fixed word, and the event still makes a row.
TEST(AlertHistoryResult, RowsReadEveryEventLeniently) {
  const struct {
    const char* name;
    json event;
    // True only for the exact text "DELIVERED". A missing status or a lower-case "delivered"
    // counts as suppressed.
    bool delivered;
    // A lifecycle that is absent, null or not in lower case, like "Emerging", reads as Dormant,
    // and an unknown direction, like "up", as Neutral. A missing symbol or time becomes "-". Only
    // suppressed rows add "Held by cooldown" to the subtitle.
    std::string title, subtitle, status;
  } cases[] = {
      {"delivered",
       {{"symbol", "BTCUSDT"},
        {"previous_lifecycle", "emerging"},
        {"lifecycle", "accelerating"},
        {"delivery_status", "DELIVERED"},
        {"event_timestamp", "2025-03-04 05:06"},
        {"direction", "LONG"}},
       true,
       "BTCUSDT · Emerging → Accelerating",
       "2025-03-04 05:06 · Long",
       "Delivered"},
      {"no status is suppressed",
       {{"symbol", "ETHUSDT"}, {"lifecycle", "failed"}, {"direction", "SHORT"}},
       false,
       "ETHUSDT · Dormant → Failed",
       "- · Short · Held by cooldown",
       "Suppressed"},
      {"lower-case status",
       {{"symbol", "X"}, {"lifecycle", "confirmed"}, {"delivery_status", "delivered"}},
       false,
       "X · Dormant → Confirmed",
       "- · Neutral · Held by cooldown",
       "Suppressed"},
      {"nothing but nulls",
       {{"symbol", nullptr}, {"lifecycle", nullptr}, {"event_timestamp", nullptr}},
       false,
       "- · Dormant → Dormant",
       "- · Neutral · Held by cooldown",
       "Suppressed"},
      {"markup stays text",
       {{"symbol", "<b>X</b>"},
        {"lifecycle", "Emerging"},
        {"delivery_status", "DELIVERED"},
        {"event_timestamp", "t"},
        {"direction", "up"}},
       true,
       "<b>X</b> · Dormant → Dormant",
       "t · Neutral",
       "Delivered"},
  };
  for (const auto& c : cases) {
    // Each event is the only one in its answer, so rows[0] is that event's row and the size check
    // shows that it was not passed over.
    const auto result = alertHistoryResult({{"data", {c.event}}}, "ALL", Language::English);
    ASSERT_EQ(result.rows.size(), 1u) << c.name;
    EXPECT_EQ(result.rows[0].delivered, c.delivered) << c.name;
    EXPECT_EQ(result.rows[0].title, c.title) << c.name;
    EXPECT_EQ(result.rows[0].subtitle, c.subtitle) << c.name;
    EXPECT_EQ(result.rows[0].status, c.status) << c.name;
    // empty holds the message for a list without rows, not a flag, so it must be unset as soon as
    // there is one row.
    EXPECT_FALSE(result.empty) << c.name;
  }
}

TEST(AlertHistoryResult, ChipsCountEachStatusAndMarkTheChosenOne) {
  // The total comes as text and is still read as 12. The suppressed count, 1e11, is beyond an int
  // and is held at 2147483647 instead of wrapping round.
  const auto result = alertHistoryResult(
      {{"total", "12"}, {"status_counts", {{"DELIVERED", 9}, {"SUPPRESSED", 1e11}}}, {"data", {}}},
      "DELIVERED", Language::Malay);
  // The chips always come as all, delivered, suppressed, so the checks below can go by position.
  ASSERT_EQ(result.chips.size(), 3u);
  EXPECT_EQ(result.chips[0].label, "Semua 12");
  EXPECT_EQ(result.chips[1].label, "Dihantar 9");
  EXPECT_EQ(result.chips[2].label, "Disekat 2147483647");
  EXPECT_FALSE(result.chips[0].selected);
  EXPECT_TRUE(result.chips[1].selected);
  EXPECT_EQ(result.empty, "Tiada aktiviti amaran kitar hayat dalam tempoh ini.");
  EXPECT_TRUE(result.rows.empty());

  // A null answer, an empty one and null counts must all give the same three chips at zero, with
  // the empty message and no truncation note.
  for (const json& answer : {json(nullptr), json::object(), json{{"status_counts", nullptr}}}) {
    const auto bare = alertHistoryResult(answer, "ALL", Language::English);
    ASSERT_EQ(bare.chips.size(), 3u) << answer;
    EXPECT_EQ(bare.chips[0].label, "All 0") << answer;
    EXPECT_EQ(bare.chips[2].label, "Suppressed 0") << answer;
    EXPECT_TRUE(bare.empty) << answer;
    EXPECT_FALSE(bare.truncationNote) << answer;
  }
}

// The note needs the JSON value true; the text "true" and the number 1 do not bring it up. Its own
// numbers are read more freely, as the total of 350 is given as text.
TEST(AlertHistoryResult, TheTruncationNoteOnlyForTrueAndInEveryLanguage) {
  const struct {
    json truncated;
    Language language;
    std::optional<std::string> note;
  } cases[] = {
      {true, Language::English, "Showing latest 200 of 350"},
      {true, Language::Malay, "Menunjukkan 200 terkini daripada 350"},
      {true, Language::SimplifiedChinese, "显示最新200条，共350条"},
      {true, Language::TraditionalChinese, "顯示最新200筆，共350筆"},
      {"true", Language::English, std::nullopt},
      {1, Language::English, std::nullopt},
      {nullptr, Language::English, std::nullopt},
  };
  for (const auto& c : cases) {
    json answer = {{"returned", 200}, {"filtered_total", "350"}, {"data", json::array()}};
    // The null case leaves the key out altogether, so it stands for an answer that says nothing
    // about truncation.
    if (!c.truncated.is_null()) answer["truncated"] = c.truncated;
    EXPECT_EQ(alertHistoryResult(answer, "ALL", c.language).truncationNote, c.note) << c.truncated;
  }
}

// The cut keeps the front of the list, so S0 is still the first row. The lone number at the end of
// the data is not an event and must not upset the reading.
TEST(AlertHistoryResult, ALongListIsCut) {
  json data = json::array();
  for (int i = 0; i < 700; ++i) data.push_back({{"symbol", "S" + std::to_string(i)}});
  data.push_back(7);
  const auto result = alertHistoryResult({{"data", data}}, "ALL", Language::English);
  EXPECT_EQ(result.rows.size(), kAlertHistoryRowLimit);
  EXPECT_EQ(result.rows.front().title, "S0 · Dormant → Dormant");
}

class AlertHistoryRequestTest : public trend_test::ChoiceRequestTest {
 protected:
  void SetUp() override {
    ChoiceRequestTest::SetUp();
    if (HasFatalFailure()) return;
    // A small valid answer for tests that care only about the requests; a test that needs a
    // failure sets its own route over it.
    service_->route("GET", kPath, FakeService::Response::json(200, R"({"total":1})"));
  }
};

TEST_F(AlertHistoryRequestTest, OpeningAsksForThirtyDaysOfAllInTheMembersZone) {
  // A zone's slash is sent encoded, and a member without a zone sends no timezone parameter at
  // all, rather than an empty one.
  const struct {
    const char* zone;
    const char* query;
  } cases[] = {{"America/New_York", "window_days=30&status=ALL&timezone=America%2FNew_York"},
               {"", "window_days=30&status=ALL"}};
  for (const auto& c : cases) {
    signIn("tok-1", "ann@example.com", false, c.zone);
    // Both cases run against one service, so the count is taken relative to what earlier cases
    // have already sent.
    const auto before = service_->requestCount();
    // Constructing the state is what sends the first request; nothing else is called before the
    // wait.
    AlertHistoryState state(api_);
    ASSERT_TRUE(settled(state)) << c.zone;
    ASSERT_EQ(service_->requestCount(), before + 1) << c.zone;
    const auto request = service_->requests().back();
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.rawQuery, c.query);
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Finished);
  }
}

TEST_F(AlertHistoryRequestTest, DeliveredThenAllAsksOnce) {
  signIn("tok-1", "ann@example.com", false, "");
  AlertHistoryState state(api_);
  ASSERT_TRUE(settled(state));
  state.chooseStatus("DELIVERED");
  ASSERT_TRUE(settled(state));
  state.chooseStatus("ALL");
  // Checked without waiting: the answer for 30 days of ALL was kept, so the choice is finished at
  // once.
  EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Finished);
  // An unknown status changes nothing, neither the filter nor the requests.
  state.chooseStatus("delivered");  // not a status
  EXPECT_EQ(state.statusFilter(), "ALL");
  state.chooseWindow(7);
  ASSERT_TRUE(settled(state));
  EXPECT_EQ(state.statusFilter(), "ALL");  // the window keeps the status
  // Time for an unwanted extra request to arrive before the list is compared.
  support::pumpFor(100ms);
  // Four accepted choices, counting the opening one, make three requests, because the return to
  // ALL was answered from what was kept.
  EXPECT_EQ(queries(), (std::vector<std::string>{"window_days=30&status=ALL",
                                                 "window_days=30&status=DELIVERED",
                                                 "window_days=7&status=ALL"}));
}

TEST_F(AlertHistoryRequestTest, AFailureIsKeptUntilRefresh) {
  signIn("tok-1", "ann@example.com", false, "");
  service_->route("GET", kPath, FakeService::Response::apiError(503, "busy"));
  AlertHistoryState state(api_);
  ASSERT_TRUE(settled(state));
  EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Failed);
  // The service is well again from here on, so a Failed phase seen later can only be the kept one.
  service_->route("GET", kPath, FakeService::Response::json(200, "{}"));
  state.chooseStatus("SUPPRESSED");
  ASSERT_TRUE(settled(state));
  state.chooseStatus("ALL");
  // Coming back to a choice that failed does not ask again, just as with a finished one; only
  // refresh() does.
  EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Failed);
  state.refresh();
  // Works only because refresh() leaves the Failed phase at once. Were the old phase still there,
  // settled() would return straight away and the next check would fail.
  ASSERT_TRUE(settled(state));
  EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Finished);
  support::pumpFor(50ms);
  // ALL failing, SUPPRESSED, and ALL again after the refresh.
  EXPECT_EQ(service_->requestCount(), 3u);
}

}  // namespace
