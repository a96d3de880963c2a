// The smart-money requests against the loopback service: the queries with and without a time
// zone, the settings write's thirteen keys, the answers that do not count, and the readers'
// lenient rules.

#include "analytics/smc/smc_requests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Sends the smart-money requests to a loopback service and checks both the request that arrived
// and whether its answer was accepted, then feeds raw JSON straight to the readers. A request test
// routes an answer first, starts the call through run, which pumps the main loop until the
// callback reports, and only then reads the recorded request. The signed-in session supplies the
// token and the time zone, so changing session_ between runs changes the next query. The reader
// tests need neither service nor loop.
class SmcRequestsTest : public support::SessionServiceTest {
 protected:
  // The base fixture has to be up before signIn can work. A fatal failure inside the base SetUp
  // only returns from that function, so it must be tested here to stop this one too.
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com");
  }
  // Runs a request to its end; true when it succeeded.
  bool run(const std::function<core::ApiCall(std::function<void(bool)>)>& start) {
    // The empty optional tells "no answer yet" apart from "answered with a failure". The returned
    // handle stays in a local for as long as the loop is pumped, and a timeout fails the
    // expectation and then counts as false.
    std::optional<bool> ok;
    auto call = start([&](bool done) { ok = done; });
    EXPECT_TRUE(support::pumpUntil([&] { return ok.has_value(); }, 10s));
    return ok.value_or(false);
  }
};

TEST_F(SmcRequestsTest, QueriesCarryTheWindowAndTheEncodedZone) {
  // All three paths get the same empty answer, because this test is about the query that goes out
  // and an object with status 200 is enough for each reader to succeed.
  for (const auto& path :
       {"/dashboard/smc/setups", "/dashboard/smc/settings", "/dashboard/smc/alert-history"})
    service_->route("GET", path, FakeService::Response::json(200, R"({"data": []})"));
  const struct {
    std::string zone;
    int operation;  // 0 setups, 1 settings, 2 alert history
    std::string path, query;
  } cases[] = {
      {"", 0, "/dashboard/smc/setups", "window_days=30"},
      {"America/New_York", 0, "/dashboard/smc/setups",
       "window_days=30&timezone=America%2FNew_York"},
      {"", 1, "/dashboard/smc/settings", ""},
      {"America/New_York", 1, "/dashboard/smc/settings", "timezone=America%2FNew_York"},
      // Seven days whatever window the list shows.
      {"", 2, "/dashboard/smc/alert-history", "window_days=7"},
      {"Asia/Kuala_Lumpur", 2, "/dashboard/smc/alert-history",
       "window_days=7&timezone=Asia%2FKuala_Lumpur"},
  };
  // Raised by one per case, so the check after each run proves that exactly one request went out
  // and that the last recorded one belongs to this case.
  std::size_t seen = 0;
  for (const auto& c : cases) {
    // The zone reaches the requests through the session and not as an argument. An empty zone must
    // leave the timezone parameter out altogether, and the slash in a zone's name must arrive as
    // %2F.
    session_.update([&](auto& f) { f.timeZone = c.zone; });
    // The three fetches hand back different answer types, so each callback reduces its result to a
    // plain success flag that run can wait for. Only the setups take a window, here 30 days.
    EXPECT_TRUE(run([&](auto done) {
      switch (c.operation) {
        case 0:
          return smc::fetchSmcSetups(api_, 30, [done](auto r) { done(r.has_value()); });
        case 1:
          return smc::fetchSmcSettings(api_, [done](auto r) { done(r.has_value()); });
        default:
          return smc::fetchSmcAlertHistory(api_, [done](auto r) { done(r.has_value()); });
      }
    })) << c.path
        << " " << c.zone;
    ASSERT_EQ(service_->requestCount(), ++seen);
    const auto request = service_->requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, c.path);
    EXPECT_EQ(request.rawQuery, c.query) << c.path << " " << c.zone;
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  }
}

TEST_F(SmcRequestsTest, TheSettingsWriteSendsThirteenKeysWithNulls) {
  service_->route("PUT", "/dashboard/smc/settings",
                  FakeService::Response::json(200, R"({"ok": true})"));
  // Of these seven values four belong in the body: enabled, timeframe, ema_period and events. The
  // choices, the tested settings and the check time are things the service tells the client, so
  // they must not be sent back.
  smc::SmcSettings settings;
  settings.values = {{"enabled", true},
                     {"timeframe", "15m"},
                     {"ema_period", 50},
                     {"events", {"SETUP", "TP"}},
                     {"timeframe_choices", {"15m", "1h"}},
                     {"tested_settings", {{"swing_bars", 3}}},
                     {"last_checked_at", "2026-12-01 10:00"}};
  EXPECT_TRUE(run([&](auto done) {
    return smc::saveSmcSettings(api_, settings, [done](auto r) { done(r.has_value()); });
  }));
  ASSERT_EQ(service_->requestCount(), 1u);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.rawQuery, "");
  EXPECT_EQ(request.header("Content-Type").value_or("").substr(0, 16), "application/json");
  // The ordered variant keeps the keys as they stand in the text. The plain json type sorts them
  // by name, which would hide the order that was sent.
  const auto body = nlohmann::ordered_json::parse(request.body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  // Comparing the whole list checks the order and also that no key is missing or extra.
  EXPECT_EQ(keys, std::vector<std::string>(smc::kSmcSettingsBodyKeys.begin(),
                                           smc::kSmcSettingsBodyKeys.end()));
  EXPECT_EQ(body["enabled"], true);
  EXPECT_EQ(body["ema_period"], 50);
  // Two plain strings in braces make a JSON array here; only a list of key and value pairs would
  // become an object.
  EXPECT_EQ(body["events"], json({"SETUP", "TP"}));
  // The nine keys that were not set: with the four set above they make the thirteen. They must be
  // present and null, and the key list compared before has already shown that they are there.
  for (const char* missing :
       {"ema_timeframe", "swing_bars", "sweep_lookback", "require_sweep", "require_zone",
        "ema_filter", "min_stop_pct", "target_r", "timeframe_settings"})
    EXPECT_TRUE(body[missing].is_null()) << missing;
}

