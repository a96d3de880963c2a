// One divergence check cycle's detection: 40 alerts, each with its 200 closed candles tested for
// a confirmed divergence and, with a shorter candle's close, for an early one.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"

namespace {

// Waves of their own length per alert, so the pivots fall differently in each.
market_data::Candles hourlyCandles(int alert, int n) {
  market_data::Candles candles;
  double close = 100;
  for (int i = 0; i < n; ++i) {
    const double open = close;
    close = 100 + 8 * std::sin(i / (6.0 + alert % 9)) + 2 * std::sin(i * 1.3 + alert);
    candles.push_back({1'800'000'000'000 + i * 3'600'000LL, open, std::max(open, close) + 0.6,
                       std::min(open, close) - 0.6, close, 5});
  }
  return candles;
}

void BM_RsiDivergenceCycle(benchmark::State& state) {
  std::vector<market_data::Candles> alerts;
  for (int i = 0; i < 40; ++i) alerts.push_back(hourlyCandles(i, 200));
  for (auto _ : state) {
    for (const auto& closed : alerts) {
      auto confirmed = alerts::findConfirmedRsiDivergences(closed);
      auto early = alerts::findEarlyRsiDivergence(closed, closed.back().close * 0.97);
      benchmark::DoNotOptimize(confirmed);
      benchmark::DoNotOptimize(early);
    }
  }
}
BENCHMARK(BM_RsiDivergenceCycle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
