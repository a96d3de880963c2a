// The live price hub against the loopback exchange: one combined stream for all subscribers,
// reconnects, the silence watchdog, backup polling, the background, and the split across
// connections at the exchange's limit.

#include "market_data/streams/live_price_stream_hub.h"

#include "market_data/rest/exchange_kline_client.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using market_data::BackupExchange;
using market_data::LivePriceStreamHub;
using market_data::MiniTickerStream;
using support::FakeService;
using namespace std::chrono_literals;

// The symbols travel in the query, so this one path serves every connection of the hub and tests
// tell connections apart by their queries.
constexpr const char* kStream = "/market/stream";

// Derives the other prices from last, so a test needs to give one number: last 100 makes open 99,
// high 101 and low 98. The doubled braces are fmt's escape for literal ones.
std::string ticker(const std::string& symbol, double last, bool enveloped = true) {
  auto data = fmt::format(
      R"({{"e":"24hrMiniTicker","E":1,"s":"{}","c":"{}","o":"{}","h":"{}","l":"{}","v":"1","q":"2"}})",
      symbol, last, last - 1, last + 1, last - 2);
  return enveloped ? fmt::format(R"({{"stream":"x@miniTicker","data":{}}})", data) : data;
}

TEST(MiniTickerStream, ReadsTickersBareOrEnveloped) {
  auto read = MiniTickerStream::read(ticker("btcusdt", 100));
  ASSERT_TRUE(read);
  // The symbol came in as btcusdt; the reader returns it in upper case, the form in which quotes
  // are looked up.
  EXPECT_EQ(read->first, "BTCUSDT");
  EXPECT_EQ(read->second.last, 100);
  EXPECT_EQ(read->second.open, 99);
  EXPECT_TRUE(MiniTickerStream::read(ticker("ETHUSDT", 5, false)));
  // In order: no symbol, no open price, an empty symbol, a character that does not belong in a
  // symbol, JSON that is not an object, and text that is not JSON. Each gives an empty result
  // instead of an exception or a half-filled quote.
  const std::string refused[] = {R"({"data":{"c":"1","o":"1"}})",
                                 R"({"s":"BTCUSDT","c":"1"})",
                                 R"({"s":"","c":"1","o":"1"})",
                                 R"({"s":"BTC&x","c":"1","o":"1"})",
                                 "[1]",
                                 "nope"};
  for (const auto& text : refused) EXPECT_FALSE(MiniTickerStream::read(text)) << text;
}

TEST(MiniTickerStream, SplitsAtTheExchangesLimit) {
  std::vector<std::string> symbols;
  // One symbol more than a connection carries: C0 to C1023 fill the first address and C1024 is
  // left alone in the second, which also shows that the given order is kept.
  for (int i = 0; i < 1025; ++i) symbols.push_back(fmt::format("C{}USDT", i));
  auto addresses = MiniTickerStream::addresses("wss://h", symbols);
  ASSERT_EQ(addresses.size(), 2u);
  EXPECT_TRUE(addresses[0].starts_with("wss://h/market/stream?streams=c0usdt@miniTicker/"));
  // Each stream name holds exactly one @, so counting them counts the streams.
  EXPECT_EQ(std::ranges::count(addresses[0], '@'), 1024);
  EXPECT_EQ(addresses[1], "wss://h/market/stream?streams=c1024usdt@miniTicker");
}

