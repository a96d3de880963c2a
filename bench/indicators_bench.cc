// The indicator kernels: the chart's default set over a loaded history and on a live tick, and
// single studies over 100,000 candles (among them the ones members add most often), the first
// few beside the Tulip Indicators C functions (those only when the build points VANTYR_TULIP_DIR
// at the sources scripts/make-indicator-fixtures fetches).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "indicators/indicator_catalogue.h"
#include "indicators/macd.h"
#include "indicators/moving_averages.h"
#include "indicators/oscillators.h"
#include "indicators/series_kernel.h"
#include "indicators/trend_overlays.h"

#ifdef VANTYR_WITH_TULIP
extern "C" {
#include "indicators.h"
}
#endif

namespace {

// Feeds a seeded random walk of candles to the indicator kernels and times three patterns of use:
// new kernels over a whole history, one kept kernel run again from the first candle, and kept
// kernels advanced from the last candle on. A kernel gets the columns and the index of the first
// changed candle, where 0 stands for the whole list. Most kernels are looked up by memo key, while
// SMA, EMA, RSI and MACD are made directly. The ATR and the optional Tulip runs bypass the kernels
// and write into lists kept between iterations.
struct Candles {
  std::mt19937_64 random{11};
  std::vector<std::int64_t> time;
  std::vector<double> open, high, low, close, volume;

  explicit Candles(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) append();
  }
  // Grows all six columns together, since an index must name the same candle in each, and leaves
  // it to setLast to replace the zeros.
  void append() {
    time.push_back(static_cast<std::int64_t>(time.size()) * 60'000);
    for (auto* column : {&open, &high, &low, &close, &volume}) column->push_back(0);
    setLast();
  }
  // Rolls the last candle anew, so there must be at least one. A candle opens at the previous
  // close, the first at 100, and the wicks go outside the body: open 100, step 0.4 and wicks 0.2
  // and 0.1 give close 100.4, high 100.6 and low 99.9.
  void setLast() {
    const std::size_t i = close.size() - 1;
    std::uniform_real_distribution<double> step(-1, 1), wick(0, 0.5);
    open[i] = i > 0 ? close[i - 1] : 100.0;
    close[i] = open[i] + step(random);
    high[i] = std::max(open[i], close[i]) + wick(random);
    low[i] = std::min(open[i], close[i]) - wick(random);
    volume[i] = 1000 + 100 * wick(random);
  }
  indicators::CandleColumns view() const { return {time, open, high, low, close, volume}; }
};

std::vector<std::string_view> defaultSetKeys() {
  std::vector<std::string_view> keys;
  // One indicator can list several memo keys, and each key becomes a kernel of its own.
  for (const auto id : indicators::kDefaultIndicatorIds)
    for (const auto key : indicators::indicatorEntry(id).memoKeys) keys.push_back(key);
  return keys;
}

std::vector<std::unique_ptr<indicators::SeriesKernel>> kernelsOf(
    const std::vector<std::string_view>& keys) {
  std::vector<std::unique_ptr<indicators::SeriesKernel>> kernels;
  for (const auto key : keys) kernels.push_back(indicators::makeSeriesKernel(key));
  return kernels;
}

void BM_DefaultSetFull(benchmark::State& state) {
  const Candles candles(1500);
  const auto keys = defaultSetKeys();
  for (auto _ : state) {
    // The kernels are made anew in each iteration, so their construction and destruction count,
    // and no state from an earlier pass is left to reuse.
    for (auto& kernel : kernelsOf(keys))
      benchmark::DoNotOptimize(&kernel->advance(candles.view(), 0));
  }
}
BENCHMARK(BM_DefaultSetFull)->Unit(benchmark::kMicrosecond);

// A live tick: the last candle rewritten by a poll, a new candle every 16th tick.
void tailAdvance(benchmark::State& state, const std::vector<std::string_view>& keys) {
  Candles candles(static_cast<std::size_t>(state.range(0)));
  auto kernels = kernelsOf(keys);
  // Runs the kernels over the whole history before timing starts, so the loop meets only the work
  // of a tick.
  for (auto& kernel : kernels) kernel->advance(candles.view(), 0);
  std::size_t tick = 0;
  for (auto _ : state) {
    // Taken before the append, so the range covers the rewritten candle as well as the new one:
    // with 1,500 candles it is 1499, and on the 16th tick candle 1499 is rewritten and 1500 is
    // added, both at or after that index.
    std::size_t firstDirty = candles.close.size() - 1;
    candles.setLast();
    if (++tick % 16 == 0) candles.append();
    for (auto& kernel : kernels)
      benchmark::DoNotOptimize(&kernel->advance(candles.view(), firstDirty));
  }
}

void BM_DefaultSetTail(benchmark::State& state) { tailAdvance(state, defaultSetKeys()); }
BENCHMARK(BM_DefaultSetTail)->Arg(1500)->Arg(200000)->Unit(benchmark::kMicrosecond);

void BM_EveryKernelTail(benchmark::State& state) {
  const auto keys = indicators::seriesKernelKeys();
  tailAdvance(state, {keys.begin(), keys.end()});
}
BENCHMARK(BM_EveryKernelTail)->Arg(200000)->Unit(benchmark::kMicrosecond);

constexpr std::size_t kLong = 100000;

void fullRun(benchmark::State& state, std::unique_ptr<indicators::SeriesKernel> kernel) {
  const Candles candles(kLong);
  // The same kernel runs in every iteration, and 0 marks all candles as changed, so each pass
  // covers the full list. Building the kernel is not timed.
  for (auto _ : state) benchmark::DoNotOptimize(&kernel->advance(candles.view(), 0));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLong));
}

