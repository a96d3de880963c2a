// The rows every Scanner Intelligence view and export shares: the leaderboard's filter, order
// and length, the rotation rows of its coins, the funnel of the filter's coin and each view's
// export rows.

#include "analytics/scanner/intelligence/intelligence_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/scanner/intelligence/intelligence_index.h"

namespace scanner {
namespace {

using nlohmann::json;

// Rows are pointers to JSON objects, and value() throws on anything else, so a stray "not a row"
// that slipped through the filters would fail the test loudly. A row without a symbol appears as
// "-".
std::vector<std::string> symbolsOf(const IntelligenceRows& rows) {
  std::vector<std::string> out;
  for (const auto* row : rows) out.push_back(row->value("symbol", std::string("-")));
  return out;
}

// Leaves the index unset, so the row functions have to read the answer itself. The indexed variant
// below must give the same rows.
ScannerIntelligenceCardState stateWith(json answer) {
  ScannerIntelligenceCardState state;
  state.answer = std::make_shared<const json>(std::move(answer));
  return state;
}

// As a load leaves it: read once into the index.
ScannerIntelligenceCardState indexedStateWith(json answer) {
  // The holder owns both the answer and its index, and the index is filled before the state gets
  // its read-only views.
  auto held = holdIntelligenceAnswer(std::move(answer));
  prepareIntelligenceAnswer(*held);
  ScannerIntelligenceCardState state;
  // Both pointers share ownership of the holder while pointing at its members, so either one keeps
  // the answer and index alive together.
  state.answer = std::shared_ptr<const json>(held, &held->object);
  state.index = std::shared_ptr<const IntelligenceIndex>(held, &held->index);
  return state;
}

// Mixes what the readers must cope with: numbers sent as text, entries that are no objects, a
// leader without a symbol, a rotation coin that is no leader, and a coin whose funnel is a string.
// It is copied into each state, so one case cannot affect the next.
const json kAnswer = {
    {"leaderboard",
     {{{"symbol", "BBB"},
       {"direction", "bullish"},
       {"confidence", 70},
       {"confirmed_count", 2},
       {"stability", "0.9"},
       {"breakout_count", 1}},
      {{"symbol", "AAA"},
       {"direction", "BEARISH"},
       {"confidence", "80"},
       {"confirmed_count", 2},
       {"stability", 0.2},
       {"breakout_count", 5}},
      {{"symbol", "CCC"},
       {"direction", "NEUTRAL"},
       {"confirmed_count", "0"},
       {"stability", 0.5},
       {"early_count", 3}},
      {{"symbol", "DDD"},
       {"direction", "BULLISH"},
       {"confidence", 55},
       {"confirmed_count", "x"},
       {"failed_count", 1}},
      "not a row",
      {{"direction", "BULLISH"}, {"confidence", 90}, {"confirmed_count", 1}}}},
    {"rotation",
     {{{"symbol", "AAA"}, {"t", 1}},
      {{"symbol", "ZZZ"}, {"t", 2}},
      7,
      {{"symbol", "BBB"}, {"t", 3}},
      {{"t", 4}}}},
    {"funnel", {{"early", 9}}},
    {"funnel_by_symbol", {{"AAA", {{"early", 1}}}, {"BBB", "no object"}}},
    {"confluence", {{{"symbol", "AAA"}}, {{"symbol", "BBB"}}, {{"symbol", "AAA"}}}},
    {"outcome_analytics", {{{"symbol", "BBB"}}, "x"}},
    {"replay", {{{"symbol", "AAA"}}, {{"symbol", "ZZZ"}}}}};

// The rotation is derived from the leaders left after filter and limit, but keeps the answer's
// order. Sorting by stability puts BBB before AAA, yet the rotation stays AAA, BBB; a limit of 1
// leaves AAA alone. ZZZ is no leader and drops out, as does the rotation row without a symbol. The
// funnel responds only to the symbol filter.
TEST(IntelligenceRowsTest, TheLeaderboardRotationFunnelAndExportRowsFollowTheFilters) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*set)(ScannerIntelligenceCardState&);
    std::vector<std::string> leaders, rotation;
    std::string funnel;
  };
  // With a confidence floor of 60, DDD falls out at 55 and CCC because it has none. By stability
  // the text "0.9" leads, then 0.5 and 0.2, and the two rows without a value come last.
  const Case cases[] = {
      {"defaults: confirmed first, ties by symbol, rows without a symbol kept",
       [](auto&) {},
       {"AAA", "BBB", "-", "CCC", "DDD"},
       {"AAA", "BBB"},
       R"({"early":9})"},
      {"confirmed: a text 0 and a non-number are dropped",
       [](auto& s) { s.event = "CONFIRMED"; },
       {"AAA", "BBB", "-"},
       {"AAA", "BBB"},
       R"({"early":9})"},
      {"early", [](auto& s) { s.event = "EARLY"; }, {"CCC"}, {}, R"({"early":9})"},
      {"direction compares the row's side case-insensitively",
       [](auto& s) { s.direction = "BULLISH"; },
       {"BBB", "-", "DDD"},
       {"BBB"},
       R"({"early":9})"},
      {"no confidence passes only a floor of 0",
       [](auto& s) { s.minimumConfidence = 60; },
       {"AAA", "BBB", "-"},
       {"AAA", "BBB"},
       R"({"early":9})"},
      {"the symbol filter is exact; its funnel from funnel_by_symbol",
       [](auto& s) { s.rotationSymbolFilter = "AAA"; },
       {"AAA"},
       {"AAA"},
       R"({"early":1})"},
      {"a coin whose funnel is no object",
       [](auto& s) { s.rotationSymbolFilter = "BBB"; },
       {"BBB"},
       {"BBB"},
       "{}"},
      {"a coin with no funnel, in lower case",
       [](auto& s) { s.rotationSymbolFilter = "aaa"; },
       {},
       {},
       "{}"},
      {"sort by confidence",
       [](auto& s) { s.leaderSort = "confidence"; },
       {"-", "AAA", "BBB", "DDD", "CCC"},
       {"AAA", "BBB"},
       R"({"early":9})"},
      {"sort by stability (a text number counts)",
       [](auto& s) { s.leaderSort = "stability"; },
       {"BBB", "CCC", "AAA", "-", "DDD"},
       {"AAA", "BBB"},
       R"({"early":9})"},
      {"sort by breakouts, cut to 2",
       [](auto& s) {
         s.leaderSort = "breakout";
         s.leaderLimit = 2;
       },
       {"AAA", "BBB"},
       {"AAA", "BBB"},
       R"({"early":9})"},
      {"an unknown sort is opportunity, cut to 1",
       [](auto& s) {
         s.leaderSort = "volume";
         s.leaderLimit = 1;
       },
       {"AAA"},
       {"AAA"},
       R"({"early":9})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = stateWith(kAnswer);
    c.set(state);
    EXPECT_EQ(symbolsOf(leaderRows(state)), c.leaders);
    EXPECT_EQ(symbolsOf(rotationExportRows(state)), c.rotation);
    EXPECT_EQ(funnelRow(state).dump(), c.funnel);
    // The export of a view must match what its own function returned above, so a download cannot
    // differ from the rows on screen.
    state.view = IntelligenceView::leaders;
    EXPECT_EQ(symbolsOf(exportRows(state)), c.leaders);
    state.view = IntelligenceView::rotation;
    EXPECT_EQ(symbolsOf(exportRows(state)), c.rotation);
    // Repeats the case through the index: both routes have to agree on filter, order and length.
    auto indexed = indexedStateWith(kAnswer);
    c.set(indexed);
    EXPECT_EQ(symbolsOf(leaderRows(indexed)), c.leaders);
    EXPECT_EQ(symbolsOf(rotationExportRows(indexed)), c.rotation);
    // A cleared copy is read anew, never through the index of the answer it replaced.
    indexed.answer = clearIntelligenceViewData(indexed.answer);
    // The leaders are unchanged because clearing leaves the leaderboard in place, even though the
    // state still holds the old index.
    EXPECT_EQ(symbolsOf(leaderRows(indexed)), c.leaders);
  }
}

