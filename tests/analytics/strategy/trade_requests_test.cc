// The trade requests against the loopback service: the workspace's path, the list's query in
// its order, the bodies the service is promised, and what the reader keeps of a list.

#include "analytics/strategy/trade_requests.h"

#include <gtest/gtest.h>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using support::FakeService;

// Sends trade requests to the loopback service and checks what arrived: path, query, headers and
// the exact body text. SetUp signs in and answers both list paths with an empty list; a test may
// then route another answer for the same path. Each call is asynchronous, so a test starts it,
// pumps the main loop until the callback has run, and then reads the service's last request.
class TradeRequestsTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it is checked here
    // before the session and the service are used.
    if (HasFatalFailure()) return;
    signIn("token-a", "owner@example.test");
    service_->route("GET", "/trading/strategy-trades",
                    FakeService::Response::json(200, R"({"trades":[]})"));
    service_->route("GET", "/company/trading/strategy-trades",
                    FakeService::Response::json(200, R"({"trades":[]})"));
  }

  // Changes the type and the role inside the signed-in session. The path is chosen from these two,
  // so a test can switch workspace between calls without signing in again.
  void workspace(const std::string& type, const std::optional<std::string>& role) {
    session_.update([&](core::SessionState::Fields& f) {
      f.tenantType = type;
      f.tenantRole = role;
    });
  }

  // Returned by value, so in the calls below the object is already destroyed when the main loop is
  // pumped. An answer must therefore still arrive without it.
  strategy::TradeRequests requests() const { return strategy::TradeRequests(api_); }

  // Runs one list call to its end and returns the request it caused. The callback writes to locals
  // by reference, so the loop is pumped before they go out of scope. An error answer fails the
  // test and leaves kept as it was.
  FakeService::Request listOnce(const strategy::TradeListQuery& query,
                                std::vector<strategy::StrategyTrade>* kept = nullptr) {
    bool done = false;
    auto call = requests().list(query, [&](auto answer) {
      EXPECT_TRUE(answer) << answer.error().message;
      if (answer && kept) *kept = *answer;
      done = true;
    });
    EXPECT_TRUE(support::pumpUntil([&] { return done; }));
    return lastRequest();
  }

  FakeService::Request lastRequest() const {
    const auto all = service_->requests();
    // Calling back() on an empty vector is undefined, so a service that received nothing gives an
    // empty request, and the comparisons then fail normally.
    return all.empty() ? FakeService::Request{} : all.back();
  }

  // The body is parsed as ordered_json so that dump() gives the keys in the order they were sent;
  // plain json would sort them and hide a changed order. The answer itself is not checked here.
  nlohmann::ordered_json sentBody(const strategy::StrategyTrade& trade,
                                  const strategy::TradeChanges& changes) {
    bool done = false;
    auto call = requests().update(trade, changes, [&](auto) { done = true; });
    EXPECT_TRUE(support::pumpUntil([&] { return done; }));
    return nlohmann::ordered_json::parse(lastRequest().body);
  }
};

TEST_F(TradeRequestsTest, OnlyACompanyOwnerOrAdminWorksOnTheCompanysTrades) {
  struct Case {
    const char* type;
    std::optional<std::string> role;
    const char* path;
  };
  // The company path needs both the COMPANY type and one of the two roles. A MEMBER of a company
  // gets the same path as a personal workspace, which has no role.
  const Case cases[] = {
      {"COMPANY", "OWNER", "/company/trading/strategy-trades"},
      {"COMPANY", "ADMIN", "/company/trading/strategy-trades"},
      {"COMPANY", "MEMBER", "/trading/strategy-trades"},
      {"PERSONAL", std::nullopt, "/trading/strategy-trades"},
  };
  for (const auto& c : cases) {
    workspace(c.type, c.role);
    EXPECT_EQ(listOnce({}).path, c.path) << c.type << " " << c.role.value_or("-");
  }
}

