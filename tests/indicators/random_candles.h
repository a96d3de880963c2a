#pragma once
// Random-walk candles as columns, with the two edits a live chart makes: the last candle rewritten
// and new candles appended.

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "indicators/candle_columns.h"

namespace indicators_test {

struct RandomCandles {
  explicit RandomCandles(std::uint64_t seed) : random(seed) {}

  std::mt19937_64 random;
  std::vector<std::int64_t> time;
  std::vector<double> open, high, low, close, volume;

  double uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
  }

  // One candle after the last close (or a rewrite of the last one).
  void setRow(std::size_t i) {
    const double previous = i > 0 ? close[i - 1] : 100.0;
    open[i] = previous;
    close[i] = previous + uniform(-1.2, 1.2);
    high[i] = std::max(open[i], close[i]) + uniform(0, 0.8);
    low[i] = std::min(open[i], close[i]) - uniform(0, 0.8);
    volume[i] = std::round(uniform(100, 10000));
    time[i] = 1'700'000'000'000 + static_cast<std::int64_t>(i) * 60'000;
  }
  void append(std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = close.size();
      for (auto* column : {&open, &high, &low, &close, &volume}) column->push_back(0);
      time.push_back(0);
      setRow(i);
    }
  }

  indicators::CandleColumns view() const { return {time, open, high, low, close, volume}; }

  // What the kernels' tight loops leave them for, on at least 2,600 candles: a flat stretch after
  // a volatile one (a window of zero range), prices and a volume that are not numbers, and a
  // candle whose high is below its low.
  void roughen() {
    for (std::size_t i = 400; i < 460; ++i) close[i] = close[i - 1] + (i % 2 ? 40.0 : -40.0);
    for (std::size_t i = 460; i < 520; ++i) open[i] = high[i] = low[i] = close[i] = close[459];
    close[900] = NAN;
    for (std::size_t i = 1500; i < 1503; ++i) high[i] = NAN;
    volume[1700] = INFINITY;
    low[2000] = -INFINITY;
    std::swap(high[2300], low[2300]);
  }
};

}  // namespace indicators_test
