// The MACD presets without a window: an answer into the screen's state as a table of small
// answers, the save rule, the card's lines in the four languages, and the preset editor's start.

#include "analytics/macd/presets/macd_presets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/macd/presets/macd_preset_editor.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/macd/presets/macd_preset_words.h"
#include "common/texts/app_localizations.h"

namespace {

using nlohmann::json;
using namespace macd;
using texts::Language;

// The periods are json rather than int so that a case can send text or decimals. A null signal
// leaves signal_period out altogether, which is not the same as sending null.
json profile(const std::string& role, json fast, json slow, json signal = json()) {
  json p = {{"role", role}, {"fast_period", fast}, {"slow_period", slow}};
  if (!signal.is_null()) p["signal_period"] = signal;
  return p;
}

// Null profiles leave the field out, whereas an empty array would be sent as an empty list. The
// key is written after `extra` is taken over, so it wins over a preset_key given there.
json preset(const std::string& key, json profiles = json(), json extra = json::object()) {
  extra["preset_key"] = key;
  if (!profiles.is_null()) extra["profiles"] = std::move(profiles);
  return extra;
}

MacdProfileSettingsData applied(const json& body) {
  auto state = emptyMacdProfileSettings();
  const auto answer = readMacdProfilesAnswer(body);
  // A function that returns a value cannot use ASSERT. An unreadable answer is therefore recorded
  // as a failure and the untouched empty state goes back to the caller.
  EXPECT_TRUE(answer) << body.dump();
  if (answer) applyMacdProfiles(state, *answer);
  return state;
}

// "fast-slow-signal" of each role that has a profile, in role order.
std::string periodsOf(const MacdProfileSettingsData& state) {
  std::string out;
  for (const auto role : kMacdRoles) {
    // Each role needs an entry in periodTexts even when it has no profile, because at() throws on
    // a missing key. The texts of such a role must be empty, so nothing is left over in its
    // fields.
    const auto& [fast, slow, signal] = state.periodTexts.at(std::string(role));
    if (!state.profilesByRole.contains(role)) {
      EXPECT_TRUE(fast.empty() && slow.empty() && signal.empty()) << role;
      continue;
    }
    // A missing period leaves its place empty but keeps the dash: early with 3 and 10 and no
    // signal gives "early:3-10-".
    out += (out.empty() ? "" : " ") + std::string(role) + ":" + fast + "-" + slow + "-" + signal;
  }
  return out;
}

TEST(MacdPresets, AnAnswerFillsTheShownPresetTheCurrentKeyAndThePeriods) {
  // The only preset here with a true is_default. The first case puts it second in the list, so
  // being shown there cannot come from being first.
  const json baseline = preset("system_baseline", json::array({profile("trend", 50, 100, 9)}),
                               {{"is_default", true}});
  const json balanced = preset("balanced_intraday", json::array({profile("early", 5, 13, 4)}));
  struct Case {
    const char* what;
    json body;
    std::optional<std::string> shown;
    std::optional<std::string> current;
    std::string periods;
    // The status expected when the answer sends none, which is so in all cases but the one with
    // READY.
    std::string status = "PENDING";
  };
  // The selected key decides only which preset is shown; the current key comes from the pending or
  // active key and is otherwise absent. Mind the braces: a list of presets or profiles becomes a
  // JSON array, but {{"role", "trend"}} is a single key and value and becomes an object, which is
  // what the case about profiles that are no list needs.
  const Case cases[] = {
      {"the selected key is missing: the default wins",
       {{"selected_preset_key", "aggressive"}, {"presets", {balanced, baseline}}},
       "system_baseline",
       std::nullopt,
       "trend:50-100-9"},
      {"the selected key is found",
       {{"selected_preset_key", "balanced_intraday"}, {"presets", {baseline, balanced}}},
       "balanced_intraday",
       std::nullopt,
       "early:5-13-4"},
      {"no default: the first preset",
       {{"selected_preset_key", "x"}, {"presets", {balanced, preset("aggressive")}}},
       "balanced_intraday",
       std::nullopt,
       "early:5-13-4"},
      {"an is_default that is not the JSON true counts for nothing",
       {{"presets", {balanced, preset("aggressive", json(), {{"is_default", "true"}})}}},
       "balanced_intraday",
       std::nullopt,
       "early:5-13-4"},
      {"an empty list: the answer's own profiles",
       {{"presets", json::array()}, {"profiles", {profile("confirm", 12, 26, 9)}}},
       std::nullopt,
       std::nullopt,
       "confirm:12-26-9"},
      {"a shown preset without profiles: the answer's own",
       {{"presets", {preset("aggressive")}}, {"profiles", {profile("setup", 8, 21, 5)}}},
       "aggressive",
       std::nullopt,
       "setup:8-21-5"},
      {"pending over active",
       {{"pending_preset_key", "time_to_market"}, {"active_preset_key", "balanced_intraday"}},
       std::nullopt,
       "time_to_market",
       ""},
      {"no pending: active",
       {{"active_preset_key", "balanced_intraday"}, {"status", "READY"}},
       std::nullopt,
       "balanced_intraday",
       "",
       "READY"},
      {"two trend entries: the later wins; exit and a role-less entry are ignored",
       {{"profiles",
         {profile("trend", 20, 40, 9), profile("exit", 1, 2, 3), json{{"fast_period", 7}}, 5,
          profile("trend", 30, 60, 9)}}},
       std::nullopt,
       std::nullopt,
       "trend:30-60-9"},
      {"no signal_period: the signal text stays empty",
       {{"profiles", {profile("early", 3, 10)}}},
       std::nullopt,
       std::nullopt,
       "early:3-10-"},
      {"periods as sent: text and decimals",
       {{"profiles", {profile("setup", "8", 21.5, 5)}}},
       std::nullopt,
       std::nullopt,
       "setup:8-21.5-5"},
      {"profiles that are no list give no roles",
       {{"profiles", {{"role", "trend"}}}},
       std::nullopt,
       std::nullopt,
       ""},
      {"a numeric preset key is shown in its text form",
       {{"presets", {json{{"preset_key", 7}}}}, {"selected_preset_key", 7}},
       "7",
       std::nullopt,
       ""},
  };
  for (const auto& c : cases) {
    const auto state = applied(c.body);
    EXPECT_EQ(state.shownPresetKey, c.shown) << c.what;
    EXPECT_EQ(state.currentPresetKey, c.current) << c.what;
    // Compared as one string, so a role too many, a missing role and a wrong period all show in
    // the same message.
    EXPECT_EQ(periodsOf(state), c.periods) << c.what;
    EXPECT_EQ(state.status, c.status) << c.what;
  }
}

TEST(MacdPresets, TheAnswersFiguresAreReadOrTheWholeAnswerRefused) {
  struct Case {
    json figures;
    bool reads;
    // These three defaults are what a readable answer must give for a figure that is missing or
    // null.
    double progress = 0;
    int retention = 14;
    int warmup = 200;
  };
  // A decimal count is cut, not rounded: 30.9 days read as 30. One figure of the wrong type
  // refuses the whole answer instead of falling back to its default.
  const Case cases[] = {
      {json::object(), true},
      {{{"progress_pct", 37.6}, {"retention_days", 30.9}, {"warmup_bars", 250}},
       true,
       37.6,
       30,
       250},
      {{{"progress_pct", nullptr}}, true},  // null reads as missing
      {{{"progress_pct", "40"}}, false},    // a text progress
      {{{"retention_days", true}}, false},
      {{{"warmup_bars", json::array()}}, false},
      {{{"retention_days", 1e300}}, false},  // no count a screen shows
  };
  for (const auto& c : cases) {
    json body = c.figures;
    // Gives each body a valid field besides the figures, so the first case is not an empty object.
    body["status"] = "PROCESSING";
    const auto answer = readMacdProfilesAnswer(body);
    ASSERT_EQ(answer.has_value(), c.reads) << c.figures.dump();
    // A refused answer has no figures to compare, and reading them would dereference an empty
    // optional.
    if (!answer) continue;
    EXPECT_DOUBLE_EQ(answer->progress, c.progress);
    EXPECT_EQ(answer->retentionDays, c.retention);
    EXPECT_EQ(answer->warmupBars, c.warmup);
  }
  // The answer must be an object at the top level; a bare list is refused.
  EXPECT_FALSE(readMacdProfilesAnswer(json::array()));
}

TEST(MacdPresets, TheListsOfAnAnswerAreBounded) {
  json presets = json::array();
  // 500 presets must be at least as many as kMaxMacdPresets, or the size check below could not be
  // met. Raising the bound above that means raising this count too.
  for (int i = 0; i < 500; ++i) presets.push_back(preset("p" + std::to_string(i)));
  presets.push_back("not an object");
  json profiles = json::array();
  // The role "exit" fills the list without leaving a trace in the state, because it is not one of
  // the known roles. Only the trend entry behind these thousand could show up in profilesByRole.
  for (int i = 0; i < 1000; ++i) profiles.push_back(profile("exit", 1, 2, 3));
  profiles.push_back(profile("trend", 9, 9, 9));  // beyond the bound: never read
  const auto answer = readMacdProfilesAnswer({{"presets", presets}, {"profiles", profiles}});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->presets.size(), kMaxMacdPresets);
  auto state = emptyMacdProfileSettings();
  applyMacdProfiles(state, *answer);
  EXPECT_EQ(state.presets.size(), kMaxMacdPresets);
  // The first preset is shown and has no profiles: the answer's own, cut to the bound.
  EXPECT_TRUE(state.profilesByRole.empty());
}

