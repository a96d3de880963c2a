// The replay chart painted on image surfaces at scale 1 and 2: each case samples the same
// logical points at both scales, so a colour or place that only holds at one density fails.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/paint/breakout_markers.h"
#include "analytics/scanner/paint/replay_chart_painter.h"

namespace {

using common::Argb;
using nlohmann::json;
using scanner::paint::ReplayChartStyle;

constexpr double kWidth = 400;
constexpr double kHeight = 200;
// Prices fill the upper 72 percent, 144 of 200; the confidence strip lies below.
constexpr double kPlot = 0.72 * kHeight;
constexpr Argb kPrice = 0xFF38BDF8;
constexpr Argb kConfidence = 0xFFA78BFA;
constexpr Argb kGreen = 0xFF22C55E;
constexpr Argb kRed = 0xFFEF4444;

struct Picture {
  // The deleter is a plain function pointer, so it has to be given here for Picture to be
  // default-constructible.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr,
                                                                             cairo_surface_destroy};
  int scale = 1;

  // The unpremultiplied colour at a logical point; 0 where nothing was drawn.
  Argb at(double x, double y) const {
    auto* s = surface.get();
    // Cairo may still hold drawing back; it asks for a flush before the pixels are read directly.
    cairo_surface_flush(s);
    // Logical points are scaled and cut to a whole pixel, so x = 100 reads column 100 at scale 1
    // and column 200 at scale 2. Points must lie inside the picture, as nothing checks the range.
    const int px = static_cast<int>(x * scale);
    const int py = static_cast<int>(y * scale);
    // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels.
    const auto* row = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s);
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[px];
    const std::uint32_t alpha = pixel >> 24;
    // Also keeps the division below from dividing by zero.
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) {
      // ARGB32 stores colours multiplied by alpha; dividing takes that out again. A red of 120
      // under alpha 128 gives 120 * 255 / 128 = 239.
      return std::min<std::uint32_t>(255, ((pixel >> shift) & 0xFF) * 255 / alpha);
    };
    return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
  }
  bool blank() const {
    auto* s = surface.get();
    cairo_surface_flush(s);
    const auto* data = cairo_image_surface_get_data(s);
    const int size = cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s);
    // A new image surface starts as all zeros, so one byte that is not zero means something was
    // drawn.
    return std::all_of(data, data + size, [](unsigned char b) { return b == 0; });
  }
};

// Same colour within a few steps per channel, at least half covered.
::testing::AssertionResult near(Argb actual, Argb expected) {
  const auto channel = [](Argb c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  // The expected alpha is not compared: an antialiased edge may be partly clear and still has to
  // show the right colour.
  bool close = channel(actual, 24) >= 128;
  for (int shift : {16, 8, 0})
    close = close && std::abs(channel(actual, shift) - channel(expected, shift)) <= 6;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
}

// The price is JSON, not a double, so that a case can pass text such as "abc" or "50000".
json reading(json price, json extra = json::object()) {
  json o = extra;
  o["price"] = std::move(price);
  return o;
}

// Positions are fractions of the width, one for each observation; selected is the index that the
// cursor stands on.
struct Fixture {
  std::vector<json> observations;
  std::vector<double> positions;
  std::vector<json> trades;
  std::size_t selected = 0;
  ReplayChartStyle style;
};

// Pass kept to paint several pictures with one painter and so test what it carries over; otherwise
// each picture gets a new one.
Picture paint(const Fixture& f, int scale, double width = kWidth, double height = kHeight,
              scanner::paint::ReplayChartPainter* kept = nullptr) {
  // Pointers into the fixture's own vectors, which must stay unchanged until the painting is done.
  std::vector<const json*> observations;
  for (const auto& o : f.observations) observations.push_back(&o);
  std::vector<const json*> trades;
  for (const auto& t : f.trades) trades.push_back(&t);
  auto series = scanner::paint::buildReplayChartSeries(observations, trades);
  // Overrides the places that came with the series, so that a test knows the exact x of each
  // reading.
  series.positions = f.positions;
  Picture picture;
  picture.scale = scale;
  // At least one pixel each way, so a zero-width chart still has a surface to inspect; the painter
  // itself is given the real width of 0.
  picture.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                   std::max(1, static_cast<int>(width * scale)),
                                                   std::max(1, static_cast<int>(height * scale))));
  // Lets the painter work in logical units at either scale: 400 by 200 at scale 2 fills 800 by 400
  // pixels.
  cairo_surface_set_device_scale(picture.surface.get(), scale, scale);
  cairo_t* cr = cairo_create(picture.surface.get());
  scanner::paint::ReplayChartPainter own;
  auto& painter = kept ? *kept : own;
  painter.paint(cr, width, height, series, f.selected, f.style);
  cairo_destroy(cr);
  return picture;
}

