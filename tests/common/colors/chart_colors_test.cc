// Chart colours: the token table, the up/down swap, the clash rule, the stored form and the
// operations of the colour preferences object on a real preference store.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <string>

#include "common/colors/chart_color_preferences.h"
#include "common/colors/chart_colors.h"
#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

using common::Argb;
using common::ChartColor;
using common::ChartColorGroup;
using common::ChartColorPreferences;
using common::ColorPreset;
using common::RisingColor;
using nlohmann::json;

TEST(ChartColorTokens, CodesAreShortAndUniqueAndGroupsFollowTheTable) {
  std::set<std::string_view> codes, names;
  int withoutDefault = 0;
  for (const auto& token : common::chartColorTokens()) {
    // insert() reports false for a value already present. Codes are the keys of the stored
    // colours, so two tokens with the same code would overwrite each other's entry.
    EXPECT_TRUE(codes.insert(token.code).second) << token.code;
    EXPECT_TRUE(names.insert(token.name).second) << token.name;
    EXPECT_TRUE(token.code.size() == 1 || token.code.size() == 2) << token.name;
    // Tokens without a default take the current up or down colour, as the resolve tests below
    // show.
    if (!token.defaultColor) ++withoutDefault;
  }
  EXPECT_EQ(codes.size(), 51u);
  EXPECT_EQ(withoutDefault, 8);  // up, down, two OI lines, two confirmations, profit, loss
  EXPECT_EQ(common::chartColorToken(ChartColor::MacdLine).code, "c7");
  EXPECT_EQ(common::chartColorToken(ChartColor::SmcEntry).group, ChartColorGroup::MyChart);
}

TEST(ColorSet, RisingColourSwapsThePairAndAnOverrideReplacesIt) {
  constexpr Argb kGreen = 0xFF00FF00, kRed = 0xFFFF0000;
  // With no preferences object behind the set there are no own colours, so only the rising choice
  // and the pair passed in decide the result.
  const common::ColorSet green{RisingColor::Green, nullptr}, red{RisingColor::Red, nullptr};
  EXPECT_EQ(common::upColor(green, kGreen, kRed), kGreen);
  EXPECT_EQ(common::downColor(green, kGreen, kRed), kRed);
  EXPECT_EQ(common::upColor(red, kGreen, kRed), kRed);
  EXPECT_EQ(common::downColor(red, kGreen, kRed), kGreen);
  EXPECT_EQ(common::currentColorSet().rising, RisingColor::Green) << "no object yet";
}

TEST(ColorClash, HueSaturationAndValueThresholds) {
  // Two colours clash when their hues are close and both are strong enough. The hue limit lies
  // between 27.06 and 28 degrees: with full red and no blue, a green of 0x73 gives 60 * 115 / 255
  // = 27.06 and one of 0x77 gives exactly 28. Distance runs around the circle, so 356 and 4 are 8
  // apart, not 352. One weak colour is enough to rule a clash out: the pale red has the same hue
  // as the full red beside it. Two identical greys do not clash either.
  const struct {
    const char* name;
    Argb a, b;
    bool clash;
  } cases[] = {
      {"same red", 0xFFEF5350, 0xFFEF5350, true},
      {"hues 27 degrees apart", 0xFFFF0000, 0xFFFF7300, true},   // 0 and 27.06
      {"hues 28 degrees apart", 0xFFFF0000, 0xFFFF7700, false},  // 0 and 28
      {"around the circle", 0xFFFF0011, 0xFFFF1100, true},       // 356 and 4
      {"grey never clashes", 0xFF9E9E9E, 0xFF9E9E9E, false},
      {"pale: saturation below 0.35", 0xFFFFB3B3, 0xFFFF0000, false},  // S 0.298
      {"dark: value below 0.3", 0xFF4C0000, 0xFF4C0000, false},        // V 0.298
      {"green and red", 0xFF4CAF50, 0xFFEF5350, false},
      {"blue and light blue", 0xFF2196F3, 0xFF03A9F4, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::colorsClash(c.a, c.b), c.clash) << c.name;
    // The answer must not depend on which colour is given first.
    EXPECT_EQ(common::colorsClash(c.b, c.a), c.clash) << c.name << " (reversed)";
  }
}

// A new fixture is made for every test, so tests do not see each other's stored colours. Inside
// one test all preferences objects share the same store.
class ChartColorStore : public testing::Test {
 protected:
  platform::PreferenceStore& store() { return *store_; }
  // Colours are kept as JSON text inside a text value, so they are parsed a second time here. A
  // missing or non-text value gives JSON null, which fails a comparison with an object instead of
  // throwing.
  json stored(const std::string& key) {
    auto text = store_->get(key);
    if (!text || !text->is_string()) return nullptr;
    return json::parse(text->get<std::string>());
  }

