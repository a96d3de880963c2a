// The live order flow without a chart: liquidation messages, the store's bounds under bursts
// (symbols, hours, events, gaps), large-trade minute sums and threshold, both series over the
// service's history, and the readings formatted as the panels show them.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "chart/market/market_panels.h"
#include "chart/market/order_flow.h"

namespace {

using namespace chart::market;
using market_data::LiquidationEvent;
using market_data::parseLiquidationEvent;

// Milliseconds. kT0 lies on a whole hour, so it serves both as a candle's open and as a minute key
// of the trade buckets.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kT0 = 1'709'251'200'000;

TEST(LiquidationMessages, OrdersReadAsTheStreamSendsThem) {
  // An average price or filled quantity of "0" counts as absent, so the order's own `p` and `q`
  // step in. The trade time 7 wins over the event time 5, and BUY gives false in the last field,
  // which marks a closed long.
  const auto event = parseLiquidationEvent(
      R"({"e":"forceOrder","E":5,"o":{"S":"BUY","ap":"0","p":"100.5","z":"0","q":"2","T":7}})");
  ASSERT_TRUE(event);
  EXPECT_EQ(*event, (LiquidationEvent{7, 100.5, 2, false}));
  const auto wrapped = parseLiquidationEvent(
      R"({"stream":"x","data":{"e":"forceOrder","E":5,"o":{"S":"SELL","ap":"3","z":"1"}}})");
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(*wrapped, (LiquidationEvent{5, 3, 1, true}));
  // None of these may yield an event or throw: no order object, another event type, a price of
  // zero, text that isn't JSON, and JSON that isn't an object.
  for (const char* bad : {R"({"e":"forceOrder","E":5})", R"({"e":"aggTrade","o":{}})",
                          R"({"e":"forceOrder","E":5,"o":{"p":"0","q":"1"}})", "not json", "[]"}) {
    EXPECT_FALSE(parseLiquidationEvent(bad)) << bad;
  }
}

TEST(LiquidationMessages, EachFieldReadAsTheStreamMayWriteIt) {
  const struct {
    const char* name;
    const char* message;
    // Empty when the message must be rejected. Prices and quantities may come as text or as
    // numbers, and a time of 9.9 is cut to 9.
    std::optional<LiquidationEvent> event;
  } cases[] = {
      {"average price 0: the order price",
       R"({"e":"forceOrder","E":5,"o":{"S":"SELL","ap":"0","p":"64000.5","z":"0","q":"0.010","T":7}})",
       LiquidationEvent{7, 64000.5, 0.01, true}},
      {"no trade time: the event time",
       R"({"e":"forceOrder","E":5,"o":{"S":"SELL","ap":"3","z":"1"}})",
       LiquidationEvent{5, 3, 1, true}},
      {"a null trade time: the event time",
       R"({"e":"forceOrder","E":5,"o":{"S":"SELL","ap":"3","z":"1","T":null}})",
       LiquidationEvent{5, 3, 1, true}},
      {"a time with a fraction", R"({"e":"forceOrder","o":{"S":"SELL","ap":3,"z":1,"T":9.9}})",
       LiquidationEvent{9, 3, 1, true}},
      {"neither time", R"({"e":"forceOrder","o":{"S":"SELL","ap":"3","z":"1"}})", std::nullopt},
      {"the combined stream's wrapper",
       R"({"stream":"btcusdt@forceOrder","data":{"e":"forceOrder","E":5,"o":{"S":"BUY","p":"2","q":"4"}}})",
       LiquidationEvent{5, 2, 4, false}},
      {"any side but SELL closes a short",
       R"({"e":"forceOrder","E":5,"o":{"S":"sell","ap":"3","z":"1"}})",
       LiquidationEvent{5, 3, 1, false}},
      {"no quantity", R"({"e":"forceOrder","E":5,"o":{"ap":"3","z":"0","q":"x"}})", std::nullopt},
      {"another event", R"({"e":"aggTrade","E":5,"o":{"ap":"3","z":"1"}})", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseLiquidationEvent(c.message), c.event) << c.name;
}

TEST(LiquidationStore, BoundsHoldUnderABurst) {
  LiquidationStore store;
  // The symbol being left is passed in by the caller, so this has to follow each switch.
  std::optional<std::string> current;
  // Seven symbols in turn: the five newest stay.
  for (int i = 0; i < 7; ++i) {
    const auto next = "c" + std::to_string(i) + "usdt";
    switchLiquidationSymbol(store, current, next, kT0 + i);
    current = next;
  }
  ASSERT_EQ(store.entries.size(), kMaxLiquidationSymbols);
  // c0 to c6 were added in order, so c0 and c1 were pushed out and the oldest left is at the
  // front.
  EXPECT_EQ(store.entries.front().first, "c2usdt");
  EXPECT_FALSE(store.find("c0usdt"));
  // Returning to a pushed-out symbol starts afresh.
  switchLiquidationSymbol(store, current, std::string("c0usdt"), kT0 + 100);
  // Its earlier history is gone, so the new one starts at the time of return and has no gap to
  // record.
  EXPECT_EQ(store.find("c0usdt")->startedAt, kT0 + 100);
  EXPECT_TRUE(store.find("c0usdt")->gaps.empty());
  current = "c0usdt";

  // 25,000 events at once: 20,000 stay, the newest.
  const auto now = kT0 + 1000;
  // `now` stays fixed while the event times rise, so none is too old and the count alone forces
  // events out. The first 5,000 of 25,000 go, leaving now + 5,000 in front.
  for (int i = 0; i < 25'000; ++i) {
    ASSERT_TRUE(appendLiquidationEvent(store, "c0usdt", {now + i, 1, 1, true}, now));
  }
  EXPECT_EQ(store.find("c0usdt")->events.size(), kMaxLiquidationEvents);
  EXPECT_EQ(store.find("c0usdt")->events.front().time, now + 5'000);
  // An event for a symbol that was never switched to is refused and creates no entry.
  EXPECT_FALSE(appendLiquidationEvent(store, "nousdt", {now, 1, 1, true}, now));

  // Trimming looks at the front only: an old event into an empty history goes at once.
  LiquidationStore fresh;
  switchLiquidationSymbol(fresh, std::nullopt, std::string("btcusdt"), now);
  appendLiquidationEvent(fresh, "btcusdt", {now - kLiquidationWindowMs - 1, 1, 1, true}, now);
  EXPECT_TRUE(fresh.find("btcusdt")->events.empty());
  appendLiquidationEvent(fresh, "btcusdt", {now, 1, 1, true}, now);
  // The same stale event now stands behind a current one. The front is recent, so trimming stops
  // there and both stay; code that reads the events can't assume they all lie within the window.
  appendLiquidationEvent(fresh, "btcusdt", {now - kLiquidationWindowMs - 1, 1, 1, true}, now);
  EXPECT_EQ(fresh.find("btcusdt")->events.size(), 2u);

  // Toggling a thousand times keeps at most kMaxLiquidationGaps gaps.
  for (int i = 0; i < 1000; ++i) {
    // Each round leaves at now + 2i and returns one millisecond later. The gaps never touch, so
    // they can't be merged and the cap has to hold by dropping some.
    switchLiquidationSymbol(fresh, std::string("btcusdt"), std::nullopt, now + 2 * i);
    switchLiquidationSymbol(fresh, std::nullopt, std::string("btcusdt"), now + 2 * i + 1);
  }
  EXPECT_EQ(fresh.find("btcusdt")->gaps.size(), kMaxLiquidationGaps);
  EXPECT_EQ(fresh.find("btcusdt")->startedAt, now);
}

TEST(LiquidationStore, SwitchingAwayAndBackRecordsOneGap) {
  LiquidationStore store;
  switchLiquidationSymbol(store, std::nullopt, std::string("btcusdt"), kT0);
  appendLiquidationEvent(store, "btcusdt", {kT0, 1, 1, true}, kT0);
  // Leaving at +10 and returning at +50 keeps the events and the start time, and the time away
  // becomes the gap [+10, +50].
  switchLiquidationSymbol(store, std::string("btcusdt"), std::string("ethusdt"), kT0 + 10);
  switchLiquidationSymbol(store, std::string("ethusdt"), std::string("btcusdt"), kT0 + 50);
  const auto* h = store.find("btcusdt");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->events.size(), 1u);
  EXPECT_EQ(h->startedAt, kT0);
  ASSERT_EQ(h->gaps.size(), 1u);
  EXPECT_EQ(h->gaps[0], (std::pair{kT0 + 10, kT0 + 50}));
  // The stop time is cleared on return; once the gap is recorded, the symbol counts as followed
  // again.
  EXPECT_FALSE(h->stoppedAt);
}

TEST(LargeTrades, MinuteSumsAndTheThresholdClass) {
  market_data::TradeFlowStats stats;
  // Each minute maps a size class to buy notional, sell notional and trade count.
  stats.buckets()[kT0] = {{38, {100, 50, 94}}, {41, {10, 20, 3}}, {80, {7, 1, 3}}};
  // Classes from 40 up are summed, here 41 and 80: buys 10 + 7 = 17, trades 3 + 3 = 6. Class 38
  // stays out.
  const auto sums = largeTradeMinuteSums(stats, 40);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0].buyNotional, 17);
  EXPECT_EQ(sums[0].tradeCount, 6);
  // 100 trades, 94 below class 41: the cumulative count reaches 95 at class 41.
  EXPECT_EQ(largeTradeThresholdClass(stats), 41);
  EXPECT_FALSE(largeTradeThresholdClass(market_data::TradeFlowStats{}));
}

