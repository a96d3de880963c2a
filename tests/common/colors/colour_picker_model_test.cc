// The colour picker's swatch list, its hex texts and the colour a Save gives back.

#include "common/colors/colour_picker_model.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A hue swatch sits at 10 + 10 × row + column, so s[30] opens the third row. Channels are HSV
// values times 255, rounded: at S 0.8 the low ones are 0.2 × 255 = 51 = 0x33, and at V 0.5 red is
// 127.5, which goes up to 0x80.
TEST(ColourPickerModel, SwatchesAreTenGreysThenSixRowsOfTenHues) {
  const auto s = common::colourPickerSwatches();
  ASSERT_EQ(s.size(), 70u);
  EXPECT_EQ(s[0], 0xFF000000u);
  EXPECT_EQ(s[1], 0xFF303030u);
  EXPECT_EQ(s[9], 0xFFFFFFFFu);
  EXPECT_EQ(s[10], 0xFFFF9999u);  // S 0.4, hue 0
  EXPECT_EQ(s[30], 0xFFFF3333u);  // S 0.8, hue 0
  EXPECT_EQ(s[29], 0xFFFF66E5u);  // S 0.6, hue 310: blue 229.49... goes down
  EXPECT_EQ(s[69], 0xFF80006Au);  // S 1, V 0.5, hue 310
  for (auto c : s) EXPECT_EQ(c >> 24, 0xFFu);
}

TEST(ColourPickerModel, ShowsTheChosenColourAsALastSwatchWhenTheGridLacksIt) {
  // This colour has no alpha byte yet counts as s[30], so the lookup must ignore alpha; comparing
  // raw values would add a 71st swatch.
  EXPECT_EQ(common::shownSwatches(0xFF3333).size(), 70u);
  const auto shown = common::shownSwatches(0x0026A69A);
  ASSERT_EQ(shown.size(), 71u);
  EXPECT_EQ(shown.back(), 0xFF26A69Au);
}

TEST(ColourPickerModel, HexTextsWhileTypingAndAtSave) {
  struct Case {
    const char* text;
    std::optional<common::Argb> typed;
    bool valid;
  };
  const Case cases[] = {
      {"abc123", 0xABC123, true},      {"#ABC123", 0xABC123, true},
      {" abc123", 0xABC123, true},     {"a#bc123", 0xABC123, false},
      {"abc12", std::nullopt, false},  {"abc1234", std::nullopt, false},
      {"ghijkl", std::nullopt, false}, {"", std::nullopt, false},
      {"##abc123", 0xABC123, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The two readers differ over '#': the typed reading drops it wherever it stands, while a
    // valid entry may have a single one in front.
    EXPECT_EQ(common::typedHexRgb(c.text), c.typed);
    EXPECT_EQ(common::isValidHexEntry(c.text), c.valid);
  }
  EXPECT_EQ(common::formatHexRgb(0xFF0000FF), "0000FF");
  EXPECT_EQ(common::formatHexRgb(0x8026a69a), "26A69A");
}

TEST(ColourPickerModel, OpacityBecomesTheNearestAlphaByte) {
  // Half opacity is 127.5 of 255 and rounds up to 0x80.
  EXPECT_EQ(common::pickedArgb(0xFF3333, 0.5), 0x80FF3333u);
  EXPECT_EQ(common::pickedArgb(0xFF3333, 0), 0x00FF3333u);
  EXPECT_EQ(common::pickedArgb(0xFFFF3333, 1), 0xFFFF3333u);
  EXPECT_EQ(common::pickedArgb(0xFF3333, 128 / 255.0), 0x80FF3333u);
}

}  // namespace