void BM_Sma(benchmark::State& state) {
  fullRun(state, indicators::makeSimpleAverageKernel(indicators::CandleField::Close, 20));
}
void BM_Ema(benchmark::State& state) {
  fullRun(state, indicators::makeExponentialAverageKernel(indicators::CandleField::Close, 20));
}
void BM_Rsi(benchmark::State& state) { fullRun(state, indicators::makeRsiKernel(14)); }
void BM_Macd(benchmark::State& state) { fullRun(state, indicators::makeMacdKernel()); }
BENCHMARK(BM_Sma)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ema)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rsi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Macd)->Unit(benchmark::kMicrosecond);

// The studies a member adds most often, by memo key, over the same random walk.
void keyedRun(benchmark::State& state, std::string_view key) {
  const Candles candles(static_cast<std::size_t>(state.range(0)));
  auto kernel = indicators::makeSeriesKernel(key);
  for (auto _ : state) benchmark::DoNotOptimize(&kernel->advance(candles.view(), 0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_Bollinger(benchmark::State& state) { keyedRun(state, "boll"); }
void BM_Sar(benchmark::State& state) { keyedRun(state, "sar"); }
void BM_Obv(benchmark::State& state) { keyedRun(state, "obv"); }
void BM_Dmi(benchmark::State& state) { keyedRun(state, "dmi"); }
BENCHMARK(BM_Bollinger)->Arg(kLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sar)->Arg(kLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Obv)->Arg(kLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dmi)->Arg(kLong)->Unit(benchmark::kMicrosecond);

// Wilder's ATR 14 through the plain function, called again into the list it filled before.
void BM_Atr(benchmark::State& state) {
  const Candles candles(static_cast<std::size_t>(state.range(0)));
  indicators::IndicatorSeries atr;
  for (auto _ : state) {
    indicators::averageTrueRange(candles.high, candles.low, candles.close, 14, atr);
    benchmark::DoNotOptimize(atr.data());
    // Makes the compiler treat the written values as used, so it cannot drop the stores of a
    // result nobody reads.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Atr)->Arg(kLong)->Unit(benchmark::kMicrosecond);

#ifdef VANTYR_WITH_TULIP
void tulipRun(benchmark::State& state, const char* name, std::vector<double> options) {
  const Candles candles(kLong);
  const ti_indicator_info* info = ti_find_indicator(name);
  // Tulip writes into buffers the caller provides. Its outputs are no longer than the input, so
  // kLong values each are enough, and the raw pointers in out hold as long as these vectors are
  // not resized.
  std::vector<std::vector<double>> outputs(info->outputs, std::vector<double>(kLong));
  std::vector<double*> out;
  for (auto& o : outputs) out.push_back(o.data());
  // Only the close goes in, which fits the four studies run here: each takes a single input
  // series.
  const double* in[] = {candles.close.data()};
  for (auto _ : state) {
    info->indicator(static_cast<int>(kLong), in, options.data(), out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLong));
}
void BM_Sma_Tulip(benchmark::State& state) { tulipRun(state, "sma", {20}); }
void BM_Ema_Tulip(benchmark::State& state) { tulipRun(state, "ema", {20}); }
void BM_Rsi_Tulip(benchmark::State& state) { tulipRun(state, "rsi", {14}); }
// Tulip reads these in order as the short, long and signal periods.
void BM_Macd_Tulip(benchmark::State& state) { tulipRun(state, "macd", {10, 22, 8}); }
BENCHMARK(BM_Sma_Tulip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ema_Tulip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rsi_Tulip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Macd_Tulip)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
BENCHMARK_MAIN();
