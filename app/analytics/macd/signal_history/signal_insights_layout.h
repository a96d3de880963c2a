#pragma once
// The MACD Signal Insights card's layout decisions, apart from its widgets.

#include <string>

#include "analytics/macd/signal_history/signal_history_mode.h"

namespace macd {

inline constexpr double kSignalInsightsCompactHeight = 640;
inline constexpr double kSignalInsightsCompactChart = 380;

// Compact (the column scrolls, the chart is 380 high) below 640 of height, or on a dashboard
// narrower than 600; else the chart takes the height left.
bool signalInsightsCompact(double availableHeight, double screenWidth, bool fullScreen);
// The full-screen page on a screen wider than high: the controls in one scrolling row, no
// direction analysis row.
bool signalInsightsLandscape(bool fullScreen, double screenWidth, double screenHeight);
// "BTCUSDT · 15m · 24h".
std::string signalInsightsSummary(const std::string& symbol, const std::string& timeframe,
                                  int windowHours);
// A chart needs rows, and the MACD Profiles view profiles too.
bool signalInsightsHasChart(SignalHistoryMode mode, std::size_t rows, std::size_t profiles);

}  // namespace macd
