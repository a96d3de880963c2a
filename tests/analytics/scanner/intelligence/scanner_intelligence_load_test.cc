// The Scanner Intelligence card's loads against the loopback service: the request, no token,
// joined and stale loads, the Breakout Lifecycle view, timeframe adoption and the replay coin.

#include <gtest/gtest.h>

#include <cmath>

#include "analytics/scanner/intelligence/scanner_intelligence_fixture.h"

namespace scanner::testing {
namespace {

// Only the replay view sends the coin. Outcomes and confluence send ALL even with BTC/USDT stored,
// and leaders sends no symbol at all. An unset timeframe or an empty zone drops its parameter
// instead of sending it blank.
TEST_F(ScannerIntelligenceTest, TheRequestNamesWindowCoinTimeframeViewAndZone) {
  struct Case {
    const char* view;
    std::optional<std::string> symbol, timeframe;
    std::string zone, query;
  };
  const Case cases[] = {
      {"replay", "BTC/USDT", "1h", "Asia/Kuala_Lumpur",
       "window_hours=24&symbol=BTC%2FUSDT&timeframe=1h&view=replay&timezone=Asia%2FKuala_Lumpur"},
      {"outcomes", "BTC/USDT", {}, "UTC", "window_hours=24&symbol=ALL&view=outcomes&timezone=UTC"},
      {"confluence", {}, {}, "UTC", "window_hours=24&symbol=ALL&view=confluence&timezone=UTC"},
      {"leaders", {}, "15m", "", "window_hours=24&timeframe=15m&view=leaders"},
  };
  echo();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    session_.update([&](core::SessionState::Fields& f) { f.timeZone = c.zone; });
    // An unset optional is written as an explicit null, so the card must read null as no choice.
    store({{"view", c.view},
           {"symbol", c.symbol ? json(*c.symbol) : json()},
           {"timeframe", c.timeframe ? json(*c.timeframe) : json()}});
    // The service keeps the requests of earlier cases, so each case counts from where the last one
    // stopped.
    const auto before = asked().size();
    // A coin in the shared selection beats the stored one, so a selection left from the case
    // before would hide this record.
    freshSelection();
    start();
    ASSERT_TRUE(settled());
    // One request exactly: taking over the answered 1h where no timeframe was set must not ask
    // again. It is an ASSERT because back() on an empty vector is undefined.
    ASSERT_EQ(asked().size(), before + 1);
    EXPECT_EQ(asked().back().rawQuery, c.query);
    EXPECT_EQ(asked().back().header("Authorization"), std::optional<std::string>("Bearer tok-1"));
  }
}

TEST_F(ScannerIntelligenceTest, WithoutATokenNothingIsAskedNothingFailsAndNoTimerRuns) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  echo();
  start();
  // Read without pumping: with no token the load is over before start returns.
  EXPECT_FALSE(state().loading);
  EXPECT_FALSE(state().errorText);
  EXPECT_FALSE(state().answer);
  EXPECT_FALSE(card_->timerRunning());
  // The host still hears the pair, so its busy sign does not stay on.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  // Gives a stray request time to reach the service before its absence is checked.
  support::pumpFor(50ms);
  EXPECT_TRUE(asked().empty());
}

TEST_F(ScannerIntelligenceTest, TwoLoadsWithOneKeyMakeOneRequestAndEndTogether) {
  // The delay keeps the first request out while the second load arrives and joins it.
  echo({}, 200ms);
  make();
  int ended = 0;
  card_->loadScannerIntelligence(false, [&] { ++ended; });
  // Silent or not is no part of the key, so this load joins the loud one. Its callback still runs,
  // and the host hears one pair, not two.
  card_->loadScannerIntelligence(true, [&] { ++ended; });
  ASSERT_TRUE(settled());
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  // Over: the same key asks again.
  card_->loadScannerIntelligence();
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 2u);
}

