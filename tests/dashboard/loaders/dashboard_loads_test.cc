// The dashboard's loads against the loopback service: the open trades kept to the member's
// coins, the Market Brief's window since the last visit at its edges, the saved timeframe, the
// last visit kept in UTC, and for every load an older, slower answer that never overwrites a
// newer one; the company SMC trade book's answer applied only to the book and the member that
// asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "chart/candles/price_candles_client.h"
#include "common/preference_scope.h"
#include "common/time/jitter.h"
#include "dashboard/loaders/market_brief_load.h"
#include "dashboard/loaders/smc_trade_book.h"
#include "dashboard/loaders/trading_loads.h"
#include "market_data/symbols.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Serves both as the signed-in account and as the preference scope, so the keys built by key() are
// the ones a load made by makeBrief() reads and writes.
constexpr char kScope[] = "ann@example.com";

class DashboardLoads : public support::SessionServiceTest {
 protected:
  // An ASSERT that fails in the base SetUp returns from that function alone, hence the check
  // before signing in. The token and zone given here come back in the tests' expectations as
  // "Bearer tok-1" and "timezone=Asia%2FKuala_Lumpur".
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", kScope, true, "Asia/Kuala_Lumpur");
  }
  // The loads go before the base is torn down, because they were built on its session and its api.
  void TearDown() override {
    brief_.reset();
    trades_.reset();
    SessionServiceTest::TearDown();
  }

  dashboard::DashboardRequests requests() { return dashboard::DashboardRequests(api_); }

  // Compares the path without its query, so requests for different timeframes or windows of one
  // endpoint count together.
  std::size_t count(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }
  // Returns copies in the order of the service's list, so front() is the first request for the
  // path and back() the latest.
  std::vector<FakeService::Request> asked(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  // The Brief's five answers; the coin status names its timeframe and can be slowed per
  // timeframe.
  void serveBrief(std::map<std::string, std::chrono::milliseconds> slow = {}, int closes = 25) {
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, R"({"timeframes":["15m","1h","4h"]})"));
    // The map is captured by value because the handler is called long after serveBrief() has
    // returned.
    service_->route("GET", "/dashboard/coin-status", [slow](const FakeService::Request& r) {
      const auto tf = r.query.count("timeframe") ? r.query.at("timeframe") : "";
      auto answer =
          FakeService::Response::json(200, json{{"timeframe", tf}, {"data", json::array()}}.dump());
      // A timeframe missing from the map is answered without a delay; {{"1h", 700ms}} slows 1h
      // alone.
      if (auto it = slow.find(tf); it != slow.end()) answer.delay = it->second;
      return answer;
    });
    // The requested window is echoed in the message, so a test can tell which request filled which
    // list: "window 30" for the usual one, "window 31" for one reaching back to a visit 30 min 1 s
    // ago.
    service_->route("GET", "/dashboard/common-announcements", [](const FakeService::Request& r) {
      const auto window = r.query.at("window_minutes");
      return FakeService::Response::json(
          200, json{{"data", json::array({{{"message", "window " + window}}})}}.dump());
    });
    // Closes rise by one from 100. With the default 25 rows the last is 124 and the one 24 rows
    // before it is 100, which is the reference close the tests expect.
    json rows = json::array();
    for (int i = 0; i < closes; ++i) rows.push_back({{"close", 100.0 + i}});
    service_->route(
        "GET", "/dashboard/price-candles",
        FakeService::Response::json(200, json{{"symbol", "BTC/USDT"}, {"data", rows}}.dump()));
  }

  // Each call stands for opening the dashboard anew: view state starts over, while prefs_ and
  // candles_ belong to the fixture and carry over. The new load is constructed before the
  // assignment destroys the previous one.
  void makeBrief() {
    dashboard::MarketBriefLoad::Services services;
    services.preferences = prefs_.get();
    services.scope = kScope;
    // Asks for 25 hourly candles, the smallest number that yields a reference close as well as a
    // last close. The call is handed back as shared_ptr<void>, so the load can hold it without
    // knowing its type, and it is still destroyed as a PriceCandlesCall.
    services.candles = [this](const std::string& zone,
                              dashboard::MarketBriefLoad::CandleDone done) {
      auto call = candles_->fetch(api_, dashboard::kBriefSymbol, zone, {25, "1h", std::nullopt},
                                  std::move(done));
      return std::static_pointer_cast<void>(std::make_shared<chart::PriceCandlesCall>(call));
    };
    // Goes through the same candles_ object as the price above, but with the caller's symbol and
    // timeframe and the chart's own row limit.
    services.chartCandles = [this](const std::string& symbol, const std::string& timeframe,
                                   const std::string& zone,
                                   dashboard::MarketBriefLoad::CandleDone done) {
      auto call = candles_->fetch(api_, symbol, zone,
                                  {dashboard::kBriefChartCandles, timeframe, std::nullopt},
                                  std::move(done));
      return std::static_pointer_cast<void>(std::make_shared<chart::PriceCandlesCall>(call));
    };
    // The middle of the spread: a 60 s period stays 60 s. The 11 s advance in the failure test is
    // therefore too short to set off a timer run.
    services.random = [] { return 0.5; };
    brief_ = std::make_unique<dashboard::MarketBriefLoad>(session_, requests(), *clock_,
                                                          foreground_, std::move(services));
  }
  // A run shows as either loading or refreshing, so both must be clear. Gives false if that has
  // not happened within 10 s.
  bool briefSettled() {
    return support::pumpUntil([&] { return !brief_->view().loading && !brief_->view().refreshing; },
                              10s);
  }
  // The ASSERT leaves this helper only; a test calling it goes on to its next line with the
  // failure recorded.
  void loadBrief() {
    brief_->loadMarketBrief();
    ASSERT_TRUE(briefSettled());
  }
  std::string key(const char* name) const { return common::scopedPreferenceKey(name, kScope); }
  // Writes the visit as a number of milliseconds since the epoch, which readLastVisit() accepts
  // beside text. A negative argument puts the visit in the future.
  void visitedAgo(std::chrono::milliseconds ago) {
    const auto at = clock_->now() - ago;
    prefs_->set(
        key("dashboard_market_brief_last_visit"),
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
  }

  // Must stay above foreground_ and candles_: members are initialised in the order of declaration,
  // and both are built from this clock. It starts at the real time and then moves only when a test
  // advances it.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences prefs_;
  std::shared_ptr<chart::PriceCandlesRequests> candles_ =
      std::make_shared<chart::PriceCandlesRequests>(clock_);
  // Declared after the clock, the foreground state and the preferences it uses, so it would be
  // destroyed before them even without the reset in TearDown.
  std::unique_ptr<dashboard::MarketBriefLoad> brief_;
  std::unique_ptr<dashboard::TradingLoads> trades_;
};

