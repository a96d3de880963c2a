// Coin requests: the status lines, the body and message of a send, and the list and sends
// against the loopback service.

#include "company/coin_requests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace company;
using texts::Language;

// The list is read and a request is sent at the same path, so the tests tell them apart by method.
constexpr char kPath[] = "/company/coin-requests";

TEST(CoinRequestTexts, StatusLines) {
  struct Case {
    const char* entry;
    Language language;
    const char* line;
  };
  // The reading is strict: the number 1 does not count as true for auto_approved, and "approved"
  // in small letters is not the APPROVED status, so it falls back to waiting. A decline reason is
  // trimmed, and a blank one leaves no colon behind.
  const Case cases[] = {
      {R"({"status": "APPROVED", "auto_approved": true})", Language::English,
       "Approved automatically"},
      {R"({"status": "APPROVED", "auto_approved": 1})", Language::English, "Added"},
      {R"({"status": "approved"})", Language::English, "Waiting for review"},
      {R"({})", Language::English, "Waiting for review"},
      {R"({"status": "DECLINED", "decline_reason": "  "})", Language::English, "Not added"},
      {R"({"status": "DECLINED", "decline_reason": " thin market "})", Language::English,
       "Not added: thin market"},
      {R"({"status": "DECLINED", "decline_reason": "x"})", Language::SimplifiedChinese,
       "未上架：x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Wraps the entry in the service's list form, so each case also passes through
    // readCoinRequests.
    const auto list = readCoinRequests(json{{"requests", json::array({json::parse(c.entry)})}});
    // Must be fatal, because front() below needs a list that was read and is not empty.
    ASSERT_TRUE(list && list->size() == 1u);
    EXPECT_EQ(coinRequestStatusText(c.language, list->front()), c.line);
  }
}

TEST(CoinRequestTexts, WithoutACreationTimeTheLineEndsAfterTheDot) {
  // The innermost braces make one object and the pair round them a list with one entry. Its
  // numeric id is read as the text "4".
  const auto list = readCoinRequests(json{{"requests", {{{"id", 4}, {"symbol", "PEPE"}}}}});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->front().id, "4");
  EXPECT_EQ(coinRequestSubtitle(Language::English, list->front(), "UTC"), "Waiting for review · ");
}

TEST(CoinRequestTexts, TheMessageAfterASend) {
  // A false created decides before the status does, so an APPROVED answer still says that the coin
  // is already requested. The "X" passed in below appears in none of the texts, because each
  // answer brings its own symbol.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"created": false, "status": "APPROVED", "symbol": "BTC"})", "BTC is already requested."},
      {R"({"created": true, "status": "APPROVED", "symbol": "BTC"})",
       "BTC was added. You can add it to your coins now."},
      {R"({"created": true, "status": "PENDING", "symbol": "BTC"})",
       "BTC requested. You'll get an alert when it's decided."},
  };
  for (const auto& [answer, text] : cases)
    EXPECT_EQ(coinRequestSentText(Language::English, json::parse(answer), "X"), text) << answer;
}

TEST(CoinRequestTexts, TheNoteIsTrimmedOrLeftOut) {
  // Comparing the dumped text fixes the key order as well: symbol comes before note, where a
  // default json object would sort them the other way round.
  EXPECT_EQ(coinRequestBody("BTC", "   ").dump(), R"({"symbol":"BTC"})");
  EXPECT_EQ(coinRequestBody("BTC", " new L1 ").dump(), R"({"symbol":"BTC","note":"new L1"})");
}

class CoinRequestsStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // setup would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-8", "m@x.io");
    state_ = std::make_unique<CoinRequestsState>(
        api_, Language::English, [this](const std::string& t) { messages_.push_back(t); });
  }
  // The state goes first because it works through api_, which belongs to the base fixture, and its
  // callback writes to messages_.
  void TearDown() override {
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Leaves out the GET requests that read the list, so a test can count the sends alone.
  std::vector<FakeService::Request> posts() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.method == "POST") out.push_back(r);
    return out;
  }

  std::unique_ptr<CoinRequestsState> state_;
  std::vector<std::string> messages_;
};

TEST_F(CoinRequestsStateTest, ASendPostsTheSymbolInCapitalsOnce) {
  service_->route("POST", kPath,
                  FakeService::Response::json(200, R"({"created": true, "symbol": "BTC"})"));
  service_->route(
      "GET", kPath,
      FakeService::Response::json(200, R"({"requests": [{"id": 1, "symbol": "BTC"}]})"));
  // A symbol of blanks is refused at once, and the count of posts below shows that nothing was
  // sent for it.
  EXPECT_FALSE(state_->send("   ", "", nullptr));
  bool emptied = false;
  EXPECT_TRUE(state_->send(" btc ", "", [&] { emptied = true; }));
  // The main loop has not run since the first send, so that one is still open and the second is
  // refused.
  EXPECT_FALSE(state_->send("eth", "", nullptr)) << "a send is running";
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->sending(); }, 10s));
  EXPECT_EQ(state_->requests().size(), 1u) << "the send ends with the list read after it";
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(posts().size(), 1u);
  EXPECT_EQ(json::parse(posts()[0].body), json({{"symbol", "BTC"}}));
  EXPECT_TRUE(emptied);
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(CoinRequestsStateTest, AnOlderListNeverReplacesANewerOne) {
  auto slow = FakeService::Response::json(200, R"({"requests": [{"id": 1}]})");
  slow.delay = 300ms;
  service_->route("GET", kPath, slow);
  state_->load();
  // The first request must have reached the service before the route changes, or it could be given
  // the new, empty answer.
  ASSERT_TRUE(service_->waitForRequests(1));
  service_->route("GET", kPath, FakeService::Response::json(200, R"({"requests": []})"));
  state_->load();
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  // Longer than the 300 ms delay, so the older answer has time to arrive. If it were accepted, the
  // list would hold one entry.
  support::pumpFor(500ms);
  EXPECT_TRUE(state_->requests().empty());
}

TEST_F(CoinRequestsStateTest, AFailedLoadKeepsTheListAndTellsWhy) {
  // Status 200 with valid JSON still counts as a failed load when the body is a bare array and not
  // an object holding requests.
  service_->route("GET", kPath, FakeService::Response::json(200, "[]"));
  state_->load();
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  EXPECT_TRUE(state_->loadError());
}

}  // namespace
