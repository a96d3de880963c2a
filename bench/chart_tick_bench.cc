// One live tick of a chart: the tail merged into the candle store, the memo of the default
// studies advanced, the visible candle range and the automatic price range recomputed. Target:
// at most 0.5 ms per tick at every history length, so the cost does not grow with the history.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/model/chart_model.h"
#include "chart/viewport/chart_viewport.h"
#include "indicators/indicator_catalogue.h"

namespace {

constexpr std::int64_t kMinute = 60'000;

market_data::Candle candleAt(std::int64_t index, double close) {
  return {index * kMinute, close - 0.3, close + 0.7,
          close - 0.9,     close,       5.0 + static_cast<double>(index % 11)};
}

void BM_ChartTick(benchmark::State& state) {
  const auto count = static_cast<std::int64_t>(state.range(0));
  std::vector<market_data::Candle> history;
  history.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    history.push_back(candleAt(i, 100 + 10 * std::sin(static_cast<double>(i) / 50)));
  }

  chart::ChartModel model;
  model.setScreen({1280, 800, 1.0});
  model.setChartWidth(1280);
  std::vector<std::string> keys;
  for (auto id : indicators::kDefaultIndicatorIds) {
    for (auto key : indicators::indicatorEntry(id).memoKeys) keys.emplace_back(key);
  }
  model.setActiveSeries(keys);
  const auto start = [&] {
    model.setCandles(history);
    const auto viewport =
        chart::initialViewport(model.viewportInputs(), static_cast<int>(count), std::nullopt);
    model.setTransform(chart::matrixScale(viewport.matrix),
                       chart::matrixTranslationX(viewport.matrix));
  };
  start();

  // Three polls move the forming candle, the fourth opens the next one; the history goes back
  // to its length now and then, outside the timing.
  std::int64_t last = count - 1;
  double close = history.back().close;
  std::int64_t tick = 0;
  for (auto _ : state) {
    close += (tick % 2 == 0) ? 0.05 : -0.04;
    if (++tick % 4 == 0) ++last;
    if (last >= count + 4096) {
      state.PauseTiming();
      start();
      last = count;
      state.ResumeTiming();
    }
    const market_data::Candle row = candleAt(last, close);
    model.mergeTail(std::span(&row, 1));
    benchmark::DoNotOptimize(model.priceScale().range());
  }
}

BENCHMARK(BM_ChartTick)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
