#pragma once
// Comparing a study's series with a hand-worked one; NaN stands for an empty entry.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace indicators_test {

inline constexpr double kEmpty = NAN;

inline ::testing::AssertionResult seriesIs(const std::vector<double>& actual,
                                           const std::vector<double>& expected,
                                           double tolerance = 1e-12) {
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << "length " << actual.size() << " vs " << expected.size();
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const bool empty = std::isnan(expected[i]);
    if (std::isnan(actual[i]) != empty ||
        (!empty && !(std::fabs(actual[i] - expected[i]) <= tolerance)))
      return ::testing::AssertionFailure()
             << "entry " << i << ": " << actual[i] << " vs " << expected[i];
  }
  return ::testing::AssertionSuccess();
}

// The first index with a value, or the length when none.
inline std::size_t firstValue(const std::vector<double>& series) {
  std::size_t i = 0;
  while (i < series.size() && std::isnan(series[i])) ++i;
  return i;
}

}  // namespace indicators_test
