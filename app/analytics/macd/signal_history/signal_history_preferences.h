#pragma once
// The MACD Signal Insights card's stored choices, kept per member and workspace under the
// eight dashboard_signal_history_ keys.

#include <optional>
#include <string>
#include <string_view>

#include "analytics/macd/signal_history/signal_history_mode.h"

namespace platform {
class PreferenceStore;
}

namespace macd {

inline constexpr std::string_view kSignalHistoryModeKey = "dashboard_signal_history_mode";
inline constexpr std::string_view kSignalHistorySymbolKey = "dashboard_signal_history_symbol";
inline constexpr std::string_view kSignalHistoryTimeframeKey = "dashboard_signal_history_timeframe";
inline constexpr std::string_view kSignalHistoryWindowKey = "dashboard_signal_history_window_hours";
inline constexpr std::string_view kSignalHistoryLegendKey = "dashboard_signal_history_show_legend";
inline constexpr std::string_view kSignalHistoryPriceKey = "dashboard_signal_history_show_price";
inline constexpr std::string_view kSignalHistoryEventsKey = "dashboard_signal_history_show_events";
inline constexpr std::string_view kSignalHistoryTradesKey = "dashboard_signal_history_show_trades";

inline constexpr int kSignalHistoryWindows[] = {6, 24, 168};

// The three chart options every live card shows alike.
struct SignalInsightsOptions {
  bool showPrice = true;
  bool showEvents = false;
  bool showTrades = true;
  friend bool operator==(const SignalInsightsOptions&, const SignalInsightsOptions&) = default;
};

struct SignalHistoryChoices {
  SignalHistoryMode mode = SignalHistoryMode::Macd;
  std::string symbol;
  std::string timeframe = "15m";
  int windowHours = 24;
  bool showLegend = true;
  SignalInsightsOptions options;
  friend bool operator==(const SignalHistoryChoices&, const SignalHistoryChoices&) = default;
};

// What is stored, over `defaults`: a mode of another name reads as MACD Profiles, a window
// other than 6, 24 or 168 as 24; a chart option not stored keeps its default.
SignalHistoryChoices readSignalHistoryChoices(platform::PreferenceStore* store,
                                              const std::optional<std::string>& scope,
                                              const SignalHistoryChoices& defaults = {});
// Mode, symbol, timeframe, window, the three options and, when the card owns it, the legend.
void writeSignalHistoryChoices(platform::PreferenceStore* store,
                               const std::optional<std::string>& scope,
                               const SignalHistoryChoices& choices, bool writeLegend);

}  // namespace macd
