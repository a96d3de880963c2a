// Aggregated trades: reading them, the history walk and its pacing, the feed's deduplication,
// coverage and gaps, and the per-minute size classes.

#include "market_data/agg_trade.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <mutex>

#include "market_data/rest/exchange_host_pause.h"
#include "market_data/streams/agg_trade_feed.h"
#include "market_data/streams/agg_trade_stream.h"
#include "market_data/trade_flow_stats.h"
#include "support/exchange_test.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using market_data::AggTrade;
using market_data::AggTradeFeed;
using market_data::AggTradeStream;
using support::FakeService;
using namespace std::chrono_literals;

// Lower-case symbol in the path: the stream is asked for "BTC/USDT" further down and has to arrive
// here, so the symbol must be normalised on the way.
constexpr const char* kTrades = "/market/ws/btcusdt@aggTrade";
constexpr int64_t kMinute = 60000;

// The expected trade lists id, time, price, quantity and the buy side. The buy side is the reverse
// of "m": true gives false, and a missing "m" counts as a buy. "T" wins over "E" when both are
// present, as in the first case, where 4 is kept and not 5. With requireEvent set, an element
// without "e" is refused, while the same text is accepted as a REST element.
TEST(AggTradeMessage, ReadsTradesAndNothingElse) {
  struct Case {
    const char* name;
    const char* text;
    bool requireEvent;
    std::optional<AggTrade> trade;
  } cases[] = {
      {"stream trade", R"({"e":"aggTrade","E":5,"a":7,"p":"100.5","q":"2","T":4,"m":true})", true,
       AggTrade{7, 4, 100.5, 2, false}},
      {"enveloped",
       R"({"stream":"btcusdt@aggTrade","data":{"e":"aggTrade","a":7,"p":"1","q":"2","T":4}})", true,
       AggTrade{7, 4, 1, 2, true}},
      {"event time without trade time", R"({"e":"aggTrade","E":5,"p":"1","q":"2","m":false})", true,
       AggTrade{std::nullopt, 5, 1, 2, true}},
      {"REST element", R"({"a":7,"p":"1","q":"2","T":4})", false, AggTrade{7, 4, 1, 2, true}},
      {"REST element on the stream", R"({"a":7,"p":"1","q":"2","T":4})", true, std::nullopt},
      {"another event", R"({"e":"trade","a":7,"p":"1","q":"2","T":4})", true, std::nullopt},
      {"no time", R"({"a":7,"p":"1","q":"2"})", false, std::nullopt},
      {"time as text", R"({"a":7,"p":"1","q":"2","T":"4"})", false, std::nullopt},
      {"zero price", R"({"a":7,"p":"0","q":"2","T":4})", false, std::nullopt},
      {"negative quantity", R"({"a":7,"p":"1","q":"-2","T":4})", false, std::nullopt},
      {"unreadable price", R"({"a":7,"p":"1,5","q":"2","T":4})", false, std::nullopt},
      {"not JSON", "aggTrade", false, std::nullopt},
      {"a list", "[1,2]", false, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(market_data::parseAggTrade(c.text, c.requireEvent), c.trade) << c.name;
}

TEST(TradeFlowStats, SizeClassesAndMinutes) {
  // Sixteen classes span a tenfold step in notional, and anything up to 1 falls in class 0. For 20
  // this gives 16 · log10(20) ≈ 20.8, cut down to 20.
  const std::pair<double, int> classes[] = {{0.5, 0},   {1, 0},          {10, 16}, {100, 32},
                                            {1000, 47}, {1'000'000, 95}, {20, 20}};
  for (auto [notional, sizeClass] : classes)
    EXPECT_EQ(market_data::tradeSizeClass(notional), sizeClass) << notional;

  // The first two trades lie at the two ends of minute 3 and each has a notional of 10 (10 · 1 and
  // 5 · 2), so they share one cell of class 16, one on the buy side and one on the sell side. The
  // third overflows to infinity and must leave no trace: no bucket for minute 4 and no step of the
  // version.
  market_data::TradeFlowStats stats;
  stats.addTradeFlow({1, 3 * kMinute + 59999, 10, 1, true});
  stats.addTradeFlow({2, 3 * kMinute, 5, 2, false});
  stats.addTradeFlow({3, 4 * kMinute, 1e308, 1e308, true});  // infinite notional
  ASSERT_EQ(stats.buckets().size(), 1u);
  const auto& cell = stats.buckets().at(3 * kMinute).at(16);
  EXPECT_EQ(cell.buyNotional, 10);
  EXPECT_EQ(cell.sellNotional, 10);
  EXPECT_EQ(cell.tradeCount, 2);
  EXPECT_EQ(stats.version(), 2u);
}

// The exchange's trade history: ids first..newest, the newest at `now`, one every `stepMs`.
struct Tape {
  // answer() takes this lock itself, then calls trade() and timeOf(), which therefore must not
  // lock: std::mutex is not recursive.
  std::mutex mutex;
  int64_t first = 0;
  int64_t newest = 0;
  int64_t now = 0;
  int64_t stepMs = 100;
  std::vector<std::optional<int64_t>> fromIds;  // of the requests, none without one

  // Times are derived from the id, so the same id keeps its time only if `now` and `newest` move
  // together. With newest 100 and a step of 1000, id 0 lies 100 s before now.
  int64_t timeOf(int64_t id) const { return now - (newest - id) * stepMs; }
  // This is the REST form, without "e"; tests that need a stream frame splice the event in after
  // the opening brace. Odd ids are sells, even ids buys.
  std::string trade(int64_t id) const {
    return fmt::format(R"({{"a":{},"p":"10","q":"1","f":1,"l":1,"T":{},"m":{}}})", id, timeOf(id),
                       id % 2 ? "true" : "false");
  }
  FakeService::Response answer(const FakeService::Request& request) {
    std::lock_guard lock(mutex);
    std::optional<int64_t> from;
    if (request.query.contains("fromId")) from = std::stoll(request.query.at("fromId"));
    fromIds.push_back(from);
    std::string body = "[";
    // Without fromId the page holds just the newest trade; with it, up to 1000 ids upwards from
    // there. On a tape of 2000 to 2500, fromId 500 gives low 2000 and high 1499, so the loop does
    // not run and the page is empty.
    const int64_t low = from ? std::max(*from, first) : newest;
    const int64_t high = from ? std::min(*from + 999, newest) : newest;
    for (int64_t id = low; id <= high; ++id) body += trade(id) + ",";
    // Drops the comma after the last trade. On an empty page the body is only the bracket, which
    // has to stay.
    if (body.size() > 1) body.pop_back();
    return FakeService::Response::json(200, body + "]");
  }
};

// Runs the stream against a fake exchange on a manual clock. The clock, the host pause and the
// pacer belong to the fixture, so requests made through one stream count against the next one in
// the same test.
class AggTradeStreamTest : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
    // here before exchange_ is used.
    if (HasFatalFailure()) return;
    exchange_->addStream(kTrades);
    exchange_->rest().route(
        "GET", "/fapi/v1/aggTrades",
        [this](const FakeService::Request& request) { return tape_.answer(request); });
    tape_.now = nowMs();
  }

  int64_t nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
        .count();
  }
  // Also forgets the recorded requests, so fromIds() afterwards tells of the new tape alone.
  void setTape(int64_t first, int64_t newest, int64_t stepMs = 100) {
    std::lock_guard lock(tape_.mutex);
    tape_.first = first;
    tape_.newest = newest;
    tape_.stepMs = stepMs;
    tape_.now = nowMs();
    tape_.fromIds.clear();
  }
  std::vector<std::optional<int64_t>> fromIds() {
    std::lock_guard lock(tape_.mutex);
    return tape_.fromIds;
  }
  // The tape's `now` follows the clock while its ids stay, so the newest trade is again at the
  // present and the older ones shift with it. A test in which trading goes on meanwhile must call
  // setTape() with a higher newest id.
  void advance(std::chrono::milliseconds by) {
    clock_->advance(by);
    std::lock_guard lock(tape_.mutex);
    tape_.now = nowMs();
  }

  std::shared_ptr<AggTradeStream> makeStream() {
    AggTradeStream::Options options;
    options.restBase = exchange_->urlFor("fapi.binance.com");
    options.webSocketBase = exchange_->streamUrl();
    options.hostPause = pause_;
    // Passed by address, so the pacer must outlive the stream. A test can also use up its permits
    // directly.
    options.pacer = &pacer_;
    // A fixed draw in place of a random one keeps the back-off delays the same on each run.
    options.backoff.random = [] { return 0.5; };
    options.clock = clock_;
    return AggTradeStream::create(std::move(options));
  }

  // Runs one walk to its end.
  std::optional<std::vector<AggTrade>> walk(AggTradeStream& stream, std::optional<int64_t> since) {
    bool done = false;
    AggTradeStream::Trades result;
    const int64_t end = nowMs();
    // The window is the last 15 minutes. The callback writes to locals by reference, so the walk
    // has to end before this function returns. An empty result means the walk gave no answer,
    // which differs from an empty list.
    stream.backfillAggTrades("BTCUSDT", since, end, end - 900000, [&](AggTradeStream::Trades got) {
      result = std::move(got);
      done = true;
    });
    EXPECT_TRUE(support::pumpUntil([&] { return done; }));
    return result;
  }

  // Declared before the pause and the pacer, whose initialisers read it; members are initialised
  // in declaration order.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<market_data::ExchangeHostPause> pause_ =
      std::make_shared<market_data::ExchangeHostPause>(clock_);
  market_data::AggTradeRestPacer pacer_{clock_};
  Tape tape_;
};