TEST(LargeTrades, RecordedCandlesAndTheServerHistory) {
  const std::vector<std::int64_t> opens = {kT0, kT0 + kHour, kT0 + 2 * kHour};
  market_data::TradeFlowStats stats;
  // Candle 1 opens one millisecond before the recording, yet it takes the live values: a candle
  // counts as recorded when it closes after the start. Candle 0 closes before it and falls back to
  // the history.
  stats.coverageStart() = kT0 + kHour + 1;  // recording started inside candle 1
  stats.buckets()[kT0 + kHour + 60'000] = {{80, {5, 2, 1}}};
  MarketHistorySeries history;
  // The history is empty for candles 1 and 2, so numbers there must come from the live trades,
  // including the 0 of a candle without large ones.
  history.largeBuy = {9, NAN, NAN};
  history.largeSell = {-1, NAN, NAN};
  history.largeCount = {4, NAN, NAN};
  const auto s = largeTradesSeries(&stats, opens, kHour, history);
  EXPECT_EQ(s.buy[0], 9);  // before the recording: the server's value
  EXPECT_EQ(s.buy[1], 5);
  EXPECT_EQ(s.sell[1], -2);
  EXPECT_EQ(s.count[2], 0);  // recorded, nothing large
  EXPECT_EQ(s.thresholdClass, 80);
  // Without live trades the server's threshold notional gives the class.
  history.largeThreshold = 100'000;
  EXPECT_EQ(largeTradesSeries(nullptr, opens, kHour, history).thresholdClass, 80);
}

TEST(Liquidations, EventsPerCandleWithGapsAndHistory) {
  const std::vector<std::int64_t> opens = {kT0, kT0 + kHour, kT0 + 2 * kHour};
  LiquidationHistory live;
  // Recording starts halfway through candle 0. That candle still counts as recorded and shows 0,
  // and it is the one sinceIndex points to.
  live.startedAt = kT0 + kHour / 2;
  // The gap covers exactly candle 2, so the live record says nothing about it and the history's 3
  // is used.
  live.gaps = {{kT0 + 2 * kHour, kT0 + 3 * kHour}};
  live.events = {{kT0 + kHour + 5, 30'000, 2, true}, {kT0 + kHour + 6, 10, 1, false}};
  MarketHistorySeries history;
  history.liquidationCount = {NAN, NAN, 3};
  history.longLiquidations = {NAN, NAN, -7};
  history.shortLiquidations = {NAN, NAN, 1};
  const auto s = liquidationsSeries(&live, opens, kHour, history);
  EXPECT_EQ(s.count[0], 0);  // ends after the start: recorded
  EXPECT_EQ(s.count[1], 2);
  // Notional is price times quantity, 30,000 * 2, with longs negative and shorts positive, so the
  // two draw on opposite sides of zero.
  EXPECT_EQ(s.longs[1], -60'000);
  EXPECT_EQ(s.shorts[1], 10);
  EXPECT_EQ(s.count[2], 3);  // a gap over the whole candle: the server's count
  EXPECT_EQ(s.sinceIndex, 0);
}

TEST(OrderFlowReadings, AmountsAsThePanelsShowThem) {
  using texts::Language;
  // Net is buys minus sells, 2.5M - 3.0M = -500K, with the sign ahead of the dollar sign. Both
  // amounts go in as positive numbers.
  EXPECT_EQ(largeTradesReading(2'500'000, 3'000'000, 12, Language::English),
            "Buy $2.50M · Sell $3.00M · Net -$500.00K · 12 trades");
  EXPECT_EQ(liquidationsReading(60'000, 0, 1, Language::English),
            "Long liquidations $60.00K · Short liquidations $0 · 1 events");
}

}  // namespace
