// The heat layer: the upload's channel order, the time and price mapping with the interval
// guard, runs of equally spaced columns, the pulled-wall outlines and their merging, the cache
// that only shifts while panning, the layer's recompute and generation rules, and its image of
// the rows with depth alone.

#include "chart/paint/liquidity/liquidity_heat_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/paint/golden_image.h"

namespace {

using chart::paint::LiquidityHeatFrame;
using chart::paint::Rect;

constexpr std::int64_t kT0 = 1'709'251'200'000;

std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Two rows, three columns: two 5 s columns, then one a minute later.
chart::LiquidityHeatmap smallMap() {
  chart::LiquidityHeatmap m;
  m.columns = 3, m.rows = 2;
  m.pixels = {255, 0,  0,  255, 0, 255, 0, 255, 0,  0,  255, 255,  //
              10,  20, 30, 255, 0, 0,   0, 0,   40, 50, 60,  255};
  m.topBand = 101;
  m.bandHeight = 1;
  m.columnTimes = {kT0, kT0 + 5000, kT0 + 65000};
  m.endTime = kT0 + 70000;
  return m;
}

// One candle a 5 s step, candle 0 at the first column, 10 px a candle over 200 px.
LiquidityHeatFrame frameOf(const chart::LiquidityHeatmap& m,
                           const chart::paint::HeatSurface* image) {
  LiquidityHeatFrame f;
  f.opacity = 1;
  f.image = image;
  f.heatmap = &m;
  f.anchor = {0, kT0, 5000};
  f.viewLeft = -0.5, f.viewRight = 19.5;
  f.priceLow = 98, f.priceHigh = 102;  // 4 price units over 40 px
  return f;
}

TEST(LiquidityHeatUpload, RgbaBecomesNativeArgb) {
  const auto m = smallMap();
  const auto image = chart::paint::uploadHeatImage(m);
  ASSERT_TRUE(image);
  EXPECT_EQ(pixel(image->surface, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(pixel(image->surface, 2, 0), 0xFF0000FFu);
  EXPECT_EQ(pixel(image->surface, 0, 1), 0xFF0A141Eu);
  EXPECT_EQ(pixel(image->surface, 1, 1), 0u);
  chart::LiquidityHeatmap empty;
  EXPECT_FALSE(chart::paint::uploadHeatImage(empty));
}

TEST(LiquidityHeatPaint, ColumnsKeepTheirTimeWidthsAndRowsTheirPrices) {
  const auto m = smallMap();
  const auto image = chart::paint::uploadHeatImage(m);
  auto f = frameOf(m, image.get());
  EXPECT_DOUBLE_EQ(f.xOfTime(kT0, 200), 0);
  EXPECT_DOUBLE_EQ(f.xOfTime(kT0 + 5000, 200), 10);
  EXPECT_DOUBLE_EQ(f.yOfPrice(102, 40), 0);
  auto* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 40);
  cairo_t* cr = cairo_create(target);
  chart::paint::paintLiquidityHeat(cr, f, 200, 40);
  cairo_destroy(cr);
  // Rows: band 101 spans prices 101..102 (y 0..10), band 100 spans 100..101 (y 10..20).
  EXPECT_EQ(pixel(target, 5, 5), 0xFFFF0000u);
  EXPECT_EQ(pixel(target, 15, 5), 0xFF00FF00u);
  EXPECT_EQ(pixel(target, 15, 15), 0u);
  // The second column lasts a minute (x 10..130), the third runs to the end time (130..140).
  EXPECT_EQ(pixel(target, 25, 5), 0xFF00FF00u) << "a column lasts until the next one starts";
  EXPECT_EQ(pixel(target, 135, 5), 0xFF0000FFu);
  EXPECT_EQ(pixel(target, 145, 5), 0u);
  EXPECT_EQ(pixel(target, 5, 25), 0u) << "below the image";
  cairo_surface_destroy(target);

  // An interval of 0 counts as 1 ms.
  f.anchor.interval = 0;
  EXPECT_DOUBLE_EQ(f.xOfTime(kT0 + 1, 200), 10);
}

TEST(LiquidityHeatPaint, PulledWallsAreOutlinedAndMerged) {
  const auto m = smallMap();
  auto f = frameOf(m, nullptr);
  // At x = 60 (30 s), neighbouring bands: one outline. Left of the view, or more than 40 px
  // past it: none.
  f.pulledWalls = {
      {kT0 + 30000, 100.5}, {kT0 + 30000, 101.5}, {kT0 - 5000, 100.5}, {kT0 + 125000, 100.5}};
  const auto rects = chart::paint::pulledWallRects(f, 200, 40);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (Rect{20, -2, 60, 22}));
  f.pulledWalls.push_back({kT0 + 115000, 100.5});  // x 230: within 40 px of the right edge
  EXPECT_EQ(chart::paint::pulledWallRects(f, 200, 40).size(), 2u);
  f.heatmap = nullptr;
  EXPECT_TRUE(chart::paint::pulledWallRects(f, 200, 40).empty());

  EXPECT_EQ(chart::paint::mergeTouchingRects({{0, 0, 10, 10}, {11, 0, 20, 10}, {40, 0, 50, 10}}),
            (std::vector<Rect>{{0, 0, 20, 10}, {40, 0, 50, 10}}));
  // A merge can make a rectangle touch one it did not touch before.
  EXPECT_EQ(chart::paint::mergeTouchingRects({{0, 0, 10, 10}, {30, 30, 40, 40}, {5, 5, 31, 31}}),
            (std::vector<Rect>{{0, 0, 40, 40}}));
  EXPECT_EQ(chart::paint::mergeTouchingRects({{0, 0, 10, 10}, {11.5, 0, 20, 10}}).size(), 2u);
}

class LiquidityHeatGolden : public testing::TestWithParam<int> {};

// Columns every 5 s with one gap of 30 s: the run before the gap, the column that spans it, and
// the run after it; two pulled walls one row apart at one time merge into one dashed box, and
// one 10 px from the left edge is cut by the layer.
TEST_P(LiquidityHeatGolden, ARunAcrossAGapAndMergedPulledBoxes) {
  const int scale = GetParam();
  chart::LiquidityHeatmap m;
  m.columns = 8, m.rows = 4;
  m.topBand = 101;
  m.bandHeight = 1;
  for (int c = 0; c < m.columns; ++c)
    m.columnTimes.push_back(kT0 + 5000LL * c + (c >= 4 ? 25000 : 0));
  m.endTime = m.columnTimes.back() + 5000;
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.columns; ++c) {
      const auto level = static_cast<std::uint8_t>(60 + 25 * ((c + r) % 7));
      m.pixels.insert(m.pixels.end(), {level, static_cast<std::uint8_t>(level / 2), 40, 255});
    }
  }
  const auto image = chart::paint::uploadHeatImage(m);
  auto f = frameOf(m, image.get());
  f.opacity = 0.8;
  f.priceLow = 96;
  f.priceHigh = 103;
  f.pulledWalls = {{kT0 + 50000, 100.5}, {kT0 + 50000, 99.5}, {kT0 + 5000, 98.5}};
  auto target = chart::paint::testing::blankImage(200, 70, scale);
  cairo_t* cr = cairo_create(target.surface);
  chart::paint::paintLiquidityHeat(cr, f, 200, 70);
  cairo_destroy(cr);
  cairo_surface_flush(target.surface);
  EXPECT_EQ(chart::paint::pulledWallRects(f, 200, 70).size(), 2u);
  chart::paint::testing::expectMatchesGolden(target,
                                             "liquidity_heat@" + std::to_string(scale) + "x.png");
}

