// The Scanner Signal Insights painters on image surfaces: the tiles' colours and hit test, a
// lane's dots on the shared axis, and the legend wrapped to its width.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "analytics/scanner/insights/signal_insights_paint.h"
#include "analytics/scanner/insights/signal_insights_words.h"

namespace {

using nlohmann::json;
using namespace scanner;

struct Image {
  Image(int w, int h)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
  ~Image() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // 0xAARRGGBB, premultiplied as Cairo keeps it.
  std::uint32_t at(int x, int y) {
    cairo_surface_flush(surface);
    const auto* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

int red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int green(std::uint32_t p) { return (p >> 8) & 0xFF; }

TEST(SignalInsightsPaint, TilesFillByTrendAndConfidenceAndHitOnlyObservations) {
  const json rows = {
      {{"timeframe", "5m"}, {"timestamp", "a"}, {"trend", "BULLISH"}, {"confidence_score", 100}},
      {{"timeframe", "5m"}, {"timestamp", "b"}, {"trend", "bearish"}, {"confidence_score", 0}},
      {{"timeframe", "1h"}, {"timestamp", "b"}, {"trend", "BULLISH"}}};
  const auto tiles = signalTiles(rows);
  const TilesGeometry g{28, 22};
  InsightsPalette palette;
  Image image(80, 100);
  paintSignalTiles(image.cr, tiles, g, palette);
  // Full confidence: the rising colour itself; none: the falling colour at 0.3.
  EXPECT_EQ(image.at(10, 22 + 14), kGreen);
  const auto faint = image.at(30, 22 + 14);
  EXPECT_NEAR((faint >> 24) & 0xFF, 77, 1);
  EXPECT_GT(red(faint), green(faint));
  // No observation of 1h at a: the empty tile's colour.
  EXPECT_EQ(image.at(10, 22 + 28 + 14), palette.emptyTile);

  struct Hit {
    double x, y;
    std::optional<TileHit> hit;
  };
  const Hit hits[] = {{10, 36, TileHit{0, 0}},  {30, 64, TileHit{1, 1}}, {10, 64, std::nullopt},
                      {20.5, 36, std::nullopt}, {10, 10, std::nullopt},  {50, 36, std::nullopt}};
  for (const auto& c : hits) EXPECT_EQ(tileAt(tiles, g, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(SignalInsightsPaint, ALaneDrawsItsPointsOnTheSharedAxis) {
  const json rows = {
      {{"timeframe", "5m"}, {"timestamp", "t0"}, {"trend", "BULLISH"}, {"confidence_score", 100}},
      {{"timeframe", "5m"}, {"timestamp", "t1"}, {"trend", "BULLISH"}, {"confidence_score", 100}},
      {{"timeframe", "1h"}, {"timestamp", "t0"}, {"trend", "BEARISH"}, {"confidence_score", 100}}};
  const auto lanes = trendLanes(rows);
  const auto& early = lanes.groups.at(0).lanes.at(0);
  const auto& intraday = lanes.groups.at(1).lanes.at(0);
  InsightsPalette palette;
  const double width = 200, height = 132;
  const double plot = height - laneBottomReserve(false);
  // +100 along the top in the rising colour; the 1h lane's one point at the bottom left in the
  // falling colour, on the axis the 5m lane's times make.
  Image up(200, 132), down(200, 132);
  paintTrendLane(up.cr, width, height, early, lanes.times, {}, palette);
  paintTrendLane(down.cr, width, height, intraday, lanes.times, {}, palette);
  EXPECT_EQ(up.at(100, 0), kGreen);
  const auto low = down.at(1, static_cast<int>(plot) - 2);
  EXPECT_GT(red(low), green(low));
  EXPECT_EQ(down.at(100, static_cast<int>(plot) - 1) >> 24, 0u);
  // The hit test finds the index near the pointer, and nothing far from a point.
  const auto hit = laneHitAt(width, height, early, lanes.times.size(), {}, 195, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->index, 1u);
  EXPECT_FALSE(laneHitAt(width, height, early, lanes.times.size(), {}, 100, 60));
  // Zoomed twice and panned to the newest end, the oldest point is out of view.
  EXPECT_FALSE(laneHitAt(width, height, early, lanes.times.size(), {2, -200}, 1, 2));
}

TEST(SignalInsightsPaint, TheLegendWrapsToItsWidth) {
  const texts::AppLocalizations english{texts::Language::English};
  InsightsPalette palette;
  const double wide = paintSignalInsightsLegend(nullptr, 2000, english, palette);
  const double narrow = paintSignalInsightsLegend(nullptr, 200, english, palette);
  EXPECT_GT(narrow, wide);
  Image image(600, static_cast<int>(wide) + 2);
  paintSignalInsightsLegend(image.cr, 600, english, palette);
  // The first dot in the rising colour.
  EXPECT_EQ(image.at(4, static_cast<int>(wide / 2)), kGreen);
}

}  // namespace
