// The forecast metric table's layout rules and rows: column widths, headings, tints, the row
// height of wrapped texts, accessibility labels and the one row builder of the panels.

#include "analytics/forecast/forecast_metric_table.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using namespace forecast;

TEST(ForecastMetricTable, ColumnWidthsFollowTheWidthTheColumnsAndTheTextScale) {
  struct Case {
    double width;
    int columns;
    double scale;
    ForecastTableColumns expected;
  };
  // The label column takes 0.28 of the width, held between 110 and 250: 0.28 × 600 is 168, 1200 is
  // capped at 250 and 300 is raised to 110. The other columns share the rest, but none goes below
  // 170: (600 - 168) / 4 is 108, so the column becomes 170 and the table scrolls. The text scale
  // multiplies both bounds and the 170. In the last case the lower bound of 165 would exceed 0.48
  // × 300, so the label gets 144.
  const Case cases[] = {
      {600, 4, 1, {168, 170, true}},
      {1200, 3, 1, {250, 950.0 / 3, false}},
      {300, 1, 1, {110, 190, false}},
      {600, 4, 1.5, {168, 255, true}},           // bounds 165 .. 375, the minimum column 255
      {2000, 3, 1.5, {375, 1625.0 / 3, false}},  // the label column's upper bound grows too
      {300, 2, 1.5, {144, 255, true}},           // 0.48 W wins over the lower bound
  };
  for (const auto& c : cases) {
    const auto got = forecastTableColumns(c.width, c.columns, c.scale);
    // The shares can be thirds of a width, which have no exact double, hence the tolerance.
    EXPECT_NEAR(got.label, c.expected.label, 1e-9) << c.width << " " << c.columns << " " << c.scale;
    EXPECT_NEAR(got.column, c.expected.column, 1e-9) << c.width;
    EXPECT_EQ(got.scrolls, c.expected.scrolls) << c.width;
  }
}

TEST(ForecastMetricTable, HeaderAndEmphasisedRowsAreHeadingsWithTheirOwnColoursKept) {
  ForecastTheme theme;
  ForecastMetricTable table{"k", "Metric", {"1h", "4h"}, {}, std::nullopt};
  // In both rows the first cell has no colour and the second brings its own, so the looks below
  // can be checked for each combination with a plain and an emphasised row.
  table.rows.push_back({"plain", {plainCell("1"), plainCell("2", 0xFF112233)}, false});
  table.rows.push_back({"section", {plainCell("a"), plainCell("b", 0xFF445566)}, true});
  // The column headers come back as row 0, ahead of the table's two rows. From here on an index
  // counts that header, so the "section" row is number 2.
  const auto rows = forecastTableRows(table);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].label, "Metric");
  EXPECT_EQ(rows[0].cells[1].text, "4h");
  // Row 0 is a heading by its position, row 2 by its emphasised flag.
  EXPECT_TRUE(forecastRowIsHeading(rows[0], 0));
  EXPECT_FALSE(forecastRowIsHeading(rows[1], 1));
  EXPECT_TRUE(forecastRowIsHeading(rows[2], 2));
  const ForecastCellLook heading{forecastMutedTextColor(theme), 600};
  // In a heading a cell without a colour takes the muted one. A null cell stands for the row's
  // label and gets the same look.
  EXPECT_EQ(forecastCellLook(&rows[2].cells[0], true, theme), heading);
  EXPECT_EQ(forecastCellLook(nullptr, true, theme), heading);  // its label too
  // Emphasis changes the weight to 600 but does not replace a colour the cell brings along.
  EXPECT_EQ(forecastCellLook(&rows[2].cells[1], true, theme), (ForecastCellLook{0xFF445566, 600}));
  EXPECT_EQ(forecastCellLook(&rows[1].cells[0], false, theme), (ForecastCellLook{theme.text, 400}));
  // Headings have one tint whatever their index, odd or even. Among the other rows the even ones
  // are tinted and the odd ones are not.
  EXPECT_DOUBLE_EQ(forecastRowTint(0, true), 0.25);
  EXPECT_DOUBLE_EQ(forecastRowTint(5, true), 0.25);
  EXPECT_DOUBLE_EQ(forecastRowTint(2, false), 0.10);
  EXPECT_DOUBLE_EQ(forecastRowTint(1, false), 0);
}