// The first request has no id and brings the newest trade; the next starts 1000 ids lower, but not
// below id 0 or the known id + 1. For newest 1200 and known 500 that is max(200, 501) = 501,
// giving 501 to 1200, 700 trades. At one trade a second the page from 1500 passes the window's
// start 900 s back, so 1600 to 2500 remain, 901 trades. The last page of the second case overlaps
// the one before it, yet 2501 trades are expected, without duplicates.
TEST_F(AggTradeStreamTest, HistoryWalkPagesBackwards) {
  struct Case {
    const char* name;
    int64_t first, newest, stepMs;
    std::optional<int64_t> since;
    std::vector<std::optional<int64_t>> fromIds;
    size_t trades;
  } cases[] = {
      {"to the known id", 0, 1200, 100, 500, {std::nullopt, 501}, 700},
      {"to id 0", 0, 2500, 100, std::nullopt, {std::nullopt, 1500, 500, 0}, 2501},
      {"to the window's start", 0, 2500, 1000, std::nullopt, {std::nullopt, 1500}, 901},
      {"to an empty page", 2000, 2500, 100, std::nullopt, {std::nullopt, 1500, 500}, 501},
  };
  for (const auto& c : cases) {
    setTape(c.first, c.newest, c.stepMs);
    auto stream = makeStream();
    auto trades = walk(*stream, c.since);
    ASSERT_TRUE(trades) << c.name;
    EXPECT_EQ(fromIds(), c.fromIds) << c.name;
    EXPECT_EQ(trades->size(), c.trades) << c.name;
    // Pages are fetched from new to old, but the result must run from old to new.
    EXPECT_TRUE(std::ranges::is_sorted(*trades, {}, &AggTrade::time)) << c.name;
    EXPECT_FALSE(stream->incompleteFrom()) << c.name;
    advance(61s);  // a fresh pacing window for the next case
  }
}

