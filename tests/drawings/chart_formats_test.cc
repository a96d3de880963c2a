// The chart's compact number texts, the loose number reader, trailing-zero trimming and the
// colour closeness that chooses replacement colours.

#include "drawings/chart_formats.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(ChartFormats, CompactNumber) {
  const struct {
    // Held as json because numbers, strings and null share one reader. Commas and a dollar sign
    // are skipped, while empty, null or non-numeric input gives a dash. 1234567 / 1e6 = 1.234567
    // rounds to "1.23M"; 0.5 shows that values below one are not padded to two decimals.
    json value;
    const char* text;
  } cases[] = {
      {1234567, "1.23M"}, {"1,234,567", "1.23M"}, {"$1234567", "1.23M"},
      {-2500, "-2.50K"},  {1e9, "1.00B"},         {"", "-"},
      {"-", "-"},         {json(), "-"},          {999, "999.00"},
      {"abc", "-"},       {0.5, "0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawings::formatCompactNumber(c.value), c.text) << c.value;
}

TEST(ChartFormats, CompactVolume) {
  const struct {
    // The K form starts later here than in the compact number: 9999 is still written out, 15000
    // becomes "15.0K".
    double value;
    const char* text;
  } cases[] = {
      {15000, "15.0K"},  {1500, "1500"},  {9999, "9999"}, {12.34, "12.3"},
      {0.0123, "0.012"}, {2.5e6, "2.5M"}, {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawings::formatCompactVolume(c.value), c.text) << c.value;
}

TEST(ChartFormats, TrimTrailingZeros) {
  // The second argument is the fewest decimals to keep, so "1.2000" stops at "1.20".
  EXPECT_EQ(drawings::trimTrailingZeros("1.2500", 2), "1.25");
  EXPECT_EQ(drawings::trimTrailingZeros("1.2000", 2), "1.20");
  EXPECT_EQ(drawings::trimTrailingZeros("3.000000", 0), "3");
  EXPECT_EQ(drawings::trimTrailingZeros("12.340000", 0), "12.34");
  // Without a decimal point nothing may be cut: the zeros of "100" are part of its value.
  EXPECT_EQ(drawings::trimTrailingZeros("1e-7", 0), "1e-7");
  EXPECT_EQ(drawings::trimTrailingZeros("100", 0), "100");
}

TEST(ChartColours, Closeness) {
  EXPECT_TRUE(drawings::areColoursClose(0xFF2EB82E, 0xFF2EB85C)) << "two vivid greens 20° apart";
  EXPECT_FALSE(drawings::areColoursClose(0xFF808080, 0xFF808080)) << "a grey is never close";
  // Hue is a circle, so these are 20° apart; plain subtraction would give 340°.
  EXPECT_TRUE(drawings::areColoursClose(0xFFE6193B, 0xFFE63B19)) << "350° and 10°";
  EXPECT_FALSE(drawings::areColoursClose(0xFF4CAF50, 0xFFEF5350));
  EXPECT_FALSE(drawings::areColoursClose(0xFF0A200A, 0xFF0A200A)) << "too dark";
  const common::Argb both[] = {0xFF4CAF50, 0xFFEF5350};
  // The first candidate's hue is about 172°, some 49° from the green; the second shares the
  // green's 122°.
  EXPECT_TRUE(drawings::isDistinctFromAll(0xFF00BFA5, both));
  EXPECT_FALSE(drawings::isDistinctFromAll(0xFF43A047, both));
  using common::ChartColor;
  EXPECT_EQ(drawings::alternativeTokenColours(ChartColor::Info)[0], 0xFF00BFA5u);
  EXPECT_EQ(drawings::alternativeTokenColours(ChartColor::Caution)[0], 0xFF7CB342u);
  EXPECT_EQ(drawings::alternativeTokenColours(ChartColor::Up)[0], 0xFFEC407Au);
  const common::ColorSet red{common::RisingColor::Red, nullptr};
  EXPECT_EQ(drawings::defaultUpColour(red), common::kStandardRed);
  EXPECT_EQ(drawings::defaultDownColour(red), common::kStandardGreen);
}

}  // namespace
