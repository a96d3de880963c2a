// The order-book depth stream against the loopback exchange: snapshot and diff sequencing,
// resynchronisation, the event buffer, failures, the host's pause and the status.

#include "market_data/book/order_book_depth_stream.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using market_data::OrderBookDepthStream;
using market_data::OrderBookStatus;
using support::FakeService;
using namespace std::chrono_literals;

// SetUp registers these two 500 ms paths, the ones startDepthStream(false) connects to. A test
// that passes true has to add the 100 ms path itself.
constexpr const char* kBtc = "/public/ws/btcusdt@depth@500ms";
constexpr const char* kEth = "/public/ws/ethusdt@depth@500ms";

// The arguments fill U, u and pu, the ids the stream sequences by. Bids and asks are pasted in as
// raw JSON, so they must be valid arrays of string pairs. The payload names BTCUSDT on the ETH
// path too.
std::string depthFrame(int64_t first, int64_t last, int64_t previous,
                       const std::string& bids = "[]", const std::string& asks = "[]") {
  return fmt::format(
      R"({{"stream":"x@depth@500ms","data":{{"e":"depthUpdate","E":1,"T":1,"s":"BTCUSDT",)"
      R"("U":{},"u":{},"pu":{},"b":{},"a":{}}}}})",
      first, last, previous, bids, asks);
}

// Best bid 100 and best ask 101 give the spread of 1.0 that the sampling test expects, and the
// replay test relies on the quantity 1 at 100.0.
std::string snapshotBody(int64_t lastUpdateId) {
  return fmt::format(R"({{"lastUpdateId":{},"E":1,"T":1,"bids":[["100.0","1"],["99.0","2"]],)"
                     R"("asks":[["101.0","3"],["102.0","4"]]}})",
                     lastUpdateId);
}

// Two kinds of time run side by side. Back-off, host pause and sampling follow clock_ and move
// when a test advances it, while sockets, answer delays and pumpFor take real time. A test
// therefore pumps the main loop to let network results in and advances the clock to fire timers.
class DepthStreamTest : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the lines below would go on with an exchange that may not have started.
    if (HasFatalFailure()) return;
    exchange_->addStream(kBtc);
    exchange_->addStream(kEth);
    snapshot(200, snapshotBody(100));
  }

  // Calling this again in mid-test changes the answer for later requests. That is how a test turns
  // a refusal into a success, or moves the snapshot id on before a resynchronisation.
  void snapshot(int status, std::string body, FakeService::Headers headers = {},
                std::chrono::milliseconds delay = 0ms, bool hang = false) {
    exchange_->rest().route(
        "GET", "/fapi/v1/depth",
        FakeService::Response{status, std::move(headers), std::move(body), delay, hang});
  }

  // Builds and observes a stream but does not start it. Streams made in one test share clock_ and
  // pause_, so a pause met by one of them holds for the others.
  std::shared_ptr<OrderBookDepthStream> make(const std::string& symbol) {
    OrderBookDepthStream::Options options;
    options.client.restBase = exchange_->urlFor("fapi.binance.com");
    options.client.webSocketBase = exchange_->streamUrl();
    options.client.hostPause = pause_;
    // A constant draw makes the delays repeatable: the first retry is due at exactly 2 s, which
    // lets a test expect nothing at 1999 ms and a new attempt one millisecond later.
    options.backoff.random = [] { return 0.5; };
    options.clock = clock_;
    // Read once for each stream made, so a test must set holdOpens_ before it calls make().
    if (holdOpens_) {
      // Real sockets whose "open" reaches the stream only when the test lets it.
      options.client.channels = [this](std::string address, platform::WebSocketHandlers handlers) {
        heldOpens_.push_back(std::move(handlers.onOpen));
        // A moved-from std::function is left in an unspecified state. Clearing it makes sure the
        // socket layer sees no open handler and the saved copy is the one way to report the open.
        handlers.onOpen = nullptr;
        return market_data::defaultChannelFactory()(std::move(address), std::move(handlers));
      };
    }
    auto stream = OrderBookDepthStream::create(symbol, std::move(options));
    // The callback holds a raw pointer so that observing adds no owner to the stream. It records
    // the status at each notification, and a notification need not mean a status change: a
    // liquidity sample sends one too.
    subscriptions_.push_back(
        stream->observe([this, raw = stream.get()] { notified_.push_back(raw->status()); }));
    return stream;
  }

  // Counts requests that reached the exchange, whether they were answered, refused or left
  // hanging. The path is compared first, so the symbol is looked up on depth requests alone.
  size_t snapshotRequests(const std::string& symbol) const {
    size_t count = 0;
    for (const auto& request : exchange_->rest().requests())
      if (request.path == "/fapi/v1/depth" && request.query.at("symbol") == symbol) ++count;
    return count;
  }

  // Started and live on the snapshot of 100 with one applied event (u 101).
  std::shared_ptr<OrderBookDepthStream> live(const std::string& symbol, const char* path) {
    // EXPECT is used throughout because the ASSERT macros return without a value, which does not
    // compile in a function that returns the stream.
    auto stream = make(symbol);
    stream->startDepthStream(false);
    EXPECT_TRUE(exchange_->waitForConnections(path, exchange_->handshakes(path).size() + 1));
    EXPECT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId().has_value(); }));
    // The range 99 to 101 spans the snapshot id 100, which is what lets this event be the first
    // one applied; the book then stands at 101.
    exchange_->sendFrame(path, depthFrame(99, 101, 98));
    EXPECT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::live; }));
    return stream;
  }

  // Must stay declared above pause_, whose initialiser uses it; members are initialised in
  // declaration order.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<market_data::ExchangeHostPause> pause_ =
      std::make_shared<market_data::ExchangeHostPause>(clock_);
  std::vector<common::Subscription> subscriptions_;
  std::vector<OrderBookStatus> notified_;
  bool holdOpens_ = false;
  std::vector<std::function<void()>> heldOpens_;  // per socket opened, oldest first
};

