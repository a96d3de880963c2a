// The zoom steps as tables: the wheel with and without the modifier, zoom around the newest
// candle or the pointer, the 8 % rule and the bounds; the trackpad pinch around its starting
// anchor; the two-finger pinch that zooms and pans.

#include "chart/viewport/chart_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "chart/viewport/chart_viewport.h"

namespace {

using chart::matrixScale;
using chart::matrixTranslationX;
using chart::zoomMatrix;

// Feeds zoom functions plain matrices and compares the scale and shifts that come back with values
// worked out by hand. The wheel and the two-finger pinch are single calls from one matrix to the
// next, while the trackpad pinch is an object that remembers its start, so begin, update and end
// have to come in that order. The expected results stay inside common limits: a scale between 1
// and the frame's maximum, and content that still covers the plot. The tables share one frame, so
// changing it shifts their numbers.
constexpr double kW = 1000;
// Plot width 1000, maximum scale 8, anchor at 0.75 of the plot, no left inset. The anchor is
// therefore drawn at tx + 750 * scale, which is the sum behind the expected shifts below.
const chart::ZoomFrame kFrame{kW, 8, 0.75, 0};

// The limit is inclusive: an extent of 48 still zooms, 48.5 leaves the wheel to the page. An
// unknown extent zooms too, and the modifier wins over any room to scroll.
TEST(ChartZoom, WheelGoesToThePageUnlessItCanHardlyScroll) {
  const struct {
    bool modifier;
    std::optional<double> extent;
    bool zooms;
  } cases[] = {
      {true, 500, true}, {false, std::nullopt, true}, {false, 48, true},
      {false, 0, true},  {false, 48.5, false},        {false, 600, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart::wheelZooms(c.modifier, c.extent), c.zooms)
        << c.modifier << " " << c.extent.value_or(-1);
  }
}

TEST(ChartZoom, WheelTransform) {
  // The factor is exp(-dy / 1000), about 1.105 here. Around the anchor at 750 that gives tx = 750
  // - 750 * 1.105, about -78.9.
  const double in = std::exp(0.1);  // one notch of dy = -100
  const struct {
    const char* name;
    double scale, tx, dy, pointerX;
    chart::ZoomFrame frame;
    double expectScale, expectTx;
  } cases[] = {
      {"zoom in around the visible newest candle", 1, 0, -100, 200, kFrame, in, 750 - 750 * in},
      {"zoom out at scale 1 stays at 1 with no shift", 1, 0, 100, 200, kFrame, 1, 0},
      {"never above the maximum", 8, -4000, -1000, 200, kFrame, 8, -4000},
      {"newest candle off screen: the point under the pointer stays", 4, -1000, -100, 400, kFrame,
       4 * in, 400 - 1400.0 / 4 * 4 * in},
      {"the newest candle kept 8 % from the left edge", 4, -3100, -100, 1000, kFrame, 4 * in,
       kW * (0.08 - 0.75 * 4 * in)},
      {"the pointer is clamped to the plot (left inset taken off)",
       4,
       -1000,
       -100,
       1300,
       {kW, 8, 0.75, 100},
       4 * in,
       1000 - 2000.0 / 4 * 4 * in},
      {"a zoom limit below 1 counts as 1", 1, 0, -100, 200, {kW, 0.5, 0.75, 0}, 1, 0},
      {"not laid out: unchanged", 2, -10, -100, 200, {0, 8, 0.75, 0}, 2, -10},
      {"no anchor: around the pointer",
       1,
       0,
       -100,
       500,
       {kW, 8, std::nullopt, 0},
       in,
       500 - 500 * in},
  };
  // With the anchor off screen the pointer is the centre: at scale 4 and tx -1000 the anchor lies
  // at 2000, so pointer 400 holds content point (400 + 1000) / 4 = 350 in place. In the 8 % case
  // the pointer alone would push the anchor to about -216, so the shift is set to leave it at 80.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto m =
        chart::wheelZoomTransform(zoomMatrix(c.scale, c.tx, 0), c.dy, c.pointerX, c.frame);
    EXPECT_NEAR(matrixScale(m), c.expectScale, 1e-9);
    EXPECT_NEAR(matrixTranslationX(m), c.expectTx, 1e-6);
    EXPECT_LE(matrixTranslationX(m), 0) << "the content's left edge never moves right";
    // A frame of width 0 has no plot to cover, and its matrix comes back unchanged with tx -10,
    // which would fail this bound.
    if (c.frame.plotWidth > 0) {
      EXPECT_GE(matrixTranslationX(m) + c.frame.plotWidth * matrixScale(m),
                c.frame.plotWidth - 1e-6)
          << "the content covers the plot";
    }
  }
  // The anchor keeps its screen place through many notches while it is in view.
  auto m = zoomMatrix(1, 0, 0);
  // Fifteen notches multiply the scale by exp(1.8), about 6.05, which stays under the maximum of
  // 8. The pointer at 10 is far from the anchor, so zooming around the pointer would show up as
  // drift at once.
  for (int i = 0; i < 15; ++i) {
    m = chart::wheelZoomTransform(m, -120, 10, kFrame);
    EXPECT_NEAR(chart::anchorScreenX(m, kW, 0.75), 750, 1e-6) << i;
  }
  // A matrix of scale 0 cannot be turned back into a content point, so it has to come back as it
  // is.
  const auto zero = zoomMatrix(0, 0, 0);
  EXPECT_EQ(chart::wheelZoomTransform(zero, -100, 0, kFrame), zero) << "scale 0: unchanged";
}

