// One redraw of the Recent Alerts list at its fullest: 5,000 rows on 100 coins, the coin
// options and the filter for one coin, then the texts of the 50 tiles of one page (message,
// time, conditions and outcome). Goal: at most 3 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "alerts/notices/alert_activity_tile_texts.h"
#include "alerts/notices/alert_entry.h"
#include "alerts/notices/recent_alerts_state.h"
#include "alerts/notices/server_message_format.h"

namespace {

// Turns 5,000 generated alerts into rows once, before the timing starts, and then measures what a
// redraw does with them. Each pass asks for the view of a single coin and sends every entry of it
// through the text formatters. The sizes of the results run into one sum, which is handed to the
// benchmark library at the end of the pass.
alerts::RecentAlertRows fiveThousandRows() {
  nlohmann::json data = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i) {
    // Symbols repeat every 100 rows, so C7USDT, the coin filtered for below, gets rows 7, 107 and
    // so on up to 4907: 50 rows, one full page.
    const auto symbol = "C" + std::to_string(i % 100) + "USDT";
    data.push_back({{"message", "server text " + std::to_string(i)},
                    {"message_code", i % 2 ? "market_collapse_alert" : "strategy_mega_alert"},
                    {"message_params",
                     {{"symbol", symbol},
                      {"timeframe", "1h"},
                      {"direction", "LONG"},
                      {"count", 3},
                      {"status", "ACTIVE"}}},
                    {"symbol", " " + symbol + " "},
                    {"timestamp", "2027-01-03 09:58:00"},
                    {"conditions",
                     {{"confirm_price", 105.5},
                      {"invalid_price", 95.25},
                      {"timeframe", "1h"},
                      {"outcome", "CONFIRMED"},
                      {"outcome_time", "2027-01-03 10:58:00"}}}});
  }
  return alerts::readRecentAlerts(nlohmann::json{{"data", std::move(data)}});
}

void BM_RecentAlertsPage(benchmark::State& state) {
  const auto rows = fiveThousandRows();
  const auto& l10n = texts::localizationsFor(texts::Language::English);
  for (auto _ : state) {
    const auto view = alerts::recentAlertsView(rows, "C7USDT", 1);
    std::size_t length = view.symbols.size();
    for (const auto* row : view.entries) {
      length += alerts::formatServerMessage(l10n, row->entry).size();
      length += alerts::alertTimeOf(row->entry, false).size();
      // An entry without conditions would add only its message and time; the rows made above all
      // carry prices and an outcome.
      if (const auto conditions = alerts::alertConditionsOf(row->entry)) {
        const auto lines = alerts::alertConditionTexts(l10n, *conditions);
        length += lines.confirm.size() + lines.invalidate.size();
        length += alerts::alertOutcomeLabel(l10n, *conditions).text.size();
      }
    }
    // Without this the sum would be unused, and the compiler could drop work that leads to it.
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_RecentAlertsPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
