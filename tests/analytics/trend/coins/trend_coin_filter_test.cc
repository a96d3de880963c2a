// The Coins view's row filter and the counted chips over a small answer: each filter's edge,
// the switches the chips count with, the chip of a filter without rows, and no chips before an
// answer.

#include "analytics/trend/coins/trend_coin_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace trend;

// Checks which rows pass a member's filter preferences, and which chips, counts and choices are
// offered for an answer. Rows are wrapped under "data", where the filter functions look for them.
// Preferences start from their defaults and a case changes just the fields it is about. The chip
// tests share one constant answer, and a test that needs another shape copies it first. Null
// stands for an answer that has not arrived.
json answerOf(json rows) { return {{"data", std::move(rows)}}; }

struct FilterCase {
  const char* name;
  json row;
  TrendTrackerPreferences preferences;
  bool passes;
};

// Applies the change to a default set and returns it, so a preference set fits inside a table
// entry. The change must take the preferences by reference, or its edits are lost.
TrendTrackerPreferences with(auto change) {
  TrendTrackerPreferences p;
  change(p);
  return p;
}

TEST(TrendRowFilterTest, EachFilterAtItsEdge) {
  const auto within15 = [](TrendTrackerPreferences& p) { p.changedWithinMinutes = 15; };
  // The age limit is inclusive: 15 passes and 16 does not. A blank previous lifecycle counts as
  // none, a missing age fails, and the text "4" is read as a number. Directions match in any case,
  // "long" under LONG, but status words must match exactly. A row without a lifecycle fails the
  // dormant filter, although the card displays such a row as dormant.
  const FilterCase cases[] = {
      {"changed 15 minutes ago, limit 15",
       {{"symbol", "A"}, {"previous_lifecycle", "emerging"}, {"lifecycle_age_minutes", 15}},
       with(within15),
       true},
      {"changed 16 minutes ago, limit 15",
       {{"symbol", "A"}, {"previous_lifecycle", "emerging"}, {"lifecycle_age_minutes", 16}},
       with(within15),
       false},
      {"an empty previous lifecycle never changed",
       {{"symbol", "A"}, {"previous_lifecycle", "  "}, {"lifecycle_age_minutes", 1}},
       with(within15),
       false},
      {"no age of the change",
       {{"symbol", "A"}, {"previous_lifecycle", "emerging"}},
       with(within15),
       false},
      {"an age sent as text",
       {{"symbol", "A"}, {"previous_lifecycle", "emerging"}, {"lifecycle_age_minutes", "4"}},
       with(within15),
       true},
      {"no limit takes every row", {{"symbol", "A"}}, TrendTrackerPreferences{}, true},
      {"long under LONG",
       {{"symbol", "A"}, {"intraday_direction", "long"}},
       with([](auto& p) { p.directionFilter = "LONG"; }),
       true},
      {"short under LONG",
       {{"symbol", "A"}, {"intraday_direction", "SHORT"}},
       with([](auto& p) { p.directionFilter = "LONG"; }),
       false},
      {"no direction under LONG",
       {{"symbol", "A"}},
       with([](auto& p) { p.directionFilter = "LONG"; }),
       false},
      {"no lifecycle under ALL", {{"symbol", "A"}}, TrendTrackerPreferences{}, true},
      {"no lifecycle under dormant",
       {{"symbol", "A"}},
       with([](auto& p) { p.lifecycleFilter = "dormant"; }),
       false},
      {"a capitalised status is another word",
       {{"symbol", "A"}, {"status", "Strong"}},
       with([](auto& p) { p.statusFilter = "strong"; }),
       false},
      {"no status under a status",
       {{"symbol", "A"}},
       with([](auto& p) { p.statusFilter = "strong"; }),
       false},
      {"another coin under a coin of the answer",
       {{"symbol", "A"}},
       with([](auto& p) { p.symbolFilter = "B"; }),
       false},
      {"a coin gone from the answer shows all",
       {{"symbol", "A"}},
       with([](auto& p) { p.symbolFilter = "GONEUSDT"; }),
       true},
  };
  // Holds A and B because a symbol filter counts only while the answer has that coin. B is
  // present, so row A is rejected; GONEUSDT is absent, so the filter is ignored and row A passes.
  const json answer = answerOf({{{"symbol", "A"}}, {{"symbol", "B"}}});
  for (const auto& c : cases)
    EXPECT_EQ(passesTrendFilter(c.row, c.preferences, &answer), c.passes) << c.name;
}

