// The drawing layer on the price panel: anchors land on their candles through the chart's own
// time scale at any zoom, the layer is painted over the plot between the overlays and the
// labels, a tick that leaves the layer's view as it was paints no drawing again, and the memo's
// drawing series follow a tail merge.

#include "chart/paint/price_panel_drawings.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/model/series_memo.h"
#include "chart/paint/golden_image.h"
#include "chart/panels/study_panels.h"

namespace {

using chart::paint::testing::blankImage;
using chart::paint::testing::Image;
using drawings::DrawingRecord;
using drawings::DrawingTool;

// Open time of candle 0 in milliseconds. Candle i opens i * 3'600'000 ms later, one hour apiece to
// match the "1h" timeframe set in stateOf, so a test can work out a candle's time from its index.
constexpr std::int64_t kStart = 1'709'251'200'000;
constexpr double kWidth = 600, kHeight = 300;

// The same index gives the same candle whatever n is, so candles(31).back() directly continues
// candles(30). Highs and lows stay at 104 and 96 while closes move between 100 and 102, which
// keeps the price range fixed.
std::vector<market_data::Candle> candles(int n) {
  std::vector<market_data::Candle> out;
  for (int i = 0; i < n; ++i)
    out.push_back({kStart + i * 3'600'000LL, 100, 104, 96, 101 + std::sin(i), 10.0 + i});
  return out;
}

// The initial viewport is computed last, because it is derived from the state's inputs and the
// candle count; screen, width and candles have to be in place by then.
std::shared_ptr<chart::MyChartState> stateOf(int n) {
  auto state = chart::MyChartState::create({});
  state->setScreen({1280, 800, 1.0});
  state->setChartWidth(kWidth);
  state->candles().chartTimeframe = "1h";
  state->model().setCandles(candles(n));
  const auto viewport = chart::initialViewport(state->viewportInputs(), n, std::nullopt);
  state->setChartTransform(viewport.matrix, false);
  return state;
}

struct Panel {
  // Must stay declared before style, whose initializer reads state->screen().
  std::shared_ptr<chart::MyChartState> state = stateOf(60);
  chart::paint::ChartStyle style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text{"DejaVu Sans"};
  drawings::paint::DrawingText drawingText{"DejaVu Sans"};
  // Lives as long as the panel, not the frame, so renders() adds up over successive frame() calls.
  drawings::paint::DrawingLayerCache cache;
  drawings::DrawingController controller;

  Panel() {
    // An empty load is begun and finished, so the controller is past loading before a test adds a
    // drawing.
    controller.beginLoad("key", "1h", std::nullopt);
    controller.finishLoad({}, false, std::nullopt, false, 0);
  }
  chart::paint::PricePanelFrame frame() {
    auto f = chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state),
                                                {kWidth, kHeight, kHeight + 30, 1}, style, text,
                                                texts::Language::English);
    chart::paint::attachDrawingLayer(f, *state, controller, {}, cache, drawingText, style,
                                     texts::Language::English);
    return f;
  }
};

TEST(PricePanelDrawings, AnchorsLandOnTheirCandlesAtAnyZoom) {
  Panel p;
  // Each pair maps x to scale * x + shift: with 3.0 and -500, position 200 goes to 100. Candles
  // may fall outside the plot, which doesn't matter as only coordinates are compared.
  for (const auto& [scale, shift] : {std::pair{1.0, 0.0}, {3.0, -500.0}, {0.4, 120.0}}) {
    common::Matrix4 m = common::kIdentity4;
    m[0] = m[5] = scale;
    m[12] = shift;
    p.state->setChartTransform(m, true);
    const auto f = p.frame();
    ASSERT_TRUE(f.drawingLayer);
    const auto& v = f.drawingLayer->viewport;
    for (int i : {0, 17, 59}) {
      // The layer maps a time and price, the geometry a candle index; both must reach the same x.
      const double x = drawings::toScreen(v, {double(kStart + i * 3'600'000LL), 100}).x;
      EXPECT_NEAR(x, f.geometry.xOf(i), 1e-6) << "candle " << i << " at zoom " << scale;
    }
    EXPECT_NEAR(drawings::toScreen(v, {double(kStart), 100}).y, f.geometry.yOf(100), 1e-9);
  }
}

