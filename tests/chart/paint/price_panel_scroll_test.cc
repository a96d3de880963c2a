// A pan step that shifts the kept band and paints only the strips and labels again, and a zoom
// step painted over the band, must give the very picture a whole repaint gives; anything but a
// whole-pixel pan gives no shift.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/paint/price_panel_scroll.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/chart_zoom.h"

namespace {

using chart::paint::BandShot;
using chart::paint::PricePanelFrame;
using indicators::ChartIndicatorId;

// Whole numbers in layer units, so a band is exactly 480 by 300 device pixels at scale 1 and 960
// by 600 at scale 2.
constexpr double kWidth = 480, kHeight = 300;

// Candles repeating every 12, so every window of the view has the same high and low (and so
// the same price range) once the overlays have warmed up.
std::vector<market_data::Candle> repeatingCandles(int n) {
  // The highest close, 106, gives a high of 107.5 and the lowest, 95, a low of 93.75, so a window
  // that holds a whole cycle spans the same prices wherever it starts.
  static constexpr double kCloses[12] = {100, 103, 101, 106, 104, 99, 97, 102, 98, 95, 100, 96};
  std::vector<market_data::Candle> out;
  // Later cycles open at 96, the last close of the cycle before. The first candle's low is
  // therefore 96.75 instead of 94.75, which is neither end of the range.
  double open = 98;
  for (int i = 0; i < n; ++i) {
    const double close = kCloses[i % 12];
    out.push_back({1'709'251'200'000LL + i * 3'600'000LL, open, std::max(open, close) + 1.5,
                   std::min(open, close) - 1.25, close, 10.0 + i % 5});
    open = close;
  }
  return out;
}

// A frame shows the state as it was when build() ran, so a pan or zoom is seen after the next
// build(). Frames are built and painted with the one style and text painter held here, which
// leaves the frame and the way it is painted as what two pictures can differ by.
struct Panel {
  std::shared_ptr<chart::MyChartState> state = chart::MyChartState::create({});
  chart::paint::ChartStyle style;
  chart::paint::TextPainter text{"DejaVu Sans"};
  int scale;

  explicit Panel(int deviceScale, std::vector<market_data::Candle> candles) : scale(deviceScale) {
    state->setScreen({1280, 800, 1.0});
    state->setChartWidth(kWidth);
    state->candles().chartTimeframe = "1h";
    state->model().setCandles(candles);
    state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                             ChartIndicatorId::Boll};
    state->model().setActiveSeries({"ma", "ema", "boll"});
    // The inputs are read from the state, so the screen, the chart width and the candles have to
    // be set before this.
    const auto viewport =
        chart::initialViewport(state->viewportInputs(), static_cast<int>(candles.size()), 60);
    state->setChartTransform(viewport.matrix, false);
    style = chart::paint::chartStyleOf({}, state->screen(), true);
  }

  PricePanelFrame build() {
    return chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state),
                                              {kWidth, kHeight, kHeight, double(scale)}, style,
                                              text, texts::Language::English);
  }
  // The band in an image `room` device pixels wider than it, from pixel `origin` on.
  cairo_surface_t* paint(const PricePanelFrame& frame, int room = 0, int origin = 0) {
    // Sized in device pixels: 1000 by 600 at scale 2 with a room of 40. The caller owns the
    // surface and has to destroy it.
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kWidth) * scale + room,
                                               int(kHeight) * scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* cr = cairo_create(surface);
    // The device scale applies to the translation too, so the pixel origin is divided by it:
    // origin 11 at scale 2 is 5.5 units.
    cairo_translate(cr, double(origin) / scale, 0);
    chart::paint::paintPricePanelMain(cr, frame, style, text);
    cairo_destroy(cr);
    // samePixels reads the image's bytes directly, so Cairo has to finish its drawing first.
    cairo_surface_flush(surface);
    return surface;
  }
  void pan(double by) {
    // Added to the present translation, so pans in a row add up.
    const double tx = chart::matrixTranslationX(state->viewport().transform()) + by;
    state->setChartTransform(chart::zoomMatrix(state->viewport().scale(), tx, 0), false);
  }
};

