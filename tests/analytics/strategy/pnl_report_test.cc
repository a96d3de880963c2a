// The report as the screen lays it out: the month calendar's bounds, blanks, cells and tints,
// the totals and trade texts of thin answers, and the range's choices.

#include "analytics/strategy/pnl_report.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::chrono;
using strategy::PnlDayCell;
using strategy::PnlTone;

// Parses small JSON answers into reports and compares the display values derived from them with
// fixed expectations. The calendar tests follow one path: an answer is read into a report, the
// report and a month are laid out, and single day cells are inspected. The totals test starts from
// an empty report and replaces one field, while trade lines are read straight from a JSON object.
// Each test builds its own input and shares no state, so the order of the tests does not matter. A
// malformed literal makes the JSON parser throw, which fails the test before any expectation is
// reached.
strategy::PnlReport report(const char* json) {
  return strategy::readPnlReport(nlohmann::json::parse(json));
}

// The days run from the 1st without the leading blanks, so day 11 sits at index 10. Day 0 would
// wrap round to a huge unsigned index, which at() rejects with an exception. The reference is
// valid only as long as the calendar it came from.
const PnlDayCell& cell(const strategy::PnlCalendar& calendar, unsigned day) {
  return calendar.days.at(day - 1);
}

// The buttons go by whole months, not days. A range starting on 5 August still allows the step
// from September back to August, and August itself is the last stop although the range does not
// cover its first four days.
TEST(PnlCalendar, MonthButtonsStopAtTheRangesMonths) {
  struct Case {
    const char* start;
    const char* end;
    year_month shown;
    bool previous;
    bool next;
  };
  const Case cases[] = {
      {"2025-01-01", "2025-01-31", 2025y / January, false, false},
      // 180 days: August to January of the next year.
      {"2024-08-05", "2025-01-31", 2025y / January, true, false},
      {"2024-08-05", "2025-01-31", 2024y / September, true, true},
      {"2024-08-05", "2025-01-31", 2024y / August, false, true},
  };
  for (const auto& c : cases) {
    auto r = report(R"({})");
    r.start = c.start;
    r.end = c.end;
    const auto calendar = strategy::layoutCalendar(r, c.shown, 1);
    // Fatal on purpose: the calendar is dereferenced right below, and an empty one must end the
    // test here.
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->canPrevious, c.previous) << c.start << " " << calendar->title;
    EXPECT_EQ(calendar->canNext, c.next) << c.start << " " << calendar->title;
  }
}

// With Sunday counted as 0, the blanks are the weekday of the 1st minus the first weekday, wrapped
// at 7. Wednesday gives 3 - 0 = 3 for en_US and 3 - 1 = 2 for en_GB; Sunday under en_GB gives 0 -
// 1, which wraps to 6.
TEST(PnlCalendar, BlanksFollowTheLocalesFirstWeekday) {
  struct Case {
    const char* locale;
    year_month month;
    int first;
    int blanks;
  };
  // 2025-01-01 is a Wednesday; 2025-06-01 a Sunday.
  const Case cases[] = {
      {"en_US", 2025y / January, 0, 3},
      {"en_GB", 2025y / January, 1, 2},
      {"en_US", 2025y / June, 0, 0},
      {"en_GB", 2025y / June, 1, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(strategy::firstWeekdayOfLocale(c.locale), c.first) << c.locale;
    EXPECT_EQ(strategy::leadingBlanks(c.month, c.first), c.blanks) << c.locale;
  }
  // The names are already rotated to the locale, so index 0 heads the first column: Sunday in the
  // first and third check, Monday in the second.
  EXPECT_EQ(strategy::narrowWeekdayNames("en_US")[0], "S");
  EXPECT_EQ(strategy::narrowWeekdayNames("en_GB")[0], "M");
  EXPECT_EQ(strategy::narrowWeekdayNames("zh_Hant_TW")[0], "日");
}

TEST(PnlCalendar, CellsOfAMonthPartlyInRange) {
  // Results come as text and as numbers, one entry lies before the range, and the last element is
  // not an object at all. None of these may disturb the reading of the others.
  const auto r = report(R"({"start":"2025-01-10","end":"2025-01-20","today":"2025-01-20",
    "days":[{"date":"2025-01-11","pnl":"12.5","trades":2},{"date":"2025-01-12","pnl":-3,"trades":1},
            {"date":"2025-01-13","pnl":0,"trades":4},{"date":"2025-01-14","pnl":5},
            {"date":"2025-01-05","pnl":9,"trades":1},"junk"]})");
  const auto calendar = strategy::layoutCalendar(r, 2025y / January, 1);
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->title, "2025-01");
  // The whole month is laid out, although only the 11 days from the 10th to the 20th are in range.
  ASSERT_EQ(calendar->days.size(), 31u);
  struct Case {
    unsigned day;
    bool inRange;
    std::optional<std::string> pnl;
    PnlTone tone;
    PnlDayCell::Background background;
  };
  using B = PnlDayCell::Background;
  // A tint needs both at least one trade and a result other than zero, as on the 11th and 12th.
  // The text and the tone depend on the result alone, so the 14th still reads +5.00 and Up on a
  // neutral background.
  const Case cases[] = {
      {5, false, std::nullopt, PnlTone::Neutral, B::None},  // out of range, entry or not
      {21, false, std::nullopt, PnlTone::Neutral, B::None},
      {10, true, "0.00", PnlTone::Neutral, B::Neutral},  // in range without an entry
      {11, true, "+12.50", PnlTone::Up, B::Tinted},
      {12, true, "-3.00", PnlTone::Down, B::Tinted},
      {13, true, "0.00", PnlTone::Neutral, B::Neutral},  // trades but a zero result
      {14, true, "+5.00", PnlTone::Up, B::Neutral},      // a result without trades
  };
  for (const auto& c : cases) {
    const auto& d = cell(*calendar, c.day);
    EXPECT_EQ(d.inRange, c.inRange) << c.day;
    EXPECT_EQ(d.pnl, c.pnl) << c.day;
    EXPECT_EQ(d.tone, c.tone) << c.day;
    EXPECT_EQ(d.background, c.background) << c.day;
  }
  // Days out of range keep their date, with the day padded to two digits.
  EXPECT_EQ(cell(*calendar, 9).date, "2025-01-09");
  // The mark comes from the answer's own "today", not from the machine's clock, so this holds
  // whenever the test runs.
  EXPECT_TRUE(cell(*calendar, 20).today);
  EXPECT_FALSE(cell(*calendar, 19).today);
}

