/*
 * Turns sorted rows into plain drawing values: the axis and sizes are set once from all rows and
 * the look, then each row becomes one bar, in the order given. Nothing is sorted or drawn here.
 */
#include "analytics/scanner/signals/scanner_signals_chart.h"

#include "common/layout_rules.h"

namespace scanner {

common::paint::BarChartModel scannerSignalsChartModel(const std::vector<ScannerSignalRow>& rows,
                                                      std::string_view sortKey,
                                                      const SignalChartLook& look) {
  const bool narrow = look.narrow;
  common::paint::BarChartModel model;
  const auto axis = signalChartAxis(rows);
  model.axisTop = static_cast<double>(axis.top);
  model.interval = static_cast<double>(axis.interval);
  auto& style = model.style;
  style.axisReserve = common::scaledDimension(narrow, 30);
  // Room for the labels depends on the sort, as signalBarLabels below makes them from the same
  // key; both must get the same one.
  style.labelReserve = signalChartLabelHeight(sortKey, narrow);
  style.barWidth = common::scaledDimension(narrow, 28);
  style.axisTextSize = common::scaledFontSize(narrow, 10);
  style.labelTextSize = narrow ? 10 : 12;
  style.captionTextSize = common::scaledFontSize(narrow, 10);
  style.grid = look.grid;
  style.axisText = style.labelText = style.captionText = look.secondaryText;
  model.bars.reserve(rows.size());
  for (const auto& row : rows) {
    common::paint::ChartBar bar;
    const auto total = rowTotal(row);
    bar.top = static_cast<double>(total);
    const double b = static_cast<double>(row.bullish), r = static_cast<double>(row.bearish),
                 n = static_cast<double>(row.neutral);
    // Counts of 3, 2 and 1 with a total of 8 give parts 0–3, 3–5 and 5–6, and the base colour
    // shows from 6 to 8. When the counts reach the total, the base stays unset.
    if (total > row.bullish + row.bearish + row.neutral) bar.base = look.base;
    if (b > 0) bar.parts.push_back({0, b, look.trends.up});
    // A zero count adds no part, yet the next one still starts at the right height: with no
    // bearish signals, neutral begins at b.
    if (r > 0) bar.parts.push_back({b, b + r, look.trends.down});
    if (n > 0) bar.parts.push_back({b + r, b + r + n, look.trends.neutral});
    bar.labels = signalBarLabels(row, sortKey);
    bar.caption = shortSymbolLabel(row.symbol);
    model.bars.push_back(std::move(bar));
  }
  return model;
}

}  // namespace scanner