TEST_F(TradeRequestsTest, TheListAsksInItsOrderAndSendsASymbolOnlyWhenOneIsTyped) {
  // A symbol of spaces counts as none and its parameter is left out. The rest of this query shows
  // the defaults: all trades, 50 at a time, from offset 0.
  EXPECT_EQ(listOnce({.symbol = "   "}).rawQuery, "trade_status=all&limit=50&offset=0");
  // The symbol is trimmed, its slash is encoded as %2F, and it comes after the paging parameters.
  EXPECT_EQ(listOnce({.symbol = " BTC/USDT ", .status = "open", .limit = 5}).rawQuery,
            "trade_status=open&limit=5&offset=0&symbol=BTC%2FUSDT");
  // The search text travels encoded: it never becomes a parameter of its own.
  const auto hostile = listOnce({.symbol = "a&limit=9"});
  EXPECT_EQ(hostile.query.at("symbol"), "a&limit=9");
  // With a bare ampersand the service would see symbol=a followed by a second limit.
  EXPECT_EQ(hostile.query.at("limit"), "50");
  EXPECT_EQ(lastRequest().header("authorization"), "Bearer token-a");
}

TEST_F(TradeRequestsTest, AListStopsAtTheTradesAskedForAndKeepsOnlyObjects) {
  // Three entries that are not objects stand before 60 that are. The reader must skip them without
  // counting them towards the limit of 50, so the kept ids run from 1 to 50 and not from 1 to 47.
  std::string trades = R"(7,null,"x")";
  for (int id = 1; id <= 60; ++id) trades += R"(,{"id":)" + std::to_string(id) + "}";
  service_->route("GET", "/trading/strategy-trades",
                  FakeService::Response::json(200, R"({"trades":[)" + trades + "]}"));
  std::vector<strategy::StrategyTrade> kept;
  listOnce({}, &kept);
  ASSERT_EQ(kept.size(), 50u);
  EXPECT_EQ(kept.front()["id"], 1);
  EXPECT_EQ(kept.back()["id"], 50);

  // An answer without a trades key is a successful, empty list. The 50 trades kept before must be
  // replaced, not added to.
  service_->route("GET", "/trading/strategy-trades", FakeService::Response::json(200, "{}"));
  listOnce({}, &kept);
  EXPECT_TRUE(kept.empty());
}

TEST_F(TradeRequestsTest, ACreateWithoutOptionalValuesSendsExactlyElevenKeysInOrder) {
  service_->route("POST", "/trading/strategy-trades",
                  FakeService::Response::json(200, R"({"id":12,"symbol":"BTC/USDT"})"));
  // Prices travel as text, so their digits arrive as typed, while confidence and leverage are
  // numbers. The second and third targets and the description are left unset.
  const strategy::NewTrade trade{.symbol = "BTC/USDT",
                                 .direction = "SHORT",
                                 .entryPrice = "65000.5",
                                 .entryTime = "2027-01-03T09:05:00",
                                 .timeZone = "Asia/Kuala_Lumpur",
                                 .sl = "66000",
                                 .tp = "60000",
                                 .confidence = 70,
                                 .leverage = 25,
                                 .marginMode = "ISOLATED"};
  // The outer optional tells "no answer yet" from an answer, and the Result inside tells success
  // from failure. That is why *answer is tested before **answer is read.
  std::optional<platform::Result<nlohmann::json>> answer;
  auto call = requests().create(trade, [&](auto got) { answer = got; });
  ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(*answer);
  EXPECT_EQ((**answer)["id"], 12);
  const auto sent = lastRequest();
  EXPECT_EQ(sent.method, "POST");
  // Position 0 means the header starts with application/json, so a charset after it is accepted. A
  // missing header becomes "" and fails.
  EXPECT_EQ(sent.header("content-type").value_or("").find("application/json"), 0u);
  // The raw text is compared, so key order and the difference between 70 and "70" both count. The
  // "open" status is added by the body builder; the trade does not carry it.
  EXPECT_EQ(sent.body,
            R"({"symbol":"BTC/USDT","direction":"SHORT","entry_price":"65000.5",)"
            R"("entry_time":"2027-01-03T09:05:00","timezone":"Asia/Kuala_Lumpur","sl":"66000",)"
            R"("tp":"60000","status":"open","confidence_score":70,"leverage":25,)"
            R"("margin_mode":"ISOLATED"})");
  auto full = trade;
  full.tp2 = "59000";
  full.tp3 = "58000";
  full.description = "breakout";
  // The optional values take their place between tp and status, not at the end.
  EXPECT_EQ(strategy::createTradeBody(full).dump(),
            R"({"symbol":"BTC/USDT","direction":"SHORT","entry_price":"65000.5",)"
            R"("entry_time":"2027-01-03T09:05:00","timezone":"Asia/Kuala_Lumpur","sl":"66000",)"
            R"("tp":"60000","tp2":"59000","tp3":"58000","description":"breakout",)"
            R"("status":"open","confidence_score":70,"leverage":25,"margin_mode":"ISOLATED"})");
}

