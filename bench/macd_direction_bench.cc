// One rebuild of the MACD Profiles view's analysis row and legend on a full answer: 4,000 rows ×
// 8 profiles, read into typed columns once on the worker when it arrived. BM_MacdDirectionAnalysis
// runs the analysis, makes the four pills' texts and the legend's entries (goal: 1 ms).

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/macd/direction/direction_pills.h"
#include "analytics/macd/direction/macd_direction_analysis.h"
#include "analytics/macd/legend/legend_entries.h"

namespace {

using nlohmann::json;

const macd::SignalHistoryColumns& columns() {
  static const macd::SignalHistoryColumns made = [] {
    const char* roles[] = {"early", "setup", "confirm", "trend", "", "", "", ""};
    const char* directions[] = {"BULLISH", "BEARISH", "NEUTRAL"};
    json profiles = json::array();
    for (int p = 0; p < 8; ++p) profiles.push_back("profile-" + std::to_string(p + 1));
    json data = json::array();
    for (int r = 0; r < 4000; ++r) {
      json row = {{"timestamp", "2025-03-14T09:45:00Z"}, {"macd_profiles", json::object()}};
      for (int p = 0; p < 8; ++p) {
        const int seed = r / (40 + p * 7) + p;
        json entry = {{"histogram", ((r + p * 13) % 41 - 20) * 0.01},
                      {"prev_histogram", ((r + p * 13 + 40) % 41 - 20) * 0.01},
                      {"direction", directions[seed % 3]},
                      {"dif", 0.1},
                      {"dea", 0.05}};
        if (*roles[p]) entry["role"] = roles[p];
        row["macd_profiles"][profiles[p].get<std::string>()] = std::move(entry);
      }
      data.push_back(std::move(row));
    }
    return macd::signalHistoryColumns({{"profiles", profiles}, {"data", data}});
  }();
  return made;
}

void BM_MacdDirectionAnalysis(benchmark::State& state) {
  const auto& answer = columns();
  const common::ColorSet colours{common::RisingColor::Green, nullptr};
  for (auto _ : state) {
    const auto analysis = macd::analyseMacdDirection(answer);
    auto pills = macd::analysisPills(analysis, texts::Language::English, colours, 0xFF42A5F5);
    auto legend =
        macd::macdLegendEntries(answer.profiles, macd::profileColorMap(answer.profiles, colours),
                                texts::Language::English, true, colours);
    benchmark::DoNotOptimize(pills);
    benchmark::DoNotOptimize(legend);
  }
}
BENCHMARK(BM_MacdDirectionAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
