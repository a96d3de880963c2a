// Candles against the loopback exchange under the real host names: the klines request, the
// backups and their order, the shared pause of a host after 429 and 418, the limiter's probes,
// time-outs, malformed answers and the composite timeframes.

#include "market_data/rest/exchange_kline_client.h"

#include "market_data/exchange_fixture.h"
#include "market_data/rest/binance_tickers.h"
#include "market_data/rest/futures_statistics.h"

namespace {

using namespace market_data;
using namespace market_data_test;
using namespace std::chrono_literals;

constexpr char kKlines[] = "/fapi/v1/klines";
constexpr char kOkxCandles[] = "/api/v5/market/candles";
constexpr char kOkxHistory[] = "/api/v5/market/history-candles";
constexpr char kBybitKline[] = "/v5/market/kline";

class KlineClientTest : public ExchangeFixture {
 protected:
  // The base class goes first, so the client is built from the context as the base leaves it. A
  // test that replaces context_ later has to build its own client.
  void SetUp() override {
    ExchangeFixture::SetUp();
    client_ = std::make_unique<ExchangeKlineClient>(context_);
  }

  // Waits for the one answer of a fetch. The result has two layers: the outer one carries an
  // ExchangeBackoffError when the caller has to wait, the inner one is empty when there are no
  // candles. Tests therefore look at fetched and *fetched separately. Only for fetches that can
  // finish without the manual clock moving.
  CandleFetch fetch(ExchangeKlineClient& client, std::string_view symbol,
                    std::string_view timeframe, CandleQuery query = {}) {
    return *await<CandleFetch>(
        [&](CandlesDone done) { return client.fetchCandles(symbol, timeframe, done, query); });
  }
  CandleFetch fetch(std::string_view symbol, std::string_view timeframe, CandleQuery query = {}) {
    return fetch(*client_, symbol, timeframe, query);
  }
  // Flattens both layers: a back-off, no candles and an empty list all count 0. A test that has to
  // tell these apart looks at the layers itself.
  static size_t count(const CandleFetch& fetched) {
    return fetched && *fetched ? (*fetched)->size() : 0;
  }
  // Milliseconds of the manual clock, so the end times sent to the client stay exact until a test
  // advances it.
  int64_t nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
        .count();
  }
  // With no request yet this gives an empty one, whose query.at() throws and so fails the test
  // instead of passing by accident.
  support::FakeService::Request lastRequestTo(const std::string& host) const {
    auto requests = exchange_->requestsTo(host);
    return requests.empty() ? support::FakeService::Request{} : requests.back();
  }

  std::unique_ptr<ExchangeKlineClient> client_;
};

TEST_F(KlineClientTest, KlinesRequestAnswerAndUsedWeight) {
  serve(kKlines, 200, fixture("binance_klines.json"), {{"X-MBX-USED-WEIGHT-1M", "1250"}});
  // Spaces around the symbol, the slash and lower case are all normalised away: the request below
  // carries BTCUSDT.
  auto candles = fetch(" btc/usdt ", "1h", {.limit = 600});

  ASSERT_EQ(count(candles), 2u);
  EXPECT_EQ((*candles)->front().openTimeMs, 1704067200000);
  EXPECT_EQ((*candles)->back().close, 42500.0);
  const auto request = lastRequestTo(kBinanceHost);
  // The whole map is compared, so a parameter too many fails as much as a missing one. No endTime
  // is sent when the query has none.
  EXPECT_EQ(request.query, (std::map<std::string, std::string>{
                               {"symbol", "BTCUSDT"}, {"interval", "1h"}, {"limit", "600"}}));
  for (const char* name : {"Authorization", "X-App-Corp-Id", "X-App-Site", "Cookie"})
    EXPECT_FALSE(request.header(name)) << name;
  // The weight is kept twice: by the client for its last answer, and by the shared pause for the
  // host. The second is what holds other clients.
  EXPECT_EQ(client_->lastUsedWeight(), 1250);
  EXPECT_EQ(context_.hostPause->usedWeight(kBinanceHost), 1250);
  // The newest close, 42500, becomes the known price, against which backup prices are later
  // judged.
  EXPECT_EQ(context_.tickerCache->knownPrice("BTCUSDT"), 42500.0);

  // An empty page is a list; an answer without the header forgets the weight; the end time
  // goes along when given. The weight above 1199 holds that next request for 10 s.
  serve(kKlines, 200, "[]");
  const size_t sent = exchange_->requestsTo(kBinanceHost).size();
  std::optional<CandleFetch> empty;
  // Called without the waiting helper because the clock has to move between the call and its
  // answer. The handle is kept in a variable since dropping it would silence the callback.
  auto held = client_->fetchCandles("BTCUSDT", "1h",
                                    [&](CandleFetch fetched) { empty = std::move(fetched); },
                                    {.limit = 300, .endTimeMs = 1704067199999});
  // Real time passes here while the manual clock stands still, so a request that was not held
  // would have arrived by now.
  support::pumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(exchange_->requestsTo(kBinanceHost).size(), sent) << "held";
  clock_->advance(std::chrono::seconds(10));
  ASSERT_TRUE(support::pumpUntil([&] { return empty.has_value(); }));
  ASSERT_TRUE(*empty && **empty);
  EXPECT_TRUE((**empty)->empty());
  EXPECT_EQ(lastRequestTo(kBinanceHost).query.at("endTime"), "1704067199999");
  // The earlier 1250 is gone: a client reports the weight of its latest answer, not the last one
  // seen.
  EXPECT_EQ(client_->lastUsedWeight(), std::nullopt);
}

