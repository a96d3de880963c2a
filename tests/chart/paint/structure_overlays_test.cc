// The zone, swing-box and divergence-line painters: the swing box's geometry, which zones and
// divergences are left out, the zone label kept inside, and the three painted on image
// surfaces at scale 1 and 2 against stored pictures.

#include "chart/paint/structure_overlays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chart/paint/chart_style.h"
#include "chart/paint/golden_image.h"

namespace {

using chart::paint::OverlayWindow;
using chart::paint::Rect;
using chart::paint::SwingMarker;
using chart::paint::testing::Image;
using indicators::RsiDivergenceKind;

constexpr common::Argb kUp = 0xFF4CAF50, kDown = 0xFFEF5350;

// Candles 0..20 over 200 px (10 px a candle), prices 90..110 over 100 px (5 px a unit).
OverlayWindow window(double zoom = 1, double shift = 0) {
  // x is candle * 10 * zoom + shift and y is (110 - price) * 5, so candle 5 at price 100 stands at
  // (50, 50) without zoom.
  return {0, 20, 90, 110, zoom, shift, 200, 100};
}

// The top byte of an ARGB32 pixel. On a blank image it is the alpha of the fill itself.
std::uint32_t alphaAt(const Image& image, int x, int y) { return image.at(x, y) >> 24; }

TEST(SwingMarkerBox, Geometry) {
  // The first box runs from 50 - 15 to 50 + 85. At candle 18 the same box would be 165 to 265, so
  // it moves left by 65 and keeps its width of 100. Candle -20 is at x -200, and its box would end
  // at -115.
  const struct {
    const char* name;
    SwingMarker marker;
    OverlayWindow window;
    // Empty when there is nothing to draw, as with the window from 5 to 5, whose candle span of 0
    // cannot be divided by.
    std::optional<Rect> box;
  } cases[] = {
      {"a high at 10 px a candle: 15 left, 85 right, 12 below",
       {5, 100, kUp, true},
       window(),
       Rect{35, 50, 135, 62}},
      {"a low: 12 above", {5, 100, kUp, false}, window(), Rect{35, 38, 135, 50}},
      {"2 px a candle: the 4 and 44 px floors",
       {20, 100, kUp, true},
       {0, 100, 90, 110, 1, 0, 200, 100},
       Rect{36, 50, 84, 62}},
      {"near the right edge: moved left to end there",
       {18, 100, kUp, true},
       window(),
       Rect{100, 50, 200, 62}},
      {"a price above the range", {5, 111, kUp, true}, window(), std::nullopt},
      {"a price below the range", {5, 89, kUp, false}, window(), std::nullopt},
      {"right of the layer", {21, 100, kUp, true}, window(), std::nullopt},
      {"far left: the box ends before 0", {-20, 100, kUp, true}, window(), std::nullopt},
      {"an empty window", {5, 100, kUp, true}, {5, 5, 90, 110, 1, 0, 200, 100}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart::paint::swingMarkerBox(c.marker, c.window), c.box) << c.name;
  }
  // 10 candles are 100 px, doubled and moved by -100 to x 100. The zoom leaves y alone: (110 - 95)
  // * 5 is 75.
  const auto p = chart::paint::divergencePointToScreen(window(2, -100), 10, 95);
  EXPECT_DOUBLE_EQ(p.x, 100) << "the zoom's scale and shift";
  EXPECT_DOUBLE_EQ(p.y, 75);
}

TEST(SupportResistancePaint, BandsAreLeftOutOrCutAtTheEdge) {
  chart::paint::TextPainter text("DejaVu Sans");
  const struct {
    const char* name;
    indicators::SupportResistanceZone zone;
    // Rows 2 and 98 lie just inside the edges, where a band wrongly cut instead of left out would
    // show. The 96 to 100 band covers y 50 to 70, so row 60 is its middle.
    int probeY;
    // 0.10 of 255 rounds to 26 and 0.18 to 46, far enough apart for the tolerance of 1 to tell the
    // strengths 1 and 3.
    std::uint32_t alpha;  // of the band's fill at the probe
  } cases[] = {
      {"wholly above: not drawn", {111, 115, 2, true, 1}, 2, 0},
      {"wholly below: not drawn", {80, 89, 2, false, 1}, 98, 0},
      {"reaching beyond the top: cut at the edge",
       {105, 130, 1, true, 1},
       2,
       std::uint32_t(std::lround(0.10 * 255))},
      {"strength 0 as 1", {96, 100, 0, false, 1}, 60, std::uint32_t(std::lround(0.10 * 255))},
      {"strength 7 as 3", {96, 100, 7, false, 1}, 60, std::uint32_t(std::lround(0.18 * 255))},
  };
  for (const auto& c : cases) {
    // A new image for each case, so no alpha from an earlier band adds to the one probed.
    Image image = chart::paint::testing::blankImage(200, 100, 1);
    cairo_t* cr = cairo_create(image.surface);
    chart::paint::paintSupportResistanceZones(cr, {c.zone}, window(), {kUp, kDown, 10}, text);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface);
    EXPECT_NEAR(alphaAt(image, 150, c.probeY), c.alpha, 1) << c.name;
  }
}

