// Reading diff messages and keeping the book in sequence.

#include "market_data/book/order_book.h"

#include <gtest/gtest.h>

namespace {

using market_data::ApplyResult;
using market_data::DepthUpdateEvent;
using market_data::OrderBook;
using market_data::readDepthUpdate;

// Arguments follow the id order of a diff message: U, u, then pu. The levels default to none, so
// the sequencing cases can vary the ids alone. The vectors come in by value and are moved on into
// the event.
DepthUpdateEvent event(int64_t first, int64_t last, int64_t previous,
                       std::vector<market_data::PriceLevel> bids = {},
                       std::vector<market_data::PriceLevel> asks = {}) {
  return {first, last, previous, std::move(bids), std::move(asks)};
}

// Starts a book at a chosen update id. Of the five bids only 100.0 and 99.5 are stored, and both
// asks are, so the best prices are 100 and 101. The tests below work out their expected prices
// from these four levels, so a change here changes them too.
OrderBook bookAt(int64_t lastUpdateId) {
  OrderBook book;
  auto snapshot =
      nlohmann::json::parse(R"({"bids":[["100.0","1"],["99.5","2"],["99","0"],["98","x"],["97"]],)"
                            R"("asks":[["101","3"],["102","4"]]})");
  // Must be set before the snapshot is applied, because the literal above carries no id.
  snapshot["lastUpdateId"] = lastUpdateId;
  book.applyDepthSnapshot(snapshot);
  return book;
}

TEST(DepthMessage, ReadsBareAndEnvelopedDiffs) {
  const char* bare = R"({"e":"depthUpdate","E":1,"T":2,"s":"BTCUSDT","U":157,"u":160,"pu":149,)"
                     R"("b":[["0.0024","10"]],"a":[["0.0026","100"],["0.0027","0.000"]]})";
  auto read = readDepthUpdate(bare);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->firstUpdateId, 157);
  EXPECT_EQ(read->finalUpdateId, 160);
  EXPECT_EQ(read->previousFinalUpdateId, 149);
  ASSERT_EQ(read->bids.size(), 1u);
  EXPECT_DOUBLE_EQ(read->bids[0].price, 0.0024);
  ASSERT_EQ(read->asks.size(), 2u);
  // The reader keeps a level of quantity 0. The book needs to see it, since that is how a diff
  // says a price is gone; dropping it here would leave the old level standing.
  EXPECT_DOUBLE_EQ(read->asks[1].quantity, 0);

  // The envelope has spaces around its keys and colons and puts the diff under "data", so the
  // reader can't depend on compact text or on finding the event at the root.
  auto wrapped = readDepthUpdate(std::string(R"({ "stream" : "btcusdt@depth@500ms", "data" : )") +
                                 bare + " }");
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->finalUpdateId, 160);
  EXPECT_EQ(wrapped->asks.size(), 2u);

  // A diff without ids is still read: a missing U becomes 0, while a missing pu becomes -1, which
  // keeps it apart from a pu of 0 that was really sent.
  auto defaults = readDepthUpdate(R"({"e":"depthUpdate","b":[["1","x"],["2"]]})");
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->firstUpdateId, 0);
  EXPECT_EQ(defaults->previousFinalUpdateId, -1);
  ASSERT_EQ(defaults->bids.size(), 1u) << "an entry of one item is skipped";
  EXPECT_DOUBLE_EQ(defaults->bids[0].quantity, 0) << "unreadable reads as 0";
}

TEST(DepthMessage, RefusesEverythingElse) {
  std::string tooMany = R"({"e":"depthUpdate","b":[)";
  // The loop runs up to and including the limit, which makes one level more than is allowed.
  for (size_t i = 0; i <= market_data::kMaxLevelsPerSide; ++i) tooMany += R"(["1","1"],)";
  // Turns the last comma into the closing bracket. The text is then valid JSON, so the refusal
  // comes from the number of levels and not from a syntax error.
  tooMany.back() = ']';
  tooMany += "}";
  // Forty balanced arrays under a key the book has no use for. The text is well formed, so it is
  // the depth that gets it refused, even outside the fields that are read.
  const std::string deep =
      std::string(R"({"e":"depthUpdate","x":)") + std::string(40, '[') + std::string(40, ']') + "}";
  const std::string cases[] = {R"({"e":"aggTrade","U":1,"u":2})",
                               R"({"U":1,"u":2})",
                               R"(["depthUpdate"])",
                               "not json",
                               R"({"e":"depthUpdate","U":1)",
                               R"({"e":"depthUpdate"} trailing)",
                               tooMany,
                               deep,
                               ""};
  // The text is cut to 60 characters because the message with too many levels would flood a
  // failure report.
  for (const auto& text : cases) EXPECT_FALSE(readDepthUpdate(text)) << text.substr(0, 60);
}