TEST_F(KlineClientTest, BadAnswersGiveNoneWithoutCountingFailures) {
  // Text that breaks off, a short row, a bad number, an object in place of the list, and a refusal
  // with status 400. The exchange did answer in all five, which sets them apart from a 5xx or a
  // time-out.
  const std::pair<int, std::string> answers[] = {{200, "[[1704067200000,\"1\",\"2\""},
                                                 {200, fixture("binance_klines_short_row.json")},
                                                 {200, fixture("binance_klines_bad_number.json")},
                                                 {200, "{\"rows\":[]}"},
                                                 {400, fixture("binance_error.json")}};
  for (const auto& [status, body] : answers) {
    serve(kKlines, status, body);
    auto candles = fetch("BTCUSDT", "1h");
    // The outer layer holds a value: a bad answer is no reason to wait, there are just no candles.
    ASSERT_TRUE(candles) << body;
    EXPECT_FALSE(*candles) << body;
  }
  // Two counted failures are enough to block the limiter, so five bad answers in a row would show
  // here at once.
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 0);
  // The backups stand in for an exchange that fails or limits, not for one whose answer can't be
  // read.
  EXPECT_EQ(requestsTo(kOkxHost, kOkxCandles), 0u);

  serve(kKlines, 200, fixture("binance_klines_text_times.json"));
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);
}

TEST_F(KlineClientTest, SymbolsOutsideLettersAndDigitsAreNeverSent) {
  // The slash in BTC/USDT is removed, but the colon after it is refused. Likewise spaces are
  // dropped around a symbol and refused inside it. "e.th" shows that a dot is not quietly skipped
  // to give a valid name.
  for (auto symbol : {"BTC/USDT:USDT", "BTC&limit=1", "BTC USDT", "../x", "e.th"}) {
    auto candles = fetch(symbol, "1h");
    ASSERT_TRUE(candles) << symbol;
    EXPECT_FALSE(*candles) << symbol;
  }
  // The timeframe ends up in the query as well, so an unknown one is refused before a request is
  // built.
  EXPECT_FALSE(*fetch("BTCUSDT", "1h&x=1"));
  // Counted without a host, so that a refused symbol reaching a backup would show too.
  EXPECT_EQ(exchange_->rest().requestCount(), 0u);
}