// y of a value for prices spanning [lowest, highest] with no levels.
double yOf(double value, double lowest, double highest) {
  // The range is widened by 6 percent at each end. For 12.5 in 10 to 14 the margin is 0.24, so y =
  // 144 - 2.74 / 4.48 * 144, about 56. Equal ends would divide by zero, so a flat line cannot use
  // this.
  const double margin = (highest - lowest) * 0.06;
  return kPlot - (value - (lowest - margin)) / (highest - lowest + 2 * margin) * kPlot;
}

class ReplayChartPaint : public ::testing::TestWithParam<int> {};

TEST_P(ReplayChartPaint, FewerThanTwoPositivePricesOrAnEmptyCanvasPaintNothing) {
  Fixture f;
  // Only the 5 is a usable price: "abc" is no number, inf is not finite, and -3 and 0 are not
  // positive. One point makes no line.
  f.observations = {reading("abc"), reading(5), reading("inf"), reading(-3), reading(0)};
  f.positions = {0, 0.25, 0.5, 0.75, 1};
  EXPECT_TRUE(paint(f, GetParam()).blank());
  f.observations = {reading(5), reading(6)};
  f.positions = {0, 1};
  EXPECT_FALSE(paint(f, GetParam()).blank());
  EXPECT_TRUE(paint(f, GetParam(), 0, kHeight).blank());
}

TEST_P(ReplayChartPaint, AFlatLineSitsAtNinetyFourPercentOfThePlot) {
  Fixture f;
  // Lowest and highest are the same, so the painter needs a rule of its own for the range; the
  // price given as text counts like the others.
  f.observations = {reading(50000), reading("50000"), reading(50000)};
  f.positions = {0, 0.5, 1};
  const auto picture = paint(f, GetParam());
  EXPECT_TRUE(near(picture.at(100, 0.94 * kPlot), kPrice));
  // Four units above the line is empty, so the match before it was the line and not a fill.
  EXPECT_EQ(picture.at(100, 0.94 * kPlot - 4), 0u);
}

TEST_P(ReplayChartPaint, MarkersOnlyWhereTheStateChanges) {
  Fixture f;
  const json breakout{{"breakout_status", "BREAKOUT"}, {"breakout_direction", "LONG"}};
  f.observations = {
      reading(10, breakout),
      reading(11, breakout),                                // same state: no marker
      reading(12, {{"breakout_status", "failed"}}),         // lower case still fails
      reading(13, {{"early_warning_direction", "SHORT"}}),  // early-warning dot
      reading(14, {{"breakout_status", "CONFIRMED"}, {"breakout_direction", "short"}}),
  };
  f.positions = {0.1, 0.3, 0.5, 0.7, 0.9};
  f.selected = 0;
  const auto picture = paint(f, GetParam());
  const auto x = [&](int i) { return f.positions[i] * kWidth; };
  const auto y = [&](double price) { return yOf(price, 10, 14); };
  // Markers are sampled a little off their centre, where the price line running through the point
  // does not decide the colour.
  EXPECT_TRUE(near(picture.at(x(0) + 2, y(10) + 2), kGreen));
  EXPECT_TRUE(near(picture.at(x(1), y(11)), kPrice));
  EXPECT_FALSE(near(picture.at(x(1) + 3, y(11) + 3), kGreen)) << "no square around it";
  EXPECT_FALSE(near(picture.at(x(1) + 3, y(11) + 3), f.style.markers.card));
  EXPECT_TRUE(near(picture.at(x(2), y(12) + 2.5), 0xFFFF9800));
  // The early-warning dot is small, so its sample lies closer in than those of the breakout
  // markers.
  EXPECT_TRUE(near(picture.at(x(3) + 1.5, y(13) + 1.5), kRed));
  EXPECT_TRUE(near(picture.at(x(4) + 3, y(14) + 3), kRed));
  // Farther out than the red body sampled before it: a confirmed breakout has a ring of its own
  // colour around it.
  EXPECT_TRUE(near(picture.at(x(4) + 5.5, y(14) + 5.5), 0xFF18FFFF));
}

