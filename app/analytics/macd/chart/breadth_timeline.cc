/*
 * Turns per-row breadth counts and signal trends into plain drawing models, with colours resolved
 * from the given colour set. Columns are stacked by running sums, and the axis, bar width and
 * label step follow from the largest total and the number of rows. The trend line becomes a list
 * of gradient stops, with two stops at one position wherever the trend changes. The functions
 * share no state and can be called in any order.
 */
#include "analytics/macd/chart/breadth_timeline.h"

#include <algorithm>
#include <cmath>

#include "analytics/macd/chart/chart_texts.h"
#include "analytics/macd/direction/macd_direction_analysis.h"
#include "common/text_utilities.h"

namespace macd {
namespace {

// Rounds to the nearest whole number, halves away from zero, so 2.5 reads 3; NaN and infinity read
// 0, as rounding them has no defined result.
std::string count(double value) {
  return std::to_string(static_cast<long long>(std::llround(std::isfinite(value) ? value : 0)));
}

}  // namespace

BreadthModel buildBreadthModel(std::span<const BreadthCounts> rows,
                               const common::ColorSet& colours) {
  BreadthModel model;
  const auto n = static_cast<double>(rows.size());
  // Starting at 1 keeps the axis usable without rows or with all counts at zero: the top is then
  // 1.15 and the interval 1.
  double largest = 1;
  for (const auto& row : rows) largest = std::max(largest, row.bullish + row.neutral + row.bearish);
  model.axisTop = largest * 1.15;
  // With a largest total of 10 this is ceil(2.5) = 3, so the grid falls on 3, 6 and 9 below a top
  // of 11.5.
  model.interval = std::max(std::ceil(largest / 4), 1.0);
  // 90 rows give 14 - 5 = 9; from 198 rows on the lower limit of 3 holds.
  model.barWidth = std::max(14 - n / 18, 3.0);
  model.labelStep = std::max(static_cast<int>(std::ceil(n / 4)), 1);
  const auto up = common::upColor(colours, common::kStandardGreen, common::kStandardRed);
  const auto down = common::downColor(colours, common::kStandardGreen, common::kStandardRed);
  const auto neutral = common::resolveTokenColour(colours, common::ChartColor::Neutral);
  model.bars.reserve(rows.size());
  for (const auto& row : rows) {
    // Running sums are the edges of the parts. Counts of 3, 0 and 2 give 3, 3 and 5: a bullish
    // part 0 to 3, no neutral part, and a bearish part 3 to 5.
    const double a = row.bullish, b = a + row.neutral, c = b + row.bearish;
    std::vector<BreadthPart> parts;
    if (a > 0) parts.push_back({0, a, up});
    if (b > a) parts.push_back({a, b, neutral});
    if (c > b) parts.push_back({b, c, down});
    // A row without counts still adds an empty column, so a column's index stays its row's index.
    model.bars.push_back(std::move(parts));
  }
  return model;
}

std::string breadthTooltip(const BreadthCounts& counts, std::string_view timestamp,
                           const ::texts::AppLocalizations& l10n) {
  return common::shortenLabel(timestamp) + "\n" + std::string(l10n.text(texts::kBreadthBullish)) +
         ": " + count(counts.bullish) + "  " + std::string(l10n.text(texts::kBreadthNeutral)) +
         ": " + count(counts.neutral) + "\n" + std::string(l10n.text(texts::kBreadthBearish)) +
         ": " + count(counts.bearish);
}

TrendGradient signalTimelineTrendGradient(std::span<const SignalRow> rows,
                                          const common::ColorSet& colours) {
  TrendGradient gradient;
  if (rows.empty()) {
    const auto neutral = common::resolveTokenColour(colours, common::ChartColor::Neutral);
    return {{neutral, neutral}, {0, 1}};
  }
  std::vector<MacdDirectionBias> biases;
  biases.reserve(rows.size());
  for (const auto& row : rows) biases.push_back(common::macdDirectionBiasFromServer(row.trend));
  const auto colourOf = [&](MacdDirectionBias bias) { return directionBiasColor(bias, colours); };
  if (rows.size() == 1) return {{colourOf(biases[0]), colourOf(biases[0])}, {0, 1}};
  // Row j lies at j / span along the line, which puts the first row at 0 and the last at 1.
  const double span = static_cast<double>(rows.size() - 1);
  gradient.colours.push_back(colourOf(biases[0]));
  gradient.stops.push_back(0);
  for (std::size_t j = 0; j + 1 < biases.size(); ++j) {
    if (biases[j] == biases[j + 1]) continue;
    // With five rows and a change between rows 1 and 2, both stops land on 1.5 / 4 = 0.375. The
    // old colour must come first; the shared position is what makes the edge sharp instead of a
    // blend.
    const double stop = (static_cast<double>(j) + 0.5) / span;
    gradient.colours.push_back(colourOf(biases[j]));
    gradient.stops.push_back(stop);
    gradient.colours.push_back(colourOf(biases[j + 1]));
    gradient.stops.push_back(stop);
  }
  gradient.colours.push_back(colourOf(biases.back()));
  gradient.stops.push_back(1);
  return gradient;
}

}  // namespace macd
