// One price-alert check on the main loop: an all-symbol answer of 700 futures tickers read, and
// 200 alerts over 20 watched coins compared with it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alerts/price/alert_price_source.h"
#include "alerts/price/price_alert_check.h"

namespace {

// Times one full check: the ticker text is read, then the alerts are compared with the prices
// found, giving the steps to take. Both inputs are built before the loop, and the text is parsed
// again in each iteration. The prices are dereferenced without a test, so the text built here must
// stay readable.
std::string tickerAnswer(int symbols) {
  std::string body = "[";
  for (int i = 0; i < symbols; ++i) {
    if (i) body += ',';
    body += R"({"symbol":"C)" + std::to_string(i) + R"(USDT","price":")" + std::to_string(100 + i) +
            R"(.125","time":1767225600000})";
  }
  return body + "]";
}

std::vector<alerts::PriceAlertRecord> alertsOver(int coins, int count) {
  std::vector<alerts::PriceAlertRecord> out;
  for (int i = 0; i < count; ++i) {
    alerts::PriceAlertRecord alert;
    alert.id = i + 1;
    alert.symbol = "C" + std::to_string(i % coins);
    alert.enabled = i % 7 != 0;
    alert.armed = i % 3 != 0;
    alert.direction = i % 2 ? "UP" : "DOWN";
    alert.frequency =
        i % 5 ? alerts::PriceAlertFrequency::everyTime : alerts::PriceAlertFrequency::once;
    // Targets cycle from 90.50 to 119.50, while the 20 coins are priced from 100.125 to 119.125,
    // so targets lie on both sides of the prices.
    alert.targetPrice = std::to_string(90 + i % 30) + ".50";
    out.push_back(std::move(alert));
  }
  return out;
}

void BM_PriceAlertCheck(benchmark::State& state) {
  const auto body = tickerAnswer(700);
  const auto alerts = alertsOver(20, 200);
  // Ids start at 1, so these are the alerts made at i = 2 and i = 39.
  const std::set<int> inFlight = {3, 40};
  for (auto _ : state) {
    auto prices = alerts::readTickerPrices(body);
    auto steps = alerts::priceAlertSteps(alerts, *prices, inFlight);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(BM_PriceAlertCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