TEST_F(DepthStreamTest, ReplaysBufferedEventsOntoTheSnapshot) {
  // The diffs arrive while the snapshot is still on its way.
  exchange_->addStream(kBtc, {depthFrame(90, 95, 89, R"([["100.0","9"]])"),
                              depthFrame(96, 101, 95, R"([["99.5","5"]])"),
                              depthFrame(102, 103, 101, "[]", R"([["101.0","0.000"]])")});
  // The delay of 300 ms leaves time for the three frames to be buffered. Against the snapshot id
  // 100, the event ending at 95 is stale, 96 to 101 spans it and is applied first, and 102 to 103
  // follows because its previous id is 101. The zero quantity in the last one removes the ask at
  // 101.
  snapshot(200, snapshotBody(100), {}, 300ms);
  // Written with a slash on purpose: the request is expected to carry BTCUSDT.
  auto stream = make("BTC/USDT");
  stream->startDepthStream(false);
  EXPECT_EQ(stream->status(), OrderBookStatus::connecting);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::live; }));
  const auto& book = stream->book();
  EXPECT_EQ(book.lastUpdateId(), 103);
  EXPECT_EQ(book.bids().at(100.0), 1) << "the stale event was dropped";
  EXPECT_EQ(book.bids().at(99.5), 5);
  EXPECT_FALSE(book.asks().contains(101.0));
  EXPECT_EQ(notified_, (std::vector{OrderBookStatus::connecting, OrderBookStatus::live}));
  auto handshakes = exchange_->handshakes(kBtc);
  ASSERT_EQ(handshakes.size(), 1u);
  const auto request = exchange_->rest().requests().at(0);
  EXPECT_EQ(request.query.at("symbol"), "BTCUSDT");
  EXPECT_EQ(request.query.at("limit"), "1000");
}

