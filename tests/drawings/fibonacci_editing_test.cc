// The Fibonacci anchors as texts in the member's zone: the date-time table (format, calendar
// limits, a daylight-saving gap and overlap), prices and level ratios, texts applied to the
// anchors (kept milliseconds, equal prices refused), snapping and the checks of Save.

#include "drawings/fibonacci_editing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "common/places/time_zone_names.h"

namespace {

using drawings::DrawingPoint;
using drawings::DrawingRecord;
using drawings::DrawingTool;

// The tests share this fixture because several of them resolve named zones such as
// "America/New_York", which come from the time zone database.
class FibonacciEditing : public testing::Test {
 protected:
  // GoogleTest runs this once before the suite's first test, not before each test, so the database
  // is loaded a single time for all of them.
  static void SetUpTestSuite() { ASSERT_TRUE(common::loadTimeZoneDatabase().has_value()); }
};

// 2024-03-05 09:07:00 UTC.
constexpr double kMarch5 = 1709629620000.0;

TEST_F(FibonacciEditing, ReadsDateTimesInTheMembersZone) {
  struct Case {
    const char* zone;
    const char* text;
    // Milliseconds since 1970 in UTC; nullopt means that the text must be refused. The calendar
    // rows sit on both sides of a limit: 1971-01-01 00:00 is 365 days, 31536000000 ms, and reads,
    // while the last minute of 1970 does not.
    std::optional<double> ms;
  };
  const Case cases[] = {
      {"UTC", "2024-03-05 09:07", kMarch5},
      {"UTC", "2024-03-05T09:07:00", kMarch5},
      {"UTC", "  2024-03-05 09:07:00 ", kMarch5},
      {"UTC", "2024-3-5 09:07", std::nullopt},
      {"UTC", "2024-03-05 9:07", std::nullopt},
      {"UTC", "2024-03-05 09:07:00.5", std::nullopt},
      {"UTC", "2024-03-05t09:07", std::nullopt},
      {"UTC", "1970-12-31 23:59", std::nullopt},
      {"UTC", "2201-01-01 00:00", std::nullopt},
      {"UTC", "1971-01-01 00:00", 31536000000.0},
      {"UTC", "2200-12-31 23:59:59", 7289654399000.0},
      {"UTC", "2023-02-29 10:00", std::nullopt},
      {"UTC", "2024-04-31 10:00", std::nullopt},
      {"UTC", "2024-01-01 24:00", std::nullopt},
      {"UTC", "2024-01-01 10:60", std::nullopt},
      {"UTC", "2024-01-01 10:00:60", std::nullopt},
      {"UTC", "2024-13-01 10:00", std::nullopt},
      // Kuala Lumpur is eight hours ahead all year.
      {"Asia/Kuala_Lumpur", "2024-03-05 17:07", kMarch5},
      // New York: clocks skip 02:00-03:00 on 2024-03-10 and repeat 01:00-02:00 on 2024-11-03.
      {"America/New_York", "2024-03-10 01:59:59", 1710053999000.0},
      {"America/New_York", "2024-03-10 02:30", std::nullopt},
      {"America/New_York", "2024-03-10 03:00", 1710054000000.0},
      // An unknown name reads in UTC.
      {"Mars/Olympus", "2024-03-05 09:07", kMarch5},
      {"", "2024-03-05 09:07", kMarch5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " / " + c.text);
    const auto zone = drawings::anchorZone(c.zone);
    // Compares two optionals, so a refused text matches nullopt only. Exact equality holds because
    // whole-second times of this size are exact in a double. In New York 01:59:59 and 03:00 come
    // out 1000 ms apart, as the skipped hour takes no real time.
    EXPECT_EQ(drawings::parseAnchorDateTime(zone, c.text), c.ms);
  }
}

// The two accepted instants are 3600000 ms apart. Either passes, so the test does not fix which
// one the parser picks, only that the pick is written back as the text that was read.
TEST_F(FibonacciEditing, ARepeatedWallClockTimeIsOneOfItsTwoInstantsAndReadsBack) {
  const auto zone = drawings::anchorZone("America/New_York");
  const auto ms = drawings::parseAnchorDateTime(zone, "2024-11-03 01:30");
  ASSERT_TRUE(ms.has_value());
  // 05:30 UTC (daylight time) or 06:30 UTC (standard time).
  EXPECT_TRUE(*ms == 1730611800000.0 || *ms == 1730615400000.0) << *ms;
  EXPECT_EQ(drawings::formatAnchorDateTime(zone, *ms), "2024-11-03 01:30:00");
  // Both instants are written with the same wall-clock text.
  EXPECT_EQ(drawings::formatAnchorDateTime(zone, 1730611800000.0), "2024-11-03 01:30:00");
  EXPECT_EQ(drawings::formatAnchorDateTime(zone, 1730615400000.0), "2024-11-03 01:30:00");
}

// The expected texts fit rounding to a whole millisecond first and then dropping the milliseconds:
// +999.4 becomes 999 and stays in 09:07:00, -0.4 becomes 0, and -0.6 becomes -1, which falls in
// 09:06:59.
TEST_F(FibonacciEditing, WritesDateTimesToTheNearestSecondShown) {
  const auto utc = drawings::anchorZone("UTC");
  EXPECT_EQ(drawings::formatAnchorDateTime(utc, kMarch5 + 999.4), "2024-03-05 09:07:00");
  EXPECT_EQ(drawings::formatAnchorDateTime(utc, kMarch5 - 0.4), "2024-03-05 09:07:00");
  EXPECT_EQ(drawings::formatAnchorDateTime(utc, kMarch5 - 0.6), "2024-03-05 09:06:59");
  EXPECT_EQ(drawings::formatAnchorDateTime(drawings::anchorZone("Asia/Kuala_Lumpur"), kMarch5),
            "2024-03-05 17:07:00");
}

TEST_F(FibonacciEditing, PricesAndLevelRatiosFollowTheirRanges) {
  struct Case {
    const char* text;
    // The same text is read under two rules. A price must be above zero; a ratio may be zero or
    // negative but must lie from -10 to 10, both ends included. So "-5" is only a ratio and
    // "10.01" only a price.
    std::optional<double> price, ratio;
  };
  const Case cases[] = {
      {"0", std::nullopt, 0.0},
      {"-5", std::nullopt, -5.0},
      {"abc", std::nullopt, std::nullopt},
      {"1e400", std::nullopt, std::nullopt},
      {"0.5", 0.5, 0.5},
      {" 42 ", 42.0, std::nullopt},
      {"10", 10.0, 10.0},
      {"-10", std::nullopt, -10.0},
      {"10.01", 10.01, std::nullopt},
      {"-10.5", std::nullopt, std::nullopt},
      {"1e1", 10.0, 10.0},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(drawings::readAnchorPrice(c.text), c.price);
    EXPECT_EQ(drawings::readLevelRatio(c.text), c.ratio);
  }
  // A whole number keeps one decimal place, so a price of 100 is shown as "100.0" in the anchor
  // texts.
  EXPECT_EQ(drawings::anchorNumberText(2), "2.0");
  EXPECT_EQ(drawings::anchorNumberText(0.236), "0.236");
}

// Builds a record with just the tool and two anchors set, each a time in milliseconds and a price;
// the other fields keep their defaults.
DrawingRecord fib(double t0, double p0, double t1, double p1) {
  DrawingRecord d;
  d.tool = DrawingTool::Fibonacci;
  d.points = {{t0, p0}, {t1, p1}};
  return d;
}

TEST_F(FibonacciEditing, UnchangedTextsKeepTheAnchorsToTheMillisecond) {
  const auto zone = drawings::anchorZone("Europe/Berlin");
  // Berlin is one hour ahead of UTC in March, hence 10:07 below. The extra 123.25 ms and 7 ms do
  // not appear in the texts, which stop at seconds.
  const auto drawing = fib(kMarch5 + 123.25, 100, kMarch5 + 86400000 + 7, 90);
  const auto texts = drawings::anchorTextsOf(zone, drawing);
  EXPECT_EQ(texts.price[0], "100.0");
  EXPECT_EQ(texts.date[0], "2024-03-05 10:07:00");
  const auto points = drawings::anchorsFromTexts(zone, drawing, texts);
  ASSERT_TRUE(points.has_value());
  // Parsing the date text alone would give a time without the 123.25 ms, so equality here requires
  // an untouched text to keep the stored time.
  EXPECT_EQ(*points, drawing.points);

  auto edited = texts;
  edited.date[1] = "2024-03-07 10:07";
  edited.price[1] = " 95.5 ";
  const auto moved = drawings::anchorsFromTexts(zone, drawing, edited);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ((*moved)[0], drawing.points[0]);
  // The edited anchor takes the typed time exactly: 10:07 in Berlin two days later, with the old 7
  // ms gone. The outer parentheses keep the macro from splitting the braces at their comma.
  EXPECT_EQ((*moved)[1], (DrawingPoint{kMarch5 + 2 * 86400000.0, 95.5}));
}

TEST_F(FibonacciEditing, RefusesUnreadableTextsAndEqualPrices) {
  const auto zone = drawings::anchorZone("UTC");
  const auto drawing = fib(kMarch5, 100, kMarch5 + 60000, 90);
  const auto texts = drawings::anchorTextsOf(zone, drawing);
  // The unary plus turns each lambda into a plain function pointer; without it the four have
  // different types and cannot share one list. The last change types "100" against the first
  // anchor's 100, so prices are compared as numbers, however they are written.
  for (auto change : {+[](drawings::AnchorTexts& t) { t.price[0] = "0"; },
                      +[](drawings::AnchorTexts& t) { t.price[1] = "abc"; },
                      +[](drawings::AnchorTexts& t) { t.date[0] = "2024-02-30 10:00"; },
                      +[](drawings::AnchorTexts& t) { t.price[1] = "100"; }}) {
    // Starts from the valid texts each time, so a refusal is due to that one change.
    auto edited = texts;
    change(edited);
    EXPECT_FALSE(drawings::anchorsFromTexts(zone, drawing, edited).has_value());
  }
}

TEST_F(FibonacciEditing, SnapsToTheNearestLoadedCandleTheEarlierOnATie) {
  const auto zone = drawings::anchorZone("UTC");
  // Candles at 09:07, 09:09 and 09:11. The snapped point takes its time from the candle and its
  // price from the high at the same index.
  const double times[] = {kMarch5, kMarch5 + 120000, kMarch5 + 240000};
  const double highs[] = {10, 12, 14};
  // 09:08 lies as near to 09:07 as to 09:09.
  EXPECT_EQ(drawings::snappedAnchor(zone, "2024-03-05 09:08", 0, times, highs),
            (DrawingPoint{kMarch5, 10}));
  // The current time passed here is 0, which lies nearest the first candle; getting the third
  // shows that a readable text takes precedence.
  EXPECT_EQ(drawings::snappedAnchor(zone, "2024-03-05 09:11", 0, times, highs),
            (DrawingPoint{kMarch5 + 240000, 14}));
  // An unreadable text snaps from the anchor's current time.
  EXPECT_EQ(drawings::snappedAnchor(zone, "soon", kMarch5 + 110000, times, highs),
            (DrawingPoint{kMarch5 + 120000, 12}));
  const double twoHighs[] = {10, 12};
  const double badHighs[] = {10, 0, 14};
  // Two highs for three times are refused as a whole, even though the first candle, the one asked
  // for, has a high.
  EXPECT_FALSE(drawings::snappedAnchor(zone, "2024-03-05 09:07", 0, times, twoHighs));
  // 09:09 picks the middle candle, whose high of 0 cannot serve as a price, so nothing is
  // returned; a neighbour is not tried instead.
  EXPECT_FALSE(drawings::snappedAnchor(zone, "2024-03-05 09:09", 0, times, badHighs));
  EXPECT_FALSE(drawings::snappedAnchor(zone, "2024-03-05 09:09", 0, {}, {}));
}

TEST_F(FibonacciEditing, SaveNeedsAnEnabledLevelAndAVisibleGroupWhileShared) {
  drawings::FibonacciSettings s;
  EXPECT_TRUE(drawings::fibonacciSettingsSaveable(s));
  s.shared = true;
  s.groups.clear();
  EXPECT_FALSE(drawings::fibonacciSettingsSaveable(s));
  // The groups are still empty here: they count only while the settings are shared.
  s.shared = false;
  EXPECT_TRUE(drawings::fibonacciSettingsSaveable(s));
  for (auto& level : s.levels) level.enabled = false;
  EXPECT_FALSE(drawings::fibonacciSettingsSaveable(s));
  // One enabled level is enough, whichever it is.
  s.levels[3].enabled = true;
  EXPECT_TRUE(drawings::fibonacciSettingsSaveable(s));
}

TEST_F(FibonacciEditing, ANewEditorStartsClean) {
  const auto state = drawings::initFibonacciEditorDefaults();
  EXPECT_FALSE(state.workingDrawing.has_value());
  EXPECT_FALSE(state.saveAsDefault);
  EXPECT_FALSE(state.showValuesCheck);
  EXPECT_EQ(state.levelFieldRevision, 0);
  EXPECT_TRUE(state.invalidLevelRows.empty());
}

}  // namespace