TEST_F(AggTradeStreamTest, APacedWalkEndsIncompleteAtItsEarliestTrade) {
  setTape(0, 2500);
  // A successful call uses up a permit. After these 14 the walk gets one for its first page and is
  // refused the second, and the next walk is refused at once because the clock has not moved.
  for (int i = 0; i < 14; ++i) ASSERT_TRUE(pacer_.mayRequestAggTrades());
  auto stream = makeStream();
  auto trades = walk(*stream, std::nullopt);
  ASSERT_TRUE(trades);
  ASSERT_EQ(trades->size(), 1u) << "only the newest trade came";
  EXPECT_EQ(stream->incompleteFrom(), trades->front().time);
  EXPECT_FALSE(walk(*stream, std::nullopt)) << "the first page refused: no answer";
}

// Without Retry-After a 429 blocks for 60 s and a 418 for 300 s; the header replaces the default.
TEST_F(AggTradeStreamTest, RefusedPagesBlockFurtherPages) {
  struct Case {
    int status;
    FakeService::Headers headers;
    std::chrono::seconds block;
  } cases[] = {{429, {}, 60s}, {418, {}, 300s}, {429, {{"Retry-After", "12"}}, 12s}};
  for (const auto& c : cases) {
    exchange_->rest().route("GET", "/fapi/v1/aggTrades",
                            FakeService::Response{c.status, c.headers, "{}"});
    auto stream = makeStream();
    EXPECT_FALSE(walk(*stream, std::nullopt)) << c.status;
    // One second before the block ends. Too few requests have been made to exhaust the pacing
    // window, so a refusal here comes from the block.
    advance(c.block - 1s);
    EXPECT_FALSE(pacer_.mayRequestAggTrades()) << c.status << " " << c.block.count();
    advance(61s);  // past the block and the pacing window
    EXPECT_TRUE(pacer_.mayRequestAggTrades()) << c.status;
  }
}