 private:
  support::TempPreferences store_{"chart-colors-test"};
};

// The clash rule applies only to tokens with a default in the status, lines, events and trades
// groups, and only while the user has their own up or down colour.
TEST_F(ChartColorStore, ResolvedTokenAvoidsTheUsersOwnUpAndDown) {
  // Traced for the blue up 0xFF2196F3, hue about 207: Info's default has hue 199 and clashes, so
  // its first alternative, teal at 172, is taken. With teal itself as the up colour, Info is 26.9
  // degrees away and still clashes; teal then clashes with itself, and the green at hue 89 is the
  // answer. Each token has its own order of alternatives, so Caution and Warning start with
  // different ones.
  const struct {
    const char* name;
    std::optional<Argb> up, down;
    RisingColor rising;
    ChartColor token;
    Argb expected;
  } cases[] = {
      {"no own up or down: default stays",
       {},
       {},
       RisingColor::Green,
       ChartColor::Info,
       0xFF03A9F4},
      {"info close to a blue up: first alternative",
       0xFF2196F3,
       {},
       RisingColor::Green,
       ChartColor::Info,
       0xFF00BFA5},
      {"caution close to an amber down: its own order",
       {},
       0xFFFFB300,
       RisingColor::Green,
       ChartColor::Caution,
       0xFF7CB342},
      {"warning close to the orange down: pink first", 0xFF2196F3, 0xFFFF9800, RisingColor::Green,
       ChartColor::Warning, 0xFFEC407A},
      {"first alternative clashes: the second",
       0xFF00BFA5,
       {},
       RisingColor::Green,
       ChartColor::Info,
       0xFF7CB342},
      {"all alternatives clash: default stays", 0xFF00BFA5, 0xFF7CB342, RisingColor::Green,
       ChartColor::OiShortCovering, 0xFF42A5F5},
      {"no clash: default stays", 0xFF2196F3, 0xFFFF9800, RisingColor::Green, ChartColor::Special,
       0xFF7C4DFF},
      {"my-chart tokens never move",
       0xFF2196F3,
       {},
       RisingColor::Green,
       ChartColor::MacdSignal,
       0xFF42A5F5},
      {"profiles never move", 0xFF3762FA, {}, RisingColor::Green, ChartColor::Profile2, 0xFF3762FA},
      {"no default: the rising colour",
       {},
       {},
       RisingColor::Red,
       ChartColor::ConfirmLong,
       common::kStandardRed},
      {"no default, falling token",
       {},
       {},
       RisingColor::Green,
       ChartColor::TradeLoss,
       common::kStandardRed},
      {"no default follows the own up",
       0xFF2196F3,
       {},
       RisingColor::Green,
       ChartColor::OiNewLongs,
       0xFF2196F3},
  };
  for (const auto& c : cases) {
    // Each object loads what the previous case saved in the shared store, so a case has to set the
    // rising colour and both own colours itself.
    ChartColorPreferences preferences(store());
    // The preset comes first because it clears the own up and down colours. Applied after the two
    // calls below, it would erase the colours under test.
    preferences.applyColorPreset(c.rising == RisingColor::Red ? ColorPreset::RedUp
                                                              : ColorPreset::GreenUp);
    // An empty value removes the own colour, which also clears what the case before left behind.
    preferences.setTokenColour(ChartColor::Up, c.up);
    preferences.setTokenColour(ChartColor::Down, c.down);
    EXPECT_EQ(common::resolveTokenColour(preferences.colorSet(), c.token), c.expected) << c.name;
  }
}

TEST_F(ChartColorStore, OwnColourAndCallerColour) {
  ChartColorPreferences preferences(store());
  // This blue has a hue of about 207, the reference for the clashes below.
  preferences.setTokenColour(ChartColor::Up, 0xFF2196F3);
  // The caller's colour replaces the default, and still gives way to a clash.
  EXPECT_EQ(common::resolveTokenColour(preferences.colorSet(), ChartColor::Info, 0xFFFFEB3B),
            0xFFFFEB3Bu);
  // 0xFF123456 has hue 210 and a value of 0.34, just bright enough to take part in the rule. It
  // clashes with the blue, so Info's first alternative replaces it.
  EXPECT_EQ(common::resolveTokenColour(preferences.colorSet(), ChartColor::Info, 0xFF123456),
            0xFF00BFA5u);
  // This blue has hue 208 and would clash as well, but an own colour skips the rule.
  preferences.setTokenColour(ChartColor::Info, 0xFF1E88E5);
  EXPECT_EQ(common::resolveTokenColour(preferences.colorSet(), ChartColor::Info), 0xFF1E88E5u)
      << "the user's own colour is drawn as chosen";
  // Constructing the object also makes it the one behind the global colour set, so only this
  // instance may be found there.
  EXPECT_EQ(common::currentColorSet().preferences, &preferences);
}

