// The sub-panel painter on a Cairo image surface: histogram bars and lines where the candles
// are (following the chart transform), the dot on an isolated value, nothing outside the
// visible candles, and the value tag kept inside the chart.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "chart/paint/sub_panel_painter.h"

namespace {

using namespace chart::paint;
// Marks a candle without a value. NaN is unequal even to itself, so it cannot be found with ==.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// Full alpha, so a fully covered pixel reads back as exactly this number.
constexpr common::Argb kBar = 0xFF00C000;
constexpr common::Argb kLine = 0xFF0000F0;

// Owns its surface and context. The surface is declared first because the context is created from
// it, and it starts with all pixels 0.
struct Image {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 170, 100);
  cairo_t* cr = cairo_create(surface);
  ~Image() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  std::uint32_t at(int x, int y) {
    // Drawing may still be pending in Cairo, so it is flushed before the bytes are read.
    cairo_surface_flush(surface);
    const auto* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
};

// 10 candles over a 100 px plot (10 px each, candle i at 10 i), a 0..10 scale over 100 px.
SubPanelFrame frame() {
  SubPanelFrame f;
  // 170 less the 46 of labels and the 24 of padding leaves the 100 px plot.
  f.width = 170;
  f.height = 100;
  f.labelWidth = 46;
  f.rightPadding = 24;
  f.xMin = 0;
  f.xMax = 10;
  f.firstVisible = 0;
  f.lastVisible = 9;
  f.barWidth = 4;
  f.lineWidth = 1.2;
  return f;
}

TEST(SubPanelPainter, BarsLinesAndDots) {
  const std::vector<double> bars = {kNan, 5, 5, 5, 5, kNan, 5, 5, 5, 5};
  // With no neighbour to join, the 8 at candle 3 can show only as a dot, at x 30 and y 20, clear
  // of that candle's bar, which ends at y 50.
  const std::vector<double> line = {kNan, kNan, kNan, 8, kNan, kNan, kNan, kNan, kNan, kNan};
  chart::SubPanel panel;
  panel.top = 10;
  panel.bottom = 0;
  panel.colours = {kBar, kLine};
  panel.series = {bars, line};
  // The first series is drawn as bars and the one after it as a line; colours go with the series
  // by position.
  panel.options.histogramCount = 1;
  ChartStyle style;
  TextPainter text;
  Image image;
  paintSubPanelChart(image.cr, panel, frame(), style, text);
  EXPECT_EQ(image.at(20, 80), kBar) << "the bar of candle 2, from 0 up to 5";
  EXPECT_NE(image.at(20, 30), kBar) << "not above its value";
  EXPECT_NE(image.at(50, 80), kBar) << "no bar without a value";
  EXPECT_EQ(image.at(30, 20), kLine) << "the dot of the isolated value 8 at candle 3";
  EXPECT_EQ(image.at(31, 20), kLine) << "radius 2.5";
  EXPECT_NE(image.at(34, 20), kLine);

  // Zoomed in twice and shifted: candle 2 moves to 2 * 20 - 30 = 10.
  auto zoomed = frame();
  zoomed.scale = 2;
  zoomed.translationX = -30;
  // Candle 6 has a value and would stand at 2 * 60 - 30 = 90, inside the plot, so nothing but this
  // window keeps its bar away.
  zoomed.firstVisible = 1;
  zoomed.lastVisible = 5;
  Image moved;
  paintSubPanelChart(moved.cr, panel, zoomed, style, text);
  EXPECT_EQ(moved.at(10, 80), kBar);
  EXPECT_EQ(moved.at(50, 80), kBar) << "candle 4";
  EXPECT_NE(moved.at(90, 80), kBar) << "candle 6 lies outside the visible window";
}

// Rows [from, to) of the right-hand label column holding any ink: the height of what is drawn.
int inkHeight(Image& image, int from, int to, std::uint32_t background) {
  // The height runs from the first inked row to the last, blank rows between them included: ink in
  // rows 45 to 54 gives 10. Without ink it is 0. The columns read are the 46 of the label width.
  int top = -1, bottom = -1;
  for (int y = from; y < to; ++y)
    for (int x = 124; x < 170; ++x)
      if (image.at(x, y) != background) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST(SubPanelPainter, TheLabelsAtTheScaleEndsStayWholeInsideThePlot) {
  chart::SubPanel panel;
  panel.top = 10;
  panel.bottom = 0;
  panel.options.labelStep = 5;  // 0 at the bottom edge, 5 in the middle, 10 at the top edge
  ChartStyle style;
  // inkHeight counts whatever differs from the background, so the text needs a colour well apart
  // from it.
  style.background = 0xFF000000;
  style.secondaryText = 0xFFFFFFFF;
  TextPainter text;
  Image image;
  paintSubPanelChart(image.cr, panel, frame(), style, text);
  // The three row ranges meet without overlapping, so each holds one label. The middle one has
  // space on both sides and serves as the measure for the two at the edges.
  const int middle = inkHeight(image, 34, 66, style.background);
  // Checked first, since three missing labels would all have height 0 and agree.
  ASSERT_GE(middle, 6) << "the middle label is drawn";
  EXPECT_NEAR(inkHeight(image, 0, 34, style.background), middle, 1) << "the top one, whole";
  EXPECT_NEAR(inkHeight(image, 66, 100, style.background), middle, 1) << "the bottom one";
}

TEST(SubPanelPainter, APanelShownAloneHasTheTimeAxisUnderItsPlot) {
  const std::vector<double> bars(10, 5);
  chart::SubPanel panel;
  panel.top = 10;
  panel.bottom = 0;
  panel.colours = {kBar};
  panel.series = {bars};
  panel.options.histogramCount = 1;
  auto f = frame();
  // Takes 20 of the 100 px, so the scale of 10 now covers 80 px: value 5 is at y 40, and the bars
  // run from there to 80.
  f.timeAxisHeight = 20;
  f.timeLabels = {{"03-01 20:00", 12, 50}};
  EXPECT_EQ(f.plotHeight(), 80);
  EXPECT_EQ(f.yOf(0, panel.top, panel.bottom), 80) << "the scale's bottom on the plot's";
  EXPECT_EQ(f.valueAt(40, panel.top, panel.bottom), 5);
  ChartStyle style;
  style.background = 0xFF000000;
  style.secondaryText = 0xFFFFFFFF;
  TextPainter text;
  Image image;
  paintSubPanelChart(image.cr, panel, f, style, text);
  EXPECT_EQ(image.at(20, 79), kBar) << "the bar of candle 2 ends on the plot's bottom";
  EXPECT_EQ(image.at(20, 41), kBar) << "and rises to 5, half the plot";
  // Ink has to appear within x 15 to 85 and may not appear below 10 or from 90 on. The 5 px
  // between are left open, as the text's exact width depends on the font.
  bool label = false, outside = false;
  for (int y = 80; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool ink = image.at(x, y) != style.background;
      if (x >= 15 && x < 85) label = label || ink;
      if (x < 10 || x >= 90) outside = outside || ink;
    }
  }
  EXPECT_TRUE(label) << "the time label under the plot, centred on its x";
  EXPECT_FALSE(outside);
}

TEST(SubPanelPainter, ValueTagStaysInside) {
  ChartStyle style;
  style.tag = 0xFFAA0000;
  TextPainter text;
  Image image;
  // A tag centred on y 2 would begin above the image; the pixel at row 1 shows that it was moved
  // in.
  paintSubPanelValueTag(image.cr, "12.5", 2, frame(), style, text);
  EXPECT_EQ(image.at(165, 1), style.tag) << "the tag starts at the chart's top";
  // A fresh image, so that the first tag's ink cannot be mistaken for this one's.
  Image none;
  paintSubPanelValueTag(none.cr, "", 50, frame(), style, text);
  EXPECT_EQ(none.at(165, 50), 0u) << "an empty text shows no tag and no line";
  EXPECT_EQ(none.at(10, 50), 0u);
}

}  // namespace

