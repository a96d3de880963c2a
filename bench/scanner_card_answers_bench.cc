// What the two scanner cards do on the main loop with an answer decoded on a worker: Signal
// Insights with a day of readings on twelve timeframes every five minutes, Scanner Signals with
// 500 coins. BM_ScannerCardAnswers/0 and /1: each at most 2 ms.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/insights/signal_insights_load.h"
#include "analytics/scanner/signals/scanner_signals_load.h"

namespace {

using nlohmann::json;

const char* const kTimeframes[] = {"1m", "3m", "5m", "15m", "30m", "1h",
                                   "2h", "4h", "6h", "8h",  "12h", "1d"};

json insightsAnswer() {
  json rows = json::array();
  const long long start = 1767225600000;
  for (int step = 0; step < 24 * 12; ++step)
    for (const char* timeframe : kTimeframes)
      rows.push_back({{"timestamp_ms", start + step * 300000LL},
                      {"timestamp", "2026-01-01T00:00:00Z"},
                      {"timeframe", timeframe},
                      {"trend", step % 3 ? "BULLISH" : "BEARISH"},
                      {"confidence_score", step % 100},
                      {"breakout_state", "fresh"},
                      {"price", 65000.5 + step}});
  return {{"symbol", "BTC/USDT"},
          {"window_hours", 24},
          {"has_more_history", true},
          {"data", std::move(rows)},
          {"latest_by_timeframe", json::object()}};
}

json signalsAnswer() {
  json rows = json::array();
  for (int coin = 0; coin < 500; ++coin)
    rows.push_back({{"symbol", "C" + std::to_string(coin) + "/USDT"},
                    {"trend", coin % 2 ? "BULLISH" : "MIXED"},
                    {"bullish_count", coin % 7},
                    {"bearish_count", coin % 5},
                    {"neutral_count", coin % 3},
                    {"sample_count", 15},
                    {"confidence_score", 61.5},
                    {"price", 1.25 * coin},
                    {"timeframe", "1h"}});
  return {{"symbol", "ALL"}, {"data", std::move(rows)}, {"last_updated", "2026-01-01T00:00:00Z"}};
}

void BM_ScannerCardAnswers(benchmark::State& state) {
  const bool insights = state.range(0) == 0;
  const json answer = insights ? insightsAnswer() : signalsAnswer();
  for (auto _ : state) {
    state.PauseTiming();
    json copy = answer;  // the worker's decode hands over a fresh tree
    state.ResumeTiming();
    if (insights) {
      auto kept = scanner::keptSignalInsightsAnswer(
          scanner::readSignalInsightsAnswer(std::move(copy)), "BTC/USDT", true);
      benchmark::DoNotOptimize(kept);
      state.PauseTiming();
      kept.reset();
      state.ResumeTiming();
    } else {
      auto kept = scanner::scannerSignalsAnswerFor(std::move(copy), "ALL");
      benchmark::DoNotOptimize(kept);
      state.PauseTiming();
      kept = json();
      state.ResumeTiming();
    }
  }
  state.SetLabel(insights ? "signal insights" : "scanner signals");
}
// Copying the answer takes far longer than the work measured: a fixed count keeps the run short.
BENCHMARK(BM_ScannerCardAnswers)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
