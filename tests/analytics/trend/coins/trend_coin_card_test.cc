// A coin card's words and numbers: the eleven hints in order of precedence, the ages at their
// unit edges, the live reading only while fresh, the score line of words, the change item and
// the tooltip of one moment; the point under the pointer at both ends of the strip.

#include "analytics/trend/coins/trend_coin_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/trend/trend_tracker_answer.h"

namespace {

using nlohmann::json;
using namespace trend;

// Feeds hand-built JSON rows to the functions that word a coin card and compares the result with
// literal text. Most tests walk a table of cases and print the row or the case name on a mismatch,
// so new behaviour usually means one more table entry. Many rows leave fields out, which pins the
// fallback texts as firmly as the normal ones. English is the default language here, and the
// window length in hours goes in as a plain number, 6 or 24.
const auto& english() { return texts::localizationsFor(texts::Language::English); }

TEST(TrendRowHintTest, TheFirstMatchingLine) {
  struct Case {
    json row;
    std::string hint;
  };
  // The first row has both a live reversal and the status strong, and the live text wins, so the
  // reversal must be tested before the status. A reversal without a direction reads as Neutral,
  // and fading has separate wording with and without a side. The macro clause needs a JSON true:
  // "true" as text drops it. Status words are case-sensitive, so "Strong" ends in the same line as
  // quiet or an empty row.
  const Case cases[] = {
      {{{"live_reversal", true}, {"lifecycle_direction", "SHORT"}, {"status", "strong"}},
       "The live reading turned Short in the last few minutes; the 30-minute reading has not "
       "caught up yet. Provisional until it does."},
      {{{"live_reversal", true}},
       "The live reading turned Neutral in the last few minutes; the 30-minute reading has not "
       "caught up yet. Provisional until it does."},
      {{{"status", "flipped"}, {"side", "LONG"}},
       "Switched to Long in the last hour. Let it hold for a few updates before trusting it."},
      {{{"status", "fading"}},
       "Lost its intraday direction in the last hour. Treat earlier readings as weaker."},
      {{{"status", "fading"}, {"side", "SHORT"}},
       "The Short side lost strength in the last hour. If you follow it, watch for a turn."},
      {{{"status", "counter_trend"}, {"side", "LONG"}, {"trend", "STRONG_DOWN"}},
       "Intraday Long runs against the Strong Down macro trend, often a pullback. Wait until it "
       "rejoins or breaks the macro trend."},
      {{{"status", "building"}, {"side", "LONG"}, {"aligned", true}},
       "The Long side gained strength in the last hour and agrees with the macro trend: the "
       "clearest case to study."},
      {{{"status", "building"}, {"side", "LONG"}, {"aligned", "true"}},
       "The Long side gained strength in the last hour."},
      {{{"status", "choppy"}, {"side_changes", 4}},
       "Switched side 4 times in this window. No clear direction, usually best to wait."},
      {{{"status", "strong"}, {"side", "SHORT"}}, "Strong and stable on the Short side."},
      {{{"status", "steady"}, {"side", "LONG"}}, "Holding the Long side with little change."},
      {{{"status", "quiet"}}, "No clear intraday direction. Nothing to act on yet."},
      {{{"status", "Strong"}}, "No clear intraday direction. Nothing to act on yet."},
      {json::object(), "No clear intraday direction. Nothing to act on yet."},
  };
  for (const auto& c : cases) EXPECT_EQ(liveReversalHint(c.row, english()), c.hint) << c.row;
}

TEST(TrendRowHintTest, TheLabelsStandInPlaceInEveryLanguage) {
  // Counter-trend wording takes two labels, the side and the macro trend, so it shows an unfilled
  // placeholder in either position.
  const json row = {{"status", "counter_trend"}, {"side", "SHORT"}, {"trend", "UP"}};
  for (auto language : {texts::Language::Malay, texts::Language::SimplifiedChinese,
                        texts::Language::TraditionalChinese}) {
    const auto hint = liveReversalHint(row, texts::localizationsFor(language));
    EXPECT_EQ(hint.find("{}"), std::string::npos) << hint;
    // Catches a language that falls back to the English sentence.
    EXPECT_NE(hint, liveReversalHint(row, english()));
  }
  // Pins a Malay word for this SHORT row, which the inequality above would not notice if only the
  // surrounding sentence were translated.
  EXPECT_NE(liveReversalHint(row, texts::localizationsFor(texts::Language::Malay)).find("Jual"),
            std::string::npos);
}

TEST(TrendRowAgeTest, UnitEdges) {
  struct Case {
    json row;
    std::string trendAge;
  };
  // Hours start at 60 minutes and days at 1440. Days drop the remainder: 1500 minutes is a day and
  // an hour, yet shows 1d. With the lower-bound flag the 30 minutes are ignored and the window of
  // 6 hours is shown with a plus, since the trend may be older than the window.
  const Case cases[] = {
      {{{"trend_age_minutes", 59}}, "59m"},
      {{{"trend_age_minutes", 60}}, "1h 0m"},
      {{{"trend_age_minutes", 90}}, "1h 30m"},
      {{{"trend_age_minutes", 1439}}, "23h 59m"},
      {{{"trend_age_minutes", 1440}}, "1d"},
      {{{"trend_age_minutes", 1500}}, "1d"},
      {json::object(), "-"},
      {{{"trend_age_minutes", 30}, {"trend_age_lower_bound", true}}, "6h+"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatTrendAge(c.row, 6), c.trendAge) << c.row;
  // The macro age rounds down to whole hours, 1439 / 60 giving 23, where the trend age would keep
  // the 59 minutes. Without a value it shows the window with a plus, not the dash of the trend
  // age.
  EXPECT_EQ(formatMacroAge({{"hold_minutes", 1439}}, 6), "23h");
  EXPECT_EQ(formatMacroAge(json::object(), 24), "24h+");
}

// Returns the first item with this label, or null when the model has none. The pointer leads into
// model.items, so the model must outlive it and stay unchanged.
const TrendRowItem* itemLabelled(const TrendRowModel& model, const std::string& label) {
  for (const auto& item : model.items)
    if (item.label == label) return &item;
  return nullptr;
}

TEST(TrendRowModelTest, TheScoreAndTheLiveReading) {
  const common::ColorSet colours;
  // The score is rounded to a whole number and loses its sign, -42.6 becoming 43, because the word
  // Short already tells the direction. The row has no lifecycle or status, so those read dormant
  // and quiet.
  const auto model = buildTrendRowModel(
      {{"symbol", "SOLUSDT"}, {"side", "SHORT"}, {"value", -42.6}}, 6, english(), colours);
  EXPECT_EQ(model.score, "Intraday Short 43");
  EXPECT_EQ(model.scoreColour, common::downColor(colours, 0xFF4CAF50, 0xFFFF5252));
  EXPECT_EQ(model.lifecycle, "dormant");
  EXPECT_EQ(model.status, "quiet");

  struct Case {
    const char* name;
    json row;
    const char* live;  // none: no live item
  };
  // The velocity keeps its sign and is rounded, 12.4 to +12, while the arrow follows the
  // acceleration. A stale reading is hidden even though its velocity is there, and a fresh flag
  // without a velocity gives no item either.
  const Case cases[] = {
      {"fresh",
       {{"live_fresh", true}, {"live_velocity", 12.4}, {"live_acceleration", 1}},
       "+12/h ▲"},
      {"fresh, slowing",
       {{"live_fresh", true}, {"live_velocity", -3}, {"live_acceleration", -2}},
       "-3/h ▼"},
      {"stale", {{"live_fresh", false}, {"live_velocity", 12}}, nullptr},
      {"fresh without a reading", {{"live_fresh", true}}, nullptr},
  };
  for (const auto& c : cases) {
    const auto model = buildTrendRowModel(c.row, 6, english(), colours);
    const auto* item = itemLabelled(model, "Live 15m");
    if (!c.live) {
      EXPECT_FALSE(item) << c.name;
      continue;
    }
    // Stops before the null pointer would be read below. It also ends the whole test, so later
    // cases do not run after this failure.
    ASSERT_TRUE(item) << c.name;
    EXPECT_EQ(item->value, c.live) << c.name;
  }
}

TEST(TrendRowModelTest, TheChangeAndTheHigherTimeframes) {
  const common::ColorSet colours;
  struct Case {
    json row;
    const char* changed;  // none: no item
  };
  // A change needs a previous lifecycle that differs from the present one, and an age. A missing
  // lifecycle counts as dormant: coming from emerging that is a change, coming from dormant it is
  // not.
  const Case cases[] = {
      {{{"lifecycle", "accelerating"},
        {"previous_lifecycle", "emerging"},
        {"lifecycle_age_minutes", 12}},
       "Emerging → Accelerating · 12m"},
      {{{"previous_lifecycle", "emerging"}, {"lifecycle_age_minutes", 3}},
       "Emerging → Dormant · 3m"},
      {{{"previous_lifecycle", "dormant"}, {"lifecycle_age_minutes", 3}}, nullptr},
      {{{"lifecycle", "emerging"},
        {"previous_lifecycle", "emerging"},
        {"lifecycle_age_minutes", 3}},
       nullptr},
      {{{"lifecycle", "confirmed"}, {"previous_lifecycle", "emerging"}}, nullptr},
  };
  for (const auto& c : cases) {
    const auto model = buildTrendRowModel(c.row, 6, english(), colours);
    const auto* item = itemLabelled(model, "Changed");
    if (!c.changed) {
      EXPECT_FALSE(item) << c.row;
      continue;
    }
    ASSERT_TRUE(item) << c.row;
    EXPECT_EQ(item->value, c.changed);
  }
  const auto against = buildTrendRowModel({{"symbol", "X"}, {"higher_timeframe_side", "OPPOSE"}}, 6,
                                          english(), colours);
  const auto* item = itemLabelled(against, "1h/4h");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->value, "Against");
  // The key ends in the row's symbol, which keeps the items of different coins apart.
  EXPECT_EQ(item->key, "trend-tracker-higher:X");
  EXPECT_TRUE(item->colour);
  const auto none = buildTrendRowModel({{"higher_timeframe_side", ""}}, 6, english(), colours);
  EXPECT_FALSE(itemLabelled(none, "1h/4h"));
  // The price label takes its hours from the window argument, here 24. The arrow replaces the
  // minus sign and the change keeps two decimals, -1.234 becoming ▼1.23%.
  const auto seen = buildTrendRowModel(
      {{"strongest_timeframe", "15m"}, {"detected_timeframe", "5m"}, {"price_change_pct", -1.234}},
      24, english(), colours);
  ASSERT_TRUE(itemLabelled(seen, "First seen"));
  ASSERT_TRUE(itemLabelled(seen, "Price 24h"));
  EXPECT_EQ(itemLabelled(seen, "Price 24h")->value, "▼1.23%");
}

TEST(TrendPointTooltipTest, OneMoment) {
  const common::ColorSet colours;
  const json row = {
      {"symbol", "BTCUSDT"}, {"trend", "UP"}, {"peak", 88.6}, {"trough", -12.2}, {"flips", 3}};
  // The row supplies the title, peak, trough and changes; the point supplies the time, price and
  // score. Unlike the card's score, this one keeps its sign, and a half rounds away from zero:
  // -31.5 becomes -32.
  const auto tip = trendPointTooltip(
      row, {{"value", -31.5}, {"timestamp", "10:05"}, {"price", 2.5}}, english(), colours);
  // A search that may match only at position 0, so this tests the start of the title and leaves
  // the rest open.
  EXPECT_EQ(tip.title.rfind("BTCUSDT · ", 0), 0u);
  std::vector<std::string> lines;
  for (const auto& line : tip.lines) lines.push_back(line.label + " " + line.value);
  EXPECT_EQ(lines, (std::vector<std::string>{"Time 10:05", "Price 2.50", "Bearish -32", "Peak 89",
                                             "Trough -12", "Trend changes 3"}));
  // A point without fields still yields its lines in the same places, so the indexes below hold.
  const auto empty = trendPointTooltip(row, json::object(), english(), colours);
  EXPECT_EQ(empty.lines[0].value, "-");
  EXPECT_EQ(empty.lines[1].value, "-");
  EXPECT_EQ(empty.lines[2].label, "Neutral");
}

TEST(TrendSparklineHoverTest, ThePointUnderThePointer) {
  struct Case {
    double x, width;
    std::size_t count;
    std::optional<std::size_t> index;
  };
  // The nearest point wins. Three points over 600 pixels lie at 0, 300 and 600, so the switch from
  // the first to the second comes at 150: 149 gives 0 and 151 gives 1. Positions outside the strip
  // go to the nearest end. One point or no width gives no index.
  const Case cases[] = {
      {0, 600, 72, 0},    {600, 600, 72, 71},         {-20, 600, 72, 0},
      {900, 600, 72, 71}, {300, 600, 3, 1},           {149, 600, 3, 0},
      {151, 600, 3, 1},   {10, 600, 1, std::nullopt}, {10, 0, 72, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sparklineHoverIndex(c.x, c.width, c.count), c.index) << c.x << " of " << c.width;
  // A point with a missing or non-numeric value becomes 0 instead of being skipped, so positions
  // still match the series.
  EXPECT_EQ(sparklineValues({{"series", {{{"value", 5}}, json::object(), {{"value", "x"}}}}}),
            (std::vector<double>{5, 0, 0}));
}

}  // namespace
