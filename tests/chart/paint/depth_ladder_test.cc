// The depth ladder: bars per band and side, the visible bands, the 1 px floor, which walls get
// labels, and the placement of colliding labels.

#include "chart/paint/liquidity/depth_ladder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "chart/paint/golden_image.h"

namespace {

using chart::paint::Rect;

// Text 6 px a character, 12 px high.
chart::paint::TextSize measure(std::string_view text, double, int) {
  return {6.0 * text.size(), 12};
}

// Buckets of 1 from 90: bids below 100, asks above.
market_data::LiquidityGrid book(std::vector<float> bids, std::vector<float> asks) {
  market_data::LiquidityGrid g;
  g.mid = 100, g.bucketSize = 1, g.base = 90;
  g.bids = std::move(bids), g.asks = std::move(asks);
  g.bids.resize(20), g.asks.resize(20);
  return g;
}

TEST(DepthLadder, BarsPerBandAndSide) {
  // Bands 95..99 bids, 100..104 asks; the panel shows 92..108 over 160 px (10 px a price).
  std::vector<float> bids(20, 0), asks(20, 0);
  for (int i = 5; i < 10; ++i) bids[i] = float(i);
  for (int i = 10; i < 15; ++i) asks[i] = float(30 - i);
  const auto grid = book(bids, asks);
  chart::LiquiditySettings s;
  const auto view = chart::paint::buildDepthLadderView(&grid, s, 92, 108, 120, 160, measure);
  ASSERT_EQ(view.bars.size(), 10u);
  // The largest (ask 20 at band 100) fills 120 - 34 px from x = 2.
  const auto& largest = view.bars[5];
  EXPECT_EQ(largest.rect, (Rect{2, 70, 88, 79}));
  EXPECT_EQ(largest.colour, s.ask);
  EXPECT_EQ(view.bars[0].colour, s.bid);
  ASSERT_TRUE(view.midY);
  EXPECT_DOUBLE_EQ(*view.midY, 80);

  s.bids = false;
  const auto asksOnly = chart::paint::buildDepthLadderView(&grid, s, 92, 108, 120, 160, measure);
  EXPECT_EQ(asksOnly.bars.size(), 5u);
  for (const auto& label : asksOnly.labels) EXPECT_NE(label.text, "9") << "no bid labels";

  // Band 5 joins buckets 95..99 and 100..104: one bar a side.
  s.bids = true, s.band = 5;
  EXPECT_EQ(chart::paint::buildDepthLadderView(&grid, s, 92, 108, 120, 160, measure).bars.size(),
            2u);
}

TEST(DepthLadder, VisibleBandsAndThinBars) {
  std::vector<float> bids(20, 0);
  bids[0] = 5;   // band 90: wholly below 95.5
  bids[5] = 7;   // band 95: partly visible
  bids[8] = 50;  // band 98
  const auto grid = book(bids, {});
  chart::LiquiditySettings s;
  // 95.5..105.5 over 10 px: a band is 1 px, its bar the 1 px floor.
  const auto view = chart::paint::buildDepthLadderView(&grid, s, 95.5, 105.5, 120, 10, measure);
  ASSERT_EQ(view.bars.size(), 2u);
  EXPECT_DOUBLE_EQ(view.bars[0].rect.height(), 1);
  // The biggest wall is labelled though its bar is under 6 px; the second is not.
  ASSERT_EQ(view.labels.size(), 1u);
  EXPECT_EQ(view.labels[0].text, "50.0");
  EXPECT_TRUE(view.labels[0].biggest);
  EXPECT_TRUE(
      chart::paint::buildDepthLadderView(nullptr, s, 95, 105, 120, 10, measure).bars.empty());
  EXPECT_TRUE(chart::paint::buildDepthLadderView(&grid, s, 105, 95, 120, 10, measure).bars.empty());
}

TEST(DepthLadder, LabelPlacement) {
  const std::vector<Rect> placed{{10, 50, 40, 62}};
  // Touching edges (1 px apart) do not collide; overlapping a grown edge does.
  EXPECT_TRUE(chart::paint::placeLadderLabel({10, 63, 40, 75}, placed, false, false, 200));
  EXPECT_FALSE(chart::paint::placeLadderLabel({10, 62.5, 40, 74.5}, placed, false, false, 200));
  // A biggest ask moves above, a biggest bid below, 2 px clear.
  EXPECT_EQ(*chart::paint::placeLadderLabel({10, 55, 40, 67}, placed, true, true, 200),
            (Rect{10, 36, 40, 48}));
  EXPECT_EQ(*chart::paint::placeLadderLabel({10, 55, 40, 67}, placed, true, false, 200),
            (Rect{10, 64, 40, 76}));
  // Kept within the band even when an overlap is left.
  EXPECT_EQ(*chart::paint::placeLadderLabel({10, 2, 40, 14}, {{10, 0, 40, 12}}, true, true, 200),
            (Rect{10, 0, 40, 12}));

  // Two biggest walls side by side collide: the ask goes up, the bid down, both inside.
  std::vector<float> bids(20, 0), asks(20, 0);
  bids[9] = 900;
  asks[10] = 800;
  const auto grid = book(bids, asks);
  const auto view = chart::paint::buildDepthLadderView(&grid, {}, 90, 110, 120, 100, measure);
  ASSERT_EQ(view.labels.size(), 2u);
  const auto& bid = view.labels[0];  // the larger first
  const auto& ask = view.labels[1];
  EXPECT_EQ(bid.text, "900");
  EXPECT_LE(ask.box.bottom, bid.box.top - 2 + 1e-9);
  for (const auto& label : view.labels) {
    EXPECT_GE(label.box.top, 0);
    EXPECT_LE(label.box.bottom, 100);
  }
}

TEST(DepthLadder, NoScaleWithoutAPositiveQuantity) {
  const auto inf = std::numeric_limits<float>::infinity();
  const auto nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<float> bids, asks;
    std::size_t bars;
  } cases[] = {
      {"only zeros: nothing painted", std::vector<float>(20, 0), std::vector<float>(20, 0), 0},
      {"negative and not-a-number quantities", {-5, nan, -1}, {nan}, 0},
      {"an infinite wall is no scale", {inf, 0, 0, 0, 0, 0, 0, 0, 0, 4}, {}, 1},
  };
  for (const auto& c : cases) {
    const auto grid = book(c.bids, c.asks);
    const auto view = chart::paint::buildDepthLadderView(&grid, {}, 85, 115, 120, 100, measure);
    EXPECT_EQ(view.bars.size(), c.bars) << c.name;
    for (const auto& bar : view.bars) {
      EXPECT_TRUE(std::isfinite(bar.rect.right) && std::isfinite(bar.rect.top)) << c.name;
    }
    if (c.bars == 0) {
      EXPECT_TRUE(view.labels.empty()) << c.name;
      EXPECT_FALSE(view.midY) << "no mid line without bars: " << c.name;
    }
  }
}