namespace {

// A pointer crossing a candle keeps the painted band; what the band was drawn from does not.
TEST(SubPanelPainter, BandKeyFollowsWhatTheBandShows) {
  // Equal values in two vectors: the key has to tell the storage apart, not the numbers.
  const std::vector<double> a = {1, 2, 3}, b = {1, 2, 3};
  chart::SubPanel panel;
  panel.top = 10;
  panel.series = {a};
  panel.colours = {kLine};
  const auto f = frame();
  // The last argument stands for the candle data; another number there has to give another key
  // even when panel and frame are unchanged.
  const auto key = subPanelBandKey(panel, f, 7);
  auto pointed = f;
  pointed.pointedIndex = 4;
  EXPECT_EQ(subPanelBandKey(panel, pointed, 7), key) << "the pointer is the cursor band's";
  auto panned = f;
  panned.translationX = 3;
  EXPECT_NE(subPanelBandKey(panel, panned, 7), key);
  EXPECT_NE(subPanelBandKey(panel, f, 8), key) << "new candle data";
  auto other = panel;
  other.series = {b};
  EXPECT_NE(subPanelBandKey(other, f, 7), key) << "other storage";
  // Starts from the first panel again, so one difference at a time is tested.
  other = panel;
  other.top = 11;
  EXPECT_NE(subPanelBandKey(other, f, 7), key) << "a new scale";
  other = panel;
  other.colours = {kBar};
  EXPECT_NE(subPanelBandKey(other, f, 7), key) << "a new colour";

  // The pointed candle's line is drawn apart, over the band.
  Image image;
  paintSubPanelPointer(image.cr, pointed, ChartStyle{});
  // Checks the alpha alone, so the line may have any colour and be translucent. Candle 4 is at x
  // 40; x 60 is well away from it.
  EXPECT_NE(image.at(40, 1) >> 24, 0u) << "at candle 4";
  EXPECT_EQ(image.at(60, 1), 0u);
}

}  // namespace
