// What every analytics card reads its answers with: server timestamps, lenient numbers and
// lists, timeframes against a history window, and the member-scoped preference keys.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "common/preference_scope.h"
#include "common/time/date_time_parse.h"

namespace {

using namespace std::chrono;
using nlohmann::json;

// Expected instants come from calendar arithmetic, independent of the parser under test. Nothing
// is range-checked here, so a day such as 30 February would silently roll into March.
common::Instant utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0,
                    int micros = 0) {
  return common::Instant(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) +
                         seconds(s) + microseconds(micros));
}

TEST(TryParseDateTime, AcceptedFormsGiveTheirInstant) {
  // The offset is subtracted to reach UTC: 12:30 at +08:00 is 04:30, and 12:30 at -05 is 17:30. A
  // fraction may follow a dot or a comma and is cut, not rounded, to microseconds, so .1234567
  // gives 123456 and not 123457. Years may carry a sign and extra leading zeros.
  const struct {
    const char* text;
    common::Instant expected;
  } cases[] = {
      {"2024-05-01T12:30:00Z", utc(2024, 5, 1, 12, 30)},
      {"20240501T123000+0800", utc(2024, 5, 1, 4, 30)},
      {"2024-05-01T12:30:00+08:00", utc(2024, 5, 1, 4, 30)},
      {"2024-05-01T12:30:00 -05", utc(2024, 5, 1, 17, 30)},
      {"2024-05-01 12:30:00.25z", utc(2024, 5, 1, 12, 30, 0, 250000)},
      {"2024-05-01T12:30:00,1234567Z", utc(2024, 5, 1, 12, 30, 0, 123456)},  // 7th digit dropped
      {"2024-02-29T23:59:59Z", utc(2024, 2, 29, 23, 59, 59)},
      {"+002024-05-01T00:00Z", utc(2024, 5, 1)},
      {"-0001-03-01T00:00Z", utc(-1, 3, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::tryParseDateTime(c.text), c.expected) << c.text;
  }
  // Two failed parses would also compare equal, but the table above has already shown that the
  // first text parses.
  EXPECT_EQ(common::tryParseDateTime("2024-05-01T12:30:00+08:00"),
            common::tryParseDateTime("2024-05-01T04:30:00Z"));
}

TEST(TryParseDateTime, WithoutAZoneTheTextIsLocalTime) {
  const auto minute = common::tryParseDateTime("2024-05-01 12:30");
  // Without this check the comparison below would pass if both texts were refused.
  ASSERT_TRUE(minute);
  EXPECT_EQ(minute, common::tryParseDateTime("2024-05-01T12:30:00"));
  EXPECT_EQ(common::tryParseDateTime("2024-05-01"), common::tryParseDateTime("2024-05-01T00"));
  // getenv gives null when TZ is unset, so the pointer is tested before a string is made from it.
  // In other zones the local time differs from UTC and the exact instant cannot be stated.
  if (const char* zone = std::getenv("TZ"); zone && std::string(zone) == "UTC") {
    EXPECT_EQ(minute, utc(2024, 5, 1, 12, 30)) << "the suite runs in UTC";
  }
}

TEST(TryParseDateTime, TextsOffTheGrammarAndFieldsOutOfRangeGiveNone) {
  // The texts fail for different reasons: unpadded fields, separators or signs with nothing after
  // them, a zone without a time, surrounding characters, digits that are not ASCII, and values
  // past their range. 24:00 and second 60 are refused too, and 29 February fails in 2023 though
  // 2024 has it. The last one is well formed, but the year 999999 exceeds what a 64-bit count of
  // microseconds can reach, about 292,000 years.
  for (const char* text : {"",
                           "2024-5-1",
                           "12:30",
                           "2024-05-01T12:30:00Z later",
                           " 2024-05-01",
                           "2024-05-01T",
                           "2024-05-01T12:",
                           "2024-05-01T12:30:00+",
                           "2024-05-01T12:30:00+08:",
                           "2024-05-01T12:30:00.Z",
                           "2024-05-01 Z",
                           "2024-13-01",
                           "2024-00-10",
                           "2024-05-32",
                           "2023-02-29",
                           "2024-04-31",
                           "2024-05-01T25:00",
                           "2024-05-01T24:00",
                           "2024-05-01T12:60",
                           "2024-05-01T12:30:60",
                           "2024-05-01T12:30+24:00",
                           "2024-05-01T12:30+08:60",
                           "２０２４-05-01",
                           "2024-05-01\xff",
                           "2024-05-01Z",
                           "2024-05-01T12:30:00Z\n",
                           "+999999-12-31T23:59:59Z"}) {
    EXPECT_EQ(common::tryParseDateTime(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(LenientReaders, NumbersAndTextsOfNumbers) {
  // A JSON number is cut toward zero, so -7.9 gives -7, but a text must itself be a whole number:
  // "12.5" gives 0 as an integer and 12.5 as a double. Values too large for 64 bits give 0,
  // because converting such a double would be undefined. Non-finite results become 0 as well,
  // including "1e999", which overflows. A boolean is not a number, so true is 0.
  const struct {
    json value;
    std::int64_t whole;
    double real;
  } cases[] = {
      {7.9, 7, 7.9},
      {-7.9, -7, -7.9},
      {"42", 42, 42.0},
      {" +42 ", 42, 42.0},
      {"12.5", 0, 12.5},
      {"1e3", 0, 1000.0},
      {true, 0, 0.0},
      {nullptr, 0, 0.0},
      {"", 0, 0.0},
      {"x", 0, 0.0},
      {"+-1", 0, 0.0},
      {json::array({1}), 0, 0.0},
      {1e300, 0, 1e300},  // no integer holds it
      {"1e999", 0, 0.0},
      {"nan", 0, 0.0},
      {"inf", 0, 0.0},
      {"-infinity", 0, 0.0},
      {"99999999999999999999", 0, 1e20},
      {json(std::numeric_limits<double>::quiet_NaN()), 0, 0.0},
      {json(std::numeric_limits<double>::infinity()), 0, 0.0},
  };
  for (const auto& c : cases) {
    // dump() writes NaN and infinity as null, so a failure in the last two rows is reported as
    // null.
    EXPECT_EQ(common::asIntOrZero(c.value), c.whole) << c.value.dump();
    // Exact comparison also proves that no NaN comes out, since NaN is unequal to everything.
    EXPECT_EQ(common::asDoubleOrZero(c.value), c.real) << c.value.dump();
  }
}

TEST(LenientReaders, TextListKeepsOrderAndDropsEmpties) {
  // Numbers and booleans are turned into text, null and empty entries are dropped, and the
  // repeated "4h" stays.
  EXPECT_EQ(common::textList(json::parse(R"(["4h", "", 15, null, "4h", true])")),
            (std::vector<std::string>{"4h", "15", "4h", "true"}));
  // A single text is not treated as a list of one.
  EXPECT_TRUE(common::textList(json("4h")).empty());
  EXPECT_TRUE(common::textList(json::object({{"a", "4h"}})).empty());
}

TEST(Timeframes, SortedDistinctInScannerOrder) {
  // Known timeframes come first in scanner order and the rest follow in text order. "3m" therefore
  // lands after "1d" although it is shorter, and after "2w" although it was given earlier.
  const std::optional<std::string> given[] = {"1d", "5m", "", "1h", "5m", "3m", "2w", std::nullopt};
  EXPECT_EQ(common::sortTimeframes(given),
            (std::vector<std::string>{"5m", "1h", "1d", "2w", "3m"}));
}

TEST(Timeframes, TwelveBarsMustFitTheWindow) {
  // Each limit is twelve times the bar: 4h needs 48 hours, 5m exactly one, 15m three, 1w 2016.
  // Upper-case M is a month of 30 days, 720 hours, so twelve need 8640, while lower-case m is
  // minutes. "0h" would need no time at all and is still refused.
  const struct {
    const char* timeframe;
    int hours;
    bool fits;
  } cases[] = {
      {"1h", 12, true},    {"1h", 11, false},       {"4h", 48, true},    {"4h", 47, false},
      {"1d", 288, true},   {"1d", 24, false},       {"5m", 1, true},     {"15m", 2, false},
      {"1w", 2016, true},  {"1w", 6, false},        {"1w", 2015, false}, {"1M", 8640, true},
      {"1M", 8639, false}, {"weekly", 1000, false}, {"", 1000, false},   {"0h", 1000, false},
      {"h", 1000, false},  {" 2h ", 24, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::timeframeFitsWindow(c.timeframe, c.hours), c.fits)
        << c.timeframe << " in " << c.hours << " h";
  }
}

TEST(Timeframes, BestTimeframeIsTheLongestThatFits) {
  // The list is unsorted, so the answer cannot come from position. Twelve 30m bars fill six hours
  // exactly, while 1h would need twelve.
  const std::vector<std::string> intraday = {"1h", "5m", "30m", "15m"};
  EXPECT_EQ(common::bestTimeframeForWindow(intraday, 6), "30m");
  EXPECT_EQ(common::bestTimeframeForWindow(std::vector<std::string>{"1d"}, 24), std::nullopt);
  // A six-hour window never takes a weekly or unreadable timeframe.
  EXPECT_EQ(common::bestTimeframeForWindow(std::vector<std::string>{"1w", "odd", "5m"}, 6), "5m");
  EXPECT_EQ(common::bestTimeframeForWindow(std::vector<std::string>{"1w", "odd"}, 6), std::nullopt);
  // Both fit 2016 hours, 1d with 288 and 1w with no hour to spare, and the longer one is chosen.
  EXPECT_EQ(common::bestTimeframeForWindow(std::vector<std::string>{"1d", "1w"}, 2016), "1w");
}

TEST(ScopedPreferenceKeys, MemberAndWorkspaceMakeTheKey) {
  constexpr const char* kBase = "dashboard_multi_source_window";
  // The key is the base, an underscore and the trimmed lower-case e-mail. The workspace part is
  // added only for the exact type "COMPANY" together with an id. Without a usable e-mail the plain
  // base is used, even when a company id is given.
  const struct {
    const char* name;
    std::optional<std::string> email;
    std::string tenantType;
    std::optional<std::int64_t> tenantId;
    std::string key;
  } cases[] = {
      {"capitals and blanks", " Ann@Example.COM ", "PERSONAL", std::nullopt,
       "dashboard_multi_source_window_ann@example.com"},
      {"company workspace", "ann@example.com", "COMPANY", 42,
       "dashboard_multi_source_window_ann@example.com.workspace.42"},
      {"another company workspace", "ann@example.com", "COMPANY", 7,
       "dashboard_multi_source_window_ann@example.com.workspace.7"},
      {"COMPANY without an id", "ann@example.com", "COMPANY", std::nullopt,
       "dashboard_multi_source_window_ann@example.com"},
      {"company in lower case", "ann@example.com", "company", 42,
       "dashboard_multi_source_window_ann@example.com"},
      {"personal with an id", "ann@example.com", "PERSONAL", 42,
       "dashboard_multi_source_window_ann@example.com"},
      {"blank e-mail", "   ", "COMPANY", 42, kBase},
      {"signed out", std::nullopt, "PERSONAL", std::nullopt, kBase},
  };
  for (const auto& c : cases) {
    // The view points into the case's own string, which outlives the call. A missing e-mail must
    // stay missing and not turn into an empty text.
    const auto scope = common::preferenceScopeOf(
        c.email ? std::optional<std::string_view>(*c.email) : std::nullopt, c.tenantType,
        c.tenantId);
    EXPECT_EQ(common::scopedPreferenceKey(kBase, scope), c.key) << c.name;
  }
  // No underscore may be left hanging after the base.
  EXPECT_EQ(common::scopedPreferenceKey(kBase, std::string()), kBase) << "an empty scope";
}

}  // namespace
