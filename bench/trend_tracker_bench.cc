// The Trend Tracker's answer of 300 coins with 72-point score lines (about 2 MB):
// BM_TrendTrackerAnswer/0 parses and bounds it as the worker does (at most 30 ms);
// /1 ranks both sides and makes their rows as the main loop does (at most 2 ms).

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_rankings.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "platform/json_worker.h"
#include "trend_bench_answer.h"

namespace {

using nlohmann::json;

using trend_bench::trackerAnswer;

void BM_TrendTrackerAnswer(benchmark::State& state) {
  const json answer = trackerAnswer();
  const std::string text = answer.dump();
  const common::ColorSet colours;
  const auto& english = texts::localizationsFor(texts::Language::English);
  json bounded = answer;
  trend::boundTrendTrackerAnswer(bounded);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      auto parsed = platform::parseJson(text);
      trend::boundTrendTrackerAnswer(*parsed);
      benchmark::DoNotOptimize(parsed);
    } else {
      std::size_t made = 0;
      for (auto side : {"LONG", "SHORT"})
        for (const auto* row : trend::rankedSideRows(&bounded, side))
          made += trend::buildRankingRow(*row, 6, english, colours).metrics.size();
      benchmark::DoNotOptimize(made);
    }
  }
  state.SetLabel(state.range(0) == 0 ? "decode " + std::to_string(text.size()) + " bytes"
                                     : "rank and rows");
}
BENCHMARK(BM_TrendTrackerAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