TEST_P(ReplayChartPaint, ConfidenceDotsRunUpTheStripAndAreClamped) {
  Fixture f;
  // 150 is held to 100 and sits at the top of the strip, -20 is held to 0 at the bottom, and "50"
  // lies halfway. The last reading has no score and only carries the cursor.
  f.observations = {reading(10, {{"confidence_score", 150}}),
                    reading(11, {{"confidence_score", -20}}),
                    reading(12, {{"confidence_score", "50"}}), reading(13)};
  f.positions = {0.1, 0.4, 0.7, 1};
  // Puts the cursor at the right edge, away from the dots being sampled.
  f.selected = 3;
  const auto picture = paint(f, GetParam());
  const double top = kPlot + 8;
  EXPECT_TRUE(near(picture.at(40, top), kConfidence));
  // Half a unit inside, because y = 200 is already past the last row of pixels.
  EXPECT_TRUE(near(picture.at(160, kHeight - 0.5), kConfidence));
  EXPECT_TRUE(near(picture.at(280, (kHeight + top) / 2), kConfidence));
}

TEST_P(ReplayChartPaint, TradesInsideThePeriodPointTheirWayAndLowerCaseLongIsShort) {
  Fixture f;
  // These two times are the whole period: 10:15 is a quarter of the way, x = 100, and 10:30 is
  // half, x = 200.
  f.observations = {reading(10, {{"timestamp", "2024-05-01T10:00:00Z"}}),
                    reading(14, {{"timestamp", "2024-05-01T11:00:00Z"}})};
  f.positions = {0, 1};
  f.trades = {
      {{"entry_time", "2024-05-01T10:15:00Z"}, {"entry_price", 12.5}, {"direction", "LONG"}},
      {{"entry_time", "2024-05-01T10:30:00Z"}, {"entry_price", "12.5"}, {"direction", "long"}},
      {{"entry_time", "2024-05-01T11:00:00.001Z"}, {"entry_price", 12.5}, {"direction", "LONG"}},
      {{"entry_time", "2024-05-01T09:59:59.999Z"}, {"entry_price", 12.5}, {"direction", "LONG"}},
  };
  f.selected = 0;
  const auto picture = paint(f, GetParam());
  const double y = yOf(12.5, 10, 14);  // clear of the grid lines
  // Sampled above the entry price and then below it, which tells the way the triangle points. The
  // price line is well below at this x, so the trade stands at its own price.
  EXPECT_TRUE(near(picture.at(100, y - 3), kGreen)) << "long: apex up";
  EXPECT_EQ(picture.at(100, y + 5), 0u);
  EXPECT_TRUE(near(picture.at(200, y + 3), kRed)) << "\"long\" is drawn short";
  EXPECT_EQ(picture.at(200, y - 5), 0u);
  // A late trade moved to the edge instead of left out would show here.
  EXPECT_EQ(picture.at(kWidth - 1, y - 3), 0u) << "one millisecond late";
  EXPECT_EQ(picture.at(1, y - 3), 0u) << "one millisecond early";
}