TEST_F(DepthStreamTest, APreviousIdGapResynchronisesThatSymbolOnly) {
  auto btc = live("BTCUSDT", kBtc);
  auto eth = live("ETHUSDT", kEth);
  // The delay keeps the emptied book visible long enough for the wait below to see it before the
  // new snapshot fills it again.
  snapshot(200, snapshotBody(200), {}, 300ms);
  exchange_->sendFrame(kBtc, depthFrame(103, 104, 102));  // pu 102, but the last u was 101
  ASSERT_TRUE(support::pumpUntil([&] { return !btc->book().lastUpdateId(); }));
  EXPECT_TRUE(btc->book().bids().empty()) << "a broken book is never shown";
  ASSERT_TRUE(support::pumpUntil([&] { return snapshotRequests("BTCUSDT") == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return btc->book().lastUpdateId() == 200; }));
  EXPECT_EQ(snapshotRequests("ETHUSDT"), 1u);
  EXPECT_EQ(eth->status(), OrderBookStatus::live);
  EXPECT_EQ(eth->book().lastUpdateId(), 101);
  // The book continues from the new snapshot.
  exchange_->sendFrame(kBtc, depthFrame(199, 202, 150));
  // The event covers 199 to 202 and so spans the snapshot id 200. Its previous id 150 matches
  // nothing, yet it is applied, because the first event after a snapshot is judged by its range
  // and not by that link.
  ASSERT_TRUE(support::pumpUntil([&] { return btc->book().lastUpdateId() == 202; }));
}

TEST_F(DepthStreamTest, BuffersAtMostTwoThousandEventsWhileTheSnapshotLoads) {
  snapshot(200, "", {}, 0ms, /*hang=*/true);
  auto stream = make("BTCUSDT");
  stream->startDepthStream(false);
  ASSERT_TRUE(exchange_->waitForConnections(kBtc, 1));
  std::vector<std::string> frames;
  // The ids form an unbroken chain, for example 0 to 1, then 2 to 3 with previous id 1, so the
  // limit is the one thing that can keep an event out.
  for (int i = 0; i < 2001; ++i) frames.push_back(depthFrame(i * 2, i * 2 + 1, i * 2 - 1));
  exchange_->sendFrames(kBtc, frames);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->bufferedEvents() == 2000; }));
  // The count may reach 2000 while the last frame is still on its way; pumping on gives that frame
  // the chance to push it higher.
  support::pumpFor(100ms);
  EXPECT_EQ(stream->bufferedEvents(), 2000u);
}

TEST_F(DepthStreamTest, AFailedSnapshotIsAnErrorAndReconnectsAfterTheBackOff) {
  exchange_->addStream("/public/ws/btcusdt@depth@100ms");
  snapshot(503, "unavailable");
  auto stream = make("BTCUSDT");
  stream->startDepthStream(true);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::error; }));
  EXPECT_EQ(notified_.back(), OrderBookStatus::error);
  clock_->advance(1999ms);
  support::pumpFor(50ms);
  EXPECT_EQ(snapshotRequests("BTCUSDT"), 1u);
  snapshot(200, snapshotBody(100));
  clock_->advance(1ms);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));
  ASSERT_TRUE(support::pumpUntil(
      [&] { return exchange_->openConnections("/public/ws/btcusdt@depth@100ms") == 1; }));
  EXPECT_EQ(stream->status(), OrderBookStatus::error) << "until an event is applied";
  // The new snapshot alone left the status at error. This event spans id 100, and applying it is
  // what brings the stream to live.
  exchange_->sendFrame("/public/ws/btcusdt@depth@100ms", depthFrame(100, 101, 99));
  ASSERT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::live; }));
  // Repeated failures keep one reconnect timer besides the sampling timer.
  snapshot(503, "unavailable");
  for (int i = 0; i < 4; ++i) {
    exchange_->closeStream("/public/ws/btcusdt@depth@100ms", 1011);
    // Both timers must be pending before the clock moves. If the reconnect were scheduled after
    // the advance, it would miss those 80 s.
    ASSERT_TRUE(support::pumpUntil([&] { return clock_->pendingTimers() == 2; }));
    clock_->advance(80s);
    // Two requests were made before the loop, the refused one and the good one, so round i brings
    // the total to 3 + i.
    ASSERT_TRUE(support::pumpUntil([&] { return snapshotRequests("BTCUSDT") == 3u + i; }));
  }
  EXPECT_LE(clock_->pendingTimers(), 2u);
}

