// The readings of the funding and open-interest panels, from the cases their behaviour was
// written with, and the four forms of every market-panel text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/market/market_panel_texts.h"
#include "chart/market/market_panels.h"

namespace {

using namespace chart::market;
using texts::Language;

TEST(FundingReading, RateAndAnnualisedRate) {
  // The rate is already in percent and the 8 is the hours between payments: 24 / 8 = 3 a day, and
  // 0.01 × 3 × 365 = 10.95 a year.
  EXPECT_EQ(fundingReading(0.01, 8, Language::English), "FR: +0.0100% · ≈ +10.95%/yr");
  // A 4-hour interval means six payments a day: -0.02 × 6 × 365 = -43.80, with the sign kept.
  EXPECT_EQ(fundingReading(-0.02, 4, Language::English), "FR: -0.0200% · ≈ -43.80%/yr");
  EXPECT_EQ(fundingReading(std::nullopt, 8, Language::English), "FR: No data");
  EXPECT_EQ(fundingReading(std::nullopt, 8, Language::Malay), "FR: Tiada data");
}

TEST(FundingCondition, SignIntensityAndNextRate) {
  using std::chrono::minutes;
  // The expected text is optional because a missing rate gives no condition at all, which differs
  // from an empty text.
  struct Case {
    std::optional<double> rate;
    int hours;
    std::optional<NextFunding> next;
    std::optional<std::string> expected;
  };
  // Intensity is judged on the rate scaled to 8 hours: 0.03 over 4 hours counts as 0.03 × 8 / 4 =
  // 0.06. The next rate is a fraction, unlike the first column, so 0.0001 reads +0.0100%. The wait
  // of 185 minutes splits into 3h 5m, and anything under a minute reads <1m.
  const Case cases[] = {
      {-0.15, 8, std::nullopt, "━ Negative · Shorts pay longs · Extreme"},
      {0.0, 8, std::nullopt, "━ Neutral funding"},
      {0.03, 4, std::nullopt, "━ Positive · Longs pay shorts · High"},  // x = 0.06
      {0.01, 8, NextFunding{0.0001, minutes(185)},
       "━ Positive · Longs pay shorts · Next +0.0100% in 3h 5m"},
      {0.01, 8, NextFunding{-0.00025, std::chrono::seconds(59)},
       "━ Positive · Longs pay shorts · Next -0.0250% in <1m"},
      {std::nullopt, 8, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The -1 only labels the case without a rate in a failure message.
    EXPECT_EQ(fundingCondition(c.rate, c.hours, c.next, Language::English), c.expected)
        << c.rate.value_or(-1);
  }
}

TEST(OpenInterestReading, FromTheFocusedCandle) {
  // NaN marks a candle for which no open interest is recorded.
  const double x = NAN;
  // Only index 1 has a real time, so a reading that asks for the wrong candle shows a question
  // mark.
  const auto label = [](int i) { return i == 1 ? std::string("14:00") : std::string("?"); };
  struct Case {
    const char* name;
    std::vector<double> oi;
    std::vector<double> closes;
    int focused;
    std::string expected;
  };
  // Only the newest candle falls back to the last recorded value; an older gap reads as no data.
  // For the rise, 1050 - 1000 = 50 is 5% of 1000, and 1050 × 11 = 11,550 gives 11.55K USDT. A
  // previous value of 0 leaves out the percentage, since it would divide by zero, but keeps the
  // difference. The first candle has nothing before it, so both are left out.
  const Case cases[] = {
      {"newest not recorded yet",
       {x, 1.23e9, x},
       {1, 2, 3},
       2,
       "OI: Latest pending · Last 1.23B at 14:00"},
      {"a rise with the price",
       {1000, 1050},
       {10, 11},
       1,
       "OI: 1.05K (+5.00%) · Δ +50.00 · ≈ 11.55K USDT"},
      {"an older candle without a value", {x, 1000, 1100}, {1, 2, 3}, 0, "OI: No data"},
      {"previous open interest 0", {0, 10}, {1, 1}, 1, "OI: 10.00 · Δ +10.00 · ≈ 10.00 USDT"},
      {"the first candle", {500}, {2}, 0, "OI: 500.00 · ≈ 1.00K USDT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(openInterestReading(c.oi, c.closes, c.focused, label, Language::English), c.expected)
        << c.name;
  }
}

TEST(OpenInterestReading, ConditionTexts) {
  EXPECT_EQ(oiConditionReading(OiCondition::PriceUpOiUp, Language::English),
            "Price ↑ · OI ↑ — New participation supports the move");
  EXPECT_EQ(oiConditionReading(OiCondition::PriceDownOiDown, Language::English),
            "Price ↓ · OI ↓ — Possible long liquidation");
}

TEST(TradeCountReading, CountsAndTheBuyShare) {
  // The share is a fraction, so 0.554 reads 55%. Counts below a thousand stay whole, without
  // decimals.
  EXPECT_EQ(tradeCountReading(12'500, 0.554, Language::English), "Trades 12.50K · Taker buy 55%");
  EXPECT_EQ(tradeCountReading(999, 0.5, Language::English), "Trades 999 · Taker buy 50%");
  // A missing share costs only its own part of the line; a missing count replaces the whole line.
  EXPECT_EQ(tradeCountReading(5, std::nullopt, Language::English), "Trades 5 · Taker buy -");
  EXPECT_EQ(tradeCountReading(std::nullopt, std::nullopt, Language::English),
            "Trade Count: No data");
}

TEST(TradeCountSeries, OneBarPerCandleOnTheDominantSide) {
  const std::vector<std::int64_t> opens = {1000, 2000, 3000, 4000};
  // Each row is open time, buy volume, sell volume and trade count. The rows cover a tie, heavier
  // selling, trades without any volume, and volume without a count.
  const market_data::TakerRows rows = {
      {1000, 10, 10, 4}, {2000, 1, 9, 7}, {3000, 0, 0, 5}, {4000, 3, 1, 0}};
  const auto s = tradeCountSeries(&rows, true, opens);
  EXPECT_EQ(s.buySideCount[0], 4);  // equal sides: a buy-side bar
  EXPECT_FALSE(hasValue(s.sellSideCount[0]));
  EXPECT_EQ(s.sellSideCount[1], 7);
  EXPECT_EQ(s.count[2], 5);
  // 0 / (0 + 0) has no value, so the share is left empty while the count of 5 above is kept.
  EXPECT_FALSE(hasValue(s.buyShare[2]));
  EXPECT_FALSE(hasValue(s.count[3]));                                      // no trades counted
  EXPECT_FALSE(hasValue(tradeCountSeries(&rows, false, opens).count[0]));  // another pair
}

TEST(TakerRows, SpotAndFuturesMergePerOpenTimeWithTheFuturesCounts) {
  // The spot counts of 99 must not appear in the result: volumes are added, 1 + 10 = 11 and 2 + 20
  // = 22, but the count stays the futures' 3.
  const market_data::TakerRows spot = {{1000, 1, 2, 99}, {3000, 5, 5, 99}};
  const market_data::TakerRows futures = {{1000, 10, 20, 3}};
  const auto merged = mergeTakerRows(spot, futures);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0], (market_data::TakerVolumeRow{1000, 11, 22, 3}));
  // Open time 3000 exists on spot only. Its row is kept, with a count of 0 and not the 99.
  EXPECT_EQ(merged[1].tradeCount, 0);
}

TEST(MarketPanelTexts, EveryTextHasItsFourForms) {
  namespace tx = chart::market::market_texts;
  // The rows are listed by hand, so a new text is checked only once it is added here.
  const ::texts::TextRow rows[] = {
      tx::kNoData,          tx::kRetentionNote,  tx::kLsRetail,         tx::kLsTopAccounts,
      tx::kLsTopPositions,  tx::kNeutralLevel,   tx::kFundingPositive,  tx::kFundingNeutral,
      tx::kFundingNegative, tx::kFundingExtreme, tx::kFundingHigh,      tx::kFundingNext,
      tx::kFundingIn,       tx::kPerYear,        tx::kFundingBase,      tx::kOiLatestPending,
      tx::kOiLast,          tx::kOiAt,           tx::kOiUpUp,           tx::kOiDownUp,
      tx::kOiUpDown,        tx::kOiDownDown,     tx::kFixConnection,    tx::kHelpTitle,
      tx::kHelpIntro,       tx::kHelpSystemDns,  tx::kHelpEncryptedDns, tx::kHelpReturn,
      tx::kClose,           tx::kTradeCount,     tx::kTrades,           tx::kTakerBuy};
  for (const auto& row : rows) {
    for (auto language : {Language::English, Language::Malay, Language::SimplifiedChinese,
                          Language::TraditionalChinese}) {
      // The key names the row that lacks a form.
      EXPECT_FALSE(row.form(language).empty()) << row.key;
    }
  }
  // The legend keeps its abbreviations in every language.
  for (auto language : {Language::Malay, Language::SimplifiedChinese}) {
    EXPECT_TRUE(std::string(tx::kLsRetail.form(language)).starts_with("LSUR "));
  }
}

}  // namespace
