/*
 * Checks the values behind the scanner's controls and captions by calling the model functions
 * directly with literal input and comparing what they return. Most tests share no data with each
 * other and can run in any order. Within a test, results are sometimes passed on: the symbol list
 * feeds the selection, and the export title takes the coverage that computeExportCoverage derives
 * from the objects objectList picks out. Language and colours are arguments, so the same input can
 * be tried under different settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/rotation/data_freshness.h"
#include "analytics/scanner/rotation/intelligence_controls_model.h"
#include "analytics/scanner/rotation/intelligence_legend.h"

namespace scanner {
namespace {

using nlohmann::json;
using ::texts::Language;

TEST(IntelligenceControls, SymbolChoicesAndSummary) {
  // Holds a duplicate and an empty text on purpose: both disappear, the order of first appearance
  // stays, and the two selected symbols are added at the end because the list lacks them.
  const std::vector<std::string> available{"BTC", "ETH", "BTC", ""};
  const auto choices = intelligenceSymbolChoices(available, "SOL", std::string("XRP"));
  EXPECT_EQ(choices, (std::vector<std::string>{"BTC", "ETH", "SOL", "XRP"}));
  // ALL is a filter value and not a symbol, so it adds no choice and the list stays empty.
  EXPECT_EQ(intelligenceSymbolChoices({}, "ALL", std::nullopt), std::vector<std::string>{});

  EXPECT_EQ(intelligenceSelectedSymbol(true, choices, "ALL", std::nullopt), "ALL");
  EXPECT_EQ(intelligenceSelectedSymbol(true, choices, "ETH", std::nullopt), "ETH");
  // With the flag true an unknown symbol falls back to ALL. With it false, as on the next line,
  // ALL is not an answer and the first choice is taken instead.
  EXPECT_EQ(intelligenceSelectedSymbol(true, choices, "DOGE", std::nullopt), "ALL");
  EXPECT_EQ(intelligenceSelectedSymbol(false, choices, "ALL", std::string("DOGE")), "BTC");
  // Without choices there is no first one to fall back on, so the result is empty and callers must
  // check it.
  EXPECT_EQ(intelligenceSelectedSymbol(false, {}, "ALL", std::nullopt), std::nullopt);

  // With the flag true the value ALL is shown as stored and a missing timeframe becomes a dash.
  // With it false and no symbol, the localized word for all comes first. The window stays in
  // hours, 168h, unlike in the export title.
  EXPECT_EQ(
      intelligenceSummaryLine(true, "ALL", std::nullopt, std::nullopt, 168, Language::English),
      "ALL · \u2014 · 168h");
  EXPECT_EQ(intelligenceSummaryLine(false, "ALL", std::nullopt, std::string("1h"), 24,
                                    Language::TraditionalChinese),
            "全部 · 1h · 24h");
}

TEST(IntelligenceControls, SheetEntriesShowTheValueInForce) {
  // ALL of the listed entries are returned for a listed value, without a duplicate: four here,
  // against five for the unlisted value below.
  const auto directions = sheetDirectionEntries("BULLISH", Language::English);
  ASSERT_EQ(directions.size(), 4u);
  EXPECT_EQ(directions[1].label, "Bullish");
  // A stored value the sheet does not list is one more entry, shown as it stands.
  const auto odd = sheetDirectionEntries("SIDEWAYS", Language::English);
  ASSERT_EQ(odd.size(), 5u);
  EXPECT_EQ(odd.back().value, "SIDEWAYS");
  EXPECT_EQ(sheetEventEntries("WATCH", Language::English).back().value, "WATCH");
  // FAILED is already listed, so nothing is appended and the count stays at five.
  EXPECT_EQ(sheetEventEntries("FAILED", Language::English).size(), 5u);
  const auto sorts = sheetSortEntries("confidence", Language::English);
  ASSERT_EQ(sorts.size(), 4u);
  EXPECT_EQ(sorts[1].label, "Minimum confidence");
  // The four sort entries plus the unlisted value make five.
  EXPECT_EQ(sheetSortEntries("volume", Language::English).size(), 5u);
  EXPECT_EQ(sheetLimitEntries(50, Language::English).back().value, "50");
  EXPECT_EQ(sheetConfidenceLine(35, Language::English), "Minimum confidence: 35");

  // The defaults are ALL, ALL and 0. Each line after this one changes a single argument, so each
  // filter is shown to raise the badge by itself.
  EXPECT_FALSE(scannerFiltersBadge("ALL", "ALL", 0));
  EXPECT_TRUE(scannerFiltersBadge("BULLISH", "ALL", 0));
  EXPECT_TRUE(scannerFiltersBadge("ALL", "EARLY", 0));
  EXPECT_TRUE(scannerFiltersBadge("ALL", "ALL", 5));
}

TEST(DataFreshness, FormatDataAge) {
  // The units change at 60 and 3600 seconds and the remainder is cut, not rounded: 3599 is 59m and
  // 3725 = 3600 + 2 * 60 + 5 is 1h 2m. Hours do not roll over into days, so 90061 gives 25h 1m,
  // and a negative age counts as zero.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0s"},       {59, "59s"},     {60, "1m"},        {600, "10m"}, {3599, "59m"},
      {3600, "1h 0m"}, {3725, "1h 2m"}, {90061, "25h 1m"}, {-4, "0s"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(formatDataAge(seconds), text) << seconds;
}

TEST(DataFreshness, Line) {
  // An empty chip or progress means that the part is not shown. An empty progress is thus
  // different from 0.0, which is a bar with nothing filled.
  struct Case {
    const char* name;
    json answer;  // null: none
    bool failed, loading, refreshing;
    DataFreshness::Icon icon;
    const char* text;
    std::optional<std::string> chip;
    bool retryEnabled;
    std::optional<double> progress;
  };
  // Stands in the chip when the answer has no synchronization time of its own. In the case that
  // has one, the answer's text is expected instead.
  const std::optional<std::string> loaded = "2026-03-01 10:00:05";
  // 600 seconds is the last fresh age. 601 is stale although both read 10m, because the odd second
  // is cut. Progress is a fraction of 100, so 37.5 gives 0.375; at 100 or above there is no bar,
  // and an answer without the field counts as 0. A failure takes over icon and text whatever the
  // age.
  const Case cases[] = {
      {"no answer", nullptr, false, false, false, DataFreshness::Icon::Fresh, "Data age: 0s",
       std::nullopt, false, std::nullopt},
      {"600 s is fresh",
       {{"data_age_seconds", 600}, {"rollup_progress_pct", 100}},
       false,
       false,
       false,
       DataFreshness::Icon::Fresh,
       "Data age: 10m",
       loaded,
       false,
       std::nullopt},
      {"601 s is stale",
       {{"data_age_seconds", "601"}, {"rollup_progress_pct", 37.5}},
       false,
       false,
       true,
       DataFreshness::Icon::Stale,
       "Data age: 10m",
       loaded,
       false,
       0.375},
      {"failed while loading",
       {{"last_successfully_synchronized", "2026-03-01T09:59:00Z"}},
       true,
       true,
       false,
       DataFreshness::Icon::Error,
       "Update failed — showing last successful data",
       "2026-03-01T09:59:00Z",
       false,
       0.0},
      {"failed, idle",
       {{"rollup_progress_pct", 250}},
       true,
       false,
       false,
       DataFreshness::Icon::Error,
       "Update failed — showing last successful data",
       loaded,
       true,
       std::nullopt},
  };
  for (const auto& c : cases) {
    // A null answer is passed as a null pointer together with no load time, which is the state
    // before anything has arrived.
    const auto line =
        dataFreshness(c.answer.is_null() ? nullptr : &c.answer, c.failed, c.loading, c.refreshing,
                      c.answer.is_null() ? std::nullopt : loaded, Language::English);
    EXPECT_EQ(line.icon, c.icon) << c.name;
    EXPECT_EQ(line.text, c.text) << c.name;
    EXPECT_EQ(line.chip, c.chip) << c.name;
    // Retry is offered exactly when the update failed, but the cases enable it only while nothing
    // is loading. The spinner follows refreshing and not loading.
    EXPECT_EQ(line.retry, c.failed) << c.name;
    EXPECT_EQ(line.retryEnabled, c.retryEnabled) << c.name;
    EXPECT_EQ(line.spinner, c.refreshing) << c.name;
    EXPECT_EQ(line.progress, c.progress) << c.name;
  }
}

TEST(ExportTitle, CoverageAndFilters) {
  // Puts three unusable entries before the given times: no timestamp, a number and a text that
  // does not parse. Each case therefore also checks that they are skipped, and rows({}) is a list
  // with entries but no times.
  const auto rows = [](std::vector<std::string> times) {
    json list = json::array({json::object(), {{"timestamp", 5}}, {{"timestamp", "nope"}}});
    for (auto& time : times) list.push_back({{"timestamp", time}});
    return list;
  };
  struct Case {
    const char* name;
    json rows;
    std::optional<std::string> english;
    bool partial;
  };
  // Coverage is the distance between the earliest and the latest time, so the first case may list
  // them in reverse: 20.5 of 24 hours is about 85 % and partial. 22:48 is 22.8 hours, and 22.8 /
  // 24 is exactly 95 %, which already counts as complete. Without a parsed time there is no line
  // and no partial mark.
  const Case cases[] = {
      {"20.5 h of 24", rows({"2026-03-01T20:30:00Z", "2026-03-01T00:00:00Z"}),
       "History coverage: 20.50h of 24h · Partial", true},
      {"95 % is complete", rows({"2026-03-01T00:00:00Z", "2026-03-01T22:48:00Z"}),
       "History coverage: 22.80h of 24h", false},
      {"no parsed time", rows({}), std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto title = intelligenceExportTitle(
        "Signal Replay", std::string("BTC"), std::string("1h"), 24, "Asia/Kuala_Lumpur",
        computeExportCoverage(objectList(c.rows), 24), Language::English);
    EXPECT_EQ(title.coverage, c.english) << c.name;
    EXPECT_EQ(title.partial, c.partial) << c.name;
  }
  const auto chinese = rows({"2026-03-01T20:30:00Z", "2026-03-01T00:00:00Z"});
  EXPECT_EQ(*intelligenceExportTitle("x", std::nullopt, std::nullopt, 24, "",
                                     computeExportCoverage(objectList(chinese), 24),
                                     Language::SimplifiedChinese)
                 .coverage,
            "历史覆盖范围：20.50小时，共24小时 · 部分一致");
  // Shows the fallbacks: no symbol becomes All, 168 hours become 7d, an empty time zone becomes
  // UTC, and without a coverage the title has no coverage line.
  const auto title = intelligenceExportTitle("Rotation Map", std::nullopt, std::nullopt, 168, "",
                                             std::nullopt, Language::English);
  EXPECT_EQ(title.title, "Scanner Intelligence · Rotation Map");
  EXPECT_EQ(title.filters, "All · 7d · UTC");  // no timeframe: three parts
  EXPECT_FALSE(title.coverage);
}

TEST(IntelligenceLegend, EntriesByView) {
  const common::ColorSet colours;
  struct Case {
    IntelligenceView view;
    // Empty for a view without a legend, which is kept apart from a legend with no entries.
    std::optional<std::vector<std::string>> labels;
  };
  const Case cases[] = {
      {IntelligenceView::funnel, std::vector<std::string>{"Bullish", "Bearish"}},
      {IntelligenceView::rotation,
       std::vector<std::string>{"Bullish", "Bearish", "Neutral", "Breakouts"}},
      {IntelligenceView::confluence, std::vector<std::string>{"Bullish", "Bearish", "Neutral"}},
      {IntelligenceView::leaders, std::nullopt},
      {IntelligenceView::outcomes, std::nullopt},
      {IntelligenceView::recentBreakouts, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto legend = intelligenceLegend(c.view, nullptr, Language::English, colours);
    // Ends the test on a mismatch, because the code below dereferences both optionals after
    // looking only at the legend.
    ASSERT_EQ(legend.has_value(), c.labels.has_value()) << static_cast<int>(c.view);
    // For recentBreakouts the answer is yes although intelligenceLegend returns nothing, so a
    // caller must still test the returned legend before using it.
    EXPECT_EQ(hasIntelligenceLegend(c.view),
              legend.has_value() || c.view == IntelligenceView::recentBreakouts);
    if (!legend) continue;
    std::vector<std::string> labels;
    for (const auto& entry : *legend) labels.push_back(entry.label);
    EXPECT_EQ(labels, *c.labels);
  }
  const auto rotation =
      *intelligenceLegend(IntelligenceView::rotation, nullptr, Language::English, colours);
  EXPECT_EQ(rotation[0].colour, 0xFF22C55Eu);
  EXPECT_EQ(rotation[2].colour, 0xFF94A3B8u);
  EXPECT_EQ(rotation[3].kind, LegendEntry::Kind::OutlinedSwatch);
  EXPECT_EQ(rotation[3].colour, 0xFFFFC107u);
  // The rising-colour choice swaps the pair.
  const common::ColorSet red{common::RisingColor::Red, nullptr};
  // Entry 0 is Bullish. The rotation legend above has 0xFF22C55E for that label under the default
  // choice.
  EXPECT_EQ(
      intelligenceLegend(IntelligenceView::funnel, nullptr, Language::English, red)->at(0).colour,
      0xFFEF4444u);

  // The list is not empty, but its only entry is a number, which does not count as a trade. An
  // empty object does, as the next value shows.
  const json noTrades = {{"trade_outcomes", json::array({1})}};
  const json trades = {{"trade_outcomes", json::array({json::object()})}};
  // The trade entry is the tenth and last, so the indexes of the first nine are the same with and
  // without trades.
  EXPECT_EQ(replayLegend(&noTrades, Language::English, colours).size(), 9u);
  const auto replay = replayLegend(&trades, Language::English, colours);
  ASSERT_EQ(replay.size(), 10u);
  EXPECT_EQ(replay[0].thickness, 3);
  EXPECT_EQ(replay[5].id, "BREAKOUT");
  EXPECT_EQ(replay[5].glyphs.size(), 2u);
  EXPECT_EQ(replay[9].label, "Trade entry");
}

}  // namespace
}  // namespace scanner
