// The replay chart's hot paths: a repaint of 2,000 readings with 50 trades at 1,000 × 400 and
// scale 2 after the selection moved (goal: 4 ms) and after a new answer, and a pointer move
// (pick, unchanged-selection check, card placement; goal: 10 µs).

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/paint/replay_chart_painter.h"
#include "analytics/scanner/replay/replay_geometry.h"
#include "analytics/scanner/replay/replay_observations.h"

namespace {

using nlohmann::json;

// Generates an answer of readings five minutes apart, with trades spread over the same span, and
// times two uses of it. The paint runs keep one painter and one surface for all frames, and a flag
// decides whether the series counts as new each time. The pointer run needs only the readings' x
// positions and carries the last pick from move to move.
std::string stampAt(int minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "2024-05-%02dT%02d:%02d:00Z", 1 + minutes / 1440,
                minutes / 60 % 24, minutes % 60);
  return text;
}

json answerOf(int readings, int trades) {
  json answer{{"replay", json::array()}, {"trade_outcomes", json::array()}};
  const char* states[] = {"WATCH", "BREAKOUT", "CONFIRMED", "FAILED"};
  // The stamps stay inside one month: the last of 2,000 readings is minute 9,995, written as
  // 2024-05-07T22:35:00Z.
  for (int i = 0; i < readings; ++i) {
    const double price = 100 + 5 * std::sin(i / 40.0);
    json o{{"price", price},
           {"support_level", price - 2},
           {"resistance_level", price + 2},
           {"confidence_score", i % 101},
           {"timestamp", stampAt(i * 5)}};
    // The first ten of every 25 readings carry a breakout. Reading 55 has 55 % 25 = 5, so it is
    // CONFIRMED (55 / 25 = 2) and LONG (55 / 50 = 1).
    if (i % 25 < 10) {
      o["breakout_status"] = states[(i / 25) % 4];
      o["breakout_direction"] = (i / 50) % 2 ? "LONG" : "SHORT";
    }
    answer["replay"].push_back(o);
  }
  for (int t = 0; t < trades; ++t) {
    // With 2,000 readings and 50 trades, trade 3 enters at 3 * 2000 / 50 * 5 = 600 minutes,
    // exactly the time of reading 120. With no trades the division never runs.
    answer["trade_outcomes"].push_back({{"entry_time", stampAt(t * readings / trades * 5)},
                                        {"entry_price", 101},
                                        {"direction", t % 2 ? "LONG" : "SHORT"}});
  }
  return answer;
}

// `fresh`: every paint draws the pictures again (a new answer, size or style); otherwise only
// the selection moves, as under the pointer.
void paintReplayChart(benchmark::State& state, bool fresh) {
  const json answer = answerOf(2'000, 50);
  const auto observations = scanner::replay::replayObservations(answer);
  const auto trades = scanner::replay::replayTrades(answer);
  auto series = scanner::paint::buildReplayChartSeries(observations, trades);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2'000, 800);
  // The surface has 2,000 x 800 pixels; this scale lets the painter work in units of 1,000 x 400.
  cairo_surface_set_device_scale(surface, 2, 2);
  scanner::paint::ReplayChartPainter painter;
  const scanner::paint::ReplayChartStyle style;
  std::size_t selected = 0;
  for (auto _ : state) {
    if (fresh) ++series.revision;
    cairo_t* cr = cairo_create(surface);
    // The surface is reused, so the last frame is wiped to transparent first. OVER must be back
    // before the painter runs, or its strokes would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    painter.paint(cr, 1'000, 400, series, selected, style);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // With 2,000 observations, steps of 37 reach every one before the selection repeats, as the
    // two share no factor.
    selected = (selected + 37) % observations.size();
  }
  cairo_surface_destroy(surface);
}

void BM_ReplayChartPaint(benchmark::State& state) { paintReplayChart(state, false); }
BENCHMARK(BM_ReplayChartPaint)->Unit(benchmark::kMillisecond);

void BM_ReplayChartFirstPaint(benchmark::State& state) { paintReplayChart(state, true); }
BENCHMARK(BM_ReplayChartFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ReplayPointerMove(benchmark::State& state) {
  const json answer = answerOf(2'000, 0);
  const auto observations = scanner::replay::replayObservations(answer);
  const auto positions = scanner::replay::replayXPositions(observations);
  const scanner::replay::PlotSize frame{1'024, 424};
  const scanner::replay::PlotSize plot{1'000, 400};
  std::optional<scanner::replay::ReplayPick> stored;
  double x = 12;
  int step = 0;
  for (auto _ : state) {
    // Every other move lands where the last one did and must be skipped.
    if (step++ % 2 == 0) x = x >= 1'012 ? 12 : x + 3.7;
    const auto pick = scanner::replay::replayPickAt({x, 200}, frame, positions);
    // An empty pick leaves the stored one in place, and an equal one skips the card placement.
    if (pick && pick != stored) {
      stored = pick;
      benchmark::DoNotOptimize(
          scanner::replay::placeReplayCard(plot, {pick->x, pick->y}, {285, 116}));
    }
    benchmark::DoNotOptimize(stored);
  }
}
BENCHMARK(BM_ReplayPointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
