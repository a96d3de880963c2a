// The drawing layer's pass on image surfaces: each tool, the position tool's labels, the
// Fibonacci levels and bands against stored pictures at scale 1 and 2, and the rules that are
// easier to see in pixels (culling, fills, the preview while placing, labels kept inside).

#include "drawings/paint/drawing_layer_cache.h"
#include "drawings/paint/drawing_layer_painter.h"
#include "drawings/paint/drawing_text.h"
#include "drawings/paint/pixel_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chart/paint/golden_image.h"

namespace {

using chart::paint::testing::blankImage;
using chart::paint::testing::Image;
using drawings::DrawingPoint;
using drawings::DrawingRecord;
using drawings::DrawingTool;
using drawings::paint::DrawingLayerView;

constexpr const char* kGoldens = "tests/drawings/paint/goldens";
constexpr double kT0 = 1.7e12;
constexpr double kMinute = 60000;
constexpr int kWidth = 320, kHeight = 200;

// 20 one-minute candles over the layer, prices 90..110 (10 px a unit).
struct Scene {
  std::vector<double> times;
  std::vector<double> volumes;
  std::vector<DrawingRecord> list;
  DrawingLayerView view;
  Scene() {
    for (int i = 0; i < 20; ++i) {
      times.push_back(kT0 + i * kMinute);
      volumes.push_back(1000 + i);
    }
    view.viewport = {times, kWidth, kHeight, 90, 110, 1, 0};
    view.candleVolumes = volumes;
  }
  // The anchor at a layer position.
  DrawingPoint at(double x, double y) const {
    return drawings::toDrawingPoint(view.viewport, {x, y});
  }
  DrawingRecord& add(DrawingTool tool, std::vector<DrawingPoint> points, drawings::Argb colour) {
    DrawingRecord d;
    d.id = std::to_string(list.size());
    d.tool = tool;
    d.points = std::move(points);
    d.colour = colour;
    if (tool == DrawingTool::Fibonacci) d.fib = drawings::FibonacciSettings{};
    list.push_back(std::move(d));
    return list.back();
  }
  Image paint(int scale, drawings::paint::DrawingText& text) {
    view.drawings = list;
    Image image = blankImage(kWidth, kHeight, scale);
    cairo_t* cr = cairo_create(image.surface);
    cairo_set_source_rgb(cr, 0.06, 0.08, 0.09);
    cairo_paint(cr);
    drawings::paint::paintDrawingLayer(cr, view, text);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface);
    return image;
  }
  Image paintBare(drawings::paint::DrawingText& text) {
    view.drawings = list;
    Image image = blankImage(kWidth, kHeight, 1);
    cairo_t* cr = cairo_create(image.surface);
    drawings::paint::paintDrawingLayer(cr, view, text);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface);
    return image;
  }
};

std::uint32_t alpha(const Image& image, int x, int y) { return image.at(x, y) >> 24; }

long paintedPixels(const Image& image) {
  long n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += alpha(image, x, y) != 0;
  return n;
}

