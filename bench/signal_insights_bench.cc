// Scanner Signal Insights: an older page merged under the rows on screen (the worker's merge and
// the main loop's share), and one frame of the Trend lanes and of the tiles in a 1,280 x 720 view.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <glib.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "analytics/scanner/insights/signal_insights_layout.h"
#include "analytics/scanner/insights/signal_insights_paint.h"
#include "analytics/scanner/insights/signal_insights_rows.h"
#include "common/layout_rules.h"
#include "platform/json_worker.h"

namespace {

using nlohmann::json;

const char* const kTimeframes[] = {"5m", "15m", "30m", "1h", "2h", "4h", "6h", "8h", "12h", "1d"};

json observation(int i, const char* timeframe) {
  static const char* const kStates[] = {"",         "", "",          "WATCH", "",
                                        "BREAKOUT", "", "CONFIRMED", "",      "FAILED"};
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "2027-01-%02dT%02d:%02d:00Z", 1 + i / 1440 % 28, i / 60 % 24,
                i % 60);
  return {{"timeframe", timeframe},
          {"timestamp", stamp},
          {"timestamp_ms", 1700000000000 + static_cast<std::int64_t>(i) * 60000},
          {"observed_at", stamp},
          {"trend", i % 3 == 0   ? "BULLISH"
                    : i % 3 == 1 ? "BEARISH"
                                 : "NEUTRAL"},
          {"confidence_score", i % 101},
          {"price", 65000.5 + i},
          {"rsi_value", 50.5},
          {"atr", 120.25},
          {"ema_tag", "EMA_BULL"},
          {"macd_tag", "MACD_UP"},
          {"breakout_status", kStates[i % 10]},
          {"breakout_direction", i % 2 ? "LONG" : "SHORT"}};
}

// `count` rows, from time index `from`, over the ten timeframes.
json rows(int from, int count) {
  json out = json::array();
  for (int i = 0; i < count; ++i) out.push_back(observation(from + i / 10, kTimeframes[i % 10]));
  return out;
}

// Arg 0: the worker's merge and sort. Arg 1: the main loop's share once the merged rows are
// back: each lane's zoom, the rows taken in, the rows shown before let go.
void BM_SignalInsightsMerge(benchmark::State& state) {
  const json shown = {{"data", rows(200, 10000)}};
  const json page = {{"data", rows(0, 2000)}, {"has_more_history", true}};
  const std::int64_t before = 1700000000000 + 200 * 60000;
  if (state.range(0) == 0) {
    for (auto _ : state)
      benchmark::DoNotOptimize(scanner::mergeOlderSignalInsights(shown, page, before, 12000));
    return;
  }
  auto context = g_main_context_default();
  auto held = platform::shareReleasedOffMainThread(shown);
  for (auto _ : state) {
    state.PauseTiming();
    auto merged = scanner::mergeOlderSignalInsights(*held, page, before, 12000);
    while (g_main_context_iteration(context, false)) {
    }
    state.ResumeTiming();
    for (int lane = 0; lane < 10; ++lane)
      benchmark::DoNotOptimize(common::zoomForBarCount(merged->oldTimes, merged->newTimes, 2.0));
    held = std::move(merged->answer);
    benchmark::DoNotOptimize(held);
    state.PauseTiming();
    // The next step merges into rows of the same size again.
    held = platform::shareReleasedOffMainThread(shown);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SignalInsightsMerge)->Arg(0)->Unit(benchmark::kMillisecond);
// Each step merges untimed first: a fixed count keeps the run short.
BENCHMARK(BM_SignalInsightsMerge)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// The 1,280 x 720 view a frame is painted into.
struct View {
  View()
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720)),
        cr(cairo_create(surface)) {}
  ~View() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  cairo_surface_t* surface;
  cairo_t* cr;
};

void BM_TrendLanesFrame(benchmark::State& state) {
  // Ten lanes of 600 points each, half the lanes in a 1,280 x 720 view at a time.
  const json data = rows(0, 6000);
  View view;
  cairo_t* cr = view.cr;
  const scanner::InsightsPalette palette;
  // Made once per answer by the view; a frame paints.
  const auto lanes = scanner::trendLanes(data);
  for (auto _ : state) {
    int shown = 0;
    for (const auto& group : lanes.groups)
      for (const auto& lane : group.lanes) {
        if (shown * 132 >= 720) break;
        cairo_save(cr);
        cairo_translate(cr, 46, shown * 132);
        cairo_rectangle(cr, 0, 0, 1234, 132);
        cairo_clip(cr);
        scanner::paintTrendLane(cr, 1234, 132, lane, lanes.times, {1, 0}, palette);
        cairo_restore(cr);
        ++shown;
      }
    cairo_surface_flush(view.surface);
  }
}
BENCHMARK(BM_TrendLanesFrame)->Unit(benchmark::kMillisecond);

void BM_SignalTilesFrame(benchmark::State& state) {
  const json data = rows(0, 6000);
  View view;
  cairo_t* cr = view.cr;
  const scanner::InsightsPalette palette;
  const auto geometry = scanner::tilesGeometry(false);
  const auto tiles = scanner::signalTiles(data);
  for (auto _ : state) {
    cairo_save(cr);
    // The newest end in view, as after a load.
    const double content = scanner::tilesContentWidth(1280, tiles.timestamps.size());
    cairo_rectangle(cr, 0, 0, 1236, 720);
    cairo_clip(cr);
    cairo_translate(cr, -(content - 1236), 0);
    scanner::paintSignalTiles(cr, tiles, geometry, palette);
    cairo_restore(cr);
    cairo_surface_flush(view.surface);
  }
}
BENCHMARK(BM_SignalTilesFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
