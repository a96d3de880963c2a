// Scanner Intelligence's CSV of the longest view: 9,999 rows of 20 columns with quotes, lists and
// objects, as the worker builds it (goal: at most 30 ms).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/export/scanner_export.h"

namespace {

using nlohmann::json;

std::vector<json> rows() {
  std::vector<json> out;
  out.reserve(9999);
  for (int i = 0; i < 9999; ++i) {
    json row = json::object();
    row["symbol"] = "COIN" + std::to_string(i) + "/USDT";
    // 300 times, as the rotation map's columns: each shared by many coins.
    const int minute = (i % 300) * 5;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "2027-01-01T%02d:%02d:00Z", minute / 60, minute % 60);
    row["timestamp"] = stamp;
    row["note"] = "said \"hold\", then =sold";
    row["tags"] = json::array({"breakout", "volume", i});
    row["evidence"] = {{"rsi", 55.5}, {"macd", "up"}};
    for (int c = 0; c < 15; ++c) row["metric_" + std::to_string(c)] = i * 0.25 + c;
    out.push_back(std::move(row));
  }
  return out;
}

void BM_ScannerCsv(benchmark::State& state) {
  const auto data = rows();
  scanner::IntelligenceRows pointers;
  for (const auto& row : data) pointers.push_back(&row);
  const scanner::ScannerCsvContext context{.exportedAtUtc = "2027-01-02T03:04:05.678Z",
                                           .windowHours = 24,
                                           .scope = std::nullopt,
                                           .timeframe = std::string("1h"),
                                           .timeZone = "UTC",
                                           .viewName = "leaders"};
  for (auto _ : state) {
    auto csv = scanner::buildScannerCsv(context, pointers);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_ScannerCsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
