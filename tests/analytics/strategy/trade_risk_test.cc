// The new-trade form's figures as tables: leverage as read, ROI both ways, the sliders' ends,
// the isolated liquidation, the entry's deviation and the texts that show them.

#include "analytics/strategy/trade_risk.h"

#include <gtest/gtest.h>

namespace {

using strategy::TradeForm;
using texts::Language;

// Checks the new-trade form's figures against worked numbers, from leverage and ROI to the
// warnings and labels built on them. Each test describes a trade through form(), which defaults to
// a LONG trade on CROSS margin and leaves the reference price unset; the deviation test fills that
// in itself. Stop and target prices are passed beside the form as text, with a flag that is true
// for a take profit.
TradeForm form(const char* leverage, const char* entry, const char* direction = "LONG",
               const char* margin = "CROSS") {
  return {leverage, entry, direction, margin, std::nullopt};
}

TEST(TradeRisk, ALeverageTextCountsAsAWholeNumberFrom1To200) {
  // Texts that are no whole number, zero and negatives count as 1, and 250 is brought down to 200.
  // The calculations thus get a usable leverage even from a text the field check would refuse.
  const std::pair<const char*, int> cases[] = {{"", 1},    {"0", 1},     {"abc", 1},   {"5.5", 1},
                                               {"20", 20}, {" 75 ", 75}, {"250", 200}, {"-3", 1}};
  for (const auto& [text, leverage] : cases)
    EXPECT_EQ(strategy::tradeLeverage(text), leverage) << text;
}

TEST(TradeRisk, RoiAndItsPriceReadBothWays) {
  // ROI is the price move in percent times the leverage: from 100 to 97.5 is 2.5 %, times 20 is
  // 50. A stop's loss reads as a positive number here.
  EXPECT_DOUBLE_EQ(*strategy::stopRoiPercent(form("20", "100"), "97.5", false), 50);
  EXPECT_DOUBLE_EQ(*strategy::stopRoiPercent(form("20", "100"), "105", true), 100);
  // For a SHORT trade a lower price is the gain: 5 % down at 10x is +50.
  EXPECT_DOUBLE_EQ(*strategy::stopRoiPercent(form("10", "100", "SHORT"), "95", true), 50);
  // A zero entry, an empty price and a negative price each give no value, so callers must test the
  // optional before reading it.
  EXPECT_FALSE(strategy::stopRoiPercent(form("20", "0"), "97.5", false));
  EXPECT_FALSE(strategy::stopRoiPercent(form("20", "100"), "", false));
  EXPECT_FALSE(strategy::stopRoiPercent(form("20", "100"), "-5", false));
  // The way back divides by the leverage: 50 / 20 is 2.5 % below 100. The SHORT target below moves
  // 100 / 20 = 5 % down, to 95.
  EXPECT_EQ(strategy::priceForRoiPercent(form("20", "100"), 50, false), "97.5");
  EXPECT_EQ(strategy::priceForRoiPercent(form("20", "100", "SHORT"), 100, true), "95");
  EXPECT_FALSE(strategy::priceForRoiPercent(form("20", ""), 50, false));
}

TEST(TradeRisk, TheSliderEndsBeforeThePriceReachesZero) {
  struct Case {
    const char* leverage;
    const char* direction;
    bool takeProfit;
    int maximum;
  };
  // Where the price has to fall, it reaches zero at an ROI of 100 times the leverage, so the
  // slider ends one short of that: 99 at 1x and 1999 at 20x. At 21x that would be 2099, and the
  // cap of 2000 applies. A rising price has no such floor and goes straight to the cap.
  const Case cases[] = {
      {"1", "LONG", false, 99},     {"20", "LONG", false, 1999}, {"21", "LONG", false, 2000},
      {"1", "LONG", true, 2000},    {"1", "SHORT", false, 2000}, {"1", "SHORT", true, 99},
      {"200", "SHORT", true, 2000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(strategy::roiSliderMaximum(form(c.leverage, "100", c.direction), c.takeProfit),
              c.maximum)
        << c.leverage << " " << c.direction << " " << c.takeProfit;
}

TEST(TradeRisk, OnlyAnIsolatedStopPastTheEstimateIsBeyondLiquidation) {
  // The limit shrinks as leverage grows, down to 0 at 200x. That 0 is a real limit, unlike the
  // empty result for a CROSS trade.
  EXPECT_DOUBLE_EQ(*strategy::isolatedLiquidationRoi(form("20", "100", "LONG", "ISOLATED")), 90);
  EXPECT_DOUBLE_EQ(*strategy::isolatedLiquidationRoi(form("200", "100", "LONG", "ISOLATED")), 0);
  EXPECT_FALSE(strategy::isolatedLiquidationRoi(form("200", "100")));
  struct Case {
    const char* leverage;
    const char* margin;
    const char* stop;
    bool beyond;
  };
  // The limit itself is still allowed: 95.5 is 4.5 % times 20 = 90, while 95.4 gives 92 and is
  // beyond. At 200x the limit is 0, so the smallest loss passes it, but a stop of 100.5 lies on
  // the profit side and does not.
  const Case cases[] = {
      {"20", "ISOLATED", "95.5", false},  // 90 % exactly
      {"20", "ISOLATED", "95.4", true},   {"20", "CROSS", "50", false},
      {"200", "ISOLATED", "99.99", true}, {"200", "ISOLATED", "100.5", false},
  };
  for (const auto& c : cases) {
    const auto f = form(c.leverage, "100", "LONG", c.margin);
    EXPECT_EQ(strategy::stopBeyondLiquidation(f, c.stop), c.beyond) << c.leverage << c.stop;
    // The warning must appear exactly when the check says beyond, so the form never shows one
    // without the other.
    EXPECT_EQ(strategy::liquidationWarning(f, c.stop, Language::English).has_value(), c.beyond);
  }
  EXPECT_EQ(
      strategy::liquidationWarning(form("20", "100", "LONG", "ISOLATED"), "90", Language::English),
      "Beyond isolated liquidation (-90.00%): will be refused");
  // A limit of zero is written without a minus sign.
  EXPECT_EQ(
      strategy::liquidationWarning(form("200", "100", "LONG", "ISOLATED"), "90", Language::English),
      "Beyond isolated liquidation (0.00%): will be refused");
}

TEST(TradeRisk, OnlyAnEntryMoreThanOnePercentOnTheWrongSideWarns) {
  struct Case {
    const char* entry;
    const char* direction;
    std::optional<std::string> text;
  };
  // LONG warns above the reference price of 100 and SHORT warns below it. Exactly 1 % passes, so
  // 101 is quiet and 101.01 warns. 101.5 for a SHORT and 99 for a LONG differ in the harmless
  // direction, and an entry of 0 gives no warning.
  const Case cases[] = {
      {"101", "LONG", std::nullopt},
      {"101.01", "LONG",
       "The LONG entry price is 1.01% above the current Binance price. Verify the symbol and "
       "price before continuing."},
      {"101.5", "SHORT", std::nullopt},
      {"99", "LONG", std::nullopt},
      {"98.5", "SHORT",
       "The SHORT entry price is 1.50% below the current Binance price. Verify the symbol and "
       "price before continuing."},
      {"0", "LONG", std::nullopt},
  };
  for (const auto& c : cases) {
    auto f = form("10", c.entry, c.direction);
    f.referencePrice = 100;
    EXPECT_EQ(strategy::entryPriceDeviationWarning(f, Language::English), c.text) << c.entry;
  }
  // This entry would be far above a reference price of 100, but with no reference set there is
  // nothing to measure it against.
  auto noReference = form("10", "150");
  EXPECT_FALSE(strategy::entryPriceDeviationWarning(noReference, Language::English));
}

TEST(TradeRisk, TheLabelsReadInEachLanguage) {
  struct Case {
    TradeForm form;
    const char* field;
    bool takeProfit;
    Language language;
    const char* label;
  };
  // The sign follows the result, not the field: a LONG stop at 101 is above the entry and reads
  // +20.00%. An empty price gives an empty label, while a missing entry gives the hint to enter it
  // first.
  const Case cases[] = {
      {form("20", "100"), "97.5", false, Language::English, "ROI -50.00% (price -2.50%)"},
      {form("20", "100"), "105", true, Language::English, "ROI +100.00% (price +5.00%)"},
      {form("20", "100"), "101", false, Language::English, "ROI +20.00% (price +1.00%)"},
      {form("20", "100"), "", false, Language::English, ""},
      {form("20", ""), "97.5", false, Language::English, "Enter the entry price first"},
      {form("20", "100"), "97.5", false, Language::Malay, "ROI -50.00% (harga -2.50%)"},
      {form("20", "100"), "97.5", false, Language::SimplifiedChinese, "ROI -50.00%（价格 -2.50%）"},
      {form("20", ""), "1", true, Language::TraditionalChinese, "請先輸入進場價"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(strategy::stopRoiLabel(c.form, c.field, c.takeProfit, c.language), c.label)
        << c.field;
  // The price move is 100 divided by the leverage, 5.00 at 20x and 33.33 at 3x, so the sentence
  // can be shown before an entry price is typed.
  EXPECT_EQ(strategy::roiExplanation(form("20", ""), Language::English),
            "Percentages are ROI on the margin: at 20x, 100% is a 5.00% price move.");
  EXPECT_EQ(strategy::roiExplanation(form("3", ""), Language::English),
            "Percentages are ROI on the margin: at 3x, 100% is a 33.33% price move.");
}

}  // namespace