INSTANTIATE_TEST_SUITE_P(Scales, LiquidityHeatGolden, testing::Values(1, 2));

TEST(LiquidityHeatCache, PanningShiftsTheCachedPicture) {
  const auto m = smallMap();
  const auto image = chart::paint::uploadHeatImage(m);
  auto f = frameOf(m, image.get());
  chart::paint::HeatBlitCache cache;
  auto* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 40);
  cairo_t* cr = cairo_create(target);
  const auto paintAt = [&](double tx) {
    f.translationX = tx;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    cache.paint(cr, f, 200, 40, 1);
  };
  paintAt(0);
  EXPECT_EQ(pixel(target, 5, 5), 0xFFFF0000u);
  paintAt(50);
  EXPECT_EQ(cache.repaints(), 2) << "the second frame of a pan paints the margins";
  EXPECT_EQ(pixel(target, 55, 5), 0xFFFF0000u);
  EXPECT_EQ(pixel(target, 185, 5), 0xFF0000FFu);
  paintAt(-100);
  EXPECT_EQ(cache.repaints(), 2) << "a pan within a width only shifts";
  EXPECT_EQ(pixel(target, 5, 5), 0xFF00FF00u) << "the second column, shifted";
  EXPECT_EQ(pixel(target, 35, 5), 0xFF0000FFu) << "the third, from the margin";
  paintAt(-400);
  EXPECT_EQ(cache.repaints(), 3) << "past the margin it paints again";
  f.priceHigh = 103;
  paintAt(-400);
  EXPECT_EQ(cache.repaints(), 4) << "a new price range paints again";
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}

std::vector<market_data::LiquidityGrid> samples(int n) {
  std::vector<market_data::LiquidityGrid> out;
  for (int i = 0; i < n; ++i) {
    market_data::LiquidityGrid g;
    g.time = kT0 + i * 5000LL;
    g.mid = 100, g.bucketSize = 1, g.base = 95;
    g.bids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    g.asks = g.bids;
    out.push_back(g);
  }
  return out;
}