TEST_F(KlineClientTest, TimeOutCountsOnTheLimiterAndOkxServes) {
  // The route takes the request and never answers; only the client's own time-out can end it.
  exchange_->rest().route("GET", kKlines, {.hang = true});
  serve(kOkxCandles, 200, fixture("okx_candles.json"));

  std::optional<CandleFetch> out;
  auto handle = client_->fetchCandles("ETH", "1h", [&](CandleFetch f) { out = std::move(f); });
  // The request has to arrive before the clock moves. Advancing earlier could start the time-out
  // from the later time, and it would then never run out.
  ASSERT_TRUE(exchange_->rest().waitForRequests(1));
  clock_->advance(ExchangeKlineClient::kKlinesTimeout);
  ASSERT_TRUE(support::pumpUntil([&] { return out.has_value(); }));

  ASSERT_EQ(count(*out), 2u);
  EXPECT_EQ((**out)->front().volume, 25000.25);  // the coin volume, not the contracts
  // A bare coin name is enough, and OKX gets its own spelling: ETH becomes ETH-USDT-SWAP and 1h
  // becomes 1H.
  EXPECT_EQ(lastRequestTo(kOkxHost).query.at("instId"), "ETH-USDT-SWAP");
  EXPECT_EQ(lastRequestTo(kOkxHost).query.at("bar"), "1H");
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 1);
  // One failure does not block the limiter, yet the backup is already recorded as in use because
  // its candles were shown.
  EXPECT_EQ(context_.limiter->backupSourcesInUse(), std::set{BackupExchange::okx});
}

TEST_F(KlineClientTest, WhileBlockedOneProbeEveryThirtySecondsAndTheBackupsMeanwhile) {
  serve(kKlines, 503, "{}");
  serve(kOkxCandles, 200, fixture("okx_candles.json"));
  // Two 503 answers in a row block the limiter. OKX serves both fetches, so the caller sees
  // candles throughout.
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);
  ASSERT_TRUE(context_.limiter->blocked());

  clock_->advance(10s);
  // Binance is well again from here on, but nobody finds out before a probe is due: the fetch at
  // 10 s still goes to OKX, whose count rises to 3.
  serve(kKlines, 200, fixture("binance_klines.json"));
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);
  EXPECT_EQ(requestsTo(kBinanceHost, kKlines), 2u);
  EXPECT_EQ(requestsTo(kOkxHost, kOkxCandles), 3u);

  // 10 s and 21 s make 31 s since the block, just past the 30 s between probes.
  clock_->advance(21s);
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);  // the probe succeeds and unblocks
  EXPECT_EQ(requestsTo(kBinanceHost, kKlines), 3u);
  EXPECT_EQ(requestsTo(kOkxHost, kOkxCandles), 3u);
  EXPECT_FALSE(context_.limiter->blocked());
  // Unblocking also clears the backups in use; a later success alone would not have to.
  EXPECT_TRUE(context_.limiter->backupSourcesInUse().empty());
}

TEST_F(KlineClientTest, RateLimitPausesTheHostForEveryCallerWhileTheBackupServes) {
  // The pause belongs to the context, not to the client that met the 429. Anything built on the
  // same context has to respect it.
  serve(kKlines, 429, "{}", {{"Retry-After", "7"}});
  serve(kOkxCandles, 200, fixture("okx_candles.json"));

  auto first = fetch("BTCUSDT", "1h");
  ASSERT_EQ(count(first), 2u);  // from OKX, nothing raised
  EXPECT_EQ(requestsTo(kBinanceHost, kKlines), 1u);

  // Inside the wait: another chart, and the 24-hour tickers, reach nothing on the host.
  ExchangeKlineClient otherChart(context_);
  // 6 s of the 7 s have passed. The other chart asks for another symbol and timeframe, so what
  // holds it is the host and not a repeated request.
  clock_->advance(6s);
  EXPECT_EQ(count(fetch(otherChart, "ETHUSDT", "4h")), 2u);
  auto tickers = *await<platform::Result<TickerQuotes>>(
      [&](auto done) { return fetch24hTickers(context_, done); });
  ASSERT_FALSE(tickers);
  // The tickers fail with the status of the pause although no request of theirs was sent; the
  // count below is still the single klines request.
  EXPECT_EQ(tickers.error().message, "Binance 24hr 429");
  EXPECT_EQ(exchange_->requestsTo(kBinanceHost).size(), 1u);

  // Once it has passed, the next request goes to the exchange again.
  clock_->advance(1s);
  serve(kKlines, 200, fixture("binance_klines.json"));
  // Calls held back by the pause are not failures. If they counted, two would block the limiter,
  // and this request at 7 s would have to wait for a probe at 30 s.
  EXPECT_EQ(count(fetch(otherChart, "BTCUSDT", "1h")), 2u);
  EXPECT_EQ(requestsTo(kBinanceHost, kKlines), 2u);
  EXPECT_FALSE(context_.limiter->blocked());
}