TEST(TradeCoins, KeysAndFilter) {
  // Only row 1 can match the coin listed below: row 2 is another coin, the text is not an object,
  // and row 3 has no symbol. The last two must be passed over without an error.
  const json rows = json::array({{{"symbol", "ETH/USDT"}, {"id", 1}},
                                 {{"symbol", "SOLUSDT"}, {"id", 2}},
                                 "not a row",
                                 {{"id", 3}}});
  // A pair without a slash, a pair with one and a bare lower-case coin must all come down to the
  // same key, which then matches the row's "ETH/USDT".
  for (const char* listed : {"ETHUSDT", "ETH/USDT", "eth"}) {
    const auto kept = dashboard::filterTradesByCoins(
        rows, market_data::coinSetOfSymbolList(json::array({{{"symbol", listed}}})));
    ASSERT_EQ(kept.size(), 1u) << listed;
    EXPECT_EQ(kept[0]["id"], 1);
  }
  // A member with no coins in their list sees no trades.
  EXPECT_TRUE(dashboard::filterTradesByCoins(rows, {}).empty());
  // However long the answer, the kept list has its bound.
  json many = json::array();
  // All 2000 rows match the coin, so only the bound can shorten the result.
  for (int i = 0; i < 2000; ++i) many.push_back({{"symbol", "ETHUSDT"}});
  EXPECT_EQ(dashboard::filterTradesByCoins(many, {"ETH"}).size(), dashboard::kMaxTradeRows);
}