class LivePriceHubTest : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be checked here
    // before exchange_ is used.
    if (HasFatalFailure()) return;
    exchange_->addStream(kStream);
    // The seed for the whole market. DOGEUSDT is subscribed by few tests, so its quote shows that
    // the seed is not cut down to the watched symbols.
    exchange_->rest().route(
        "GET", "/fapi/v1/ticker/24hr",
        FakeService::Response::json(
            200, R"([{"symbol":"BTCUSDT","lastPrice":"90","openPrice":"80"},)"
                 R"({"symbol":"DOGEUSDT","lastPrice":"0.1","openPrice":"0.1"}])"));
    exchange_->rest().route(
        "GET", "/api/v5/market/tickers",
        FakeService::Response::json(
            200,
            R"({"code":"0","data":[{"instId":"BTC-USDT-SWAP","last":"101","open24h":"100"}]})"));
    // BTCUSDT is offered by both backups and ETHUSDT by this one alone, so a test can see OKX win
    // the first and Bybit fill in the second.
    exchange_->rest().route(
        "GET", "/v5/market/tickers",
        FakeService::Response::json(
            200,
            R"({"retCode":0,"result":{"list":[{"symbol":"ETHUSDT","lastPrice":"51",)"
            R"("prevPrice24h":"50"},{"symbol":"BTCUSDT","lastPrice":"100.5","prevPrice24h":"99"}]}})"));
    market_data::ExchangeEndpoints endpoints{exchange_->urlFor("fapi.binance.com"),
                                             exchange_->urlFor("www.okx.com"),
                                             exchange_->urlFor("api.bybit.com")};
    // A new context for each test keeps limiter failures, host pauses and known prices from
    // leaking into the next one.
    context_ = market_data::MarketDataContext::make(clock_, endpoints);
  }

  // The connection limit is a parameter so that a split can be tested with a handful of symbols
  // instead of more than a thousand.
  std::shared_ptr<LivePriceStreamHub> makeHub(size_t perConnection = 1024) {
    LivePriceStreamHub::Options options;
    options.context = context_;
    options.webSocketBase = exchange_->streamUrl();
    // Real sockets; each one's message handler is kept, so a test can play a frame that was
    // already queued when its socket was replaced.
    options.channels = [this](std::string address, platform::WebSocketHandlers handlers) {
      // The handler has to be copied before the next line moves handlers away. The order of this
      // list is the order in which sockets were made, so index 1 is the second socket.
      delivered_.push_back(handlers.onText);
      return market_data::defaultChannelFactory()(std::move(address), std::move(handlers));
    };
    // The middle of the random range leaves the back-off without jitter, so the first wait is
    // exactly 2000 ms and tests can step up to its very edge.
    options.backoff.random = [] { return 0.5; };
    options.lifecycle = &lifecycle_;
    options.streamsPerConnection = perConnection;
    return LivePriceStreamHub::create(std::move(options));
  }

  // Lists every handshake so far, closed connections included, so its size counts openings and
  // back() is the latest set of streams.
  std::vector<std::string> queries() const {
    std::vector<std::string> out;
    for (const auto& handshake : exchange_->handshakes(kStream)) out.push_back(handshake.rawQuery);
    return out;
  }
  size_t requestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : exchange_->rest().requests()) count += request.path == path;
    return count;
  }
  // Waits for exactly this many open sockets. After a reopening it thereby also waits for the
  // replaced socket to close, and openWith(0) waits for all of them to go.
  bool openWith(size_t count) {
    return support::pumpUntil([&] { return exchange_->openConnections(kStream) == count; });
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  market_data::MarketDataContext context_;
  // The hub is given only the address of this object, so it has to outlive the hub; the hubs are
  // locals of the test bodies and go before the fixture does.
  market_data::AppLifecycleEvents lifecycle_;
  // Only the addresses count. Two separate members give two distinct keys, and the values are
  // never read.
  int chart_ = 0, panel_ = 0;                                // two subscribers' identities
  std::vector<std::function<void(std::string)>> delivered_;  // per socket opened, oldest first
};

