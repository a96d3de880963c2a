// The polling spread: within ±20 % of the period, to the microsecond, never below 1 µs, and a
// period of zero or less untouched.

#include "common/time/jitter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Jitter, Spread) {
  const struct {
    std::chrono::microseconds period;
    double r;
    std::chrono::microseconds spread;
  } cases[] = {{30s, 0.0, 24s}, {30s, 0.5, 30s}, {30s, 0.999999, 35'999'988us},
               {30s, 1.0, 36s}, {0us, 0.9, 0us}, {-5s, 0.0, -5s},
               {1us, 0.0, 1us}, {3us, 0.0, 2us}, {7us, 0.75, 8us}};
  for (const auto& c : cases)
    EXPECT_EQ(common::jitterDuration(c.period, c.r), c.spread) << c.period.count() << " " << c.r;
  for (int i = 0; i < 100; ++i) {
    const auto drawn = common::jitterDuration(30s);
    EXPECT_GE(drawn, 24s);
    EXPECT_LE(drawn, 36s);
  }
}

}  // namespace