TEST_F(DashboardLoads, OpenTradesAreTheMembersCoinsAndTheNewerRunWins) {
  int tableAnswers = 0;
  service_->route("GET", "/generic/data/strategy_trades", [&](const FakeService::Request&) {
    // The first run's table answers last, with a row the second run does not have.
    const bool first = tableAnswers++ == 0;
    auto answer = FakeService::Response::json(
        200, json{{"data", json::array({{{"symbol", first ? "SOL/USDT" : "ETH/USDT"}}})}}.dump());
    // The first run's answer is held back 800 ms while the second's comes at once, which puts them
    // in the wrong order on arrival.
    answer.delay = first ? 800ms : 0ms;
    return answer;
  });
  // Both ETH and SOL are the member's coins, so a missing SOL row at the end means the older
  // answer was dropped, not that the coin filter removed it. The entry without a symbol must not
  // spoil the list.
  service_->route("GET", "/user-coins",
                  FakeService::Response::json(
                      200, R"([{"symbol":"ETHUSDT"},{"symbol":"SOLUSDT"},{"name":"x"}])"));
  trades_ = std::make_unique<dashboard::TradingLoads>(session_, requests());
  trades_->fetchOpenStrategyTrades();
  // The first run's request has to reach the service before the second starts; otherwise
  // tableAnswers could number them the other way round.
  ASSERT_TRUE(service_->waitForRequests(1));
  trades_->fetchOpenStrategyTrades();
  // The newer run ends the loading state by itself, without waiting for the older answer that is
  // still on its way.
  ASSERT_TRUE(support::pumpUntil([&] { return !trades_->view().openTradesLoading; }));
  support::pumpFor(1200ms);  // the older answer arrives, and is dropped
  ASSERT_EQ(trades_->view().openTrades.size(), 1u);
  EXPECT_EQ(trades_->view().openTrades[0]["symbol"], "ETH/USDT");
  EXPECT_FALSE(trades_->view().openTradesLoading);
  const auto table = asked("/generic/data/strategy_trades").front();
  EXPECT_EQ(table.rawQuery, "page=1&page_size=50&status=open&timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(table.header("Authorization").value_or(""), "Bearer tok-1");
}

TEST_F(DashboardLoads, TradingLoadsNeedTheRightAndTradesKeepTheirRowsOnAFailure) {
  service_->route("GET", "/generic/data/strategy_trades",
                  FakeService::Response::json(200, R"({"data":[{"symbol":"ETHUSDT"}]})"));
  service_->route("GET", "/user-coins", FakeService::Response::json(200, R"([{"symbol":"ETH"}])"));
  trades_ = std::make_unique<dashboard::TradingLoads>(session_, requests());
  trades_->fetchOpenStrategyTrades();
  // Puts one row in the view first, so that the failing load below has something to keep.
  ASSERT_TRUE(support::pumpUntil([&] { return trades_->view().openTrades.size() == 1; }));
  // A list of coins that cannot be read fails the load: the rows stay.
  service_->route("GET", "/user-coins", FakeService::Response::apiError(500, "boom"));
  trades_->fetchOpenStrategyTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return !trades_->view().openTradesLoading; }));
  EXPECT_EQ(trades_->view().openTrades.size(), 1u);
  // Without the right nothing is asked and the list is empty.
  session_.update([](auto& f) { f.isAdmin = false; });
  // The count is taken before both calls, so a request from either the trades or the daily report
  // would show.
  const auto before = service_->requestCount();
  trades_->fetchOpenStrategyTrades();
  trades_->loadDailyReport();
  // Checked before the main loop runs again: the list is emptied inside the call itself, not by a
  // later answer.
  EXPECT_TRUE(trades_->view().openTrades.empty());
  EXPECT_FALSE(trades_->view().dailyLoading);
  // Gives a request sent by mistake time to reach the service before the counts are compared.
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), before);
}

TEST_F(DashboardLoads, DailyReportNewerWinsAndAFailureKeepsTheReport) {
  int answers = 0;
  service_->route("GET", "/trading/pnl-report", [&](const FakeService::Request&) {
    // Answers are numbered by arrival: 0 is slow and out of date, 1 is quick and must win, 2
    // fails. The number is returned as "run", so the report shows which answer it came from.
    const int n = answers++;
    if (n == 2) return FakeService::Response::apiError(503, "busy");
    auto answer = FakeService::Response::json(200, json{{"run", n}}.dump());
    answer.delay = n == 0 ? 800ms : 0ms;
    return answer;
  });
  std::vector<std::string> failures;
  trades_ = std::make_unique<dashboard::TradingLoads>(
      session_, requests(), [&](const platform::Failure& f) { failures.push_back(f.code); });
  trades_->loadDailyReport();
  ASSERT_TRUE(service_->waitForRequests(1));
  trades_->loadDailyReport();
  ASSERT_TRUE(support::pumpUntil([&] { return !trades_->view().dailyLoading; }));
  // Longer than the 800 ms delay, so the older answer has arrived by the time the report is
  // checked.
  support::pumpFor(1200ms);
  ASSERT_TRUE(trades_->view().dailyReport);
  EXPECT_EQ((*trades_->view().dailyReport)["run"], 1);
  EXPECT_EQ(asked("/trading/pnl-report").front().rawQuery, "days=30&timezone=Asia%2FKuala_Lumpur");
  trades_->loadDailyReport();
  // Waits for the failure callback instead of the loading flag, which shows that the failure was
  // reported as well as the load ended.
  ASSERT_TRUE(support::pumpUntil([&] { return !failures.empty(); }));
  EXPECT_EQ((*trades_->view().dailyReport)["run"], 1);
  EXPECT_FALSE(trades_->view().dailyLoading);
}

TEST_F(DashboardLoads, ClosedBeforeTheAnswerNothingRuns) {
  auto slow = FakeService::Response::json(200, R"({"run":1})");
  slow.delay = 300ms;
  service_->route("GET", "/trading/pnl-report", slow);
  int failures = 0;
  trades_ = std::make_unique<dashboard::TradingLoads>(
      session_, requests(), [&](const platform::Failure&) { ++failures; });
  trades_->loadDailyReport();
  ASSERT_TRUE(service_->waitForRequests(1));
  // The load is destroyed with its request still open; the 600 ms that follow outlast the 300 ms
  // delay, so the answer arrives with no load left. The callback must not run then.
  trades_.reset();
  support::pumpFor(600ms);
  EXPECT_EQ(failures, 0);
}

