// Pictures of the three charts and the readout at scales 1 and 2 against stored ones, and the
// painters' hit tests and guards against empty or flat data.

#include "analytics/macd/paint/macd_chart_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/paint/golden_image.h"

namespace {

using nlohmann::json;
using namespace macd;
using chart::paint::testing::blankImage;
using chart::paint::testing::expectMatchesGolden;
using chart::paint::testing::Image;

// Turns one synthetic history into chart models and runs the Cairo painters on in-memory images,
// which are compared with stored pictures, with each other or pixel by pixel. Data flows one way:
// json becomes SignalHistoryColumns, the columns become a model, and model and rows go to a
// painter called inside painted, which owns the drawing context and returns the finished image.
// The hit tests take the same model, width, zoom and pan as the painters, so both sides have to
// agree on the geometry. The tests share constants and helpers but no changing state, so their
// order does not matter.
constexpr const char* kGoldens = "tests/analytics/macd/chart/goldens";
const common::ColorSet kGreen{common::RisingColor::Green, nullptr};

// The hour is 10 plus the whole hours in minute, so stamp(150) is 12:30 and 839 is the last minute
// with a valid hour. The fixture stops at 39 * 15 = 585, which is 19:45.
std::string stamp(int minute) {
  char text[32];
  std::snprintf(text, sizeof text, "2025-01-15T%02d:%02d:00Z", 10 + minute / 60, minute % 60);
  return text;
}

// 40 rows of two profiles with a crossing, prices, an event and a closed and an open trade; the
// histograms `scale` times ±1 at most, the closes `base` and up.
SignalHistoryColumns fixture(double scale = 1, double base = 100) {
  // Rows are 15 minutes apart, so minute / 15 gives the bar: the event at 150 lies on bar 10, the
  // closed trade runs from bar 5 to bar 15, and the open one starts on bar 32. Keep these times
  // multiples of 15, or they fall between rows.
  json data = json::array();
  json prices = json::array();
  for (int i = 0; i < 40; ++i) {
    // The sines differ in period and phase, so the profiles change sign on different bars: fast
    // turns negative on bar 13, slow on bar 15. A negative scale mirrors both lines and keeps
    // their size.
    const double fast = scale * std::sin(i / 4.0);
    const double slow = scale * 0.5 * std::sin(i / 7.0 + 1);
    data.push_back(
        {{"timestamp", stamp(i * 15)},
         {"timestamp_ms", 900000 * i},
         {"bullish", 20 + i % 7},
         {"neutral", 10 + i % 5},
         {"bearish", 15 - i % 6},
         {"trend", i < 20 ? "BULLISH" : "BEARISH"},
         {"confidence_score", 40 + 30 * std::sin(i / 5.0)},
         {"macd_profiles",
          {{"fast", {{"histogram", fast}, {"direction", fast > 0 ? "LONG" : "SHORT"}}},
           {"slow", {{"histogram", slow}, {"direction", slow > 0 ? "LONG" : "SHORT"}}}}}});
    // Closes climb by one a bar with a swing of up to 3 on top, so they are not all equal and the
    // model gets a price axis.
    prices.push_back({{"timestamp", stamp(i * 15)}, {"close", base + i + 3 * std::sin(i / 3.0)}});
  }
  return signalHistoryColumns(json{
      {"profiles", {"fast", "slow"}},
      {"data", data},
      {"price_data", prices},
      {"signal_events", {{{"timestamp", stamp(150)}, {"event", "CONFIRM_LONG"}}}},
      {"trade_events",
       {{{"entry_time", stamp(75)}, {"exit_time", stamp(225)}, {"direction", "LONG"}, {"pnl", 4}},
        {{"entry_time", stamp(480)}, {"direction", "SHORT"}}}}});
}

// The white ground goes down before the callback runs, so a pixel nobody drew on reads 0xFFFFFFFF,
// the value the tests below take as blank. The context lasts only as long as the callback and must
// not be kept by it.
Image painted(int scale, int width, int height, const std::function<void(cairo_t*)>& paint) {
  auto image = blankImage(width, height, scale);
  cairo_t* cr = cairo_create(image.surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  paint(cr);
  cairo_destroy(cr);
  // Cairo may hold drawing back, so the surface has to be flushed before its pixels are read
  // directly.
  cairo_surface_flush(image.surface);
  return image;
}

// Dense lines and the marks are written straight into an image's pixels; through any other
// target Cairo paints them. Both must look the same.
TEST(MacdChartGoldens, DenseLinesAndMarksLookTheSameWrittenDirectly) {
  const auto columns = fixture();
  const paint::ChartPalette palette;
  const MacdChartOptions options{.showPrice = true, .showEvents = true, .showTrades = true};
  const auto model = buildMacdChartModel(columns, options, {0, 39}, kGreen);
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    // About 25 pixel columns for 40 bars: every line is dense.
    constexpr int kWidth = 130, kHeight = 160;
    const auto chart = [&](cairo_t* cr) {
      paint::paintMacdChart(cr, kWidth, kHeight, model, columns.rows, 1, 0, palette);
    };
    const auto direct = painted(scale, kWidth, kHeight, chart);
    const auto throughCairo = painted(scale, kWidth, kHeight, [&](cairo_t* cr) {
      cairo_surface_t* recording =
          cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
      // The recording gets the image's device scale, so a painter that asks its target for the
      // scale gets the same answer on both routes. Without it the pictures at scale 2 could differ
      // for that reason alone.
      cairo_surface_set_device_scale(recording, scale, scale);
      cairo_t* rc = cairo_create(recording);
      chart(rc);
      cairo_destroy(rc);
      // The context takes its own reference to the recording, so the destroy after the paint only
      // gives up the one held here.
      cairo_set_source_surface(cr, recording, 0, 0);
      cairo_paint(cr);
      cairo_surface_destroy(recording);
    });
    // From here to the end of the loop body painted is the counter and hides the function, so both
    // images have to be made above this line.
    int differing = 0, painted = 0;
    for (int y = 0; y < direct.height(); ++y)
      for (int x = 0; x < direct.width(); ++x) {
        const auto a = direct.at(x, y), b = throughCairo.at(x, y);
        if (a != 0xFFFFFFFF) ++painted;
        // Compares the four 8-bit channels one by one. The casts to int keep the difference
        // signed, as unsigned values would wrap, and the break counts a pixel once even if several
        // channels are off.
        for (int shift : {0, 8, 16, 24})
          if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 48) {
            ++differing;
            break;
          }
      }
    // Two blank pictures would also match, so more than a twentieth of the pixels must carry ink:
    // over 1040 of 130 * 160 at scale 1, where at most 104 may differ.
    EXPECT_GT(painted, direct.width() * direct.height() / 20) << "the chart was drawn";
    EXPECT_LE(differing, direct.width() * direct.height() / 200);
  }
}

