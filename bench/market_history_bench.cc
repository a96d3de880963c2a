// The market-data sub-panels' series: a market history of 5,000 rows (flow and ratio rows)
// placed on 1,400 candles and merged under the exchange's statistics, as a new answer costs
// once per memo miss.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/market/market_series.h"

namespace {

// Makes candle opens, history rows and exchange statistics once, then times two calls: the first
// places the rows on the candles, the second combines that result with the statistics. The same
// symbol and timeframe key labels both inputs and is passed to both calls. Times are in
// milliseconds, and the step is 15 x 60 x 1,000 = 900,000.
constexpr std::int64_t kStep = 900'000;  // 15m
constexpr std::int64_t kT0 = 1'709'251'200'000;

void BM_MarketHistoryAlign(benchmark::State& state) {
  constexpr int kCandles = 1'400;
  constexpr int kRows = 5'000;
  std::vector<std::int64_t> opens;
  for (int i = 0; i < kCandles; ++i) opens.push_back(kT0 + i * kStep);
  const auto end = opens.back() + kStep;
  nlohmann::json flows = nlohmann::json::array();
  nlohmann::json ratios = nlohmann::json::array();
  for (int i = 0; i < kRows / 2; ++i) {
    // Spreads 2,500 rows evenly over the 1,400 candles, 504,000 ms apart, so a candle receives one
    // or two rows. Multiplying before dividing avoids building up rounding error, and the product
    // stays well within 64 bits.
    const auto t = kT0 + (end - kT0) * i / (kRows / 2);
    flows.push_back({{"time_ms", t},
                     {"large_buy", 1000.0 + i},
                     {"large_sell", 900.0 + i},
                     {"large_count", 3},
                     {"large_threshold", 50'000},
                     {"liq_long", 10.0},
                     {"liq_short", 20.0},
                     {"liq_count", 1}});
    ratios.push_back({{"time_ms", t},
                      {"ls_accounts", 1.1},
                      {"ls_top_accounts", 1.2},
                      {"ls_top_positions", 1.3},
                      {"basis_rate", 0.0004}});
  }
  // Trade coverage spans the whole range, while liquidation coverage starts at its midpoint, 700
  // candles in.
  const nlohmann::json answer = {
      {"_for", "BTCUSDT|15m"},
      {"coverage", {{"trades", {{kT0, end}}}, {"liquidations", {{kT0 + (end - kT0) / 2, end}}}}},
      {std::string(chart::market::kFlowRowsKey), flows},
      {std::string(chart::market::kRatioRowsKey), ratios}};
  chart::market::DerivativesData derivatives{"BTCUSDT|15m", market_data::LongShortRatios{},
                                             market_data::StatSeries{}};
  // Only even-numbered candles get a statistic, stamped at the candle's close, which is its open
  // plus one step. The 700 odd ones have none from the exchange.
  for (int i = 0; i < kCandles; i += 2) {
    const auto t = opens[static_cast<std::size_t>(i)] + kStep;
    derivatives.ratios->accounts.push_back({t, 1.0});
    derivatives.ratios->topAccounts.push_back({t, 1.0});
    derivatives.ratios->topPositions.push_back({t, 1.0});
    derivatives.basis->push_back({t, 0.0003});
  }
  for (auto _ : state) {
    const auto history = chart::market::marketHistorySeries(&answer, "BTCUSDT|15m", opens, kStep);
    const auto stats =
        chart::market::marketStatsSeries(&derivatives, "BTCUSDT|15m", "15m", opens, kStep, history);
    benchmark::DoNotOptimize(stats.accountsRatio.data());
  }
}
BENCHMARK(BM_MarketHistoryAlign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