TEST(TrendRowFilterTest, SymbolsOnOfferAndTheOneInForce) {
  // After trimming, " SOL " is the same coin as "SOL" and appears once. The empty and the missing
  // symbol are left out, and the result is sorted, BTC first although it comes second here.
  const json answer = answerOf({{{"symbol", " SOL "}},
                                {{"symbol", "BTC"}},
                                {{"symbol", "SOL"}},
                                {{"symbol", ""}},
                                {{"price", 1}}});
  const auto symbols = availableTrendSymbols(&answer);
  EXPECT_EQ(symbols, (std::vector<std::string>{"BTC", "SOL"}));
  EXPECT_EQ(chosenTrendSymbol("SOL", symbols), "SOL");
  EXPECT_EQ(chosenTrendSymbol("ETH", symbols), "ALL");
  EXPECT_TRUE(availableTrendSymbols(nullptr).empty());
  TrendTrackerPreferences p;
  // The answer has no ETH, so the summary names the choice in force, All, and not the stored one.
  // The 6h is the default window.
  p.symbolFilter = "ETH";
  p.directionFilter = "SHORT";
  EXPECT_EQ(trendFilterSummary(p, &answer, texts::Language::English), "All · Short · 6h");
  p.symbolFilter = "BTC";
  p.directionFilter = "ALL";
  p.windowHours = 48;
  EXPECT_EQ(trendFilterSummary(p, &answer, texts::Language::Malay), "BTC · Semua arah · 48h");
}

// Three confirmed coins (two strong, one fading), one emerging strong coin and one without a
// lifecycle or status.
const json kAnswer = answerOf({
    {{"symbol", "A"}, {"lifecycle", "confirmed"}, {"status", "strong"}},
    {{"symbol", "B"}, {"lifecycle", "confirmed"}, {"status", "strong"}},
    {{"symbol", "C"}, {"lifecycle", "confirmed"}, {"status", "fading"}},
    {{"symbol", "D"}, {"lifecycle", "emerging"}, {"status", "strong"}},
    {{"symbol", "E"}},
});

// Flattens chips to text such as "Confirmed 3*", the star marking the chosen one, so order, count
// and selection are compared together.
std::vector<std::string> labels(const std::vector<TrendChip>& chips) {
  std::vector<std::string> out;
  for (const auto& chip : chips) out.push_back(chip.label + (chip.selected ? "*" : ""));
  return out;
}

