// What the position and measuring tools measure and write: bars, durations and volume sums
// (inside and beyond the loaded candles), the position labels and R/R, the range labels in the
// four languages, and the Fibonacci level labels.

#include "drawings/drawing_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using drawings::DrawingPoint;
using drawings::DrawingTool;
using texts::Language;

constexpr double kT0 = 1.7e12;
constexpr double k15m = 15 * 60000;

// Twenty candles of 15 minutes, so the valid candle positions are 0 to 19; the volume cases rely
// on 20 being the first position past the end.
struct Candles {
  std::vector<double> times;
  drawings::DrawingViewport viewport;
  Candles() {
    for (int i = 0; i < 20; ++i) times.push_back(kT0 + i * k15m);
    viewport = {times, 800, 400, 90, 110, 1, 0};
  }
};

// Candles 2 to 14 are 12 bars, or 12 × 15 minutes = 3 hours. Bars and duration are the same in
// both directions, while the price change is taken from the first point to the second. A start
// price of 0 gives no percent, as there is nothing to divide by.
TEST(DrawingMeasure, BarsDurationAndChange) {
  const Candles c;
  const DrawingPoint a{kT0 + 2 * k15m, 100}, b{kT0 + 14 * k15m, 95};
  const auto m = drawings::measureDrawing(a, b, c.viewport);
  EXPECT_EQ(m.bars, 12);
  EXPECT_EQ(m.durationMs, 12 * k15m);
  EXPECT_DOUBLE_EQ(m.priceChange, -5);
  EXPECT_DOUBLE_EQ(*m.percent, -5);
  const auto reversed = drawings::measureDrawing(b, a, c.viewport);
  EXPECT_EQ(reversed.bars, m.bars) << "right to left gives the same bars";
  EXPECT_EQ(reversed.durationMs, m.durationMs);
  EXPECT_FALSE(drawings::measureDrawing({kT0, 0}, b, c.viewport).percent);
  EXPECT_EQ(drawings::rangeLabel(DrawingTool::DateRange, m, 0, Language::TraditionalChinese),
            "12 根蠟燭 · 0天 3小時 0分 0秒");
  // 28 hours and 30 seconds, turned into milliseconds, split into 1 day, 4 hours, 0 minutes and 30
  // seconds; units that are zero are still written.
  EXPECT_EQ(drawings::durationText(((24 + 4) * 3600 + 30) * 1000LL, Language::Malay),
            "1h 4j 0min 30s");
  EXPECT_EQ(drawings::durationText(((24 + 4) * 3600 + 30) * 1000LL, Language::SimplifiedChinese),
            "1天 4小时 0分 30秒");
}

// The percent is relative to the start price, so the same 5 is 5.00% coming down from 100 but
// 5.26% going up from 95. A rise gets an explicit plus sign. The fourth value of rangeLabel's
// call, 45 here, is the angle and shows up for the angle ruler.
TEST(DrawingMeasure, PriceRangeTexts) {
  const Candles c;
  const auto down = drawings::measureDrawing({kT0, 100}, {kT0 + k15m, 95}, c.viewport);
  EXPECT_EQ(drawings::rangeLabel(DrawingTool::PriceRange, down, 0, Language::English),
            "-5.00 (-5.00%)");
  const auto up = drawings::measureDrawing({kT0, 95}, {kT0 + k15m, 100}, c.viewport);
  EXPECT_EQ(drawings::rangeLabel(DrawingTool::PriceRange, up, 0, Language::English),
            "+5.00 (+5.26%)");
  EXPECT_EQ(drawings::rangeLabel(DrawingTool::AngleRuler, up, 45, Language::English),
            "45.0° · +5.00 (+5.26%)");
  EXPECT_EQ(drawings::percentText(std::nullopt), "—");
}

