// The chart's theme colours: in both themes every text the chart, its legend strip and its
// sub-panels draw reaches WCAG AA (4.5:1) against what it is drawn on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/paint/chart_style.h"

namespace {

using common::Argb;
using Colours = chart::paint::ChartThemeColours;

// Takes one 8-bit channel and undoes the sRGB curve: a straight line near black, a power above it.
// 0x00 gives 0 and 0xFF gives 1.
double channel(Argb c, int shift) {
  const double v = ((c >> shift) & 0xFF) / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored, so a translucent
// colour has to go through over() first.
double luminance(Argb c) {
  return 0.2126 * channel(c, 16) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 0);
}

// Sorting the two luminances makes the argument order irrelevant. Black against white gives 1.05 /
// 0.05 = 21, and equal colours give 1.
double contrast(Argb a, Argb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` at `opacity` over the opaque `under`.
Argb over(Argb top, double opacity, Argb under) {
  // The result is opaque from the start, and the alpha byte of `top` plays no part: only `opacity`
  // counts. A channel of 0xFF at 0.55 over 0 is 140.25, rounded to 140 (0x8C).
  Argb out = 0xFF000000;
  for (int shift : {0, 8, 16}) {
    // With an opacity from 0 to 1 the mix stays within 0 to 255, so the shifted value can't spill
    // into the next channel.
    const double v = ((top >> shift) & 0xFF) * opacity + ((under >> shift) & 0xFF) * (1 - opacity);
    out |= static_cast<Argb>(std::lround(v)) << shift;
  }
  return out;
}

TEST(ChartThemeContrast, EveryChartTextReadsOnItsBackgroundInBothThemes) {
  // Each entry picks its colours from whichever theme it is handed, so one table serves both.
  // Translucent backgrounds are flattened onto the backdrop here, since contrast() sees no alpha.
  // The opacities are written out by hand and have to be kept in step with what is painted.
  const struct {
    const char* what;
    Argb (*text)(const Colours&);
    Argb (*background)(const Colours&);
  } pairs[] = {
      {"axis and sub-panel labels", [](const Colours& c) { return c.secondaryText; },
       [](const Colours& c) { return c.background; }},
      {"text on the backdrop", [](const Colours& c) { return c.text; },
       [](const Colours& c) { return c.background; }},
      {"legend values", [](const Colours& c) { return c.text; },
       [](const Colours& c) { return over(c.surface, 0.55, c.background); }},
      {"legend titles", [](const Colours& c) { return c.secondaryText; },
       [](const Colours& c) { return over(c.surface, 0.55, c.background); }},
      {"overlay marks", [](const Colours& c) { return c.text; },
       [](const Colours& c) { return over(c.background, 0.9, c.background); }},
      {"time and value tags", [](const Colours& c) { return c.text; },
       [](const Colours& c) { return c.tag; }},
      {"pointer tag and crosshair label", [](const Colours& c) { return c.onPrimary; },
       [](const Colours& c) { return c.primary; }},
      {"the chosen timeframe", [](const Colours& c) { return c.primary; },
       [](const Colours& c) { return over(c.primary, 0.16, c.background); }},
      {"the indicators that are on", [](const Colours& c) { return c.primary; },
       [](const Colours& c) { return over(c.primary, 0.18, c.background); }},
      {"the other timeframes and indicators", [](const Colours& c) { return c.secondaryText; },
       [](const Colours& c) { return c.background; }},
  };
  for (const bool dark : {true, false}) {
    const auto& theme = chart::paint::chartThemeColours(dark);
    for (const auto& pair : pairs) {
      const Argb text = pair.text(theme), background = pair.background(theme);
      EXPECT_GE(contrast(text, background), 4.5) << (dark ? "dark: " : "light: ") << pair.what
                                                 << std::hex << " " << text << " on " << background;
    }
  }
}

// The backdrop is the panel column's fill, and a style made for a theme paints in its colours.
TEST(ChartThemeContrast, TheStyleTakesTheThemesColours) {
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const auto& theme = chart::paint::chartThemeColours(dark);
    EXPECT_EQ(theme.background, chart::panelBackdropColour(dark));
    // The ratios of the test above hold only for an opaque backdrop, because luminance() drops the
    // alpha byte.
    EXPECT_EQ(theme.background >> 24, 0xFFu) << "opaque";
    const auto style = chart::paint::chartStyleOf({}, {1280, 800, 1.0}, dark);
    EXPECT_EQ(style.background, theme.background);
    EXPECT_EQ(style.secondaryText, theme.secondaryText);
    EXPECT_EQ(style.onPrimary, theme.onPrimary);
    EXPECT_EQ(style.surface, theme.surface);
  }
  // Contrast alone would still pass if the two themes were swapped, so this pins which flag gives
  // the light one and which the dark one.
  EXPECT_GT(luminance(chart::paint::chartThemeColours(false).background), 0.9);
  EXPECT_LT(luminance(chart::paint::chartThemeColours(true).background), 0.01);
}

}  // namespace
