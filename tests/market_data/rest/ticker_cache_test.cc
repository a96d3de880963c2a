// The backup tickers (one shared fetch, kept for 4 s, OKX winning, the 5 % rule) and the futures
// exchange's 24-hour tickers against the loopback exchange.

#include "market_data/rest/ticker_cache.h"

#include "market_data/exchange_fixture.h"
#include "market_data/rest/binance_tickers.h"

namespace {

using namespace market_data;
using namespace market_data_test;
using namespace std::chrono_literals;

constexpr char kOkxTickers[] = "/api/v5/market/tickers";
constexpr char kBybitTickers[] = "/v5/market/tickers";
constexpr char kTickers24h[] = "/fapi/v1/ticker/24hr";

class TickerCacheTest : public ExchangeFixture {
 protected:
  // Both hosts get the same delay, so a test can keep the two answers back long enough to make a
  // second call while the first is still waiting.
  void serveBackups(std::chrono::milliseconds delay = 0ms) {
    for (auto [path, file] : {std::pair{kOkxTickers, "okx_tickers.json"},
                              std::pair{kBybitTickers, "bybit_tickers.json"}})
      exchange_->rest().route("GET", path,
                              {.status = 200,
                               .headers = {{"Content-Type", "application/json"}},
                               .body = fixture(file),
                               .delay = delay});
  }
  // A complete fetch asks each of the two hosts once and so adds 2 here; a fetch that leaves one
  // host out adds 1.
  size_t backupRequests() const {
    return requestsTo(kOkxHost, kOkxTickers) + requestsTo(kBybitHost, kBybitTickers);
  }
  // Turns the callback into a return value. A failed fetch also calls back, with an empty map, so
  // there is no separate error to unwrap.
  BackupTickers tickers() {
    return *await<BackupTickers>(
        [&](auto done) { return context_.tickerCache->fetchTickers(done); });
  }
};

TEST_F(TickerCacheTest, BothExchangesReadOkxWinning) {
  serveBackups();
  // The price must be known before the fetch, because the answers are compared with it: 301.5 /
  // 2000 is about 0.15, well beyond the 5 % that is tolerated, so ETHUSDT drops out below.
  context_.tickerCache->storePrice("ETHUSDT", 2000);  // OKX's 2301.5 is 15 % away
  const auto all = tickers();

  EXPECT_EQ(all.at("BTCUSDT"),
            (BackupTicker{{50000, 49000, 50500, 48800, 500000}, BackupExchange::okx}));
  // With OKX winning wherever both have a symbol, bybit as the source means OKX had no usable
  // entry for this one.
  EXPECT_EQ(all.at("SOLUSDT"),
            (BackupTicker{{101.25, 99.5, 101.25, 101.25, 810000000}, BackupExchange::bybit}));
  for (auto skipped : {"ETHUSDT", "ETHPERPUSDT", "ETHPERP", "ZEROUSDT", "BADUSDT", "BTC-USDUSDT"})
    EXPECT_FALSE(all.contains(skipped)) << skipped;
  EXPECT_EQ(requestsTo(kOkxHost, kOkxTickers), 1u);
  const auto okx = exchange_->requestsTo(kOkxHost).back();
  EXPECT_EQ(okx.query.at("instType"), "SWAP");
}

TEST_F(TickerCacheTest, OneFetchForConcurrentCallersKeptFourSeconds) {
  // The delay runs in real time while clock_ moves only by hand, so the second call below is made
  // before any answer can have been handled.
  serveBackups(300ms);
  std::optional<BackupTickers> first, second;
  auto a = context_.tickerCache->fetchTickers([&](BackupTickers t) { first = std::move(t); });
  clock_->advance(1s);
  auto b = context_.tickerCache->fetchTickers([&](BackupTickers t) { second = std::move(t); });
  ASSERT_TRUE(support::pumpUntil([&] { return first && second; }));
  EXPECT_EQ(*first, *second);
  // Two callers but one request per host: the second call joined the fetch under way.
  EXPECT_EQ(backupRequests(), 2u);

  // The answers arrived with the clock at 1 s. At 4 s they are 3 s old and are reused; the next
  // step takes them to 6 s, 5 s old, and both hosts are asked again.
  clock_->advance(3s);
  EXPECT_EQ(tickers(), *first);
  EXPECT_EQ(backupRequests(), 2u);
  clock_->advance(2s);
  EXPECT_EQ(tickers(), *first);
  EXPECT_EQ(backupRequests(), 4u);
}

TEST_F(TickerCacheTest, FailingExchangesGiveAnEmptyMapThatIsNotKept) {
  serve(kOkxTickers, 500, "{}");
  serve(kBybitTickers, 200, "not json");
  EXPECT_TRUE(tickers().empty());
  // The clock has not moved, so a kept empty map would be returned here without new requests. Two
  // calls to two hosts give the 4 below.
  EXPECT_TRUE(tickers().empty());
  EXPECT_EQ(backupRequests(), 4u);
  // A 429 from OKX pauses OKX alone.
  serve(kOkxTickers, 429, "{}", {{"Retry-After", "30"}});
  serve(kBybitTickers, 200, fixture("bybit_tickers.json"));
  EXPECT_TRUE(tickers().contains("SOLUSDT"));
  // Five seconds outlast the 4 s of keeping but not the 30 s pause. OKX therefore stays at 2 + 1 =
  // 3 requests, while Bybit reaches 2 + 1 + 1 = 4.
  clock_->advance(5s);
  EXPECT_TRUE(tickers().contains("SOLUSDT"));
  EXPECT_EQ(requestsTo(kOkxHost, kOkxTickers), 3u);
  EXPECT_EQ(requestsTo(kBybitHost, kBybitTickers), 4u);
}

TEST_F(TickerCacheTest, Binance24HourTickers) {
  serve(kTickers24h, 200, fixture("binance_24hr.json"), {{"x-mbx-used-weight-1m", "1300"}});
  auto quotes = *await<platform::Result<TickerQuotes>>(
      [&](auto done) { return fetch24hTickers(context_, done); });
  ASSERT_TRUE(quotes) << quotes.error().message;
  EXPECT_EQ(quotes->size(), 2u);
  EXPECT_EQ(quotes->at("BTCUSDT"), (TickerQuote{42500, 42000, 42700, 41800, 9.5e9}));
  EXPECT_EQ(quotes->at("ETHUSDT"), (TickerQuote{2300.1, 2250, 2300.1, 2300.1, 0}));
  // The weight of any answer reaches the host's shared state; the limiter hears nothing.
  EXPECT_EQ(context_.hostPause->usedWeight(kBinanceHost), 1300);
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 0);
  // A weight above 1199 holds the host's next requests for 10 s.
  EXPECT_EQ(context_.hostPause->weightHold(kBinanceHost), std::chrono::milliseconds(10'000));
  // Lets the hold run out, so that the failing requests below are sent at once.
  clock_->advance(std::chrono::seconds(10));

  // An HTTP error puts its status into the message; a 200 whose body is not a list has no status
  // worth telling and gives the bare name.
  const std::pair<int, std::string> failures[] = {{503, "Binance 24hr 503"}, {200, "Binance 24hr"}};
  for (const auto& [status, message] : failures) {
    serve(kTickers24h, status, status == 200 ? "{\"not\":\"a list\"}" : "{}");
    auto failed = *await<platform::Result<TickerQuotes>>(
        [&](auto done) { return fetch24hTickers(context_, done); });
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, message);
  }
}

}  // namespace