TEST_F(ScannerIntelligenceTest, AnOlderAnswerArrivingLastIsDroppedClearingNothing) {
  // 15m fits the six-hour window chosen below (12 bars take 3 hours), so no timeframe correction
  // adds a request to the count.
  serve(answerFor("leaders", "SLOW/USDT", "15m"), 800ms);
  make();
  card_->loadScannerIntelligence();
  // The slow request must have reached the service before the route is replaced, or it would be
  // given the fast answer.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(answerFor("leaders", "FAST/USDT", "15m"));
  card_->chooseWindow(6);  // another key: a second load
  // The slow answer needs 800 ms, so the first answer to appear is the fast one.
  ASSERT_TRUE(support::pumpUntil([&] { return state().answer != nullptr; }));
  EXPECT_EQ(answered("symbol"), "\"FAST/USDT\"");
  support::pumpUntil([&] { return asked().size() == 2 && !state().loading; });
  // Longer than the 800 ms delay, so the late answer has come in by the time the state is checked
  // again.
  support::pumpFor(1000ms);  // the slow answer arrives and is dropped
  EXPECT_EQ(answered("symbol"), "\"FAST/USDT\"");
  EXPECT_FALSE(state().loading);
  EXPECT_FALSE(state().errorText);
  EXPECT_EQ(told_.back(), false);
}

TEST_F(ScannerIntelligenceTest, AFailureKeepsTheAnswerAndSetsTheErrorText) {
  echo();
  start();
  ASSERT_TRUE(settled());
  // A copy of the pointer, so the later comparison asks for the very same answer object and not
  // just an equal one.
  const auto shown = state().answer;
  service_->route("GET", kPath, FakeService::Response::apiError(500, "boom", "Scanner down"));
  card_->loadScannerIntelligence(true);
  // Flags are set as the load starts, so they are read before pumping. A silent load over a shown
  // answer is refreshing, never loading.
  EXPECT_TRUE(state().refreshing);
  EXPECT_FALSE(state().loading);
  ASSERT_TRUE(settled());
  EXPECT_EQ(state().answer, shown);
  EXPECT_TRUE(state().errorText);
  echo();
  card_->loadScannerIntelligence();
  EXPECT_FALSE(state().errorText);  // cleared when a load starts
  ASSERT_TRUE(settled());
}

TEST_F(ScannerIntelligenceTest, TheBreakoutLifecycleViewAsksNothingAndRaisesTheFeedsCounter) {
  // This view is for admins; a member with the same record is moved to the rotation view, which
  // does ask the service.
  signIn("tok-1", "admin@example.com", true);
  store({{"view", "recentBreakouts"}});
  echo();
  start();
  EXPECT_EQ(state().view, IntelligenceView::recentBreakouts);
  EXPECT_TRUE(state().recentBreakoutsOpened);
  EXPECT_FALSE(state().loading);
  // The start counts as a load here: it raises the counter to 1, and each further load adds one in
  // place of a request.
  EXPECT_EQ(state().recentBreakoutsGeneration, 1);
  card_->loadScannerIntelligence();
  EXPECT_EQ(state().recentBreakoutsGeneration, 2);
  support::pumpFor(50ms);
  EXPECT_TRUE(asked().empty());
  EXPECT_TRUE(card_->timerRunning());
}

TEST_F(ScannerIntelligenceTest,
       ATimeframeTooLongForTheWindowIsReplacedOnceEvenWhenTheServerInsists) {
  store({{"view", "leaders"}, {"window_hours", 24}, {"timeframe", "1h"}});
  echo();
  start();
  ASSERT_TRUE(settled());
  // The starting point for the counts below: 1h fits 24 hours, so the first load needs no
  // correction.
  ASSERT_EQ(asked().size(), 1u);
  // Six hours with "1h": 12 bars need 12 hours, so the largest fitting one is taken at once.
  card_->chooseWindow(6);
  // 12 bars of 30m fill exactly 6 hours, so an exact fit counts as fitting. The change is made
  // before any answer arrives.
  EXPECT_EQ(state().timeframe, "30m");
  ASSERT_TRUE(settled());
  ASSERT_EQ(asked().size(), 2u);
  EXPECT_EQ(asked().back().query.at("timeframe"), "30m");
  EXPECT_EQ(stored()["timeframe"], "30m");

  // The server answers "1h" whatever is asked: adopted once, then shown as answered.
  echo("1h");
  // The third request asks 30m and is answered 1h, which six hours cannot hold, so the card goes
  // back to 30m and asks a fourth time. The second 1h is accepted, or the two sides would go on
  // for ever.
  card_->loadScannerIntelligence();
  ASSERT_TRUE(settled());
  // Leaves room for a further correction to start, so that a loop would show up in the count.
  support::pumpFor(100ms);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 4u);
  EXPECT_EQ(asked()[3].query.at("timeframe"), "30m");
  EXPECT_EQ(state().timeframe, "1h");
}