TEST(MarketBriefRules, MinutesRowsAndPrice) {
  // Part minutes round up and the result is held to 1 to 1440: 61 s gives 2, 30 min 1 s gives 31,
  // and 48 h, which is 2880 minutes, gives 1440. Zero and a visit in the future give 1.
  const std::pair<std::chrono::milliseconds, int> minutes[] = {
      {0ms, 1},         {-5min, 1}, {59s, 1}, {60s, 1}, {61s, 2}, {29min + 59s + 999ms, 30},
      {30min + 1s, 31}, {48h, 1440}};
  for (auto [since, expected] : minutes)
    EXPECT_EQ(dashboard::minutesSinceLastVisit(since), expected) << since.count();

  // Of these four rows only the one with a message_code is kept: a blank message, a plain text and
  // a row with neither message nor code are dropped.
  json data = json::array({{{"message", "  "}}, {{"message_code", "x"}}, "row", {{"id", 1}}});
  for (int i = 0; i < 60; ++i) data.push_back({{"message", "m" + std::to_string(i)}});
  const auto rows = dashboard::parseAnnouncementRows({{"data", data}});
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[0]["message_code"], "x");
  // The bound of 50 counts kept rows from the front: the code row takes the first place, m0 to m48
  // fill the other 49, and m49 to m59 are cut.
  EXPECT_EQ(rows[49]["message"], "m48");
  EXPECT_TRUE(dashboard::parseAnnouncementRows(json::object()).empty());

  auto candles = [](int n) {
    json rows = json::array();
    for (int i = 0; i < n; ++i) rows.push_back({{"close", 10.0 + i}});
    return json{{"symbol", "BTC/USDT"}, {"data", rows}};
  };
  // The last close is 10 + 23 = 33. The reference lies 24 rows before the last, which 24 rows do
  // not reach, so the price comes without one.
  auto p24 = dashboard::marketBriefPriceFrom(candles(24));
  ASSERT_TRUE(p24);
  EXPECT_EQ(p24->lastClose, 33);
  EXPECT_FALSE(p24->referenceClose);
  // One row more is enough: row 0, with close 10, lies exactly 24 rows before row 24.
  auto p25 = dashboard::marketBriefPriceFrom(candles(25));
  ASSERT_TRUE(p25 && p25->referenceClose);
  EXPECT_EQ(*p25->referenceClose, 10);
  // The rows are good but belong to another symbol, so no price may be taken from them.
  auto other = candles(25);
  other["symbol"] = "ETH/USDT";
  EXPECT_FALSE(dashboard::marketBriefPriceFrom(other));
  // A close of zero is no price, although the row and the symbol are in order.
  EXPECT_FALSE(
      dashboard::marketBriefPriceFrom(json{{"symbol", "BTC/USDT"}, {"data", {{{"close", 0}}}}}));
}

TEST(MarketBriefRules, LastVisitIsReadInUtcAndOldLocalTextInItsZone) {
  using std::chrono::milliseconds;
  // Turns "no time" into -1, so one comparison covers both outcomes; the valid times in this test
  // are all positive.
  auto ms = [](std::optional<std::chrono::system_clock::time_point> t) {
    return t ? std::chrono::duration_cast<milliseconds>(t->time_since_epoch()).count() : -1;
  };
  EXPECT_EQ(ms(dashboard::readLastVisit(json(1'709'251'200'000LL))), 1'709'251'200'000LL);
  // Milliseconds count only within 0 < n <= 1e15 and the clock's range; beyond, the conversion
  // would overflow.
  const std::int64_t latest = std::min<std::int64_t>(
      1'000'000'000'000'000,
      std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::duration::max()).count());
  // The limit itself is still accepted and the next value is not. With a clock counting
  // nanoseconds in 64 bits the clock's range decides, at 9,223,372,036,854 ms; with microseconds
  // it is the 1e15 bound.
  EXPECT_EQ(ms(dashboard::readLastVisit(json(latest))), latest);
  // UINT64_MAX does not fit a signed 64-bit number and would turn into -1 if merely converted, so
  // unsigned values need the range check too.
  for (const json& stored : {json(latest + 1), json(1'000'000'000'000'001LL), json(INT64_MAX),
                             json(UINT64_MAX), json(0), json(-1'709'251'200'000LL)})
    EXPECT_EQ(ms(dashboard::readLastVisit(stored)), -1) << stored;
  // 01:30 on 10 March 2024 in New York is before the clocks went forward: UTC−5.
  EXPECT_EQ(ms(dashboard::readLastVisit(json("2024-03-10T01:30:00.000"), "America/New_York")),
            1'710'052'200'000LL);
  // After the change: UTC−4.
  EXPECT_EQ(ms(dashboard::readLastVisit(json("2024-03-10T03:30:00.000"), "America/New_York")),
            1'710'055'800'000LL);
  // The "Z" outranks the zone passed in: 03:30 is read as UTC, four hours earlier than the same
  // text read as New York time above. The 123 microseconds disappear in the conversion to
  // milliseconds.
  EXPECT_EQ(ms(dashboard::readLastVisit(json("2024-03-10T03:30:00.000123Z"), "America/New_York")),
            1'710'041'400'000LL);
  EXPECT_EQ(ms(dashboard::readLastVisit(json("9999-12-31T00:00:00Z"))), -1);  // past the clock
  EXPECT_EQ(ms(dashboard::readLastVisit(json("yesterday"))), -1);
  EXPECT_EQ(ms(dashboard::readLastVisit(json(true))), -1);
  EXPECT_EQ(ms(dashboard::readLastVisit(std::nullopt)), -1);
}