TEST_F(AggTradeStreamTest, PublishesStreamTradesAndReplacesASilentSocket) {
  auto stream = makeStream();
  std::vector<AggTrade> trades;
  auto subscription = stream->subscribe([&](const AggTrade& trade) { trades.push_back(trade); },
                                        [](const platform::Failure&) {});
  stream->connectAggTradeStream("BTC/USDT");
  ASSERT_TRUE(exchange_->waitForConnections(kTrades, 1));
  bool ready = false;
  stream->whenReady([&](platform::Result<void> outcome) { ready = outcome.has_value(); });
  ASSERT_TRUE(support::pumpUntil([&] { return ready; }));
  // Frames arrive in order, so once the second one has come through as the sole trade, the first
  // is known to have been ignored.
  exchange_->sendFrame(kTrades, R"({"e":"trade","a":1,"p":"1","q":"1","T":1})");
  exchange_->sendFrame(kTrades, R"({"e":"aggTrade","a":2,"p":"1","q":"1","T":1})");
  ASSERT_TRUE(support::pumpUntil([&] { return trades.size() == 1; }));
  EXPECT_EQ(trades[0].id, 2);
  // 90 s of silence replace the socket after the back-off.
  advance(90s);
  ASSERT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));
  // Lets the back-off run out; the new connection is not made at the moment the old one closes.
  advance(2s);
  ASSERT_TRUE(exchange_->waitForConnections(kTrades, 2));
  // A reconnect that was due after a stop does nothing.
  exchange_->closeStream(kTrades, 1000);
  ASSERT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));
  // Gives the stream time to notice the close and schedule its reconnect, so that the stop below
  // has something to cancel. The count of handshakes then has to stay at 2.
  support::pumpFor(50ms);
  stream->stopAggTradeStream();
  advance(120s);
  support::pumpFor(100ms);
  EXPECT_EQ(exchange_->handshakes(kTrades).size(), 2u);
}