TEST(PnlCalendar, TintsFollowTheRisingColour) {
  const common::ColorSet green{common::RisingColor::Green};
  const common::ColorSet red{common::RisingColor::Red};
  EXPECT_EQ(strategy::pnlColour(PnlTone::Up, green), 0xFF4CAF50u);
  EXPECT_EQ(strategy::pnlColour(PnlTone::Down, green), 0xFFF44336u);
  EXPECT_EQ(strategy::pnlColour(PnlTone::Up, red), 0xFFF44336u);
  EXPECT_EQ(strategy::pnlColour(PnlTone::Down, red), 0xFF4CAF50u);
  // NaN is neither above nor below zero, so it must end up without a colour under either setting.
  EXPECT_FALSE(strategy::pnlColour(strategy::pnlTone(std::nan("")), red));
}

// One unreadable bound is enough for no calendar: the end is valid in both answers, while the
// start is unpadded in the first and absent in the second.
TEST(PnlCalendar, NoCalendarWithoutReadableBounds) {
  EXPECT_FALSE(strategy::layoutCalendar(report(R"({"start":"2025-1-1","end":"2025-01-31"})"),
                                        2025y / January, 1));
  EXPECT_FALSE(strategy::layoutCalendar(report(R"({"end":"2025-01-31"})"), 2025y / January, 1));
}

TEST(PnlReportReading, ListsAreCappedAndDatesStrict) {
  nlohmann::json answer = {{"days", nlohmann::json::array()}, {"trades", nlohmann::json::array()}};
  // The date "x" is no date, yet these entries still fill the list up to its limit: the cap
  // applies without the dates being checked at reading.
  for (int i = 0; i < 450; ++i) answer["days"].push_back({{"date", "x"}});
  for (int i = 0; i < 5100; ++i) answer["trades"].push_back({{"symbol", "BTC"}});
  const auto r = strategy::readPnlReport(std::move(answer));
  EXPECT_EQ(r.days.size(), strategy::kPnlDayLimit);
  EXPECT_EQ(r.trades.size(), strategy::kPnlTradeLimit);
  // 30 February has the right shape but names no real day; the others break the shape through the
  // separator, the length of the year, a trailing character or plain text.
  for (const char* bad : {"2025-02-30", "2025/01/01", "25-01-01", "2025-01-01x", "../etc"})
    EXPECT_FALSE(strategy::parseReportDate(bad)) << bad;
  // A year below 1000 keeps its leading zero, so parsing and formatting give back the same text.
  EXPECT_EQ(strategy::formatReportDate(*strategy::parseReportDate("0999-03-04")), "0999-03-04");
}

