#pragma once
// The averaging primitives and the price overlays built on them: simple and exponential moving
// averages, true range and the two average true ranges, the MA and EMA line sets, BBI, Bollinger
// bands, the Donchian and Keltner channels, and the volume averages. Each is a kernel (memo keys
// "ma", "ema", "bbi", "boll", "dc", "kc", "volume-ma5", "volume-ma10") with a plain function over
// number lists that runs it once.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "indicators/candle_columns.h"
#include "indicators/indicator_series.h"
#include "indicators/series_kernel.h"

namespace indicators {

// Columns of the three-line overlays, in the order upper, middle, lower.
namespace band_columns {
inline constexpr std::size_t kUpper = 0;
inline constexpr std::size_t kMiddle = 1;
inline constexpr std::size_t kLower = 2;
}  // namespace band_columns

struct BollingerBands {
  IndicatorSeries upper, middle, lower;
};
struct DonchianChannel {
  IndicatorSeries upper, middle, lower;
};
struct KeltnerChannel {
  IndicatorSeries upper, middle, lower;
};

IndicatorSeries simpleMovingAverage(std::span<const double> x, int n);
IndicatorSeries exponentialMovingAverage(std::span<const double> x, int n);
double trueRange(std::span<const double> highs, std::span<const double> lows,
                 std::span<const double> closes, std::size_t i);
// Wilder's average true range; as long as the shortest input.
IndicatorSeries averageTrueRange(std::span<const double> highs, std::span<const double> lows,
                                 std::span<const double> closes, int period = 14);
// The same into a list the caller keeps, which is allocated again only when it has to grow.
void averageTrueRange(std::span<const double> highs, std::span<const double> lows,
                      std::span<const double> closes, int period, IndicatorSeries& into);
// The ATR the swing and zone calculations share: the first candle's range as the seed, then each
// true range pulls it by a fourteenth. NaN when m is outside the inputs.
double averageTrueRange14(std::span<const double> highs, std::span<const double> lows,
                          std::span<const double> closes, std::size_t m);

// SMA, respectively EMA, 7, 25 and 99 of the closes.
std::array<IndicatorSeries, 3> movingAverageLines(std::span<const double> closes);
std::array<IndicatorSeries, 3> emaLines(std::span<const double> closes);
IndicatorSeries computeBbi(std::span<const double> closes);
BollingerBands computeBollinger(std::span<const double> closes);
DonchianChannel computeDonchian(std::span<const double> highs, std::span<const double> lows);
KeltnerChannel computeKeltner(std::span<const double> highs, std::span<const double> lows,
                              std::span<const double> closes);

// Single-average kernels over one candle field (the volume averages, and the benchmarks).
std::unique_ptr<SeriesKernel> makeSimpleAverageKernel(CandleField field, int n);
std::unique_ptr<SeriesKernel> makeExponentialAverageKernel(CandleField field, int n);
// Wilder's ATR over the high, low and close columns, as averageTrueRange computes it.
std::unique_ptr<SeriesKernel> makeAverageTrueRangeKernel(int period);

namespace detail {
std::unique_ptr<SeriesKernel> makeMovingAverageKernel(std::string_view memoKey);
}  // namespace detail

}  // namespace indicators
