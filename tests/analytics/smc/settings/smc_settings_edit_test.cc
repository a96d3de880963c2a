// How the SMC settings dialog edits its working copy: timeframe switches that remember and load
// rules, the trend timeframe kept allowed, event chips in the offered order, the standard
// settings, and the limits an answer is cut to.

#include "analytics/smc/settings/smc_settings_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using namespace smc;

// Swing and stop are the two values that differ between the rules in these tests, so they show
// which timeframe's rule is loaded.
json rule(const std::string& timeframe, int swing, double stop) {
  return {{"timeframe", timeframe}, {"ema_timeframe", "1h"}, {"ema_period", 200},
          {"swing_bars", swing},    {"sweep_lookback", 5},   {"require_sweep", true},
          {"require_zone", true},   {"ema_filter", true},    {"min_stop_pct", stop},
          {"target_r", 2.0}};
}

// A member on 15m with a 30m profile, no remembered values yet.
json memberSettings() {
  // The stored events are in another order than event_choices, and the 30m profile is marked
  // "lost", which does not keep its rule from being loaded. Without timeframe_settings, the first
  // switch away has to create that map.
  json s = rule("15m", 3, 0.5);
  s["enabled"] = true;
  s["events"] = {"TP", "SETUP"};
  s["event_choices"] = {"SETUP", "FILLED", "TP"};
  s["timeframe_choices"] = {"15m", "30m", "1h", "4h"};
  s["ema_timeframe_choices"] = {"1h", "4h"};
  s["timeframe_profiles"] = {{"30m", {{"status", "lost"}, {"settings", rule("30m", 5, 1.0)}}}};
  return s;
}

// Drafts start at revision 0, so the final number equals the count of rule replacements in a test.
SmcSettingsDraft draftOf(json values) { return {SmcSettings{std::move(values)}, 0}; }

struct Step {
  std::string key;
  json value;
};

