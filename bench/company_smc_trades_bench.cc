// The company SMC trade book's list on a large book: 5,000 rows made searchable (their search
// texts in the member's language), a direction filter, a search and a sort by the status label,
// then one page of 50. BM_CompanySmcTradesVisible: goal at most 4 ms.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/smc/company/company_smc_trades.h"

namespace {

// Every value follows from the row number alone, so each run measures the same book.
smc::CompanySmcTradesAnswer book() {
  const char* symbols[] = {"BTCUSDT", "ETHUSDT", "SOLUSDT", "XRPUSDT", "DOGEUSDT"};
  const char* statuses[] = {"TP", "SL", "TIME_LIMIT"};
  nlohmann::json open = nlohmann::json::array(), waiting = nlohmann::json::array(),
                 closed = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i) {
    nlohmann::json row = {{"id", i},
                          {"symbol", symbols[i % 5]},
                          {"timeframe", i % 3 == 0 ? "1h" : "15m"},
                          {"direction", i % 2 == 0 ? "LONG" : "SHORT"},
                          {"setup_time", "2024-05-01 13:45:00"},
                          {"fill_time", "2024-05-01 15:00:30"},
                          {"limit_price", 64000.5 + i},
                          {"stop_price", 63000.25 + i},
                          {"target_price", 66000.75 + i},
                          {"exit_time", "2024-05-02 01:00:00"},
                          {"exit_price", 65000.0 + i},
                          {"r_multiple", (i % 7) - 3.0}};
    // Of each ten rows one is open, one waiting and eight closed: 500, 500 and 4,000. Open rows
    // have even numbers and so are all LONG; waiting rows have odd ones and are all SHORT.
    if (i % 10 == 0) {
      row["status"] = "OPEN";
      open.push_back(row);
    } else if (i % 10 == 1) {
      row["status"] = "PENDING";
      waiting.push_back(row);
    } else {
      // The timeframe also turns on i % 3, so the closed 1h rows are exactly the TP ones: row 3 is
      // TP on 1h, row 2 TIME_LIMIT on 15m.
      row["status"] = statuses[i % 3];
      closed.push_back(row);
    }
  }
  return smc::readCompanySmcTrades(
      {{"enabled", true}, {"open", open}, {"waiting", waiting}, {"closed", closed}});
}

void BM_CompanySmcTradesVisible(benchmark::State& state) {
  // Read once before the loop, so parsing the JSON stays out of the timing.
  const auto answer = book();
  for (auto _ : state) {
    // Built anew in each pass, so its cost counts in the result.
    smc::CompanySmcTradeIndex index(answer, texts::Language::English);
    smc::CompanySmcTradeView view;
    // LONG matches 2,500 rows: the 500 open and 2,000 of the closed.
    view.chooseFilter("direction", "LONG");
    view.changeSearch("usdt");
    view.tapHeader("status");
    auto page = smc::companySmcTradePage(view, index.visible(view));
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_CompanySmcTradesVisible)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