TEST_F(LivePriceHubTest, SubscribersShareOneStreamThatReopensOnlyForANewUnion) {
  auto hub = makeHub();
  hub->updateSymbolSubscription(&chart_, {"BTC/USDT"});
  hub->updateSymbolSubscription(&panel_, {"btcusdt"});
  ASSERT_TRUE(openWith(1));
  // Absence cannot be waited for, so the loop runs a little longer to give an unwanted second
  // connection the time to show up.
  support::pumpFor(50ms);
  EXPECT_EQ(queries(), std::vector<std::string>{"streams=btcusdt@miniTicker"});

  // The call replaces the panel's whole list. BTC/USDT:USDT is one more spelling of BTCUSDT, so
  // the union grows by ETHUSDT alone.
  hub->updateSymbolSubscription(&panel_, {"ETHUSDT", "BTC/USDT:USDT"});
  ASSERT_TRUE(exchange_->waitForConnections(kStream, 2));
  ASSERT_TRUE(openWith(1));
  // The generation changes with the union of symbols; the checks below compare it before and after
  // a reordering and a real change.
  const auto generation = hub->generation();
  hub->updateSymbolSubscription(&panel_, {"BTCUSDT", "ETHUSDT"});  // the same union reordered
  support::pumpFor(50ms);
  EXPECT_EQ(hub->generation(), generation);
  EXPECT_EQ(queries().size(), 2u);

  // The chart gives up BTCUSDT, but the panel still holds it, so it stays in the union and in the
  // query, which lists the symbols in sorted order.
  hub->updateSymbolSubscription(&chart_, {"SOLUSDT"});
  EXPECT_GT(hub->generation(), generation);
  ASSERT_TRUE(exchange_->waitForConnections(kStream, 3));
  ASSERT_TRUE(openWith(1)) << "the old socket is closed";
  EXPECT_EQ(queries().back(), "streams=btcusdt@miniTicker/ethusdt@miniTicker/solusdt@miniTicker");

  exchange_->sendFrame(kStream, ticker("SOLUSDT", 150));
  ASSERT_TRUE(support::pumpUntil([&] { return hub->quotes().contains("SOLUSDT"); }));
  // A frame of the replaced socket that was still on its way changes nothing.
  ASSERT_EQ(delivered_.size(), 3u);
  // Socket 1 carried BTCUSDT and ETHUSDT for the previous union. Both frames are well formed, so
  // only their outdated origin can be the reason to drop them.
  delivered_[1](ticker("SOLUSDT", 1));
  delivered_[1](ticker("ETHUSDT", 1));
  EXPECT_EQ(hub->quotes().at("SOLUSDT").last, 150);
  // ETHUSDT is not in the seed, so any quote for it could only have come from the stale frame.
  EXPECT_FALSE(hub->quotes().contains("ETHUSDT"));
  // Stream prices are passed on to the ticker cache as well, where backup prices are checked
  // against them.
  EXPECT_EQ(context_.tickerCache->knownPrice("SOLUSDT"), 150);
  EXPECT_EQ(hub->quotes().at("DOGEUSDT").last, 0.1) << "seeded for the whole market";
  EXPECT_EQ(requestsTo("/fapi/v1/ticker/24hr"), 1u) << "seeded once";

  // The last subscriber gone: the stream stops, every timer ends, quotes stay.
  hub->removeSymbolSubscriber(&chart_);
  // The stream ends only here, when the union becomes empty; after the first removal the panel's
  // symbols still needed it.
  hub->removeSymbolSubscriber(&panel_);
  ASSERT_TRUE(openWith(0));
  EXPECT_EQ(clock_->pendingTimers(), 0u);
  EXPECT_TRUE(hub->quotes().contains("SOLUSDT"));
}

TEST_F(LivePriceHubTest, AClosedStreamReconnectsAfterTheBackOffAndCountsAFailure) {
  auto hub = makeHub();
  hub->updateSymbolSubscription(&chart_, {"BTCUSDT"});
  ASSERT_TRUE(openWith(1));
  const auto generation = hub->generation();
  exchange_->closeStream(kStream, 1001);
  // The failure is recorded when the close is handled. Waiting for it makes sure that the
  // reconnect timer is measured from here and not from a clock already moved on.
  ASSERT_TRUE(support::pumpUntil([&] { return context_.limiter->consecutiveFailures() == 1; }));
  // The first wait is 2 s: at 1999 ms there is still one handshake, and the single millisecond
  // that follows brings the second.
  clock_->advance(1999ms);
  support::pumpFor(50ms);
  EXPECT_EQ(queries().size(), 1u);
  clock_->advance(1ms);
  ASSERT_TRUE(exchange_->waitForConnections(kStream, 2));
  EXPECT_EQ(hub->generation(), generation) << "a reconnect keeps the generation";
  // The reconnected socket delivers under the same generation.
  ASSERT_TRUE(openWith(1));
  exchange_->sendFrame(kStream, ticker("BTCUSDT", 7));
  ASSERT_TRUE(support::pumpUntil([&] { return hub->quotes().at("BTCUSDT").last == 7; }));
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 1) << "a stream message is no REST success";
}