TEST(MacdChartGoldens, EachChartAtBothScales) {
  const auto columns = fixture();
  const paint::ChartPalette palette;
  const MacdChartOptions options{.showPrice = true, .showEvents = true, .showTrades = true};
  const auto model = buildMacdChartModel(columns, options, {0, 39}, kGreen);
  const auto breadth = buildBreadthModel(columns.breadth, kGreen);
  const auto gradient = signalTimelineTrendGradient(columns.signals, kGreen);
  const auto& l10n = ::texts::localizationsFor(::texts::Language::English);
  const auto source = macdReadoutSource(columns, model, options, l10n, kGreen);
  for (int scale : {1, 2}) {
    const auto suffix = "@" + std::to_string(scale) + "x.png";
    expectMatchesGolden(
        painted(scale, 560, 200,
                [&](cairo_t* cr) {
                  paint::paintMacdChart(cr, 560, 200, model, columns.rows, 1, 0, palette);
                  paint::paintMacdCursor(cr, 560, 200, model, columns.rows, 12, 1, 0, palette);
                }),
        "macd_profiles" + suffix, 48, 0.004, kGoldens);
    expectMatchesGolden(painted(scale, 560, 200,
                                [&](cairo_t* cr) {
                                  paint::paintBreadthChart(cr, 560, 200, breadth, columns.rows, 1,
                                                           0, palette);
                                }),
                        "market_breadth" + suffix, 48, 0.004, kGoldens);
    expectMatchesGolden(
        painted(scale, 560, 200,
                [&](cairo_t* cr) {
                  // Zoom 2 with a pan of -200 draws a scrolled timeline, and the cursor call below
                  // must get the same pair to land on its bar.
                  paint::paintSignalTimeline(cr, 560, 200, columns.signals, columns.rows, gradient,
                                             2, -200, palette);
                  paint::paintTimelineCursor(cr, 560, 200, columns.rows, 30, 2, -200, palette);
                }),
        "signal_timeline" + suffix, 48, 0.004, kGoldens);
    expectMatchesGolden(painted(scale, 420, 120,
                                [&](cairo_t* cr) {
                                  // Bar 10 is the one with the CONFIRM_LONG event, so the picture
                                  // includes an event line.
                                  paint::paintReadoutBox(cr, 420, macdReadoutLines(source, 10), 10,
                                                         0, 0xFFEEEEEE, 0xFF202124, true);
                                }),
                        "macd_readout" + suffix, 48, 0.004, kGoldens);
  }
}

