#pragma once
// The averaging primitives as steps over a small state, shared by the kernels: a running window
// sum, the exponential average, Wilder's smoothing and the true range. A non-finite input never
// poisons later values: a window sum leaves it out and is summed afresh once it has left the
// window; a recursive average starts its warm-up again at the next finite input.

#include <cmath>
#include <cstddef>
#include <span>

#include "indicators/derived_series.h"

namespace indicators::steps {

struct WindowSum {
  double sum = 0;
  std::size_t nonFinite = 0;  // non-finite inputs inside the window
};

// Entry i of the simple moving average of length n (n >= 1) over x; rows before n - 1 and rows
// whose window holds a non-finite input have no value.
inline double simpleAverageStep(WindowSum& s, std::span<const double> x, std::size_t i,
                                std::size_t n, double share) {
  const double in = x[i];
  const double out = i >= n ? x[i - n] : 0.0;
  if (std::isfinite(in) && std::isfinite(out)) [[likely]] {
    s.sum += in - out;  // one addition on the running chain
  } else {
    if (std::isfinite(in)) {
      s.sum += in;
    } else {
      ++s.nonFinite;
    }
    if (std::isfinite(out)) {
      s.sum -= out;
    } else if (--s.nonFinite == 0) {
      s.sum = 0;
      for (std::size_t k = i + 1 - n; k <= i; ++k) s.sum += x[k];
    }
  }
  if (i + 1 < n || s.nonFinite > 0) return kNoValue;
  // Times the reciprocal rather than a division: the same mean to the last bit or so, at a
  // fraction of the cost on long histories.
  return s.sum * share;
}

inline double simpleAverageStep(WindowSum& s, std::span<const double> x, std::size_t i,
                                std::size_t n) {
  return simpleAverageStep(s, x, i, n, 1.0 / static_cast<double>(n));
}

struct Exponential {
  double value = 0;
  double seedSum = 0;
  std::size_t count = 0;  // finite inputs since the last (re)start, up to n
};

struct ExponentialWeights {
  explicit ExponentialWeights(std::size_t length)
      : n(length), k(2.0 / (static_cast<double>(length) + 1.0)), keep(1.0 - k) {}
  std::size_t n;
  double k;
  double keep;
};

// The exponential average: seeded by the mean of the first n inputs, then x k + e (1 - k).
inline double exponentialStep(Exponential& s, double x, const ExponentialWeights& w) {
  if (!std::isfinite(x)) {
    s = {};
    return kNoValue;
  }
  if (s.count < w.n) {
    s.seedSum += x;
    if (++s.count < w.n) return kNoValue;
    s.value = s.seedSum / static_cast<double>(w.n);
    return s.value;
  }
  s.value = x * w.k + s.value * w.keep;
  return s.value;
}

struct Wilder {
  double value = 0;
  std::size_t count = 0;  // finite inputs since the last (re)start, up to n
};

// Wilder's smoothing: the mean of the first n inputs, then (previous x (n - 1) + x) / n.
inline double wilderStep(Wilder& s, double x, std::size_t n) {
  if (!std::isfinite(x)) {
    s = {};
    return kNoValue;
  }
  const double length = static_cast<double>(n);
  if (s.count < n) {
    s.value += x;
    if (++s.count < n) return kNoValue;
    s.value /= length;
    return s.value;
  }
  s.value = (s.value * (length - 1.0) + x) / length;
  return s.value;
}

// The true range of a candle against the previous close; no value from a non-finite price.
inline double trueRangeAgainst(double high, double low, double previousClose) {
  if (!std::isfinite(high) || !std::isfinite(low) || !std::isfinite(previousClose)) return kNoValue;
  const double range = high - low;
  const double up = std::fabs(high - previousClose);
  const double down = std::fabs(low - previousClose);
  return range >= up ? (range >= down ? range : down) : (up >= down ? up : down);
}

}  // namespace indicators::steps