TEST_F(ScannerIntelligenceTest, TheReplayCoinFollowsTheSelectionAndNeverTakesAnotherCoinsAnswer) {
  store({{"view", "replay"}, {"symbol", "BTC/USDT"}});
  // The server answers for ETH/USDT whatever is asked.
  serve(answerFor("replay", "ETH/USDT"));
  start();
  ASSERT_TRUE(settled());
  // The card's own coin goes to the shared selection, not the coin the server answered for.
  EXPECT_EQ(selection_->detailSymbol(), "BTC/USDT");
  EXPECT_EQ(state().symbol, "BTC/USDT");
  // For another coin's answer the replay rows and last_updated are emptied while trade_outcomes
  // stays. A change of coin, further down, empties trade_outcomes as well.
  EXPECT_EQ(answered("replay"), "[]");
  EXPECT_EQ(answered("last_updated"), "null");
  EXPECT_EQ(answered("trade_outcomes"), "[{\"pnl\":1}]");

  // A selection change reloads in replay, emptying the per-coin data at once.
  echo();
  // The change is made on the selection, not on the card, which has to hear of it by following the
  // selection.
  cards::applyIntelligenceSymbol(*selection_, "SOL/USDT");
  EXPECT_EQ(state().symbol, "SOL/USDT");
  EXPECT_EQ(answered("trade_outcomes"), "[]");
  ASSERT_TRUE(settled());
  // One request from the start and one from the selection change; the foreign answer above caused
  // none.
  EXPECT_EQ(asked().size(), 2u);
  EXPECT_EQ(asked().back().query.at("symbol"), "SOL/USDT");
  EXPECT_NE(answered("replay"), "[]");

  // In a cross-symbol view it only moves the filter and the coin.
  card_->chooseView(IntelligenceView::leaders);
  ASSERT_TRUE(settled());
  cards::applyIntelligenceSymbol(*selection_, "XRP/USDT");
  EXPECT_EQ(state().rotationSymbolFilter, "XRP/USDT");
  EXPECT_EQ(state().symbol, "XRP/USDT");
  support::pumpFor(50ms);
  // The start, the move to SOL/USDT and the switch to leaders make three; XRP/USDT adds none.
  EXPECT_EQ(asked().size(), 3u);
  EXPECT_EQ(stored()["rotation_symbol_filter"], "XRP/USDT");
}

// ALL stands for no coin in particular: with BTC/USDT stored it leaves BTC/USDT, and with nothing
// stored it leaves the coin unset. ETH/USDT, a real coin, fills the empty place and goes to the
// shared selection too.
TEST_F(ScannerIntelligenceTest, AnAnswerForAllNeverReplacesTheCoinAndAConcreteOneIsLearnt) {
  struct Case {
    std::optional<std::string> stored;
    std::string answered;
    std::optional<std::string> symbol;
  };
  const Case cases[] = {
      {"BTC/USDT", "ALL", "BTC/USDT"},
      {{}, "ALL", {}},
      {{}, "ETH/USDT", "ETH/USDT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answered);
    // A coin learnt in an earlier case would otherwise be taken over in place of this case's
    // stored one.
    freshSelection();
    store({{"view", "leaders"}, {"symbol", c.stored ? json(*c.stored) : json()}});
    serve(answerFor("leaders", c.answered));
    start();
    ASSERT_TRUE(settled());
    EXPECT_EQ(state().symbol, c.symbol);
    EXPECT_EQ(selection_->detailSymbol(), c.symbol);
  }
}

TEST_F(ScannerIntelligenceTest, AReplayCoinAsksOnceInReplayAndNothingInRotation) {
  echo();
  start();
  ASSERT_TRUE(settled());
  card_->chooseView(IntelligenceView::rotation);
  ASSERT_TRUE(settled());
  // Counted after the switch to rotation, which made a request of its own.
  const auto before = asked().size();
  // Lower case on purpose: the coin is put in upper case before it reaches the filter and the
  // linked coin.
  card_->chooseSymbol("eth/usdt");
  EXPECT_EQ(state().rotationSymbolFilter, "ETH/USDT");
  EXPECT_EQ(linked_.linkedCoin(), "ETH/USDT");
  support::pumpFor(50ms);
  EXPECT_EQ(asked().size(), before);

  // Changes view and coin in one call, and must make one request for both, not one for each.
  card_->openReplayForCoin("SOL/USDT");
  EXPECT_EQ(state().view, IntelligenceView::replay);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), before + 1);
  card_->chooseSymbol("SOL/USDT");  // the coin shown: handed on, not asked again
  card_->chooseSymbol("ADA/USDT");
  ASSERT_TRUE(settled());
  // One for opening SOL/USDT and one for ADA/USDT; choosing the coin already shown added nothing.
  EXPECT_EQ(asked().size(), before + 2);
  EXPECT_EQ(asked().back().query.at("symbol"), "ADA/USDT");
  EXPECT_EQ(selection_->detailSymbol(), "ADA/USDT");
}

