#pragma once
// Works out the device's IANA time-zone name from what the system offers, in this order: the TZ
// variable, the target of /etc/localtime, the first line of /etc/timezone; "UTC" when none of
// them names a zone. A pure function, so every rule is tested without touching the system.

#include <optional>
#include <string>
#include <string_view>

namespace plugins {

struct TimeZoneSources {
  std::optional<std::string_view> tzVariable;     // TZ, when set
  std::optional<std::string_view> localtimeLink;  // where /etc/localtime points, when a link
  std::optional<std::string_view> timezoneFile;   // the text of /etc/timezone, when readable
};

std::string resolveTimeZoneName(const TimeZoneSources& sources);

// "Europe/Berlin" from ".../zoneinfo/Europe/Berlin" (also under posix/ or right/); nullopt when
// the path is not inside a zoneinfo folder or what follows is not a zone name.
std::optional<std::string> zoneFromZoneinfoPath(std::string_view path);

// A text shaped like a zone name: "Area/Location", "UTC", "EST5EDT", never a path or a rule.
bool looksLikeZoneName(std::string_view name);

}  // namespace plugins