TEST_P(ReplayChartPaint, TradesNeedAnOrderedObservedPeriod) {
  Fixture f;
  // Equal times give a period of zero length, in which a trade's share of the width cannot be
  // worked out.
  f.observations = {reading(10, {{"timestamp", "2024-05-01T11:00:00Z"}}),
                    reading(14, {{"timestamp", "2024-05-01T11:00:00Z"}})};
  f.positions = {0, 1};
  f.trades = {
      {{"entry_time", "2024-05-01T11:00:00Z"}, {"entry_price", 12.5}, {"direction", "LONG"}}};
  EXPECT_EQ(paint(f, GetParam()).at(kWidth / 2, yOf(12.5, 10, 14) - 3), 0u);
  // Less than a whole millisecond apart: no room to place a trade.
  f.observations[0]["timestamp"] = "2024-05-01T11:00:00.0001Z";
  f.observations[1]["timestamp"] = "2024-05-01T11:00:00.0009Z";
  f.trades[0]["entry_time"] = "2024-05-01T11:00:00.0005Z";
  EXPECT_EQ(paint(f, GetParam()).at(kWidth / 2, yOf(12.5, 10, 14) - 3), 0u);
}

TEST_P(ReplayChartPaint, RisingRedSwapsLevelsAndDirectionColours) {
  Fixture f;
  // The levels widen the price range to 9 to 15, so y is worked out from these and not from the
  // prices 10 and 14.
  const json levels{{"support_level", 9},
                    {"resistance_level", 15},
                    {"breakout_status", "BREAKOUT"},
                    {"breakout_direction", "LONG"}};
  f.observations = {reading(10, levels), reading(14, levels)};
  f.positions = {0.2, 1};
  f.selected = 1;
  f.style.colors.rising = common::RisingColor::Red;
  const auto picture = paint(f, GetParam());
  const auto y = [](double v) { return yOf(v, 9, 15); };
  // One setting turns over three things: support and the long marker become red, and resistance
  // becomes green.
  EXPECT_TRUE(near(picture.at(200, y(9)), kRed)) << "support";
  EXPECT_TRUE(near(picture.at(200, y(15)), kGreen)) << "resistance";
  EXPECT_TRUE(near(picture.at(80 + 2, y(10) + 2), kRed)) << "long marker";
}

TEST_P(ReplayChartPaint, AKeptPainterFollowsTheSelectionAndTheColours) {
  Fixture f;
  const json levels{{"support_level", 9}, {"resistance_level", 15}};
  f.observations = {reading(10, levels), reading(12, levels), reading(14, levels)};
  f.positions = {100.5 / kWidth, 0.5, 300.5 / kWidth};  // the cursor on a pixel's middle
  f.style.muted = 0xFF808080;
  // One painter for all three pictures, so anything it keeps from one painting must be renewed
  // when the selection or the colours change.
  scanner::paint::ReplayChartPainter painter;
  // This height lies in the confidence strip, and these readings have no score, so the cursor is
  // all that can colour the point.
  const auto cursorAt = [&](const Picture& p, double x) { return p.at(x, kHeight - 20); };
  f.selected = 0;
  EXPECT_TRUE(near(cursorAt(paint(f, GetParam(), kWidth, kHeight, &painter), 100), 0xFF808080));
  f.selected = 2;
  const auto moved = paint(f, GetParam(), kWidth, kHeight, &painter);
  EXPECT_EQ(cursorAt(moved, 100), 0u);
  EXPECT_TRUE(near(cursorAt(moved, 300), 0xFF808080));
  // Only the style changes here; the readings and the selection stay the same, so a painter that
  // watched just those would show the old colour.
  f.style.colors.rising = common::RisingColor::Red;
  const auto recoloured = paint(f, GetParam(), kWidth, kHeight, &painter);
  EXPECT_TRUE(near(recoloured.at(200, yOf(15, 9, 15)), kGreen)) << "resistance after the change";
}

// Runs every case above once at each scale; GetParam() is that scale.
INSTANTIATE_TEST_SUITE_P(Scales, ReplayChartPaint, ::testing::Values(1, 2));

}  // namespace