class DepthLadderPaint : public testing::TestWithParam<int> {};

// Walls of both sides side by side: the two largest labels collide and are pushed apart; the
// thinner bars of the next walls get no label.
TEST_P(DepthLadderPaint, LabelCollisionsMatchTheStoredPicture) {
  const int scale = GetParam();
  std::vector<float> bids(20, 0), asks(20, 0);
  for (int i = 4; i < 10; ++i) bids[i] = float(300 + 100 * i);
  bids[9] = 15300;
  asks[10] = 12000;
  asks[11] = 850;
  asks[12] = 4000;
  const auto grid = book(bids, asks);
  chart::paint::TextPainter text("DejaVu Sans");
  const auto view = chart::paint::buildDepthLadderView(
      &grid, {}, 90, 110, 120, 120, [&text](std::string_view t, double size, int weight) {
        return text.measure(t, size, weight);
      });
  auto image = chart::paint::testing::blankImage(120, 120, scale);
  cairo_t* cr = cairo_create(image.surface);
  chart::paint::setColour(cr, 0xFF101418);
  cairo_paint(cr);
  chart::paint::paintDepthLadder(cr, view, 0xFFE0E0E0, text);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  chart::paint::testing::expectMatchesGolden(image,
                                             "depth_ladder@" + std::to_string(scale) + "x.png");
}

INSTANTIATE_TEST_SUITE_P(Scales, DepthLadderPaint, testing::Values(1, 2));

TEST(DepthLadder, StatusWithoutASample) {
  EXPECT_EQ(chart::paint::ladderStatusText(market_data::OrderBookStatus::connecting,
                                           texts::Language::English),
            "Liquidity: connecting to the Binance order book…");
  EXPECT_EQ(
      chart::paint::ladderStatusText(market_data::OrderBookStatus::error, texts::Language::Malay),
      "Kecairan: buku pesanan Binance tidak tersedia, mencuba semula…");
}

}  // namespace
