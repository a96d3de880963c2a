// How the company SMC setup's working copy is built and edited: fifteen keys with nulls, events
// in their fixed order, group ids of the groups still offered, a timeframe that brings its mixed
// profile and keeps the trend timeframe allowed; the range lists and their bounds; the banner.

#include "analytics/smc/company/company_smc_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using namespace smc;

json standardRule() { return companySmcStandardSettings(); }

// Builds a profile whose result made money and whose unseen_result did not, the pair that the
// mixed banner puts into words.
json mixedProfile(json settings) {
  return {{"status", "mixed"},
          {"settings", std::move(settings)},
          {"result",
           {{"coins", 40},
            {"from", "2024-01-01"},
            {"to", "2024-06-30"},
            {"trades", 512},
            {"win_rate_pct", 41.5},
            {"avg_r", 0.123}}},
          {"unseen_result", {{"from", "2023-01-01"}, {"to", "2023-12-31"}, {"avg_r", -0.05}}}};
}

// Extra keys are merged at the top level, so an extra "ranges" would replace the whole object and
// not add to it. The period list holds a text and a fraction on purpose, for the reading of
// periods.
json choicesWith(json extra) {
  json c = {{"timeframes", {"15m", "30m", "1h", "4h"}},
            {"ema_timeframes", {"15m", "30m", "1h", "4h"}},
            {"ema_period_choices", {50, "x", 200.7}},
            {"ranges", {{"swing_bars", {2, 8}}, {"min_stop_pct", {0.3, 1.0}}}}};
  // nlohmann's update throws for a value that is not an object, so anything else leaves the base
  // choices as they are.
  if (extra.is_object()) c.update(extra);
  return c;
}

TEST(CompanySmcWorkingCopy, HoldsTheFifteenKeysWithNullsForTheMissing) {
  // Five of the six keys here matter less for their values than for what is absent: the copy has
  // to fill up to fifteen keys with nulls, and member_groups must not slip in.
  CompanySmcSetup setup{{{"platform_enabled", true},
                         {"enabled", true},
                         {"timeframe", "15m"},
                         {"events", {"SETUP"}},
                         {"member_groups", {{{"id", 1}, {"name", "A"}}}},
                         {"choices", json::object()}}};
  const auto copy = companySmcWorkingCopy(setup);
  EXPECT_EQ(copy.size(), 15u);
  EXPECT_EQ(copy["enabled"], true);
  EXPECT_TRUE(copy["audience_group_ids"].is_null());
  EXPECT_TRUE(copy["telegram"].is_null());
  EXPECT_FALSE(copy.contains("member_groups"));
  const auto body = companySmcSettingsBody(copy);
  std::vector<std::string> keys;
  for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
  // The size is asserted first because the loop uses the same index on the key table. Comparing
  // position by position fails on a key that was moved as well as on one that was added or lost.
  ASSERT_EQ(keys.size(), 15u);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kCompanySmcSettingsKeys[i]);
}

// Of six entries two stay: 3 and 4.0, which is whole and becomes 4. The fraction 4.5, the text
// "5", the entry that is no object and the one without an id are skipped without an error.
TEST(CompanySmcGroups, CountOnlyFiniteWholeIds) {
  CompanySmcSetup setup{{{"member_groups",
                          {{{"id", 3}, {"name", "Gold"}},
                           {{"id", 4.0}, {"name", 7}},
                           {{"id", 4.5}, {"name", "half"}},
                           {{"id", "5"}, {"name", "text"}},
                           "not an object",
                           {{"name", "no id"}}}}}};
  const auto groups = companySmcGroups(setup);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].id, 3);
  EXPECT_EQ(groups[1].id, 4);
  EXPECT_EQ(groups[1].name, "7") << "another value shown in its text form";
}

