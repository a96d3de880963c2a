/*
 * Works out how long to wait for the next reload and which window or timeframe fits, from the
 * arguments alone.
 */
#include "analytics/macd/signal_history/signal_history_timing.h"

#include <algorithm>

#include "common/markets/scanner_timeframes.h"
#include "market_data/timeframe.h"

namespace macd {

std::chrono::milliseconds delayToNextBar(std::string_view timeframe,
                                         std::chrono::system_clock::time_point now,
                                         std::chrono::milliseconds offset) {
  using std::chrono::milliseconds;
  const auto bar =
      std::chrono::duration_cast<milliseconds>(market_data::timeframeDuration(timeframe));
  const auto since = std::chrono::duration_cast<milliseconds>(now.time_since_epoch());
  const auto intoBar = since % bar;
  // With 15m bars and an 18 s offset, 5 s into a bar waits 13 s, and 14 min 50 s into it waits 10
  // + 18 = 28 s. At exactly 18 s the wait is a whole bar.
  const auto delay = intoBar < offset ? offset - intoBar : bar - intoBar + offset;
  // The upper limit matters when the offset is longer than the bar; the inner max keeps the limits
  // in the order clamp requires.
  return std::clamp(delay, milliseconds(1000), std::max(bar, milliseconds(1000)));
}

int fitSignalHistoryWindow(std::string_view timeframe, int windowHours) {
  if (common::timeframeFitsWindow(timeframe, windowHours)) return windowHours;
  // Ascending, so the smallest window that fits wins: twelve 4h bars need 48 hours, which gives
  // 168.
  for (int hours : {6, 24, 168})
    if (common::timeframeFitsWindow(timeframe, hours)) return hours;
  return 168;
}

std::optional<std::string> fittedSignalHistoryTimeframe(std::string_view timeframe, int windowHours,
                                                        std::span<const std::string> available) {
  if (common::timeframeFitsWindow(timeframe, windowHours)) return std::nullopt;
  auto best = common::bestTimeframeForWindow(available, windowHours);
  if (!best || *best == timeframe) return std::nullopt;
  return best;
}

}  // namespace macd