TEST(IntelligenceRowsTest, EachViewExportsItsOwnRows) {
  struct Case {
    IntelligenceView view;
    std::string filter;
    std::vector<std::string> rows;
  };
  // The funnel exports a single row that has no symbol, hence "-". Confluence and outcomes obey
  // the symbol filter and keep repeated coins, and the string among the outcomes is skipped. The
  // answer holds nothing for recent breakouts, which gives an empty list, not an error.
  const Case cases[] = {
      {IntelligenceView::funnel, "ALL", {"-"}},
      {IntelligenceView::replay, "BBB", {"AAA", "ZZZ"}},  // the replay is never filtered
      {IntelligenceView::confluence, "ALL", {"AAA", "BBB", "AAA"}},
      {IntelligenceView::confluence, "AAA", {"AAA", "AAA"}},
      {IntelligenceView::outcomes, "ALL", {"BBB"}},
      {IntelligenceView::outcomes, "AAA", {}},
      {IntelligenceView::recentBreakouts, "ALL", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(intelligenceViewName(c.view)) + " " + c.filter);
    auto state = stateWith(kAnswer);
    state.view = c.view;
    state.rotationSymbolFilter = c.filter;
    EXPECT_EQ(symbolsOf(exportRows(state)), c.rows);
  }
  // A state without an answer holds a null pointer; the leaders are then empty and the funnel is
  // an empty object.
  ScannerIntelligenceCardState none;
  EXPECT_TRUE(leaderRows(none).empty());
  EXPECT_EQ(funnelRow(none).dump(), "{}");
  EXPECT_TRUE(objectList(json("no list")).empty());
}