TEST_F(ChartColorStore, PresetsStoreTheirFormAndAreDetected) {
  ChartColorPreferences preferences(store());
  // An empty store counts as the green preset, not as a custom choice.
  EXPECT_EQ(preferences.detectColorPreset(), ColorPreset::GreenUp);
  preferences.applyColorPreset(ColorPreset::BlueOrange);
  // This preset is stored as rising green plus two own colours under the codes "u" and "d", each
  // as alpha, red, green and blue digits.
  EXPECT_EQ(stored("chart_colors"),
            json::parse(R"({"r":"green","c":{"u":"ff2196f3","d":"ffff9800"}})"));
  // The rising colour is also written under its own key, which loading falls back to when the
  // encoded text is missing.
  EXPECT_EQ(store().get("rising_color"), json("green"));
  EXPECT_EQ(preferences.detectColorPreset(), ColorPreset::BlueOrange);

  preferences.applyColorPreset(ColorPreset::RedUp);
  // Choosing another preset removes the two own colours of the previous one; otherwise they would
  // hide the new pair.
  EXPECT_EQ(stored("chart_colors"), json::parse(R"({"r":"red","c":{}})"));
  EXPECT_EQ(preferences.detectColorPreset(), ColorPreset::RedUp);
  preferences.applyColorPreset(ColorPreset::GreenUp);
  EXPECT_EQ(stored("chart_colors"), json::parse(R"({"r":"green","c":{}})"));

  // By hand, the same two colours are the preset; one of them alone is the user's own.
  preferences.setTokenColour(ChartColor::Up, common::kBlueOrangeUp);
  EXPECT_EQ(preferences.detectColorPreset(), ColorPreset::Custom);
  preferences.setTokenColour(ChartColor::Down, common::kBlueOrangeDown);
  EXPECT_EQ(preferences.detectColorPreset(), ColorPreset::BlueOrange);
  // Lower-case digits padded to eight, whatever the colour.
  preferences.setTokenColour(ChartColor::MacdLine, 0x0000000A);
  // The leading zeros matter: decoding accepts exactly eight digits, so a shorter text would be
  // lost at the next load.
  EXPECT_EQ(stored("chart_colors")["c"]["c7"], "0000000a");
}

TEST_F(ChartColorStore, DecodingSkipsAnythingButEightHexDigits) {
  ChartColorPreferences preferences(store());
  int changes = 0;
  auto subscription = preferences.observe([&] { ++changes; });
  // Upper-case digits are accepted for "u". The entries with a sign, a 0x prefix or a leading
  // blank are all eight characters long and would pass a length check followed by a C-style number
  // parser, so every character has to be checked. A JSON number is skipped too. One bad entry does
  // not reject the rest.
  ASSERT_TRUE(preferences.decodeChartColors(
      R"({"r":"red","c":{"u":"FF2196F3","d":"ff2196f","n":"zz2196f3","i":"-1234567",
          "s":"+1234567","w":"0x123456","c":" ff12345","lp":12,"te":"00000001"}})"));
  EXPECT_EQ(preferences.rising(), RisingColor::Red);
  // The second colour has an alpha of 0 and is kept: the digits are checked, not whether the
  // colour can be seen.
  const std::map<ChartColor, Argb> expected = {{ChartColor::Up, 0xFF2196F3},
                                               {ChartColor::TradeEntry, 0x00000001}};
  EXPECT_EQ(preferences.overrides(), expected);
  // The new rising colour and both own colours arrive as a single notification.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(store().get("chart_colors"), std::nullopt) << "a decoded text is not saved";

  // No "c": the overrides go; an unknown rising name keeps the rising colour.
  ASSERT_TRUE(preferences.decodeChartColors(R"({"r":"blue","c":{}})"));
  EXPECT_EQ(preferences.rising(), RisingColor::Red);
  EXPECT_TRUE(preferences.overrides().empty());
  // The text is accepted, but red is already set and no own colours are left, so observers are not
  // called. The two notifications are the first decode and the one that emptied the own colours.
  ASSERT_TRUE(preferences.decodeChartColors(R"({"r":"red"})"));
  EXPECT_EQ(changes, 2) << "nothing changed the second time";

  // Valid JSON that is not an object is refused just like broken text, and a refused text leaves
  // the current state as it was.
  for (const char* bad : {"", "[1,2]", "not json", "\"text\""}) {
    EXPECT_FALSE(preferences.decodeChartColors(std::string(bad))) << bad;
  }
  EXPECT_FALSE(preferences.decodeChartColors(std::nullopt));
  EXPECT_EQ(preferences.rising(), RisingColor::Red);
}