long differingPixels(const Image& a, const Image& b) {
  long n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

// Three long pens (a wave, a loop over itself, and a translucent line from x = `faintFrom`
// leftwards `faintStep` a point) and a channel's lines and fill.
Scene longStrokes(double faintFrom, double faintStep) {
  Scene s;
  auto& pen = s.add(DrawingTool::Pen, {}, 0xFFFFFFFF);
  for (int i = 0; i <= 150; ++i)
    pen.points.push_back(s.at(10 + i * 2, 100 + 60 * std::sin(i / 12.0)));
  auto& loop = s.add(DrawingTool::Pen, {}, 0xFF26A69A);
  for (int i = 0; i <= 160; ++i)
    loop.points.push_back(
        s.at(160 + 50 * std::cos(i / 11.0) + i * 0.4, 100 + 50 * std::sin(i / 11.0)));
  auto& faint = s.add(DrawingTool::Pen, {}, 0x80FFB74D);
  for (int i = 0; i <= 100; ++i)
    faint.points.push_back(s.at(faintFrom - i * faintStep, 20 + i * 1.5));
  s.add(DrawingTool::Channel, {s.at(20, 150), s.at(300, 60), s.at(100, 190)}, 0xFF42A5F5);
  return s;
}

Scene simpleTools() {
  Scene s;
  s.add(DrawingTool::TrendLine, {s.at(10, 180), s.at(120, 110)}, 0xFF26A69A);
  s.add(DrawingTool::Horizontal, {s.at(50, 30)}, 0xFFFFB74D);
  s.add(DrawingTool::Channel, {s.at(150, 150), s.at(300, 110), s.at(200, 180)}, 0xFF42A5F5);
  s.add(DrawingTool::Triangle, {s.at(20, 60), s.at(90, 100), s.at(40, 120)}, 0xFFEC407A);
  auto& pen = s.add(DrawingTool::Pen, {}, 0xFFFFFFFF);
  for (int i = 0; i <= 30; ++i)
    pen.points.push_back(s.at(160 + i * 4, 60 + 12 * std::sin(i / 3.0)));
  s.add(DrawingTool::Text, {s.at(240, 10)}, 0xFFE6E8EB).text = "Breakout above the range";
  s.view.selectedId = "3";  // the triangle: three handles
  s.view.activeTool = DrawingTool::TrendLine;
  s.view.pendingPoints = {s.at(200, 150)};
  s.view.hoverPoint = s.at(260, 170);
  return s;
}

Scene positionTools() {
  Scene s;
  s.add(DrawingTool::LongPosition, {{kT0 + 2 * kMinute, 100}, {kT0 + 8 * kMinute, 106}, {kT0, 97}},
        0xFF90A4AE);
  s.add(DrawingTool::ShortPosition,
        {{kT0 + 11 * kMinute, 97}, {kT0 + 18 * kMinute, 91}, {kT0, 102}}, 0xFF90A4AE);
  s.view.selectedId = "1";
  return s;
}

Scene rangeTools() {
  Scene s;
  s.add(DrawingTool::DatePriceRange, {s.at(10, 20), s.at(100, 70)}, 0xFF42A5F5);
  s.add(DrawingTool::PriceRange, {s.at(120, 30), s.at(170, 60)}, 0xFFAB47BC);
  s.add(DrawingTool::DateRange, {s.at(190, 10), s.at(230, 20)}, 0xFF26A69A);
  s.add(DrawingTool::AngleRuler, {s.at(250, 80), s.at(310, 30)}, 0xFFFFB74D);
  s.add(DrawingTool::Measure, {s.at(30, 110), s.at(140, 150)}, 0xFF5C6BC0);
  return s;
}

Scene fibonacciDrawings() {
  Scene s;
  s.add(DrawingTool::Fibonacci, {s.at(40, 180), s.at(140, 40)}, 0xFF42A5F5);
  auto& styled = s.add(DrawingTool::Fibonacci, {s.at(190, 30), s.at(300, 170)}, 0xFFFFB74D);
  styled.fib->extendLeft = styled.fib->extendRight = false;
  styled.fib->background = true;
  styled.fib->right = true;
  styled.fib->style = drawings::FibLineStyle::Dotted;
  styled.fib->oneColor = true;
  styled.fib->width = 2;
  styled.fib->percent = false;
  styled.fib->decimal = true;
  return s;
}

TEST(DrawingLayerGoldens, EachToolAtBothScales) {
  drawings::paint::DrawingText text("DejaVu Sans");
  const struct {
    const char* name;
    Scene (*scene)();
  } cases[] = {
      {"drawings_simple", simpleTools},
      {"drawings_positions", positionTools},
      {"drawings_ranges", rangeTools},
      {"drawings_fibonacci", fibonacciDrawings},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      Scene s = c.scene();
      chart::paint::testing::expectMatchesGolden(
          s.paint(scale, text), std::string(c.name) + "@" + std::to_string(scale) + "x.png", 48,
          0.004, kGoldens);
    }
  }
}

