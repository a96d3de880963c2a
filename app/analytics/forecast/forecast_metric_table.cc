/*
 * Builds the rows of a forecast table and works out its layout and looks, without drawing
 * anything. buildHorizonMetricRow looks up the record of each horizon, lets the caller's function
 * make the cell and adds the spoken label; buildComparisonTable puts such rows under horizon
 * headings. For drawing, forecastTableRows turns those headings into row 0, and the rules for
 * headings, tints and spoken labels use that index. The functions work on their arguments alone
 * and keep no state between calls.
 */
#include "analytics/forecast/forecast_metric_table.h"

#include <algorithm>

#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_panel_texts.h"
#include "common/json_fields.h"

namespace forecast {

ForecastTableColumns forecastTableColumns(double width, int columns, double scale) {
  const int n = std::max(columns, 1);
  // At width 400 and scale 1 the label gets 112, which is 28% and within 110 to 250. At width 200
  // the minimum of 110 would exceed 48% of the table, so the cap gives 96.
  const double label = std::min(0.48 * width, std::clamp(0.28 * width, 110 * scale, 250 * scale));
  const double rest = width - label;
  double column = rest / n;
  // A single column takes all the room left, several get at least 170 each at scale 1. With 288
  // left, two columns rise from 144 to 170, and their 340 makes the block scroll.
  if (n > 1) column = std::max(column, 170 * scale);
  // The slack of 0.5 keeps rounding in rest / n from turning scrolling on when the columns fit
  // exactly.
  return {label, column, n * column > rest + 0.5};
}

std::vector<ForecastMetricRow> forecastTableRows(const ForecastMetricTable& table) {
  std::vector<ForecastMetricRow> rows;
  rows.reserve(table.rows.size() + 1);
  ForecastMetricRow header{table.firstColumnHeader, {}, true};
  for (const auto& text : table.columnHeaders) header.cells.push_back(plainCell(text, {}, true));
  rows.push_back(std::move(header));
  rows.insert(rows.end(), table.rows.begin(), table.rows.end());
  return rows;
}

bool forecastRowIsHeading(const ForecastMetricRow& row, std::size_t index) {
  return index == 0 || row.emphasised;
}

ForecastCellLook forecastCellLook(const ForecastMetricCell* cell, bool heading,
                                  const ForecastTheme& theme) {
  ForecastCellLook look;
  // A cell's own colour wins even in a heading row; a row label has no cell and takes the
  // defaults.
  look.colour = cell && cell->colour ? *cell->colour
                : heading            ? forecastMutedTextColor(theme)
                                     : theme.text;
  look.weight = heading || (cell && cell->bold) ? 600 : 400;
  return look;
}

double forecastRowTint(std::size_t index, bool heading) {
  if (heading) return 0.25;
  return index % 2 == 0 ? 0.10 : 0;
}

std::optional<std::string> forecastCellAccessibleLabel(const ForecastMetricRow& row,
                                                       const ForecastMetricCell& cell,
                                                       std::size_t index) {
  if (cell.accessibleLabel) return cell.accessibleLabel;
  if (index == 0) return std::nullopt;
  return row.label + ": " + cell.text;
}

double forecastRowHeight(double labelHeight, const std::vector<double>& cellHeights) {
  double tallest = labelHeight;
  for (const double height : cellHeights) tallest = std::max(tallest, height);
  return tallest + 2 * kForecastCellPaddingY;
}

const nlohmann::json* recordAt(const HorizonRecords& records, std::int64_t horizon) {
  // The first match wins when a horizon occurs twice.
  for (const auto& [minutes, record] : records)
    if (minutes == horizon) return record;
  return nullptr;
}

bool isShadow(const nlohmann::json* record) {
  if (!record) return false;
  const auto& status = common::memberOrNull(*record, "status");
  // Only the exact text counts. is_string has to come first because get_ref throws on a value of
  // another type.
  return status.is_string() && status.get_ref<const std::string&>() == "SHADOW";
}

ForecastMetricCell plainCell(std::string text, std::optional<Argb> colour, bool bold) {
  ForecastMetricCell cell;
  cell.text = std::move(text);
  cell.colour = colour;
  cell.bold = bold;
  return cell;
}

ForecastMetricCell labelledCell(const std::string& label, ForecastMetricCell cell) {
  if (!cell.accessibleLabel) {
    auto& heard = cell.accessibleLabel.emplace();
    heard.reserve(label.size() + 2 + cell.text.size());
    heard.append(label).append(": ").append(cell.text);
  }
  return cell;
}

ForecastMetricRow buildHorizonMetricRow(std::string label,
                                        const std::vector<std::int64_t>& horizons,
                                        const HorizonRecords& records,
                                        const ForecastCellFunction& cell, bool requireShadow) {
  ForecastMetricRow row;
  row.label = std::move(label);
  row.cells.reserve(horizons.size());
  for (const auto horizon : horizons) {
    const auto* record = recordAt(records, horizon);
    // The null test comes first, so the cell function never runs without a record.
    row.cells.push_back(labelledCell(row.label, !record || (requireShadow && !isShadow(record))
                                                    ? plainCell(std::string(kMissingValue))
                                                    : cell(*record, horizon)));
  }
  return row;
}

ForecastMetricTable buildComparisonTable(const std::string& key,
                                         const std::vector<std::int64_t>& horizons,
                                         std::vector<ForecastMetricRow> rows,
                                         ::texts::Language language) {
  ForecastMetricTable table;
  table.key = key;
  table.firstColumnHeader = std::string(texts::kMetric.form(language));
  for (const auto horizon : horizons) table.columnHeaders.push_back(formatMinutesShort(horizon));
  table.rows = std::move(rows);
  table.identity = "forecast-comparison:" + key;
  return table;
}

}  // namespace forecast
