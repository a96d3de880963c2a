// The Trend Tracker's Coins view over 300 coins with 72-point score lines:
// BM_TrendTrackerRebuild taps a status chip and makes what the view draws again: the visible
// rows with their card models, both chip rows and the filter summary (at most 1 ms).
// BM_TrendSparklinePaint paints one 72-point line at 600 x 32 with a point highlighted (at most
// 0.1 ms).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "analytics/trend/coins/trend_coin_card.h"
#include "analytics/trend/coins/trend_coin_filter.h"
#include "analytics/trend/paint/trend_sparkline_painter.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "trend_bench_answer.h"

namespace {

using nlohmann::json;

const char* const kLifecycles[] = {"accelerating", "emerging", "confirmed", "exhausting"};

// The shared answer with its stages spread and a fresh live reading on every coin.
json coinsAnswer() {
  json answer = trend_bench::trackerAnswer();
  int coin = 0;
  for (auto& row : answer["data"]) {
    row["lifecycle"] = kLifecycles[coin % 4];
    row["lifecycle_age_minutes"] = coin % 30;
    row["live_velocity"] = 6.2;
    row["live_acceleration"] = 1;
    ++coin;
  }
  trend::boundTrendTrackerAnswer(answer);
  return answer;
}

void BM_TrendTrackerRebuild(benchmark::State& state) {
  const json answer = coinsAnswer();
  const auto& english = texts::localizationsFor(texts::Language::English);
  const common::ColorSet colours;
  trend::TrendTrackerPreferences preferences;
  preferences.directionFilter = "LONG";
  std::size_t shown = 0;
  for (auto _ : state) {
    preferences.statusFilter = trend::tappedChipFilter(preferences.statusFilter, "strong");
    auto lifecycles = trend::trendLifecycleChips(&answer, preferences, english.language(), colours);
    auto statuses = trend::trendStatusChips(&answer, preferences, english.language(), colours);
    auto summary = trend::trendFilterSummary(preferences, &answer, english.language());
    const auto rows = trend::visibleTrendRows(&answer, preferences);
    // The collection makes its first screenful of cards; the rest as the member scrolls.
    for (std::size_t i = 0; i < rows.size() && i < 12; ++i)
      shown += trend::buildTrendRowModel(*rows[i], preferences.windowHours, english, colours)
                   .items.size();
    benchmark::DoNotOptimize(lifecycles);
    benchmark::DoNotOptimize(statuses);
    benchmark::DoNotOptimize(summary);
  }
  benchmark::DoNotOptimize(shown);
  state.SetLabel("300 coins, a status chip tapped");
}
BENCHMARK(BM_TrendTrackerRebuild)->Unit(benchmark::kMillisecond);

void BM_TrendSparklinePaint(benchmark::State& state) {
  const json answer = coinsAnswer();
  const auto values = trend::sparklineValues(answer["data"][7]);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 32);
  cairo_t* cr = cairo_create(surface);
  const trend::paint::SparklineColours colours;
  for (auto _ : state) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    trend::paint::paintTrendSparkline(cr, 600, 32, values, colours, 40);
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  state.SetLabel("72 points at 600 x 32");
}
BENCHMARK(BM_TrendSparklinePaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