// A text or small shape painted again at the same place is blended from the coverage kept the
// second time: the pixels must be Cairo's own, at both scales, for opaque and translucent
// colours.
TEST(DrawingLayerPaint, RepaintsFromKeptCoverageMatchTheFirstPaint) {
  for (Scene (*scene)() : {positionTools, rangeTools, fibonacciDrawings, simpleTools}) {
    for (int scale : {1, 2}) {
      // Cairo's process-wide glyph cache blends a glyph it meets the first time a little
      // differently: a throwaway paint lets the first paint below be Cairo's settled one,
      // whatever ran before in the program.
      drawings::paint::DrawingText warmUp("DejaVu Sans");
      scene().paint(scale, warmUp);
      drawings::paint::DrawingText text("DejaVu Sans");
      Scene s = scene();
      const Image first = s.paint(scale, text);
      s.paint(scale, text);
      EXPECT_GT(text.keptPlacements(), 0u);
      const Image kept = s.paint(scale, text);
      EXPECT_EQ(differingPixels(first, kept), 0) << "scale " << scale;
    }
  }
}

// Labels some of whose glyphs cover the same pixels (Cairo blends those one after another) are
// kept as layers of glyphs and repainted as Cairo paints them, at both scales, opaque and not.
TEST(DrawingLayerPaint, RepaintedTextsWhoseGlyphsMeetMatchTheFirstPaint) {
  const char* labels[] = {"Entry: 105.00  ·  R/R: 1.50",
                          "-0.926 (-0.87%) · 94 bars · 0d 1h 33m 45s"};
  drawings::paint::TextLook look;
  look.fontSize = 10;
  look.weight = 500;
  look.maxWidth = 260;
  for (int scale : {1, 2}) {
    for (drawings::Argb colour : {0xFFFFFFFFu, 0xB342A5F5u}) {
      drawings::paint::DrawingText text("DejaVu Sans");
      const auto paint = [&] {
        Image image = blankImage(kWidth, kHeight, scale);
        cairo_t* cr = cairo_create(image.surface);
        cairo_set_source_rgb(cr, 0.06, 0.08, 0.09);
        cairo_paint(cr);
        auto pixels = drawings::paint::PixelLayer::onTarget(cr);
        EXPECT_TRUE(pixels.has_value());
        for (std::size_t i = 0; i < std::size(labels); ++i) {
          drawings::paint::setArgb(cr, colour);
          text.draw(cr, labels[i], look, 7.3, 20.6 + 30 * i, pixels ? &*pixels : nullptr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(image.surface);
        return image;
      };
      const Image first = paint();
      paint();
      EXPECT_EQ(text.keptPlacements(), std::size(labels));
      const Image kept = paint();
      EXPECT_EQ(differingPixels(first, kept), 0)
          << "scale " << scale << " colour " << std::hex << colour;
    }
  }
}

// Long pens (one over itself, one translucent) and a channel's lines and fill painted again
// where they were blend the pixels they blended before: the same as the first paint, at both
// scales.
TEST(DrawingLayerPaint, RepaintedLongStrokesMatchTheFirstPaint) {
  Scene s = longStrokes(300, 3);
  for (int scale : {1, 2}) {
    drawings::paint::DrawingText text("DejaVu Sans");
    const Image first = s.paint(scale, text);
    s.paint(scale, text);
    const Image kept = s.paint(scale, text);
    EXPECT_EQ(differingPixels(first, kept), 0) << "scale " << scale;
  }
}

// The view panned by whole pixels after the layer was painted: the long pens and the channels'
// fills kept from before are blended moved, and the picture is the one a first paint at the new
// place makes, pens leaving the clip included. Each paint runs on a thread of its own, which has
// kept nothing.
TEST(DrawingLayerPaint, PannedByWholePixelsPaintsAsAFirstPaintThere) {
  Scene s = longStrokes(330, 3.1);
  s.add(DrawingTool::Horizontal, {s.at(50, 30)}, 0xFFFFB74D);
  // A steep channel, its fill's rows kept by its lines' place, and a translucent one.
  s.add(DrawingTool::Channel, {s.at(60.3, 20.6), s.at(95.1, 180.2), s.at(140.7, 70.4)}, 0xFF7E57C2);
  s.add(DrawingTool::Channel, {s.at(200.4, 10.2), s.at(260.6, 150.9), s.at(230.2, 40.1)},
        0x99EC407A);
  const auto onItsOwn = [](auto&& paint) {
    std::optional<Image> image;
    std::thread([&] { image.emplace(paint()); }).join();
    return std::move(*image);
  };
  const struct {
    int scale;
    double shift;  // of the view, in layer units
  } cases[] = {{1, 3}, {1, -6}, {1, 41}, {2, 0.5}, {2, -7}};
  for (const auto& c : cases) {
    Scene at = s;
    const Image moved = onItsOwn([&] {
      drawings::paint::DrawingText text("DejaVu Sans");
      at.paint(c.scale, text);
      at.paint(c.scale, text);
      at.view.viewport.zoomOffsetX += c.shift;
      return at.paint(c.scale, text);
    });
    const Image fresh = onItsOwn([&] {
      drawings::paint::DrawingText text("DejaVu Sans");
      return at.paint(c.scale, text);
    });
    // A stroke walked at the new place may round an edge pixel's reach the other way (its
    // points moved by whole pixels, a rounding apart): within the stored pictures' tolerance.
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < moved.height(); ++y)
      for (int x = 0; x < moved.width(); ++x) {
        int d = 0;
        for (int shift : {0, 8, 16, 24})
          d = std::max(d, std::abs(int((moved.at(x, y) >> shift) & 0xFF) -
                                   int((fresh.at(x, y) >> shift) & 0xFF)));
        worst = std::max(worst, d);
        differing += d > 0;
      }
    EXPECT_LE(worst, 48) << "scale " << c.scale << " shift " << c.shift;
    EXPECT_LE(differing, 16) << "scale " << c.scale << " shift " << c.shift;
  }
}

TEST(DrawingLayerPaint, CullingAndReach) {
  drawings::paint::DrawingText text("DejaVu Sans");
  Scene left;
  left.add(DrawingTool::TrendLine, {left.at(-80, 50), left.at(-10, 100)}, 0xFFFFFFFF);
  EXPECT_EQ(paintedPixels(left.paintBare(text)), 0) << "both anchors left of the panel";
  Scene across;
  across.add(DrawingTool::TrendLine, {across.at(-80, 100), across.at(400, 100)}, 0xFFFFFFFF);
  EXPECT_GT(alpha(across.paintBare(text), 160, 100), 100u) << "from left of the panel to right";
  Scene channel;
  channel.add(DrawingTool::Channel,
              {channel.at(-300, 100), channel.at(-200, 100), channel.at(-250, 140)}, 0xFFFFFFFF);
  EXPECT_GT(alpha(channel.paintBare(text), 160, 100), 100u) << "a channel reaches across";
  Scene fib;
  fib.add(DrawingTool::Fibonacci, {fib.at(-300, 150), fib.at(-200, 50)}, 0xFFFFFFFF);
  fib.list[0].fib->extendRight = false;
  EXPECT_EQ(paintedPixels(fib.paintBare(text)), 0) << "wholly left and not extended";
}

TEST(DrawingLayerPaint, LongPensAndChannelsOnAnImageLookAsCairoDrawsThem) {
  // An ARGB32 image takes the layer's own pixel writing; an RGB24 one is left to Cairo.
  drawings::paint::DrawingText text("DejaVu Sans");
  Scene s;
  auto& pen = s.add(DrawingTool::Pen, {}, 0xFFFFFFFF);
  for (int i = 0; i <= 150; ++i)
    pen.points.push_back(s.at(10 + i * 2, 100 + 60 * std::sin(i / 12.0)));
  auto& faint = s.add(DrawingTool::Pen, {}, 0x80FFB74D);
  for (int i = 0; i <= 100; ++i) faint.points.push_back(s.at(300 - i * 3, 20 + i * 1.5));
  s.add(DrawingTool::Channel, {s.at(20, 150), s.at(300, 60), s.at(100, 190)}, 0xFF42A5F5);
  s.view.drawings = s.list;
  const auto painted = [&](cairo_format_t format) {
    cairo_surface_t* surface = cairo_image_surface_create(format, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.06, 0.08, 0.09);
    cairo_paint(cr);
    drawings::paint::paintDrawingLayer(cr, s.view, text);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return Image(surface);
  };
  const Image ours = painted(CAIRO_FORMAT_ARGB32), cairos = painted(CAIRO_FORMAT_RGB24);
  int worst = 0;
  long differing = 0, inked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int d = 0;
      for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(int((ours.at(x, y) >> shift) & 0xFF) -
                                 int((cairos.at(x, y) >> shift) & 0xFF)));
      worst = std::max(worst, d);
      differing += d > 0;
      inked += (cairos.at(x, y) & 0xFFFFFF) != 0x0F1417;
    }
  // Edge pixels' shading only (the tolerance of the layer's strokes), the strokes whole.
  EXPECT_LE(worst, 96);
  EXPECT_GT(inked, 3000);
  EXPECT_LT(differing, inked / 2);
}