// The band from pixel `origin` of `a` is the whole of `b`.
bool samePixels(cairo_surface_t* a, int origin, cairo_surface_t* b) {
  // The size comes from `b`, so `a` needs at least as many rows, and `origin` plus the width of
  // `b` in columns.
  const int rows = cairo_image_surface_get_height(b);
  const int bytes = cairo_image_surface_get_width(b) * 4;
  const int strideA = cairo_image_surface_get_stride(a);
  const int strideB = cairo_image_surface_get_stride(b);
  // Compared row by row because the room makes the strides differ: 2176 bytes for 544 pixels
  // against 1920 for 480.
  for (int y = 0; y < rows; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * strideA + origin * 4,
                    cairo_image_surface_get_data(b) + y * strideB, bytes) != 0)
      return false;
  return true;
}

// A step times the scale has to be a whole number of pixels, or there is no plan and the test
// stops: 3.5 at scale 2 is 7 pixels.
struct PanCase {
  int scale;
  std::vector<double> steps;  // layer units, one frame each
  int room = 0;               // device pixels beside the band in its image
};

class BandScrollPans : public testing::TestWithParam<PanCase> {};

// One band image goes through all the steps, so a wrong pixel left by one scroll is carried into
// the next instead of being painted away by a fresh start.
TEST_P(BandScrollPans, ShiftedBandsAreTheWholeRepaint) {
  const auto& c = GetParam();
  Panel panel(c.scale, repeatingCandles(400));
  PricePanelFrame before = panel.build();
  BandShot shot = chart::paint::bandShot(before);
  // Starts in the middle of the room, at 32 of 64, so the band can move either way.
  int origin = c.room / 2;
  cairo_surface_t* band = panel.paint(before, c.room, origin);
  for (const double step : c.steps) {
    panel.pan(step);
    PricePanelFrame after = panel.build();
    BandShot next = chart::paint::bandShot(after);
    const auto scroll = chart::paint::planBandScroll(before, shot, after, next);
    ASSERT_TRUE(scroll) << "pan by " << step;
    // The band may start at another pixel after the scroll; the comparison and the next step both
    // need the returned origin.
    origin = chart::paint::scrollBand(band, origin, *scroll, after, panel.style, panel.text);
    // samePixels reads a full band width from the origin, so outside 0 to room it would run past
    // the row.
    ASSERT_GE(origin, 0);
    ASSERT_LE(origin, c.room);
    cairo_surface_flush(band);
    cairo_surface_t* whole = panel.paint(after);
    EXPECT_TRUE(samePixels(band, origin, whole)) << "pan by " << step;
    cairo_surface_destroy(whole);
    // Frame and shot move on together: the next plan has to start from what the band image now
    // holds.
    before = std::move(after);
    shot = std::move(next);
  }
  cairo_surface_destroy(band);
}

// Thirty steps of 5 make 150 pixels against a room of 64, and the last case drifts 82 pixels from
// its start against a room of 40, so the origin cannot simply follow the pan. Forty steps of -6 do
// the same with no room at all.
INSTANTIATE_TEST_SUITE_P(Steps, BandScrollPans,
                         testing::Values(PanCase{1, {7, 7, -3, -12, 1, 25}},
                                         PanCase{1, std::vector<double>(40, -6)},
                                         PanCase{1, std::vector<double>(30, 5), 64},
                                         PanCase{2, {3.5, -0.5, 7, -9}},
                                         PanCase{2, {3.5, -0.5, 7, -9, 20, 20}, 40}));

// A zoom step clears only what the band's last frame painted and paints the new one over it:
// the picture is the whole repaint's, wherever the band starts in its image.
struct ZoomCase {
  // The zooms multiply up: 1.25, 0.8 and 0.5 in a row ask for half the first scale. The origin has
  // to lie within the room, since the band is painted from there and stays there.
  int scale;
  std::vector<double> zooms;  // one frame each: the scale times this
  int room = 0;
  int origin = 0;
};

