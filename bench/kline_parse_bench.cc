// One futures klines answer of 1,500 rows (the most one request gives) parsed into candles, as
// every chart load and composite timeframe does. Target: at most 1 ms per answer.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "market_data/rest/kline_parsers.h"

namespace {

std::string klinesAnswer(int rows) {
  std::string body = "[";
  const long long start = 1704067200000;
  for (int i = 0; i < rows; ++i) {
    const double open = 42000.0 + (i % 97) * 3.25;
    fmt::format_to(std::back_inserter(body),
                   "{}[{},\"{:.2f}\",\"{:.2f}\",\"{:.2f}\",\"{:.2f}\",\"{:.3f}\",{},\"{:.5f}\",{},"
                   "\"{:.3f}\",\"{:.5f}\",\"0\"]",
                   i ? "," : "", start + i * 60000LL, open, open + 12.5, open - 9.75, open + 4.1,
                   1234.567 + i, start + i * 60000LL + 59999, 52345678.9 + i, 9100 + i, 600.125 + i,
                   25400000.25 + i);
  }
  return body + "]";
}

void BM_KlineParse(benchmark::State& state) {
  const std::string body = klinesAnswer(1500);
  for (auto _ : state) {
    auto candles = market_data::parseBinanceKlines(body);
    if (!candles || candles->size() != 1500) state.SkipWithError("the answer did not parse");
    benchmark::DoNotOptimize(candles);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_KlineParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
