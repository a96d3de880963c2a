// The Scanner Signal Insights painters on image surfaces: the tiles' colours and hit test, a
// lane's dots on the shared axis, the legend wrapped to its width, and dense lanes and tiles
// against stored pictures of how they look.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "analytics/scanner/insights/signal_insights_paint.h"
#include "analytics/scanner/insights/signal_insights_words.h"
#include "chart/paint/golden_image.h"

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

// A dense lane (more points than half its width in pixels, every breakout state, zig-zagging
// between the three trends) and a tiles grid scrolled by a fraction of a pixel, at both scales:
// the pictures stored here were painted the plain way, one Cairo operation for each piece.
json denseRows() {
  static const char* const kStates[] = {"", "WATCH", "", "BREAKOUT", "", "CONFIRMED", "FAILED"};
  static const char* const kTrends[] = {"BULLISH", "BEARISH", "NEUTRAL"};
  json rows = json::array();
  for (int i = 0; i < 120; ++i)
    for (const char* timeframe : {"5m", "1h"})
      rows.push_back({{"timeframe", timeframe},
                      {"timestamp", "t" + std::to_string(1000 + i)},
                      {"timestamp_ms", 1700000000000 + i * 60000LL},
                      {"trend", kTrends[(i + (timeframe[1] == 'h')) % 3]},
                      {"confidence_score", (i * 37) % 101},
                      {"carried_forward", i % 11 == 0},
                      {"breakout_status", kStates[i % 7]},
                      {"breakout_direction", i % 2 ? "LONG" : "SHORT"}});
  return rows;
}

// Dense lines are smoothed on a sampling grid, so a line a fraction of a pixel away lights other
// pixels; averaged over each pixel's 3 x 3 neighbourhood the pictures must still agree.
void expectLooksLikeStored(const chart::paint::testing::Image& image, const std::string& name,
                           const char* folder) {
  namespace golden = chart::paint::testing;
  if (std::getenv("VANTYR_UPDATE_GOLDENS"))
    return golden::expectMatchesGolden(image, name, 48, 0.004, folder);
  const golden::Image stored(
      cairo_image_surface_create_from_png(golden::goldenPath(name, folder).c_str()));
  ASSERT_EQ(cairo_surface_status(stored.surface), CAIRO_STATUS_SUCCESS) << name;
  ASSERT_EQ(stored.width(), image.width());
  ASSERT_EQ(stored.height(), image.height());
  const auto average = [](const golden::Image& from, int x, int y, int shift) {
    int sum = 0, count = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= from.width() || py >= from.height()) continue;
        sum += static_cast<int>((from.at(px, py) >> shift) & 0xFF);
        ++count;
      }
    return sum / count;
  };
  long differing = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      for (int shift : {0, 8, 16, 24})
        if (std::abs(average(image, x, y, shift) - average(stored, x, y, shift)) > 48) {
          ++differing;
          break;
        }
  EXPECT_LE(differing, image.width() * image.height() / 1000) << name;
}

TEST(SignalInsightsPaint, DenseLanesAndTilesLookAsStored) {
  namespace golden = chart::paint::testing;
  constexpr const char* kGoldens = "tests/analytics/scanner/cards/goldens";
  const json rows = denseRows();
  const auto lanes = trendLanes(rows);
  const auto tiles = signalTiles(rows);
  const InsightsPalette palette;
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const auto suffix = "@" + std::to_string(scale) + "x.png";
    {
      auto image = golden::blankImage(200, 130, scale);
      cairo_t* cr = cairo_create(image.surface);
      paintTrendLane(cr, 200, 80, lanes.groups.at(0).lanes.at(0), lanes.times, {}, palette);
      // Zoomed and panned: still dense, the oldest points out of view.
      cairo_translate(cr, 0, 80);
      paintTrendLane(cr, 200, 50, lanes.groups.at(1).lanes.at(0), lanes.times, {1.5, -60}, palette);
      cairo_destroy(cr);
      cairo_surface_flush(image.surface);
      expectLooksLikeStored(image, "insights_dense_lanes" + suffix, kGoldens);
    }
    {
      auto image = golden::blankImage(200, 110, scale);
      cairo_t* cr = cairo_create(image.surface);
      cairo_rectangle(cr, 0, 0, 200, 110);
      cairo_clip(cr);
      cairo_translate(cr, -2000.25, 0);
      paintSignalTiles(cr, tiles, tilesGeometry(false), palette);
      cairo_destroy(cr);
      cairo_surface_flush(image.surface);
      golden::expectMatchesGolden(image, "insights_tiles" + suffix, 48, 0.004, kGoldens);
    }
  }
}

}  // namespace