TEST_F(ScannerIntelligenceTest, TheFeedsChoicesMoveTheCardWithoutALoad) {
  echo();
  start();
  ASSERT_TRUE(settled());
  const auto before = asked().size();
  // These two are what the feed calls. They move the filter, the coin, the shared selection and
  // the stored record, but the leaders view on show needs no new data.
  card_->onSymbolChanged("ETH/USDT");
  card_->onTimeframeChanged("15m");
  EXPECT_EQ(state().rotationSymbolFilter, "ETH/USDT");
  EXPECT_EQ(state().symbol, "ETH/USDT");
  EXPECT_EQ(selection_->symbol(), "ETH/USDT");
  EXPECT_EQ(stored()["timeframe"], "15m");
  card_->openReplayForCoin("ETH/USDT", "CONFIRMED");
  EXPECT_EQ(state().event, "CONFIRMED");
  ASSERT_TRUE(settled());
  // The only request comes from opening the replay. It is made although ETH/USDT is already the
  // card's coin, because the view changes.
  EXPECT_EQ(asked().size(), before + 1);
}

TEST_F(ScannerIntelligenceTest, ALinkedCoinTheServerDoesNotServeReturnsToTheCardsCoin) {
  store({{"view", "replay"}, {"symbol", "BTC/USDT"}});
  // Set before the start, so the card finds the linked coin waiting and takes it over the stored
  // BTC/USDT.
  linked_.selectLinkedCoin("ETH/USDT");
  // Only BTC/USDT has scanner history.
  serve(answerFor("replay", "BTC/USDT"));
  start();
  EXPECT_EQ(state().symbol, "ETH/USDT");
  ASSERT_TRUE(settled());
  // The first request asks for ETH/USDT and gets BTC/USDT back, so the card returns to its stored
  // coin and asks once more. Then asked and answered agree and it stops.
  ASSERT_EQ(asked().size(), 2u);
  EXPECT_EQ(asked()[0].query.at("symbol"), "ETH/USDT");
  EXPECT_EQ(asked()[1].query.at("symbol"), "BTC/USDT");
  EXPECT_EQ(state().symbol, "BTC/USDT");

  // Served: the coin is confirmed to the shared selection.
  freshSelection();
  echo();
  start();
  ASSERT_TRUE(settled());
  // linked_ was not reset, so the new card tries ETH/USDT again, and this time the answer names
  // it.
  EXPECT_EQ(asked().back().query.at("symbol"), "ETH/USDT");
  EXPECT_EQ(state().symbol, "ETH/USDT");
  EXPECT_EQ(state().rotationSymbolFilter, "ETH/USDT");
  EXPECT_EQ(selection_->symbol(), "ETH/USDT");
}