TEST(LiquidityHeatLayerState, RecomputesOnANewVersionOrSettingsObjectOnly) {
  std::vector<std::function<void()>> pending;
  chart::paint::LiquidityHeatLayer layer(
      [&](std::function<void()> step) { pending.push_back(std::move(step)); });
  int shown = 0;
  layer.onChanged = [&] { ++shown; };
  const auto grids = samples(4);
  std::vector<const market_data::LiquidityGrid*> pointers;
  for (const auto& g : grids) pointers.push_back(&g);
  const auto settings = chart::defaultLiquiditySettings();
  layer.refresh(1, pointers, settings);
  layer.refresh(1, pointers, settings);
  EXPECT_EQ(layer.computations(), 1) << "same version, same settings object";
  layer.refresh(2, pointers, settings);
  ASSERT_EQ(pending.size(), 2u);
  // The conversions finish in order; only the second request's image is shown.
  pending[0]();
  EXPECT_EQ(layer.image(), nullptr);
  EXPECT_EQ(shown, 0);
  pending[1]();
  EXPECT_NE(layer.image(), nullptr);
  EXPECT_EQ(shown, 1);
  // The pixels live in the image alone; the map keeps the geometry the painters read.
  ASSERT_NE(layer.heatmap(), nullptr);
  EXPECT_TRUE(layer.heatmap()->pixels.empty());
  EXPECT_EQ(layer.heatmap()->columns, cairo_image_surface_get_width(layer.image()->surface));
  EXPECT_EQ(layer.heatmap()->rows, cairo_image_surface_get_height(layer.image()->surface));
  EXPECT_EQ(layer.heatmap()->columnTimes.size(), std::size_t(layer.heatmap()->columns));

  // Bids off and on again: two new objects, two recomputations.
  const auto off = chart::copyLiquiditySettings(*settings, [](auto& s) { s.bids = false; });
  layer.refresh(2, pointers, off);
  const auto on = chart::copyLiquiditySettings(*off, [](auto& s) { s.bids = true; });
  layer.refresh(2, pointers, on);
  EXPECT_EQ(layer.computations(), 4);

  // Nothing to show clears at once; a conversion finishing after removal is dropped.
  const auto none = chart::copyLiquiditySettings(*on, [](auto& s) { s.bids = s.asks = false; });
  layer.refresh(2, pointers, none);
  EXPECT_EQ(layer.image(), nullptr);
  layer.refresh(3, pointers, on);
  layer.removed();
  pending.back()();
  EXPECT_EQ(layer.image(), nullptr);
}

// Depth in three of 21 buckets: the layer's image holds those rows alone and paints what the
// whole image paints.
TEST(LiquidityHeatLayerState, KeepsOnlyTheRowsThatCarryDepth) {
  std::vector<market_data::LiquidityGrid> grids;
  for (int i = 0; i < 4; ++i) {
    market_data::LiquidityGrid g;
    g.time = kT0 + i * 5000LL;
    g.mid = 100, g.bucketSize = 1, g.base = 90;
    g.bids.assign(21, 0), g.asks.assign(21, 0);
    g.bids[9] = float(3 + i), g.bids[10] = 1, g.asks[11] = float(6 - i);
    grids.push_back(g);
  }
  std::vector<const market_data::LiquidityGrid*> pointers;
  for (const auto& g : grids) pointers.push_back(&g);
  const auto settings = chart::defaultLiquiditySettings();
  chart::paint::LiquidityHeatLayer layer;
  layer.refresh(1, pointers, settings);
  ASSERT_NE(layer.image(), nullptr);
  const auto* kept = layer.heatmap();
  EXPECT_EQ(kept->rows, 21);
  EXPECT_EQ(kept->pixelTop, 110 - 101) << "the row of bucket 101";
  EXPECT_EQ(cairo_image_surface_get_height(layer.image()->surface), 3);

  const auto whole = chart::buildLiquidityHeatmap(pointers, *settings);
  ASSERT_TRUE(whole);
  const auto wholeImage = chart::paint::uploadHeatImage(*whole);
  const auto paintOf = [](const chart::LiquidityHeatmap& m, const chart::paint::HeatSurface* s) {
    auto f = frameOf(m, s);
    f.priceLow = 88, f.priceHigh = 112;
    auto* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 120);
    cairo_t* cr = cairo_create(target);
    chart::paint::paintLiquidityHeat(cr, f, 200, 120);
    cairo_destroy(cr);
    return target;
  };
  auto* ours = paintOf(*kept, layer.image());
  auto* theirs = paintOf(*whole, wholeImage.get());
  int differing = 0, shaded = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      differing += pixel(ours, x, y) != pixel(theirs, x, y);
      shaded += pixel(ours, x, y) != 0;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(shaded, 0);
  cairo_surface_destroy(ours);
  cairo_surface_destroy(theirs);
}

}  // namespace
