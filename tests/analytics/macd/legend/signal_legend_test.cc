// The profile colours, the event marks and the legend's entries, with and without the member's
// colour overrides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/macd/legend/legend_entries.h"
#include "analytics/macd/legend/legend_texts.h"
#include "analytics/macd/legend/profile_colors.h"
#include "common/colors/chart_color_preferences.h"
#include "support/temp_preferences.h"

namespace {

using common::Argb;
using common::ChartColor;
using macd::LegendEntry;
using macd::LegendEntryKind;
using texts::Language;

// These two sets differ only in the rising colour. A test that needs a colour override takes its
// set from a ChartColorPreferences instead.
const common::ColorSet kGreen{common::RisingColor::Green, nullptr};
const common::ColorSet kRed{common::RisingColor::Red, nullptr};

// Names count from 1 while positions count from 0, so names(5)[4] is "p5".
std::vector<std::string> names(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("p" + std::to_string(i + 1));
  return out;
}

TEST(ProfileColors, TheFirstFourTakeTheProfileTokensTheFifthThePalette) {
  support::TempPreferences store("macd-colours");
  common::ChartColorPreferences preferences(*store);
  preferences.setTokenColour(ChartColor::Profile2, 0xFF112233);
  const auto profiles = names(5);
  const auto map = macd::profileColorMap(profiles, preferences.colorSet());
  // Position 1 expects the override set above in place of its token's own colour. The other four
  // show that overriding one token leaves its neighbours alone.
  const Argb expected[] = {macd::argbOfHsv({185, 0.90, 0.88}), 0xFF112233,
                           macd::argbOfHsv({265, 0.68, 0.98}), macd::argbOfHsv({305, 0.72, 0.96}),
                           macd::argbOfHsv({195, 0.62, 0.98})};
  for (std::size_t i = 0; i < profiles.size(); ++i)
    EXPECT_EQ(map.colourOf(profiles[i]), expected[i]) << profiles[i];
}

TEST(ProfileColors, GeneratedColoursFromTheNinthProfile) {
  struct Case {
    std::size_t i;
    double hue, saturation, value;
  };
  // The index counts from 0, so 8 is the ninth profile. Over these four cases the saturation
  // returns to 0.76 after three steps and the value alternates between 0.78 and 0.90. The hue
  // climbs by 37 twice, then comes back to 212.
  const Case cases[] = {
      {8, 226, 0.76, 0.78}, {9, 263, 0.58, 0.90}, {10, 300, 0.67, 0.78}, {11, 212, 0.76, 0.90}};
  const auto profiles = names(12);
  const auto map = macd::profileColorMap(profiles, kGreen);
  for (const auto& c : cases) {
    const auto hsv = macd::profileHsv(c.i);
    EXPECT_DOUBLE_EQ(hsv.hue, c.hue) << c.i;
    // Saturation and value are decimal fractions that may carry a rounding error, so they get a
    // tolerance, while the hue is compared as an exact double.
    EXPECT_NEAR(hsv.saturation, c.saturation, 1e-9) << c.i;
    EXPECT_NEAR(hsv.value, c.value, 1e-9) << c.i;
    // The map must agree with profileHsv at the same position, since other tests here use
    // profileHsv to state what the map should hold.
    EXPECT_EQ(map.colourOf(profiles[c.i]), macd::argbOfHsv(hsv)) << c.i;
  }
}

TEST(ProfileColors, HsvToRgb) {
  // Channels round to the nearest step: 0.5 * 255 = 127.5 becomes 0x80. For {226, 0.76, 0.78} blue
  // is 0.78 * 255 = 198.9, so 0xC7; red is 0.78 * 0.24 * 255 = 47.7, so 0x30; green falls between
  // them at 83, so 0x53.
  const std::pair<macd::Hsv, Argb> cases[] = {
      {{0, 1, 1}, 0xFFFF0000},         {{120, 1, 1}, 0xFF00FF00},   {{240, 1, 1}, 0xFF0000FF},
      {{60, 1, 1}, 0xFFFFFF00},        {{300, 1, 0.5}, 0xFF800080}, {{0, 0, 0.5}, 0xFF808080},
      {{226, 0.76, 0.78}, 0xFF3053C7},
  };
  for (const auto& [hsv, argb] : cases) EXPECT_EQ(macd::argbOfHsv(hsv), argb) << hsv.hue;
}

TEST(ProfileColors, RepeatedBlankAndPaddedNames) {
  // Three different names remain after trimming: "fast" at 0, "slow" at 1 and "mid" at 2. The
  // repeat and the blank take no position, so "mid" gets the colour of position 2 although it is
  // fifth in the list.
  const std::vector<std::string> profiles = {"fast", "   ", "fast", " slow ", "mid"};
  const auto map = macd::profileColorMap(profiles, kGreen);
  ASSERT_EQ(map.entries().size(), 3u) << "a blank name uses up no position";
  EXPECT_EQ(map.entries()[1].first, "slow");
  EXPECT_EQ(map.colourOf("mid"), macd::argbOfHsv(macd::profileHsv(2)));
  EXPECT_FALSE(map.colourOf("   "));

  const auto entries = macd::macdLegendEntries(profiles, map, Language::English, true, kGreen);
  // One dot per listed name: the repeated one twice in its colour, the blank one grey, and the
  // padded one in the colour the map gave it.
  EXPECT_EQ(entries[0].colour, entries[2].colour);
  EXPECT_EQ(entries[1].colour, macd::kUnmappedProfileGrey);
  EXPECT_EQ(entries[3].colour, map.colourOf("slow"));
  EXPECT_EQ(entries[3].label, " slow ");
  // Keys come from the place in the list, not from the name, so a repeated name still gives two
  // entries that can be told apart.
  EXPECT_NE(entries[0].key, entries[2].key);

  // The server's direction override and line break do not reach the label; the blanks stay.
  const std::vector<std::string> marked = {" \u202Eslow\r\n "};
  EXPECT_EQ(macd::macdLegendEntries(marked, macd::profileColorMap(marked, kGreen),
                                    Language::English, false, kGreen)[0]
                .label,
            " slow ");
}

TEST(EventMarks, SymbolAndColourByCode) {
  support::TempPreferences store("macd-events");
  common::ChartColorPreferences preferences(*store);
  // Taken before the overrides are set below, yet the colours read through it are expected to show
  // them, so the set has to follow later changes of the preferences.
  const auto colours = preferences.colorSet();
  struct Case {
    const char* code;
    const char* symbol;
    ChartColor token;
  };
  // Lower case and outer blanks must not matter, as "  Exit_Short " shows, and an unknown code
  // takes the look of EARLY_WATCH.
  const Case cases[] = {
      {"BULLISH_DIVERGENCE", "◆", ChartColor::BullishDivergence},
      {"bearish_divergence", "◇", ChartColor::BearishDivergence},
      {"EXIT_LONG", "×", ChartColor::SignalExit},
      {"exit_short", "×", ChartColor::SignalExit},
      {"  Exit_Short ", "×", ChartColor::SignalExit},
      {"CONFIRM_LONG", "▲", ChartColor::ConfirmLong},
      {"CONFIRM_SHORT", "▼", ChartColor::ConfirmShort},
      {"PULLBACK", "↺", ChartColor::Pullback},
      {"EARLY_WATCH", "○", ChartColor::EarlyWatch},
      {"SOMETHING_NEW", "○", ChartColor::EarlyWatch},
  };
  // Each token overridden to its own colour shows which token a code took.
  Argb next = 0xFF101010;
  // The first colour set is 0xFF111111, and each step raises red, green and blue by one. A token
  // listed more than once keeps its last colour: SignalExit is set three times and ends at
  // 0xFF151515.
  for (const auto& c : cases) preferences.setTokenColour(c.token, next += 0x010101);
  for (const auto& c : cases) {
    EXPECT_EQ(macd::eventSymbol(c.code), c.symbol) << c.code;
    EXPECT_EQ(macd::eventColor(c.code, colours), preferences.colorOverrideOf(c.token)) << c.code;
  }
}

TEST(EventMarks, ConfirmColoursFollowTheRisingColour) {
  EXPECT_EQ(macd::eventColor("CONFIRM_LONG", kGreen), 0xFF4CAF50u);
  // With red as the rising colour, long takes the red and short takes the green that long has
  // under kGreen.
  EXPECT_EQ(macd::eventColor("CONFIRM_LONG", kRed), 0xFFF44336u);
  EXPECT_EQ(macd::eventColor("CONFIRM_SHORT", kRed), 0xFF4CAF50u);
}

// Keeps the order of the entries, so one comparison checks both which entries there are and how
// they are sorted.
std::vector<std::string> keysOf(const std::vector<LegendEntry>& entries) {
  std::vector<std::string> keys;
  for (const auto& e : entries) keys.push_back(e.key);
  return keys;
}

TEST(SignalLegend, EntriesInOrder) {
  const std::vector<std::string> profiles = {"fast"};
  const auto map = macd::profileColorMap(profiles, kGreen);
  const auto entries = macd::macdLegendEntries(profiles, map, Language::English, true, kGreen);
  EXPECT_EQ(keysOf(entries),
            (std::vector<std::string>{
                "macd-profile-legend:0", "macd-marker-legend:bullish-crossover",
                "macd-marker-legend:bearish-crossover", "macd-marker-legend:direction-changed",
                "macd-marker-legend:momentum-acceleration", "macd-event-legend:CONFIRM_LONG",
                "macd-event-legend:CONFIRM_SHORT", "macd-event-legend:EXIT_LONG",
                "macd-event-legend:PULLBACK", "macd-event-legend:EARLY_WATCH",
                "macd-event-legend:BULLISH_DIVERGENCE", "macd-event-legend:BEARISH_DIVERGENCE",
                "macd-trade-legend"}));
  // One entry stands for both exit codes. Its key names only EXIT_LONG, so no key for EXIT_SHORT
  // is to be expected.
  EXPECT_EQ(entries[7].label, "Exit Long / Exit Short");
  EXPECT_EQ(entries[7].symbol, "×");
  EXPECT_TRUE(entries[3].square);
  EXPECT_FALSE(entries[4].square);
  EXPECT_EQ(entries[4].colour, 0xFF607D8Bu);
  EXPECT_EQ(entries[4].tooltip, "Momentum acceleration");
  EXPECT_EQ(entries.back().kind, LegendEntryKind::Trades);
  EXPECT_EQ(entries.back().swatches[0], 0xFF4CAF50u);
  // This red is 0xFFEF5350, not the 0xFFF44336 of the event colours; the two are separate values.
  EXPECT_EQ(entries.back().swatches[1], 0xFFEF5350u);

  const auto noTrades = macd::macdLegendEntries(profiles, map, Language::English, false, kGreen);
  // Turning trades off removes exactly one entry, the last; the check below shows that the
  // divergence entry then closes the list.
  ASSERT_EQ(noTrades.size(), entries.size() - 1);
  EXPECT_EQ(noTrades.back().key, "macd-event-legend:BEARISH_DIVERGENCE");
}

TEST(SignalLegend, RedRisingSwapsTheCrossoverMarkers) {
  // Without profiles there are no dots in front, so the crossover markers move up to positions 0
  // and 1.
  const auto entries = macd::macdLegendEntries({}, {}, Language::English, true, kRed);
  EXPECT_EQ(entries[0].label, "Bullish crossover");
  EXPECT_EQ(entries[0].colour, 0xFFF44336u);
  EXPECT_EQ(entries[1].colour, 0xFF4CAF50u);
}

TEST(SignalLegend, BiasDotsInFourLanguages) {
  const std::pair<Language, std::vector<std::string>> cases[] = {
      {Language::English, {"Bullish", "Neutral", "Bearish"}},
      {Language::Malay, {"Menaik", "Neutral", "Menurun"}},
      {Language::SimplifiedChinese, {"看涨", "中性", "看跌"}},
      {Language::TraditionalChinese, {"看漲", "中性", "看跌"}},
  };
  // The order is bullish, neutral, bearish in all four languages; only the words change.
  for (const auto& [language, labels] : cases) {
    const auto entries = macd::biasLegendEntries(language, kGreen);
    std::vector<std::string> shown;
    for (const auto& e : entries) shown.push_back(e.label);
    EXPECT_EQ(shown, labels);
  }
  const auto red = macd::biasLegendEntries(Language::English, kRed);
  EXPECT_EQ(red[0].colour, 0xFFF44336u);
  // Neutral stays grey under either rising colour, while the outer two swap.
  EXPECT_EQ(red[1].colour, 0xFF9E9E9Eu);
  EXPECT_EQ(red[2].colour, 0xFF4CAF50u);
}

TEST(SignalLegend, EveryTextHasFourForms) {
  // An empty form would show up as a blank label in that language only, so each row is checked in
  // each language.
  for (const auto* row : macd::texts::kLegendTexts)
    for (auto language : texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

}  // namespace
