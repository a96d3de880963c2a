// One pan or zoom step of the price chart with the memo warm, at 2,000 and 20,000 candles: the
// new transform, the visible range, the automatic price range and the repaint of the cached
// band on a 1280 x 720 image surface. The cost follows the visible candles, not the history.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench_candles.h"
#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/chart_zoom.h"

namespace {

using indicators::ChartIndicatorId;

constexpr double kWidth = 1280;
constexpr double kHeight = 720;

std::shared_ptr<chart::MyChartState> panState(int n) {
  auto candles = bench::wavyMinuteCandles(n);
  auto state = chart::MyChartState::create({});
  state->setScreen({kWidth, kHeight, 1.0});
  state->setChartWidth(kWidth);
  chart::PriceCandlesAnswer answer;
  answer.symbol = "BTC/USDT";
  answer.timeframe = "1m";
  answer.data = std::move(candles);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll};
  state->model().setActiveSeries({"ma", "ema", "boll"});
  state->applyCandleResponse(std::move(answer), std::nullopt);
  return state;
}

void BM_PanStep(benchmark::State& bench) {
  auto state = panState(static_cast<int>(bench.range(0)));
  const auto style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  const double plot = chart::plotWidth(state->model().viewportInputs());
  double tx = chart::matrixTranslationX(state->viewport().transform());
  double step = 7;
  int i = 0;
  for (auto _ : bench) {
    // A pan that turns at either end, every fourth step a wheel notch in or out.
    common::Matrix4 m;
    if (++i % 4 == 0) {
      const chart::ZoomFrame frame{plot, state->viewport().maxScale, 0.75, 0};
      m = chart::wheelZoomTransform(state->viewport().transform(), (i % 8 == 0) ? -100 : 100,
                                    plot / 2, frame);
    } else {
      tx = chart::matrixTranslationX(state->viewport().transform()) + step;
      if (tx > 0 || tx < plot * (1 - state->viewport().scale())) step = -step;
      m = chart::zoomMatrix(state->viewport().scale(),
                            std::clamp(tx, plot * (1 - state->viewport().scale()), 0.0), 0);
    }
    state->setChartTransform(m, true);
    const auto frame = chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state),
                                                          {kWidth, kHeight, kHeight, 1}, style,
                                                          text, texts::Language::English);
    state->viewport().applyDrawn(frame.drawn);
    chart::paint::paintPricePanelMain(cr, frame, style, text);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(frame.candles.risingBodies.data());
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_PanStep)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