TEST_F(SmcRequestsTest, OnlyAnExact200WithAnObjectCounts) {
  const struct {
    FakeService::Response response;
    bool ok;
  } cases[] = {
      {FakeService::Response::json(200, "{}"), true},
      {FakeService::Response::json(204, ""), false},
      {FakeService::Response::json(200, "[1, 2]"), false},
      {FakeService::Response::json(201, "{}"), false},
      {FakeService::Response::apiError(500, "internal"), false},
  };
  // Each answer is put on both PUT and GET, so the write and the read are held to one rule. A 201
  // is a success in HTTP and "[1, 2]" is valid JSON, yet neither counts.
  for (const auto& c : cases) {
    service_->route("PUT", "/dashboard/smc/settings", c.response);
    service_->route("GET", "/dashboard/smc/settings", c.response);
    EXPECT_EQ(run([&](auto done) {
                // Empty settings are enough, since the outcome hangs on the answer and not on what
                // was written.
                return smc::saveSmcSettings(api_, {}, [done](auto r) { done(r.has_value()); });
              }),
              c.ok)
        << c.response.status << " " << c.response.body;
    EXPECT_EQ(run([&](auto done) {
                return smc::fetchSmcSettings(api_, [done](auto r) { done(r.has_value()); });
              }),
              c.ok)
        << c.response.status << " " << c.response.body;
  }
}

TEST(SmcAnswersTest, ReadersAreLenient) {
  // The bare 3 is not an object and is dropped, so three entries give two rows that keep their
  // order. One bad entry must not cost the whole list.
  const auto answer = smc::readSmcSetupsAnswer(json::parse(R"({
    "scope": "company", "data": [
      3,
      {"id": 7, "symbol": "BTCUSDT", "direction": "LONG", "status": "TP", "limit_price": 100.5,
       "stop_price": "99", "r_multiple": 2},
      {"symbol": "ETHUSDT"}
    ]})"));
  EXPECT_TRUE(answer.companyScope);
  // The answer names no timeframe, so this is the reader's default.
  EXPECT_EQ(answer.timeframe, "15m");
  ASSERT_EQ(answer.data.size(), 2u);
  EXPECT_EQ(answer.data[0].limitPrice, 100.5);
  EXPECT_FALSE(answer.data[0].stopPrice);  // a text is not a number here
  EXPECT_EQ(answer.data[0].rMultiple, 2);
  // A missing setup time reads as a dash ready for display, while a missing status stays empty.
  EXPECT_EQ(answer.data[1].setupTime, "\u2014");
  EXPECT_EQ(answer.data[1].status, "");
  EXPECT_FALSE(smc::readSmcSetupsAnswer(json::parse(R"({"scope": "standard"})")).companyScope);

  smc::SmcSettings settings{json::parse(R"({
    "enabled": "true", "ema_period": "fifty", "ema_period_choices": [20, "x", 50.7, 200],
    "custom_settings": false, "personal_alerts": null,
    "ema_timeframes_by_timeframe": {"15m": ["1h", "4h"]}, "ema_timeframe_choices": ["1d"],
    "last_checked_at": 1700000000})")};
  EXPECT_FALSE(settings.enabled());  // the text "true" is not the flag
  // "fifty" is not a number, so the period falls back to 200.
  EXPECT_EQ(settings.rule().emaPeriod, 200);
  // The text "x" is skipped and 50.7 is cut to 50; rounding would have given 51.
  EXPECT_EQ(settings.emaPeriodChoices(), (std::vector<int>{20, 50, 200}));
  EXPECT_FALSE(settings.customSettings());
  // A null leaves the personal alerts on; the custom settings above are off because the answer
  // holds a real false.
  EXPECT_TRUE(settings.personalAlerts());
  // The list kept for the timeframe itself wins. 1h has no list of its own, so the next check gets
  // the general choices.
  EXPECT_EQ(settings.emaTimeframeChoices("15m"), (std::vector<std::string>{"1h", "4h"}));
  EXPECT_EQ(settings.emaTimeframeChoices("1h"), (std::vector<std::string>{"1d"}));
  EXPECT_EQ(settings.lastCheckedAt(), "1700000000");
  EXPECT_TRUE(settings.testedSettings().empty());

  // Alert prices are kept as text, so the number 101.25 and the text "7" both survive, unlike a
  // setup's prices, where a text is refused. The entry "x" is dropped.
  const auto alerts = smc::readSmcAlertHistory(
      json::parse(R"({"data": ["x", {"event": "TP", "price": 101.25}, {"price": "7"}]})"));
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].price, "101.25");
  EXPECT_EQ(alerts[0].eventTimestamp, "");
  EXPECT_EQ(alerts[1].price, "7");

  // Codes match without regard to case or outer blanks, so " time_limit " is found; an unknown
  // code gives no kind instead of a default one.
  const struct {
    const char* code;
    std::optional<smc::SmcEventKind> kind;
  } events[] = {{"SETUP", smc::SmcEventKind::Setup},
                {" time_limit ", smc::SmcEventKind::TimeLimit},
                {"expired", smc::SmcEventKind::Expired},
                {"FILL", std::nullopt}};
  for (const auto& e : events) EXPECT_EQ(smc::smcEventOfCode(e.code), e.kind) << e.code;
}

}  // namespace
