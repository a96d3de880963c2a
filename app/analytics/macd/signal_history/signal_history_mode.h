#pragma once
// The three views of the MACD Signal Insights card; each asks the server for its own rows.

#include <optional>
#include <string_view>

namespace macd {

enum class SignalHistoryMode { Breadth, Signals, Macd };

// "breadth", "signals", "macd": the request's `mode` and the stored choice.
std::string_view signalHistoryModeName(SignalHistoryMode mode);
// The mode of that exact name; none for any other text.
std::optional<SignalHistoryMode> signalHistoryModeNamed(std::string_view name);

}  // namespace macd