TEST_F(KlineClientTest, ABanIsNeverProbedBeforeItsRetryAfter) {
  // The 500 is the first failure and the 418 below the second, so the block and the ban begin at
  // the same moment.
  serve(kKlines, 500, "{}");
  EXPECT_FALSE(*fetch("BTCUSDT", "1h"));  // no backup: none
  serve(kKlines, 418, "{}", {{"Retry-After", "120"}});
  // Without a backup the wait itself reaches the caller, in the outer layer.
  EXPECT_EQ(fetch("BTCUSDT", "1h"), CandleFetch(std::unexpected(ExchangeBackoffError{120s})));
  ASSERT_TRUE(context_.limiter->blocked());

  // The limiter's own probe would be due after 30 s, but the ban holds until 120 s.
  serve(kKlines, 200, fixture("binance_klines.json"));
  clock_->advance(31s);
  // The wait is what remains, not what was announced: 120 s less 31 s is 89 s.
  EXPECT_EQ(fetch("BTCUSDT", "1h"), CandleFetch(std::unexpected(ExchangeBackoffError{89s})));
  clock_->advance(88s);
  // At 119 s the call is still turned away. It must not use up the limiter's probe either: a
  // granted probe starts another 30 s, and the one at 120 s would then be refused. The pause
  // therefore has to be looked at before the limiter is asked.
  EXPECT_FALSE(fetch("BTCUSDT", "1h"));
  EXPECT_EQ(requestsTo(kBinanceHost, kKlines), 2u);

  clock_->advance(1s);
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);  // the probe, and it unblocks
  EXPECT_EQ(requestsTo(kBinanceHost, kKlines), 3u);
  EXPECT_FALSE(context_.limiter->blocked());
}

