/*
 * Decides the card's layout from the sizes and counts passed in, keeping no state.
 */
#include "analytics/macd/signal_history/signal_insights_layout.h"

namespace macd {

bool signalInsightsCompact(double availableHeight, double screenWidth, bool fullScreen) {
  // Both limits are exclusive: a height of 640 is not compact, 639 is. Full screen ignores the
  // width.
  return availableHeight < kSignalInsightsCompactHeight || (!fullScreen && screenWidth < 600);
}

bool signalInsightsLandscape(bool fullScreen, double screenWidth, double screenHeight) {
  return fullScreen && screenWidth > screenHeight;
}

std::string signalInsightsSummary(const std::string& symbol, const std::string& timeframe,
                                  int windowHours) {
  return symbol + " · " + timeframe + " · " + std::to_string(windowHours) + "h";
}

bool signalInsightsHasChart(SignalHistoryMode mode, std::size_t rows, std::size_t profiles) {
  // Profiles matter in Macd mode only; the other views need just rows.
  return rows > 0 && (mode != SignalHistoryMode::Macd || profiles > 0);
}

}  // namespace macd
