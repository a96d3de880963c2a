// The settings sheet's working copy: scale choices and custom stops, opaque colours, Reset, the
// band labels with and without a bucket, and the clipping explanation.

#include "chart/liquidity/liquidity_sheet_model.h"

#include <gtest/gtest.h>

namespace {

using chart::LiquiditySheetModel;
using texts::Language;

TEST(LiquiditySheet, CustomStopsStartFromTheScaleInUse) {
  const auto current = chart::defaultLiquiditySettings();
  LiquiditySheetModel sheet(current, std::nullopt, Language::English);
  EXPECT_FALSE(sheet.customStopsShown());
  sheet.chooseScale("custom");
  EXPECT_EQ(sheet.copy().scale, "custom");
  EXPECT_EQ(sheet.copy().custom, chart::liquidityPalette(*current)) << "the three glow stops";
  EXPECT_TRUE(sheet.canAddColour());
  EXPECT_TRUE(sheet.canRemoveColour());
  EXPECT_EQ(current->scale, "glow") << "the chart's value is untouched";

  sheet.addColour();
  sheet.addColour();
  EXPECT_EQ(sheet.copy().custom.size(), 5u);
  EXPECT_FALSE(sheet.canAddColour());
  sheet.addColour();
  EXPECT_EQ(sheet.copy().custom.size(), 5u);
  for (int i = 0; i < 4; ++i) sheet.removeColour();
  EXPECT_EQ(sheet.copy().custom.size(), 2u);
  EXPECT_FALSE(sheet.canRemoveColour());

  // Another scale keeps the list for a later return; a picked stop is stored opaque.
  sheet.chooseScale("ocean");
  EXPECT_EQ(sheet.copy().custom.size(), 2u);
  sheet.chooseScale("custom");
  EXPECT_EQ(sheet.copy().custom.size(), 2u);
  sheet.editStop(1, 0x40123456);
  EXPECT_EQ(sheet.copy().custom[1], 0xFF123456u);
  sheet.setBidColour(0x00ABCDEF);
  EXPECT_EQ(sheet.copy().bid, 0xFFABCDEFu);

  // Editing a stop of a named scale makes its stops the custom list.
  sheet.chooseScale("mono");
  sheet.editStop(0, 0xFF000001);
  EXPECT_EQ(sheet.copy().scale, "custom");
  EXPECT_EQ(sheet.copy().custom.size(), 3u);
  EXPECT_EQ(sheet.copy().custom[0], 0xFF000001u);

  sheet.edit([](auto& s) { s.pulled = false; });
  EXPECT_FALSE(sheet.pulledMultipleShown());
  EXPECT_EQ(sheet.copy().pulledMultiple, 5.0) << "kept while hidden";
  sheet.reset();
  EXPECT_EQ(sheet.copy(), chart::LiquiditySettings{});
}

TEST(LiquiditySheet, BandLabelsAndTheClipExplanation) {
  const auto settings = chart::defaultLiquiditySettings();
  EXPECT_EQ(LiquiditySheetModel(settings, std::nullopt, Language::English).bandLabels(),
            (std::vector<std::string>{"Auto", "×2", "×5"}));
  EXPECT_EQ(LiquiditySheetModel(settings, 10.0, Language::English).bandLabels(),
            (std::vector<std::string>{"Auto (10.00)", "×2 (20.00)", "×5 (50.00)"}));
  EXPECT_EQ(LiquiditySheetModel(settings, 0.5, Language::SimplifiedChinese).bandLabels(),
            (std::vector<std::string>{"自动（0.5）", "×2（1.00）", "×5（2.50）"}));
  LiquiditySheetModel sheet(settings, std::nullopt, Language::English);
  EXPECT_EQ(sheet.clipExplanation(),
            "The largest 2% of sizes show at full colour, so one huge wall does not wash out the "
            "rest.");
  sheet.edit([](auto& s) { s.clip = 4; });
  EXPECT_EQ(sheet.clipExplanation().substr(0, 14), "The largest 4%");
}

}  // namespace