TEST_F(LivePriceHubTest, SilenceSwitchesToBackupPollingAndOnlyTheRestProbeSwitchesBack) {
  exchange_->rest().route("GET", "/fapi/v1/ping", FakeService::Response::json(200, "{}"));
  auto hub = makeHub();
  // One symbol for each outcome: OKX has BTCUSDT, only Bybit has ETHUSDT, and neither has XRPUSDT.
  hub->updateSymbolSubscription(&chart_, {"BTCUSDT", "ETHUSDT", "XRPUSDT"});
  ASSERT_TRUE(openWith(1));
  ASSERT_TRUE(support::pumpUntil([&] { return hub->quotes().contains("BTCUSDT"); }));
  // Each 60 s without a message counts as one failure, and the second in a row blocks REST, which
  // in turn starts the backup polling.
  clock_->advance(60s);
  EXPECT_EQ(context_.limiter->consecutiveFailures(), 1);
  EXPECT_FALSE(context_.limiter->blocked());
  clock_->advance(60s);
  ASSERT_TRUE(context_.limiter->blocked());
  ASSERT_TRUE(support::pumpUntil([&] { return hub->backupPolled(); }));
  EXPECT_EQ(hub->backupSources().at("BTCUSDT"), BackupExchange::okx);
  EXPECT_EQ(hub->backupSources().at("ETHUSDT"), BackupExchange::bybit);
  EXPECT_EQ(hub->quotes().at("ETHUSDT").last, 51);
  // XRPUSDT becomes unavailable only after a finished round in which no backup had it, hence the
  // wait for backupPolled() above.
  EXPECT_TRUE(hub->isSymbolUnavailable("XRPUSDT"));
  EXPECT_FALSE(hub->isSymbolUnavailable("ETHUSDT"));
  EXPECT_EQ(exchange_->openConnections(kStream), 1u) << "the watchdog does not reconnect";
  const size_t polls = requestsTo("/v5/market/tickers");
  // The next poll comes after 5 s. As the cache keeps tickers for 4 s, the poll leads to a real
  // request that the count can see.
  clock_->advance(5s);
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/v5/market/tickers") > polls; }));

  // The stream speaks again: its symbol is live, but the REST host is still untried.
  exchange_->sendFrame(kStream, ticker("BTCUSDT", 102));
  // 102 is neither the seed's 90 nor the backup's 101, so seeing it proves that the frame itself
  // was applied.
  ASSERT_TRUE(support::pumpUntil([&] { return hub->quotes().at("BTCUSDT").last == 102; }));
  EXPECT_TRUE(context_.limiter->blocked());
  EXPECT_FALSE(hub->backupSources().contains("BTCUSDT"));
  EXPECT_EQ(hub->backupSources().at("ETHUSDT"), BackupExchange::bybit);
  EXPECT_EQ(requestsTo("/fapi/v1/ping"), 0u) << "no probe within 30 s of the block";

  // 30 s after the block the probe goes out; its answer unblocks REST.
  clock_->advance(25s);
  ASSERT_TRUE(support::pumpUntil([&] { return !context_.limiter->blocked(); }));
  EXPECT_EQ(requestsTo("/fapi/v1/ping"), 1u);
  // Unblocking ends the backup mode as a whole: the sources are forgotten, and XRPUSDT is no
  // longer marked as missing although no quote for it has come.
  EXPECT_TRUE(hub->backupSources().empty());
  EXPECT_FALSE(hub->isSymbolUnavailable("XRPUSDT"));
  const size_t after = requestsTo("/v5/market/tickers");
  // Ten seconds would hold two more polls, so an unchanged count means that the timer is gone and
  // not merely late.
  clock_->advance(10s);
  support::pumpFor(100ms);
  EXPECT_EQ(requestsTo("/v5/market/tickers"), after) << "polling stopped";
}

