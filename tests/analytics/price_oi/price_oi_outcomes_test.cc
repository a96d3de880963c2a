// The outcomes by market action and horizon as the views read them: the layout chosen, the
// action that holds now, the look-back, the notices, the limits and the formats.

#include "analytics/price_oi/price_oi_outcomes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using namespace price_oi;

// The largest unit that divides evenly is used: 1440 is one day, but 1500 is not a whole number of
// days and reads "25h", and 90 stays in minutes. Zero divides by everything and still reads "0m".
TEST(PriceOiOutcomes, HorizonsReadInDaysHoursOrMinutes) {
  const std::pair<std::int64_t, const char*> cases[] = {{15, "15m"},   {60, "1h"},   {240, "4h"},
                                                        {1440, "1d"},  {2880, "2d"}, {90, "90m"},
                                                        {1500, "25h"}, {0, "0m"}};
  for (const auto& [minutes, label] : cases) EXPECT_EQ(formatHorizonMinutes(minutes), label);
}

// Numbers sent as text are read too, so "60" becomes 60 minutes and "2.5" a rate. A null stays
// absent and prints "-", which keeps it apart from a real 0, printed "0.00%".
TEST(PriceOiOutcomes, RatesReadWithTwoDecimalsTheReturnWithItsArrow) {
  const json horizon{{"horizon_minutes", "60"},    {"sample_count", 12},
                     {"win_rate_pct", nullptr},    {"average_return_pct", -1.234},
                     {"average_favorable_pct", 0}, {"average_adverse_pct", "2.5"}};
  const auto read = readPriceOiOutcomes({{"by_action", {{{"horizons", {horizon}}}}}});
  // Both sizes are asserted before indexing, as an empty list would make the reads below invalid.
  ASSERT_EQ(read.byAction.size(), 1u);
  ASSERT_EQ(read.byAction[0].horizons.size(), 1u);
  const auto& h = read.byAction[0].horizons[0];
  EXPECT_EQ(h.minutes, 60);
  EXPECT_EQ(h.samples, 12);
  EXPECT_EQ(formatOutcomePercent(h.winRate, false), "-");
  EXPECT_EQ(formatOutcomePercent(h.averageReturn, true), "▼1.23%");
  EXPECT_EQ(formatOutcomePercent(h.favorable, false), "0.00%");
  EXPECT_EQ(formatOutcomePercent(0.0, true), "0.00%") << "no arrow for nothing";
  EXPECT_EQ(formatOutcomePercent(h.adverse, false), "2.50%");
}

// The layout follows from which list is present. The look-back is 14 when absent, 30 from the text
// "30", and 0 when the text is no number. A recent directional event takes precedence over the
// status: that case also says NEUTRAL, yet gets the event's notice.
TEST(PriceOiOutcomes, TheLayoutTheCurrentActionAndTheNotice) {
  const json horizons = {{{"horizon_minutes", 15}}};
  struct Case {
    const char* name;
    json outcomes;
    OutcomesLayout layout;
    std::string current;
    std::int64_t lookback;
    OutcomesNotice notice;
  };
  // This case has a market_action but neither list; the action is not taken as the current one,
  // which stays empty.
  const Case cases[] = {
      {"both lists empty",
       {{"market_action", "NEW_LONGS"}, {"status", "NEUTRAL"}},
       OutcomesLayout::None,
       "",
       14,
       OutcomesNotice::Neutral},
      {"no object", "text", OutcomesLayout::None, "", 14, OutcomesNotice::None},
      {"by action, lower-case current",
       {{"by_action", {{{"market_action", "new_longs"}}}},
        {"current_market_action", " new_longs"},
        {"lookback_days", "30"}},
       OutcomesLayout::ByAction,
       "NEW_LONGS",
       30,
       OutcomesNotice::None},
      {"a look-back that is a word",
       {{"by_action", {json::object()}}, {"lookback_days", "two weeks"}},
       OutcomesLayout::ByAction,
       "",
       0,
       OutcomesNotice::None},
      {"single, a recent event",
       {{"horizons", horizons}, {"uses_recent_directional_event", true}, {"status", "NEUTRAL"}},
       OutcomesLayout::SingleAction,
       "",
       14,
       OutcomesNotice::RecentDirectionalEvent},
      {"single, no history",
       {{"horizons", horizons}, {"status", "INSUFFICIENT_HISTORY"}},
       OutcomesLayout::SingleAction,
       "",
       14,
       OutcomesNotice::InsufficientHistory},
      {"single, neutral in lower case",
       {{"horizons", horizons}, {"status", "neutral"}},
       OutcomesLayout::SingleAction,
       "",
       14,
       OutcomesNotice::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = readPriceOiOutcomes(c.outcomes);
    EXPECT_EQ(read.layout, c.layout);
    EXPECT_EQ(read.currentAction, c.current);
    EXPECT_EQ(read.lookbackDays, c.lookback);
    EXPECT_EQ(read.notice, c.notice);
  }
}

// The empty object stays as an entry with an empty action, while the number 5 is dropped, so three
// entries become two. An empty action has no condition text and gives a null pointer, which a
// caller has to check before use.
TEST(PriceOiOutcomes, AnEntryWithoutActionHasNoNameOfItsOwnAndNoCondition) {
  const auto read = readPriceOiOutcomes(
      {{"by_action", {json::object(), {{"market_action", "short_covering"}}, 5}}});
  ASSERT_EQ(read.byAction.size(), 2u) << "entries that are no object are left out";
  EXPECT_EQ(read.byAction[0].action, "");
  EXPECT_EQ(priceOiActionCondition(read.byAction[0].action), nullptr);
  EXPECT_EQ(read.byAction[1].action, "SHORT_COVERING");
  // The pointer is dereferenced in the next check, so a null must end the test first.
  ASSERT_NE(priceOiActionCondition(read.byAction[1].action), nullptr);
  EXPECT_EQ(priceOiActionCondition(read.byAction[1].action)->en,
            "Price ↑ · OI ↓ — Possible short covering");
}

// Both lists are sent together and both are read, each cut to its limit: the 80 horizons exceed
// the limit inside an action as well as in the single list, and the 30 actions exceed theirs.
TEST(PriceOiOutcomes, ListsStopAtTwentyActionsOfFiftyHorizons) {
  json horizons = json::array();
  for (int i = 0; i < 80; ++i) horizons.push_back({{"horizon_minutes", i}});
  json actions = json::array();
  for (int i = 0; i < 30; ++i) actions.push_back({{"horizons", horizons}});
  const auto read = readPriceOiOutcomes({{"by_action", actions},
                                         {"horizons", horizons},
                                         {"uses_recent_directional_event", true},
                                         {"reference_timestamp", std::string(500, 'x')}});
  // The sizes are compared with the constants, so changing a limit needs no change here as long as
  // it stays below the 30 actions and 80 horizons sent.
  EXPECT_EQ(read.byAction.size(), kOutcomeActionLimit);
  EXPECT_EQ(read.byAction.back().horizons.size(), kOutcomeHorizonLimit);
  EXPECT_EQ(read.single.horizons.size(), kOutcomeHorizonLimit);
  ASSERT_TRUE(read.referenceTimestamp);
  EXPECT_EQ(read.referenceTimestamp->size(), 200u) << "texts are cut";
}

}  // namespace