TEST(OrderBook, SnapshotSkipsEmptyLevelsAndSortsSides) {
  auto book = bookAt(100);
  EXPECT_EQ(book.lastUpdateId(), 100);
  EXPECT_EQ(book.bids().size(), 2u) << "quantity 0, unreadable and short levels are not stored";
  EXPECT_EQ(book.bestBid(), 100.0);
  EXPECT_EQ(book.bestAsk(), 101.0);
  // Halfway between the best prices: (100 + 101) / 2.
  EXPECT_EQ(book.midPrice(), 100.5);
  EXPECT_EQ(book.snapshotVersion(), 1);
}

// Each case starts from a new book at id 100 and its steps run on that same book, so their order
// matters. In the first case 90-95 ends before 100 and is stale, 96-101 spans 100 and moves the
// book to 101, and 102-103 then needs a pu of 101. The lone event 102-104 is a gap although its pu
// is 100, because update 101 was not covered. An event that ends exactly at 100 still counts as
// applied. After 105, a pu of 106 breaks the chain.
TEST(OrderBook, SequencesEventsAgainstTheSnapshot) {
  struct Step {
    DepthUpdateEvent event;
    ApplyResult result;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"stale, spanning, chained",
       {{event(90, 95, 89), ApplyResult::stale},
        {event(96, 101, 95), ApplyResult::applied},
        {event(102, 103, 101), ApplyResult::applied}}},
      {"first event after the snapshot", {{event(102, 104, 100), ApplyResult::gap}}},
      {"first event ending at the snapshot", {{event(99, 100, 98), ApplyResult::applied}}},
      {"pu differs from the last u",
       {{event(100, 105, 99), ApplyResult::applied}, {event(107, 110, 106), ApplyResult::gap}}},
  };
  for (auto& c : cases) {
    auto book = bookAt(100);
    for (size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(book.applyDepthUpdate(c.steps[i].event), c.steps[i].result) << c.name << " " << i;
  }
  // Without a snapshot there is nothing to sequence against, so even a well-formed event is held
  // off with a result of its own, distinct from a gap.
  OrderBook empty;
  EXPECT_EQ(empty.applyDepthUpdate(event(1, 2, 0)), ApplyResult::waitingForSnapshot);
}

TEST(OrderBook, AppliesLevelsAndRemovesEmptiedOnes) {
  auto book = bookAt(100);
  // The range 99-101 spans the snapshot at 100, so the first event is accepted although its pu is
  // 0. Quantity 0 removes bid 100 and ask 102. The new bid 99.8 ranks above the remaining 99.5 and
  // becomes the best.
  ASSERT_EQ(book.applyDepthUpdate(event(99, 101, 0, {{100.0, 0}, {99.8, 5}}, {{102, 0.0}})),
            ApplyResult::applied);
  EXPECT_EQ(book.bestBid(), 99.8);
  EXPECT_FALSE(book.bids().contains(100.0));
  EXPECT_FALSE(book.asks().contains(102.0));
  EXPECT_EQ(book.lastUpdateId(), 101);
  EXPECT_TRUE(book.appliedSinceSnapshot());
}

TEST(OrderBook, NeverLeavesACrossedBook) {
  // A new bid above an old ask: the old ask is stale and goes.
  auto book = bookAt(100);
  // The bid at 101.5 crosses the ask at 101 but not the one at 102, so only 101 is removed and 102
  // becomes the best ask.
  EXPECT_EQ(book.applyDepthUpdate(event(99, 101, 0, {{101.5, 1}})), ApplyResult::applied);
  EXPECT_EQ(book.bestBid(), 101.5);
  EXPECT_EQ(book.bestAsk(), 102.0);
  // A new ask below old bids: the bids it crosses go.
  book = bookAt(100);
  // The ask at 99.7 lies below the bid at 100 but above the one at 99.5, so 99.5 survives as the
  // best bid.
  EXPECT_EQ(book.applyDepthUpdate(event(99, 101, 0, {}, {{99.7, 1}})), ApplyResult::applied);
  EXPECT_EQ(book.bestBid(), 99.5);
  EXPECT_EQ(book.bestAsk(), 99.7);
  // A diff crossed in itself cannot be settled: a break.
  book = bookAt(100);
  // Both sides are equally new here, with bid 101.5 above ask 101.2, so age can't decide which one
  // to drop. The caller gets the same result as for a missed update.
  EXPECT_EQ(book.applyDepthUpdate(event(99, 101, 0, {{101.5, 1}}, {{101.2, 1}})), ApplyResult::gap);
}

}  // namespace
