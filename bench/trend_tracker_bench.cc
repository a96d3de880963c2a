// The Trend Tracker's answer of 300 coins with 72-point score lines (about 2 MB):
// BM_TrendTrackerAnswer/0 parses and bounds it as the worker does (at most 30 ms);
// /1 ranks both sides and makes their rows as the main loop does (at most 2 ms).

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_rankings.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "platform/json_worker.h"

namespace {

using nlohmann::json;

const char* const kStatuses[] = {"building",      "strong", "steady",
                                 "counter_trend", "fading", "flipped"};

json trackerAnswer() {
  json rows = json::array();
  for (int coin = 0; coin < 300; ++coin) {
    json series = json::array();
    for (int point = 0; point < 72; ++point)
      series.push_back(
          {{"value", (point * 7 + coin) % 200 - 100},
           {"timestamp", "2026-01-01T00:" + std::to_string(10 + point % 50) + ":00.000000+00:00"},
           {"price", 1.25 * coin + point * 0.01}});
    rows.push_back({{"symbol", "C" + std::to_string(coin) + "USDT"},
                    {"side", coin % 2 ? "LONG" : "SHORT"},
                    {"value", coin % 2 ? coin % 100 : -(coin % 100)},
                    {"intraday_direction", coin % 2 ? "LONG" : "SHORT"},
                    {"status", kStatuses[coin % 6]},
                    {"lifecycle", "emerging"},
                    {"previous_lifecycle", "dormant"},
                    {"lifecycle_age_minutes", 12},
                    {"aligned", coin % 3 == 0},
                    {"strength_change", coin % 30 - 15},
                    {"trend", "UP"},
                    {"hold_minutes", 90},
                    {"trend_velocity", 4.5},
                    {"live_fresh", true},
                    {"confidence", 64},
                    {"confirmation_count", 3},
                    {"strongest_timeframe", "15m"},
                    {"detected_timeframe", "5m"},
                    {"higher_timeframe_side", "AGREE"},
                    {"trend_age_minutes", 40},
                    {"price_change_pct", 1.5},
                    {"series", std::move(series)},
                    {"peak", 90},
                    {"trough", -20},
                    {"flips", 2}});
  }
  return {{"data", std::move(rows)},
          {"summary_top_limit", 10},
          {"rising", 150},
          {"falling", 150},
          {"last_updated", "2026-01-01T00:00:00Z"}};
}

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
