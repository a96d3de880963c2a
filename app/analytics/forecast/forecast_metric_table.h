#pragma once
// The data and the layout rules of the forecast metric tables: a fixed column of row labels
// beside value columns that scroll sideways as one block, both halves with the same row
// heights. Rows are plain values so that panels are checked without a window; the drawing
// (ui/forecast_metric_table_view) only measures texts and places them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/forecast_colors.h"
#include "analytics/forecast/forecast_records.h"
#include "common/texts/language.h"

namespace forecast {

struct ForecastMetricCell {
  std::string text;
  std::optional<Argb> colour;  // none: the table's default
  bool bold = false;
  std::optional<std::string> accessibleLabel;
  std::optional<std::string> key;
  bool operator==(const ForecastMetricCell&) const = default;
};

struct ForecastMetricRow {
  std::string label;
  std::vector<ForecastMetricCell> cells;  // one per column
  bool emphasised = false;                // drawn as a heading row
  bool operator==(const ForecastMetricRow&) const = default;
};

struct ForecastMetricTable {
  std::string key;
  std::string firstColumnHeader;
  std::vector<std::string> columnHeaders;
  std::vector<ForecastMetricRow> rows;
  std::optional<std::string> identity;
};

// Column widths at the table's width W, n value columns and text scale s.
struct ForecastTableColumns {
  double label = 0;
  double column = 0;
  bool scrolls = false;
  bool operator==(const ForecastTableColumns&) const = default;
};
ForecastTableColumns forecastTableColumns(double width, int columns, double scale);

inline constexpr double kForecastCellPaddingX = 6;
inline constexpr double kForecastCellPaddingY = 7;
inline constexpr double kForecastScrollbarRoom = 12;
inline constexpr double kForecastTableFontSize = 11;

// Rows as drawn: the header row (row 0) in front of the given rows.
std::vector<ForecastMetricRow> forecastTableRows(const ForecastMetricTable& table);
bool forecastRowIsHeading(const ForecastMetricRow& row, std::size_t index);
struct ForecastCellLook {
  Argb colour = 0;
  int weight = 400;
  bool operator==(const ForecastCellLook&) const = default;
};
// A value cell, or a row label when `cell` is none.
ForecastCellLook forecastCellLook(const ForecastMetricCell* cell, bool heading,
                                  const ForecastTheme& theme);
// The tint of a row's background as an opacity: headings 0.25, other even rows 0.10, else 0.
double forecastRowTint(std::size_t index, bool heading);
// What assistive tools read for a value cell; none for the header row.
std::optional<std::string> forecastCellAccessibleLabel(const ForecastMetricRow& row,
                                                       const ForecastMetricCell& cell,
                                                       std::size_t index);
// The tallest wrapped text of the row plus the cell padding.
double forecastRowHeight(double labelHeight, const std::vector<double>& cellHeights);

// The record of a horizon in the coin's records; null when there is none.
const nlohmann::json* recordAt(const HorizonRecords& records, std::int64_t horizon);
bool isShadow(const nlohmann::json* record);

using ForecastCellFunction =
    std::function<ForecastMetricCell(const nlohmann::json& record, std::int64_t horizon)>;
// One cell per horizon: "—" without a record (or, asked to, without a SHADOW one); a cell
// without its own accessibility label reads "label: text".
ForecastMetricRow buildHorizonMetricRow(std::string label,
                                        const std::vector<std::int64_t>& horizons,
                                        const HorizonRecords& records,
                                        const ForecastCellFunction& cell,
                                        bool requireShadow = true);
// A comparison table: one column per horizon headed 1h, 4h, 1d, and "Metric" above the labels.
ForecastMetricTable buildComparisonTable(const std::string& key,
                                         const std::vector<std::int64_t>& horizons,
                                         std::vector<ForecastMetricRow> rows,
                                         ::texts::Language language);

ForecastMetricCell plainCell(std::string text, std::optional<Argb> colour = std::nullopt,
                             bool bold = false);
// The cell, heard as "label: text" when it has no accessible label of its own.
ForecastMetricCell labelledCell(const std::string& label, ForecastMetricCell cell);

}  // namespace forecast
