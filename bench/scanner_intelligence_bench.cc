// The Scanner Intelligence answer: 5,000 leaderboard rows, 20,000 rotation cells and 2,000
// confluence rows (about 4 MB). BM_ScannerIntelligenceDecode parses, cuts and indexes it as the
// worker does; the counter main_ms is the main loop's share (the answer taken into the state,
// the one before handed to a worker to free). BM_ScannerLeaderRows selects one redraw's rows:
// the leaderboard of each side, the rotation of its coins and the confluence of the filter.

#include <benchmark/benchmark.h>
#include <glib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/intelligence_index.h"
#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "platform/json_worker.h"

namespace {

using nlohmann::json;

json answerObject() {
  const char* directions[] = {"BULLISH", "BEARISH", "NEUTRAL"};
  json leaderboard = json::array(), rotation = json::array(), confluence = json::array();
  for (int i = 0; i < 5000; ++i)
    leaderboard.push_back({{"symbol", "COIN" + std::to_string(i) + "/USDT"},
                           {"direction", directions[i % 3]},
                           {"confidence", 40 + i % 60},
                           {"stability", (i % 100) / 100.0},
                           {"early_count", i % 5},
                           {"watch_count", i % 4},
                           {"breakout_count", i % 7},
                           {"confirmed_count", std::to_string(i % 9)},
                           {"failed_count", i % 3},
                           {"opportunity_score", 55.5 + i % 40},
                           {"latest_event", "BREAKOUT"},
                           {"latest_timeframe", "15m"},
                           {"last_price", 1234.5678 + i},
                           {"observed_at", "2027-01-01T10:00:00+00:00"}});
  for (int i = 0; i < 20000; ++i)
    rotation.push_back({{"symbol", "COIN" + std::to_string(i % 200) + "/USDT"},
                        {"timestamp", "2027-01-01T" + std::to_string(10 + i / 200 % 10) + ":" +
                                          std::to_string(10 + i % 50) + ":00+00:00"},
                        {"direction", directions[i % 3]},
                        {"confidence", 50 + i % 50},
                        {"event_count", i % 3},
                        {"last_price", 100.25 + i}});
  for (int i = 0; i < 2000; ++i)
    confluence.push_back({{"symbol", "COIN" + std::to_string(i % 500) + "/USDT"},
                          {"timeframe", i % 2 ? "15m" : "1h"},
                          {"direction", directions[i % 3]},
                          {"confidence", 60 + i % 40},
                          {"indicators", {"macd", "rsi", "volume"}},
                          {"aligned_timeframes", {"5m", "15m", "1h"}},
                          {"observed_at", "2027-01-01T10:00:00+00:00"}});
  return {{"view", "leaders"},
          {"symbol", "ALL"},
          {"timeframe", "15m"},
          {"available_timeframes", {"5m", "15m", "30m", "1h", "4h"}},
          {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
          {"leaderboard", leaderboard},
          {"rotation", rotation},
          {"confluence", confluence},
          {"funnel", {{"early", 10}}}};
}

const std::string& answerText() {
  static const std::string text = answerObject().dump();
  return text;
}

void BM_ScannerIntelligenceDecode(benchmark::State& state) {
  // The main loop's context, so that an answer let go is freed on a worker as in the card.
  g_main_context_acquire(nullptr);
  const auto& text = answerText();
  double mainLoop = 0;
  std::int64_t runs = 0;
  scanner::ScannerIntelligenceCardState card;
  for (auto _ : state) {
    // The worker: parsed, cut and read once.
    auto held = scanner::holdIntelligenceAnswer(std::move(*platform::parseJson(text)));
    scanner::prepareIntelligenceAnswer(*held);
    state.PauseTiming();
    // The main loop: the answer taken into the state, the one before let go.
    const auto start = std::chrono::steady_clock::now();
    card.answer = std::shared_ptr<const json>(held, &held->object);
    card.index = std::shared_ptr<const scanner::IntelligenceIndex>(held, &held->index);
    held.reset();
    mainLoop +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    benchmark::DoNotOptimize(card.answer.get());
    // Outside the timing: the worker frees the answer before, as between two loads 73 s apart.
    if (runs > 1)
      while (!g_main_context_iteration(nullptr, FALSE))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.ResumeTiming();
  }
  g_main_context_release(nullptr);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["answer_mb"] = static_cast<double>(text.size()) / 1e6;
  state.counters["main_ms"] = runs ? mainLoop / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_ScannerIntelligenceDecode)->Unit(benchmark::kMillisecond);

void BM_ScannerLeaderRows(benchmark::State& state) {
  auto held = scanner::holdIntelligenceAnswer(answerObject());
  scanner::prepareIntelligenceAnswer(*held);
  scanner::ScannerIntelligenceCardState card;
  card.answer = std::shared_ptr<const json>(held, &held->object);
  card.index = std::shared_ptr<const scanner::IntelligenceIndex>(held, &held->index);
  card.leaderLimit = 9999;  // all rows: the most the views select
  card.rotationSymbolFilter = "ALL";
  std::size_t rows = 0;
  for (auto _ : state) {
    card.direction = "BULLISH";
    rows = scanner::leaderRows(card).size();
    card.direction = "BEARISH";
    rows += scanner::leaderRows(card).size();
    card.direction = "ALL";
    rows += scanner::rotationExportRows(card).size();
    rows += scanner::symbolFilteredRows(card, "confluence").size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ScannerLeaderRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