TEST(MarketBriefRules, AVisitIsStoredAsLocalIsoTextAndReadBack) {
  using namespace std::chrono;
  // The fraction has three digits when the time falls on a whole millisecond and six otherwise:
  // 250,000 µs is written ".250", 250,123 µs ".250123" and 7 µs ".000007".
  const struct {
    std::int64_t micros;
    const char* zone;
    const char* text;
  } cases[] = {
      {1'710'052'200'000'000LL, "America/New_York", "2024-03-10T01:30:00.000"},
      {1'710'055'800'000'000LL, "America/New_York", "2024-03-10T03:30:00.000"},  // UTC−4 now
      {1'738'310'709'250'000LL, "UTC", "2025-01-31T08:05:09.250"},
      {1'738'310'709'250'123LL, "UTC", "2025-01-31T08:05:09.250123"},  // no "Z": a local time
      {1'738'310'709'000'007LL, "Asia/Kuala_Lumpur", "2025-01-31T16:05:09.000007"},
  };
  for (const auto& c : cases) {
    const system_clock::time_point at{
        duration_cast<system_clock::duration>(microseconds(c.micros))};
    const auto text = dashboard::lastVisitText(at, c.zone);
    EXPECT_EQ(text, c.text);
    // Text and zone together must give back the very same instant, so the zone used for writing
    // has to be used for reading as well.
    EXPECT_EQ(dashboard::readLastVisit(json(text), c.zone), at) << text;
  }
}

TEST_F(DashboardLoads, BriefWindowSinceTheLastVisit) {
  serveBrief();
  struct Case {
    const char* name;
    std::optional<std::chrono::milliseconds> ago;
    std::optional<std::string> sinceWindow;  // the second request's, none: none made
    std::size_t sinceRows;
  };
  // The usual 30-minute request is made in each case. A visit 29 min 59 s ago rounds up to 30,
  // which that request already covers, so there is no second one, yet its row still counts as
  // since the visit. The windows 31, 1440 and 1 differ from 30 and are asked for separately.
  const Case cases[] = {
      {"first visit", std::nullopt, std::nullopt, 0},
      {"29 min 59 s", 29min + 59s, std::nullopt, 1},
      {"30 min 1 s", 30min + 1s, "31", 1},
      {"two days", 48h, "1440", 1},
      {"in the future", -10min, "1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass stores a visit of its own, which would otherwise be read by the next pass and
    // spoil the first-visit case.
    prefs_->remove(key("dashboard_market_brief_last_visit"));
    if (c.ago) visitedAgo(*c.ago);
    const auto before = service_->requests().size();
    makeBrief();
    loadBrief();
    std::vector<std::string> windows;
    const auto all = service_->requests();
    // Starts at the count taken before this pass, so windows asked for by earlier cases are left
    // out.
    for (auto i = before; i < all.size(); ++i)
      if (all[i].path == "/dashboard/common-announcements")
        windows.push_back(all[i].query.at("window_minutes"));
    ASSERT_EQ(windows.size(), c.sinceWindow ? 2u : 1u);
    if (c.sinceWindow) {
      // Searches both windows, so the check does not depend on which of the two requests arrived
      // first.
      EXPECT_NE(std::find(windows.begin(), windows.end(), *c.sinceWindow), windows.end());
    }
    const auto& view = brief_->view();
    EXPECT_FALSE(view.error) << (view.error ? view.error->message : "");
    ASSERT_EQ(view.alertsSinceLastVisit.size(), c.sinceRows);
    if (c.sinceWindow) {
      EXPECT_EQ(view.alertsSinceLastVisit[0]["message"], "window " + *c.sinceWindow);
    }
    // The general list keeps the 30-minute answer even when a second window was asked for; the two
    // answers must not be mixed up.
    EXPECT_EQ(view.announcements.at(0)["message"], "window 30");
    ASSERT_TRUE(view.price && view.price->referenceClose);
    EXPECT_EQ(*view.price->referenceClose, 100);
    // The visit is stored as local ISO text; this screen keeps counting from the one it read.
    const auto stored = prefs_->get(key("dashboard_market_brief_last_visit"));
    ASSERT_TRUE(stored && stored->is_string());
    EXPECT_EQ(*stored, dashboard::lastVisitText(clock_->now()));
    const auto readBack = dashboard::readLastVisit(stored);
    ASSERT_TRUE(readBack);
    // The stored text goes down to microseconds at most, while the clock may count finer, so both
    // sides are cut to microseconds first.
    EXPECT_EQ(std::chrono::floor<std::chrono::microseconds>(*readBack),
              std::chrono::floor<std::chrono::microseconds>(clock_->now()));
    // On a first visit the view still has no last visit, although one has just been stored.
    EXPECT_EQ(view.lastVisit.has_value(), c.ago.has_value());
  }
}

TEST_F(DashboardLoads, BriefSavedTimeframe) {
  serveBrief();
  // "1d" is not among the timeframes the service offers and gives way to 1h; the other two are
  // offered and used as saved.
  const std::pair<const char*, const char*> cases[] = {{"1d", "1h"}, {"4h", "4h"}, {"15m", "15m"}};
  for (auto [saved, used] : cases) {
    SCOPED_TRACE(saved);
    prefs_->set(key("dashboard_market_brief_timeframe"), saved);
    const auto before = count("/dashboard/coin-status");
    makeBrief();
    loadBrief();
    // Leaves time for a second run to show itself before the requests are counted.
    support::pumpFor(200ms);
    // A timeframe taken from the saved one starts no second run.
    ASSERT_EQ(count("/dashboard/coin-status"), before + 1);
    EXPECT_EQ(asked("/dashboard/coin-status").back().query.at("timeframe"), used);
    EXPECT_EQ(brief_->view().timeframe, used);
  }
}

TEST_F(DashboardLoads, BriefTimeframeChosenDuringARunEndsWithTheNewerOne) {
  // Keeps the first run open for 700 ms, long enough to change the timeframe while it is still
  // going.
  serveBrief({{"1h", 700ms}});
  makeBrief();
  brief_->loadMarketBrief();
  ASSERT_TRUE(service_->waitForRequests(3));
  brief_->setTimeframe("4h");
  brief_->loadMarketBrief(true);  // a run is going: nothing is queued
  // The second coin-status request comes from setTimeframe(), as the refresh asked for during the
  // run adds none.
  ASSERT_TRUE(support::pumpUntil([&] { return count("/dashboard/coin-status") == 2; }));
  ASSERT_TRUE(briefSettled());
  // Time for a further run to appear; the count must still be two, one for 1h and one for 4h.
  support::pumpFor(300ms);
  EXPECT_EQ(count("/dashboard/coin-status"), 2u);
  ASSERT_TRUE(brief_->view().coinStatus);
  EXPECT_EQ((*brief_->view().coinStatus)["timeframe"], "4h");
  EXPECT_EQ(prefs_->get(key("dashboard_market_brief_timeframe")).value_or(json()), "4h");
}

TEST_F(DashboardLoads, BriefFailureKeepsTheDataAndThePriceIsOptional) {
  serveBrief();
  makeBrief();
  loadBrief();
  ASSERT_TRUE(brief_->view().pulse);
  service_->route("GET", "/dashboard/market-pulse", FakeService::Response::apiError(500, "down"));
  service_->route("GET", "/dashboard/price-candles", FakeService::Response::apiError(500, "x"));
  clock_->advance(11s);  // past the shared candle answer
  // Asked for as a refresh with data already in the view, the run shows as refreshing and not as
  // loading. Both flags are checked before the main loop runs, so they are set inside the call.
  brief_->loadMarketBrief(true);
  EXPECT_TRUE(brief_->view().refreshing);
  EXPECT_FALSE(brief_->view().loading);
  ASSERT_TRUE(briefSettled());
  EXPECT_TRUE(brief_->view().error);
  EXPECT_TRUE(brief_->view().pulse);
  // The candles failed in this run too, but the failing pulse fails the whole run, and a failed
  // run leaves the earlier price in place.
  EXPECT_TRUE(brief_->view().price);
  // A failing price alone does not fail the run.
  service_->route("GET", "/dashboard/market-pulse", FakeService::Response::json(200, "{}"));
  brief_->loadMarketBrief(true);
  ASSERT_TRUE(briefSettled());
  EXPECT_FALSE(brief_->view().error);
  // In a run that succeeds, a missing price replaces the old one: the view shows none instead of a
  // stale one.
  EXPECT_FALSE(brief_->view().price);
}

TEST_F(DashboardLoads, BriefTimerRefreshesOnTheOverviewAndNotWhileAway) {
  serveBrief();
  bool overview = true;
  dashboard::MarketBriefLoad::Services services;
  // Read through a reference, so changing the local variable below takes effect at the next tick.
  // Preferences, scope and candles are left unset here.
  services.overviewShown = [&] { return overview; };
  services.random = [] { return 1.0; };  // the longest spread: 72 s
  brief_ = std::make_unique<dashboard::MarketBriefLoad>(session_, requests(), *clock_, foreground_,
                                                        std::move(services));
  EXPECT_EQ(brief_->timerPeriod(), 72s);
  // Moves the clock by exactly one period and returns how many pulse requests that brought; a run
  // makes one, so the result is the number of runs.
  auto tick = [&] {
    const auto before = count("/dashboard/market-pulse");
    clock_->advance(72s);
    support::pumpFor(50ms);
    EXPECT_TRUE(briefSettled());
    return count("/dashboard/market-pulse") - before;
  };
  EXPECT_EQ(tick(), 1u);
  overview = false;
  EXPECT_EQ(tick(), 0u);
  overview = true;
  foreground_.setForeground(false);
  // Going to the background does not count as being away at once; the clock has to move on first,
  // here by 61 s.
  clock_->advance(61s);  // away now
  EXPECT_EQ(tick(), 0u);
  foreground_.setForeground(true);
  // Exactly one run after coming back: the periods that passed while away are not made up for.
  EXPECT_EQ(tick(), 1u);
  session_.update([](auto& f) { f.token.reset(); });
  // Signing out does not need to stop the timer at once; the next tick has to.
  tick();
  EXPECT_FALSE(brief_->timerRunning());
}

TEST(RefreshSpread, JitterBounds) {
  // The spread is 20% either way: 0 gives 48 s, 0.5 leaves 60 s and 1 gives 72 s. Values outside 0
  // to 1 are held to the nearer end.
  const std::pair<double, std::chrono::milliseconds> cases[] = {
      {0.0, 48s}, {0.5, 60s}, {1.0, 72s}, {-1.0, 48s}, {2.0, 72s}};
  for (auto [r, expected] : cases) EXPECT_EQ(common::jitterDuration(60s, r), expected) << r;
}

TEST_F(DashboardLoads, BriefTheSameTimeframeAgainStoresAndLoadsNothing) {
  serveBrief();
  makeBrief();
  loadBrief();
  ASSERT_TRUE(briefSettled());
  const auto before = service_->requests().size();
  // With nothing saved the load already uses 1h, so this is no change: no request goes out and no
  // preference is written.
  brief_->setTimeframe("1h");
  support::pumpFor(150ms);
  EXPECT_EQ(service_->requests().size(), before);
  EXPECT_FALSE(prefs_->get(key("dashboard_market_brief_timeframe")));
}

TEST_F(DashboardLoads, BriefAnnouncementWindowIsThirtyAgainInANewDashboard) {
  serveBrief();
  makeBrief();
  loadBrief();
  brief_->setAnnouncementWindow(360);
  EXPECT_EQ(brief_->view().announcementWindow, 360);
  ASSERT_TRUE(briefSettled());
  // The preferences are the same as before, so a saved window would come back here; 30 shows that
  // it lives in the view alone.
  makeBrief();
  EXPECT_EQ(brief_->view().announcementWindow, 30);
}

TEST_F(DashboardLoads, BriefChartCandlesAskForThreeHundredAndNothingSignedOut) {
  serveBrief();
  makeBrief();
  const auto before = count("/dashboard/price-candles");
  std::optional<platform::Result<json>> answer;
  // The returned handle is kept in a variable so that the call is still held while its answer is
  // awaited.
  auto call = brief_->loadBriefCandles("ETH/USDT", "4h", [&](auto r) { answer = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(*answer);
  // The local name hides the fixture's method, hence the call through this.
  const auto asked = this->asked("/dashboard/price-candles");
  ASSERT_EQ(asked.size(), before + 1);
  EXPECT_EQ(asked.back().query.at("limit"), "300");
  EXPECT_EQ(asked.back().query.at("timeframe"), "4h");
  EXPECT_EQ(asked.back().query.at("symbol"), "ETH/USDT");

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  // Without this the earlier answer would still be there and the next check would pass on it.
  answer.reset();
  call = brief_->loadBriefCandles("ETH/USDT", "4h", [&](auto r) { answer = std::move(r); });
  // Checked without running the main loop: signed out, the callback is called inside
  // loadBriefCandles() itself, with an empty object as a success and not a failure.
  ASSERT_TRUE(answer.has_value()) << "answered at once";
  ASSERT_TRUE(*answer);
  EXPECT_EQ(**answer, json::object());
  support::pumpFor(100ms);
  EXPECT_EQ(count("/dashboard/price-candles"), before + 1) << "no request signed out";
}

}  // namespace

namespace {

TEST_F(DashboardLoads, OpenTradesSortUntilTheNextLoadAndTheOfferedRight) {
  service_->route("GET", "/generic/data/strategy_trades",
                  FakeService::Response::json(
                      200, R"({"data":[{"id":1,"symbol":"SOLUSDT"},{"id":2,"symbol":"BTCUSDT"},
                                       {"id":3,"symbol":"ETHUSDT"}]})"));
  service_->route(
      "GET", "/user-coins",
      FakeService::Response::json(200, R"([{"symbol":"BTC"},{"symbol":"ETH"},{"symbol":"SOL"}])"));
  trades_ = std::make_unique<dashboard::TradingLoads>(session_, requests());
  // Reduces the rows to their ids, so that a comparison checks the order as well as the number.
  auto ids = [&] {
    std::vector<int> out;
    for (const auto& r : trades_->view().openTrades) out.push_back(r["id"].get<int>());
    return out;
  };
  trades_->fetchOpenStrategyTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return trades_->view().openTrades.size() == 3; }));
  // The first sort by a column is ascending, BTC, ETH, SOL, hence 2, 3, 1; the same column again
  // turns it round.
  trades_->sortOpenTrades("symbol");
  EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
  trades_->sortOpenTrades("symbol");
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
  // A later load brings the server's order back; the mark stays.
  trades_->fetchOpenStrategyTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return !trades_->view().openTradesLoading; }));
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
  // The false records the descending order of the second sort, although the rows are back in the
  // order 1, 2, 3.
  EXPECT_EQ(trades_->view().openTradesSort, (dashboard::OpenTradesSort{"symbol", false}));

  // A member the company's offering lets see the open trades gets them without the trading
  // right.
  session_.update([](auto& f) { f.isAdmin = false; });
  bool offered = true;
  // The function is asked again at each fetch, so setting offered to false below withdraws the
  // right without registering anything anew.
  trades_->useOpenTradesRight([&] { return offered; });
  const auto before = count("/generic/data/strategy_trades");
  trades_->fetchOpenStrategyTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return !trades_->view().openTradesLoading; }));
  EXPECT_EQ(count("/generic/data/strategy_trades"), before + 1);
  offered = false;
  trades_->fetchOpenStrategyTrades();
  // Emptied within the call, before any answer could arrive, just as for a member who lost the
  // trading right.
  EXPECT_TRUE(trades_->view().openTrades.empty());
}