// Adds a feed on top of the stream, with the same clock, tape and pacer.
class AggTradeFeedTest : public AggTradeStreamTest {
 protected:
  std::shared_ptr<AggTradeFeed> makeFeed() {
    AggTradeFeed::Options options;
    options.clock = clock_;
    options.historyBackoff.random = [] { return 0.5; };
    auto feed = AggTradeFeed::create("BTCUSDT", makeStream(), std::move(options));
    subscriptions_.push_back(feed->observe([this] { ++notifications_; }));
    return feed;
  }
  // Trades alone could have come from the socket, so a history request must have been seen as
  // well. settled() stands last so that its wait starts after the other conditions hold.
  bool loaded(AggTradeFeed& feed) {
    return support::pumpUntil([&] {
      return !fromIds().empty() && !feed.historyFailed() && !feed.trades().empty() && settled();
    });
  }
  // The walk has had its pages answered and the feed has merged them.
  bool settled() {
    // A fixed wait, not a test of completion; the true result lets it stand in the condition
    // above.
    support::pumpFor(20ms);
    return true;
  }
  // Sums over minutes and size classes. A trade counted twice shows up here even if the trade list
  // holds it once.
  static int64_t counted(const AggTradeFeed& feed) {
    int64_t count = 0;
    for (const auto& [minute, classes] : feed.statistics().buckets())
      for (const auto& [sizeClass, cell] : classes) count += cell.tradeCount;
    return count;
  }

  std::vector<common::Subscription> subscriptions_;
  int notifications_ = 0;
};

TEST_F(AggTradeFeedTest, ATradeFromTheSocketAndTheHistoryCountsOnce) {
  setTape(900, 1000);
  // Trades 1000 and 999 are given to the socket and are in the history too. substr(1) drops the
  // opening brace of the REST text so that the event name can go in front.
  exchange_->addStream(kTrades,
                       {fmt::format(R"({{"e":"aggTrade",{})", tape_.trade(1000).substr(1)),
                        fmt::format(R"({{"e":"aggTrade",{})", tape_.trade(999).substr(1))});
  auto feed = makeFeed();
  feed->startAggTradeFeed();
  ASSERT_TRUE(loaded(*feed));
  ASSERT_TRUE(support::pumpUntil([&] { return feed->trades().size() == 101; }));
  EXPECT_EQ(counted(*feed), 101);
  EXPECT_EQ(feed->tradeIds().size(), 101u);
  // The same trade again on the socket is dropped.
  exchange_->sendFrame(kTrades, fmt::format(R"({{"e":"aggTrade",{})", tape_.trade(1000).substr(1)));
  support::pumpFor(100ms);
  EXPECT_EQ(feed->trades().size(), 101u);
  EXPECT_EQ(counted(*feed), 101);
  EXPECT_FALSE(feed->historyFailed());
}