TEST_F(DepthStreamTest, ASocketDropLeavesLiveUntilTheBookIsWholeAgain) {
  auto stream = live("BTCUSDT", kBtc);
  // Drops the notifications recorded while live() brought the stream up, so the comparison below
  // sees the socket drop alone.
  notified_.clear();
  exchange_->closeStream(kBtc, 1001, "going away");
  ASSERT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::connecting; }));
  EXPECT_EQ(notified_, std::vector{OrderBookStatus::connecting});
  clock_->advance(2s);
  ASSERT_TRUE(exchange_->waitForConnections(kBtc, 2));
  ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));
  EXPECT_EQ(stream->status(), OrderBookStatus::connecting);
  // The same ids work again because the book was rebuilt from a snapshot with id 100, not
  // continued from 101.
  exchange_->sendFrame(kBtc, depthFrame(99, 101, 98));
  ASSERT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::live; }));
}

TEST_F(DepthStreamTest, ARefusedSnapshotWaitsForTheHostsPause) {
  snapshot(429, R"({"code":-1003})", {{"Retry-After", "30"}});
  auto stream = make("BTCUSDT");
  stream->startDepthStream(false);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->status() == OrderBookStatus::error; }));
  EXPECT_GT(pause_->remaining(exchange_->urlFor("fapi.binance.com")).count(), 0);
  snapshot(200, snapshotBody(100));
  clock_->advance(2s);  // the back-off alone would try again now
  support::pumpFor(100ms);
  // One handshake in total: the pause holds back the new socket as well as the snapshot request.
  EXPECT_EQ(exchange_->handshakes(kBtc).size(), 1u);
  EXPECT_EQ(snapshotRequests("BTCUSDT"), 1u);
  // Together with the 2 s above this makes the 30 s of the Retry-After header.
  clock_->advance(28s);
  ASSERT_TRUE(support::pumpUntil([&] { return snapshotRequests("BTCUSDT") == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));

  // A pause another caller met keeps the snapshot from being sent at all.
  pause_->pauseHost(exchange_->urlFor("fapi.binance.com"), 60s, 418);
  auto eth = make("ETHUSDT");
  eth->startDepthStream(false);
  ASSERT_TRUE(support::pumpUntil([&] { return eth->status() == OrderBookStatus::error; }));
  EXPECT_EQ(snapshotRequests("ETHUSDT"), 0u);
}

TEST_F(DepthStreamTest, ALateSnapshotChangesNothingAndDoesNotHoldBackTheNextRun) {
  snapshot(200, snapshotBody(100), {}, 300ms);
  auto stream = make("BTCUSDT");
  stream->startDepthStream(false);
  // The request must have reached the exchange before the stop, otherwise there would be no late
  // answer to ignore.
  ASSERT_TRUE(support::pumpUntil([&] { return snapshotRequests("BTCUSDT") == 1; }));
  stream->stopDepthStream();
  EXPECT_EQ(stream->status(), OrderBookStatus::idle);
  support::pumpFor(400ms);
  EXPECT_FALSE(stream->book().lastUpdateId());
  stream->startDepthStream(false);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));
  // The second run sent its own request although the manual clock never moved, so stopping during
  // a load starts no back-off.
  EXPECT_EQ(snapshotRequests("BTCUSDT"), 2u);
}

TEST_F(DepthStreamTest, SamplesLiquidityEveryFiveSecondsAndKeepsItAcrossRestarts) {
  auto stream = live("BTCUSDT", kBtc);
  notified_.clear();
  clock_->advance(5s);
  EXPECT_EQ(stream->version(), 1u);
  EXPECT_EQ(notified_.size(), 1u);
  ASSERT_EQ(stream->liquidity().grids().size(), 1u);
  EXPECT_EQ(stream->liquidity().summary()->spread, 1.0);
  stream->stopDepthStream();
  clock_->advance(5s);
  EXPECT_EQ(stream->version(), 1u) << "no sampling while stopped";
  EXPECT_TRUE(stream->book().bids().empty());
  stream->startDepthStream(false);
  EXPECT_EQ(stream->liquidity().grids().size(), 1u);
  // Nothing here waits for the new snapshot, so the sampling time comes round while the book is
  // still empty and the version stays at 1.
  clock_->advance(5s);
  EXPECT_EQ(stream->version(), 1u) << "no sampling before the book is in sync";
}