TEST(MacdPresets, SaveIsOfferedForAnotherPresetOrAfterAFailure) {
  struct Case {
    const char* status;
    std::optional<std::string> shown;
    std::optional<std::string> current;
    bool saving;
    bool offered;
  };
  // In these cases a save is offered when a preset is shown, none is being saved, the status is
  // neither PENDING nor PROCESSING, and either the shown key differs from the current one or the
  // status is FAILED. Case and outer blanks of the status do not matter. A missing current key
  // counts as different.
  const Case cases[] = {
      {"READY", "a", "a", false, false},         {"READY", "b", "a", false, true},
      {"FAILED", "a", "a", false, true},         {" failed ", "a", "a", false, true},
      {"PROCESSING", "b", "a", false, false},    {"PENDING", "b", "a", false, false},
      {"pending", "b", "a", false, false},       {"READY", std::nullopt, "a", false, false},
      {"READY", "b", std::nullopt, false, true}, {"READY", "b", "a", true, false},
  };
  for (const auto& c : cases) {
    auto state = emptyMacdProfileSettings();
    state.status = c.status;
    state.shownPresetKey = c.shown;
    state.currentPresetKey = c.current;
    // An absent key is printed as "-", so the message tells it from an empty one.
    EXPECT_EQ(macdSaveOffered(state, c.saving), c.offered)
        << c.status << " " << c.shown.value_or("-") << " " << c.current.value_or("-");
  }
}

