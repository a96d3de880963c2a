#pragma once
// The oscillator maths behind the sub-panels: RSI, StochRSI, KDJ, DMI with ADX, OBV and MAOBV,
// the Williams VIX Fix with its high-fear flag, BRAR and the awesome oscillator. Each is a kernel
// (memo keys "rsi", "stochrsi", "kdj", "dmi", "obv", "maobv", "wvf", "brar", "ao") with a plain
// function over number lists that runs it once.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "indicators/indicator_series.h"
#include "indicators/series_kernel.h"

namespace indicators {

struct StochRsiLines {
  IndicatorSeries k, d;
};
struct KdjLines {
  IndicatorSeries k, d, j;
};
struct DmiLines {
  IndicatorSeries plusDi, minusDi, adx;
};
struct WvfLines {
  IndicatorSeries values;
  IndicatorSeries highFear;  // 1 high fear, 0 not, NaN no flag (counts as not high fear)
};
struct BrarLines {
  IndicatorSeries ar, br;
};

// Column order of the kernels' series: the record's members in the order above (StochRSI k, d;
// KDJ k, d, j; DMI plusDi, minusDi, adx; WVF values, highFear; BRAR ar, br; RSI lines 6, 12, 24).

IndicatorSeries computeRsi(std::span<const double> closes, int period = 14);
std::array<IndicatorSeries, 3> computeRsiLines(std::span<const double> closes);
StochRsiLines computeStochRsi(std::span<const double> closes);
KdjLines computeKdj(std::span<const double> highs, std::span<const double> lows,
                    std::span<const double> closes);
DmiLines computeDmi(std::span<const double> highs, std::span<const double> lows,
                    std::span<const double> closes);
IndicatorSeries computeObv(std::span<const double> closes, std::span<const double> volumes);
IndicatorSeries computeMaobv(std::span<const double> obv);
WvfLines computeWvf(std::span<const double> closes, std::span<const double> lows);
BrarLines computeBrar(std::span<const double> opens, std::span<const double> highs,
                      std::span<const double> lows, std::span<const double> closes);
IndicatorSeries computeAo(std::span<const double> highs, std::span<const double> lows);

// Building blocks: the plain average of n entries when all are present, and Wilder's smoothing
// over the present entries only.
IndicatorSeries nullAwareAverage(std::span<const double> series, int n);
IndicatorSeries wilderAverage(std::span<const double> series, int n);

// One RSI line of the closes (the benchmarks, and the divergence detector's RSI 14).
std::unique_ptr<SeriesKernel> makeRsiKernel(int period);

namespace detail {
std::unique_ptr<SeriesKernel> makeOscillatorKernel(std::string_view memoKey);
}  // namespace detail

}  // namespace indicators
