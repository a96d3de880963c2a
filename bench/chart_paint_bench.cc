// The price panel's frame costs on an image surface: a full repaint (2,000 visible candles,
// three overlays, the legend and the tags) at 1280 x 720 and at 1920 x 1080 (the full-screen
// card); the first frame from a fresh model of 200,000 candles; and on 1280 x 720 a pointer move
// inside one candle (the cached band blitted, the cursor band painted); and six sub-panels rebuilt
// when the pointer crosses a candle (series from the memo, legends new, chart bands kept, pointer
// lines drawn).

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_candles.h"
#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/paint/sub_panel_painter.h"
#include "chart/panels/sub_panel_builders.h"
#include "chart/viewport/chart_pointer.h"

namespace {

using indicators::ChartIndicatorId;

constexpr double kWidth = 1280;
constexpr double kHeight = 720;

std::shared_ptr<chart::MyChartState> benchState(const std::vector<market_data::Candle>& candles,
                                                double width, double height) {
  auto state = chart::MyChartState::create({});
  state->setScreen({width, height, 1.0});
  state->setChartWidth(width);
  state->candles().chartTimeframe = "1m";
  state->model().setCandles(candles);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll};
  return state;
}

std::shared_ptr<chart::MyChartState> benchState(int n, double width = kWidth,
                                                double height = kHeight) {
  return benchState(bench::wavyMinuteCandles(n), width, height);
}

struct Surface {
  explicit Surface(int width = int(kWidth), int height = int(kHeight))
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        cr(cairo_create(surface)) {}
  cairo_surface_t* surface;
  cairo_t* cr;
  ~Surface() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// The legend's backdrop, the plot and the tags of `state` painted on `target`, as the widget
// paints them; the legend's lines are the legend view's labels, laid out by the toolkit.
void paintWholePanel(chart::MyChartState& state, Surface& target, double width, double height,
                     const chart::paint::ChartStyle& style, chart::paint::TextPainter& text) {
  chart::ChartPointer pointer;
  const auto lines = chart::paint::legendLayout(
      chart::paint::pricePanelLegend(chart::paint::pricePanelInput(state), style,
                                     texts::Language::English),
      width);
  const double linesHeight = chart::paint::legendHeight(lines, style, text);
  const double legend = std::ceil(linesHeight);
  const auto frame = chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(state),
                                                        {width, height - legend - 4, height, 1},
                                                        style, text, texts::Language::English);
  cairo_save(target.cr);
  // Only the legend's strip: the plot fills its own background, as in the widget.
  chart::paint::setColour(target.cr, style.background);
  cairo_rectangle(target.cr, 0, 0, width, legend + 4);
  cairo_fill(target.cr);
  chart::paint::paintLegendBackdrop(target.cr, width, linesHeight, style);
  cairo_translate(target.cr, 0, legend + 4);
  chart::paint::paintPricePanelMain(target.cr, frame, style, text);
  chart::paint::paintPriceTags(
      target.cr, chart::paint::pricePanelTags(frame, state, pointer, style), style, text);
  cairo_restore(target.cr);
  cairo_surface_flush(target.surface);
  benchmark::DoNotOptimize(frame.candles.risingBodies.data());
}

