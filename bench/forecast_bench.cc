// The Market Forecast's answer: a 5 MB list answer of 50 coins at three horizons with full
// evidence, decoded as the worker does (BM_ForecastAnswerDecode; the counter apply_ms is the
// main loop's share, folding it into the card's state), and its records prepared, filtered,
// grouped and paged for one redraw (BM_ForecastPrepare).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/forecast/forecast_records.h"

namespace {

using nlohmann::json;

// Builds one synthetic list answer as JSON text and times two stages of handling it. Nested
// evidence rows make up most of the text, which is dumped once and shared by both benchmarks. The
// first parses the text in each timed iteration and measures the folding into a query with its own
// clock while the library's timer is paused. The second parses and folds once before its loop,
// then times the page preparation on that same query. All figures follow from the coin, horizon
// and row numbers, so every run gets identical input.
json evidence(int seed, int rows) {
  json folds = json::array();
  for (int i = 0; i < rows; ++i)
    folds.push_back({{"fold", i},
                     {"brier", 0.6 + (seed % 7) * 0.001 + i * 1e-4},
                     {"baseline_brier", 0.61},
                     {"return_mae_pct", 0.42 + i * 1e-3},
                     {"no_change_mae_pct", 0.44},
                     {"interval_coverage", 0.79 + (i % 5) * 0.01},
                     {"samples", 1200 + i},
                     {"window", "2024-01-01T00:00:00Z/2024-03-01T00:00:00Z"},
                     {"checks", {"HELDOUT_SAMPLES", "FOLD_STABILITY", "INTERVAL_COVERAGE"}}});
  return folds;
}

// The text is built on the first call and kept for the process, because the library can call a
// benchmark function several times while it settles on an iteration count. Both benchmarks ask for
// it before their loops, so building it is never timed.
const std::string& answerText() {
  static const std::string text = [] {
    json data = json::array();
    for (int coin = 0; coin < 50; ++coin) {
      const std::string symbol = "COIN" + std::to_string(100 + coin) + "USDT";
      for (const int horizon : {30, 60, 240}) {
        // The horizons are multiples of 5, so only the coin decides seed % 5 and with it the UP
        // probability. Coin 3 at 30 minutes gives seed 39, remainder 4 and UP 0.5, the highest
        // value made; coin 0 gives 0.3.
        const int seed = coin * 3 + horizon;
        data.push_back(
            {{"symbol", symbol},
             {"horizon_minutes", horizon},
             {"status", "SHADOW"},
             {"forecast_contract", "candle-forecast-v2"},
             {"model_quality", coin % 3 == 0 ? "PROMISING" : "NO_EDGE"},
             {"probabilities",
              {{"UP", 0.3 + (seed % 5) * 0.05}, {"DOWN", 0.25}, {"SIDEWAYS", 0.2}}},
             {"price_range", {{"low", 100.5}, {"median", 102.25}, {"high", 104.0}}},
             {"reference_price", 102.0},
             {"source_at_ms", 1'740'787'200'000LL},
             {"target_at_ms", 1'740'787'200'000LL + horizon * 60'000LL},
             {"validation",
              {{"brier", 0.6},
               {"baseline_brier", 0.61},
               {"interval_coverage", 0.81},
               {"folds", evidence(seed, 52)}}},
             {"forward_validation", {{"folds", evidence(seed + 1, 25)}}},
             {"forward_policy_validation", {{"folds", evidence(seed + 2, 25)}}},
             {"reliability_metrics", {{"bins", evidence(seed + 3, 20)}}},
             {"trade_risks",
              {{{"book_key", "balanced_intraday:cross:relaxed"},
                {"trade_id", seed},
                {"timeframe", "15m"},
                {"direction", "LONG"},
                {"rates", {{"stop_first", 0.3}, {"target_first", 0.5}, {"unresolved", 0.2}}}}}},
             {"shadow_baseline",
              {{"live_book", {{"available", true}, {"book_key", "live"}}},
               {"books", {{"live", {{"groups", {{"all", {{"trades", 12}}}}}}}}}}}});
      }
    }
    return json{{"data", data},
                {"horizons", {30, 60, 240}},
                {"facets", {{"symbols", json::array()}}},
                {"status", "SHADOW"}}
        .dump();
  }();
  return text;
}

void BM_ForecastAnswerDecode(benchmark::State& state) {
  const auto& text = answerText();
  double applied = 0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    auto answer = std::make_shared<const json>(json::parse(text));
    state.PauseTiming();
    forecast::ForecastQuery query;
    query.fullView = true;
    query.book = "live";
    // The library's timer is paused here, so the folding is measured by this clock alone and
    // reaches the report only through apply_ms.
    const auto start = std::chrono::steady_clock::now();
    forecast::applyForecastAnswer(query, std::move(answer));
    applied +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    benchmark::DoNotOptimize(query);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["answer_mb"] = static_cast<double>(text.size()) / 1e6;
  // An average per iteration; the check keeps a run without iterations from dividing by zero.
  state.counters["apply_ms"] = runs ? applied / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_ForecastAnswerDecode)->Unit(benchmark::kMillisecond);

void BM_ForecastPrepare(benchmark::State& state) {
  forecast::ForecastQuery query;
  query.fullView = true;
  forecast::applyForecastAnswer(query, std::make_shared<const json>(json::parse(answerText())));
  // Coins 3, 8, 13 and so on reach .5 with UP, while DOWN and SIDEWAYS stay below it everywhere,
  // so a fifth of the records has a probability this high.
  query.minimumProbability = ".5";
  query.pageSize = 25;
  for (auto _ : state) {
    auto page = forecast::prepareForecastPage(query);
    benchmark::DoNotOptimize(page.pageSymbols);
  }
}
BENCHMARK(BM_ForecastPrepare)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