TEST(MacdPresets, TheProgressIsAWholePercentAndTheBarAFraction) {
  // The text rounds to the nearest percent, 37.6 to 38 and 99.4 to 99, while the bar keeps the
  // exact share.
  EXPECT_EQ(macdProgressText(37.6), "38%");
  EXPECT_EQ(macdProgressText(0), "0%");
  EXPECT_EQ(macdProgressText(99.4), "99%");
  EXPECT_DOUBLE_EQ(macdProgressFraction(37.6), 0.376);
  EXPECT_DOUBLE_EQ(macdProgressFraction(-5), 0.0);
  // 250 percent would be 2.5, so the fraction is held between 0 and 1; -5 ends at 0 in the same
  // way.
  EXPECT_DOUBLE_EQ(macdProgressFraction(250), 1.0);
}

TEST(MacdPresetWords, KnownPresetsHaveFixedWordsAndOthersTheirOwn) {
  // The name and description sent here must not appear: for a known key the fixed words win over
  // the record's own.
  const auto known = readMacdPresetRecord(
      preset("time_to_market", json(), {{"name", "ignored"}, {"description", "ignored"}}));
  const auto other = readMacdPresetRecord(
      preset("custom", json(),
             {{"name", "Night owl"}, {"description", "Late hours"}, {"suggested_use", "Asia"}}));
  const auto bare = readMacdPresetRecord(preset("custom"));
  const texts::AppLocalizations en(Language::English), ms(Language::Malay),
      hans(Language::SimplifiedChinese), hant(Language::TraditionalChinese);
  EXPECT_EQ(macdPresetName(en, known), "Time-to-Market");
  EXPECT_EQ(macdPresetName(ms, known), "Masa-ke-Pasaran");
  EXPECT_EQ(macdPresetName(hant, readMacdPresetRecord(preset("aggressive"))), "積極");
  EXPECT_EQ(macdPresetDescription(en, known),
            "Earlier entries with layered confirmation for fast-moving intraday markets.");
  EXPECT_EQ(macdPresetSuggestedUse(en, known), "Fast 5m and 15m opportunity detection.");
  EXPECT_EQ(macdPresetName(en, other), "Night owl");
  // A preset with an unknown key has a single description, so the English text is shown in Chinese
  // too.
  EXPECT_EQ(macdPresetDescription(hans, other), "Late hours");
  EXPECT_EQ(macdPresetSuggestedUse(en, other), "Asia");
  // With neither fixed words nor a name the result is empty; the key does not stand in for the
  // name.
  EXPECT_EQ(macdPresetName(en, bare), "");
  // Only the service's own spelling is a known key.
  EXPECT_EQ(macdPresetName(en, readMacdPresetRecord(preset("AGGRESSIVE", json(), {{"name", "A"}}))),
            "A");

  // HIGH, MEDIUM_HIGH and MEDIUM_LOW have labels of their own. An empty level and LOW both end at
  // "Medium".
  const std::pair<const char*, const char*> noise[] = {{"HIGH", "High"},
                                                       {"MEDIUM_HIGH", "Medium-high"},
                                                       {"MEDIUM_LOW", "Medium-low"},
                                                       {"MEDIUM", "Medium"},
                                                       {"", "Medium"},
                                                       {"LOW", "Medium"}};
  for (const auto& [level, label] : noise) EXPECT_EQ(macdNoiseLabel(en, level), label) << level;
  EXPECT_EQ(macdNoiseLabel(ms, "MEDIUM_LOW"), "Sederhana rendah");

  EXPECT_EQ(macdProfileRoleLabel(hans, "confirm"), "确认");
  // A role without a label comes back as it was sent.
  EXPECT_EQ(macdProfileRoleLabel(en, "exit"), "exit");
}

