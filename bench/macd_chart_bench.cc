// The MACD Profiles chart on a full answer: 4,000 rows x 8 profiles with prices, 200 events and
// 50 trades, read into typed columns once. BM_MacdChartBuild makes the series, marked bars,
// scale, event and trade lines and bands (goal: 4 ms); BM_MacdChartFrame paints that chart on a
// 1,280 x 420 image at zoom 1 and 8 (goal: 6 ms); BM_MacdReadoutMeasure measures the readout of
// every bar, eight lines at 560 px, in English and Simplified Chinese (goal: 30 ms).

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/macd/chart/macd_chart_series.h"
#include "analytics/macd/chart/macd_readout.h"
#include "analytics/macd/paint/macd_chart_paint.h"

namespace {

using nlohmann::json;

// Builds one synthetic answer and feeds it to three timed loops: building the chart model,
// painting it, and measuring the readout. The loops share the columns that columns() makes on its
// first call and keeps until exit. The frame and readout loops build their model before timing
// starts, so only painting or measuring is counted. The options and colour set here are shared
// too, so the benchmarks work on the same chart.
const common::ColorSet kColours{common::RisingColor::Green, nullptr};
const macd::MacdChartOptions kOptions{.showPrice = true, .showEvents = true, .showTrades = true};

// Turns a minute count into a UTC text using months of 30 days (43,200 minutes). The last row,
// minute 59,985, becomes 2025-02-12T15:45:00Z. Larger counts would reach 29 and 30 February, and
// past twelve such months the month number would exceed 12.
std::string stamp(int minute) {
  char text[40];
  std::snprintf(text, sizeof text, "2025-%02d-%02dT%02d:%02d:00Z", 1 + minute / 43200,
                1 + (minute / 1440) % 30, (minute / 60) % 24, minute % 60);
  return text;
}

const macd::SignalHistoryColumns& columns() {
  // A function-local static, so the JSON is built and read once however often the library
  // re-enters a benchmark to settle its iteration count. Callers fetch it before their loop to
  // keep that cost out of the timing.
  static const macd::SignalHistoryColumns made = [] {
    const char* directions[] = {"BULLISH", "BEARISH", "NEUTRAL"};
    const char* events[] = {"CONFIRM_LONG", "CONFIRM_SHORT", "EXIT", "PULLBACK", "EARLY_WATCH"};
    json profiles = json::array();
    for (int p = 0; p < 8; ++p) profiles.push_back("profile-" + std::to_string(p + 1));
    json data = json::array(), prices = json::array(), signals = json::array(),
         trades = json::array();
    for (int r = 0; r < 4000; ++r) {
      const int minute = r * 15;
      json row = {{"timestamp", stamp(minute)},
                  {"timestamp_ms", 60000LL * minute},
                  {"macd_profiles", json::object()}};
      // Adding 40 before the modulo by 41 steps back by one, so prev_histogram equals the
      // histogram of the row before. For profile 0, row 1 has -0.19 with a previous value of
      // -0.20. Directions hold for 40 rows in profile 0 and 89 in profile 7, so the profiles turn
      // at different rows.
      for (int p = 0; p < 8; ++p)
        row["macd_profiles"][profiles[p].get<std::string>()] = {
            {"histogram", ((r + p * 13) % 41 - 20) * 0.01},
            {"prev_histogram", ((r + p * 13 + 40) % 41 - 20) * 0.01},
            {"direction", directions[(r / (40 + p * 7) + p) % 3]},
            {"dif", 0.1},
            {"dea", 0.05}};
      data.push_back(std::move(row));
      prices.push_back({{"timestamp", stamp(minute)}, {"close", 60000 + (r % 97) * 3.5}});
    }
    // One event per 20 rows, the last on row 3,980, so the event times match row timestamps
    // exactly.
    for (int e = 0; e < 200; ++e)
      signals.push_back({{"timestamp", stamp(e * 20 * 15)}, {"event", events[e % 5]}});
    // A trade opens every 80 rows and closes 30 rows later, so trades never overlap; the last runs
    // from row 3,920 to row 3,950. The pnl cycles through -1, 0 and 1 to cover loss, flat and
    // gain.
    for (int t = 0; t < 50; ++t)
      trades.push_back({{"entry_time", stamp(t * 80 * 15)},
                        {"exit_time", stamp((t * 80 + 30) * 15)},
                        {"direction", t % 2 ? "LONG" : "SHORT"},
                        {"pnl", t % 3 - 1},
                        {"entry_price", 60000},
                        {"exit_price", 60100},
                        {"exit_reason", "tp"}});
    return macd::signalHistoryColumns({{"profiles", profiles},
                                       {"data", data},
                                       {"price_data", prices},
                                       {"signal_events", signals},
                                       {"trade_events", trades}});
  }();
  return made;
}

void BM_MacdChartBuild(benchmark::State& state) {
  const auto& answer = columns();
  for (auto _ : state) {
    auto model = macd::buildMacdChartModel(answer, kOptions, {0, 3999}, kColours);
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(BM_MacdChartBuild)->Unit(benchmark::kMillisecond);

void BM_MacdChartFrame(benchmark::State& state) {
  const auto& answer = columns();
  // Zoom 1 gives a pan of zero; zoom 8 gives -1,229 x 7 = -8,603 pixels.
  const double zoom = static_cast<double>(state.range(0));
  const auto model = macd::buildMacdChartModel(answer, kOptions, {0, 3999}, kColours);
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 420);
  cairo_t* cr = cairo_create(surface);
  const macd::paint::ChartPalette palette;
  // Zoomed in at the newest end.
  const double panX = -(1280 - 51) * (zoom - 1);
  for (auto _ : state) {
    // The surface is reused, so the white fill wipes the previous frame before the chart is
    // painted over it.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    macd::paint::paintMacdChart(cr, 1280, 420, model, answer.rows, zoom, panX, palette);
    macd::paint::paintMacdCursor(cr, 1280, 420, model, answer.rows, 3990, zoom, panX, palette);
    // Makes cairo finish any pending drawing inside the timed frame.
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_MacdChartFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_MacdReadoutMeasure(benchmark::State& state) {
  const auto& answer = columns();
  const auto language =
      state.range(0) == 0 ? texts::Language::English : texts::Language::SimplifiedChinese;
  const auto model = macd::buildMacdChartModel(answer, kOptions, {0, 3999}, kColours);
  const auto source =
      macd::macdReadoutSource(answer, model, kOptions, texts::localizationsFor(language), kColours);
  for (auto _ : state) {
    // The row count must match the 4,000 rows behind the source. The width passed is 560 - 12 =
    // 548.
    const double height = macd::paint::measureReadoutHeight(source, 4000, 560 - 12, 10);
    benchmark::DoNotOptimize(height);
  }
}
BENCHMARK(BM_MacdReadoutMeasure)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
