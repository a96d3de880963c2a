// One redraw of the Strategic Opportunity Insights card after a settings change, on the main
// loop: three categories of 500 signals filtered, sorted and counted, and the texts of the first
// screenful of signal cards. Goal: at most 2 ms.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/strategy/signals/signal_card_texts.h"
#include "analytics/strategy/signals/strategy_signals.h"

namespace {

// Every field follows from the index by remainders, so the data is the same on each run. The count
// goes from 0 to 4 around the answer's min_confirmations of 3: signal 2 is below it, signal 3
// meets it.
nlohmann::json signalsAnswer() {
  nlohmann::json answer = {{"min_confirmations", 3}, {"last_updated", "2027-01-03T06:00:00Z"}};
  const char* directions[] = {"LONG", "SHORT", "BULLISH", "sideways"};
  for (const char* category : {"mega", "super", "upcoming"}) {
    // The reference is to the array stored inside the answer, so the appends below fill the result
    // in place.
    auto& list = answer[category] = nlohmann::json::array();
    // Day (1 to 3) and hour (0 to 9) stay single digits, which the fixed zeros in the timestamp
    // text rely on. Together they give 30 distinct timestamps: signals 0 and 30 both get
    // 2027-01-01T00:00:00Z, so a category holds many equal ones.
    for (int i = 0; i < 500; ++i)
      list.push_back({{"symbol", "COIN" + std::to_string(i % 120) + "/USDT"},
                      {"timeframe", i % 2 ? "1h" : "4h"},
                      {"timeframes", {"4h", "15m", "1h"}},
                      {"direction", directions[i % 4]},
                      {"count", i % 5},
                      {"trade_ready", i % 3 == 0},
                      {"early_signal", i % 4 == 0},
                      {"scanner_timestamp", "2027-01-0" + std::to_string(1 + i % 3) + "T0" +
                                                std::to_string(i % 10) + ":00:00Z"},
                      {"price", 100.5 + i},
                      {"quality_score", i % 6},
                      {"rsi_value", 40 + i % 50},
                      {"rsi_cross_candles_ago", i % 2},
                      {"macd_matching_profiles", i % 4},
                      {"ema_tag", "EMA_BULL_STACK"},
                      {"technical_status", "ACTIVE"}});
  }
  return answer;
}

void BM_StrategySignalsRedraw(benchmark::State& state) {
  // Read once off the main loop; only the redraw is measured.
  const auto answer = strategy::readStrategySignalsAnswer(signalsAnswer());
  const texts::AppLocalizations l10n(texts::Language::English);
  constexpr std::size_t kScreenful = 40;
  const strategy::StrategySignalSort sorts[] = {strategy::StrategySignalSort::strongest,
                                                strategy::StrategySignalSort::newest,
                                                strategy::StrategySignalSort::symbol};
  // Chooses the settings of a pass. The remainders by 3, 4 and 2 repeat after 12 passes; turn 5,
  // for example, takes the symbol sort, the strength at index 1 and ALL. As 2 divides 4, BULLISH
  // meets only the strengths at indexes 0 and 2, and ALL those at 1 and 3.
  std::size_t turn = 0;
  for (auto _ : state) {
    strategy::StrategySignalSettings settings;
    settings.sort = sorts[turn % 3];
    settings.minimumStrength = strategy::kMinimumStrengths[turn % 4];
    settings = strategy::applyQuickFilter(answer, settings, turn % 2 ? "ALL" : "BULLISH");
    ++turn;
    const auto view = strategy::strategySignalsView(answer, settings);
    auto summary = strategy::filterSummaryLine(l10n, settings, view.symbolFilter);
    benchmark::DoNotOptimize(summary);
    // A filtered view can hold fewer signals than a screenful, so the size is checked before an
    // entry is dereferenced.
    for (std::size_t i = 0; i < view.shown.size() && i < kScreenful; ++i) {
      const auto& signal = *view.shown[i];
      auto steps = strategy::confirmationPipeline(l10n, signal, settings.category);
      auto chips = strategy::confluenceEvidence(l10n, signal, settings.category);
      // Joining the four texts lets a single DoNotOptimize below keep them all in use.
      auto facts = strategy::timeframesFact(signal) +
                   strategy::strengthHint(l10n, signal.strength) +
                   strategy::directionLabel(l10n, signal) +
                   strategy::signalExpansionKey(settings.category, signal);
      benchmark::DoNotOptimize(steps);
      benchmark::DoNotOptimize(chips);
      benchmark::DoNotOptimize(facts);
    }
  }
}
BENCHMARK(BM_StrategySignalsRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