TEST(MacdPresetWords, TheSummaryListsTheRolesAPresetHasInRoleOrder) {
  const texts::AppLocalizations en(Language::English), hant(Language::TraditionalChinese);
  const auto two = readMacdPresetRecord(
      preset("x", json::array({profile("trend", 50, 100, 9), profile("confirm", 12, 26, 9)})));
  // The record sends trend first, but the summary follows the role order, so confirm leads.
  EXPECT_EQ(macdProfileSummary(en, two), "Confirm 12-26-9 · Trend 50-100-9");
  EXPECT_EQ(macdProfileSummary(hant, two), "確認 12-26-9 · 趨勢 50-100-9");
  EXPECT_EQ(macdProfileSummary(en, readMacdPresetRecord(preset("x"))), "");
}

TEST(MacdPresetWords, TheListLineShowsEveryEntryAsSent) {
  const texts::AppLocalizations en(Language::English), ms(Language::Malay);
  const auto record = readMacdPresetRecord(
      preset("x", json::array({profile("trend", 50, 100, 9), json{{"fast_period", 1}},
                               profile("exit", "a", 2.5, 3), "skipped", profile("early", 5, 13)})));
  // Unlike the summary, this line keeps the order sent and includes entries with an unknown role
  // or none. The object with only a fast period gives ": 1--", with its label, slow and signal
  // empty. The bare string is not an object and is dropped.
  EXPECT_EQ(macdPresetListSummary(en, record),
            "Trend: 50-100-9  •  : 1--  •  exit: a-2.5-3  •  Early: 5-13-");
  EXPECT_EQ(macdPresetListSummary(
                ms, readMacdPresetRecord(preset("x", json::array({profile("setup", 8, 21, 5)})))),
            "Persediaan: 8-21-5");
  EXPECT_EQ(macdPresetListSummary(en, readMacdPresetRecord(preset("x"))), "");
}

