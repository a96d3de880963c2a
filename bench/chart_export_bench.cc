// The chart image export of a 1,920 x 1,080 chart at pixel ratio 2: the main loop's part (the
// chart's widgets drawn afresh onto a 3,840 x 2,160 image over the background) and the
// worker's part (the PNG encoding of that image). Runs under a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>

#include "bench_candles.h"
#include "chart/model/my_chart_state.h"
#include "chart/paint/chart_image.h"
#include "chart/ui/chart_capture.h"
#include "chart/ui/my_chart_view.h"

namespace {

using indicators::ChartIndicatorId;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kRatio = 2;
constexpr common::Argb kBackground = 0xFF0B0E11;

// One chart on screen: 2,000 candles with averages and bands, in an off-screen window.
struct ShownChart {
  ShownChart() {
    state = chart::MyChartState::create({});
    state->setScreen({kWidth, kHeight, 1.0});
    chart::PriceCandlesAnswer answer;
    answer.symbol = "BTC/USDT";
    answer.timeframe = "1m";
    answer.data = bench::wavyMinuteCandles(2000);
    state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                             ChartIndicatorId::Boll, ChartIndicatorId::Volume};
    state->applyCandleResponse(std::move(answer), std::nullopt);
    state->preferencesLoaded = true;
    view = std::make_unique<chart::ui::MyChartView>(state, texts::Language::English,
                                                    chart::ui::ChartForm::Section);
    // The watch list stands beside the chart from 1,000 px: the window leaves the chart itself
    // 1,920 px.
    window.set_size_request(kWidth + static_cast<int>(chart::kWatchListPanelWidth), kHeight);
    window.add(*view);
    window.show_all();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto* boundary = chart::ui::captureBoundaryOf(state->chartCaptureKey);
    int settled = 0;
    while (std::chrono::steady_clock::now() < until && settled < 50) {
      while (Glib::MainContext::get_default()->iteration(false)) {
      }
      auto* panel = view->pricePanel();
      const bool ready = panel && panel->frame().geometry.usable() && boundary &&
                         boundary->get_allocated_width() >= kWidth;
      settled = ready ? settled + 1 : 0;
      g_usleep(10'000);
    }
  }
  ~ShownChart() { state->dispose(); }

  std::shared_ptr<chart::MyChartState> state;
  Gtk::OffscreenWindow window;
  std::unique_ptr<chart::ui::MyChartView> view;
};

bool haveDisplay() {
  static const bool ok = [] {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    Gtk::Main::init_gtkmm_internals();
    return true;
  }();
  return ok;
}

void BM_ExportCapture(benchmark::State& bench) {
  if (!haveDisplay()) return bench.SkipWithError("no display");
  ShownChart chart;
  int width = 0, height = 0;
  for (auto _ : bench) {
    auto surface =
        chart::ui::renderCaptureBoundary(chart.state->chartCaptureKey, kRatio, kBackground);
    if (!surface) return bench.SkipWithError("the chart is not laid out");
    width = cairo_image_surface_get_width(surface->get());
    height = cairo_image_surface_get_height(surface->get());
  }
  bench.counters["image_width"] = width;
  bench.counters["image_height"] = height;
}
BENCHMARK(BM_ExportCapture)->Unit(benchmark::kMillisecond);

void BM_ExportEncode(benchmark::State& bench) {
  if (!haveDisplay()) return bench.SkipWithError("no display");
  ShownChart chart;
  auto surface =
      chart::ui::renderCaptureBoundary(chart.state->chartCaptureKey, kRatio, kBackground);
  if (!surface) return bench.SkipWithError("the chart is not laid out");
  std::size_t bytes = 0;
  for (auto _ : bench) {
    auto png = chart::paint::encodePng(surface->get());
    if (!png) return bench.SkipWithError("encoding failed");
    bytes = png->size();
  }
  bench.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportEncode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
