// The drawing layer's costs on a 1920 x 1080 image surface: one frame of 250 visible drawings
// (20 pen strokes of 999 anchors and 10 Fibonacci drawings of 24 levels among them), still and
// while the view pans, one
// pointer move's hit test over the same drawings, and writing and reading a document of 10,000
// drawings.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/drawing_controller.h"
#include "drawings/drawing_geometry.h"
#include "drawings/drawing_gesture.h"
#include "drawings/drawing_records.h"
#include "drawings/paint/drawing_layer_cache.h"
#include "drawings/paint/drawing_layer_painter.h"

namespace {

using drawings::DrawingPoint;
using drawings::DrawingRecord;
using drawings::DrawingTool;

constexpr double kWidth = 1920, kHeight = 1080;
constexpr double kT0 = 1.7e12, kMinute = 60000;
constexpr int kCandles = 2000;

// The constructor's order matters: the viewport is built from the candle times, and the anchors
// are then computed through the viewport.
struct Scene {
  std::vector<double> times, volumes;
  std::vector<DrawingRecord> list;
  drawings::DrawingViewport viewport;

  Scene() {
    for (int i = 0; i < kCandles; ++i) {
      times.push_back(kT0 + i * kMinute);
      volumes.push_back(1000 + i % 37);
    }
    viewport = {times, kWidth, kHeight, 90, 110, 1, 0};
    // Shapes are placed in pixels and converted to chart points here. The lambda reads the
    // viewport member, so that must be set before the first call.
    const auto at = [this](double x, double y) {
      return drawings::toDrawingPoint(viewport, {x, y});
    };
    const DrawingTool others[] = {
        DrawingTool::TrendLine,     DrawingTool::Horizontal,     DrawingTool::Channel,
        DrawingTool::Triangle,      DrawingTool::Text,           DrawingTool::LongPosition,
        DrawingTool::ShortPosition, DrawingTool::DatePriceRange, DrawingTool::PriceRange,
        DrawingTool::DateRange,     DrawingTool::AngleRuler,     DrawingTool::Measure};
    // Drawings 0 to 19 are pen strokes, 20 to 29 Fibonacci, and the other 220 take a tool by i %
    // 12; drawing 200, for example, gets others[8], PriceRange. The id is the index as text, which
    // the benchmarks below use to select a drawing.
    for (int i = 0; i < 250; ++i) {
      DrawingRecord d;
      d.id = std::to_string(i);
      // The multiplication binds before the mask: the low 24 bits of the product vary the colour
      // while the top byte stays 0xFF. Drawing 0 gets 0xFF3F7F9F, drawing 1 0xFF7EFF3E.
      d.colour = 0xFF000000u | (0x3F7F9Fu * (i + 1) & 0xFFFFFF);
      const double x = 40 + (i * 73) % 1800, y = 60 + (i * 37) % 900;
      if (i < 20) {
        // A stroke is 998 steps of 1.5 px, 1,497 px wide. Starting at x / 4 keeps it on the
        // surface: for drawing 19, x is 1427, so it runs from about 357 to 1,854 of 1,920.
        d.tool = DrawingTool::Pen;
        for (int k = 0; k < 999; ++k)
          d.points.push_back(at(x / 4 + k * 1.5, y + 40 * std::sin(k / 20.0)));
      } else if (i < 30) {
        d.tool = DrawingTool::Fibonacci;
        d.points = {at(x, y + 100), at(x + 200, y - 50)};
        drawings::FibonacciSettings s;
        // Without this, any levels the default settings hold would be added to the 24 made here.
        s.levels.clear();
        for (int k = 0; k < 24; ++k) s.levels.push_back({k * 0.1, true, 0xFF42A5F5});
        s.background = i % 2 == 0;
        d.fib = s;
      } else {
        d.tool = others[i % std::size(others)];
        // Screen y grows downward, so a long position has its second point above the first and its
        // third below; the short one is the mirror image.
        if (d.tool == DrawingTool::LongPosition) {
          d.points = {at(x, y), at(x + 120, y - 60), at(x, y + 40)};
        } else if (d.tool == DrawingTool::ShortPosition) {
          d.points = {at(x, y), at(x + 120, y + 60), at(x, y - 40)};
        } else {
          d.points = {at(x, y), at(x + 90, y + 50), at(x + 40, y + 90)};
          // Three anchors are made for every other tool and cut to the number it needs, so a
          // two-point tool keeps the first two.
          d.points.resize(drawings::requiredPointCount(d.tool));
        }
        if (d.tool == DrawingTool::Text) d.text = "Note " + std::to_string(i);
      }
      list.push_back(std::move(d));
    }
  }
};

// The scene's layer, the 41st drawing selected, painted on a 1920 x 1080 image surface.
struct Frame {
  Scene scene;
  drawings::paint::DrawingText text;
  drawings::paint::DrawingLayerView view;
  // Members are initialised in declaration order, so surface must stay above cr, which is created
  // from it.
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kWidth), int(kHeight));
  cairo_t* cr = cairo_create(surface);

  Frame() {
    view.drawings = scene.list;
    view.viewport = scene.viewport;
    view.candleVolumes = scene.volumes;
    view.selectedId = "40";
  }
  ~Frame() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // Frame owns the two raw cairo handles; a copy would release them a second time.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // The flush makes cairo finish pending drawing, so that work counts towards the frame.
  void paint() {
    drawings::paint::paintDrawingLayer(cr, view, text);
    cairo_surface_flush(surface);
  }
};