TEST(MacdPresetWords, ThePreparationCardSaysTheStatusAndTheResults) {
  const texts::AppLocalizations en(Language::English), ms(Language::Malay);
  EXPECT_EQ(macdPreparationLine(en, "READY"), "Personal MACD history is ready");
  EXPECT_EQ(macdPreparationLine(en, "FAILED"),
            "MACD history preparation failed. Save again to retry.");
  EXPECT_EQ(macdPreparationLine(en, "PROCESSING"), "Preparing personal MACD history");
  // READY and FAILED have their own lines; another status, even an unknown one, reads as still
  // preparing.
  EXPECT_EQ(macdPreparationLine(ms, "SOMETHING"), "Menyediakan sejarah MACD peribadi");
  auto state = emptyMacdProfileSettings();
  state.retentionDays = 30;
  // Only the days were set above. The 200 candles are the warm-up that the empty state starts
  // with.
  EXPECT_EQ(macdResultsLine(en, state), "Results: 30 days · Warm-up: 200 candles");

  for (const auto* row : preset_texts::kAllRows)
    for (const auto language : texts::kLanguages)
      EXPECT_FALSE(row->form(language).empty()) << row->key;
}

TEST(MacdPresetEditor, TheEditorOpensOnTheRecordsValues) {
  struct Case {
    const char* what;
    // No record means that a new preset is being added; the loop below turns it into a null
    // pointer.
    std::optional<json> record;
    std::vector<std::string> roles;
    std::string periods;  // role:fast-slow-signal of each role
    bool enabled;
    bool isDefault;
    int sortOrder;
  };
  // Here the first profile of a role wins, while in the screen's state above the later one does.
  // Without a usable role the editor opens on confirm and trend with empty periods. The status
  // counts only when spelled DISABLED, and is_default only as the JSON true. A sort order that is
  // missing, text or out of range becomes 100.
  const Case cases[] = {
      {"a new preset", std::nullopt, {"confirm", "trend"}, "confirm:-- trend:--", true, false, 100},
      {"roles trend and early come in role order",
       preset("p", json::array({profile("trend", 50, 100, 9), profile("early", 5, 13, 4)})),
       {"early", "trend"},
       "early:5-13-4 trend:50-100-9",
       true,
       false,
       100},
      {"the first profile of a role fills it",
       preset("p", json::array({profile("setup", 8, 21, 5), profile("setup", 1, 1, 1)})),
       {"setup"},
       "setup:8-21-5",
       true,
       false,
       100},
      {"no known role: confirm and trend, empty",
       preset("p", json::array({profile("exit", 1, 2, 3), "x"})),
       {"confirm", "trend"},
       "confirm:-- trend:--",
       true,
       false,
       100},
      {"status disabled in lower case stays enabled",
       preset("p", json(), {{"status", "disabled"}, {"is_default", true}}),
       {"confirm", "trend"},
       "confirm:-- trend:--",
       true,
       true,
       100},
      {"status DISABLED switches it off",
       preset("p", json(), {{"status", "DISABLED"}, {"is_default", "yes"}}),
       {"confirm", "trend"},
       "confirm:-- trend:--",
       false,
       false,
       100},
      {"sort order 12.9 is cut to 12",
       preset("p", json(), {{"sort_order", 12.9}}),
       {"confirm", "trend"},
       "confirm:-- trend:--",
       true,
       false,
       12},
      {"a text sort order opens with the default",
       preset("p", json(), {{"sort_order", "10"}}),
       {"confirm", "trend"},
       "confirm:-- trend:--",
       true,
       false,
       100},
      {"a sort order beyond range opens with the default",
       preset("p", json(), {{"sort_order", 1e300}}),
       {"confirm", "trend"},
       "confirm:-- trend:--",
       true,
       false,
       100},
  };
  for (const auto& c : cases) {
    // The pointer leads into the case's own record, which outlives the call.
    const auto start = initMacdPresetEditor(c.record ? &*c.record : nullptr);
    EXPECT_EQ(start.isNew, !c.record) << c.what;
    EXPECT_EQ(start.roles, c.roles) << c.what;
    std::string periods;
    for (const auto& role : start.roles) {
      // at() throws when a role is listed without periods, so each role the editor shows must have
      // its three texts, even if empty.
      const auto& [fast, slow, signal] = start.periods.at(role);
      periods += (periods.empty() ? "" : " ") + role + ":" + fast + "-" + slow + "-" + signal;
    }
    EXPECT_EQ(periods, c.periods) << c.what;
    EXPECT_EQ(start.enabled, c.enabled) << c.what;
    EXPECT_EQ(start.isDefault, c.isDefault) << c.what;
    EXPECT_EQ(start.sortOrder, c.sortOrder) << c.what;
  }
  const json full = preset("aggressive", json(),
                           {{"name", "Aggressive"},
                            {"description", "d"},
                            {"noise_level", "HIGH"},
                            {"suggested_use", "u"}});
  const auto start = initMacdPresetEditor(&full);
  EXPECT_EQ(start.presetKey, "aggressive");
  EXPECT_EQ(start.name, "Aggressive");
  EXPECT_EQ(start.description, "d");
  EXPECT_EQ(start.noiseLevel, "HIGH");
  EXPECT_EQ(start.suggestedUse, "u");
  // An empty key is how a new preset starts; the form asks for it before it counts as filled.
  EXPECT_TRUE(initMacdPresetEditor(nullptr).presetKey.empty());
}