TEST(RsiDivergencePaint, LeftOutWhenBothEndsAreOffTheLayer) {
  Image image = chart::paint::testing::blankImage(200, 100, 1);
  cairo_t* cr = cairo_create(image.surface);
  // The shift puts candles 2 and 8 at x -130 and -70. The prices are within the range, so it is x
  // alone that leaves the lines out.
  chart::paint::paintRsiDivergenceLines(cr,
                                        {{RsiDivergenceKind::Up, 2, 8, 30, 40, 100, 98, false},
                                         {RsiDivergenceKind::Down, 2, 8, 70, 60, 100, 102, false}},
                                        window(1, -150), kUp, kDown);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  // ASSERT stops at the first painted pixel rather than reporting up to 20,000 of them.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(image.at(x, y), 0u) << x << "," << y;
}

class StructureOverlayPaint : public testing::TestWithParam<int> {};

// One support and one resistance band, a swing high and low, a confirmed rising and a forming
// falling divergence, over a dark background.
TEST_P(StructureOverlayPaint, MatchesTheStoredPicture) {
  const int scale = GetParam();
  chart::paint::TextPainter text("DejaVu Sans");
  Image image = chart::paint::testing::blankImage(200, 100, scale);
  cairo_t* cr = cairo_create(image.surface);
  // Opaque, so the translucent bands blend with a known colour.
  chart::paint::setColour(cr, 0xFF101418);
  cairo_paint(cr);
  const auto w = window();
  // The order of the three painters is part of the picture, because their shapes overlap. The
  // falling divergence goes from (60, 30) to (150, 15), across the band at y 20 to 30, and then
  // under the swing high's box at y 10 to 22.
  chart::paint::paintSupportResistanceZones(
      cr, {{92, 95, 3, false, 1}, {104, 106, 2, true, 2}, {109, 112, 1, true, 3}}, w,
      {kUp, kDown, 10}, text);
  chart::paint::paintRsiDivergenceLines(cr,
                                        {{RsiDivergenceKind::Up, 3, 11, 25, 32, 96, 94, false},
                                         {RsiDivergenceKind::Down, 6, 15, 78, 71, 104, 107, true}},
                                        w, kUp, kDown);
  chart::paint::paintSwingMarkers(cr, {{12, 108, kDown, true}, {17, 93, kUp, false}}, w);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  chart::paint::testing::expectMatchesGolden(
      image, "structure_overlays@" + std::to_string(scale) + "x.png");
}

// Scale 1 and scale 2 have a stored picture each, named by the scale, so a change in the drawing
// concerns both.
INSTANTIATE_TEST_SUITE_P(Scales, StructureOverlayPaint, testing::Values(1, 2));

}  // namespace
