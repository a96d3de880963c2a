// The MACD Signal Insights card's answer of 2,000 rows x 8 profiles with prices, 200 events and
// 50 trades (about 3 MB): BM_SignalHistoryDecode/0 parses the text and makes the typed columns
// as the worker does once per answer (at most 40 ms); /1 is the main loop's share, the decoded
// answer moved into the card in place of the one shown before (at most 2 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "analytics/macd/signal_history/signal_history_payload.h"

namespace {

using nlohmann::json;

// Generates a signal history answer on a 15-minute grid and measures its way into the card in two
// modes, chosen by the benchmark argument. One mode decodes the JSON text on every iteration. The
// other decodes it once, then times the handover of a ready payload. Rows, prices, events and
// trades all take their times from the same row-to-stamp function, so events and trades fall on
// existing rows.
std::string stamp(int row) {
  const int minutes = row * 15;
  char text[40];
  // Row 1999 is minute 29,985, which gives 2030-01-21T19:45. Days wrap after 28, so stamps rise
  // only up to row 2687; row 2688 would be 1 January again. More rows than that need another date
  // rule.
  std::snprintf(text, sizeof text, "2030-%02d-%02dT%02d:%02d:00.000000+08:00", 1 + minutes / 43200,
                1 + minutes / 1440 % 28, minutes / 60 % 24, minutes % 60);
  return text;
}

json signalHistoryAnswer() {
  const char* const roles[] = {"early", "setup", "confirm", "trend"};
  json profiles = json::array();
  for (int p = 0; p < 8; ++p) profiles.push_back("profile_" + std::to_string(p));
  json rows = json::array();
  json prices = json::array();
  for (int row = 0; row < 2000; ++row) {
    json samples = json::object();
    // The histogram runs from -0.2 to 0.199, so both signs occur, and the previous value has a
    // slightly different cycle.
    for (int p = 0; p < 8; ++p)
      samples["profile_" + std::to_string(p)] = {
          {"histogram", 0.001 * ((row * 7 + p) % 400 - 200)},
          {"prev_histogram", 0.001 * ((row * 7 + p) % 390 - 190)},
          {"direction", (row + p) % 3 ? "LONG" : "SHORT"},
          {"role", roles[p % 4]},
          {"dif", 12.3456789 + row * 0.01},
          {"dea", 11.987654321 + row * 0.01},
          {"signal_state", "MACD_BULL_CROSS"}};
    // 900,000 ms is the same 15-minute step as in stamp. The LL suffix makes the product 64-bit;
    // as an int it would overflow from row 2387 on.
    rows.push_back({{"timestamp", stamp(row)},
                    {"timestamp_ms", 1893463200000 + row * 900000LL},
                    {"trend", "BULLISH"},
                    {"confidence_score", 64.5},
                    {"price", 43210.5 + row},
                    {"macd_profiles", std::move(samples)}});
    prices.push_back({{"timestamp", stamp(row)}, {"close", 43210.5 + row}});
  }
  json events = json::array();
  // Events sit on every tenth row, the last on row 1990.
  for (int e = 0; e < 200; ++e)
    events.push_back({{"timestamp", stamp(e * 10)}, {"event", e % 2 ? "CONFIRM_LONG" : "EXIT"}});
  json trades = json::array();
  // Trade 1 enters at row 40 and exits at row 60; the last exit is at row 1980, still inside the
  // 2,000 rows.
  for (int t = 0; t < 50; ++t)
    trades.push_back({{"entry_time", stamp(t * 40)},
                      {"exit_time", stamp(t * 40 + 20)},
                      {"direction", t % 2 ? "LONG" : "SHORT"},
                      {"pnl", t % 3 - 1.5},
                      {"entry_price", 43000.0 + t},
                      {"exit_price", 43100.0 + t},
                      {"exit_reason", "take_profit"}});
  return {{"symbol", "BTCUSDT"},
          {"timeframe", "15m"},
          {"has_more_history", true},
          {"last_updated", stamp(1999)},
          {"available_symbols", {"BTCUSDT", "ETHUSDT", "SOLUSDT"}},
          {"available_timeframes", {"5m", "15m", "1h", "4h"}},
          {"profiles", std::move(profiles)},
          {"data", std::move(rows)},
          {"price_data", std::move(prices)},
          {"signal_events", events},
          {"divergences", json::array()},
          {"trade_events", std::move(trades)}};
}

void BM_SignalHistoryDecode(benchmark::State& state) {
  const std::string text = signalHistoryAnswer().dump();
  state.counters["bytes"] = static_cast<double>(text.size());
  if (state.range(0) == 0) {
    for (auto _ : state) {
      // The payload is local to the pass, so freeing it counts in the time too.
      auto payload = macd::decodeSignalHistoryText(text);
      benchmark::DoNotOptimize(payload);
    }
    return;
  }
  const auto decoded = macd::decodeSignalHistoryText(text);
  // Without a decoded answer there is nothing to hand over, so the run is reported as an error
  // instead of giving a time.
  if (!decoded) {
    state.SkipWithError("the answer did not decode");
    return;
  }
  // This is the only owner, so giving shown a new value also destroys the payload it held.
  auto shown = std::make_shared<const macd::SignalHistoryPayload>(*decoded);
  for (auto _ : state) {
    state.PauseTiming();
    // The move below uses the payload up, so each pass needs its own copy. Copying the columns
    // would outweigh the move, hence the paused timer.
    macd::SignalHistoryPayload arrived = *decoded;
    // From here the time covers the move into a new shared object and the freeing of the previous
    // payload.
    state.ResumeTiming();
    // The card takes the new answer; the one shown before goes.
    shown = std::make_shared<const macd::SignalHistoryPayload>(std::move(arrived));
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_SignalHistoryDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