TEST_F(ChartColorStore, LoadFallsBackToTheRisingKey) {
  store().set("rising_color", "red");
  {
    // The object reads the store when it is constructed. The block ends this one, so the second
    // object below starts from the newly stored text.
    ChartColorPreferences preferences(store());
    EXPECT_EQ(preferences.rising(), RisingColor::Red);
  }
  // The two keys now disagree: the separate rising key still says red, while the encoded text says
  // green.
  store().set("chart_colors", R"({"r":"green","c":{"c7":"ff010203"}})");
  ChartColorPreferences preferences(store());
  EXPECT_EQ(preferences.rising(), RisingColor::Green) << "the encoded copy wins";
  EXPECT_EQ(preferences.colorOverrideOf(ChartColor::MacdLine), 0xFF010203u);
}

TEST_F(ChartColorStore, ResetsCommitOnlyWhenSomethingChanges) {
  ChartColorPreferences preferences(store());
  int changes = 0;
  auto subscription = preferences.observe([&] { ++changes; });
  // None of the three calls has anything to remove, so they neither notify nor write. A write here
  // would create the encoded text for a user who never chose a colour.
  preferences.resetAllChartColors();
  preferences.resetChartColorGroup(ChartColorGroup::Lines);
  preferences.setTokenColour(ChartColor::PriceLine, std::nullopt);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(store().get("chart_colors"), std::nullopt) << "nothing to reset saves nothing";

  preferences.setTokenColour(ChartColor::PriceLine, 0xFF111111);
  // Setting the same colour again is not a change, so the three calls count as two.
  preferences.setTokenColour(ChartColor::PriceLine, 0xFF111111);
  preferences.setTokenColour(ChartColor::Neutral, 0xFF222222);
  EXPECT_EQ(changes, 2);
  // Only the price line belongs to this group, and its removal is one further notification.
  preferences.resetChartColorGroup(ChartColorGroup::Lines);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(preferences.overrides().size(), 1u) << "the status colour stays";
  preferences.applyColorPreset(ColorPreset::RedUp);
  // The full reset also takes the rising colour back to green, beyond clearing the own colours.
  // Since red was set just before, this is a real change and is stored.
  preferences.resetAllChartColors();
  EXPECT_TRUE(preferences.overrides().empty());
  EXPECT_EQ(preferences.rising(), RisingColor::Green);
  EXPECT_EQ(stored("chart_colors"), json::parse(R"({"r":"green","c":{}})"));
}

TEST_F(ChartColorStore, UserScopeCopiesTheDeviceColoursOnceThenFollowsTheUsersCopy) {
  ChartColorPreferences preferences(store());
  preferences.applyColorPreset(ColorPreset::RedUp);
  // The scope is trimmed and lower-cased before it becomes part of the key, so different spellings
  // of one address share a copy. Ann has none yet, so the device's red is copied to her key.
  preferences.setChartColorScope("  Ann@Example.com ");
  EXPECT_EQ(preferences.scope(), "ann@example.com");
  EXPECT_EQ(stored("dashboard_chart_colors_ann@example.com"), json::parse(R"({"r":"red","c":{}})"));

  // Bob's copy is in place before his scope is set, so it must be loaded and not overwritten with
  // the device's colours.
  store().set("dashboard_chart_colors_bob@example.com", R"({"r":"green","c":{"u":"ff2196f3"}})");
  int changes = 0;
  auto subscription = preferences.observe([&] { ++changes; });
  preferences.setChartColorScope("bob@example.com");
  // Rising colour and own colour change together and are reported once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(preferences.rising(), RisingColor::Green);
  EXPECT_EQ(preferences.colorOverrideOf(ChartColor::Up), 0xFF2196F3u);

  preferences.setTokenColour(ChartColor::Down, 0xFFFF9800);
  // A change under a scope is written to the user's key and to the device key alike.
  EXPECT_EQ(stored("dashboard_chart_colors_bob@example.com"), stored("chart_colors"));
  EXPECT_EQ(stored("dashboard_chart_colors_ann@example.com")["r"], "red") << "Ann's copy stays";

  // A blank scope means no user. The colours in use stay, but later changes no longer reach Bob's
  // key.
  preferences.setChartColorScope("   ");
  EXPECT_EQ(preferences.scope(), std::nullopt);
  preferences.setTokenColour(ChartColor::Down, std::nullopt);
  // Bob's copy still holds both "u" and "d", although the down colour has just been removed from
  // the preferences.
  EXPECT_EQ(stored("dashboard_chart_colors_bob@example.com")["c"].size(), 2u)
      << "without a scope only the device copy is written";
}

}  // namespace