TEST(SmcTradeBookPath, TheTimeZoneOnlyWhenThereIsOne) {
  // Without a zone the question mark is left out as well. In a zone the slash becomes %2F and a
  // space %20, not a plus sign.
  EXPECT_EQ(dashboard::companySmcTradesPath(""), "/company/smc-trades");
  EXPECT_EQ(dashboard::companySmcTradesPath("America/New York"),
            "/company/smc-trades?timezone=America%2FNew%20York");
}

TEST_F(DashboardLoads, SmcBookTheAnswerIsKeptAndAFailureFlaggedOverIt) {
  service_->route("GET", "/company/smc-trades",
                  FakeService::Response::json(200, R"({"enabled":true,"summary":{"closed":3}})"));
  auto book = std::make_unique<dashboard::CompanySmcTradeBookState>(requests());
  book->loadCompanySmcTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return book->view().answer.has_value(); }));
  EXPECT_EQ((*book->view().answer)["summary"]["closed"], 3);
  EXPECT_FALSE(book->view().failed);
  const auto request = service_->requests().back();
  EXPECT_EQ(request.rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(request.header("Authorization").value_or(""), "Bearer tok-1");

  // A list is no book; a server error neither: flagged, the previous answer stays.
  for (auto answer :
       {FakeService::Response::json(200, "[]"), FakeService::Response::apiError(500, "boom")}) {
    service_->route("GET", "/company/smc-trades", answer);
    // Each load clears the flag as it starts, so on the second pass the wait below sees this
    // load's failure and not the one left by the first.
    book->loadCompanySmcTrades();
    ASSERT_TRUE(support::pumpUntil([&] { return book->view().failed; }));
    EXPECT_TRUE(book->view().answer.has_value());
  }
  // Refresh clears the flag as it starts.
  service_->route("GET", "/company/smc-trades", FakeService::Response::json(200, "{}"));
  book->loadCompanySmcTrades();
  EXPECT_FALSE(book->view().failed);
  // The previous answer stays in the view until the new one replaces it, so there is a value to
  // look into throughout, and it turns empty when "{}" arrives.
  ASSERT_TRUE(support::pumpUntil([&] { return book->view().answer->empty(); }));
  book.reset();
}