class BandZooms : public testing::TestWithParam<ZoomCase> {};

TEST_P(BandZooms, PaintedOverTheBandIsTheWholeRepaint) {
  const auto& c = GetParam();
  Panel panel(c.scale, repeatingCandles(400));
  PricePanelFrame before = panel.build();
  cairo_surface_t* band = panel.paint(before, c.room, c.origin);
  for (const double zoom : c.zooms) {
    // Scaling the translation with the scale keeps layer x 0 in place and multiplies the other
    // positions by the zoom: x 100 goes to 125 at 1.25.
    const double tx = chart::matrixTranslationX(panel.state->viewport().transform());
    panel.state->setChartTransform(
        chart::zoomMatrix(panel.state->viewport().scale() * zoom, tx * zoom, 0), false);
    PricePanelFrame after = panel.build();
    ASSERT_TRUE(
        chart::paint::repaintOverBand(band, c.origin, before, after, panel.style, panel.text))
        << "zoom by " << zoom;
    cairo_surface_flush(band);
    cairo_surface_t* whole = panel.paint(after);
    EXPECT_TRUE(samePixels(band, c.origin, whole)) << "zoom by " << zoom;
    cairo_surface_destroy(whole);
    // The next repaint clears by this frame, so it has to be the one last painted into the band.
    before = std::move(after);
  }
  cairo_surface_destroy(band);
}

INSTANTIATE_TEST_SUITE_P(Steps, BandZooms,
                         testing::Values(ZoomCase{1, {1.25, 0.8, 0.5, 2, 3, 0.4}},
                                         ZoomCase{1, {0.9, 0.9, 0.9, 1.5}, 64, 17},
                                         ZoomCase{2, {1.25, 0.6, 1.7}, 40, 11}));

TEST(BandScroll, OnlyAWholePixelPanShifts) {
  Panel panel(1, repeatingCandles(400));
  const PricePanelFrame before = panel.build();
  const BandShot shot = chart::paint::bandShot(before);
  // Changes are not undone between calls, while the comparison stays with the first frame.
  const auto planAfter = [&](auto change) {
    change();
    const PricePanelFrame after = panel.build();
    return chart::paint::planBandScroll(before, shot, after, chart::paint::bandShot(after));
  };
  // Nothing moved: the caller paints whatever changed afresh.
  EXPECT_FALSE(planAfter([] {}));
  // Half a unit is half a pixel at scale 1; at scale 2 it would be a whole one, as in the pan
  // steps above.
  EXPECT_FALSE(planAfter([&] { panel.pan(0.5); }));
  EXPECT_FALSE(planAfter([&] {
    // Taking off the 0.5 of the pan before brings the translation back to the first frame's, so
    // the scale alone differs.
    const double tx = chart::matrixTranslationX(panel.state->viewport().transform()) - 0.5;
    panel.state->setChartTransform(chart::zoomMatrix(panel.state->viewport().scale() * 1.25, tx, 0),
                                   false);
  }));
}

TEST(BandScroll, ACandleChangedInViewPaintsAfresh) {
  auto candles = repeatingCandles(400);
  Panel panel(1, candles);
  const PricePanelFrame before = panel.build();
  const BandShot shot = chart::paint::bandShot(before);
  // A whole-pixel pan, which would give a shift by itself; the refusal has to come from the
  // candle. That candle opens at 101 and now closes at 101.5 instead of 106, with its high and low
  // left alone.
  panel.pan(-7);
  // The last candle, in view, closes elsewhere within the range.
  candles.back().close = candles.back().open + 0.5;
  panel.state->model().setCandles(candles);
  const PricePanelFrame after = panel.build();
  EXPECT_FALSE(chart::paint::planBandScroll(before, shot, after, chart::paint::bandShot(after)));
}