TEST(MacdPresetDialog, TheBodyOfAFormAndItsPeriods) {
  struct Case {
    const char* text;
    std::optional<int> period;
  };
  // Outer blanks and a sign are accepted, and a leading zero does not mean octal: " 012 " is 12.
  // Decimals, trailing letters and an empty text give no value. 2147483648 is one more than a
  // 32-bit int can hold. Zero and negative numbers are read, so a rule on their range cannot rest
  // on this function.
  const Case periods[] = {{" 012 ", 12},
                          {"-3", -3},
                          {"+4", 4},
                          {"1.5", std::nullopt},
                          {"12a", std::nullopt},
                          {"", std::nullopt},
                          {"2147483648", std::nullopt},
                          {"0", 0}};
  for (const auto& c : periods) EXPECT_EQ(readMacdPeriod(c.text), c.period) << c.text;

  const json early =
      preset("p", json::array({profile("trend", 50, 100, 9), profile("early", 5, 13, 4)}));
  // Starts from a record and then changes fields as a user would, so the periods come from the
  // record and the rest from the form.
  auto form = initMacdPresetEditor(&early);
  form.name = " N ";
  form.description = "d";
  form.noiseLevel = "HIGH";
  form.suggestedUse = "u";
  form.enabled = false;
  EXPECT_TRUE(macdPresetFormFilled(form));
  // The result holds either the body or the text of what is wrong. std::get throws when it holds
  // the other one, so a form refused by mistake fails the test here.
  const auto update = std::get<nlohmann::ordered_json>(macdPresetBody(form));
  EXPECT_FALSE(update.contains("preset_key")) << "the key travels in the path";
  // The blanks around " N " are gone in the body.
  EXPECT_EQ(update["name"], "N");
  EXPECT_EQ(update["status"], "DISABLED");
  ASSERT_EQ(update["profiles"].size(), 2u);
  EXPECT_EQ(update["profiles"][0]["role"], "early");
  // The periods are texts in the form but numbers in the body. Position 1 is trend although the
  // record listed it first, because the profiles follow the role order.
  EXPECT_EQ(update["profiles"][1]["fast_period"], 50);
  // Index 2 is the signal period. "9.0" still counts as filled in but is not a whole number, so
  // the body is replaced by a message.
  form.periods["trend"][2] = "9.0";
  // Compares addresses: the message has to be this very row, not another one with equal words.
  EXPECT_EQ(std::get<const texts::TextRow*>(macdPresetBody(form)), &preset_texts::kWholePeriods);
  // A period of blanks counts as not filled in.
  form.periods["trend"][2] = " ";
  EXPECT_FALSE(macdPresetFormFilled(form));

  auto added = initMacdPresetEditor(nullptr);
  EXPECT_EQ(added.roles, (std::vector<std::string>{"confirm", "trend"}));
  EXPECT_FALSE(macdPresetFormFilled(added)) << "the key is asked when adding";
  // The blank becomes %20 and the slash %2F. Left as it is, the slash would split the key into two
  // path segments.
  EXPECT_EQ(macdPresetUpdatePath("night owl/1"), "/admin/macd-profile-presets/night%20owl%2F1");
}