TEST_F(TradeRequestsTest, AnUpdateClosesOnlyWhenAskedAndLeavesOutWhatIsNotGiven) {
  service_->route("PUT", "/trading/strategy-trades/7", FakeService::Response::json(200, "{}"));
  const strategy::StrategyTrade trade = {{"id", 7}};
  // An empty stop is sent as "", while a value that is not given, such as the description here or
  // tp in the next call, has no key at all.
  EXPECT_EQ(sentBody(trade, {.sl = "", .tp = "110", .confidence = 65}).dump(),
            R"({"sl":"","tp":"110","confidence_score":65})");
  EXPECT_EQ(lastRequest().path, "/trading/strategy-trades/7");
  // Closing adds the status, the exit price and the time zone. The empty braces stand for no exit
  // reason, and its key is then left out.
  EXPECT_EQ(
      sentBody(trade,
               {.sl = "95", .confidence = 80, .close = strategy::TradeClose{"1234.5", "UTC", {}}})
          .dump(),
      R"({"sl":"95","confidence_score":80,"status":"closed","exit_price":"1234.5",)"
      R"("timezone":"UTC"})");
  EXPECT_EQ(sentBody(trade, {.sl = "95",
                             .description = "done",
                             .confidence = 80,
                             .close = strategy::TradeClose{"120", "UTC", "target hit"}})
                .dump(),
            R"({"sl":"95","description":"done","confidence_score":80,"status":"closed",)"
            R"("exit_price":"120","timezone":"UTC","exit_reason":"target hit"})");
}

TEST_F(TradeRequestsTest, ATradeIdReachesThePathOnlyAsAnInteger) {
  service_->route("PUT", "/trading/strategy-trades/9", FakeService::Response::json(200, "{}"));
  // An id stored as text is accepted when it reads as a whole number.
  sentBody({{"id", "9"}}, {.sl = "1"});
  EXPECT_EQ(lastRequest().path, "/trading/strategy-trades/9");
  const auto before = service_->requests().size();
  // A text with path parts, a fraction and null all fail to read as an integer. Put into the path
  // as it stands, "9/../1" could point at another trade.
  for (const auto& id : {nlohmann::json("9/../1"), nlohmann::json(9.5), nlohmann::json()}) {
    std::optional<platform::Result<nlohmann::json>> answer;
    auto call = requests().update({{"id", id}}, {.sl = "1"}, [&](auto got) { answer = got; });
    // A refused id still has to reach the callback, with an error, or whoever waits for the answer
    // would wait for good.
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer) << id.dump();
  }
  // The count is the same as before the loop, so none of the three ids caused a request.
  EXPECT_EQ(service_->requests().size(), before);
}

}  // namespace
