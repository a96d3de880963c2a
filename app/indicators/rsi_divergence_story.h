#pragma once
// The narrative of one RSI divergence that its tooltip tells: the early watch, the confirmation,
// the extreme of the move, the rebound and the candle 24 candles later (or the last one).

#include <cstddef>
#include <optional>
#include <span>

#include "indicators/rsi_divergence.h"

namespace indicators {

struct StoryPoint {
  std::size_t index;
  double price;
  friend bool operator==(const StoryPoint&, const StoryPoint&) = default;
};

struct RsiDivergenceStory {
  std::optional<StoryPoint> earlyWatch;  // price = the candle's close
  double earlyWatchRsi = 0;
  std::optional<StoryPoint> confirmation;  // price = the candle's close
  StoryPoint extreme{0, 0};
  std::optional<StoryPoint> rebound;
  StoryPoint later{0, 0};  // price = the candle's close
  bool laterIsLast = false;
};

RsiDivergenceStory buildRsiDivergenceStory(const RsiDivergenceSignal& signal,
                                           std::span<const double> closes,
                                           std::span<const double> highs,
                                           std::span<const double> lows);

}  // namespace indicators