TEST(CompanySmcEvents, KeepTheFixedOrderAndDropUnknownTextsAtTheFirstSwitch) {
  // TP stands before SETUP here, so the expected lists show the fixed order being restored and not
  // the stored order being kept.
  json copy = {{"events", {"TP", "SETUP", "SOMETHING"}}};
  EXPECT_TRUE(companySmcEventOn(copy, "SOMETHING")) << "kept until a chip is switched";
  struct Case {
    const char* event;
    bool on;
    json expected;
  };
  const Case cases[] = {
      {"FILLED", true, {"SETUP", "FILLED", "TP"}},
      {"TP", false, {"SETUP"}},
      {"EXPIRED", true, {"SETUP", "TP", "EXPIRED"}},
  };
  // Every case starts from the same copy, since companySmcEventsAfter returns a new list.
  // Switching FILLED on gives SETUP, FILLED, TP: the new event lands in its place between the two
  // held ones, and SOMETHING is gone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_EQ(companySmcEventsAfter(copy, c.event, c.on), c.expected);
  }
  // Null events count as an empty list, so the first switch yields a list of one.
  EXPECT_EQ(companySmcEventsAfter(json{{"events", nullptr}}, "SL", true), json({"SL"}));
}

TEST(CompanySmcGroupChoice, FollowsTheGroupsOrderAndDropsVanishedIds) {
  // Id 7 comes before id 2, so an expected {7, 2} can be told apart from sorting by id and from
  // the order of ticking.
  const std::vector<CompanySmcGroup> groups = {{7, "B"}, {2, "A"}};
  struct Case {
    std::string name;
    json ids;
    long long id;
    bool on;
    json expected;
  };
  const Case cases[] = {
      {"null until a tick", nullptr, 2, true, {2}},
      {"the order of the groups", {2}, 7, true, {7, 2}},
      {"a vanished group dropped", {99, 2.0}, 7, true, {7, 2}},
      {"unticked", {7, 2}, 7, false, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json copy = {{"audience_group_ids", c.ids}};
    EXPECT_EQ(companySmcGroupsAfter(copy, groups, c.id, c.on), c.expected);
  }
  // Ids are compared as numbers, so a stored 2.0 is group 2; null ids mean that no group is
  // ticked.
  EXPECT_TRUE(companySmcGroupOn(json{{"audience_group_ids", {2.0}}}, 2));
  EXPECT_FALSE(companySmcGroupOn(json{{"audience_group_ids", nullptr}}, 2));
}

TEST(CompanySmcSetSetting, ATimeframeBringsItsMixedProfileAndAnAllowedTrendTimeframe) {
  json mixedRule = {{"swing_bars", 5}, {"target_r", 2.5}};
  // The same settings stand under both timeframes; the status alone decides whether they are
  // copied, "mixed" for 4h and "lost" for 30m.
  const json choices = choicesWith({{"timeframe_profiles",
                                     {{"4h", mixedProfile(mixedRule)},
                                      {"30m", {{"status", "lost"}, {"settings", mixedRule}}}}}});
  struct Case {
    std::string name;
    json start;
    json timeframe;
    std::vector<std::pair<std::string, json>> expected;
  };
  json base = standardRule();
  base["events"] = {"SETUP"};
  // Starts with a trend timeframe of 4h, because for 4h the list of longer ones is empty and the
  // held value is expected to stay.
  json onHour = base;
  onHour["ema_timeframe"] = "4h";
  const Case cases[] = {
      {"1h while the trend is 1h moves it to 4h",
       base,
       "1h",
       {{"timeframe", "1h"}, {"ema_timeframe", "4h"}, {"swing_bars", 4}}},
      {"4h has no longer trend timeframe: unchanged",
       onHour,
       "4h",
       {{"timeframe", "4h"}, {"ema_timeframe", "4h"}, {"swing_bars", 5}, {"target_r", 2.5}}},
      {"a lost profile copies nothing",
       base,
       "30m",
       {{"timeframe", "30m"}, {"ema_timeframe", "1h"}, {"swing_bars", 4}}},
  };
  // From 15m with a 1h trend, choosing 30m leaves 1h in place since it is still longer, while
  // choosing 1h rules it out and takes 4h. With 4h the profile also overwrites swing_bars with 5
  // and target_r with 2.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto after = setCompanySmcSetting(c.start, choices, "timeframe", c.timeframe);
    for (const auto& [key, value] : c.expected) EXPECT_EQ(after[key], value) << key;
  }
  const auto mixed = setCompanySmcSetting(base, choices, "timeframe", "4h");
  // After the switch the copy has to be recognised as the profile it was filled from; a setting
  // that was not copied over would break the match.
  EXPECT_TRUE(companySmcMixedProfile(choices, mixed)) << "the copied profile matches";
  EXPECT_EQ(setCompanySmcSetting(base, choices, "swing_bars", 6.0)["swing_bars"], 6.0);
}