// The rising colour, the member's own up and down, the caller's colour and the fixed groups.
TEST_F(ChartColorStore, TokenColoursFollowTheMembersChoices) {
  // One own colour is enough to switch the rule on, and then both directions count. With cyan as
  // up, at hue 180, the standard red down still rules out pink for Warning, 21 degrees away. Teal
  // is 8 degrees from cyan, so the green at hue 89 is left. With no own colour, a caller's green
  // equal to the up colour stays. TradeProfit has no default, so the caller's colour is kept even
  // 6 degrees from cyan.
  const struct {
    const char* name;
    RisingColor rising;
    std::optional<Argb> up, own;  // `own`: the member's colour of the token itself
    ChartColor token;
    std::optional<Argb> caller;
    Argb expected;
  } cases[] = {
      {"rising red: down is green", RisingColor::Red, {}, {}, ChartColor::Down, {}, 0xFF4CAF50},
      {"rising red: up is red", RisingColor::Red, {}, {}, ChartColor::Up, {}, 0xFFEF5350},
      {"confirmShort follows down",
       RisingColor::Red,
       {},
       {},
       ChartColor::ConfirmShort,
       {},
       0xFF4CAF50},
      {"tradeLoss follows down", RisingColor::Red, {}, {}, ChartColor::TradeLoss, {}, 0xFF4CAF50},
      {"confirmLong follows up", RisingColor::Red, {}, {}, ChartColor::ConfirmLong, {}, 0xFFEF5350},
      {"tradeProfit follows up", RisingColor::Red, {}, {}, ChartColor::TradeProfit, {}, 0xFFEF5350},
      {"no own up or down: the caller's colour stays",
       RisingColor::Green,
       {},
       {},
       ChartColor::Warning,
       0xFF4CAF50,
       0xFF4CAF50},
      {"cyan up: priceLine and its first candidate clash",
       RisingColor::Green,
       0xFF00FFFF,
       {},
       ChartColor::PriceLine,
       {},
       0xFF7CB342},
      // Pink is close to the red down and teal to the cyan up: the third candidate.
      {"the caller's colour for warning gives way",
       RisingColor::Green,
       0xFF00FFFF,
       {},
       ChartColor::Warning,
       0xFF00E5FF,
       0xFF7CB342},
      {"the caller's colour for tradeProfit never does",
       RisingColor::Green,
       0xFF00FFFF,
       {},
       ChartColor::TradeProfit,
       0xFF00E5FF,
       0xFF00E5FF},
      {"myChart keeps the up colour",
       RisingColor::Green,
       0xFF00FFFF,
       {},
       ChartColor::MacdLine,
       0xFF00FFFF,
       0xFF00FFFF},
      {"the member's own clashing colour stays",
       RisingColor::Green,
       0xFF00FFFF,
       0xFF00FFFF,
       ChartColor::PriceLine,
       {},
       0xFF00FFFF},
      {"a grey is never replaced",
       RisingColor::Green,
       0xFF9E9E9E,
       {},
       ChartColor::Warning,
       0xFF9E9E9E,
       0xFF9E9E9E},
      {"a dark colour is never replaced",
       RisingColor::Green,
       0xFF003333,
       {},
       ChartColor::Warning,
       0xFF003333,
       0xFF003333},
  };
  for (const auto& c : cases) {
    ChartColorPreferences preferences(store());
    // As in the test above, the preset has to run before the own colours are set, and it also
    // clears what the previous case left in the shared store.
    preferences.applyColorPreset(c.rising == RisingColor::Red ? ColorPreset::RedUp
                                                              : ColorPreset::GreenUp);
    preferences.setTokenColour(ChartColor::Up, c.up);
    // This runs after the up colour is set. For a row whose token is Up itself, an empty `own`
    // would remove a colour given in `up`, so such rows leave both empty.
    preferences.setTokenColour(c.token, c.own);
    EXPECT_EQ(common::resolveTokenColour(preferences.colorSet(), c.token, c.caller), c.expected)
        << c.name;
  }
}
