#pragma once
// The location names of the system's time-zone database (zones and their links, sorted) and the
// time-zone name the client sends to the server. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace common {

inline constexpr char kSystemTimeZoneFile[] = "/usr/share/zoneinfo/tzdata.zi";

// Reads the names from a zic input file (the compact form Debian's tzdata ships).
platform::Result<void> loadTimeZoneDatabase(
    const std::filesystem::path& file = kSystemTimeZoneFile);
// Forgets a loaded database (for tests of the state before the load).
void unloadTimeZoneDatabase();
bool timeZoneDatabaseLoaded();

// The names, computed once after the load; only "UTC" while nothing is loaded.
const std::vector<std::string>& timeZoneNames();
bool isKnownTimeZoneName(std::string_view name);

// Trimmed; "UTC" for empty, "Etc/UTC", "Etc/GMT", "GMT" and names the database lacks.
std::string normalizeTimeZoneName(std::string_view name);

}  // namespace common