TEST(ForecastMetricTable, TheTallestTextOfARowSetsItsHeightInBothHalves) {
  // The height is the tallest text plus 14: 54 + 14 is 68. Label and cells are compared together
  // because the two halves of a row must stay level.
  EXPECT_DOUBLE_EQ(forecastRowHeight(54, {18, 18}), 68);  // a label of three lines
  EXPECT_DOUBLE_EQ(forecastRowHeight(18, {18, 36}), 50);
  // A row without cells is measured by its label alone, 18 + 14, so the maximum must cope with an
  // empty list.
  EXPECT_DOUBLE_EQ(forecastRowHeight(18, {}), 32);
}

TEST(ForecastMetricTable, AccessibilityLabelsReadTheRowAndTheValue) {
  const ForecastMetricRow row{"Brier", {plainCell("0.210")}, false};
  EXPECT_EQ(forecastCellAccessibleLabel(row, row.cells[0], 1), "Brier: 0.210");
  // With 0 as the last argument no label is made up from the row and the value.
  EXPECT_EQ(forecastCellAccessibleLabel(row, row.cells[0], 0), std::nullopt);
  auto own = plainCell("1.200%");
  own.accessibleLabel = "MAE: 1.200%";
  // A label set on the cell itself wins over the one composed from row and value.
  EXPECT_EQ(forecastCellAccessibleLabel(row, own, 3), "MAE: 1.200%");
}

TEST(ForecastMetricTable, HorizonRowsShowADashWithoutAShadowRecord) {
  const json shadow{{"status", "SHADOW"}, {"v", 1}};
  const json withheld{{"status", "DISABLED"}, {"v", 2}};
  // The records hold pointers to the two objects above, so these must live until the last row is
  // built.
  const HorizonRecords records{{60, &shadow}, {240, &withheld}};
  // Writes the record's "v" and the horizon into the text, so the result shows which record was
  // paired with which horizon.
  const auto cell = [](const json& r, std::int64_t h) {
    return plainCell(std::to_string(r["v"].get<int>()) + "@" + std::to_string(h));
  };
  // Both reasons for a dash are covered: 30 has no record at all, and the record of 240 is
  // DISABLED. There is still one cell per horizon, in the order asked for, which keeps the cells
  // under their column headers.
  const auto row = buildHorizonMetricRow("Value", {30, 60, 240}, records, cell);
  ASSERT_EQ(row.cells.size(), 3u);
  EXPECT_EQ(row.cells[0].text, "—");
  EXPECT_EQ(row.cells[1].text, "1@60");
  EXPECT_EQ(row.cells[2].text, "—");
  // The callback returned a bare cell without knowing the row's name; the builder adds the label
  // from it.
  EXPECT_EQ(row.cells[1].accessibleLabel, "Value: 1@60");
  EXPECT_FALSE(row.emphasised);
  // The last argument lifts the condition that the record be SHADOW, so the DISABLED one now
  // supplies its value.
  const auto any = buildHorizonMetricRow("Value", {240}, records, cell, false);
  EXPECT_EQ(any.cells[0].text, "2@240");
}

TEST(ForecastMetricTable, ComparisonTablesAreHeadedByTheHorizons) {
  // The horizons keep their given order and become headers by the short form of minutes: 90 is no
  // whole number of hours and stays 90m. The identity gets a prefix in front of the caller's key.
  const auto table =
      buildComparisonTable("BTCUSDT:prices", {60, 240, 1440, 90}, {}, texts::Language::Malay);
  EXPECT_EQ(table.columnHeaders, (std::vector<std::string>{"1h", "4h", "1d", "90m"}));
  EXPECT_EQ(table.firstColumnHeader, "Metrik");
  EXPECT_EQ(table.identity, "forecast-comparison:BTCUSDT:prices");
}

}  // namespace