TEST(TrendChipsTest, CountsUnderTheOtherFilter) {
  const common::ColorSet colours;
  const auto english = texts::Language::English;
  struct Case {
    const char* name;
    TrendTrackerPreferences preferences;
    std::vector<std::string> lifecycles;
    std::vector<std::string> statuses;
  };
  // Each chip row is counted under the other row's filter, not its own. With strong chosen, A, B
  // and D remain, giving All 3, Emerging 1 and Confirmed 2, while the status counts stay at 1 and
  // 3. Coin E has neither field, so it adds to All 5 but to no other chip. Words without rows get
  // no chip unless chosen, so the member can still see and clear that filter.
  const Case cases[] = {
      {"no filter", {}, {"All 5*", "Emerging 1", "Confirmed 3"}, {"Weakening 1", "Strong 3"}},
      {"confirmed narrows the status counts only",
       with([](auto& p) { p.lifecycleFilter = "confirmed"; }),
       {"All 5", "Emerging 1", "Confirmed 3*"},
       {"Weakening 1", "Strong 2"}},
      {"a status narrows the lifecycle counts and the All chip",
       with([](auto& p) { p.statusFilter = "strong"; }),
       {"All 3*", "Emerging 1", "Confirmed 2"},
       {"Weakening 1", "Strong 3*"}},
      {"a filter without rows keeps its 0 chip",
       with([](auto& p) {
         p.lifecycleFilter = "failed";
         p.statusFilter = "choppy";
       }),
       {"All 0", "Failed 0*"},
       {"Choppy 0*"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(labels(trendLifecycleChips(&kAnswer, c.preferences, english, colours)), c.lifecycles)
        << c.name;
    EXPECT_EQ(labels(trendStatusChips(&kAnswer, c.preferences, english, colours)), c.statuses)
        << c.name;
  }
}

TEST(TrendChipsTest, TheAllChipCountsTheListedRows) {
  TrendTrackerPreferences p;
  p.directionFilter = "ALL";
  p.statusFilter = "strong";
  // With no lifecycle chosen, the All chip must agree with the list itself: A, B and D are strong,
  // so both give 3.
  const auto chips = trendLifecycleChips(&kAnswer, p, texts::Language::English, {});
  ASSERT_FALSE(chips.empty());
  EXPECT_EQ(chips.front().key, "trend-tracker-lifecycle:ALL");
  EXPECT_EQ(static_cast<std::size_t>(chips.front().count), visibleTrendRows(&kAnswer, p).size());
}

TEST(TrendChipsTest, NoChipsBeforeAnAnswerAndTheServersOwnChoices) {
  EXPECT_TRUE(trendLifecycleChips(nullptr, {}, texts::Language::English, {}).empty());
  EXPECT_TRUE(trendStatusChips(nullptr, {}, texts::Language::English, {}).empty());
  json answer = kAnswer;
  // The answer's own choices decide which chips appear: strong has three rows here but is not
  // listed, so it gets none.
  answer["status_choices"] = {"fading"};
  const auto chips = trendStatusChips(&answer, {}, texts::Language::English, {});
  EXPECT_EQ(labels(chips), (std::vector<std::string>{"Weakening 1"}));
  ASSERT_TRUE(chips[0].hover);
  EXPECT_EQ(chips[0].key, "trend-tracker-status:fading");
}

TEST(TrendChipsTest, ATapChoosesOrClears) {
  // The arguments are the filter in force and the chip tapped. Tapping the chosen chip returns to
  // ALL, tapping another replaces it, and the All chip clears whatever was set.
  EXPECT_EQ(tappedChipFilter("ALL", "strong"), "strong");
  EXPECT_EQ(tappedChipFilter("strong", "strong"), "ALL");
  EXPECT_EQ(tappedChipFilter("strong", "fading"), "fading");
  EXPECT_EQ(tappedChipFilter("confirmed", "ALL"), "ALL");
  EXPECT_EQ(tappedChipFilter("ALL", "ALL"), "ALL");
}

TEST(TrendLegendCountsTest, CountsAndChoices) {
  EXPECT_EQ(trendDirectionCounts(nullptr), (TrendDirectionCounts{0, 0, 0}));
  // Numbers sent as text, "3" and "2", are read like plain ones, and the count missing from this
  // answer becomes 0.
  const json answer = {{"rising", 4}, {"falling", "3"}, {"window_choices", {"2", 12, 48}}};
  EXPECT_EQ(trendDirectionCounts(&answer), (TrendDirectionCounts{4, 3, 0}));
  EXPECT_EQ(trendWindowChoices(&answer), (std::vector<int>{2, 12, 48}));
  // Without an answer the built-in windows and sorts are offered, so the controls are not empty
  // before the first load.
  EXPECT_EQ(trendWindowChoices(nullptr), (std::vector<int>{1, 6, 24}));
  EXPECT_EQ(trendSortChoices(nullptr).size(), 11u);
  // A stored window the server no longer offers shows its first window as chosen.
  EXPECT_EQ(shownTrendWindow(std::vector<int>{2, 12, 48}, 6), 2);
  EXPECT_EQ(shownTrendWindow(std::vector<int>{2, 12, 48}, 12), 12);
  // With no windows on offer there is no first one to fall back to, so nothing is shown as chosen.
  EXPECT_EQ(shownTrendWindow(std::vector<int>{}, 6), std::nullopt);
  // An unknown sort takes the label of a known one instead of showing its raw key.
  EXPECT_EQ(trendSortLabel("unknown", texts::Language::English), "Needs attention first");
  EXPECT_EQ(trendSortLabel("symbol", texts::Language::TraditionalChinese), "幣種");
  EXPECT_EQ(trendRecentChangeLabel(60, texts::Language::Malay), "≤1h");
  // Zero means no limit, hence the word for all instead of an age.
  EXPECT_EQ(trendRecentChangeLabel(0, texts::Language::Malay), "Semua");
}

}  // namespace