TEST(PnlTotals, ThinTotalsReadAsZeroAndAbsentProfitFactorAsDash) {
  struct Case {
    const char* totals;
    const char* pnl;
    PnlTone tone;
    const char* winsLosses;
    const char* profitFactor;
    const char* margin;
  };
  // Text and tone are derived separately: -0.001 rounds to "0.00" without a minus sign, yet its
  // tone stays Down because the unrounded value is below zero. An unreadable margin counts as
  // zero, whereas a missing or null profit factor shows a dash, so it cannot be taken for a factor
  // of 0.
  const Case cases[] = {
      {R"({})", "0.00", PnlTone::Neutral, "0/0", "-", "0.00"},
      {R"({"pnl":"125.456","wins":3,"losses":1,"profit_factor":null,"margin":"oops"})", "+125.46",
       PnlTone::Up, "3/1", "-", "0.00"},
      {R"({"pnl":-0.001,"profit_factor":"2.5","margin":1000})", "0.00", PnlTone::Down, "0/0",
       "2.50", "1000.00"},
  };
  for (const auto& c : cases) {
    auto r = report(R"({})");
    r.totals = nlohmann::json::parse(c.totals);
    const auto t = strategy::readTotals(r);
    EXPECT_EQ(t.pnl, c.pnl) << c.totals;
    EXPECT_EQ(t.pnlTone, c.tone) << c.totals;
    EXPECT_EQ(t.wins + "/" + t.losses, c.winsLosses) << c.totals;
    EXPECT_EQ(t.profitFactor, c.profitFactor) << c.totals;
    EXPECT_EQ(t.margin, c.margin) << c.totals;
  }
}

TEST(PnlTradeLine, ThinTradesReadWithTheirDefaults) {
  const auto bare = strategy::readTradeLine(nlohmann::json::parse(
      R"({"symbol":"ETH/USDT","direction":"short ","pnl":"-4","entry_price":2000})"));
  EXPECT_EQ(bare.symbol, "ETH");
  EXPECT_FALSE(bare.isShort);  // only the exact word is short
  EXPECT_EQ(bare.leverage, 1);
  EXPECT_FALSE(bare.isolated);
  // An absent return or point count stays empty instead of turning into a zero that would look
  // like a real result.
  EXPECT_FALSE(bare.roi);
  EXPECT_FALSE(bare.points);
  EXPECT_EQ(bare.pnl, "-4.00");
  EXPECT_EQ(bare.pnlTone, PnlTone::Down);

  // The JSON parser turns the escapes into real characters: a right-to-left override, which must
  // vanish from the symbol, and a line break, which becomes a space in the exit reason. Direction
  // and margin mode match in capitals too.
  const auto full = strategy::readTradeLine(nlohmann::json::parse(
      R"({"symbol":"SOL\u202E/USDT","direction":"SHORT","leverage":"10","margin_mode":"ISOLATED",
          "roi_percent":12,"points":1.5,"exit_reason":"tp\nhit"})"));
  EXPECT_EQ(full.symbol, "SOL");
  EXPECT_TRUE(full.isShort);
  EXPECT_EQ(full.leverage, 10);
  EXPECT_TRUE(full.isolated);
  // The return carries a plus sign, while the points are shown without one.
  EXPECT_EQ(full.roi, "+12.00");
  EXPECT_EQ(full.points, "1.50");
  EXPECT_EQ(full.exitReason, "tp hit");
}

TEST(PnlRange, PresetsCustomRangesAndTheirQueries) {
  strategy::PnlRange range;
  // A new range starts on the 30-day preset, so choosing 30 again reports no change; choosePreset
  // returns true only when the selection moves.
  EXPECT_TRUE(range.presetSelected(30));
  EXPECT_FALSE(range.choosePreset(30));
  EXPECT_TRUE(range.choosePreset(7));
  // A preset sends the number of days and a custom range its two dates, never both. The slash in
  // the zone name must be escaped.
  EXPECT_EQ(dashboard::pnlReportPath(range.query("Asia/Kuala_Lumpur")),
            "/trading/pnl-report?days=7&timezone=Asia%2FKuala_Lumpur");

  range.chooseCustom(2025y / January / 1, 2025y / January / 31);
  EXPECT_FALSE(range.presetSelected(7));
  EXPECT_EQ(range.customLabel(), "2025-01-01 - 2025-01-31");
  EXPECT_EQ(dashboard::pnlReportPath(range.query("UTC")),
            "/trading/pnl-report?start=2025-01-01&end=2025-01-31&timezone=UTC");
  EXPECT_TRUE(range.choosePreset(7));  // the same preset again, after a custom range
  EXPECT_FALSE(range.customLabel());

  const auto start = strategy::pickerStart(2025y / March / 1, range);
  EXPECT_EQ(start.earliest, 2024y / March / 1);  // 365 days back over a leap day
  // The picker opens on 30 days counting both ends, 31 January to 1 March, even though the 7-day
  // preset is selected at this point.
  EXPECT_EQ(start.first, 2025y / January / 31);
  EXPECT_EQ(start.last, 2025y / March / 1);
}

}  // namespace
