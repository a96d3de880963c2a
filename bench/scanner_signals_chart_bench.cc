// One frame of the Scanner Signals bar chart: 500 coins ordered and measured, and the visible
// 1,280 px of the 36,000 px plot painted with every bar and label in it. Goal: at most 3 ms.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/signals/scanner_signals_chart.h"
#include "analytics/scanner/signals/scanner_signals_rows.h"

namespace {

// The answer, its rows, the plot width and the image are made once, outside the timing. Each
// iteration then does a full frame: it sorts the rows, builds the chart model, measures the bars
// and paints them. The same surface is painted again on every pass, so allocating it is no part of
// the result.
void BM_ScannerSignalsChartFrame(benchmark::State& state) {
  nlohmann::json answer = {{"symbol", "ALL"}, {"data", nlohmann::json::array()}};
  // The remainders mix the rows: 167 of the 500 are BULLISH (0, 3, ... 498) and the other 333
  // MIXED, the trend the loop sorts by.
  for (int i = 0; i < 500; ++i)
    answer["data"].push_back({{"symbol", "COIN" + std::to_string(i) + "/USDT"},
                              {"trend", i % 3 == 0 ? "BULLISH" : "MIXED"},
                              {"bullish_count", i % 17},
                              {"bearish_count", i % 11},
                              {"neutral_count", i % 5},
                              {"sample_count", 40},
                              {"confidence_score", i % 100}});
  const auto rows = scanner::scannerSignalRows(&answer);
  scanner::SignalChartLook look;
  constexpr double kView = 1280, kHeight = 420;
  const double plot = scanner::signalChartPlotWidth(rows.size(), kView);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kView), kHeight);
  cairo_t* cr = cairo_create(surface);
  for (auto _ : state) {
    // rows is const, so each pass sorts from the same starting order and not from an already
    // sorted list.
    const auto model = scanner::scannerSignalsChartModel(
        scanner::sortScannerSignalRows(rows, "MIXED"), "MIXED", look);
    const auto geometry = common::paint::barChartGeometry(model, plot, kHeight);
    // Half the plot is passed as the offset, about 18,000 of the 36,000 px, so the painted stretch
    // has bars on both sides of it.
    common::paint::paintBarChart(cr, model, geometry, plot / 2, kView);
    // Cairo may hold drawing back; the flush completes it before the pixels are read.
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_ScannerSignalsChartFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
