#pragma once
// The trend overlays of the price panel: parabolic SAR (0.02, step 0.02, at most 0.2), Supertrend
// (ATR 10, multiplier 3) and Ichimoku (9, 26, 52, shifted by 25). Kernels under the memo keys
// "sar", "supertrend" and "ichimoku", with plain functions that run them once.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "indicators/indicator_series.h"
#include "indicators/series_kernel.h"

namespace indicators {

// Truth columns hold 1 (true), 0 (false) or NaN (no value).
struct ParabolicSarLines {
  IndicatorSeries sar, uptrend;
};
struct SupertrendLines {
  IndicatorSeries line, uptrend;
  IndicatorSeries flipped;  // 1 where the trend changed at that candle, else 0
};
struct IchimokuLines {
  IndicatorSeries tenkan, kijun, spanA, spanB, chikou;
};

ParabolicSarLines computeParabolicSar(std::span<const double> highs, std::span<const double> lows,
                                      std::span<const double> closes);
SupertrendLines computeSupertrend(std::span<const double> highs, std::span<const double> lows,
                                  std::span<const double> closes);
IchimokuLines computeIchimoku(std::span<const double> highs, std::span<const double> lows,
                              std::span<const double> closes);
// (highest high + lowest low) / 2 over the last p candles, from index p − 1 on.
IndicatorSeries periodMidpoint(std::span<const double> highs, std::span<const double> lows,
                               std::size_t count, int p);

namespace detail {
std::unique_ptr<SeriesKernel> makeTrendKernel(std::string_view memoKey);
}  // namespace detail

}  // namespace indicators
