// The Market Confirmation answer: 1,000 readings with 8 evidence items each (about 1.5 MB),
// parsed as the worker does (BM_ConfirmationAnswerDecode; the counter apply_ms is the main
// loop's share: the rows taken into the card's answer without copying, the one before handed to a
// worker to free).

#include <benchmark/benchmark.h>
#include <glib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/market_confirmation/confirmation_data.h"
#include "platform/json_worker.h"

namespace {

using nlohmann::json;

const std::string& answerText() {
  static const std::string text = [] {
    const char* timeframes[] = {"5m", "15m", "1h", "4h", "1d"};
    const char* sources[] = {"macd_profile_confirm", "macd_profile_trend", "trend_tracker",
                             "scanner_breakout",     "price_oi_flow",      "market_structure",
                             "td_sequential",        "volume_surge"};
    json data = json::array();
    for (int i = 0; i < 1000; ++i) {
      const bool bullish = i % 3 != 0;
      json evidence = json::array();
      for (int e = 0; e < 8; ++e)
        evidence.push_back({{"source", sources[e]},
                            {"direction", (e + i) % 4 == 0 ? "BEARISH" : "BULLISH"},
                            {"weight", 0.5 + e * 0.125},
                            {"detail", "evidence reading " + std::to_string(i * 8 + e)}});
      data.push_back({{"symbol", "COIN" + std::to_string(100 + i / 5) + "USDT"},
                      {"timeframe", timeframes[i % 5]},
                      {"direction", bullish ? "BULLISH" : "BEARISH"},
                      {"status", i % 4 == 0 ? "CONFIRMED" : "DEVELOPING"},
                      {"confluence_score", 40 + i % 60},
                      {"bullish_confirmations", 3 + i % 4},
                      {"bearish_confirmations", i % 3},
                      {"opposing_confirmations", i % 2},
                      {"higher_timeframe_confirmations", i % 3},
                      {"price", 1234.5678 + i},
                      {"td_context", i % 7 == 0 ? "SETUP_9" : "NONE"},
                      {"source_latest_at", "2027-01-01T10:00:00+00:00"},
                      {"evidence", evidence},
                      {"bullish_score", 70.25},
                      {"bearish_score", 20.5},
                      {"scanner_confidence", 0.82},
                      {"breakout_status", "CONFIRMED"},
                      {"breakout_level", 1250.75},
                      {"macd_agreement", "PARTIAL_BULLISH"},
                      {"macd_bullish_profiles", 3},
                      {"macd_bearish_profiles", 1},
                      {"macd_neutral_profiles", 0},
                      {"price_oi_direction", "UP"},
                      {"price_oi_action", "NEW_LONGS"},
                      {"support_level", 1200.125},
                      {"resistance_level", 1300.875},
                      {"risk_context", "NORMAL"}});
    }
    return json{
        {"data", data}, {"summary_top_limit", 10}, {"last_updated", "2027-01-01T10:00:00+00:00"}}
        .dump();
  }();
  return text;
}

void BM_ConfirmationAnswerDecode(benchmark::State& state) {
  const auto& text = answerText();
  double applied = 0;
  std::int64_t runs = 0;
  // The card's held answer: each new one replaces the one before, which a worker frees.
  std::optional<confirmation::ConfirmationAnswer> held;
  for (auto _ : state) {
    auto parsed = platform::parseJson(text);
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    if (held) confirmation::releaseConfirmationAnswer(std::move(*held));
    held = confirmation::confirmationAnswerFrom(std::move(*parsed));
    parsed = json();
    applied +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    benchmark::DoNotOptimize(held->rows.data());
    // Outside the timing: the worker frees the answer before, as it has long done between two
    // loads of the card (67 s apart), before the next parse.
    if (runs > 1)
      while (!g_main_context_iteration(nullptr, FALSE))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["answer_mb"] = static_cast<double>(text.size()) / 1e6;
  state.counters["apply_ms"] = runs ? applied / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_ConfirmationAnswerDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
