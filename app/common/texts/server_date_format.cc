/*
 * Turns server values and epoch milliseconds into readable dates in three stages. GLib parses the
 * text and finds the UTC offset that a zone has at that instant, then ICU formats the instant with
 * that fixed offset and the language's names and patterns. Zone names pass through
 * normalizeZoneName before a lookup, so an unknown zone is shown as UTC. Failures do not throw
 * here: the server formatter returns the original text, the other two an empty string.
 */
#include "common/texts/server_date_format.h"

#include <glib.h>
#include <unicode/dtptngen.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "common/text_utilities.h"

namespace texts {
namespace {

struct TimeZoneUnref {
  void operator()(GTimeZone* zone) const { g_time_zone_unref(zone); }
};
struct DateTimeUnref {
  void operator()(GDateTime* time) const { g_date_time_unref(time); }
};
using ZonePtr = std::unique_ptr<GTimeZone, TimeZoneUnref>;
using TimePtr = std::unique_ptr<GDateTime, DateTimeUnref>;

// The system database (tzdata) decides the offsets; ICU's own zone data is older.
ZonePtr systemZone(const std::string& name) {
  if (name == "UTC") return ZonePtr(g_time_zone_new_utc());
  // Gives null for a name the system does not know; normalizeZoneName relies on this to detect
  // unknown zones.
  return ZonePtr(g_time_zone_new_identifier(name.c_str()));
}

// Formats `millis` with `pattern` in the locale's names, at a fixed UTC offset.
std::string formatWithPattern(const icu::Locale& locale, const icu::UnicodeString& pattern,
                              UDate millis, int32_t offsetMillis) {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) return {};
  // The formatter takes ownership of the new zone, so it must not be deleted here. The offset is
  // right for this one instant only; across a daylight saving change another instant needs its
  // own.
  format.adoptTimeZone(new icu::SimpleTimeZone(offsetMillis, icu::UnicodeString("zone")));
  icu::UnicodeString text;
  format.format(millis, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Formats `millis` with the locale's best pattern for `skeleton`, at a fixed UTC offset.
std::string formatWithSkeleton(const icu::Locale& locale, const char* skeleton, UDate millis,
                               int32_t offsetMillis) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return {};
  const auto pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
  if (U_FAILURE(status)) return {};
  return formatWithPattern(locale, pattern, millis, offsetMillis);
}

// "Z", or a sign, two hour digits, an optional colon and two minute digits, at the end.
bool hasZoneSuffix(std::string_view text) {
  if (text.ends_with('Z')) return true;
  auto digits = [](std::string_view part) {
    for (char c : part)
      if (c < '0' || c > '9') return false;
    return true;
  };
  for (size_t length : {6u, 5u}) {
    if (text.size() < length) continue;
    const auto tail = text.substr(text.size() - length);
    if (tail[0] != '+' && tail[0] != '-') continue;
    // Takes "+08:00": a sign, "08", the colon at index 3, then "00". The five-character form
    // "+0800" is tested below.
    if (length == 6 && tail[3] == ':' && digits(tail.substr(1, 2)) && digits(tail.substr(4)))
      return true;
    if (length == 5 && digits(tail.substr(1))) return true;
  }
  return false;
}

std::string textFormOf(const nlohmann::json& value) {
  // Strings come without JSON quotes; other values use their JSON spelling, so a number can still
  // be parsed or shown.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> parseServerDateTime(
    const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  std::string trimmed(common::trimAscii(textFormOf(value)));
  if (trimmed.empty()) return std::nullopt;
  const bool hasTime =
      trimmed.find('T') != std::string::npos || trimmed.find(' ') != std::string::npos;
  // GLib uses this zone only when the text has no offset of its own. "2024-05-01T10:00:00" is
  // therefore read as UTC, while "2024-05-01T10:00:00+08:00" keeps its offset and ignores the
  // local zone passed here. A date alone gets the local zone.
  ZonePtr zone(hasTime && !hasZoneSuffix(trimmed) ? g_time_zone_new_utc()
                                                  : g_time_zone_new_local());
  if (!hasTime) trimmed += "T00:00:00";  // a date alone is that day's local midnight
  TimePtr parsed(g_date_time_new_from_iso8601(trimmed.c_str(), zone.get()));
  if (!parsed) return std::nullopt;
  // The Unix seconds are rounded down and the microseconds added on top, which also holds before
  // 1970: half a second before the epoch is -1 s + 500000 µs.
  return std::chrono::system_clock::time_point(
      std::chrono::seconds(g_date_time_to_unix(parsed.get())) +
      std::chrono::microseconds(g_date_time_get_microsecond(parsed.get())));
}

std::string normalizeZoneName(std::string_view zoneName) {
  std::string name(zoneName);
  // The common aliases of UTC become one name, so the label shown to the user is the same for all
  // of them.
  if (name.empty() || name == "Etc/UTC" || name == "Etc/GMT" || name == "GMT") return "UTC";
  if (!systemZone(name)) return "UTC";
  return name;
}

std::string formatServerDateTime(const nlohmann::json& value, std::string_view zoneName,
                                 Language language) {
  if (value.is_null()) return {};
  const std::string text = textFormOf(value);
  const auto instant = parseServerDateTime(value);
  // A value that is not a date is returned as it came, untrimmed, so the reader still sees what
  // the server sent.
  if (!instant) return text;
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(instant->time_since_epoch()).count();
  // Rounds down instead of towards zero for instants before 1970: -1500000 µs gives -(2499999 /
  // 1000000) = -2, where plain division would give -1.
  const auto seconds = micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
  TimePtr parsed(g_date_time_new_from_unix_utc(seconds));
  if (!parsed) return text;

  const auto zone = normalizeZoneName(zoneName);
  // Not null, because normalizeZoneName has already looked the name up or replaced it with UTC.
  const auto target = systemZone(zone);
  TimePtr zoned(g_date_time_to_timezone(parsed.get(), target.get()));
  if (!zoned) return text;
  // GLib counts the offset in microseconds and ICU in milliseconds: UTC+8 is 28800000000 / 1000 =
  // 28800000.
  const auto offsetMillis = static_cast<int32_t>(g_date_time_get_utc_offset(zoned.get()) / 1000);
  const auto millis = static_cast<UDate>(micros / 1000);

  const icu::Locale locale(std::string(languageTag(language)).c_str());
  // The skeletons let ICU choose field order and separators per locale, and "j" stands for the
  // locale's preferred 12 or 24 hour clock.
  return formatWithSkeleton(locale, "yMd", millis, offsetMillis) + " " +
         formatWithSkeleton(locale, "jm", millis, offsetMillis) + " (" + zone + ")";
}

std::string formatLocalDate(std::int64_t millisSinceEpoch, std::string_view localeId,
                            const char* skeleton) {
  ZonePtr local(g_time_zone_new_local());
  // Whole seconds serve only to look up the offset; ICU gets the full milliseconds below.
  TimePtr moment(g_date_time_new_from_unix_utc(millisSinceEpoch / 1000));
  if (!moment) return {};
  TimePtr zoned(g_date_time_to_timezone(moment.get(), local.get()));
  if (!zoned) return {};
  const auto offsetMillis = static_cast<int32_t>(g_date_time_get_utc_offset(zoned.get()) / 1000);
  // The copy guarantees a terminating null, which a string_view does not promise.
  const icu::Locale locale(std::string(localeId).c_str());
  return formatWithSkeleton(locale, skeleton, static_cast<UDate>(millisSinceEpoch), offsetMillis);
}

std::string formatZonedPattern(std::int64_t millisSinceEpoch, std::string_view zoneName,
                               Language language, const char* pattern) {
  const auto zone = systemZone(normalizeZoneName(zoneName));
  if (!zone) return {};
  const auto seconds =
      millisSinceEpoch >= 0 ? millisSinceEpoch / 1000 : -((-millisSinceEpoch + 999) / 1000);
  TimePtr moment(g_date_time_new_from_unix_utc(seconds));
  if (!moment) return {};
  TimePtr zoned(g_date_time_to_timezone(moment.get(), zone.get()));
  if (!zoned) return {};
  const auto offsetMillis = static_cast<int32_t>(g_date_time_get_utc_offset(zoned.get()) / 1000);
  const icu::Locale locale(std::string(languageTag(language)).c_str());
  // The pattern is used exactly as given, so the language changes names such as months but not the
  // order of the fields.
  return formatWithPattern(locale, icu::UnicodeString(pattern),
                           static_cast<UDate>(millisSinceEpoch), offsetMillis);
}

}  // namespace texts