TEST_F(AggTradeFeedTest, CoverageAndGapsAcrossPauses) {
  const int64_t tenOClock = nowMs();
  setTape(0, 100, 1000);  // the last 100 s
  auto feed = makeFeed();
  feed->startAggTradeFeed();
  ASSERT_TRUE(loaded(*feed));
  // The walk reached id 0 and so is complete: coverage starts at the window's start, although the
  // earliest trade is just 100 s old.
  EXPECT_EQ(feed->statistics().coverageStart(), tenOClock - 15 * kMinute);
  EXPECT_TRUE(feed->statistics().gaps().empty());

  // Away for half an hour: the newest trade is too old to continue from.
  feed->pauseAggTradeFeed();
  advance(30min);
  // 1800 s at one trade a second take the newest id from 100 to 1900, so the known ids keep their
  // times.
  setTape(0, 1900, 1000);  // one trade a second went on meanwhile
  feed->startAggTradeFeed();
  // Checked without pumping: the gap is recorded on start, up to the present, before the history
  // answers. The walk then pulls its end back to the window's start, 15 minutes before now.
  ASSERT_EQ(feed->statistics().gaps().size(), 1u);
  EXPECT_EQ(feed->statistics().gaps()[0], std::pair(tenOClock, tenOClock + 30 * kMinute));
  ASSERT_TRUE(support::pumpUntil(
      [&] { return feed->statistics().gaps()[0].second == tenOClock + 15 * kMinute; }));
  EXPECT_EQ(fromIds().front(), std::nullopt);

  // Away for five minutes: the history reaches the last known trade, before the gap began.
  const int64_t pausedAt = nowMs();
  feed->pauseAggTradeFeed();
  advance(5min);
  // Read before the restart, while trade 1900 is still the newest one. The walk from 1901 joins on
  // to it, so the second gap vanishes and the first stays as it was.
  const int64_t lastKnown = feed->trades().back().time;
  setTape(0, 2200, 1000);
  feed->startAggTradeFeed();
  ASSERT_EQ(feed->statistics().gaps().size(), 2u);
  EXPECT_LE(lastKnown, pausedAt);
  ASSERT_TRUE(support::pumpUntil([&] { return feed->statistics().gaps().size() == 1; }));
  EXPECT_EQ(feed->statistics().gaps()[0].second, tenOClock + 15 * kMinute);
  EXPECT_EQ(fromIds().at(1), 1901) << "continued from the newest known trade";
  EXPECT_EQ(feed->trades().back().id, 2200);
}

TEST_F(AggTradeFeedTest, AShortenedWalkDropsQueuedTradesBeforeItsEarliestTrade) {
  setTape(0, 100, 1000);
  auto feed = makeFeed();
  feed->startAggTradeFeed();
  ASSERT_TRUE(loaded(*feed));
  ASSERT_EQ(feed->trades().size(), 101u);
  // Twenty minutes later only the newest page is permitted.
  advance(20min);
  setTape(0, 2500, 1000);
  // Leaves one permit, so the walk ends with trade 2500 and is incomplete before it. The older
  // trades must go from the list and from the id set together.
  for (int i = 0; i < 14; ++i) ASSERT_TRUE(pacer_.mayRequestAggTrades());
  feed->loadTradeHistory();
  ASSERT_TRUE(support::pumpUntil([&] { return feed->trades().size() == 1; }));
  EXPECT_EQ(feed->trades().front().id, 2500);
  EXPECT_EQ(feed->tradeIds().size(), 1u);
}

TEST_F(AggTradeFeedTest, AHistoryFailureRetriesWithOneTimer) {
  exchange_->rest().route("GET", "/fapi/v1/aggTrades", FakeService::Response{503, {}, "{}"});
  auto feed = makeFeed();
  feed->startAggTradeFeed();
  ASSERT_TRUE(support::pumpUntil([&] { return feed->historyFailed(); }));
  EXPECT_TRUE(feed->retryPending());
  // The retry after the first failure is already pending here, so a second failure must leave this
  // number unchanged.
  const size_t timers = clock_->pendingTimers();
  feed->loadTradeHistory();
  // historyFailed() was already true before this attempt, so the second request is awaited first.
  ASSERT_TRUE(support::pumpUntil([&] { return exchange_->rest().requestCount() == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return feed->historyFailed(); }));
  EXPECT_EQ(clock_->pendingTimers(), timers) << "no second retry timer";
  // The tape and the route are replaced before the clock moves; otherwise the retry would meet the
  // 503 again.
  setTape(0, 10);
  exchange_->rest().route("GET", "/fapi/v1/aggTrades", [this](const FakeService::Request& request) {
    return tape_.answer(request);
  });
  advance(15s);
  ASSERT_TRUE(
      support::pumpUntil([&] { return !feed->historyFailed() && !feed->trades().empty(); }));
  EXPECT_FALSE(feed->retryPending());
  // A pause drops the retry.
  feed->pauseAggTradeFeed();
  EXPECT_FALSE(feed->retryPending());
}

}  // namespace
