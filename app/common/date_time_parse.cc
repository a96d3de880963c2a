/*
 * Reads a date with optional time and zone by one regular expression, checks the ranges of its
 * parts and computes the UTC instant with its own day arithmetic. Text without a zone is taken as
 * local time. Text that does not match as a whole, or has a part out of range, gives none.
 */
#include "common/date_time_parse.h"

#include <glib.h>

#include <charconv>
#include <cstdint>
#include <regex>

namespace common {
namespace {

bool leapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must already be known to be 1..12.
int daysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (any year, negative ones too).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // January and February count as the end of the year before, which puts the leap day last.
  year -= month <= 2;
  // Rounds down for negative years too: year -1 falls in era -1 as its year 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01: era 4, year 369, day 306 give 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// The local zone's offset in seconds at a wall-clock time given as seconds since the epoch.
std::int64_t localOffsetSeconds(std::int64_t wallSeconds) {
  GTimeZone* zone = g_time_zone_new_local();
  // The seconds are wall-clock time, not UTC; an hour that occurs twice when clocks go back is
  // read as standard time.
  const gint interval = g_time_zone_find_interval(zone, G_TIME_TYPE_STANDARD, wallSeconds);
  const std::int64_t offset = interval < 0 ? 0 : g_time_zone_get_offset(zone, interval);
  g_time_zone_unref(zone);
  return offset;
}

}  // namespace

std::optional<Instant> tryParseDateTime(std::string_view text) {
  // Year, month, day; then hour, minute, second, fraction; then "Z" or the offset's sign, hours
  // and minutes. The separators are optional each on its own, as ISO 8601's basic form allows.
  static const std::regex kGrammar(
      R"(([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
      R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?)");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, kGrammar)) return std::nullopt;
  // An unmatched group reads 0, so a date alone means midnight. from_chars refuses a leading "+",
  // so the sign is skipped and applied afterwards.
  auto number = [&m](int group) -> std::int64_t {
    if (!m[group].matched) return 0;
    std::int64_t value = 0;
    auto first = &*m[group].first, last = first + m[group].length();
    if (*first == '+' || *first == '-') ++first;
    std::from_chars(first, last, value);
    return *m[group].first == '-' ? -value : value;
  };
  const std::int64_t year = number(1);
  const auto month = number(2), day = number(3);
  const auto hour = number(4), minute = number(5), second = number(6);
  // The month test must come before daysInMonth, which relies on it.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, static_cast<int>(month)) ||
      hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  std::int64_t micros = 0;
  if (m[7].matched) {
    const auto digits = std::string_view(&*m[7].first, static_cast<std::size_t>(m[7].length()));
    // Pads or cuts to six digits without rounding: ".5" gives 500000, ".1234567" gives 123456.
    for (std::size_t i = 0; i < 6; ++i)
      micros = micros * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  }
  // Stays empty when no zone is written, which selects local time below; "Z" gives 0 and "+05:30"
  // gives 19800.
  std::optional<std::int64_t> offset;
  if (m[8].matched) {
    offset = 0;
    if (m[9].matched) {
      const auto hours = number(10), minutes = number(11);
      if (hours > 23 || minutes > 59) return std::nullopt;
      offset = (*m[9].first == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
  }
  const std::int64_t wall =
      daysFromCivil(year, static_cast<int>(month), static_cast<int>(day)) * 86400 + hour * 3600 +
      minute * 60 + second;
  const std::int64_t utc = wall - (offset ? *offset : localOffsetSeconds(wall));
  return Instant(std::chrono::seconds(utc) + std::chrono::microseconds(micros));
}

}  // namespace common
