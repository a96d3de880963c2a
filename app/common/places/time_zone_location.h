#pragma once
// A named zone of the loaded time-zone database as wall-clock fields: an instant read as the
// date and time on the zone's clocks, and such fields turned back into an instant.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

typedef struct _GTimeZone GTimeZone;

namespace common {

struct WallClock {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend bool operator==(const WallClock&, const WallClock&) = default;
};

class TimeZoneLocation {
 public:
  // UTC, which needs no database.
  static TimeZoneLocation utc();
  const std::string& name() const { return name_; }
  // The wall-clock fields at a whole second since the epoch; none beyond the years 1..9999.
  std::optional<WallClock> wallClockAt(std::int64_t epochSeconds) const;
  // The instant whose wall clock shows these fields, in seconds since the epoch. Fields out of
  // their calendar range give none; a time skipped by a clock change comes back as another
  // time (check it with wallClockAt); a repeated time gives one of its two instants.
  std::optional<std::int64_t> instantOf(const WallClock& fields) const;

 private:
  friend platform::Result<TimeZoneLocation> timeZoneLocation(std::string_view name);
  TimeZoneLocation(std::string name, std::shared_ptr<GTimeZone> zone);
  std::string name_;
  std::shared_ptr<GTimeZone> zone_;
};

// The location of a normalised name (normalizeTimeZoneName); fails while no database is loaded
// or when it lacks the name.
platform::Result<TimeZoneLocation> timeZoneLocation(std::string_view name);

}  // namespace common
