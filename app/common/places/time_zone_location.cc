/*
 * Turns zone names into GLib time zones and converts between instants and wall-clock fields
 * through short-lived GDateTime objects. A location holds its zone by shared pointer, so copies
 * share one GTimeZone, released with the last of them. GLib reports failure as null, which becomes
 * an empty optional or a Failure here.
 */
#include "common/places/time_zone_location.h"

#include <glib.h>

#include "common/places/time_zone_names.h"

namespace common {
namespace {

using DateTime = std::unique_ptr<GDateTime, decltype(&g_date_time_unref)>;

}  // namespace

TimeZoneLocation::TimeZoneLocation(std::string name, std::shared_ptr<GTimeZone> zone)
    : name_(std::move(name)), zone_(std::move(zone)) {}

TimeZoneLocation TimeZoneLocation::utc() {
  return TimeZoneLocation("UTC",
                          std::shared_ptr<GTimeZone>(g_time_zone_new_utc(), g_time_zone_unref));
}

platform::Result<TimeZoneLocation> timeZoneLocation(std::string_view name) {
  // Even "UTC" fails before the load; TimeZoneLocation::utc() is the way round that.
  if (!timeZoneDatabaseLoaded())
    return std::unexpected(platform::Failure::plain("The time zone data is not loaded"));
  const std::string text(name);
  GTimeZone* zone = nullptr;
  if (text == "UTC")
    zone = g_time_zone_new_utc();
  else if (isKnownTimeZoneName(text))
    zone = g_time_zone_new_identifier(text.c_str());
  // A shared_ptr runs its deleter even on a null pointer given with one, so a failed lookup has to
  // return before the wrap below.
  if (!zone) return std::unexpected(platform::Failure::plain("Unknown time zone: " + text));
  return TimeZoneLocation(text, std::shared_ptr<GTimeZone>(zone, g_time_zone_unref));
}

std::optional<WallClock> TimeZoneLocation::wallClockAt(std::int64_t epochSeconds) const {
  DateTime utc(g_date_time_new_from_unix_utc(epochSeconds), g_date_time_unref);
  if (!utc) return std::nullopt;
  // Near the ends of years 1 to 9999 the shift to local time can itself leave the range, hence a
  // second null check.
  DateTime local(g_date_time_to_timezone(utc.get(), zone_.get()), g_date_time_unref);
  if (!local) return std::nullopt;
  return WallClock{g_date_time_get_year(local.get()),         g_date_time_get_month(local.get()),
                   g_date_time_get_day_of_month(local.get()), g_date_time_get_hour(local.get()),
                   g_date_time_get_minute(local.get()),       g_date_time_get_second(local.get())};
}

std::optional<std::int64_t> TimeZoneLocation::instantOf(const WallClock& f) const {
  // A leap second (60) is refused. Day 31 passes here for every month; 31 February is turned down
  // by g_date_time_new, which returns null, as it does for a year outside 1 to 9999.
  if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour < 0 || f.hour > 23 ||
      f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
    return std::nullopt;
  DateTime local(g_date_time_new(zone_.get(), f.year, f.month, f.day, f.hour, f.minute, f.second),
                 g_date_time_unref);
  if (!local) return std::nullopt;
  return g_date_time_to_unix(local.get());
}

}  // namespace common
