// The Scanner Intelligence card's stored record as read at start and written back, and its
// silent refresh on a manual clock: the period's spread, no tick while away, the return.

#include <gtest/gtest.h>

#include "analytics/scanner/intelligence/scanner_intelligence_fixture.h"

namespace scanner::testing {
namespace {

// Values outside the offered ones fall back to the default: window 12 to 24, limit 50 to 12. "168"
// as text counts as a number, but "false" as text is not a bool and leaves the legend on. 4h needs
// 12 bars, 48 hours, so it is dropped at 24 and kept at 168. The lifecycle view turns into
// rotation for a member, not into the default leaders.
TEST_F(ScannerIntelligenceTest, TheStoredRecordIsReadByItsRules) {
  struct Case {
    const char* name;
    json record;  // null: none stored
    bool admin;
    IntelligenceView view;
    int window;
    std::optional<std::string> timeframe;
    bool legend;
    int limit;
  };
  const Case cases[] = {
      {"none", nullptr, false, IntelligenceView::leaders, 24, {}, true, 12},
      {"window 12", {{"window_hours", 12}}, false, IntelligenceView::leaders, 24, {}, true, 12},
      {"window as text",
       {{"window_hours", "168"}},
       false,
       IntelligenceView::leaders,
       168,
       {},
       true,
       12},
      {"limit 50", {{"leader_limit", 50}}, false, IntelligenceView::leaders, 24, {}, true, 12},
      {"limit all", {{"leader_limit", 9999}}, false, IntelligenceView::leaders, 24, {}, true, 9999},
      {"unknown view", {{"view", "heatmap"}}, false, IntelligenceView::leaders, 24, {}, true, 12},
      {"false as text",
       {{"show_legend", "false"}},
       false,
       IntelligenceView::leaders,
       24,
       {},
       true,
       12},
      {"false", {{"show_legend", false}}, false, IntelligenceView::leaders, 24, {}, false, 12},
      {"4h at 24",
       {{"timeframe", "4h"}, {"window_hours", 24}},
       false,
       IntelligenceView::leaders,
       24,
       {},
       true,
       12},
      {"4h at 168",
       {{"timeframe", "4h"}, {"window_hours", 168}},
       false,
       IntelligenceView::leaders,
       168,
       "4h",
       true,
       12},
      {"lifecycle, member",
       {{"view", "recentBreakouts"}},
       false,
       IntelligenceView::rotation,
       24,
       {},
       true,
       12},
      {"lifecycle, admin",
       {{"view", "recentBreakouts"}},
       true,
       IntelligenceView::recentBreakouts,
       24,
       {},
       true,
       12},
  };
  // 15m fits both windows used here, so no answer sets off a correction.
  echo("15m");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshSelection();
    // The card of the case before wrote its settings back, and "none" needs the key to be absent.
    preferences_->remove(std::string(dashboard::kScannerIntelligencePreferencesKey));
    if (!c.record.is_null()) store(c.record);
    // The role has to be set before the start, which is when the stored view is checked against
    // it.
    signIn("tok-1", "member@example.com", c.admin);
    start();
    EXPECT_EQ(state().view, c.view);
    EXPECT_EQ(state().windowHours, c.window);
    // Read before settling: the answer's 15m would fill an unset timeframe and hide what the
    // record gave.
    EXPECT_EQ(state().timeframe, c.timeframe);
    EXPECT_EQ(state().showLegend, c.legend);
    EXPECT_EQ(state().leaderLimit, c.limit);
    EXPECT_EQ(state().recentBreakoutsOpened, c.view == IntelligenceView::recentBreakouts);
    EXPECT_EQ(state().rotationSymbolFilter, "ALL");
    EXPECT_EQ(state().leaderSort, "opportunity");
    EXPECT_TRUE(state().preferencesLoaded);
    // Ends this case's load before the next case drops the card.
    ASSERT_TRUE(settled());
  }
}

TEST_F(ScannerIntelligenceTest, TheSharedChoiceWinsAndEveryFieldIsWrittenBack) {
  // Holds a number as text and a key the card does not know, to see the first turned into a number
  // and the second kept when the record is written back.
  store({{"view", "leaders"},
         {"rotation_symbol_filter", "ETH/USDT"},
         {"symbol", "ETH/USDT"},
         {"direction", "BULLISH"},
         {"event", "CONFIRMED"},
         {"minimum_confidence", "12.5"},
         {"leader_sort", "stability"},
         {"extra", "kept"}});
  // Chosen before the start, so it competes with both ETH/USDT entries of the record and wins over
  // each.
  cards::applyIntelligenceSymbol(*selection_, "SOL/USDT");
  echo("15m");
  start();
  EXPECT_EQ(state().rotationSymbolFilter, "SOL/USDT");
  EXPECT_EQ(state().symbol, "SOL/USDT");
  EXPECT_EQ(state().minimumConfidence, 12.5);
  // The write compared below includes the 15m learnt from the answer, so the load must be over
  // first.
  ASSERT_TRUE(settled());
  EXPECT_EQ(stored(), json({{"view", "leaders"},
                            {"symbol", "SOL/USDT"},
                            {"rotation_symbol_filter", "SOL/USDT"},
                            {"timeframe", "15m"},
                            {"window_hours", 24},
                            {"show_legend", true},
                            {"direction", "BULLISH"},
                            {"event", "CONFIRMED"},
                            {"minimum_confidence", 12.5},
                            {"leader_sort", "stability"},
                            {"leader_limit", 12},
                            {"extra", "kept"}}));
  EXPECT_TRUE(stored()["minimum_confidence"].is_number_float());

  // The sheet's filters are stored at once and ask nothing.
  const auto before = asked().size();
  // Fields not named here take the struct's defaults, so the earlier 12.5 goes back to zero.
  card_->setLeaderFilters({.direction = "ALL", .leaderSort = "breakout", .leaderLimit = 25});
  EXPECT_EQ(stored()["leader_limit"], 25);
  // Compared as text because nlohmann holds 0 and 0.0 equal; this shows that the value is stored
  // as a floating number.
  EXPECT_EQ(stored()["minimum_confidence"].dump(), "0.0");
  support::pumpFor(50ms);
  EXPECT_EQ(asked().size(), before);
}

TEST_F(ScannerIntelligenceTest, ThePeriodIsSpreadOnceWithinTwentyPercent) {
  echo("15m");
  // The factor runs from 0.8 to 1.2 with random: 73 s × 0.8 = 58.4 s, × 1.2 = 87.6 s, and 0.5
  // leaves 73 s.
  for (auto [random, period] : {std::pair{0.0, 58'400ms}, {1.0, 87'600ms}, {0.5, 73'000ms}}) {
    SCOPED_TRACE(random);
    freshSelection();
    start(random);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(card_->timerRunning());
    EXPECT_EQ(card_->timerPeriod(), period);
  }
}

TEST_F(ScannerIntelligenceTest, TicksAreSilentStopWhileAwayAndResumeOnceAfterTheReturn) {
  echo("15m");
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(asked().size(), 1u);
  // Drops the pair told by the loud first load, so whatever is found later comes from a tick.
  told_.clear();
  clock_->advance(73s);
  // The manual clock fires the tick inside advance, so the flag is already up before the main loop
  // is pumped.
  EXPECT_TRUE(state().refreshing);
  EXPECT_FALSE(state().loading);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 2u);
  EXPECT_TRUE(told_.empty());  // a silent load leaves the dashboard's busy sign alone

  foreground_.setForeground(false);
  // Losing the foreground is not yet being away; that takes the whole delay, and only then does
  // the timer stop.
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_.away());
  EXPECT_FALSE(card_->timerRunning());
  // Time for eight periods of 73 s, so a timer still running would show in the count.
  clock_->advance(10min);
  support::pumpFor(50ms);
  EXPECT_EQ(asked().size(), 2u);

  foreground_.setForeground(true);
  // The load after a return waits 900 ms: nothing at 899, one request at the next millisecond.
  // That single load stands for all the ticks missed.
  clock_->advance(899ms);
  support::pumpFor(20ms);
  EXPECT_EQ(asked().size(), 2u);
  clock_->advance(1ms);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 3u);
  EXPECT_TRUE(card_->timerRunning());
  // One more request and not two: the return must not leave a second timer running beside the
  // first.
  clock_->advance(73s);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 4u);
  EXPECT_TRUE(told_.empty());
}

}  // namespace
}  // namespace scanner::testing