TEST(PricePanelDrawings, PaintedOverThePlotAndKeptAcrossATick) {
  Panel p;
  DrawingRecord line;
  line.id = "h";
  line.tool = DrawingTool::Horizontal;
  // Opaque ARGB with full red and blue and no green, hence the checks on the red and blue channels
  // below.
  line.colour = 0xFFFF00FF;
  line.points = {{double(kStart), 100.5}};
  ASSERT_TRUE(p.controller.addDrawing(line));
  auto f = p.frame();
  Image image = blankImage(int(kWidth), int(kHeight), 1);
  cairo_t* cr = cairo_create(image.surface);
  chart::paint::paintPricePanelMain(cr, f, p.style, p.text);
  cairo_surface_flush(image.surface);
  const int y = int(std::lround(f.geometry.yOf(100.5)));
  const auto pixel = image.at(int(f.geometry.plotWidth() / 2), y);
  EXPECT_GT((pixel >> 16) & 0xFF, 150u) << "the line's magenta over the candles";
  EXPECT_GT(pixel & 0xFF, 150u);
  EXPECT_EQ(p.cache.renders(), 1u);

  // A tick on the last candle that moves neither the range nor the mapping.
  auto tick = candles(60);
  // The open time is unchanged, so the merge replaces candle 59 instead of appending. Its close
  // goes from about 101.64 to 100.9, still between 96 and 104, so the range holds.
  tick.back().close = 100.9;
  p.state->model().mergeTail(std::span(&tick.back(), 1));
  f = p.frame();
  chart::paint::paintPricePanelMain(cr, f, p.style, p.text);
  EXPECT_EQ(p.cache.renders(), 1u) << "no drawing painted again";
  p.controller.selectDrawing("h");
  f = p.frame();
  chart::paint::paintPricePanelMain(cr, f, p.style, p.text);
  EXPECT_EQ(p.cache.renders(), 2u) << "the selection changed the layer";
  cairo_destroy(cr);
}

TEST(PricePanelDrawings, MemoSeriesFollowTheCandles) {
  auto state = stateOf(30);
  auto& model = state->model();
  // Requested before the merge, so the later check covers a series that was already in use; the
  // volumes are first requested afterwards.
  const auto* times = model.memo().series(chart::kDrawingTimesKey, model.store());
  ASSERT_TRUE(times);
  EXPECT_EQ(times->at(0, 29), double(kStart + 29 * 3'600'000LL));
  // Index 30 opens one hour after the last stored candle, so this merge appends and the series
  // grow from 30 to 31 entries.
  auto next = candles(31).back();
  next.volume = 77;
  model.mergeTail(std::span(&next, 1));
  const auto* volumes = model.memo().series(chart::kDrawingVolumesKey, model.store());
  times = model.memo().series(chart::kDrawingTimesKey, model.store());
  ASSERT_EQ(times->rows(), 31u);
  EXPECT_EQ(times->at(0, 30), double(next.openTimeMs));
  EXPECT_EQ(volumes->at(0, 30), 77);

  DrawingRecord fib;
  fib.tool = DrawingTool::Fibonacci;
  const auto inputs = chart::fibonacciEditInputs(*state, fib);
  ASSERT_TRUE(inputs);
  EXPECT_EQ(inputs->openTimes.size(), 31u);
  EXPECT_EQ(inputs->highs.size(), 31u);
  EXPECT_EQ(inputs->lows[0], 96);
  // A state without candles yields no inputs.
  EXPECT_FALSE(chart::fibonacciEditInputs(*chart::MyChartState::create({}), fib));
}

}  // namespace
