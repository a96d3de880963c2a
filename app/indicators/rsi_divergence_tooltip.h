#pragma once
// The tooltip of an RSI divergence marker: a header, the story's lines from the latest candle to
// the earliest, and a footer, in the member's language.

#include <cstdint>
#include <functional>
#include <string>

#include "common/texts/app_localizations.h"
#include "indicators/candle_columns.h"
#include "indicators/rsi_divergence.h"

namespace indicators {

struct DivergenceTooltipContext {
  std::string symbol;     // the active coin tab's, else the chart's
  std::string timeframe;  // the active timeframe
  // The chart's time-axis label of a candle's open time, the year left out.
  std::function<std::string(std::int64_t openTimeMs)> timeLabel;
};

// Empty when the candles' open times and closes differ in length. Reads open times, closes,
// highs and lows.
std::string describeRsiDivergence(const DivergenceTooltipContext& context,
                                  const RsiDivergenceSignal& signal, const CandleColumns& candles,
                                  const texts::AppLocalizations& texts);

}  // namespace indicators
