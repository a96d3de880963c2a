#pragma once
// Arithmetic on date-times: exact elapsed time (a day is 24 hours), so across a daylight-saving
// change a local result's clock time moves by the hour of the change.

#include <chrono>
#include <optional>

#include "common/time/date_time_parse.h"

namespace common {

// An instant with the zone kind it is shown in.
struct DateTime {
  Instant instant{};
  bool utc = false;  // else the member's local time
  bool operator==(const DateTime&) const = default;
};

// Furthest a date-time may lie from 1970 either way.
inline constexpr std::chrono::days kDateTimeRange{100'000'000};

// The date-time `duration` earlier, in the same zone kind; none (a range error) beyond
// kDateTimeRange.
std::optional<DateTime> subtractDuration(const DateTime& at, std::chrono::microseconds duration);

}  // namespace common
