#pragma once
// The averaging primitives as steps over a small state, shared by the kernels: a running window
// sum, the exponential average, Wilder's smoothing and the true range. A non-finite input never
// poisons later values: a window sum leaves it out and is summed afresh once it has left the
// window; a recursive average starts its warm-up again at the next finite input.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "indicators/derived_series.h"

namespace indicators::steps {

// The value when the condition holds, else +0, by a mask: where the condition is a coin toss a
// branch is mispredicted half the time, and compilers turn a plain select back into a branch.
inline double valueIf(bool condition, double value) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) &
                               (std::uint64_t{0} - static_cast<std::uint64_t>(condition)));
}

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

// Rows from … to − 1 of the same average into values (n >= 1): a full window of finite inputs
// in one tight loop, every other row through the step above.
inline void simpleAverageSteps(WindowSum& s, std::span<const double> x, std::size_t from,
                               std::size_t to, std::size_t n, double share, double* values) {
  WindowSum sum = s;
  for (std::size_t i = from; i < to;) {
    if (i >= n && sum.nonFinite == 0) {
      for (; i < to; ++i) {
        const double change = x[i] - x[i - n];
        if (!std::isfinite(change)) break;
        sum.sum += change;
        values[i] = sum.sum * share;
      }
      if (i == to) break;
    }
    values[i] = simpleAverageStep(sum, x, i, n, share);
    ++i;
  }
  s = sum;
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

struct WilderWeights {
  explicit WilderWeights(std::size_t length)
      : n(length),
        keep(length == 0 ? 0.0 : (static_cast<double>(length) - 1.0) / static_cast<double>(length)),
        share(length == 0 ? 0.0 : 1.0 / static_cast<double>(length)) {}
  std::size_t n;
  double keep;   // (n - 1) / n
  double share;  // 1 / n
};

// Wilder's smoothing: the mean of the first n inputs, then (previous x (n - 1) + x) / n, as
// previous x keep + x x share: no division on the running chain.
inline double wilderStep(Wilder& s, double x, const WilderWeights& w) {
  if (!std::isfinite(x)) {
    s = {};
    return kNoValue;
  }
  if (s.count < w.n) {
    s.value += x;
    if (++s.count < w.n) return kNoValue;
    s.value /= static_cast<double>(w.n);
    return s.value;
  }
  s.value = s.value * w.keep + x * w.share;
  return s.value;
}

// The true range of a candle against the previous close; no value from a non-finite price. The
// larger of equal finite candidates is the same number, so plain maxima, without branches.
inline double trueRangeAgainst(double high, double low, double previousClose) {
  if (!std::isfinite(high) || !std::isfinite(low) || !std::isfinite(previousClose)) return kNoValue;
  const double range = high - low;
  const double up = std::fabs(high - previousClose);
  const double down = std::fabs(low - previousClose);
  return std::max(range, std::max(up, down));
}

}  // namespace indicators::steps
