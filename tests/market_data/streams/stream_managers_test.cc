// The per-symbol stream managers: sharing, reference counts, trimming and the background.

#include "market_data/book/depth_stream_manager.h"
#include "market_data/streams/agg_trade_stream_manager.h"
#include "market_data/streams/watch_panel_streams.h"

#include <gtest/gtest.h>

#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using market_data::AppLifecycleEvent;
using market_data::OrderBookStatus;
using namespace std::chrono_literals;

class StreamManagersTest : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // The base SetUp can fail fatally and return without stopping this one, so exchange_ must not
    // be used before this check.
    if (HasFatalFailure()) return;
    // Both depth speeds are served for each coin, because a fast holder moves a stream from the
    // 500 ms path to the 100 ms one.
    for (const char* coin : {"btc", "eth", "sol", "xrp", "ada", "bnb", "doge"}) {
      exchange_->addStream(std::string("/public/ws/") + coin + "usdt@depth@500ms");
      exchange_->addStream(std::string("/public/ws/") + coin + "usdt@depth@100ms");
      exchange_->addStream(std::string("/market/ws/") + coin + "usdt@aggTrade");
    }
    exchange_->rest().route(
        "GET", "/fapi/v1/depth",
        support::FakeService::Response::json(
            200, R"({"lastUpdateId":1,"bids":[["1","1"]],"asks":[["2","1"]]})"));
    // An empty list is a valid answer: the feeds start without past trades, and these tests look
    // only at counts and running state.
    exchange_->rest().route("GET", "/fapi/v1/aggTrades",
                            support::FakeService::Response::json(200, "[]"));
  }

  // The manager is returned as a temporary and so is built directly in the caller's variable,
  // without a copy or move. Its factory captures the fixture and it holds the address of
  // lifecycle_, so it must not outlive the test.
  market_data::DepthStreamManager depthManager() {
    return market_data::DepthStreamManager(
        {.makeStream =
             [this](const std::string& symbol) {
               market_data::OrderBookDepthStream::Options o;
               o.client.restBase = exchange_->urlFor("fapi.binance.com");
               o.client.webSocketBase = exchange_->streamUrl();
               // All streams share one pause object, as they talk to the same host; a pause set
               // through one of them holds for the others.
               o.client.hostPause = pause_;
               o.backoff.random = [] { return 0.5; };
               o.clock = clock_;
               return market_data::OrderBookDepthStream::create(symbol, std::move(o));
             },
         .lifecycle = &lifecycle_});
  }

  // Gives the trade manager its factory. Each call makes a new stream and wraps it in a feed, both
  // on the manual clock; sharing a feed between callers is left to the manager.
  std::function<std::shared_ptr<market_data::AggTradeFeed>(const std::string&)> feedMaker() {
    return [this](const std::string& symbol) {
      market_data::AggTradeStream::Options o;
      o.restBase = exchange_->urlFor("fapi.binance.com");
      o.webSocketBase = exchange_->streamUrl();
      o.hostPause = pause_;
      // Handed over by address and common to all feeds, so together they stay within one page
      // limit.
      o.pacer = &pacer_;
      o.clock = clock_;
      return market_data::AggTradeFeed::create(
          symbol, market_data::AggTradeStream::create(std::move(o)), {.clock = clock_});
    };
  }

  std::shared_ptr<market_data::LivePriceStreamHub> makeHub() {
    exchange_->addStream("/market/stream");
    market_data::LivePriceStreamHub::Options options;
    // Every hub gets a context of its own, so two hubs in one test share neither a limiter nor
    // known prices.
    options.context =
        market_data::MarketDataContext::make(clock_, {exchange_->urlFor("fapi.binance.com")});
    options.webSocketBase = exchange_->streamUrl();
    options.lifecycle = &lifecycle_;
    return market_data::LivePriceStreamHub::create(std::move(options));
  }

  // Has to be declared before pause_ and pacer_, which are built from it in the order of
  // declaration.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<market_data::ExchangeHostPause> pause_ =
      std::make_shared<market_data::ExchangeHostPause>(clock_);
  market_data::AggTradeRestPacer pacer_{clock_};
  market_data::AppLifecycleEvents lifecycle_;
};

