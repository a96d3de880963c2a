#pragma once
// Order-book messages shaped as the exchange sends them, shared by the depth benchmarks and the
// soak: a 2 x 1,000-level snapshot around 60,000 and diffs of 10 levels a side near the top.

#include <fmt/format.h>

#include <cstdint>
#include <random>
#include <string>

namespace bench {

inline std::string depthSnapshotText(int64_t lastUpdateId = 1000) {
  std::string bids, asks;
  for (int i = 0; i < 1000; ++i) {
    const char* comma = i ? "," : "";
    bids += fmt::format(R"({}["{:.1f}","{:.3f}"])", comma, 60000.0 - 0.1 * (i + 1), 1.0 + i % 7);
    asks += fmt::format(R"({}["{:.1f}","{:.3f}"])", comma, 60000.0 + 0.1 * i, 1.0 + i % 5);
  }
  return fmt::format(R"({{"lastUpdateId":{},"E":1,"T":1,"bids":[{}],"asks":[{}]}})", lastUpdateId,
                     bids, asks);
}

// One "depthUpdate" (U first, u final, pu previous) of levels within `spread` ticks of the top;
// a quarter of them emptied.
inline std::string depthDiffText(std::mt19937& random, int64_t first, int64_t final,
                                 int64_t previous, int spread = 300) {
  std::string bids, asks;
  for (int i = 0; i < 10; ++i) {
    const char* comma = i ? "," : "";
    const double q = random() % 4 == 0 ? 0.0 : 0.001 * (random() % 5000 + 1);
    bids +=
        fmt::format(R"({}["{:.1f}","{:.3f}"])", comma, 60000.0 - 0.1 * (1 + random() % spread), q);
    asks += fmt::format(R"({}["{:.1f}","{:.3f}"])", comma, 60000.0 + 0.1 * (random() % spread), q);
  }
  return fmt::format(R"({{"e":"depthUpdate","E":1700000000000,"T":1700000000000,"s":"BTCUSDT",)"
                     R"("U":{},"u":{},"pu":{},"b":[{}],"a":[{}]}})",
                     first, final, previous, bids, asks);
}

}  // namespace bench