TEST(MacdChartPaint, EmptyFlatAndNarrowChartsPaintNothingBroken) {
  const auto empty = signalHistoryColumns(json::object());
  const paint::ChartPalette palette;
  // A window whose last row comes before its first is the empty one.
  const auto model = buildMacdChartModel(empty, {}, {0, -1}, kGreen);
  const auto breadth = buildBreadthModel({}, kGreen);
  for (double width : {0.0, 10.0, 300.0}) {
    auto image = painted(1, 300, 100, [&](cairo_t* cr) {
      paint::paintMacdChart(cr, width, 100, model, empty.rows, 1, 0, palette);
      paint::paintBreadthChart(cr, width, 100, breadth, empty.rows, 1, 0, palette);
      paint::paintSignalTimeline(cr, width, 100, {}, {}, signalTimelineTrendGradient({}, kGreen), 1,
                                 0, palette);
      // A Cairo context keeps its first error, so one check after the three painters catches a
      // failure in any of them, such as one from a broken matrix at width 0.
      EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << width;
    });
  }
  EXPECT_EQ(paint::macdBarAt(model, false, 300, 1, 0, 100), std::nullopt);
}

TEST(MacdChartPaint, TheAxisValuesShowWhole) {
  // The values stand right-aligned beside the plot: a long one ("-392.80", a six-figure close)
  // must not start beyond the picture's edge, where its first glyph would be cut.
  struct Case {
    double scale, base;
    bool narrow;
  };
  // Histograms near 327 plus a fifth of headroom make the axis end near 392. The last case
  // combines large negative values on one side with closes above 104,000 on the other.
  const Case cases[] = {
      {1, 100, false}, {327.33, 100, false}, {327.33, 100, true}, {-90'000, 104'250, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.base << " " << c.narrow);
    const auto columns = fixture(c.scale, c.base);
    const MacdChartOptions options{.showPrice = true};
    const auto model = buildMacdChartModel(columns, options, {0, 39}, kGreen);
    // Without a price axis there would be no values on the right, and the edge check there would
    // pass without testing anything.
    ASSERT_TRUE(model.priceAxis());
    paint::ChartPalette palette;
    palette.narrow = c.narrow;
    // Opaque black makes a stray glyph pixel differ clearly from the white ground.
    palette.foreground = 0xFF000000;
    for (int scale : {1, 2}) {
      const auto image = painted(scale, 560, 200, [&](cairo_t* cr) {
        paint::paintMacdChart(cr, 560, 200, model, columns.rows, 1, 0, palette);
      });
      // The first and last two pixels of every row stay blank.
      int inked = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x : {0, 1, image.width() - 2, image.width() - 1})
          if (image.at(x, y) != 0xFFFFFFFF) ++inked;
      EXPECT_EQ(inked, 0) << "at scale " << scale;
    }
  }
}