// Tags over a band: every pixel they paint lies in their cover, and the kept pixels put back
// give the band it was.
struct TagsCase {
  int scale;
  // `pointer` turns on both the price tag and the time tag.
  bool crosshair, pointer, current;
};

class TagsOverBand : public testing::TestWithParam<TagsCase> {};

TEST_P(TagsOverBand, CoverHoldsTheTagsAndTheBandComesBack) {
  const auto& c = GetParam();
  Panel panel(c.scale, repeatingCandles(400));
  const PricePanelFrame frame = panel.build();
  const auto& g = frame.geometry;
  const auto ptr = [](auto v, bool on) { return on ? std::optional(v) : std::nullopt; };
  // The pointer's tags sit 1 and 3 units from the plot's ends, where a tag centred on its point
  // would reach past them. The crosshair's added 0.3 puts it off the pixel grid.
  const auto tags = chart::paint::buildPriceTagsView(
      ptr(chart::paint::LastCandleTag{true, (g.range.min + g.range.max) / 2}, c.current),
      ptr(chart::PointerPrice{g.priceAt(g.plotHeight() - 1), g.plotHeight() - 1}, c.pointer),
      ptr(chart::PointerTime{"Mon 4 Mar 12:00", g.plotWidth() - 3}, c.pointer),
      ptr(g.plotWidth() / 3 + 0.3, c.crosshair), g, panel.style);
  const int width = int(kWidth) * c.scale, height = int(kHeight) * c.scale, room = 24;
  const auto cover = chart::paint::priceTagsCover(tags, c.scale, width, height);

  // On a clear image, nothing painted outside the cover.
  auto* clear = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_set_device_scale(clear, c.scale, c.scale);
  cairo_t* cr = cairo_create(clear);
  chart::paint::paintPriceTags(cr, tags, panel.style, panel.text);
  cairo_destroy(cr);
  cairo_surface_flush(clear);
  int painted = 0, outside = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // An ARGB32 pixel is one 32-bit word, and 0 means nothing was painted there.
      const auto pixel = reinterpret_cast<const std::uint32_t*>(
          cairo_image_surface_get_data(clear) + y * cairo_image_surface_get_stride(clear))[x];
      if (pixel == 0) continue;
      ++painted;
      // Cover boxes are in device pixels from the band's left edge, with right and bottom
      // excluded.
      if (std::none_of(cover.begin(), cover.end(), [&](const auto& b) {
            return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
          }))
        ++outside;
    }
  // Without this, a painter that drew nothing would pass the cover check.
  EXPECT_EQ(painted > 0, c.crosshair || c.pointer || c.current);
  EXPECT_EQ(outside, 0) << "of " << painted;
  cairo_surface_destroy(clear);

  // Kept, painted over inside the band's image, put back: the band, every pixel.
  cairo_surface_t* band = panel.paint(frame, room, room / 2);
  cairo_surface_t* original = panel.paint(frame);
  chart::paint::KeptPixels kept;
  // Has to come before the tags are painted, or the tags themselves would be kept.
  kept.keep(band, room / 2, cover);
  cr = cairo_create(band);
  cairo_translate(cr, double(room / 2) / c.scale, 0);
  chart::paint::paintPriceTags(cr, tags, panel.style, panel.text);
  cairo_destroy(cr);
  // Shows that the tags did change the band, so the match after restore() means something.
  if (painted > 0) {
    EXPECT_FALSE(samePixels(band, room / 2, original));
  }
  kept.restore(band);
  EXPECT_TRUE(kept.empty());
  EXPECT_TRUE(samePixels(band, room / 2, original));
  cairo_surface_destroy(original);
  cairo_surface_destroy(band);
}

INSTANTIATE_TEST_SUITE_P(Tags, TagsOverBand,
                         testing::Values(TagsCase{1, false, false, false},
                                         TagsCase{1, false, false, true},
                                         TagsCase{1, true, true, true},
                                         TagsCase{2, true, false, true},
                                         TagsCase{2, true, true, false}));

}  // namespace
