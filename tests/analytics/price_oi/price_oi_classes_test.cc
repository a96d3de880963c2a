// The service's classes as the card names and colours them, the number formats and the layout
// steps of the views.

#include "analytics/price_oi/price_oi_classes.h"

#include <gtest/gtest.h>

#include <set>

#include "analytics/price_oi/price_oi_card_texts.h"
#include "common/texts/placeholder_format.h"

namespace {

using namespace price_oi;
using ::texts::Language;
namespace pt = price_oi::texts;
// The default set draws rising in green; the second set swaps the pair, so a test can tell a
// colour that follows the member's choice from a fixed one.
const common::ColorSet kGreenUp{};
const common::ColorSet kRedUp{common::RisingColor::Red, nullptr};

// Each word is passed to three separate vocabularies, and a word known to one is unknown to the
// other two. Surrounding blanks and case do not matter, as " SHORT_COVERING " shows. The fallback
// differs: actions and regimes become "Neutral", funding crowding becomes "Normal".
TEST(PriceOiClasses, WordsAreReadUpperCasedAndUnknownOnesAreNeutral) {
  struct Case {
    const char* word;
    std::string_view action;
    std::string_view regime;
    std::string_view crowding;
  };
  const Case cases[] = {
      {"new_longs", "New Longs", "Neutral", "Normal"},
      {" SHORT_COVERING ", "Short Covering", "Neutral", "Normal"},
      {"healthy_bullish_trend", "Neutral", "Healthy Bullish Trend", "Normal"},
      {"crowded_short", "Neutral", "Neutral", "Crowded Short"},
      {"sideways", "Neutral", "Neutral", "Normal"},
      {"", "Neutral", "Neutral", "Normal"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(priceOiActionName(c.word).en, c.action) << c.word;
    EXPECT_EQ(regimeName(c.word).en, c.regime) << c.word;
    EXPECT_EQ(fundingCrowdingName(c.word).en, c.crowding) << c.word;
  }
  EXPECT_EQ(priceOiActionColor(kGreenUp, "sideways"), kNeutralGrey);
  EXPECT_EQ(priceOiActionColor(kGreenUp, "long_liquidation"),
            priceOiActionColor(kGreenUp, "LONG_LIQUIDATION"));
  // The Malay form of this row is the English word itself, so an equal text is not a sign of a
  // lost translation.
  EXPECT_EQ(pt::kNeutral.form(Language::Malay), "Neutral");
  EXPECT_EQ(pt::kNormal.form(Language::SimplifiedChinese), "正常");
}

// The same word changes colour with the set: "BULLISH" is green in the first and red in the
// second, and "down" is green in the second. Mixed and flat readings have colours of their own,
// apart from the rising and falling pair.
TEST(PriceOiClasses, RisingAndFallingFollowTheMembersColours) {
  EXPECT_EQ(priceOiBiasColor(kGreenUp, "bullish"), kGreen);
  EXPECT_EQ(priceOiBiasColor(kGreenUp, "BEARISH"), kRed);
  EXPECT_EQ(priceOiBiasColor(kRedUp, "BULLISH"), kRed);
  EXPECT_EQ(priceOiDirectionColor(kRedUp, "down"), kGreen);
  EXPECT_EQ(priceOiBiasColor(kGreenUp, "MIXED"), kWarningOrange);
  EXPECT_EQ(priceOiDirectionColor(kGreenUp, "flat"), kNeutralGrey);
  EXPECT_EQ(confluenceStatusColor(kGreenUp, "whatever"), neutralTokenColor(kGreenUp));
  EXPECT_EQ(oiAnomalyLevelLabel("elevated").en, "Elevated");
  // An empty level is a state with its own label, not an error.
  EXPECT_EQ(oiAnomalyLevelLabel("").en, "Insufficient history");
  EXPECT_EQ(confluenceStatusLabel("watch").en, "Watch Only");
  EXPECT_EQ(alignmentStatusLabel("none").en, "No data available");
}

// The sign is taken before rounding, so -0.4 reads "-0" and 0.4 reads "+0", and an exact zero
// counts as positive. The three formats differ in decimals: none for the score, four for funding
// and two for the live change, which turns -0.0125 into "-0.01%".
TEST(PriceOiClasses, NumberFormats) {
  struct Case {
    double value;
    const char* score;
    const char* funding;
    const char* live;
  };
  const Case cases[] = {
      {12.6, "+13", "+12.6000%", "+12.60%"}, {-3.2, "-3", "-3.2000%", "-3.20%"},
      {-0.4, "-0", "-0.4000%", "-0.40%"},    {0.4, "+0", "+0.4000%", "+0.40%"},
      {-0.0125, "-0", "-0.0125%", "-0.01%"}, {0, "+0", "+0.0000%", "+0.00%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatSignedScore(c.value), c.score) << c.value;
    EXPECT_EQ(formatFundingRate(c.value), c.funding) << c.value;
    EXPECT_EQ(formatLiveChange(c.value), c.live) << c.value;
  }
  EXPECT_EQ(formatPercentChange(-1.234), "▼1.23%");
  EXPECT_EQ(formatPercentChange(0), "0.00%");
  // The second argument is the base, so (110 - 100) / 100 gives 10 percent, and a base of 0 gives
  // no value instead of a division by zero.
  EXPECT_FALSE(liveChangePercent(10, 0));
  EXPECT_DOUBLE_EQ(*liveChangePercent(110, 100), 10);
  EXPECT_EQ(oiAnomalyDetail(Language::English, {"HIGH", 2.345, 3.1, 9}), "2.35× baseline; Z 3.10");
  // Without a Z value the whole line falls back to the sample count, even though the ratio of
  // 2.345 is present.
  EXPECT_EQ(oiAnomalyDetail(Language::English, {"HIGH", 2.345, std::nullopt, 9}), "Samples: 9");
}

TEST(PriceOiClasses, LayoutSteps) {
  struct Case {
    double width;
    int factColumns;
    bool twoInsightsARow;
    bool iconsOnly;
  };
  // The widths stand in pairs on either side of each step: icons only below 520, two insights a
  // row from 720, and five fact tiles from 760.
  const Case cases[] = {
      {519, 2, false, true}, {520, 3, false, false}, {719, 3, false, false},
      {720, 3, true, false}, {759, 3, true, false},  {760, 5, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(factTileColumns(c.width), c.factColumns) << c.width;
    // A tile narrower than the full width means that two share a row.
    EXPECT_EQ(insightTileWidth(c.width, false) < c.width, c.twoInsightsARow) << c.width;
    EXPECT_EQ(viewChoiceIconsOnly(c.width), c.iconsOnly) << c.width;
    EXPECT_EQ(insightTileWidth(c.width, true), c.width) << "the breakdown spans the width";
  }
  // Three tiles leave two gaps of 8 px: (600 - 16) / 3.
  EXPECT_DOUBLE_EQ(factTileWidth(600), (600.0 - 16) / 3);
  // Two tiles leave one gap of 12 px: (720 - 12) / 2 = 354.
  EXPECT_DOUBLE_EQ(insightTileWidth(720, false), 354);
}

// A tall enough host gives its height less 58: 900 becomes 842 and 500 becomes 442. A host of 400
// or 300, or none, gets a fixed height instead, 500 when wide and 570 when narrow. That height is
// a fallback and not a minimum, since 442 is allowed although it is below 570.
TEST(PriceOiClasses, BodyHeightsAndTheFilterLine) {
  struct Case {
    std::optional<double> host;
    bool narrow;
    double body;
  };
  const Case cases[] = {{400, false, 500},
                        {500, true, 442},
                        {300, true, 570},
                        {std::nullopt, false, 500},
                        {900, false, 842}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(priceOiBodyHeight(c.host, c.narrow), c.body) << c.host.value_or(-1);
  EXPECT_EQ(filterSummaryLine("OVERVIEW", "BTCUSDT", "5m", 168), "BTCUSDT · 5m · 168h");
  EXPECT_EQ(filterSummaryLine("SUMMARY", "BTCUSDT", "5m", 168), "5m");
}

// An explicit show flag decides over the status, so false hides a strip that is catching up; only
// without the flag does the status count, read in either case. A shown strip can have an empty
// text: with the flag set, 2 windows to check and no gaps say nothing, while 3 bring the progress
// line.
TEST(PriceOiClasses, TheRecoveryStrip) {
  struct Case {
    std::optional<bool> show;
    const char* status;
    std::int64_t unexamined, pending, windowExpired;
    bool shown;
    std::string text;
  };
  const std::string progress =
      "Historical recovery: 3 windows to check, 0 gaps to retry. Latest readings are collected "
      "separately.";
  const Case cases[] = {
      {false, "CATCHING_UP", 5, 1, 0, false, ""},
      {true, "", 2, 0, 0, true, ""},
      {true, "", 3, 0, 0, true, progress},
      {true, "", 3, 0, 4, true,
       progress + "\nNo OI for 4 candles from a to b: Binance keeps 30 days, so they cannot be "
                  "recovered."},
      {std::nullopt, "incomplete", 1, 2, 9, true,
       "Historical recovery: 1 windows to check, 2 gaps to retry, 7 gaps beyond exchange "
       "retention. Latest readings are collected separately."},
      {std::nullopt, "DONE", 1, 2, 9, false, ""},
  };
  for (const auto& c : cases) {
    HistoricalRepair repair;
    repair.showNotice = c.show;
    repair.status = c.status;
    repair.unexaminedCandles = c.unexamined;
    repair.pendingGapCandles = c.pending;
    // This count is the same in every case, so the texts reveal which number was used: the 7
    // appears only when the flag is absent, and the window's own count of 4 only when the flag is
    // set.
    repair.expiredGapCandles = 7;
    repair.windowExpiredGapCandles = c.windowExpired;
    repair.windowFirstGapTime = "a";
    repair.windowLastGapTime = "b";
    EXPECT_EQ(showRecoveryNotice(repair), c.shown) << c.status;
    if (c.shown) {
      EXPECT_EQ(recoveryNoticeText(Language::English, repair), c.text) << c.status;
    }
  }
}

// A translation with a dropped or misspelt placeholder would leave a value out of the text, so the
// names are compared with those of the English form.
TEST(PriceOiTexts, EveryRowIsWrittenInEachLanguageWithItsPlaceholders) {
  std::set<std::string_view> keys;
  for (const auto* row : pt::kAll) {
    // Inserting reports false for a key already in the set, which catches two rows that share one
    // key.
    EXPECT_TRUE(keys.insert(row->key).second) << row->key;
    for (auto language :
         {Language::Malay, Language::SimplifiedChinese, Language::TraditionalChinese}) {
      EXPECT_FALSE(row->form(language).empty()) << row->key;
      EXPECT_EQ(::texts::placeholderNames(row->form(language)), ::texts::placeholderNames(row->en))
          << row->key;
    }
  }
}

}  // namespace
