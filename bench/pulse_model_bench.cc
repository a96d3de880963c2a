// Market Pulse's heat map model for one redraw of a full answer: 250 coins × 10 timeframes, each
// reading with 4 profile details as JSON text. BM_PulseHeatmapModel builds the index, the
// classes, tile texts and tooltips of the all-coins form and both summary sides (goal: 4 ms)
// from the answer as the card holds it: parsed, with its readings' facts and profile lists read
// on a worker when it arrived, which BM_PulseAnswerFacts measures.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "analytics/confirmation/pulse/pulse_summary_rows.h"

namespace {

using nlohmann::json;

const json& pulseAnswer() {
  static const json answer = [] {
    const char* timeframes[] = {"5m", "15m", "30m", "1h", "2h", "4h", "6h", "8h", "12h", "1d"};
    const char* alignments[] = {"BULLISH_ALIGNED", "BEARISH_ALIGNED", "NEUTRAL", "MIXED",
                                "CONFLICT"};
    const char* statuses[] = {"COMPLETE", "COMPLETE", "COMPLETE", "STALE", "SCANNER_ONLY"};
    const char* profiles[] = {"fast", "standard", "slow", "macro"};
    json readings = json::array();
    for (int coin = 0; coin < 250; ++coin) {
      std::string symbol = "C";
      symbol += std::to_string(1000 + coin);
      symbol += "/USDT";
      for (int f = 0; f < 10; ++f) {
        const int seed = coin * 10 + f;
        json details = json::array();
        for (int p = 0; p < 4; ++p)
          details.push_back({{"macd_profile", profiles[p]},
                             {"source_status", p == 3 && seed % 7 == 0 ? "STALE" : "COMPLETE"},
                             {"direction", (seed + p) % 3 ? "BULLISH" : "BEARISH"},
                             {"histogram", (seed % 41 - 20) * 0.0371},
                             {"histogram_delta", (seed % 13 - 6) * 0.00123}});
        const int bull = seed % 3 == 0 ? 4 : seed % 5;
        readings.push_back({{"symbol", symbol},
                            {"timeframe", timeframes[f]},
                            {"source_status", statuses[seed % 5]},
                            {"alignment", alignments[(seed / 3) % 5]},
                            {"alignment_score", 40 + seed % 60 + 0.5},
                            {"confidence_score", seed % 100},
                            {"macd_direction", seed % 2 ? "BULLISH" : "BEARISH"},
                            {"bullish_profiles", bull},
                            {"bearish_profiles", 4 - bull},
                            {"macd_histogram_delta", (seed % 9 - 4) * 0.01},
                            {"technical_status", seed % 4 ? "ALIGNED" : "WATCH"},
                            {"technical_direction", "BULLISH"},
                            {"kdj_tag", "KDJ_BULLISH_ALIGNMENT"},
                            {"bbi_tag", "BBI_ABOVE"},
                            {"scanner_signal_timestamp", "2025-03-04T05:06:07Z"},
                            {"scanner_age_minutes", seed % 120},
                            {"macd_signal_timestamp", "2025-03-04T04:06:07Z"},
                            {"macd_age_minutes", seed % 90},
                            {"profile_details", details.dump()}});
      }
    }
    return json{{"macd_profiles", {"fast", "standard", "slow", "macro"}},
                {"timeframes", timeframes},
                {"last_updated", "2025-03-04T05:10:00Z"},
                {"combined_heatmap", std::move(readings)}};
  }();
  return answer;
}

void BM_PulseHeatmapModel(benchmark::State& state) {
  // The rows are read once, on the worker, as the card's load does; a build indexes them.
  const auto rows = confirmation::readPulseRows(&pulseAnswer());
  for (auto _ : state) {
    const auto index = confirmation::pulseHeatmapIndex(rows);
    auto model =
        confirmation::buildPulseHeatmapModel(index, "ALL", "ALL", texts::Language::English);
    auto bullish = confirmation::buildPulseSummaryRows(index, confirmation::PulseSide::Bullish,
                                                       texts::Language::English);
    auto bearish = confirmation::buildPulseSummaryRows(index, confirmation::PulseSide::Bearish,
                                                       texts::Language::English);
    benchmark::DoNotOptimize(model);
    benchmark::DoNotOptimize(bullish);
    benchmark::DoNotOptimize(bearish);
  }
  state.counters["tiles"] = 2500;
}
BENCHMARK(BM_PulseHeatmapModel)->Unit(benchmark::kMillisecond);

// The worker's part, once per answer.
void BM_PulseAnswerFacts(benchmark::State& state) {
  const json& answer = pulseAnswer();
  for (auto _ : state) {
    auto facts = confirmation::pulseAnswerFacts(&answer);
    benchmark::DoNotOptimize(facts);
  }
}
BENCHMARK(BM_PulseAnswerFacts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
