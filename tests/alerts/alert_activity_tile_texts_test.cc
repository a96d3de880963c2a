// What an alert tile reads of an entry: its conditions block and outcome, its time, and whether
// it is a Market Collapse alert.

#include <gtest/gtest.h>

#include "alerts/notices/alert_activity_tile_texts.h"
#include "alerts/notices/alert_entry.h"

namespace {

using nlohmann::json;

const texts::AppLocalizations& english() {
  return texts::localizationsFor(texts::Language::English);
}

// A conditions block counts only when it is an object holding both levels, and a null level is the
// same as a missing one. Without that rule a tile would show half a pair of sentences.
TEST(AlertConditions, NeedBothLevels) {
  EXPECT_FALSE(alerts::alertConditionsOf(json::parse(R"({"message":"m"})")));
  EXPECT_FALSE(alerts::alertConditionsOf(
      json::parse(R"({"conditions":{"confirm_price":1,"invalid_price":null}})")));
  // Two array elements are still not two named levels, so the shape of the block is checked and
  // not just its size.
  EXPECT_FALSE(alerts::alertConditionsOf(json::parse(R"({"conditions":[1,2]})")));
  // Only presence is tested here: the text "x" passes as a level although it is no number. The
  // sentences deal with unreadable levels later, by showing a dash.
  EXPECT_TRUE(alerts::alertConditionsOf(
      json::parse(R"({"conditions":{"confirm_price":"x","invalid_price":2}})")));
}

// One row for the sentence test: the conditions block itself, not the entry around it, and the two
// full sentences expected from it.
struct LinesCase {
  const char* conditions;
  const char* confirm;
  const char* invalidate;
};

class AlertConditionLinesTest : public testing::TestWithParam<LinesCase> {};

// UP confirms above and voids below, DOWN swaps the two, and a missing direction reads as UP. The
// number 105 becomes 105.00 while 0.5 stays as it is. With the touch basis neither candle nor
// timeframe is mentioned, and a missing timeframe leaves its gap in the sentence.
TEST_P(AlertConditionLinesTest, SayWhatConfirmsAndVoids) {
  const auto lines = alerts::alertConditionTexts(english(), json::parse(GetParam().conditions));
  EXPECT_EQ(lines.confirm, GetParam().confirm);
  EXPECT_EQ(lines.invalidate, GetParam().invalidate);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AlertConditionLinesTest, testing::Values(
    LinesCase{R"({"confirm_price":105,"invalid_price":95.5,"timeframe":"1h","direction":"UP"})", "Confirmed if a 1h candle closes above 105.00", "No longer valid if a 1h candle closes below 95.50"},
    LinesCase{R"({"confirm_price":"0.5","invalid_price":0.75,"timeframe":"4h","direction":"DOWN"})", "Confirmed if a 4h candle closes below 0.5", "No longer valid if a 4h candle closes above 0.75"},
    LinesCase{R"({"confirm_price":2,"invalid_price":1,"basis":"touch","timeframe":"4h","direction":"DOWN"})", "Confirmed if the price reaches the target 2.00", "No longer valid if the price reaches the stop 1.00"},
    LinesCase{R"({"confirm_price":2,"invalid_price":"x"})", "Confirmed if a  candle closes above 2.00", "No longer valid if a  candle closes below —"}));
// clang-format on

TEST(AlertOutcome, ExactCodesAndTheirTimes) {
  const auto outcome = [](const char* conditions) {
    return alerts::alertOutcomeLabel(english(), json::parse(conditions)).text;
  };
  // The long time loses its year, while the short one in the next check is already in that form
  // and passes unchanged.
  EXPECT_EQ(outcome(R"({"outcome":"CONFIRMED","outcome_time":"2027-01-03 09:58:00"})"),
            "Confirmed 01-03 09:58");
  EXPECT_EQ(outcome(R"({"outcome":"INVALID","outcome_time":"01-03 09:58"})"),
            "No longer valid 01-03 09:58");
  // An outcome of ENDED shows no time, even when the entry carries one.
  EXPECT_EQ(outcome(R"({"outcome":"ENDED","outcome_time":"x"})"), "Ended without either");
  // Codes are matched with their case, so a lower-case one is unknown and falls back to waiting,
  // as a missing outcome does.
  EXPECT_EQ(outcome(R"({"outcome":"confirmed"})"), "Waiting");
  EXPECT_EQ(outcome(R"({})"), "Waiting");
}

// Sixteen characters is the shortest time that gets cut: the first five, year and dash, go and
// eleven remain. With fifteen characters the text is returned whole, and without the compact flag
// nothing is cut.
TEST(AlertTime, CompactKeepsMonthToMinuteOfLongTimes) {
  const json fifteen = {{"timestamp", "2027-01-03 09:5"}};
  const json sixteen = {{"timestamp", "2027-01-03 09:58"}};
  EXPECT_EQ(alerts::alertTimeOf(fifteen, true), "2027-01-03 09:5");
  EXPECT_EQ(alerts::alertTimeOf(sixteen, true), "01-03 09:58");
  EXPECT_EQ(alerts::alertTimeOf(sixteen, false), "2027-01-03 09:58");
}

// The key's prefix decides, with its case, and an entry without a key is simply not of this kind.
TEST(AlertKind, MarketCollapseByKey) {
  EXPECT_TRUE(alerts::isMarketCollapseAlert({{"alert_key", "market-collapse:1"}}));
  EXPECT_FALSE(alerts::isMarketCollapseAlert({{"alert_key", "Market-collapse:1"}}));
  EXPECT_FALSE(alerts::isMarketCollapseAlert({{"id", 1}}));
}

}  // namespace
