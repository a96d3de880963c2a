#pragma once
// The RSI step and Wilder's smoothing over present entries, shared by the oscillator, StochRSI
// and divergence kernels.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "indicators/averaging_steps.h"
#include "indicators/derived_series.h"

namespace indicators::steps {

struct Rsi {
  double previous = 0;
  bool hasPrevious = false;
  std::size_t count = 0;
  double gain = 0;
  double loss = 0;
};

struct RsiWeights {
  explicit RsiWeights(std::size_t length)
      : n(length),
        keep((static_cast<double>(length) - 1.0) / static_cast<double>(length)),
        share(1.0 / static_cast<double>(length)) {}
  std::size_t n;
  double keep;   // (n - 1) / n
  double share;  // 1 / n
};

// Entry of RSI(n) for one close. A non-finite close starts the warm-up again.
inline double rsiStep(Rsi& s, double close, const RsiWeights& w) {
  if (w.n == 0) return kNoValue;
  if (!std::isfinite(close)) {
    s = {};
    return kNoValue;
  }
  if (!s.hasPrevious) {
    s.previous = close;
    s.hasPrevious = true;
    return kNoValue;
  }
  const double change = close - s.previous;
  s.previous = close;
  const double up = change > 0 ? change : 0.0;
  const double down = change < 0 ? -change : 0.0;
  if (s.count < w.n) {
    s.gain += up;
    s.loss += down;
    if (++s.count < w.n) return kNoValue;
    s.gain /= static_cast<double>(w.n);
    s.loss /= static_cast<double>(w.n);
  } else {
    // Wilder's (average x (n - 1) + part) / n, with no division on the running chain.
    s.gain = s.gain * w.keep + up * w.share;
    s.loss = s.loss * w.keep + down * w.share;
  }
  if (s.loss == 0) return s.gain == 0 ? 50.0 : 100.0;
  return std::clamp(100.0 * s.gain / (s.gain + s.loss), 0.0, 100.0);
}

struct WilderPresent {
  double value = 0;
  std::size_t count = 0;
};

// Wilder's smoothing that skips entries without a (finite) value: they stay empty and don't count.
// Like wilderStep, without a division on the running chain.
inline double wilderPresentStep(WilderPresent& s, double x, const WilderWeights& w) {
  if (!std::isfinite(x) || w.n == 0) return kNoValue;
  if (s.count < w.n) {
    s.value += x;
    if (++s.count < w.n) return kNoValue;
    s.value /= static_cast<double>(w.n);
    return s.value;
  }
  s.value = s.value * w.keep + x * w.share;
  return s.value;
}

}  // namespace indicators::steps
