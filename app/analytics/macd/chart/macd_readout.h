#pragma once
// The readout above the MACD Profiles chart and over the Signal Timeline: lines of coloured
// text pieces telling everything known about one bar (the selected one, else the newest).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analytics/macd/chart/macd_chart_series.h"
#include "analytics/macd/signal_history/signal_history_columns.h"
#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace macd {

inline constexpr std::size_t kMaxReadoutLines = 8;

struct ReadoutPiece {
  std::string text;
  std::optional<common::Argb> colour;  // none: the readout's own
  bool bold = false;                   // weight 600
};
using ReadoutLine = std::vector<ReadoutPiece>;

// The display text of an event code: the state tables' words, else the code with blanks.
std::string signalEventText(std::string_view code, const ::texts::AppLocalizations& l10n);

// What the readout of every bar reads, made once per chart build; borrows the columns and the
// model.
struct MacdReadoutSource {
  const SignalHistoryColumns* columns = nullptr;
  const MacdChartModel* model = nullptr;  // closes and bar events
  MacdChartOptions options;
  const ::texts::AppLocalizations* l10n = nullptr;
  common::ColorSet colours;
  // By time key, in list order: events (signal events, then divergences), trade entries, exits.
  std::unordered_map<std::string_view, std::vector<const SignalEvent*>> events;
  std::unordered_map<std::string_view, std::vector<const TradeEvent*>> entries, exits;
  // The word of each sample direction, found the first time a bar shows it (main loop only).
  mutable std::unordered_map<std::string, std::string> directionWords;
};
MacdReadoutSource macdReadoutSource(const SignalHistoryColumns& columns,
                                    const MacdChartModel& model, const MacdChartOptions& options,
                                    const ::texts::AppLocalizations& l10n,
                                    const common::ColorSet& colours);

// At most kMaxReadoutLines lines for `bar`; none without rows.
std::vector<ReadoutLine> macdReadoutLines(const MacdReadoutSource& source, int bar);

// The bar of the readout: the selection when it is a row, else the newest.
int readoutBarIndex(std::optional<int> selected, int rowCount);

// The three lines of one Signal Timeline row.
std::vector<ReadoutLine> signalTimelineReadoutLines(const SignalRow& row,
                                                    std::string_view timestamp,
                                                    const ::texts::AppLocalizations& l10n,
                                                    const common::ColorSet& colours);

}  // namespace macd
