// The score line painted on an image surface: scores beyond ±100 one pixel inside the edges, a
// segment's colour by the mean of its two scores, one score drawing only the centre line, and
// the marker at both ends.

#include "analytics/trend/paint/trend_sparkline_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using trend::paint::paintTrendSparkline;
using trend::paint::SparklineColours;

constexpr int kWidth = 100;
constexpr int kHeight = 32;
const SparklineColours kColours{
    .rising = 0xFF00FF00, .falling = 0xFFFF0000, .centre = 0xFF0000FF, .marker = 0xFFFFFF00};

class Strip {
 public:
  Strip() : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight)) {}
  ~Strip() { cairo_surface_destroy(surface_); }
  void paint(std::vector<double> values, std::optional<std::size_t> highlighted = {}) {
    cairo_t* cr = cairo_create(surface_);
    paintTrendSparkline(cr, kWidth, kHeight, values, kColours, highlighted);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }
  std::uint32_t at(int x, int y) const {
    const auto* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  }
  // The colour of a pixel by its channels: 'r', 'g', 'b', 'y' (red and green alike), or 0
  // when empty.
  char tone(int x, int y) const {
    const auto p = at(x, y);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const int top = std::max({r, g, b});
    if (top == 0) return 0;
    if (r * 5 >= top * 4 && g * 5 >= top * 4 && b * 10 < top * 3) return 'y';
    if (r == top) return 'r';
    return g == top ? 'g' : 'b';
  }
  // Rows of column x that hold paint of at least `alpha`.
  std::vector<int> paintedRows(int x, unsigned alpha = 0x40) const {
    std::vector<int> rows;
    for (int y = 0; y < kHeight; ++y)
      if ((at(x, y) >> 24) >= alpha) rows.push_back(y);
    return rows;
  }

 private:
  cairo_surface_t* surface_;
};

TEST(TrendSparklinePainterTest, ScoresBeyondTheRangeStayOnePixelInside) {
  Strip strip;
  strip.paint({150, 150, -150, -150});
  // Flat runs at the left and right thirds.
  // Beside the centre line (rows 15 and 16), a 1.6 px line centred one pixel in.
  const auto beside = [&](int x) {
    auto rows = strip.paintedRows(x);
    std::erase_if(rows, [](int y) { return y == 15 || y == 16; });
    return rows;
  };
  EXPECT_EQ(beside(10), (std::vector<int>{0, 1}));
  EXPECT_EQ(beside(90), (std::vector<int>{kHeight - 2, kHeight - 1}));
  EXPECT_EQ(strip.tone(10, 1), 'g');
  EXPECT_EQ(strip.tone(90, kHeight - 2), 'r');
  EXPECT_DOUBLE_EQ(trend::paint::sparklineY(150, kHeight), 1);
  EXPECT_DOUBLE_EQ(trend::paint::sparklineY(-150, kHeight), kHeight - 1);
}

TEST(TrendSparklinePainterTest, ASegmentTakesTheColourOfItsMean) {
  struct Case {
    double from, to;
    char tone;
  };
  const Case cases[] = {{30, -50, 'r'}, {-30, 50, 'g'}, {40, -40, 'g'}, {0, 0, 'g'}};
  for (const auto& c : cases) {
    Strip strip;
    strip.paint({c.from, c.to});
    // A quarter of the way along, well away from the centre line.
    const double y = trend::paint::sparklineY(c.from + (c.to - c.from) / 4, kHeight);
    const int row = static_cast<int>(y);
    EXPECT_EQ(strip.tone(25, row == kHeight / 2 ? row - 1 : row), c.from == 0 ? 'g' : c.tone)
        << c.from << " to " << c.to;
  }
}

TEST(TrendSparklinePainterTest, OneScoreDrawsOnlyTheCentreLine) {
  Strip strip;
  strip.paint({80}, 0);
  // A 1 px line on the middle of the strip, shared by the two rows around it.
  for (int x : {0, 50, 99}) EXPECT_EQ(strip.paintedRows(x), (std::vector<int>{15, 16})) << x;
  EXPECT_EQ(strip.tone(50, 16), 'b');
}

TEST(TrendSparklinePainterTest, TheMarkerAtBothEnds) {
  for (std::size_t index : {std::size_t{0}, std::size_t{3}}) {
    Strip strip;
    strip.paint({0, 0, 0, 0}, index);
    const int x = index == 0 ? 0 : kWidth - 1;
    // The vertical line runs the whole height; the dot sits on the score.
    EXPECT_EQ(strip.paintedRows(x, 0x10).size(), static_cast<std::size_t>(kHeight)) << index;
    EXPECT_EQ(strip.tone(x, 2), 'y') << index;
    EXPECT_EQ(strip.tone(x, 16), 'y') << index;
  }
  Strip beyond;
  beyond.paint({0, 0, 0, 0}, 4);  // past the end: no marker
  EXPECT_EQ(beyond.tone(kWidth - 1, 2), 0);
}

}  // namespace