TEST_F(LivePriceHubTest, TheBackgroundStopsTheStreamAndTheReturnReseedsAndReopens) {
  auto hub = makeHub();
  hub->updateSymbolSubscription(&chart_, {"BTCUSDT"});
  ASSERT_TRUE(openWith(1));
  // The first seed request has to be counted before the stream is hidden; otherwise a late one
  // could pass for the reseeding checked at the end.
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/fapi/v1/ticker/24hr") == 1; }));
  lifecycle_.report(market_data::AppLifecycleEvent::hidden);
  ASSERT_TRUE(openWith(0));
  EXPECT_EQ(clock_->pendingTimers(), 0u);
  // The subscription is recorded although nothing opens, and the query after the return contains
  // it.
  hub->updateSymbolSubscription(&panel_, {"ETHUSDT"});
  support::pumpFor(50ms);
  EXPECT_EQ(exchange_->handshakes(kStream).size(), 1u) << "nothing opens in the background";
  lifecycle_.report(market_data::AppLifecycleEvent::resumed);
  ASSERT_TRUE(exchange_->waitForConnections(kStream, 2));
  EXPECT_EQ(queries().back(), "streams=btcusdt@miniTicker/ethusdt@miniTicker");
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/fapi/v1/ticker/24hr") == 2; }));
}

TEST_F(LivePriceHubTest, ALargeWatchListIsSplitAcrossConnections) {
  auto hub = makeHub(2);
  // With two streams per connection, five symbols need 2 + 2 + 1, three connections.
  hub->updateSymbolSubscription(&chart_, {"ADAUSDT", "BTCUSDT", "DOGEUSDT", "ETHUSDT", "SOLUSDT"});
  ASSERT_TRUE(openWith(3));
  auto open = exchange_->openQueries(kStream);
  // The three sockets open independently, so their order is not fixed and has to be sorted before
  // comparing.
  std::ranges::sort(open);
  EXPECT_EQ(open, (std::vector<std::string>{"streams=adausdt@miniTicker/btcusdt@miniTicker",
                                            "streams=dogeusdt@miniTicker/ethusdt@miniTicker",
                                            "streams=solusdt@miniTicker"}));
  // solusdt and adausdt stand in the queries of different connections, so this shows separate
  // sockets feeding one map of quotes.
  exchange_->sendFrame(kStream, ticker("SOLUSDT", 3), "solusdt");
  exchange_->sendFrame(kStream, ticker("ADAUSDT", 5), "adausdt");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return hub->quotes().contains("SOLUSDT") && hub->quotes().contains("ADAUSDT"); }));
  // One dropped connection brings the set back together.
  exchange_->closeStream(kStream, 1011);
  // The hub takes down the remaining sockets too and opens the set again after one shared back-off
  // of 2 s, so the count passes through 0.
  ASSERT_TRUE(support::pumpUntil([&] { return hub->openConnections() == 0; }));
  clock_->advance(2s);
  ASSERT_TRUE(openWith(3));
}