// General timeframes are cut to those longer than the chosen one: 15m leaves 30m, 1h and 4h, and
// 4h leaves none. A timeframe that is not in the list, such as 1d, gives the whole list back. A
// list of its own is taken as it stands, with the number 60 turned into text.
TEST(CompanySmcEmaTimeframes, ThePerTimeframeListElseTheLongerGeneralOnes) {
  const json general = choicesWith(json::object());
  const json own = choicesWith({{"ema_timeframes_by_timeframe", {{"15m", {"2h", 60}}}}});
  struct Case {
    const json* choices;
    std::string timeframe;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {&general, "15m", {"30m", "1h", "4h"}},
      {&general, "1h", {"4h"}},
      {&general, "4h", {}},
      {&general, "1d", {"15m", "30m", "1h", "4h"}},
      {&own, "15m", {"2h", "60"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeframe);
    EXPECT_EQ(companySmcEmaTimeframes(*c.choices, c.timeframe), c.expected);
  }
  // The text "x" is skipped and 200.7 is cut to 200; rounding would have given 201.
  EXPECT_EQ(companySmcEmaPeriods(general), (std::vector<int>{50, 200}));
}

TEST(CompanySmcRangeChoices, StepThroughTheRangeWithinFiniteBounds) {
  struct Case {
    std::string name;
    json ranges;
    std::string key;
    double step;
    std::size_t count;
    std::vector<double> ends;  // first and last, when any
  };
  const Case cases[] = {
      {"[2, 8] by 1", {{"swing_bars", {2, 8}}}, "swing_bars", 1, 7, {2.0, 8.0}},
      {"[0.3, 1.0] by 0.1 keeps 1.0",
       {{"min_stop_pct", {0.3, 1.0}}},
       "min_stop_pct",
       0.1,
       8,
       {0.3, 1.0}},
      {"a missing range", json::object(), "target_r", 0.1, 1, {0.0, 0.0}},
      {"lowest above highest", {{"target_r", {3, 1}}}, "target_r", 0.1, 0, {}},
      {"a huge span stops at the limit",
       {{"sweep_lookback", {0, 1e9}}},
       "sweep_lookback",
       1,
       kCompanySmcRangeLimit,
       {0.0, 999.0}},
      {"an unbounded end", {{"sweep_lookback", {0, 1e308 * 10}}}, "sweep_lookback", 1, 0, {}},
      {"not two numbers", {{"swing_bars", {"2", 8}}}, "swing_bars", 1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto list = companySmcRangeChoices({{"ranges", c.ranges}}, c.key, c.step);
    // Asserted, not expected, because front() and back() below need a list that holds something.
    ASSERT_EQ(list.size(), c.count);
    if (!c.ends.empty()) {
      // Values built from steps of 0.1 are not exact in binary, so the ends are compared within a
      // few units in the last place.
      EXPECT_DOUBLE_EQ(list.front(), c.ends[0]);
      EXPECT_DOUBLE_EQ(list.back(), c.ends[1]);
    }
  }
  EXPECT_EQ(companySmcRangeStep("swing_bars"), 1.0);
  EXPECT_EQ(companySmcRangeStep("target_r"), 0.1);
}

// The integer 4 and 4.0 are equal, and a difference of 1e-12 is still a match, so a number that
// came through JSON or arithmetic keeps the rule standard. The events differ from the start and
// play no part.
TEST(CompanySmcStandard, MatchesNumbersByValueAndIgnoresOtherKeys) {
  json copy = standardRule();
  copy["swing_bars"] = 4.0;
  copy["events"] = {"TP"};
  EXPECT_TRUE(isCompanySmcStandard(copy));
  copy["min_stop_pct"] = 0.5 + 1e-12;
  EXPECT_TRUE(isCompanySmcStandard(copy));
  copy["swing_bars"] = "4";
  EXPECT_FALSE(isCompanySmcStandard(copy)) << "a text never matches a number";
  // Starts from an object that holds nothing but a timeframe, so the keys of the rule have to be
  // added and not just overwritten.
  json off = json::object();
  off["timeframe"] = "4h";
  const auto standard = withCompanySmcStandard(off);
  EXPECT_TRUE(isCompanySmcStandard(standard));
}

TEST(CompanySmcBanner, SaysHowFarBacktestsSupportTheRule) {
  json mixedRule = standardRule();
  mixedRule["timeframe"] = "30m";
  mixedRule["swing_bars"] = 6;
  json fourHours = mixedRule;
  fourHours["timeframe"] = "4h";
  // The 4h profile lists swing_bars alone and still matches a full copy, so a profile is compared
  // by the keys it has. The 30m copy matches its profile in full and is shown as Lost all the
  // same: that case is decided before the mixed one.
  const json choices = choicesWith(
      {{"timeframe_profiles",
        {{"30m", mixedProfile(mixedRule)}, {"4h", mixedProfile({{"swing_bars", 6}})}}}});
  json fifteen = standardRule();
  // No profile exists for 15m, so moving one number away from the standard rule is enough for
  // NotTested.
  fifteen["swing_bars"] = 9;
  struct Case {
    std::string name;
    json copy;
    CompanySmcBannerCase banner;
    std::string title;
  };
  const Case cases[] = {
      {"standard", standardRule(), CompanySmcBannerCase::Standard, "Experimental"},
      {"30m lost over a matching mixed profile", mixedRule, CompanySmcBannerCase::Lost,
       "Lost in backtest"},
      {"15m not tested", fifteen, CompanySmcBannerCase::NotTested, "Not tested"},
      {"4h mixed", fourHours, CompanySmcBannerCase::Mixed, "Mixed backtest"},
  };
  const common::ColorSet colours{};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto banner = companySmcBanner(choices, c.copy, texts::Language::English, colours);
    EXPECT_EQ(banner.banner, c.banner);
    EXPECT_EQ(banner.title, c.title);
  }
  const auto mixed = companySmcBanner(choices, fourHours, texts::Language::English, colours);
  // The average 0.123 becomes +0.12R with its sign written out, and 41.5 keeps its decimal. The
  // negative average on the earlier data selects the sentence saying that it did not make money.
  EXPECT_EQ(mixed.body,
            "Backtest on 4h, 40 coins, 2024-01-01 to 2024-06-30: 512 trades, 41.5% won, +0.12R a "
            "trade after costs. On the earlier data, 2023-01-01 to 2023-12-31, it did not make "
            "money (-0.05R a trade), so this is not a proven edge.");
  EXPECT_EQ(mixed.colour, 0xFFFF9800u);
  EXPECT_EQ(companySmcBanner(choices, mixedRule, texts::Language::English, colours).body,
            "On 30m, every setting we backtested lost money or did not hold up. Your members see "
            "this as Lost in backtest.");
}

TEST(CompanySmcEmaPeriod, IsTwoHundredUnlessANumberIsHeld) {
  EXPECT_EQ(companySmcEmaPeriod(json{{"ema_period", nullptr}}), 200);
  EXPECT_EQ(companySmcEmaPeriod(json{{"ema_period", "50"}}), 200);
  EXPECT_EQ(companySmcEmaPeriod(json::object()), 200);
  EXPECT_EQ(companySmcEmaPeriod(json{{"ema_period", 50.0}}), 50);
}

// Each label has its own number format: 4.0 loses its decimal as a count, while 2.0 keeps one as a
// multiple.
TEST(CompanySmcLabels, NameTheChoices) {
  EXPECT_EQ(companySmcCountLabel(4.0), "4");
  EXPECT_EQ(companySmcPercentLabel(0.5), "0.5%");
  EXPECT_EQ(companySmcRLabel(2.0), "2.0R");
}

}  // namespace
