/*
 * Maps each view mode to its text and back.
 */
#include "analytics/macd/signal_history/signal_history_mode.h"

namespace macd {

std::string_view signalHistoryModeName(SignalHistoryMode mode) {
  switch (mode) {
    case SignalHistoryMode::Breadth:
      return "breadth";
    case SignalHistoryMode::Signals:
      return "signals";
    case SignalHistoryMode::Macd:
      return "macd";
  }
  // Reached only by a value outside the enumerators.
  return "macd";
}

// Searches through signalHistoryModeName, so both directions share one spelling; a new mode must
// also join this list.
std::optional<SignalHistoryMode> signalHistoryModeNamed(std::string_view name) {
  for (auto mode :
       {SignalHistoryMode::Breadth, SignalHistoryMode::Signals, SignalHistoryMode::Macd})
    if (signalHistoryModeName(mode) == name) return mode;
  return std::nullopt;
}

}  // namespace macd
