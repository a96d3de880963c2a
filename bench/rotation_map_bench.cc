// The Rotation Map: one frame of 200 coins over 300 observation times in a 1,280 x 720 view
// scrolled to its newest end (the labels laid out on the first frame, as the widget keeps them),
// and the build of the map from an answer of that size, done once per answer.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/paint/rotation_map_painter.h"
#include "analytics/scanner/rotation/rotation_map_model.h"

namespace {

// Prepares one JSON array of observations for 200 coins and 300 times, shared by both benchmarks,
// and times the two steps from it to a picture. The frame run builds its model before the loop and
// keeps surface, context and label cache from frame to frame. The build run makes and frees a
// whole model in each pass.
constexpr int kCoins = 200;
constexpr int kColumns = 300;

struct Fixture {
  nlohmann::json rotation = nlohmann::json::array();
  std::vector<std::string> rows;
  Fixture() {
    const char* directions[] = {"BULLISH", "BEARISH", "NEUTRAL"};
    for (int coin = 0; coin < kCoins; ++coin)
      rows.push_back("COIN" + std::to_string(coin) + "USDT");
    for (int column = 0; column < kColumns; ++column) {
      char time[32];
      // Columns are 15 minutes apart, 96 to a day: column 299 becomes 2026-03-04T02:45:00Z. Times
      // rise with the column, so the last one is the newest.
      std::snprintf(time, sizeof time, "2026-03-%02dT%02d:%02d:00Z", 1 + column / 96,
                    (column / 4) % 24, (column % 4) * 15);
      for (int coin = 0; coin < kCoins; ++coin) {
        // Each time misses 18 or 19 of the 200 coins; column 0 lacks coins 0, 11, 22 and so on up
        // to 198.
        if ((coin + column) % 11 == 0) continue;  // some empty slots
        rotation.push_back({{"symbol", rows[coin]},
                            {"timestamp", time},
                            {"direction", directions[(coin * 7 + column) % 3]},
                            {"confidence", (coin * 13 + column * 3) % 101},
                            {"event_count", (coin + column) % 9 == 0 ? 1 : 0},
                            {"last_price", 100.5 + coin}});
      }
    }
  }
};

const Fixture& fixture() {
  // Built at the first call and kept until the program ends; later calls return the same object.
  static const Fixture f;
  return f;
}

void BM_RotationMapFrame(benchmark::State& state) {
  const auto model = scanner::buildRotationMap(fixture().rotation, fixture().rows);
  const auto geometry = scanner::paint::RotationMapGeometry::forLayout(false);
  const scanner::paint::RotationMapColours colours;
  scanner::paint::RotationLabelCache labels;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
  cairo_t* cr = cairo_create(surface);
  const double scroll = geometry.maxScroll(model.columns.size(), 1280);
  for (auto _ : state) {
    // The restore below brings back the normal operator; without it the map would be drawn with
    // CLEAR and leave nothing visible.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    scanner::paint::paintRotationMap(cr, model, geometry, colours, scroll, {0, 0, 1280, 720},
                                     labels);
    cairo_surface_flush(surface);
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_RotationMapFrame)->Unit(benchmark::kMillisecond);

void BM_RotationMapBuild(benchmark::State& state) {
  for (auto _ : state) {
    auto model = scanner::buildRotationMap(fixture().rotation, fixture().rows);
    benchmark::DoNotOptimize(model.slots.data());
  }
}
BENCHMARK(BM_RotationMapBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