TEST_F(ScannerIntelligenceTest, EveryListButTheRotationStopsAtTenThousandRows) {
  json rows = json::array();
  // Five rows over the limit, numbered so that the last one kept tells which end was cut: C9999
  // means the first ten thousand stay.
  for (int i = 0; i < 10'005; ++i) rows.push_back({{"symbol", "C" + std::to_string(i)}});
  auto body = answerFor("leaders", "ALL");
  body["leaderboard"] = rows;
  body["confluence"] = rows;
  body["rotation"] = rows;
  serve(body);
  start();
  ASSERT_TRUE(settled());
  EXPECT_EQ(state().answer->at("leaderboard").size(), kIntelligenceRowLimit);
  EXPECT_EQ(state().answer->at("leaderboard").back()["symbol"], "C9999");
  EXPECT_EQ(state().answer->at("confluence").size(), kIntelligenceRowLimit);
  EXPECT_EQ(state().answer->at("rotation").size(), 10'005u);  // a map's worth of cells
}

TEST_F(ScannerIntelligenceTest, TheHostsNewCounterReloadsAndANewSelectionIsFollowed) {
  echo("15m");
  start();
  ASSERT_TRUE(settled());
  // A copy, so changing it does nothing until it is handed back through the update call.
  auto host = card_->host();
  host.refreshGeneration = 1;
  card_->updateScannerIntelligenceCard(host);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 2u);
  // The counter is compared with the last one seen; reloading on every update would ask again
  // whenever the host redraws.
  card_->updateScannerIntelligenceCard(host);  // the same counter: nothing
  support::pumpFor(30ms);
  EXPECT_EQ(asked().size(), 2u);

  cards::ScannerSymbolSelection other;
  cards::applyIntelligenceSymbol(other, "ETH/USDT");
  host.sharedSymbol = &other;
  // Following a new selection also takes over the coin it already holds, without waiting for its
  // next change.
  card_->updateScannerIntelligenceCard(host);
  EXPECT_EQ(state().rotationSymbolFilter, "ETH/USDT");
  cards::applyIntelligenceSymbol(*selection_, "SOL/USDT");  // the old one is not followed
  EXPECT_EQ(state().rotationSymbolFilter, "ETH/USDT");
  cards::applyIntelligenceSymbol(other, "ADA/USDT");
  EXPECT_EQ(state().rotationSymbolFilter, "ADA/USDT");
  card_.reset();  // before `other` goes
}

TEST_F(ScannerIntelligenceTest,
       TheRotationJumpsToItsNewestEndUnlessASilentLoadFindsItScrolledBack) {
  store({{"view", "rotation"}});
  echo("15m");
  std::optional<double> distance;  // none: the list has no position yet
  int jumps = 0;
  // Not start(): the scroll hooks must be in place before the first load begins.
  make();
  card_->setRotationScroll(
      {.distanceToEnd = [&] { return distance; }, .jumpToEnd = [&] { ++jumps; }});
  card_->initScannerIntelligenceCard();
  ASSERT_TRUE(settled());
  // Advancing by nothing runs what is already due, here the jump put off until after the load.
  clock_->advance(0ms);
  EXPECT_EQ(jumps, 0);  // no position to jump from
  struct Case {
    bool silent;
    double distance;
    int jumps;
  };
  // A loud load jumps from anywhere, even 500 away. A silent one jumps from 44 but not from 45, so
  // a reader who scrolled back is left alone. NaN compares false with everything, so the check
  // must be written to make that mean no jump.
  for (auto c :
       {Case{false, 500, 1}, Case{true, 44, 1}, Case{true, 45, 0}, Case{true, std::nan(""), 0}}) {
    SCOPED_TRACE(c.distance);
    distance = c.distance;
    jumps = 0;
    card_->loadScannerIntelligence(c.silent);
    ASSERT_TRUE(settled());
    EXPECT_EQ(jumps, 0);  // after the frame, not inside the load
    clock_->advance(0ms);
    EXPECT_EQ(jumps, c.jumps);
  }
}

TEST_F(ScannerIntelligenceTest, AnAnswerOnItsWayWhenTheCardGoesChangesNothing) {
  // Long enough that the answer is still on its way when the card is destroyed.
  echo({}, 300ms);
  start();
  ASSERT_TRUE(service_->waitForRequests(1));
  card_.reset();
  // No answer has come yet, so the false comes from the card's own end; without it the host would
  // stay busy.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  // Outlasts the 300 ms so that the answer lands with the card gone. There is nothing left to
  // compare; the test passes if handling it does not touch the dead card.
  support::pumpFor(500ms);
}

}  // namespace
}  // namespace scanner::testing