TEST(DrawingLayerPaint, FillsAndHandles) {
  drawings::paint::DrawingText text("DejaVu Sans");
  Scene s;
  s.add(DrawingTool::Triangle, {s.at(20, 20), s.at(200, 20), s.at(100, 180)}, 0xFFFF0000);
  const Image image = s.paintBare(text);
  EXPECT_NEAR(double(alpha(image, 100, 80)), 0.1 * 255, 1.5) << "a tenth of the colour's alpha";
  Scene pen;
  pen.add(DrawingTool::Pen, {pen.at(50, 50), pen.at(150, 50), pen.at(250, 50)}, 0xFF00FF00);
  pen.view.selectedId = "0";
  const Image selected = pen.paintBare(text);
  EXPECT_GT(alpha(selected, 50, 45), 0u) << "the first anchor's handle";
  EXPECT_EQ(alpha(selected, 150, 45), 0u) << "no handle at later anchors";
}

TEST(DrawingLayerPaint, PreviewWhilePlacing) {
  drawings::paint::DrawingText text("DejaVu Sans");
  Scene line;
  line.view.activeTool = DrawingTool::TrendLine;
  line.view.pendingPoints = {line.at(50, 100)};
  EXPECT_GT(alpha(line.paintBare(text), 50, 100), 0u) << "one dot without a pointer";
  EXPECT_EQ(alpha(line.paintBare(text), 150, 100), 0u);
  line.view.hoverPoint = line.at(250, 100);
  EXPECT_GT(alpha(line.paintBare(text), 150, 100), 100u) << "a rubber band to the pointer";

  Scene pen;
  pen.view.activeTool = DrawingTool::Pen;
  pen.view.pendingPoints = {pen.at(50, 100)};
  pen.view.hoverPoint = pen.at(250, 100);
  EXPECT_EQ(alpha(pen.paintBare(text), 150, 100), 0u) << "a pen does not follow the pointer";

  Scene range;
  range.view.activeTool = DrawingTool::PriceRange;
  range.view.pendingPoints = {range.at(50, 60), range.at(150, 140)};
  EXPECT_NEAR(double(alpha(range.paintBare(text), 100, 120)), 0.14 * 255, 1.5)
      << "two anchors: the whole box";
}