TEST_F(StreamManagersTest, DepthStreamsAreSharedPerSymbolAndStopAtZero) {
  auto manager = depthManager();
  auto first = manager.acquireDepthStream("BTC/USDT", false);
  // A different spelling of the same symbol, so the manager has to bring names to one form before
  // looking them up.
  auto second = manager.acquireDepthStream("BTCUSDT", true);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->referenceCount, 2);
  EXPECT_TRUE(first->fastUpdates()) << "a fast holder steps a running stream up";
  auto third = manager.acquireDepthStream("BTCUSDT", false);
  EXPECT_TRUE(first->fastUpdates()) << "a slower holder does not step it down";
  // All three pointers are the same stream, so any of them can be released: the count goes 3, 2, 1
  // and the stream runs on. Only the next release takes it to 0 and stops it.
  manager.releaseDepthStream(third);
  manager.releaseDepthStream(first);
  EXPECT_NE(first->status(), OrderBookStatus::idle);
  manager.releaseDepthStream(first);
  EXPECT_EQ(first->status(), OrderBookStatus::idle);
  manager.releaseDepthStream(first);  // one release too many is ignored
  EXPECT_EQ(first->referenceCount, 0);
  EXPECT_TRUE(manager.isRegistered("btcusdt")) << "cached for a quick return";

  // It stays until it is the oldest idle stream while more than three are registered.
  std::vector<std::shared_ptr<market_data::OrderBookDepthStream>> held;
  // With BTCUSDT idle and these three in use, four are registered, one more than the manager keeps
  // when it can evict.
  for (const char* symbol : {"ETHUSDT", "SOLUSDT", "XRPUSDT"})
    held.push_back(manager.acquireDepthStream(symbol, false));
  EXPECT_EQ(manager.registered(), 4u) << "no trim on acquire";
  // Trimming happens on release. BTCUSDT and XRPUSDT are now both idle; the one idle for longer
  // goes, which brings the number to three, so XRPUSDT stays.
  manager.releaseDepthStream(held.back());
  EXPECT_FALSE(manager.isRegistered("BTCUSDT"));
  EXPECT_TRUE(manager.isRegistered("XRPUSDT"));
  EXPECT_EQ(manager.registered(), 3u);
  // Streams in use are never evicted.
  held.pop_back();
  held.push_back(manager.acquireDepthStream("ADAUSDT", false));
  held.push_back(manager.acquireDepthStream("BNBUSDT", false));
  // ETHUSDT goes from 1 to 2 holders and back, so it stays in use, yet the release still trims. Of
  // the five registered, only XRPUSDT is idle and can go.
  manager.releaseDepthStream(manager.acquireDepthStream("ETHUSDT", false));
  EXPECT_FALSE(manager.isRegistered("XRPUSDT")) << "the one idle stream went";
  EXPECT_EQ(manager.registered(), 4u) << "four in use stay";
}

TEST_F(StreamManagersTest, ReleasingDuringAPendingReconnectCancelsIt) {
  auto manager = depthManager();
  auto stream = manager.acquireDepthStream("BTCUSDT", false);
  ASSERT_TRUE(exchange_->waitForConnections("/public/ws/btcusdt@depth@500ms", 1));
  ASSERT_TRUE(support::pumpUntil(
      [&] { return exchange_->openConnections("/public/ws/btcusdt@depth@500ms") == 1; }));
  exchange_->closeStream("/public/ws/btcusdt@depth@500ms", 1001);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return exchange_->openConnections("/public/ws/btcusdt@depth@500ms") == 0; }));
  // The server side sees the close first; the loop needs a moment more for the client to notice it
  // and schedule its reconnect.
  support::pumpFor(50ms);
  manager.releaseDepthStream(stream);
  // The stream owns the pending timer, so stopping it at count 0 has to cancel the timer as well;
  // otherwise it would reopen a socket that nobody holds.
  EXPECT_EQ(clock_->pendingTimers(), 0u);
  clock_->advance(120s);
  support::pumpFor(100ms);
  // Still only the first handshake, even after two minutes on the clock.
  EXPECT_EQ(exchange_->handshakes("/public/ws/btcusdt@depth@500ms").size(), 1u);
}

