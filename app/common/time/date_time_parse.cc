/*
 * Reads date-time text in three steps: one regular expression splits it into numbered groups, the
 * fields are range-checked, and calendar arithmetic turns them into seconds since the epoch. The
 * zone offset comes off last, either from the text or from the device's zone at that wall-clock
 * time. Any failed step leaves the result empty.
 */
#include "common/time/date_time_parse.h"

#include <glib.h>

#include <charconv>
#include <cstdint>

namespace common {
namespace {

bool leapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (any year, negative ones too).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, so a leap day is the last day of its year; January and February
  // belong to the year before.
  year -= month <= 2;
  // Rounds down for negative years too: -1 gives era -1 and year 399 of that era.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // March is month 0 here: 1 March gives day 0, and 1 April gives (153 + 2) / 5 = 31.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01 the era is 4 and the day of the era 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// The local zone's offset in seconds at a wall-clock time given as seconds since the epoch.
std::int64_t localOffsetSeconds(std::int64_t wallSeconds) {
  GTimeZone* zone = g_time_zone_new_local();
  // A clock time that occurs twice when the clocks go back is read as standard time.
  const gint interval = g_time_zone_find_interval(zone, G_TIME_TYPE_STANDARD, wallSeconds);
  const std::int64_t offset = interval < 0 ? 0 : g_time_zone_get_offset(zone, interval);
  g_time_zone_unref(zone);
  return offset;
}

}  // namespace

std::optional<Instant> tryParseDateTime(std::string_view text) {
  // Year, month, day; then hour, minute, second, fraction; then "Z" or the offset's sign, hours
  // and minutes. Each separator is optional on its own, as ISO 8601's basic form allows. Bytes,
  // not characters: only ASCII digits count.
  static GRegex* const kGrammar = g_regex_new(
      "^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2})"
      "(?:[ T]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?"
      "( ?[zZ]| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?\\z",
      G_REGEX_RAW, GRegexMatchFlags(0), nullptr);
  if (text.empty() || !kGrammar) return std::nullopt;
  GMatchInfo* info = nullptr;
  const bool matched = g_regex_match_full(kGrammar, text.data(), static_cast<gssize>(text.size()),
                                          0, GRegexMatchFlags(0), &info, nullptr);
  auto group = [&](int n) -> std::optional<std::string_view> {
    gint first = -1, last = -1;
    // An optional group that took no part in the match has no position and counts as absent.
    if (!g_match_info_fetch_pos(info, n, &first, &last) || first < 0) return std::nullopt;
    return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
  };
  auto number = [&](int n) -> std::int64_t {
    // An absent group reads as 0, so "2024-05-01 12" means 12:00:00. The sign is removed first
    // because from_chars does not accept a plus.
    auto digits = group(n).value_or("");
    const bool negative = digits.starts_with('-');
    if (digits.starts_with('+') || negative) digits.remove_prefix(1);
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
  };
  std::optional<Instant> result;
  if (matched) {
    const std::int64_t year = number(1), month = number(2), day = number(3);
    const std::int64_t hour = number(4), minute = number(5), second = number(6);
    const auto fraction = group(7);
    const auto zone = group(8);
    const auto offsetSign = group(9);
    const std::int64_t offsetHours = number(10), offsetMinutes = number(11);
    // The month is tested before daysInMonth, which uses it as an array index.
    const bool inRange = month >= 1 && month <= 12 && day >= 1 &&
                         day <= daysInMonth(year, static_cast<int>(month)) && hour <= 23 &&
                         minute <= 59 && second <= 59 && offsetHours <= 23 && offsetMinutes <= 59;
    if (inRange) {
      std::int64_t micros = 0;
      // Pads or cuts the fraction to six digits: "5" becomes 500000 and "1234567" becomes 123456.
      for (std::size_t i = 0; i < 6; ++i)
        micros = micros * 10 + (fraction && i < fraction->size() ? (*fraction)[i] - '0' : 0);
      const std::int64_t wall =
          daysFromCivil(year, static_cast<int>(month), static_cast<int>(day)) * 86400 +
          hour * 3600 + minute * 60 + second;
      std::int64_t offset = 0;
      if (!zone)
        offset = localOffsetSeconds(wall);
      else if (offsetSign)
        offset = (*offsetSign == "-" ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
      // 10^8 days either side of 1970 (years up to about 275760): microseconds always fit.
      constexpr std::int64_t kLimitSeconds = 8'640'000'000'000;
      // Local time is ahead of UTC by the offset: 12:30 at +0800 becomes 04:30 UTC.
      const std::int64_t seconds = wall - offset;
      if (seconds >= -kLimitSeconds && seconds <= kLimitSeconds)
        result = Instant(std::chrono::seconds(seconds) + std::chrono::microseconds(micros));
    }
  }
  // GLib creates the match info even when nothing matched, so it is freed on both paths.
  g_match_info_free(info);
  return result;
}

}  // namespace common