TEST_F(KlineClientTest, WithoutABackupTheWaitOfTheAnswer) {
  // A 429 without Retry-After waits 60 s and a 418 waits 300 s. A text that is no number, such as
  // "later", counts as no header at all. A 503 brings no wait, only an empty inner layer.
  struct Case {
    int status;
    std::optional<std::string> retryAfter;
    std::optional<std::chrono::seconds> wait;  // none: no candles, nothing raised
  } cases[] = {{429, "7", 7s},
               {429, std::nullopt, 60s},
               {418, std::nullopt, 300s},
               {418, "later", 300s},
               {503, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    // Each case needs its own context: the pause left by the case before would hold the request,
    // and its wait would be reported instead. The client is built anew for the same reason.
    context_ = freshContext();
    ExchangeKlineClient client(context_);
    support::FakeService::Headers headers;
    if (c.retryAfter) headers.emplace_back("Retry-After", *c.retryAfter);
    serve(kKlines, c.status, "{}", headers);
    auto fetched = fetch(client, "BTCUSDT", "15m");
    if (c.wait) {
      ASSERT_FALSE(fetched) << c.status;
      EXPECT_EQ(fetched.error().wait, *c.wait) << c.status;
    } else {
      ASSERT_TRUE(fetched) << c.status;
      EXPECT_FALSE(*fetched) << c.status;
    }
  }
}

TEST_F(KlineClientTest, ImplausibleBackupPricesAreRefused) {
  serve(kKlines, 503, "{}");
  serve(kOkxCandles, 200, fixture("okx_candles.json"));  // newest close 42490
  serve(kBybitKline, 200, fixture("bybit_klines.json"));
  // The known price is set by hand because Binance never answers here. 42490 lies 2490 above
  // 40000, more than the 5 % allowed.
  context_.tickerCache->storePrice("BTCUSDT", 40000);  // 6.2 % below

  EXPECT_FALSE(*fetch("BTCUSDT", "1h"));
  EXPECT_EQ(requestsTo(kBybitHost, kBybitKline), 0u);  // OKX served a list: Bybit is not asked
  // Candles that were refused are not shown to anyone, so OKX is not recorded as in use.
  EXPECT_TRUE(context_.limiter->backupSourcesInUse().empty());

  // Now the same candles are 490 off 42000, about 1.2 %, and pass.
  context_.tickerCache->storePrice("BTCUSDT", 42000);
  EXPECT_EQ(count(fetch("BTCUSDT", "1h")), 2u);
}

TEST_F(KlineClientTest, BackupOrderAndRequests) {
  serve(kKlines, 503, "{}");
  // Both backups offer tickers, since the choice of the candle source depends on which of them
  // supplied the coin's ticker.
  serve("/v5/market/tickers", 200, fixture("bybit_tickers.json"));
  serve("/api/v5/market/tickers", 200, fixture("okx_tickers.json"));
  serve(kOkxCandles, 200, fixture("okx_candles.json"));
  serve(kBybitKline, 200, fixture("bybit_klines.json"));

  // SOL's backup ticker came from Bybit: OKX is never asked for it.
  auto sol = fetch("SOL", "1h", {.limit = 1500, .endTimeMs = nowMs() - 1});
  ASSERT_EQ(count(sol), 2u);
  EXPECT_EQ((*sol)->front().volume, 61000.4);
  EXPECT_EQ(requestsTo(kOkxHost, kOkxCandles), 0u);
  const auto bybit = lastRequestTo(kBybitHost);
  // The limit is cut to what one Bybit request takes, 1000 of the 1500 asked, and 1h is written as
  // 60 minutes. The end time goes along unchanged.
  EXPECT_EQ(bybit.query,
            (std::map<std::string, std::string>{{"category", "linear"},
                                                {"symbol", "SOLUSDT"},
                                                {"interval", "60"},
                                                {"limit", "1000"},
                                                {"end", std::to_string(nowMs() - 1)}}));
  EXPECT_EQ(context_.limiter->backupSourcesInUse(), std::set{BackupExchange::bybit});

  // Recent candles from OKX's recent endpoint; older ones from its history endpoint, as far
  // back as asked.
  const int64_t recentEnd = nowMs() - 3'600'000;
  ASSERT_EQ(count(fetch("BTC", "1h", {.limit = 600, .endTimeMs = recentEnd})), 2u);
  auto recent = lastRequestTo(kOkxHost);
  EXPECT_EQ(recent.path, kOkxCandles);
  // 600 is cut to 300 on the recent endpoint; on the history endpoint further down 300 is cut to
  // 100.
  EXPECT_EQ(recent.query.at("limit"), "300");
  // OKX returns candles strictly older than "after", so one millisecond is added. Without it a
  // candle opening exactly at the end time would be lost.
  EXPECT_EQ(recent.query.at("after"), std::to_string(recentEnd + 1));

  serve(kOkxHistory, 200, fixture("okx_candles.json"));
  // The LL matters: 90 days are 7,776,000,000 ms, too many for a 32-bit int.
  const int64_t quarterAgo = nowMs() - 90LL * 86'400'000;
  ASSERT_EQ(count(fetch("BTC", "1h", {.limit = 300, .endTimeMs = quarterAgo})), 2u);
  auto older = lastRequestTo(kOkxHost);
  EXPECT_EQ(older.path, kOkxHistory);
  EXPECT_EQ(older.query.at("limit"), "100");
  EXPECT_EQ(older.query.at("bar"), "1H");

  // Neither backup has "8h" or "3d".
  const auto okxCandleRequests =
      requestsTo(kOkxHost, kOkxCandles) + requestsTo(kOkxHost, kOkxHistory);
  // An unsupported timeframe gives none without a request. The counts stay as they were: one for
  // Bybit, from SOL, and the OKX total taken above.
  EXPECT_FALSE(*fetch("BTC", "8h"));
  EXPECT_FALSE(*fetch("BTC", "3d"));
  EXPECT_EQ(requestsTo(kBybitHost, kBybitKline), 1u);
  EXPECT_EQ(requestsTo(kOkxHost, kOkxCandles) + requestsTo(kOkxHost, kOkxHistory),
            okxCandleRequests);
}

TEST_F(KlineClientTest, CompositeTimeframesAskForBaseCandles) {
  serve(kKlines, 200, fixture("binance_klines.json"));  // days 19,723 and 19,724
  struct Case {
    std::string_view timeframe;
    int limit;
    std::string_view interval;
    // The expected limits fit one bucket more than asked, with a limit of 0 taken as 1: 2 x 301 =
    // 602 days and 5 x 2 = 10 days. For 1y, 12 x 301 = 3612 months is cut to 1500.
    std::string_view asked;
  } cases[] = {{"2d", 300, "1d", "602"}, {"1y", 300, "1M", "1500"}, {"5d", 0, "1d", "10"}};
  for (const auto& c : cases) {
    auto candles = fetch("BTCUSDT", c.timeframe, {.limit = c.limit});
    ASSERT_TRUE(candles && *candles) << c.timeframe;
    const auto request = lastRequestTo(kBinanceHost);
    EXPECT_EQ(request.query.at("interval"), c.interval) << c.timeframe;
    EXPECT_EQ(request.query.at("limit"), c.asked) << c.timeframe;
  }
  // Fewer candles than asked: the first bucket stays even though it is partial.
  auto twoDay = fetch("BTCUSDT", "2d", {.limit = 300});
  ASSERT_EQ(count(twoDay), 1u);
  // Two-day buckets start on odd day numbers, so 19,723 and 19,724 share one. Its open time is
  // that of the first day, and its volume is the sum of both.
  EXPECT_EQ((*twoDay)->front().openTimeMs, 19'723LL * 86'400'000);
  EXPECT_DOUBLE_EQ((*twoDay)->front().volume, 2734.817);
}

TEST_F(KlineClientTest, DroppingTheHandleSilencesTheFetch) {
  serve(kKlines, 200, fixture("binance_klines.json"));
  bool called = false;
  {
    // The handle dies at the closing brace, before events are pumped again, so no answer can have
    // been delivered yet.
    auto handle = client_->fetchCandles("BTCUSDT", "1h", [&](CandleFetch) { called = true; });
  }
  // The route has a good answer ready. The callback stays silent because of the dropped handle,
  // not for lack of something to deliver.
  support::pumpFor(200ms);
  EXPECT_FALSE(called);
}

// A high used weight reported to one client holds every request to the host for 10 s: the
// member's timeframe change on another client and a statistics load 0.35 s later both wait.
TEST_F(KlineClientTest, AHighUsedWeightHoldsEveryRequestToTheHost) {
  // The header name is in lower case here and in capitals in the first test; the weight is read
  // either way.
  serve(kKlines, 200, fixture("binance_klines.json"), {{"x-mbx-used-weight-1m", "2081"}});
  serve("/fapi/v1/premiumIndex", 200, R"({"lastFundingRate":"0.0001","nextFundingTime":1})");
  ASSERT_EQ(count(fetch("BTCUSDT", "1h", {.limit = 2})), 2u);
  EXPECT_EQ(usedWeightPause(client_->lastUsedWeight()), kUsedWeightPause);
  const size_t sent = exchange_->requestsTo(kBinanceHost).size();

  clock_->advance(std::chrono::milliseconds(350));
  // The new clients share nothing with client_ but the context, so the hold can only reach them
  // through it.
  ExchangeKlineClient timeframeChange(context_);
  market_data::FuturesStatisticsClient statistics(context_);
  std::optional<CandleFetch> candles;
  std::optional<market_data::StatFetch<market_data::PremiumIndex>> premium;
  auto load = timeframeChange.fetchCandles(
      "BTCUSDT", "4h", [&](CandleFetch fetched) { candles = std::move(fetched); }, {.limit = 600});
  auto stats =
      statistics.fetchPremiumIndex("BTCUSDT", [&](auto answer) { premium = std::move(answer); });
  support::pumpFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(candles || premium);
  // 350 ms and 9,600 ms make 9,950 ms, still inside the hold. The 50 ms further down complete the
  // 10 s exactly and release both requests.
  clock_->advance(std::chrono::milliseconds(9'600));
  support::pumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(exchange_->requestsTo(kBinanceHost).size(), sent) << "nothing inside the 10 s";
  clock_->advance(std::chrono::milliseconds(50));
  ASSERT_TRUE(support::pumpUntil([&] { return candles && premium; }));
  EXPECT_EQ(count(*candles), 2u);
  EXPECT_TRUE(*premium && **premium);
  // One request per caller: waiting neither drops a request nor sends it twice.
  EXPECT_EQ(exchange_->requestsTo(kBinanceHost).size(), sent + 2);
  EXPECT_FALSE(context_.limiter->blocked()) << "a hold is no failure";
}

}  // namespace
