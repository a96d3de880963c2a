// The signed percentage with its arrow and the dimmed foreground of secondary texts.

#include <gtest/gtest.h>

#include <limits>

#include "chart/model/change_format.h"

namespace {

TEST(ChangeFormat, PercentWithArrow) {
  const std::pair<double, std::string_view> cases[] = {
      {1.234, "▲1.23%"},
      {-0.5, "▼0.50%"},
      {0, "0.00%"},
      {-0.0, "0.00%"},
      {-0.004, "▼0.00%"},  // the arrow follows the sign before rounding
      {12345.678, "▲12345.68%"},
      {0.005, "▲0.01%"},
      {std::numeric_limits<double>::quiet_NaN(), "—"},
      {std::numeric_limits<double>::infinity(), "—"},
  };
  for (auto [x, text] : cases) EXPECT_EQ(chart::formatPercentChangeArrow(x), text) << x;
}

TEST(ChangeFormat, DimmedForegroundKeepsItsColour) {
  EXPECT_EQ(chart::dimmedThemeColor(0xFFE2E6E8), 0x8CE2E6E8u);
  EXPECT_EQ(chart::dimmedThemeColor(0x80102030), 0x46102030u);
}

}  // namespace
