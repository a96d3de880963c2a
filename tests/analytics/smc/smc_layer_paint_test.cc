// The smart-money layer painted on image surfaces at scale 1 and 2 against stored pictures: a
// long open setup, one expired at candle 40, a short stopped and a time limit without exit
// price; and what the layer hands the chart (footprints, nothing when no setup is placed). A
// crowded layer written straight into an image's pixels comes out as Cairo draws it, whole or
// in strips under clips.

#include "analytics/smc/paint/smc_layer_paint.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analytics/smc/paint/layer_pixels.h"
#include "chart/model/candle_store.h"
#include "chart/paint/golden_image.h"

namespace {

using chart::paint::testing::expectMatchesGolden;
using chart::paint::testing::Image;
using nlohmann::json;

constexpr const char* kGoldens = "tests/analytics/smc/goldens";
constexpr double kWidth = 420, kHeight = 220;

struct Fixture {
  chart::CandleStore store;
  chart::TimeScale time;
  chart::paint::PanelGeometry geometry;
  chart::paint::ChartStyle style;
  chart::paint::TextPainter text{"DejaVu Sans"};
  std::vector<smc::SmcOverlaySetup> setups;

  explicit Fixture(double deviceScale) {
    std::vector<market_data::Candle> candles;
    for (int i = 0; i < 50; ++i) candles.push_back({i * 1000, 100, 101, 99, 100, 1});
    store.setCandles(candles);
    geometry.width = kWidth;
    geometry.height = kHeight;
    geometry.reservedRight = 40;
    geometry.labelWidth = 36;
    geometry.timeAxisHeight = 20;
    geometry.deviceScale = deviceScale;
    geometry.range = {93, 109};
    time.setAxis(50, -0.5, 49.5, geometry.plotWidth());
    time.setTransform(1, 0);
    geometry.time = &time;
    for (const char* text :
         {// A long setup still open: to the last bar, with its order block, gap and sweep.
          R"({"signal_time_ms": 6000, "limit": 101, "stop": 100, "target": 104,
                 "direction": "LONG", "status": "OPEN", "order_block_time_ms": 3000,
                 "gap_time_ms": 4000, "gap_low": 101.5, "gap_high": 102.5,
                 "break_swing_time_ms": 2000, "break_level": 103, "sweep_time_ms": 5000,
                 "sweep_price": 99.5})",
          // Expired unfilled at candle 40.
          R"({"signal_time_ms": 30000, "limit": 97, "stop": 96, "target": 100,
                 "direction": "LONG", "status": "EXPIRED", "expires_time_ms": 40000,
                 "order_block_time_ms": 28000})",
          // A short that hit its stop.
          R"({"signal_time_ms": 12000, "limit": 106, "stop": 107, "target": 103,
                 "direction": "SHORT", "status": "SL", "exit_time_ms": 22000,
                 "break_swing_time_ms": 9000, "break_level": 105, "sweep_time_ms": 10000,
                 "sweep_price": 107.5})",
          // Closed by the time limit with no exit price: on the limit.
          R"({"signal_time_ms": 24000, "limit": 95, "stop": 94.5, "target": 96.5,
                 "direction": "LONG", "status": "TIME_LIMIT", "exit_time_ms": 34000})"})
      setups.push_back(smc::readSmcOverlaySetup(json::parse(text)));
  }

  chart::paint::PricePanelLayerInput input() {
    return {&store, &geometry, 0, 49, 11, &style, texts::Language::English, &text};
  }
};

Image paintLayer(int scale) {
  Fixture f(scale);
  const auto layer = smc::paint::buildSmcLayer(f.setups, f.input());
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth) * scale,
                                             static_cast<int>(kHeight) * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t* cr = cairo_create(surface);
  chart::paint::setColour(cr, f.style.background);
  cairo_paint(cr);
  EXPECT_TRUE(layer);
  if (layer) layer->paint(cr, f.geometry, f.text);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return Image(surface);
}

TEST(SmcLayerPaintTest, FourSetupsAtScaleOneAndTwo) {
  for (int scale : {1, 2})
    expectMatchesGolden(paintLayer(scale), "smc_layer@" + std::to_string(scale) + "x.png", 48,
                        0.004, kGoldens);
}

TEST(SmcLayerPaintTest, TheLayerHandsTheChartItsFootprints) {
  Fixture f(1);
  const auto layer = smc::paint::buildSmcLayer(f.setups, f.input());
  ASSERT_TRUE(layer);
  // Long open: BOS, sweep, entry; expired: its end; short: BOS, sweep, stop; time: its end.
  const auto& labels = layer->labels();
  std::vector<std::string> texts;
  for (const auto& l : labels) texts.push_back(l.marker.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"BOS", "Sweep", "Entry", "Expired", "BOS", "Sweep",
                                             "Stop loss", "Time"}));
  const auto& prints = layer->footprints();
  ASSERT_EQ(prints.size(), labels.size());
  EXPECT_EQ(prints[3].index, 40);   // the expired one ends at its expiry
  EXPECT_LT(prints[3].offsetX, 0);  // an end label ends at its bar
  EXPECT_EQ(prints[7].price, 95);   // the time limit on its limit
  // No setup on the loaded candles: no layer.
  std::vector<smc::SmcOverlaySetup> early = {
      smc::readSmcOverlaySetup(json::parse(R"({"signal_time_ms": -5, "limit": 1, "stop": 1,
                                                 "target": 1})"))};
  EXPECT_FALSE(smc::paint::buildSmcLayer(early, f.input()));
}

