// The alert price source against the loopback exchange: the one all-symbol request, the backup
// exchanges when it fails or the limiter holds it back, and the back-off a ban or rate limit
// becomes when the backups have nothing.

#include "alerts/price/alert_price_source.h"

#include <gtest/gtest.h>

#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using support::FakeService;

// Used both to set up the exchange address and to count the requests that reached it, so the two
// cannot drift apart.
constexpr const char* kBinanceHost = "fapi.binance.com";

// Builds a market data context on a manual clock with its three exchange addresses pointing at the
// loopback exchange. A test sets the answers, may put failures into the limiter first, and then
// calls fetch(). Limiter, ticker cache and backups all hang on context_, so their state carries
// over between fetches until SetUp runs again.
class AlertPriceSourceTest : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    if (HasFatalFailure()) return;
    context_ = market_data::MarketDataContext::make(
        clock_, {exchange_->urlFor(kBinanceHost), exchange_->urlFor("www.okx.com"),
                 exchange_->urlFor("api.bybit.com")});
    // The backups start out empty, so a test gets prices from them only when it asks for them.
    backups(false);
  }

  // Only OKX ever has a price here, and Bybit answers with an empty list either way. A result of
  // BTCUSDT at 101 therefore proves that the OKX answer was used, with its BTC-USDT-SWAP renamed.
  void backups(bool withPrices) {
    exchange_->rest().route(
        "GET", "/api/v5/market/tickers",
        FakeService::Response::json(
            200,
            withPrices
                ? R"({"code":"0","data":[{"instId":"BTC-USDT-SWAP","last":"101","open24h":"100"}]})"
                : R"({"code":"0","data":[]})"));
    exchange_->rest().route(
        "GET", "/v5/market/tickers",
        FakeService::Response::json(200, R"({"retCode":0,"result":{"list":[]}})"));
  }

  // The result has two layers: an error means a back-off, and a value may still be empty, meaning
  // no prices this time. Source and handle stay in scope until the callback has run, because the
  // callback writes to a local variable.
  alerts::TickerPriceFetch fetch() {
    std::optional<alerts::TickerPriceFetch> result;
    alerts::AlertPriceSource source(context_);
    auto handle = source.fetchTickerPrices([&](alerts::TickerPriceFetch got) { result = got; });
    EXPECT_TRUE(support::pumpUntil([&] { return result.has_value(); }));
    // If the wait ran out, the expectation above has already failed the test, and an empty value
    // stands in for the answer.
    return result.value_or(alerts::TickerPriceFetch{});
  }

  size_t binanceRequests() const { return exchange_->requestsTo(kBinanceHost).size(); }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  market_data::MarketDataContext context_;
};

// Prices are accepted as text or as numbers. A symbol that is not text, a price that cannot be
// read and an element that is no object are skipped one by one, without losing the rest of the
// list.
TEST_F(AlertPriceSourceTest, AListAnswerGivesEveryReadablePriceAndCountsASuccess) {
  exchange_->rest().route(
      "GET", "/fapi/v1/ticker/price",
      FakeService::Response::json(
          200, R"([{"symbol":"BTCUSDT","price":"65000.5"},{"symbol":"ETHUSDT","price":3000},)"
               R"({"symbol":7,"price":"1"},{"symbol":"XUSDT","price":"n/a"},"junk"])"));
  // One earlier failure is needed to see the success reset the count to 0.
  context_.limiter->reportRestFailure();
  const auto got = fetch();
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(**got, (alerts::TickerPrices{{"BTCUSDT", 65000.5}, {"ETHUSDT", 3000}}));
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 0);
  // The prices also land in the shared ticker cache, not just in the result.
  EXPECT_EQ(context_.tickerCache->knownPrice("BTCUSDT"), 65000.5);
}

// A ban waits 300 seconds and a rate limit 60 unless Retry-After says otherwise, as with 17.
// Backup prices take the place of the back-off, and a 503 without them gives an empty value and no
// wait.
TEST_F(AlertPriceSourceTest, FailuresGiveBackupPricesNoneOrABackOff) {
  struct Case {
    const char* name;
    int status;
    std::optional<std::string> retryAfter;
    bool backupPrices;
    std::optional<std::chrono::seconds> backoff;  // else prices or none
    bool prices;
  };
  const Case cases[] = {
      {"ban without retry-after", 418, std::nullopt, false, std::chrono::seconds(300), false},
      {"rate limit without retry-after", 429, std::nullopt, false, std::chrono::seconds(60), false},
      {"rate limit with retry-after", 429, "17", false, std::chrono::seconds(17), false},
      {"rate limit with backups", 429, "17", true, std::nullopt, true},
      {"unavailable with backups", 503, std::nullopt, true, std::nullopt, true},
      {"unavailable without backups", 503, std::nullopt, false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh exchange, limiter and backup cache for each
    backups(c.backupPrices);
    FakeService::Response answer = FakeService::Response::json(c.status, "{}");
    if (c.retryAfter) answer.headers.push_back({"Retry-After", *c.retryAfter});
    exchange_->rest().route("GET", "/fapi/v1/ticker/price", answer);
    const auto got = fetch();
    // The failure counts even when the backups deliver prices, so good backups do not hide a
    // failing exchange from the limiter.
    EXPECT_EQ(context_.limiter->consecutiveFailures(), 1);
    if (c.backoff) {
      // Must be fatal, because reading the error of a result that holds a value is undefined.
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error().wait, *c.backoff);
      continue;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->has_value(), c.prices);
    if (c.prices) {
      EXPECT_EQ(**got, (alerts::TickerPrices{{"BTCUSDT", 101}}));
    }
  }
}

// A 200 answer of the wrong shape counts neither as a success nor as another failure: the count
// stays at the 1 set beforehand.
TEST_F(AlertPriceSourceTest, AnObjectForTheListGivesNoneAndNoSuccess) {
  exchange_->rest().route("GET", "/fapi/v1/ticker/price",
                          FakeService::Response::json(200, R"({"symbol":"BTCUSDT","price":"1"})"));
  context_.limiter->reportRestFailure();
  const auto got = fetch();
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->has_value());
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 1);
}

TEST_F(AlertPriceSourceTest, ABlockedLimiterIsServedByTheBackupsWithoutAnExchangeRequest) {
  // Two failures in a row make the limiter hold requests back, and it still does so after the ten
  // seconds that pass below.
  context_.limiter->reportRestFailure();
  context_.limiter->reportRestFailure();
  clock_->advance(std::chrono::seconds(10));
  backups(true);
  const auto got = fetch();
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(**got, (alerts::TickerPrices{{"BTCUSDT", 101}}));
  // The zero shows that the prices came without even trying the main exchange, and the limiter
  // lists OKX as a source in use.
  EXPECT_EQ(binanceRequests(), 0u);
  EXPECT_TRUE(context_.limiter->backupSourcesInUse().contains(market_data::BackupExchange::okx));
}

}  // namespace