// The exchange's order: open the diff stream, buffer its events, then take the snapshot; at the
// first start, after a server close and when the stream switches to 100 ms updates alike.
TEST_F(DepthStreamTest, TheSnapshotWaitsUntilTheDiffStreamIsOpen) {
  constexpr const char* kFast = "/public/ws/btcusdt@depth@100ms";
  exchange_->addStream(kFast);
  holdOpens_ = true;
  auto stream = make("BTCUSDT");
  // The socket of the `nth` handshake on `path` and the `sockets`-th overall.
  const auto opensAndThenSnapshots = [&](const char* path, size_t nth, size_t sockets) {
    ASSERT_TRUE(exchange_->waitForConnections(path, nth));
    ASSERT_EQ(heldOpens_.size(), sockets);
    const size_t before = snapshotRequests("BTCUSDT");
    // Real time in which a request sent too early would show up in the count.
    support::pumpFor(200ms);
    EXPECT_EQ(snapshotRequests("BTCUSDT"), before) << "no snapshot before the stream is open";
    heldOpens_.back()();
    ASSERT_TRUE(support::pumpUntil([&] { return snapshotRequests("BTCUSDT") == before + 1; }));
    ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));
  };
  stream->startDepthStream(false);
  opensAndThenSnapshots(kBtc, 1, 1);

  exchange_->closeStream(kBtc, 1001, "going away");
  // Waiting for the reconnect timer first matters: advancing the clock before it is set would
  // leave the 2 s without effect.
  ASSERT_TRUE(support::pumpUntil([&] { return clock_->pendingTimers() == 2; }))
      << "sampling and the reconnect";
  clock_->advance(2s);
  opensAndThenSnapshots(kBtc, 2, 2);

  // What the manager does when a holder wants fast updates.
  stream->stopDepthStream();
  stream->startDepthStream(true);
  // First handshake on the fast path but third socket overall, since heldOpens_ collects the
  // sockets of all paths.
  opensAndThenSnapshots(kFast, 1, 3);
}

// A refused snapshot holds back the next one for its back-off, however often the stream is
// restarted meanwhile.
TEST_F(DepthStreamTest, ARefusedSnapshotWaitsTheBackOffAcrossRestarts) {
  snapshot(503, "unavailable");
  auto stream = make("BTCUSDT");
  stream->startDepthStream(false);
  ASSERT_TRUE(support::pumpUntil([&] { return snapshotRequests("BTCUSDT") == 1; }));
  for (int second = 0; second < 130; ++second) {
    // Restarts at seconds 9, 19 and so on up to 129, thirteen in all. If a restart cleared the
    // back-off, the requests would go well past the upper bound below.
    if (second % 10 == 9) {
      stream->stopDepthStream();
      stream->startDepthStream(false);
    }
    clock_->advance(1s);
    support::pumpFor(5ms);
  }
  support::pumpFor(100ms);
  // Back-off 2, 4, 8, 16, 32, 60 s: the snapshots at 0, 2, 6, 14, 30, 62 and 122 s.
  EXPECT_LE(snapshotRequests("BTCUSDT"), 7u);
  // The lower bound leaves room for answers that arrive a little late in real time and push the
  // following attempts back.
  EXPECT_GE(snapshotRequests("BTCUSDT"), 5u);
  snapshot(200, snapshotBody(100));
  // Longer than what can remain of the 60 s wait, so the next attempt falls due and gets the good
  // answer.
  clock_->advance(60s);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));
}

// Exchange answers may be larger than the HTTP layer's default limit, up to the exchange limit.
TEST_F(DepthStreamTest, AnAnswerBetweenTheDefaultAndTheExchangeLimitIsRead) {
  // JSON allows trailing spaces, so 2 MiB of them enlarge the answer without changing what it
  // says.
  snapshot(200, snapshotBody(100) + std::string(2 * 1024 * 1024, ' '));
  auto stream = make("BTCUSDT");
  stream->startDepthStream(false);
  ASSERT_TRUE(support::pumpUntil([&] { return stream->book().lastUpdateId() == 100; }));
}

}  // namespace
