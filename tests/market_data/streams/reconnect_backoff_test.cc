// The reconnect back-off, the aggregated-trade pacer and the stream form of a symbol.

#include "market_data/streams/reconnect_backoff.h"

#include <gtest/gtest.h>

#include "market_data/rest/agg_trade_rest_pacer.h"
#include "market_data/streams/stream_endpoints.h"
#include "support/manual_clock.h"

namespace {

using market_data::AggTradeRestPacer;
using market_data::ReconnectBackoff;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The random source reads r through this at each call, so a test may set r after construction, but
// the fixture has to outlive every back-off it makes.
struct Fixture {
  std::shared_ptr<support::ManualClock> clock = std::make_shared<support::ManualClock>();
  // The jitter factor is 0.8 + 0.4 * r, so 0.5 gives exactly 1 and the waits in the tables are the
  // plain doubled values.
  double r = 0.5;
  ReconnectBackoff make(milliseconds initial = seconds(2), milliseconds maximum = seconds(60)) {
    return ReconnectBackoff(
        {.initialDelay = initial, .maximumDelay = maximum, .clock = clock, .random = [this] {
           return r;
         }});
  }
};

TEST(ReconnectBackoff, DoublesToTheMaximumWithAFixedRandomValue) {
  struct Case {
    const char* name;
    milliseconds initial, maximum;
    // The expected waits of successive calls. With the defaults the sixth would be 64000 ms and is
    // cut to the maximum of 60000.
    std::vector<long long> waits;
  } cases[] = {
      {"defaults", seconds(2), seconds(60), {2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000}},
      {"history retries", seconds(15), seconds(120), {15000, 30000, 60000, 120000, 120000}},
      {"chart loads", seconds(6), seconds(60), {6000, 12000, 24000, 48000, 60000}},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto backoff = f.make(c.initial, c.maximum);
    for (size_t i = 0; i < c.waits.size(); ++i)
      EXPECT_EQ(backoff.nextReconnectDelay().count(), c.waits[i]) << c.name << " call " << i;
    // Many more failures never overflow the doubling.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(backoff.nextReconnectDelay(), c.maximum) << c.name;
    // A reset returns to the initial delay however many failures came before.
    backoff.resetReconnectBackoff();
    EXPECT_EQ(backoff.nextReconnectDelay(), c.initial) << c.name << " after reset";
  }
}

TEST(ReconnectBackoff, JitterStaysWithinTwentyPercent) {
  // From the 2000 ms start: 0.0 gives 2000 * 0.8 = 1600 and 0.25 gives 2000 * 0.9 = 1800. The
  // value just below 1 gives 2399.9999992, so 2400 also shows that the result is rounded and not
  // cut off.
  const std::pair<double, long long> cases[] = {{0.0, 1600}, {0.25, 1800}, {0.999999999, 2400}};
  for (auto [r, wait] : cases) {
    Fixture f;
    f.r = r;
    EXPECT_EQ(f.make().nextReconnectDelay().count(), wait) << r;
  }
  Fixture f;
  // Taken as it is, 1.5 would give 2000 * 1.4 = 2800 ms.
  f.r = 1.5;  // a faulty source cannot stretch the wait
  EXPECT_LE(f.make().nextReconnectDelay().count(), 2400);
}

TEST(ReconnectBackoff, RestartsOnlyAfterThirtySecondsConnected) {
  const std::pair<seconds, long long> cases[] = {
      {seconds(29), 8000}, {seconds(30), 2000}, {seconds(31), 2000}};
  for (auto [held, wait] : cases) {
    Fixture f;
    auto backoff = f.make();
    // These two calls use up 2000 and 4000, so the next wait is 8000 unless the time connected
    // restarts the series. Exactly 30 s is already enough.
    backoff.nextReconnectDelay();
    backoff.nextReconnectDelay();
    backoff.markBackoffConnected();
    f.clock->advance(held);
    EXPECT_EQ(backoff.nextReconnectDelay().count(), wait) << held.count() << " s connected";
  }
}

TEST(AggTradeRestPacer, FifteenPagesAMinute) {
  auto clock = std::make_shared<support::ManualClock>();
  AggTradeRestPacer pacer(clock);
  // The pages go out at seconds 0 to 14 and the clock ends at 15, so all fifteen still lie within
  // the last minute.
  for (int i = 0; i < 15; ++i) {
    EXPECT_TRUE(pacer.mayRequestAggTrades()) << i;
    clock->advance(seconds(1));
  }
  EXPECT_FALSE(pacer.mayRequestAggTrades());
  clock->advance(seconds(44));  // the oldest is now 59 s old
  EXPECT_FALSE(pacer.mayRequestAggTrades());
  // At 60 s the page of second 0 leaves the window and frees a single place. The next oldest is 59
  // s old, so the second request at this moment is refused.
  clock->advance(seconds(1));
  EXPECT_TRUE(pacer.mayRequestAggTrades());
  EXPECT_FALSE(pacer.mayRequestAggTrades());
}

TEST(AggTradeRestPacer, HeavyWeightAllowsOnePageAMinute) {
  auto clock = std::make_shared<support::ManualClock>();
  AggTradeRestPacer pacer(clock);
  ASSERT_TRUE(pacer.mayRequestAggTrades());  // 70 s before the check
  clock->advance(seconds(60));
  ASSERT_TRUE(pacer.mayRequestAggTrades());  // 10 s before the check
  // The weight is recorded after the second page, so both requests above were still judged by the
  // ordinary limit.
  pacer.recordUsedWeight("1800");
  clock->advance(seconds(10));
  EXPECT_FALSE(pacer.mayRequestAggTrades()) << "the newer request decides";
  // The clock is now at 120 s, a full minute after the page sent at 60 s.
  clock->advance(seconds(50));
  EXPECT_TRUE(pacer.mayRequestAggTrades());
  // An unreadable or missing header records no weight.
  for (std::optional<std::string_view> header :
       {std::optional<std::string_view>("12x"), std::optional<std::string_view>()}) {
    // No time has passed since the last page was granted. Under a heavy weight both rounds would
    // be refused, so a header that gives no number must not count as heavy.
    pacer.recordUsedWeight(header);
    EXPECT_TRUE(pacer.mayRequestAggTrades());
  }
}

TEST(AggTradeRestPacer, BlockRefusesEveryPageUntilItEnds) {
  auto clock = std::make_shared<support::ManualClock>();
  AggTradeRestPacer pacer(clock);
  // No page has been requested yet, so the refusal at 299 s can only come from the block and not
  // from the page limit.
  pacer.blockAggTradeRequests(seconds(300));
  clock->advance(seconds(299));
  EXPECT_FALSE(pacer.mayRequestAggTrades());
  clock->advance(seconds(1));
  EXPECT_TRUE(pacer.mayRequestAggTrades());
}

TEST(StreamSymbol, LowerCaseWithTheQuote) {
  // Spaces and the slash go, and usdt is added only where it is missing. Empty input is not
  // refused and gives the bare quote.
  const std::pair<const char*, const char*> cases[] = {{"BTC/USDT", "btcusdt"},
                                                       {"ETHUSDT", "ethusdt"},
                                                       {"sol", "solusdt"},
                                                       {"  Btc/Usdt ", "btcusdt"},
                                                       {"", "usdt"}};
  for (auto [in, out] : cases) EXPECT_EQ(market_data::streamSymbol(in), out) << in;
  EXPECT_EQ(market_data::restSymbol("btc/usdt"), "BTCUSDT");
}

}  // namespace