TEST_F(StreamManagersTest, TheBackgroundStopsStreamsInUseAndTheForegroundRestartsThem) {
  auto manager = depthManager();
  auto fast = manager.acquireDepthStream("BTCUSDT", true);
  auto idle = manager.acquireDepthStream("ETHUSDT", false);
  // Brings the count to 0 before the background starts, so that the return can be seen to restart
  // only streams with holders.
  manager.releaseDepthStream(idle);
  // Being inactive does not yet count as the background; hidden does.
  lifecycle_.report(AppLifecycleEvent::inactive);
  EXPECT_FALSE(manager.paused());
  lifecycle_.report(AppLifecycleEvent::hidden);
  EXPECT_EQ(fast->status(), OrderBookStatus::idle);
  EXPECT_EQ(fast->referenceCount, 1) << "counts are kept";
  // The holder is counted although nothing starts, which is how the manager knows on the return
  // that this stream is wanted.
  auto late = manager.acquireDepthStream("SOLUSDT", false);
  EXPECT_EQ(late->status(), OrderBookStatus::idle) << "not started in the background";
  lifecycle_.report(AppLifecycleEvent::resumed);
  // Checked without running the loop: the restart happens within the report itself, and the status
  // is connecting before any socket has opened.
  EXPECT_EQ(fast->status(), OrderBookStatus::connecting);
  EXPECT_TRUE(fast->fastUpdates()) << "restarted with its remembered speed";
  EXPECT_EQ(late->status(), OrderBookStatus::connecting);
  EXPECT_EQ(idle->status(), OrderBookStatus::idle) << "idle streams stay stopped";
}

TEST_F(StreamManagersTest, TradeFeedsAreSharedTrimmedAndPausedInTheBackground) {
  market_data::AggTradeStreamManager manager({.makeFeed = feedMaker(), .lifecycle = &lifecycle_});
  auto btc = manager.acquireAggTradeStream("btc/usdt");
  EXPECT_EQ(manager.acquireAggTradeStream("BTCUSDT"), btc);
  EXPECT_TRUE(btc->running());
  // Two acquisitions need two releases; the feed runs on after the first.
  manager.releaseAggTradeStream(btc);
  EXPECT_TRUE(btc->running());
  manager.releaseAggTradeStream(btc);
  EXPECT_FALSE(btc->running());

  std::vector<std::shared_ptr<market_data::AggTradeFeed>> held;
  for (const char* symbol : {"ETHUSDT", "SOLUSDT", "XRPUSDT", "ADAUSDT", "BNBUSDT", "DOGEUSDT"})
    held.push_back(manager.acquireAggTradeStream(symbol));
  // One idle and six in use: as with the depth streams, acquiring never evicts.
  EXPECT_EQ(manager.registered(), 7u);
  manager.releaseAggTradeStream(btc);  // count already 0: ignored, nothing trimmed
  EXPECT_EQ(manager.registered(), 7u);
  // Trimming goes on until the number fits or nothing idle is left. BTCUSDT alone would leave six,
  // so ETHUSDT, released just now, goes too.
  manager.releaseAggTradeStream(held[0]);  // now two are idle: BTC goes first
  EXPECT_FALSE(manager.isRegistered("BTCUSDT"));
  EXPECT_FALSE(manager.isRegistered("ETHUSDT"));
  EXPECT_EQ(manager.registered(), 5u);

  lifecycle_.report(AppLifecycleEvent::paused);
  // held[0] is included although it was evicted: it stopped when its count reached 0.
  for (const auto& feed : held) EXPECT_FALSE(feed->running());
  lifecycle_.report(AppLifecycleEvent::resumed);
  // Starts at 1 because the manager no longer knows held[0]. The pointer here keeps that feed
  // alive, but a return to the foreground does not restart it.
  for (size_t i = 1; i < held.size(); ++i) EXPECT_TRUE(held[i]->running()) << i;
  EXPECT_FALSE(held[0]->running());
}