TEST_F(DashboardLoads, SmcBookNothingWithoutATokenNorForAnotherMemberNorAfterClosing) {
  auto slow = FakeService::Response::json(200, R"({"enabled":true})");
  slow.delay = 300ms;
  service_->route("GET", "/company/smc-trades", slow);
  auto book = std::make_unique<dashboard::CompanySmcTradeBookState>(requests());
  // The workspace changes while the answer is on its way: it is not this member's book.
  book->loadCompanySmcTrades();
  ASSERT_TRUE(service_->waitForRequests(1));
  // The request is already at the service, so its answer still comes back within the 600 ms below.
  // It must then be dropped quietly, neither kept nor flagged as a failure.
  session_.beginWorkspaceChange();
  support::pumpFor(600ms);
  EXPECT_FALSE(book->view().answer.has_value());
  EXPECT_FALSE(book->view().failed);

  // The book closes while its answer is on its way: nothing is delivered.
  book->loadCompanySmcTrades();
  ASSERT_TRUE(service_->waitForRequests(2));
  // Closes the book during the 300 ms its answer takes; the 600 ms that follow let the answer
  // arrive with no book left to receive it.
  book.reset();
  support::pumpFor(600ms);

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  book = std::make_unique<dashboard::CompanySmcTradeBookState>(requests());
  book->loadCompanySmcTrades();
  support::pumpFor(100ms);
  // The two requests are those made above; without a token the load sends none.
  EXPECT_EQ(service_->requestCount(), 2u);
  EXPECT_FALSE(book->view().answer.has_value());
  book.reset();
}

}  // namespace