// The futures REST host is down while the stream runs: stream messages never unblock it, so a
// chart asking for candles every second reaches the host once per 30 s and the backups serve.
TEST_F(LivePriceHubTest, ADownRestHostIsProbedOncePerThirtySecondsWhileTheStreamRuns) {
  // Replaces the answers set up by the fixture before the hub exists, so that even its first seed
  // request fails.
  for (const char* path : {"/fapi/v1/klines", "/fapi/v1/ping", "/fapi/v1/ticker/24hr"})
    exchange_->rest().route("GET", path, FakeService::Response::json(503, "{}"));
  exchange_->rest().route(
      "GET", "/api/v5/market/candles",
      FakeService::Response::json(
          200, R"({"code":"0","data":[["1704067200000","50","51","49","50","1","2","3","1"]]})"));
  auto hub = makeHub();
  hub->updateSymbolSubscription(&chart_, {"BTCUSDT"});
  ASSERT_TRUE(openWith(1));
  market_data::ExchangeKlineClient client(context_);
  // Counts candles and pings only, the two kinds of request that can serve as a probe. The seed's
  // ticker requests are left out, as they would blur the limit checked below.
  const auto binance = [&] {
    size_t count = 0;
    for (const auto& request : exchange_->requestsTo("fapi.binance.com"))
      count += request.path == "/fapi/v1/klines" || request.path == "/fapi/v1/ping";
    return count;
  };
  size_t served = 0;
  for (int second = 0; second < 120; ++second) {
    // A frame every second keeps the silence watchdog quiet, so the failures that block the host
    // come from REST alone.
    exchange_->sendFrame(kStream, ticker("BTCUSDT", 100 + second % 3));
    std::optional<market_data::CandleFetch> answer;
    auto fetch = client.fetchCandles("SOLUSDT", "1h", [&](auto a) { answer = std::move(a); });
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    // Each test guards the next dereference: first the fetch result, then the candles within it,
    // then whether there are any. The order must stay as it is.
    served += *answer && **answer && !(**answer)->empty();
    clock_->advance(1s);
  }
  EXPECT_TRUE(context_.limiter->blocked());
  // Two failures block it, then one probe per 30 s (by the chart or the hub, never both).
  EXPECT_LE(binance(), 2u + 4u);
  // 120 rounds less the two that may be lost to the failures leading up to the block.
  EXPECT_GE(served, 118u) << "the backups serve meanwhile";
}

// Every exchange unreachable: the stream silent, REST blocked and the backups failing. Nothing
// on screen is live, and the hub says so until a source answers again.
TEST_F(LivePriceHubTest, WithEverySourceDownTheQuotesAreNotLive) {
  auto hub = makeHub();
  hub->updateSymbolSubscription(&chart_, {"BTCUSDT"});
  ASSERT_TRUE(openWith(1));
  // The seed says 90, so waiting for 89 makes sure that the stream has spoken and the quote is not
  // just the seed.
  exchange_->sendFrame(kStream, ticker("BTCUSDT", 89));
  ASSERT_TRUE(support::pumpUntil(
      [&] { return hub->quotes().contains("BTCUSDT") && hub->quotes().at("BTCUSDT").last == 89; }));
  EXPECT_TRUE(hub->isQuoteLive("BTCUSDT"));
  for (const char* path : {"/api/v5/market/tickers", "/v5/market/tickers"})
    exchange_->rest().route("GET", path, FakeService::Response::json(503, "{}"));
  clock_->advance(120s);  // two silent minutes block REST
  ASSERT_TRUE(context_.limiter->blocked());
  // A round counts as polled even when both exchanges failed; without that, a total outage could
  // not be told from a round still under way.
  ASSERT_TRUE(support::pumpUntil([&] { return hub->backupPolled(); }));
  EXPECT_TRUE(hub->noSourceReachable());
  EXPECT_FALSE(hub->isQuoteLive("BTCUSDT"));
  EXPECT_EQ(hub->quotes().at("BTCUSDT").last, 89) << "the old price stays readable";

  // A backup answers again.
  exchange_->rest().route(
      "GET", "/api/v5/market/tickers",
      FakeService::Response::json(
          200, R"({"code":"0","data":[{"instId":"BTC-USDT-SWAP","last":"91","open24h":"90"}]})"));
  // The next poll finds 91, about 2 % from the last known 89 and so within the 5 % allowed, which
  // lets the quote replace the old one.
  clock_->advance(5s);
  ASSERT_TRUE(support::pumpUntil([&] { return !hub->noSourceReachable(); }));
  // A quote from a backup counts as live too; what matters is that some source is answering.
  EXPECT_TRUE(hub->isQuoteLive("BTCUSDT"));
  EXPECT_EQ(hub->quotes().at("BTCUSDT").last, 91);
}

}  // namespace
