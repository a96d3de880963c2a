#pragma once
// When the signal history card reloads by itself, and which window or timeframe it settles on
// so that a view holds at least 12 bars.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace macd {

// The server publishes a bar a little after it closes.
inline constexpr std::chrono::seconds kSignalHistoryBarOffset{18};
inline constexpr std::chrono::seconds kSignalHistoryQuickRetry{10};
inline constexpr std::chrono::milliseconds kSignalHistoryResumeDelay{1200};

// Until the current bar's start + offset when `now` lies within the offset after that start,
// else until the next bar's start + offset; bars counted from the epoch; at least 1 s and at
// most one bar.
std::chrono::milliseconds delayToNextBar(std::string_view timeframe,
                                         std::chrono::system_clock::time_point now,
                                         std::chrono::milliseconds offset);

// `windowHours` when the timeframe's 12 bars fit in it, else the first of 6, 24 and 168 that
// holds them, else 168.
int fitSignalHistoryWindow(std::string_view timeframe, int windowHours);

// The timeframe to switch to when `timeframe` does not fit the window: the longest of
// `available` that does, unless it is `timeframe` itself; none to keep it.
std::optional<std::string> fittedSignalHistoryTimeframe(std::string_view timeframe, int windowHours,
                                                        std::span<const std::string> available);

}  // namespace macd