TEST(MacdPresetDialog, ASavedPresetTakesItsPlaceAndTheListIsSorted) {
  // The list starts unsorted on purpose, as 50, 20, 20, so the final order shows the sorting as
  // well as the merge.
  std::vector<MacdPresetRecord> list = {
      readMacdPresetRecord(preset("b", json(), {{"sort_order", 50}})),
      readMacdPresetRecord(preset("a", json(), {{"sort_order", 20}})),
      readMacdPresetRecord(preset("c", json(), {{"sort_order", 20}}))};
  // The key "b" is already there, so its record is replaced and moves from 50 to 10, to the front.
  // "d" is new and is added with 30, behind the two with 20.
  mergeSavedMacdPreset(list, preset("b", json(), {{"sort_order", 10}, {"name", "B"}}));
  mergeSavedMacdPreset(list, preset("d", json(), {{"sort_order", 30}}));
  // A reply that is not an object leaves the list as it was.
  mergeSavedMacdPreset(list, json::array());
  std::string order;
  for (const auto& p : list) order += p.presetKey;
  EXPECT_EQ(order, "bacd") << "equal orders keep theirs";
  // The name was not in the first record of "b", so it shows that the whole record was replaced,
  // not just its sort order.
  EXPECT_EQ(list.front().name, "B");
}

TEST(MacdPresetWords, TheKnownPresetsDescriptionsInFourLanguages) {
  const auto known = readMacdPresetRecord(preset("volatility_controlled"));
  const std::pair<Language, const char*> cases[] = {
      {Language::English,
       "Slower confirmation designed to reduce false signals during volatile periods."},
      {Language::Malay,
       "Pengesahan lebih perlahan untuk mengurangkan isyarat palsu semasa turun naik tinggi."},
      {Language::SimplifiedChinese, "采用较慢确认，在高波动期间减少错误信号。"},
      {Language::TraditionalChinese, "採用較慢確認，在高波動期間減少錯誤訊號。"}};
  for (const auto& [language, text] : cases)
    EXPECT_EQ(macdPresetDescription(texts::AppLocalizations(language), known), text);
  const texts::AppLocalizations ms(Language::Malay), hans(Language::SimplifiedChinese),
      hant(Language::TraditionalChinese);
  // Malay uses the same word as English here, so this is a translation and not a fallback to the
  // role's own text, which would be "trend".
  EXPECT_EQ(macdProfileRoleLabel(ms, "trend"), "Trend");
  EXPECT_EQ(macdProfileRoleLabel(hans, "early"), "早期");
  EXPECT_EQ(macdProfileRoleLabel(hant, "early"), "早期");
  // Roles are matched in their exact spelling; in capitals the role is unknown and comes back
  // unchanged.
  EXPECT_EQ(macdProfileRoleLabel(hant, "EARLY"), "EARLY");
  auto numbered = preset("x", json(), {{"name", "Seven"}});
  // The helper takes only a text key, so the number is put in afterwards. A numeric key matches no
  // known preset, and the record's own name is shown.
  numbered["preset_key"] = 7;
  EXPECT_EQ(macdPresetName(hant, readMacdPresetRecord(numbered)), "Seven");
}

}  // namespace
