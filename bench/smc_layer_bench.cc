// The smart-money layer of one price-panel frame: 200 setups on 5,000 candles with 300 in view,
// placed on the bars, made into boxes, lines, labels and footprints and painted on a 1,280 × 720
// image. BM_SmcLayerFrame: goal at most 1.5 ms.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/smc/paint/smc_layer_paint.h"
#include "chart/model/candle_store.h"

namespace {

// Sets up a candle store, a zoomed time scale and a list of setups once, then times building the
// layer and painting it. Setups and candles share one time grid, candle i being at i * kStep,
// which is how a setup's times land on bars. The panel geometry ties the parts together: it holds
// the price range and a pointer to the time scale, and both the build and the paint use it.
constexpr int kCandles = 5000;
constexpr int kShown = 300;
constexpr int kSetups = 200;
constexpr double kWidth = 1280, kHeight = 720;
// The 64-bit type matters: the last candle is at about 4.5 billion ms, more than an int holds.
constexpr std::int64_t kStep = 900'000;  // 15 minutes

std::vector<smc::SmcOverlaySetup> setups() {
  const char* statuses[] = {"TP", "SL", "TIME_LIMIT", "EXPIRED", "OPEN"};
  std::vector<smc::SmcOverlaySetup> out;
  for (int i = 0; i < kSetups; ++i) {
    // Multiplying before dividing keeps the spacing at 24.8 candles on average. s runs from 20 to
    // 4955, so the earliest time used, s - 10, and the latest, s + 12, both stay on existing
    // candles.
    const int s = 20 + i * (kCandles - 40) / kSetups;
    const bool isLong = i % 2 == 0;
    const double limit = 100 + (i % 13);
    // Setup 0 is a long with limit 100, stop 99 and target 103; setup 1 is a short with limit 101,
    // stop 102 and target 98.
    nlohmann::json setup = {{"signal_time_ms", s * kStep},
                            {"limit", limit},
                            {"stop", isLong ? limit - 1 : limit + 1},
                            {"target", isLong ? limit + 3 : limit - 3},
                            {"direction", isLong ? "LONG" : "SHORT"},
                            {"status", statuses[i % 5]},
                            {"exit_time_ms", (s + 12) * kStep},
                            {"expires_time_ms", (s + 8) * kStep},
                            {"order_block_time_ms", (s - 6) * kStep},
                            {"gap_time_ms", (s - 4) * kStep},
                            {"gap_low", limit + 0.2},
                            {"gap_high", limit + 0.6},
                            {"break_swing_time_ms", (s - 10) * kStep},
                            {"break_level", limit + 1.5},
                            {"sweep_time_ms", (s - 8) * kStep},
                            {"sweep_price", limit - 1.5}};
    // i % 5 == 4 is the OPEN status, which has no exit; the field goes before the setup is read.
    if (i % 5 == 4) setup.erase("exit_time_ms");
    out.push_back(smc::readSmcOverlaySetup(setup));
  }
  return out;
}

void BM_SmcLayerFrame(benchmark::State& state) {
  chart::CandleStore store;
  std::vector<market_data::Candle> candles;
  for (int i = 0; i < kCandles; ++i)
    candles.push_back({i * kStep, 100, 101.0 + i % 7, 99.0 - i % 5, 100.5, 1});
  store.setCandles(candles);
  chart::TimeScale time;
  chart::paint::PanelGeometry g;
  g.width = kWidth;
  g.height = kHeight;
  g.reservedRight = 64;
  g.labelWidth = 56;
  g.timeAxisHeight = 28;
  // The setups' prices lie between 97 and 115, so all of them fit this range.
  g.range = {90, 120};
  // Half a bar is added at each end, so the first and last candles have their full width. The plot
  // width is read here, so the geometry's sizes must be set before.
  time.setAxis(kCandles, -0.5, kCandles - 0.5, g.plotWidth());
  // 300 candles in view at the newest end.
  const double scale = double(kCandles) / kShown;
  // The scale is 5000 / 300, about 16.67. Moving left by 15.67 plot widths puts the right end of
  // the axis at the plot's right edge.
  time.setTransform(scale, -(scale - 1) * g.plotWidth());
  g.time = &time;
  const chart::paint::ChartStyle style;
  chart::paint::TextPainter text("DejaVu Sans");
  const auto all = setups();
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kWidth), int(kHeight));
  cairo_t* cr = cairo_create(surface);
  // The bar range is 4700 to 4999. Of the 200 setups, 11 have their signal in it (189 to 199).
  const chart::paint::PricePanelLayerInput in{
      &store, &g, kCandles - kShown, kCandles - 1, 11, &style, texts::Language::English, &text};
  for (auto _ : state) {
    // All setups are passed on every frame, so the cost of dealing with those out of view is
    // included.
    const auto layer = smc::paint::buildSmcLayer(all, in);
    benchmark::DoNotOptimize(layer->footprints().data());
    layer->paint(cr, g, text);
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_SmcLayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
