/*
 * Formats epoch instants as local date-times through GLib, in a zone looked up by name. A name
 * goes from the session's text through normalising to the loaded name list and then to GLib;
 * forSession turns a failure on that way into UTC.
 */
#include "chart/model/local_time_zone.h"

#include <glib.h>

#include <fmt/format.h>

#include "common/places/time_zone_names.h"

namespace chart {
namespace {

std::shared_ptr<GTimeZone> zoneOf(GTimeZone* zone) {
  // The pointer takes over the caller's reference, so copies of a LocalTimeZone share one
  // GTimeZone and the last one releases it.
  return std::shared_ptr<GTimeZone>(zone, g_time_zone_unref);
}

}  // namespace

LocalTimeZone::LocalTimeZone() : LocalTimeZone("UTC", zoneOf(g_time_zone_new_utc())) {}

LocalTimeZone::LocalTimeZone(std::string name, std::shared_ptr<GTimeZone> zone)
    : name_(std::move(name)), zone_(std::move(zone)) {}

platform::Result<LocalTimeZone> LocalTimeZone::location(std::string_view name) {
  if (!common::timeZoneDatabaseLoaded()) {
    return std::unexpected(platform::Failure::plain("The time zone data is not loaded"));
  }
  // UTC needs no entry in the name list, but the list must still be loaded.
  if (name == "UTC") return LocalTimeZone();
  if (!common::isKnownTimeZoneName(name)) {
    return std::unexpected(platform::Failure::plain("Unknown time zone: " + std::string(name)));
  }
  // GLib wants a null-terminated string, which a string_view does not promise.
  const std::string text(name);
  GTimeZone* zone = g_time_zone_new_identifier(text.c_str());
  if (!zone) {
    return std::unexpected(platform::Failure::plain("Unknown time zone: " + std::string(name)));
  }
  return LocalTimeZone(text, zoneOf(zone));
}

LocalTimeZone LocalTimeZone::forSession(std::string_view sessionTimeZone) {
  auto zone = location(common::normalizeTimeZoneName(sessionTimeZone));
  return zone ? std::move(*zone) : LocalTimeZone();
}

std::string LocalTimeZone::timestampOf(std::int64_t epochMs) const {
  // Rounds down to whole seconds before 1970 too: -1 ms gives -(1000 / 1000) = -1, which is
  // 23:59:59, where plain division would give 0.
  const gint64 seconds = epochMs >= 0 ? epochMs / 1000 : -((-epochMs + 999) / 1000);
  std::unique_ptr<GDateTime, decltype(&g_date_time_unref)> utc(
      g_date_time_new_from_unix_utc(seconds), g_date_time_unref);
  if (!utc) return {};
  std::unique_ptr<GDateTime, decltype(&g_date_time_unref)> local(
      g_date_time_to_timezone(utc.get(), zone_.get()), g_date_time_unref);
  if (!local) return {};
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", g_date_time_get_year(local.get()),
                     g_date_time_get_month(local.get()), g_date_time_get_day_of_month(local.get()),
                     g_date_time_get_hour(local.get()), g_date_time_get_minute(local.get()),
                     g_date_time_get_second(local.get()));
}

}  // namespace chart
