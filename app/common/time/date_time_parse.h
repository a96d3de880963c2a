#pragma once
// Server timestamps: ISO 8601 date-times such as "2024-05-01T12:30:00Z", "2024-05-01 12:30" or
// "20240501T123000+0800", read into an instant with microsecond precision.

#include <chrono>
#include <optional>
#include <string_view>

namespace common {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The instant the text names: with "Z" or an offset in UTC, without a zone as local time, a date
// alone as that day's local midnight. None for any text off the grammar, and for fields out of
// range (month 13, day 32, hour 24, minute 60): a wrong field never rolls into the next one.
// Fraction digits past the sixth are dropped; instants further than 10^8 days from 1970 are
// none.
std::optional<Instant> tryParseDateTime(std::string_view text);

}  // namespace common