TEST(ChartZoom, TrackpadPinchZoomsAroundTheStartingAnchor) {
  chart::TrackpadPinch pinch;
  // The anchor sits exactly on the right edge, which still counts as visible.
  pinch.begin(zoomMatrix(2, -500, 0), kFrame);  // anchor at -500 + 1500 = 1000: visible
  const struct {
    double gesture;
    std::optional<double> scale, tx;
  } steps[] = {
      {1, std::nullopt, std::nullopt},
      {1.5, 3, std::min(0.0, 1000 - 0.75 * kW * 3)},
      {10, 8, 1000 - 0.75 * kW * 8},
      {0.1, 1, 0},
  };
  // The gesture value counts from the start, so expected scales are 2 times it: 1.5 gives 3, 10
  // gives 20 held to 8, 0.1 gives 0.2 held to 1. At scale 1 the anchor rule asks for tx 250, which
  // the left bound turns into 0. A gesture of 1 changes nothing and yields no matrix.
  for (const auto& s : steps) {
    const auto m = pinch.update(s.gesture, zoomMatrix(2, -500, 0), kFrame);
    ASSERT_EQ(m.has_value(), s.scale.has_value()) << s.gesture;
    if (!m) continue;
    EXPECT_NEAR(matrixScale(*m), *s.scale, 1e-9) << s.gesture;
    EXPECT_NEAR(matrixTranslationX(*m), *s.tx, 1e-9) << s.gesture;
  }
  pinch.end();
  EXPECT_FALSE(pinch.update(2, zoomMatrix(2, -500, 0), kFrame)) << "after its end";

  // Unlike the wheel, this pinch has no pointer to fall back on when the anchor is out of view.
  pinch.begin(zoomMatrix(4, -200, 0), kFrame);  // anchor at 2800: off screen
  EXPECT_FALSE(pinch.update(2, zoomMatrix(4, -200, 0), kFrame)) << "nothing zooms";
}

TEST(ChartZoom, TwoFingerPinchZoomsAndPans) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double scale, tx, ty, ratio, oldFocal, newFocal;
    std::optional<double> expectScale, expectTx, expectTy;
  } cases[] = {
      {"spread around the middle", 1, 0, 0, 2, 500, 500, 2, -500, 0},
      {"both fingers move: a pan", 2, -500, 0, 1, 500, 400, 2, -600, 0},
      {"a pan past the left end stops at it", 2, -50, 0, 1, 400, 500, 2, 0, 0},
      {"a pan past the right end stops at it", 2, -950, 0, 1, 500, 400, 2, -1000, 0},
      {"never below 1", 1.5, -100, 0, 0.2, 500, 500, 1, 0, 0},
      {"never above the maximum", 6, -100, 0, 3, 0, 0, 8, -100.0 / 6 * 8, 0},
      {"the vertical shift stays within its bounds", 2, 0, 30, 1, 500, 500, 2, 0, 0},
      {"a ratio of 0 (fingers on one spot)", 2, -100, 0, 0, 500, 500, {}, {}, {}},
      {"a ratio that is not a number", 2, -100, 0, nan, 500, 500, {}, {}, {}},
      {"an infinite ratio", 2, -100, 0, inf, 500, 500, {}, {}, {}},
      {"a scale of 0", 0, 0, 0, 2, 500, 500, {}, {}, {}},
  };
  // The content point under the old focal point moves to the new one: tx = newFocal - (oldFocal -
  // tx) / scale * newScale. For the pan, 400 - (500 + 500) / 2 * 2 = -600. The right end stops at
  // 1000 - 2 * 1000 = -1000, so -1050 is pulled back to it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto m = chart::pinchZoomTransform(zoomMatrix(c.scale, c.tx, c.ty), c.ratio, c.oldFocal,
                                             c.newFocal, 400, kFrame);
    // Rows without an expected scale want no matrix at all, so presence is settled before anything
    // is dereferenced.
    ASSERT_EQ(m.has_value(), c.expectScale.has_value());
    if (!m) continue;
    EXPECT_NEAR(matrixScale(*m), *c.expectScale, 1e-9);
    EXPECT_NEAR(matrixTranslationX(*m), *c.expectTx, 1e-9);
    EXPECT_NEAR(chart::matrixTranslationY(*m), *c.expectTy, 1e-9);
  }
}

// Both edges have half a pixel of slack, itself included.
TEST(ChartZoom, AnchorVisibility) {
  const struct {
    double x;
    bool visible;
  } cases[] = {{-0.5, true}, {-0.6, false}, {1000.5, true}, {1000.6, false}, {500, true}};
  for (const auto& c : cases) EXPECT_EQ(chart::isAnchorVisible(c.x, kW), c.visible) << c.x;
}

}  // namespace