TEST_F(StreamManagersTest, TheWatchPanelHoldsItsSelectedSymbolsStreams) {
  auto depth = depthManager();
  market_data::AggTradeStreamManager trades({.makeFeed = feedMaker(), .lifecycle = &lifecycle_});
  auto hub = makeHub();
  {
    // The hub gets the symbols of both lists and the selected one, while the depth and trade
    // streams are held for the selected symbol alone. The inner scope ends the panel before the
    // hub and managers that it refers to.
    market_data::WatchPanelStreams panel(*hub, depth, trades,
                                         {{"ETHUSDT"}, {"SOLUSDT"}, "BTCUSDT"});
    auto btcDepth = panel.heldDepthStream();
    auto btcTrades = panel.heldTradeFeed();
    ASSERT_TRUE(btcDepth && btcTrades);
    EXPECT_EQ(hub->currentSymbols(), (std::vector<std::string>{"BTCUSDT", "ETHUSDT", "SOLUSDT"}));
    // Changing the selection hands back both BTCUSDT streams and takes those of ETHUSDT. The
    // emptied second list drops SOLUSDT from the hub in the same call.
    panel.syncWatchPanelStreams({{"ETHUSDT"}, {}, "ETHUSDT"});
    EXPECT_EQ(btcDepth->referenceCount, 0);
    EXPECT_EQ(btcTrades->referenceCount, 0);
    EXPECT_EQ(panel.heldDepthStream()->symbol(), "ETHUSDT");
    EXPECT_EQ(hub->currentSymbols(), std::vector<std::string>{"ETHUSDT"});
    // A pointer of our own is needed to read the count after the panel has let the stream go.
    auto ethDepth = panel.heldDepthStream();
    // With nothing selected, both streams are released and none takes their place.
    panel.syncWatchPanelStreams({{"ETHUSDT"}, {}, std::nullopt});
    EXPECT_FALSE(panel.heldDepthStream());
    EXPECT_FALSE(panel.heldTradeFeed());
    EXPECT_EQ(ethDepth->referenceCount, 0);
  }
  EXPECT_TRUE(hub->currentSymbols().empty()) << "the closed panel left the hub";

  // A key may carry a ~ and a number after its symbol. The suffix is cut first and repeated
  // symbols are dropped after that, so SOLUSDT~3 and SOLUSDT become one entry; the order of first
  // appearance is kept.
  const std::pair<std::vector<std::string>, std::vector<std::string>> strips[] = {
      {{"BTCUSDT", "ETHUSDT", "BTCUSDT~2"}, {"BTCUSDT", "ETHUSDT"}},
      {{"SOLUSDT~3", "SOLUSDT"}, {"SOLUSDT"}},
      {{}, {}}};
  for (const auto& [keys, symbols] : strips) EXPECT_EQ(market_data::watchedSymbols(keys), symbols);
}

TEST_F(StreamManagersTest, TheCoinTabStripWatchesItsTabsOnTheHubItHolds) {
  auto hub = makeHub();
  auto other = makeHub();
  {
    // Three tabs but two symbols, as the first and the third show the same coin.
    market_data::CoinTabStripStreams strip(hub, {"BTCUSDT", "ETHUSDT", "BTCUSDT~2"});
    EXPECT_EQ(hub->currentSymbols(), (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}));
    // The new list replaces the old one. A suffixed key alone is enough to watch its symbol.
    strip.syncCoinTabStreams(hub, {"SOLUSDT~2"});
    EXPECT_EQ(hub->currentSymbols(), std::vector<std::string>{"SOLUSDT"});
    // A new hub takes over: the old one no longer carries the strip's symbols.
    strip.syncCoinTabStreams(other, {"SOLUSDT"});
    // The strip has to leave the old hub when it takes the new one, or that hub would go on
    // streaming symbols for nobody.
    EXPECT_TRUE(hub->currentSymbols().empty());
    EXPECT_EQ(other->currentSymbols(), std::vector<std::string>{"SOLUSDT"});
  }
  EXPECT_TRUE(other->currentSymbols().empty()) << "the closed strip left the hub";
}

}  // namespace