// Eighty setups of every ending over 240 candles, many still open across the plot, their boxes
// and lines overlapping, at fractional places.
struct Crowded {
  chart::CandleStore store;
  chart::TimeScale time;
  chart::paint::PanelGeometry geometry;
  chart::paint::ChartStyle style;
  chart::paint::TextPainter text{"DejaVu Sans"};
  std::vector<smc::SmcOverlaySetup> setups;
  static constexpr double kW = 640, kH = 360;

  explicit Crowded(double deviceScale) {
    constexpr int kCandles = 240;
    std::vector<market_data::Candle> candles;
    for (int i = 0; i < kCandles; ++i) candles.push_back({i * 1000, 100, 101, 99, 100, 1});
    store.setCandles(candles);
    geometry.width = kW;
    geometry.height = kH;
    geometry.reservedRight = 52;
    geometry.labelWidth = 44;
    geometry.timeAxisHeight = 24;
    geometry.deviceScale = deviceScale;
    geometry.range = {94.3, 114.9};
    time.setAxis(kCandles, -0.5, kCandles - 0.5, geometry.plotWidth());
    time.setTransform(1.37, -37.3);
    geometry.time = &time;
    const char* statuses[] = {"TP", "SL", "TIME_LIMIT", "EXPIRED", "OPEN"};
    for (int i = 0; i < 80; ++i) {
      const int s = 12 + i * 2;
      const bool isLong = i % 2 == 0;
      const double limit = 100 + (i % 11) * 0.73;
      json setup = {{"signal_time_ms", s * 1000},
                    {"limit", limit},
                    {"stop", isLong ? limit - 1.1 : limit + 1.1},
                    {"target", isLong ? limit + 2.9 : limit - 2.9},
                    {"direction", isLong ? "LONG" : "SHORT"},
                    {"status", statuses[i % 5]},
                    {"exit_time_ms", (s + 9 + i % 7) * 1000},
                    {"expires_time_ms", (s + 6) * 1000},
                    {"order_block_time_ms", (s - 5) * 1000},
                    {"gap_time_ms", (s - 3) * 1000},
                    {"gap_low", limit + 0.21},
                    {"gap_high", limit + 0.64},
                    {"break_swing_time_ms", (s - 9) * 1000},
                    {"break_level", limit + 1.47},
                    {"sweep_time_ms", (s - 7) * 1000},
                    {"sweep_price", limit - 1.52}};
      if (i % 5 == 4) setup.erase("exit_time_ms");
      setups.push_back(smc::readSmcOverlaySetup(setup));
    }
  }
  chart::paint::PricePanelLayerInput input() {
    return {&store, &geometry, 0, 239, 11, &style, texts::Language::English, &text};
  }
};

// `clips`: the strips (in user units) the layer is painted in, one after another; none: whole.
// `throughCairo`: on an image without alpha, whose pixels the layer leaves to Cairo (the same
// colours where what lies under is opaque).
Image paintCrowded(Crowded& f, bool throughCairo, std::vector<std::array<double, 4>> clips = {}) {
  const auto layer = smc::paint::buildSmcLayer(f.setups, f.input());
  EXPECT_TRUE(layer);
  const double s = f.geometry.deviceScale;
  auto* surface = cairo_image_surface_create(
      throughCairo ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, static_cast<int>(Crowded::kW * s),
      static_cast<int>(Crowded::kH * s));
  cairo_surface_set_device_scale(surface, s, s);
  cairo_t* cr = cairo_create(surface);
  EXPECT_EQ(smc::paint::LayerPixels::onTarget(cr).has_value(), !throughCairo);
  chart::paint::setColour(cr, f.style.background);
  cairo_paint(cr);
  if (clips.empty()) clips.push_back({0, 0, Crowded::kW, Crowded::kH});
  for (const auto& [x, y, w, h] : clips) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (layer) layer->paint(cr, f.geometry, f.text);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return Image(surface);
}

// The largest difference of a colour channel, and how many pixels differ by more than `level`.
std::pair<int, long> difference(const Image& a, const Image& b, int level) {
  int worst = 0;
  long over = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      int most = 0;
      for (int shift : {0, 8, 16})
        most = std::max(
            most, std::abs(int((a.at(x, y) >> shift) & 0xFF) - int((b.at(x, y) >> shift) & 0xFF)));
      worst = std::max(worst, most);
      over += most > level;
    }
  return {worst, over};
}

TEST(SmcLayerPaintTest, StraightToPixelsAsCairoDrawsIt) {
  for (const double scale : {1.0, 2.0}) {
    Crowded f(scale);
    const Image pixels = paintCrowded(f, false);
    const auto [worst, over] = difference(pixels, paintCrowded(f, true), 8);
    // Zones and lines come out alike; a rounded box's edge pixels may be shaded a little
    // otherwise than Cairo's scan conversion shades them.
    EXPECT_LE(worst, 16) << "at scale " << scale;
    EXPECT_LE(over, pixels.width() * pixels.height() / 1000) << "at scale " << scale;
  }
}

TEST(SmcLayerPaintTest, PaintedInStripsAsPaintedWhole) {
  // A pan step in the window paints again only strips of the plot, each under its clip.
  for (const double scale : {1.0, 2.0}) {
    Crowded f(scale);
    const auto [worst, over] = difference(paintCrowded(f, false),
                                          paintCrowded(f, false,
                                                       {{0, 0, 200, Crowded::kH},
                                                        {200, 0, 213, 150},
                                                        {200, 150, 213, 210},
                                                        {413, 0, 300, Crowded::kH}}),
                                          0);
    EXPECT_EQ(worst, 0) << "at scale " << scale;
  }
}

}  // namespace