void BM_DrawingLayerFrame(benchmark::State& bench) {
  Frame frame;
  for (auto _ : bench) frame.paint();
}
BENCHMARK(BM_DrawingLayerFrame)->Unit(benchmark::kMillisecond);

// The same frame while the view pans: before each, the view moved by 1 to 7 px, back and forth
// over 300 px, repainted in place.
void BM_DrawingLayerPanFrame(benchmark::State& bench) {
  Frame frame;
  auto& viewport = frame.view.viewport;
  int step = 0;
  double direction = 1;
  for (auto _ : bench) {
    // The offset is applied even when it passes the limit; only the next step turns back. Counting
    // from 0, it climbs to 150, then 155, and returns by 6 to 149; the far end is -153.
    const double offset = viewport.zoomOffsetX + direction * (1 + step++ % 7);
    if (offset > 150 || offset < -150) direction = -direction;
    viewport.zoomOffsetX = offset;
    frame.paint();
  }
}
BENCHMARK(BM_DrawingLayerPanFrame)->Unit(benchmark::kMillisecond);

void BM_DrawingHitTest(benchmark::State& bench) {
  Scene scene;
  // A pointer over none of them walks every drawing: the worst move.
  const drawings::DrawingLayerHitState state{scene.list, std::string("25"), DrawingTool::Cursor,
                                             scene.viewport};
  double x = 3;
  for (auto _ : bench) {
    // The pointer cycles through 16 places, x from 3 to 10.5, so no two passes in a row test the
    // same one.
    x = x > 10 ? 3 : x + 0.5;
    benchmark::DoNotOptimize(drawings::hitTestDrawingLayer(state, {x, 1075}));
  }
}
BENCHMARK(BM_DrawingHitTest)->Unit(benchmark::kMicrosecond);