// A frame of the price panel from the model: the frame built, the legend's backdrop, the plot
// and the tags painted (the legend's lines are the toolkit's labels and are not in it).
void BM_PricePanelFrame(benchmark::State& bench) {
  const double width = double(bench.range(0));
  const double height = double(bench.range(1));
  auto state = benchState(2000, width, height);
  const auto style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text;
  Surface target{int(width), int(height)};
  for (auto _ : bench) paintWholePanel(*state, target, width, height, style, text);
}
BENCHMARK(BM_PricePanelFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The first frame of a 1920 x 1080 panel from a fresh model of `range(0)` candles with MA, EMA
// and BOLL: the model set up, the series computed, everything painted.
void BM_FirstRender(benchmark::State& bench) {
  const double width = 1920, height = 1080;
  const auto candles = bench::wavyMinuteCandles(static_cast<int>(bench.range(0)));
  chart::paint::TextPainter text;
  Surface target{int(width), int(height)};
  for (auto _ : bench) {
    const auto state = benchState(candles, width, height);
    paintWholePanel(*state, target, width, height, chart::paint::chartStyleOf({}, state->screen()),
                    text);
  }
}
BENCHMARK(BM_FirstRender)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_PointerMove(benchmark::State& bench) {
  auto state = benchState(2000);
  const auto style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text;
  chart::ChartPointer pointer;
  Surface cached;
  const auto frame = chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state),
                                                        {kWidth, kHeight, kHeight, 1}, style, text,
                                                        texts::Language::English);
  chart::paint::paintPricePanelMain(cached.cr, frame, style, text);
  Surface target;
  const double x = frame.geometry.xOf(1000);
  pointer.track(*state, {chart::PointerEventKind::Move, 1000.0, 100.0, x, 300}, true);
  double dy = 0;
  for (auto _ : bench) {
    dy = dy > 20 ? 0 : dy + 1;
    const double y = 300 + dy;
    const auto level = pointer.track(
        *state, {chart::PointerEventKind::Move, 1000.1, frame.geometry.priceAt(y), x + 0.1, y},
        true);
    benchmark::DoNotOptimize(level);
    // As the panel blits its opaque cached band: a copy, not a blend.
    cairo_set_operator(target.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(target.cr, cached.surface, 0, 0);
    cairo_paint(target.cr);
    cairo_set_operator(target.cr, CAIRO_OPERATOR_OVER);
    chart::paint::paintPriceTags(
        target.cr, chart::paint::pricePanelTags(frame, *state, pointer, style), style, text);
    cairo_surface_flush(target.surface);
  }
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

void BM_SubPanelsOnPointerMove(benchmark::State& bench) {
  auto state = benchState(2000);
  state->viewport().setVisibleWindow(1800, 1999);
  const auto style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text;
  const common::ColorSet colors{};
  const ChartIndicatorId ids[] = {ChartIndicatorId::Volume, ChartIndicatorId::Macd,
                                  ChartIndicatorId::Rsi,    ChartIndicatorId::Kdj,
                                  ChartIndicatorId::Dmi,    ChartIndicatorId::Obv};
  chart::paint::SubPanelFrame frame;
  frame.width = kWidth;
  frame.height = 148;
  frame.xMin = 1800 - 0.5;
  frame.xMax = 1999 + 0.5;
  frame.firstVisible = 1800;
  frame.lastVisible = 1999;
  frame.barWidth = 4;
  // As each panel shows it: its cached band, the key it was painted from, and its window.
  struct Band {
    cairo_surface_t* cached = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, 148);
    cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, 148);
    cairo_t* cr = cairo_create(shown);
    std::size_t key = 0;
    ~Band() {
      cairo_destroy(cr);
      cairo_surface_destroy(shown);
      cairo_surface_destroy(cached);
    }
  } bands[6];
  chart::SubPanelContext context{*state, colors};
  const auto version = state->model().store().revision();
  int repaints = 0;
  int pointed = 1900;
  for (auto _ : bench) {
    pointed = pointed == 1900 ? 1901 : 1900;
    state->viewport().pointedCandleIndex = pointed;
    frame.pointedIndex = pointed;
    for (int k = 0; k < 6; ++k) {
      auto& band = bands[k];
      const auto panel = (*chart::subPanelBuilderFor(ids[k]))(context);
      const auto reading = chart::readingLine(*panel, pointed);
      benchmark::DoNotOptimize(reading.data());
      const auto key = chart::paint::subPanelBandKey(*panel, frame, version);
      if (key != band.key) {
        cairo_t* cached = cairo_create(band.cached);
        chart::paint::paintSubPanelChart(cached, *panel, frame, style, text);
        cairo_destroy(cached);
        band.key = key;
        ++repaints;
      }
      cairo_set_operator(band.cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(band.cr, band.cached, 0, 0);
      cairo_paint(band.cr);
      cairo_set_operator(band.cr, CAIRO_OPERATOR_OVER);
      chart::paint::paintSubPanelPointer(band.cr, frame, style);
      cairo_surface_flush(band.shown);
    }
  }
  bench.counters["repaints"] = repaints;
}
BENCHMARK(BM_SubPanelsOnPointerMove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