TEST(DrawingLayerPaint, TextsStayInside) {
  drawings::paint::DrawingText text("DejaVu Sans");
  Scene s;
  s.add(DrawingTool::Text, {s.at(310, 100)}, 0xFFFFFFFF).text = "near the edge";
  const Image image = s.paintBare(text);
  EXPECT_GT(alpha(image, kWidth - 1, 102), 0u) << "shifted left to end at the edge";
  Scene top;
  top.add(DrawingTool::Horizontal, {top.at(0, 4)}, 0xFFFFFFFF);
  const Image label = top.paintBare(text);
  EXPECT_GT(alpha(label, 6, 1), 0u) << "the price label pushed down inside";

  Scene dates;
  const auto box =
      drawings::paint::labelBoxRect(dates.view, text, "12 bars", {100, kHeight - 28}, true);
  EXPECT_DOUBLE_EQ(box.top + box.height, kHeight - 31) << "28 px up, then the 3 px gap";
  const auto clamped = drawings::paint::labelBoxRect(dates.view, text, "label", {kWidth, 2}, true);
  EXPECT_DOUBLE_EQ(clamped.top, 0);
  EXPECT_DOUBLE_EQ(clamped.left + clamped.width, kWidth);
}

TEST(DrawingLayerPaint, StyledLines) {
  const auto painted = [](drawings::Offset a, drawings::Offset b, drawings::FibLineStyle style) {
    Image image = blankImage(100, 20, 1);
    cairo_t* cr = cairo_create(image.surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    drawings::paint::paintStyledLine(cr, a, b, style, 100, 20);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface);
    return image;
  };
  using drawings::FibLineStyle;
  EXPECT_EQ(paintedPixels(painted({10, 10}, {10, 10}, FibLineStyle::Dashed)), 0);
  const Image dashed = painted({-50, 10}, {150, 10}, FibLineStyle::Dashed);
  EXPECT_GT(alpha(dashed, 3, 10), 200u) << "dashes start at the layer's edge";
  EXPECT_EQ(alpha(dashed, 9, 10), 0u) << "a 5 px gap after 7 px";
  EXPECT_GT(alpha(dashed, 14, 10), 200u);
  const Image outside = painted({-50, 30}, {150, 30}, FibLineStyle::Dotted);
  EXPECT_EQ(paintedPixels(outside), 0) << "a dotted line below the layer";
}

