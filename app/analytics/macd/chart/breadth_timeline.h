#pragma once
// The Market Breadth view's stacked columns and the Signal Timeline's confidence line coloured
// by trend, as plain models for their painters.

#include <span>
#include <string>
#include <vector>

#include "analytics/macd/signal_history/signal_history_columns.h"
#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace macd {

struct BreadthPart {
  double from = 0, to = 0;
  common::Argb colour = 0;
};

struct BreadthModel {
  double axisTop = 1.15;                       // 1.15 x the largest total (at least 1)
  double interval = 1;                         // grid and left labels
  double barWidth = 3;                         // 14 - n / 18, at least 3
  int labelStep = 1;                           // over all rows
  std::vector<std::vector<BreadthPart>> bars;  // bottom up: bullish, neutral, bearish
};

BreadthModel buildBreadthModel(std::span<const BreadthCounts> rows,
                               const common::ColorSet& colours);

// The tooltip of one column: its time, then the three counts on two lines.
std::string breadthTooltip(const BreadthCounts& counts, std::string_view timestamp,
                           const ::texts::AppLocalizations& l10n);

struct TrendGradient {
  std::vector<common::Argb> colours;
  std::vector<double> stops;  // 0 .. 1, as many as the colours
};

// A sharp change of colour halfway between two rows of different trend.
TrendGradient signalTimelineTrendGradient(std::span<const SignalRow> rows,
                                          const common::ColorSet& colours);

}  // namespace macd