TEST(IntelligenceRowsTest, LeaderLimitTwelveOfThirtyAndTheRotationOfThoseCoins) {
  json leaderboard = json::array(), rotation = json::array();
  for (int i = 0; i < 30; ++i) {
    // Counting from 100 gives each name the same width, so their text order equals their numeric
    // order.
    const auto coin = "C" + std::to_string(100 + i);
    leaderboard.push_back({{"symbol", coin}, {"confirmed_count", i}});
    rotation.push_back({{"symbol", coin}});
  }
  auto state = stateWith({{"leaderboard", leaderboard}, {"rotation", rotation}});
  const auto leaders = symbolsOf(leaderRows(state));
  // Twelve is the limit of an untouched state. Confirmed counts run from 0 to 29 and the highest
  // come first, so the leaders are C129 down to C118.
  ASSERT_EQ(leaders.size(), 12u);
  EXPECT_EQ(leaders.front(), "C129");
  EXPECT_EQ(leaders.back(), "C118");
  const auto rows = symbolsOf(rotationExportRows(state));
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows.front(), "C118");  // in the answer's order
  // Passing false lifts the limit and returns all thirty leaders.
  EXPECT_EQ(leaderRows(state, false).size(), 30u);
}

TEST(IntelligenceRowsTest, ClearingKeepsEverythingButThePerCoinData) {
  auto answer = std::make_shared<const json>(json{{"replay", {1}},
                                                  {"trade_outcomes", {2}},
                                                  {"follow_through_episodes", {{"a", 1}}},
                                                  {"follow_through_summary", {{"n", 1}}},
                                                  {"last_updated", "t"},
                                                  {"leaderboard", {3}}});
  // Each cleared field keeps a fitting empty form: lists become [], the episodes {} and the
  // summary and update time null. The JSON library sorts object keys, so the expected text is in
  // alphabetical order, not in the order written above.
  EXPECT_EQ(clearIntelligenceViewData(answer)->dump(),
            R"({"follow_through_episodes":{},"follow_through_summary":null,"last_updated":null,)"
            R"("leaderboard":[3],"replay":[],"trade_outcomes":[]})");
  EXPECT_EQ(answer->at("replay").size(), 1u);  // the shown answer is never changed
  EXPECT_EQ(clearIntelligenceViewData(nullptr), nullptr);
}

}  // namespace
}  // namespace scanner