TEST(DottedPriceLine, TwoOnThreeOff) {
  Image image = blankImage(12, 1, 1);
  cairo_t* cr = cairo_create(image.surface);
  drawings::paint::paintDottedPriceLine(cr, 0, 0, 12, 1, 0xFFFFFFFF);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  std::string pattern;
  for (int x = 0; x < 12; ++x) pattern += alpha(image, x, 0) > 100 ? '#' : '.';
  EXPECT_EQ(pattern, "##...##...##");
}

}  // namespace

namespace {

TEST(DrawingLayerCache, PaintsAgainOnlyWhenItsViewChanged) {
  drawings::paint::DrawingText text("DejaVu Sans");
  Scene s;
  s.add(DrawingTool::Horizontal, {s.at(0, 100)}, 0xFFFFFFFF);
  s.view.drawings = s.list;
  drawings::paint::DrawingLayerCache cache;
  Image image = blankImage(kWidth, kHeight, 2);
  cairo_t* cr = cairo_create(image.surface);
  cache.paint(cr, s.view, text, 7, 2);
  cache.paint(cr, s.view, text, 7, 2);
  EXPECT_EQ(cache.renders(), 1u) << "a pointer move or a tick with the same view: a blit";
  cache.paint(cr, s.view, text, 8, 2);
  EXPECT_EQ(cache.renders(), 2u) << "the drawings changed";
  s.view.viewport.zoomOffsetX = 5;
  cache.paint(cr, s.view, text, 8, 2);
  EXPECT_EQ(cache.renders(), 3u) << "a pan step";
  s.view.hoverPoint = s.at(10, 10);
  cache.paint(cr, s.view, text, 8, 2);
  EXPECT_EQ(cache.renders(), 4u) << "the pointer while placing";
  cache.paint(cr, s.view, text, 0, 2);
  cache.paint(cr, s.view, text, 0, 2);
  EXPECT_EQ(cache.renders(), 6u) << "no revision: painted every time";
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  EXPECT_GT(alpha(image, 320, 200), 100u) << "the kept pixels reach the target";
}

}  // namespace
