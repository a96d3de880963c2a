// The summary rankings: who is kept on which side, the order, the limit and one ranked row's
// texts and colours.

#include "analytics/trend/trend_rankings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace trend;

// The value is json, not a number, so that a case can pass text such as "12".
json row(const std::string& symbol, const std::string& side, const std::string& status,
         bool aligned, json value, double strength = 0) {
  return {{"symbol", symbol},   {"side", side},   {"status", status},
          {"aligned", aligned}, {"value", value}, {"strength_change", strength}};
}

// Reduces the ranked rows to their symbols, so that a case can compare who is kept and in which
// order at once.
std::vector<std::string> symbols(const json& answer, std::string_view side) {
  std::vector<std::string> out;
  for (const auto* r : rankedSideRows(&answer, side)) out.push_back((*r)["symbol"]);
  return out;
}

// Alignment outranks the score, so B with 40 comes before A with 95. In the third case W leads
// with 70; the rest tie at 50 once the sign is dropped, X wins on strength 9, and Y comes before Z
// by name. The side must match exactly, so "long" is left out, and a score given as the text "12"
// does not exclude its row.
TEST(TrendRankingsTest, SidesAndOrder) {
  struct Case {
    const char* name;
    json rows;
    std::vector<std::string> longs;
  };
  const Case cases[] = {
      {"aligned 40 before unaligned 95",
       {row("A", "LONG", "strong", false, 95), row("B", "LONG", "steady", true, 40)},
       {"B", "A"}},
      {"counter_trend in, fading and choppy out, SHORT elsewhere",
       {row("A", "LONG", "counter_trend", false, 10), row("B", "LONG", "fading", true, 90),
        row("C", "LONG", "choppy", true, 90), row("D", "SHORT", "strong", true, -90),
        row("E", "long", "strong", true, 90)},
       {"A"}},
      {"a larger absolute score first, then strength, then symbol",
       {row("Z", "LONG", "building", true, 50, 1), row("Y", "LONG", "building", true, -50, 1),
        row("X", "LONG", "building", true, 50, 9), row("W", "LONG", "building", true, 70)},
       {"W", "X", "Y", "Z"}},
      {"no status and non-object rows are left out",
       {json{{"symbol", "A"}, {"side", "LONG"}, {"value", 90}}, 7, "row",
        row("B", "LONG", "steady", false, "12")},
       {"B"}},
  };
  for (const auto& c : cases) {
    const json answer{{"data", c.rows}};
    EXPECT_EQ(symbols(answer, "LONG"), c.longs) << c.name;
  }
  const json answer{{"data", {row("S", "SHORT", "strong", true, -30)}}};
  EXPECT_EQ(symbols(answer, "SHORT"), std::vector<std::string>{"S"});
}

TEST(TrendRankingsTest, TheAnswersLimit) {
  json rows = json::array();
  // Twelve rows are more than the default of ten, so falling back to the default shows in the
  // count.
  for (int i = 0; i < 12; ++i)
    rows.push_back(row("C" + std::to_string(10 + i), "LONG", "strong", true, i));
  // A missing, zero, negative or text limit gives the default of 10. A fraction is cut down, so
  // 2.7 keeps two rows.
  for (const auto& [limit, expected] : std::vector<std::pair<json, std::size_t>>{
           {3, 3}, {nullptr, 10}, {0, 10}, {-2, 10}, {"3", 10}, {2.7, 2}}) {
    json answer{{"data", rows}};
    // Null leaves the key out of the answer, which tests a missing limit.
    if (!limit.is_null()) answer["summary_top_limit"] = limit;
    EXPECT_EQ(rankedSideRows(&answer, "LONG").size(), expected) << limit.dump();
  }
  EXPECT_TRUE(rankedSideRows(nullptr, "LONG").empty());
}

// The score loses its sign and is rounded, -72.6 to "73", while the strength change keeps a sign,
// 4.4 to "+4". The price change shows its direction by the arrow instead of a minus. A hold of 90
// minutes reads as whole hours, "1h".
TEST(TrendRankingsTest, OneRankedRow) {
  const common::ColorSet green{common::RisingColor::Green, nullptr};
  const auto& english = ::texts::localizationsFor(::texts::Language::English);
  auto r = row("SOLUSDT", "SHORT", "counter_trend", true, -72.6, 4.4);
  r["trend"] = "STRONG_DOWN";
  r["hold_minutes"] = 90;
  r["price_change_pct"] = -1.234;
  const auto made = buildRankingRow(r, 6, english, green);
  EXPECT_EQ(made.symbol, "SOLUSDT");
  EXPECT_EQ(made.status, "Against macro");
  EXPECT_TRUE(made.withMacro);
  EXPECT_EQ(made.withMacroColour, common::Argb{0xFFFF5252});
  // The lines below index the metrics, so a wrong count has to stop the test first.
  ASSERT_EQ(made.metrics.size(), 3u);
  EXPECT_EQ(made.metrics[0].value, "73");
  EXPECT_EQ(made.metrics[1].value, "+4");
  EXPECT_EQ(made.metrics[2].label, "Price 6h");
  EXPECT_EQ(made.metrics[2].value, "▼1.23%");
  EXPECT_EQ(made.macro.value, "Strong Down · 1h");

  // A row with hardly any fields still gets all its texts: no status reads as Steady, no price
  // change is a dash without a colour, and no hold time shows the 24 hour window with a plus.
  const auto bare =
      buildRankingRow(json{{"symbol", "X"}, {"strength_change", -3}}, 24, english, green);
  EXPECT_EQ(bare.status, "Steady");
  EXPECT_FALSE(bare.withMacro);
  EXPECT_EQ(bare.metrics[1].value, "-3");
  EXPECT_EQ(bare.metrics[2].value, "-");
  EXPECT_FALSE(bare.metrics[2].colour);
  EXPECT_EQ(bare.macro.value, " · 24h+");
}

}  // namespace