TEST(SmcSetSetting, ChangesOneSettingOrSwitchesTheWholeRule) {
  struct Case {
    std::string name;
    json start;
    std::vector<Step> steps;
    // Pointers reach both the live rule, as in /swing_bars, and a remembered one, as in
    // /timeframe_settings/15m/swing_bars.
    std::vector<std::pair<std::string, json>> expected;  // JSON pointers and their values
    // Counts replacements of the whole rule. Editing a single setting leaves it alone, and so does
    // choosing the timeframe that is already set.
    int revision;
  };
  json noProfiles = memberSettings();
  noProfiles.erase("timeframe_profiles");
  json emaFourHours = memberSettings();
  emaFourHours["ema_timeframe"] = "4h";
  // With 1h as the sole entry, nothing is left to offer once the rule itself runs on 1h. The trend
  // timeframe then keeps its value instead of becoming empty.
  json onlyHour = memberSettings();
  onlyHour["ema_timeframe_choices"] = {"1h"};
  // The 30m profile brings a trend timeframe of 1h, which 30m's own list of 2h and 4h does not
  // hold, so the first entry, 2h, replaces it.
  json perTimeframe = memberSettings();
  perTimeframe["ema_timeframes_by_timeframe"] = {{"30m", {"2h", "4h"}}};
  // The first case in numbers: swing becomes 4 on 15m; the switch remembers that rule and loads 5
  // and 1.0 from the 30m profile; swing becomes 6; the switch back remembers 30m with 6 and 1.0
  // and restores 15m with 4 and 0.5. Two replacements give revision 2. Remembered values thus win
  // over the rule being left.
  const Case cases[] = {
      {"15m to 30m and back restores the member's 15m rule",
       memberSettings(),
       {{"swing_bars", 4}, {"timeframe", "30m"}, {"swing_bars", 6}, {"timeframe", "15m"}},
       {{"/timeframe", "15m"},
        {"/swing_bars", 4},
        {"/min_stop_pct", 0.5},
        {"/timeframe_settings/15m/swing_bars", 4},
        {"/timeframe_settings/30m/swing_bars", 6},
        {"/timeframe_settings/30m/min_stop_pct", 1.0}},
       2},
      {"a switch to 30m loads its profile's rule",
       memberSettings(),
       {{"timeframe", "30m"}},
       {{"/timeframe", "30m"}, {"/swing_bars", 5}, {"/min_stop_pct", 1.0}},
       1},
      {"a timeframe with neither remembered values nor a profile keeps the rule",
       noProfiles,
       {{"timeframe", "4h"}},
       {{"/timeframe", "4h"}, {"/swing_bars", 3}, {"/ema_timeframe", "1h"}},
       1},
      {"1h with the general list 1h, 4h moves the trend timeframe to 4h",
       noProfiles,
       {{"timeframe", "1h"}},
       {{"/timeframe", "1h"}, {"/ema_timeframe", "4h"}},
       1},
      {"a trend timeframe still allowed stays",
       emaFourHours,
       {{"timeframe", "1h"}},
       {{"/ema_timeframe", "4h"}},
       1},
      {"nothing allowed on 1h leaves the trend timeframe alone",
       onlyHour,
       {{"timeframe", "1h"}},
       {{"/ema_timeframe", "1h"}},
       1},
      {"the timeframe's own list wins over the general one",
       perTimeframe,
       {{"timeframe", "30m"}},
       {{"/ema_timeframe", "2h"}},
       1},
      {"the same timeframe again replaces nothing",
       memberSettings(),
       {{"swing_bars", 7}, {"timeframe", "15m"}},
       {{"/swing_bars", 7}},
       0},
      {"a real number stays real",
       memberSettings(),
       {{"min_stop_pct", 1.0}},
       {{"/min_stop_pct", 1.0}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto draft = draftOf(c.start);
    // The draft is moved in and replaced by the returned one, so the steps build on each other.
    for (const auto& step : c.steps) draft = setSmcSetting(std::move(draft), step.key, step.value);
    // A path that does not exist reads as null here instead of throwing, so a missing value shows
    // up as a plain mismatch with its pointer.
    for (const auto& [pointer, value] : c.expected)
      EXPECT_EQ(draft.settings.values.value(json::json_pointer(pointer), json()), value) << pointer;
    EXPECT_EQ(draft.revision, c.revision);
  }
}

// The current rule is remembered at the moment its timeframe is left. It takes the way there and
// back to have both 15m and 30m in the map.
TEST(SmcSetSetting, TheSavedBodyHoldsBothSnapshotsInRuleOrder) {
  auto draft = draftOf(memberSettings());
  draft = setSmcSetting(std::move(draft), "timeframe", "30m");
  draft = setSmcSetting(std::move(draft), "timeframe", "15m");
  const auto body = smcSettingsBody(draft.settings);
  // These must be fatal: body is const, and reading a missing key of a const json through [] is
  // undefined.
  ASSERT_TRUE(body["timeframe_settings"].contains("15m"));
  ASSERT_TRUE(body["timeframe_settings"].contains("30m"));
  std::vector<std::string> keys;
  for (auto it = body["timeframe_settings"]["15m"].begin();
       it != body["timeframe_settings"]["15m"].end(); ++it)
    keys.push_back(it.key());
  // The equal count together with the membership check below shows that the snapshot holds exactly
  // the rule keys and no others.
  EXPECT_EQ(keys.size(), kSmcRuleKeys.size());
  for (const auto key : kSmcRuleKeys) EXPECT_TRUE(body["timeframe_settings"]["15m"].contains(key));
  // 30m was not edited during the visit, so its snapshot still has the 5 from the profile.
  EXPECT_EQ(body["timeframe_settings"]["30m"]["swing_bars"], 5);
}

// The snapshot is written from the fixed list of rule keys, not from what the settings happen to
// contain, so an absent key becomes null and the snapshot's shape stays the same.
TEST(SmcSetSetting, AMissingRuleKeyIsRememberedAsNull) {
  json s = memberSettings();
  s.erase("sweep_lookback");
  const auto draft = setSmcSetting(draftOf(s), "timeframe", "1h");
  const auto& snapshot = draft.settings.values["timeframe_settings"]["15m"];
  ASSERT_TRUE(snapshot.contains("sweep_lookback"));
  EXPECT_TRUE(snapshot["sweep_lookback"].is_null());
}

TEST(SmcSetSetting, TheServersAnswerIsNeverChangedInPlace) {
  const SmcSettings answer{memberSettings()};
  // The draft gets its own copy of answer. The first check below shows the original untouched, the
  // second that the switch really changed the draft.
  const auto draft = setSmcSetting({answer, 0}, "timeframe", "30m");
  EXPECT_EQ(answer.values, memberSettings());
  EXPECT_NE(draft.settings.values, answer.values);
}

// The result is built by walking event_choices, not by appending. Stored TP and SETUP plus FILLED
// therefore gives SETUP, FILLED, TP; SL, which is not offered, drops out; and null events count as
// an empty list.
TEST(SmcEventChips, FollowTheOfferedOrder) {
  struct Case {
    std::string name;
    json events;
    std::string event;
    bool chosen;
    json expected;
  };
  const Case cases[] = {
      {"choosing FILLED with TP, SETUP stored",
       {"TP", "SETUP"},
       "FILLED",
       true,
       {"SETUP", "FILLED", "TP"}},
      {"an event not offered goes at the first change",
       {"SL", "TP"},
       "SETUP",
       true,
       {"SETUP", "TP"}},
      {"clearing one keeps the others",
       {"SETUP", "FILLED", "TP"},
       "FILLED",
       false,
       {"SETUP", "TP"}},
      {"no events stored", json(), "TP", true, {"TP"}},
      {"an event not offered cannot be chosen", {"TP"}, "SL", true, {"TP"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json s = memberSettings();
    s["events"] = c.events;
    EXPECT_EQ(toggledSmcEvents(SmcSettings{s}, c.event, c.chosen), c.expected);
  }
}

TEST(SmcStandardSettings, FromOneHourRemembersItAndLoadsTheTestedRule) {
  json s = memberSettings();
  s["timeframe"] = "1h";
  s["ema_timeframe"] = "4h";
  s["swing_bars"] = 8;
  // Just three of the rule keys are given, so the tested values have to be laid over the rule
  // rather than take its place.
  s["tested_settings"] = {{"timeframe", "15m"}, {"swing_bars", 3}, {"min_stop_pct", 0.5}};
  // Runs in two steps: first an ordinary switch to the tested timeframe, which remembers 1h with
  // its swing of 8, then the tested values on top. In the other order the snapshot of 1h would
  // already hold the tested 3.
  const auto draft = applyStandardSettings(draftOf(s));
  const auto& v = draft.settings.values;
  EXPECT_EQ(v["timeframe_settings"]["1h"]["swing_bars"], 8);
  EXPECT_EQ(v["timeframe_settings"]["1h"]["timeframe"], "1h");
  EXPECT_EQ(v["timeframe"], "15m");
  EXPECT_EQ(v["swing_bars"], 3);
  EXPECT_EQ(v["min_stop_pct"], 0.5);
  EXPECT_EQ(draft.revision, 2) << "the switch and the tested values each replace the rule";
}

TEST(SmcStandardSettings, WithoutTestedSettingsOrTheirTimeframe) {
  json none = memberSettings();
  // Without tested settings the call does nothing, and the revision stays 0 as well, so nobody is
  // told of a replaced rule.
  const auto unchanged = applyStandardSettings(draftOf(none));
  EXPECT_EQ(unchanged.settings.values, none);
  EXPECT_EQ(unchanged.revision, 0);

  json noTimeframe = memberSettings();
  // No timeframe means no switch. Swing becomes 6 on the member's own 15m, and since no timeframe
  // was left, no timeframe_settings map appears.
  noTimeframe["tested_settings"] = {{"swing_bars", 6}};
  const auto applied = applyStandardSettings(draftOf(noTimeframe));
  EXPECT_EQ(applied.settings.values["timeframe"], "15m") << "the member's timeframe stays";
  EXPECT_EQ(applied.settings.values["swing_bars"], 6);
  EXPECT_FALSE(applied.settings.values.contains("timeframe_settings"));
}

TEST(SmcSettingsBounds, ListsAndMapsAreCut) {
  json s = memberSettings();
  json many = json::array();
  json remembered = json::object();
  // A hundred different names, "0m" to "99m", so the map gets as many entries as the lists and can
  // be cut the same way.
  for (int i = 0; i < 100; ++i) {
    many.push_back(std::to_string(i) + "m");
    remembered[std::to_string(i) + "m"] = rule("15m", 3, 0.5);
  }
  s["timeframe_choices"] = many;
  s["event_choices"] = many;
  s["timeframe_settings"] = remembered;
  // Here the long list sits one level down, inside a map with a single entry. Cutting the map
  // alone would leave it at full length.
  s["ema_timeframes_by_timeframe"] = {{"15m", many}};
  const auto bounded = boundSmcSettings(SmcSettings{s});
  EXPECT_EQ(smcTimeframeChoices(bounded).size(), kSmcChoiceLimit);
  EXPECT_EQ(smcEventChoices(bounded).size(), kSmcChoiceLimit);
  EXPECT_EQ(bounded.values["timeframe_settings"].size(), kSmcChoiceLimit);
  EXPECT_EQ(emaTimeframeChoices(bounded, "15m").size(), kSmcChoiceLimit);
  EXPECT_EQ(bounded.values["swing_bars"], 3) << "the rule itself is kept as it came";
}

TEST(SmcChoiceLists, EntriesInTheirTextForm) {
  json s = memberSettings();
  s["timeframe_choices"] = {"15m", 30, nullptr};
  // Lengths must be numbers: 50.0 and 200.7 lose their fraction, while the text "100" and the null
  // are dropped. Timeframes differ, as they are turned into text: 30 becomes "30" and null an
  // empty entry.
  s["ema_period_choices"] = {20, 50.0, "100", 200.7, nullptr};
  const SmcSettings settings{s};
  EXPECT_EQ(smcTimeframeChoices(settings), (std::vector<std::string>{"15m", "30", ""}));
  EXPECT_EQ(smcEmaPeriodChoices(settings), (std::vector<int>{20, 50, 200}));
}

}  // namespace