TEST(MacdChartPaint, HitTestsFindTheBarUnderThePointer) {
  const auto columns = fixture();
  const auto model = buildMacdChartModel(columns, {.showPrice = false}, {0, 39}, kGreen);
  const auto reserve = paint::macdChartReserve(model, false);
  EXPECT_EQ(reserve.right, 0);
  struct Case {
    double zoom, panX, bar;
  };
  for (const auto& c : {Case{1, 0, 0}, Case{1, 0, 39}, Case{4, -600, 17}, Case{8, -2400, 30}}) {
    // A round trip: macdBarX gives the bar's place and macdBarAt must find the same bar there.
    // Zoom and pan have to keep the bar inside the plot, since a place in the left reserve gives
    // nullopt.
    const double x = paint::macdBarX(model, reserve, 500, c.zoom, c.panX, c.bar);
    EXPECT_EQ(paint::macdBarAt(model, false, 500, c.zoom, c.panX, x), int(c.bar)) << c.bar;
  }
  EXPECT_EQ(paint::macdBarAt(model, false, 500, 1, 0, 2), std::nullopt);  // in the left reserve
  const auto breadth = buildBreadthModel(columns.breadth, kGreen);
  // Both calls use x 300 and differ only in y: 100 hits a bar, while 299, the last pixel row of a
  // chart 300 high, does not. The breadth hit test therefore depends on height too.
  EXPECT_TRUE(paint::breadthBarAt(breadth, false, 500, 300, 1, 0, 300, 100).has_value());
  EXPECT_EQ(paint::breadthBarAt(breadth, false, 500, 300, 1, 0, 300, 299), std::nullopt);
}

TEST(MacdChartPaint, TheSelectedBarsLabelStaysInsideThePlot) {
  const auto columns = fixture();
  const auto model = buildMacdChartModel(columns, {.showPrice = false}, {0, 39}, kGreen);
  const paint::ChartPalette palette;
  const auto reserve = paint::macdChartReserve(model, false);
  for (int bar : {0, 39}) {
    // Only the cursor is painted, without the chart, so the accent pixel looked for below can come
    // from nothing else.
    auto image = painted(1, 400, 200, [&](cairo_t* cr) {
      paint::paintMacdCursor(cr, 400, 200, model, columns.rows, bar, 1, 0, palette);
    });
    // The label's box reaches the plot's edge on the selected bar's side.
    const int x = bar == 0 ? int(reserve.left) + 2 : 400 - int(reserve.right) - 3;
    // The comparison is exact, so the sampled point must lie in the box's flat fill; an
    // antialiased edge or a glyph there would fail it.
    EXPECT_EQ(image.at(x, 200 - int(reserve.bottom) - 4), palette.accent) << bar;
  }
}

TEST(MacdChartPaint, TheReadoutKeepsTheTallestBarsHeight) {
  const auto columns = fixture();
  const MacdChartOptions options{.showPrice = true, .showEvents = true, .showTrades = true};
  const auto model = buildMacdChartModel(columns, options, {0, 39}, kGreen);
  const auto& l10n = ::texts::localizationsFor(::texts::Language::English);
  const auto source = macdReadoutSource(columns, model, options, l10n, kGreen);
  // One height is measured over all 40 bars, so the box need not change size as the selection
  // moves. Bars 5, 10, 15 and 32 have extra trade or event lines, and the result is the largest
  // height rounded up to a whole number.
  const double tallest = paint::measureReadoutHeight(source, 40, 300, 10);
  double largest = 0;
  for (int bar = 0; bar < 40; ++bar)
    largest =
        std::max(largest, paint::readoutTextHeight(macdReadoutLines(source, bar), 300, 10, true));
  EXPECT_EQ(tallest, std::ceil(largest));
  // A narrower box wraps more.
  EXPECT_GT(paint::measureReadoutHeight(source, 40, 120, 10), tallest);
}

}  // namespace
