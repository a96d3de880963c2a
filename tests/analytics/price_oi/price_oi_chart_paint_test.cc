// The line chart's painter on Cairo image surfaces at scale 1 and 2: the two lines in their
// colours, a regime dot in its action's colour, the picked bar's dashed line and the labels of
// both axes; and only the bars in view laid out at the scroll offset.

#include "analytics/price_oi/paint/price_oi_chart_paint.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analytics/price_oi/price_oi_classes.h"

namespace {

using nlohmann::json;
using namespace price_oi;
using namespace price_oi::paint;

// Turns rows into chart data, a layout and a picture of what is in view, then paints that picture
// and looks at single pixels. Positions come from the same layout the picture was built with, so
// the checks follow the geometry instead of fixed coordinates. Scrolling is tested on the picture
// alone, without painting.
constexpr double kWidth = 600, kHeight = 320;

// Equal values make both lines level, so their height is known at any x: yOf(1.0) for price and
// yOf(-1.0) for open interest. Only row 5 changes regime, which puts the single dot there; fewer
// than six rows have none.
std::vector<json> flatRows(std::size_t count) {
  std::vector<json> out;
  for (std::size_t i = 0; i < count; ++i)
    out.push_back({{"timestamp", "2027-01-04T10:00:00Z"},
                   {"price_change_pct", 1.0},
                   {"oi_change_pct", -1.0},
                   {"market_action", "NEW_SHORTS"},
                   {"regime_changed", i == 5}});
  return out;
}

// Owns the Cairo surface for its lifetime. The surface has `scale` times as many pixels each way,
// and the device scale lets the painter keep to logical units, so the same coordinates serve both
// scales.
class Picture {
 public:
  explicit Picture(int scale)
      : scale_(scale),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth) * scale,
                                            static_cast<int>(kHeight) * scale)) {
    cairo_surface_set_device_scale(surface_, scale, scale);
  }
  ~Picture() { cairo_surface_destroy(surface_); }
  void paint(const PriceOiChartPicture& picture) {
    cairo_t* cr = cairo_create(surface_);
    // A new surface is transparent. Filling it with white makes it opaque, so the colours read
    // back are not dimmed by alpha, and gives inked() its blank colour.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    paintPriceOiChart(cr, picture, {});
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it is flushed before at() reads the memory directly.
    cairo_surface_flush(surface_);
  }
  // The colour at logical (x, y), without alpha.
  std::uint32_t at(double x, double y) const {
    const auto* data = cairo_image_surface_get_data(surface_);
    // The stride is in bytes and may include padding, so the row is found on the byte pointer
    // before the cast to 32-bit pixels. The point must lie inside the surface; nothing checks it
    // here.
    const int stride = cairo_image_surface_get_stride(surface_);
    const int px = static_cast<int>(std::floor(x * scale_));
    const int py = static_cast<int>(std::floor(y * scale_));
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + py * stride);
    return row[px] & 0xFFFFFF;
  }
  // How many device pixels of the box are not white.
  int inked(double left, double top, double right, double bottom) const {
    int n = 0;
    // Steps of one device pixel: at scale 2 a box of 2 by 16 is read as 4 by 32, which is 128
    // samples.
    for (double y = top; y < bottom; y += 1.0 / scale_)
      for (double x = left; x < right; x += 1.0 / scale_) n += at(x, y) != 0xFFFFFF;
    return n;
  }

 private:
  int scale_;
  cairo_surface_t* surface_;
};

// Compares red, green and blue one by one and ignores alpha. The slack leaves room for the
// blending of smoothed edges.
bool near(std::uint32_t rgb, common::Argb expected, int slack = 40) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) -
                 static_cast<int>((expected >> shift) & 0xFF)) > slack)
      return false;
  return true;
}

TEST(PriceOiChartPaint, LinesDotSelectionAndAxesAtBothScales) {
  const auto rows = flatRows(10);
  const common::ColorSet colours;
  const auto data = buildPriceOiChartData(rows, colours);
  const PriceOiChartLayout layout(data, kWidth, kHeight);
  const auto view = buildPriceOiChartPicture(data, layout, 0, 7);
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Picture picture(scale);
    picture.paint(view);
    // Halfway between two bars, clear of the dot at bar 5 and the pick at bar 7, so only the line
    // itself is sampled.
    const double between = (layout.xOf(2) + layout.xOf(3)) / 2;
    EXPECT_TRUE(near(picture.at(between, layout.yOf(1.0)), kPriceLineCyan));
    EXPECT_TRUE(near(picture.at(between, layout.yOf(-1.0)), kOiLineAmber));
    EXPECT_TRUE(near(picture.at(layout.xOf(5), layout.yOf(1.0)),
                     priceOiActionColor(colours, "NEW_SHORTS")));
    // The dashed line: inked and clear in turn along the picked bar, above the price line.
    const double x = layout.xOf(7);
    const int dashes = picture.inked(x - 1, layout.plotTop() + 2, x + 1, layout.plotTop() + 18);
    // All the pixels of the box: 32 at scale 1 and 128 at scale 2. The inked share must lie
    // between a quarter and three quarters, so 9 to 23 pixels at scale 1.
    const int column = 2 * 16 * scale * scale;
    EXPECT_GT(dashes, column / 4);
    EXPECT_LT(dashes, column * 3 / 4);
    EXPECT_EQ(picture.inked(layout.xOf(6) - 1, layout.plotTop() + 2, layout.xOf(6) + 1,
                            layout.plotTop() + 18),
              0)
        << "no line at another bar";
    EXPECT_GT(picture.inked(0, layout.yOf(0) - 8, layout.plotLeft() - 8, layout.yOf(0) + 8), 0)
        << "the zero label";
    EXPECT_GT(picture.inked(layout.xOf(0) - 20, layout.plotBottom() + 8, layout.xOf(0) + 30,
                            layout.plotBottom() + 22),
              0)
        << "the first time label";
  }
}

// With 10,000 rows the picture must grow with the width and not with the data. The three extra
// points allow for bars cut by the edges.
TEST(PriceOiChartPaint, OnlyTheBarsInViewAtTheOffset) {
  const auto rows = flatRows(10'000);
  const auto data = buildPriceOiChartData(rows, {});
  const PriceOiChartLayout layout(data, 1280, kHeight);
  for (const double offset : {0.0, layout.maxOffset() / 2, layout.maxOffset()}) {
    const auto view = buildPriceOiChartPicture(data, layout, offset, std::nullopt);
    ASSERT_FALSE(view.price.empty());
    EXPECT_LE(view.price.size(), 1280 / kBarPitch + 3) << offset;
    // Once scrolled, the first point lies at or left of the picture's edge, so the line enters
    // from outside without a gap. At offset 0 it may start at the plot's left side.
    EXPECT_LE(view.price.front().x, 0.0 + (offset == 0 ? layout.plotLeft() : 0));
    EXPECT_GE(view.price.back().x, 1280 - kChartPadRight - kBarPitch);
    EXPECT_LE(view.bottomLabels.size(), 2u) << "a label every quarter of the rows";
  }
  // Index 20,000 is past the 10,000 rows, as can happen when a pick outlives its data.
  const auto selected = buildPriceOiChartPicture(data, layout, 0, 20'000);
  EXPECT_FALSE(selected.selectionX) << "a pick outside the rows draws no line";
}

}  // namespace