// One pointer move while a trend line among the 250 is dragged in cursor mode, with the frame
// it causes: the gesture's step, the shown list with the moved copy in its place, and the
// layer: the kept pixels under and over the moved drawing with the copy between them.
void BM_DrawingDragStep(benchmark::State& bench) {
  Scene scene;
  drawings::DrawingController controller;
  controller.beginLoad("price_drawings_v2:BTCUSDT", "1m", std::nullopt);
  controller.finishLoad(scene.list, false, std::nullopt, true, 1);
  controller.setActiveTool(DrawingTool::Cursor);
  // This reference is used again inside the loop, so the controller's list must stay in place for
  // the whole drag.
  const auto& grabbed = controller.visibleDrawings()[200];
  const auto screen = drawings::drawingScreenPoints(grabbed, scene.viewport);
  // The press lands midway between the first two screen points. Anchors placed at (240, 260) and
  // (330, 310), as for scene drawing 200, give (285, 285).
  const drawings::Offset from{(screen[0].x + screen[1].x) / 2, (screen[0].y + screen[1].y) / 2};
  drawings::DrawingGesture gesture(controller, {});
  gesture.down(scene.viewport, 1, from);
  // After SkipWithError the timed loop runs no passes, and the cairo handles are still released
  // below.
  if (!gesture.state().movingDrawing) bench.SkipWithError("nothing grabbed");
  drawings::paint::DrawingText text;
  // Kept outside the loop so that what the cache holds carries over from one pass to the next.
  drawings::paint::DrawingLayerCache cache;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kWidth), int(kHeight));
  cairo_t* cr = cairo_create(surface);
  double dy = 4;
  for (auto _ : bench) {
    // dy climbs to 201 and restarts at 4. Each position is measured from the press point, not from
    // the last move, so the drag doesn't drift over many passes.
    dy = dy > 200 ? 4 : dy + 1;
    gesture.move(scene.viewport, 1, {from.x + dy / 2, from.y + dy});
    drawings::paint::DrawingLayerView view;
    view.drawings = gesture.shownDrawings();
    view.viewport = scene.viewport;
    view.candleVolumes = scene.volumes;
    view.activeTool = controller.activeTool();
    view.selectedId = controller.selectedId();
    // The index is found by id, with no end check: the shown list must contain the dragged drawing
    // under its own id.
    std::size_t dragged = 0;
    while (view.drawings[dragged].id != grabbed.id) ++dragged;
    cache.paintDragging(cr, view, text, controller.revision(), 1, dragged);
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_DrawingDragStep)->Unit(benchmark::kMillisecond);

// Of the 10,000 drawings, 1,000 are Fibonacci, 500 pen strokes of 50 anchors, 500 texts and 8,000
// trend lines. The branch order doesn't affect the split, as the three tests never match the same
// i.
std::vector<DrawingRecord> document() {
  std::vector<DrawingRecord> out;
  for (int i = 0; i < 10000; ++i) {
    DrawingRecord d;
    d.id = std::to_string(1'700'000'000'000'000LL + i);
    d.colour = 0xFF26A69A;
    d.timeframe = i % 3 ? "15m" : "1h";
    const double t = kT0 + i * kMinute;
    if (i % 10 == 0) {
      d.tool = DrawingTool::Fibonacci;
      d.points = {{t, 100}, {t + 5 * kMinute, 104.25}};
      d.fib = drawings::FibonacciSettings{};
    } else if (i % 20 == 1) {
      d.tool = DrawingTool::Pen;
      for (int k = 0; k < 50; ++k) d.points.push_back({t + k * 1000, 100 + k * 0.01});
    } else if (i % 20 == 3) {
      d.tool = DrawingTool::Text;
      d.points = {{t, 101.5}};
      d.text = "Support holds here";
    } else {
      d.tool = DrawingTool::TrendLine;
      d.points = {{t, 100.125}, {t + 3 * kMinute, 101.75}};
    }
    out.push_back(std::move(d));
  }
  return out;
}

void BM_DrawingDocumentEncode(benchmark::State& bench) {
  const auto list = document();
  for (auto _ : bench) benchmark::DoNotOptimize(drawings::drawingsToText(list));
}
BENCHMARK(BM_DrawingDocumentEncode)->Unit(benchmark::kMillisecond);

void BM_DrawingDocumentDecode(benchmark::State& bench) {
  const std::string text = drawings::drawingsToText(document());
  for (auto _ : bench) {
    const auto list = drawings::readDrawingListText(text);
    // A shorter list would make decoding look faster than it is, so a changed count fails the
    // benchmark.
    if (list.size() != 10000) bench.SkipWithError("drawings were dropped");
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_DrawingDocumentDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