TEST(DrawingMeasure, VolumeSums) {
  const Candles c;
  std::vector<double> volumes(20, 100000);
  // Takes both ends as candle positions, which may be fractions or lie outside the loaded candles,
  // and returns the optional sum.
  const auto sum = [&](double from, double to, const std::vector<double>& v) {
    return drawings::measureDrawing({kT0 + from * k15m, 100}, {kT0 + to * k15m, 101}, c.viewport,
                                    std::span<const double>(v))
        .volumeSum;
  };
  // The range 2 to 4.4 covers candles 2, 3 and 4: three times 100000.
  EXPECT_DOUBLE_EQ(*sum(2, 4.4, volumes), 300000) << "both ends included";
  EXPECT_FALSE(sum(-1, 3, volumes)) << "before the first candle";
  EXPECT_FALSE(sum(15, 20, volumes)) << "beyond the last";
  auto missing = volumes;
  // One unusable volume inside the range, be it NaN or negative, voids the whole sum, since a
  // partial total would look like a real one.
  missing[3] = std::nan("");
  EXPECT_FALSE(sum(2, 4, missing));
  auto negative = volumes;
  negative[2] = -1;
  EXPECT_FALSE(sum(2, 4, negative));
  const std::vector<double> shorter(3, 1);
  EXPECT_FALSE(sum(2, 4, shorter)) << "fewer volumes than candles";
  // Three volumes are enough here although there are twenty candles, because the range ends at
  // candle 2; the case above fails as it reaches candle 4. The temporary vector lives until the
  // call returns, which is as long as the span needs it.
  auto m = drawings::measureDrawing(
      {kT0, 100}, {kT0 + 2 * k15m, 101}, c.viewport,
      std::span<const double>(std::vector<double>{410000, 410000, 410000}));
  EXPECT_EQ(drawings::measureLabel(m, Language::English),
            "+1.00 (+1.00%)\n2 bars · 0d 0h 30m 0s\nCandle volume: 1.23M");
  m.volumeSum.reset();
  // An absent sum keeps its line in the label and shows a dash instead of a number.
  EXPECT_NE(drawings::measureLabel(m, Language::English).find("Candle volume: —"),
            std::string::npos);
}

// The prices go in as entry, target, stop. R/R is the target's distance divided by the stop's: 10
// / 5 = 2.00 for the long and for the short alike. The percents are distances from the entry and
// carry no sign.
TEST(PositionLabels, LongAndShort) {
  const auto longs =
      drawings::positionLabels(DrawingTool::LongPosition, 100, 110, 95, Language::English);
  EXPECT_EQ(longs.target, "Target: 110.00 (10.00%)");
  EXPECT_EQ(longs.entry, "Entry: 100.00  ·  R/R: 2.00");
  EXPECT_EQ(longs.stop, "Stop: 95.00 (5.00%)");
  const auto shorts = drawings::positionLabels(DrawingTool::ShortPosition, 100, 90, 105,
                                               Language::SimplifiedChinese);
  EXPECT_EQ(shorts.entry, "入场: 100.00  ·  R/R: 2.00");
  const auto flat =
      drawings::positionLabels(DrawingTool::LongPosition, 100, 110, 100, Language::English);
  EXPECT_EQ(flat.entry, "Entry: 100.00  ·  R/R: —") << "no ratio without risk";
}

// The price goes in brackets after a percent but stands bare when it is alone, and with all three
// parts off the label is empty.
TEST(FibonacciLabels, Table) {
  drawings::FibonacciSettings s;  // price and percent on
  EXPECT_EQ(drawings::fibLevelLabelText(s, 0.618, 61.8), "61.8%(61.80)");
  s.decimal = true;
  s.price = false;
  EXPECT_EQ(drawings::fibLevelLabelText(s, 0.5, 1), "50.0% 0.5");
  EXPECT_EQ(drawings::fibLevelLabelText(s, 1, 1), "100.0% 1.0");
  s.percent = s.decimal = false;
  EXPECT_EQ(drawings::fibLevelLabelText(s, 0.5, 1), "");
  s.price = true;
  EXPECT_EQ(drawings::fibLevelLabelText(s, 0.5, 1234.5), "1234.50");
  // Width 2 gives 1.3, which is 0.65 per unit. At that rate 1 would give 0.65 and 4 would give
  // 2.6, so these two rows hold the result at its lower and upper end.
  EXPECT_DOUBLE_EQ(drawings::fibTrendLineWidth(1), 0.7);
  EXPECT_DOUBLE_EQ(drawings::fibTrendLineWidth(4), 2.5);
  EXPECT_DOUBLE_EQ(drawings::fibTrendLineWidth(2), 1.3);
}

}  // namespace
