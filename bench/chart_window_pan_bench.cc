// The price chart as a member meets it: the panel column (price panel and two sub-panels) in a
// realized 1920 x 1080 window, 2,000 or 20,000 candles. BM_WindowPanStep: one pan or zoom step
// (as in BM_PanStep) until the window has repainted and the X server has the frame: the cached
// bands painted again and copied to the window. BM_WindowPointerMove: the pointer moves over
// the price panel to the next candle; the cached bands are copied, the cursor band and legend
// drawn. Both need a display (xvfb-run -a build-rel/bench/chart_window_pan_bench).

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench_candles.h"
#include "chart/model/my_chart_state.h"
#include "chart/ui/panel_column.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/chart_zoom.h"
#include "support/screens/widgets.h"

namespace {

using indicators::ChartIndicatorId;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct ChartWindow {
  std::shared_ptr<chart::MyChartState> state;
  std::unique_ptr<Gtk::Window> window;
  GtkWidget* priceArea = nullptr;
  int draws = 0;

  explicit ChartWindow(int n) {
    state = chart::MyChartState::create({});
    state->setScreen({double(kWidth), double(kHeight), 1.0});
    chart::PriceCandlesAnswer answer;
    answer.symbol = "BTC/USDT";
    answer.timeframe = "1m";
    answer.data = bench::wavyMinuteCandles(n);
    state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                             ChartIndicatorId::Boll, ChartIndicatorId::Rsi,
                                             ChartIndicatorId::Macd};
    state->model().setActiveSeries({"ma", "ema", "boll", "rsi", "macd"});
    state->applyCandleResponse(std::move(answer), std::nullopt);
    window = std::make_unique<Gtk::Window>();
    window->set_default_size(kWidth, kHeight);
    auto* column = Gtk::make_managed<chart::ui::PanelColumn>(state, texts::Language::English);
    window->add(*column);
    window->show_all();
    priceArea = support::findWidget(GTK_WIDGET(window->gobj()), "price-area");
    if (priceArea)
      g_signal_connect(priceArea, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, int* d) {
                         ++*d;
                         return FALSE;
                       }),
                       &draws);
    settle(std::chrono::milliseconds(500));
  }

  static void settle(std::chrono::milliseconds span) {
    auto context = Glib::MainContext::get_default();
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) context->iteration(false), g_usleep(1000);
  }

  // What was queued is drawn now, and the X server has done it.
  void frame() {
    auto context = Glib::MainContext::get_default();
    while (context->iteration(false)) {
    }
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(window->get_window()->gobj(), TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_sync(gdk_display_get_default());
  }
};

// The chart of `bench.range(0)` candles drawn in its window, or none (the run says why).
std::unique_ptr<ChartWindow> openChart(benchmark::State& bench) {
  if (!support::ensureGtk()) {
    bench.SkipWithError("no display (run under xvfb-run)");
    return nullptr;
  }
  Gtk::Main::init_gtkmm_internals();
  auto w = std::make_unique<ChartWindow>(static_cast<int>(bench.range(0)));
  if (!w->priceArea || w->draws == 0) {
    bench.SkipWithError("the price panel was not drawn");
    return nullptr;
  }
  return w;
}

void BM_WindowPanStep(benchmark::State& bench) {
  const auto chart = openChart(bench);
  if (!chart) return;
  auto& w = *chart;
  auto& state = *w.state;
  const double plot = chart::plotWidth(state.model().viewportInputs());
  double step = 7;
  int i = 0;
  const int before = w.draws;
  for (auto _ : bench) {
    common::Matrix4 m;
    if (++i % 4 == 0) {
      const chart::ZoomFrame zoom{plot, state.viewport().maxScale, 0.75, 0};
      m = chart::wheelZoomTransform(state.viewport().transform(), (i % 8 == 0) ? -100 : 100,
                                    plot / 2, zoom);
    } else {
      const double tx = chart::matrixTranslationX(state.viewport().transform()) + step;
      if (tx > 0 || tx < plot * (1 - state.viewport().scale())) step = -step;
      m = chart::zoomMatrix(state.viewport().scale(),
                            std::clamp(tx, plot * (1 - state.viewport().scale()), 0.0), 0);
    }
    state.setChartTransform(m, true);
    w.frame();
  }
  bench.counters["draws_per_step"] = double(w.draws - before) / std::max<double>(1, i);
}
BENCHMARK(BM_WindowPanStep)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_WindowPointerMove(benchmark::State& bench) {
  const auto chart = openChart(bench);
  if (!chart) return;
  auto& w = *chart;
  GdkWindow* area = gtk_widget_get_window(w.priceArea);
  const int width = gtk_widget_get_allocated_width(w.priceArea);
  const int height = gtk_widget_get_allocated_height(w.priceArea);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  int i = 0;
  const int before = w.draws;
  for (auto _ : bench) {
    // Back and forth over the plot, a few pixels a move: now and then a new candle.
    const int x = 40 + (i * 5) % (width / 2);
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(area));
    event->motion.x = x;
    event->motion.y = height / 3 + (i % 7);
    event->motion.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    gtk_widget_event(w.priceArea, event);
    gdk_event_free(event);
    ++i;
    w.frame();
  }
  bench.counters["draws_per_move"] = double(w.draws - before) / std::max(1, i);
}
BENCHMARK(BM_WindowPointerMove)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
