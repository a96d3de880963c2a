#pragma once
// Server date-times shown in the member's time zone, in the numeric form of the language.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace texts {

// "", "Etc/UTC", "Etc/GMT", "GMT" and any name the system zone database lacks become "UTC".
std::string normalizeZoneName(std::string_view zoneName);

// A server date-time, a JSON value read by its text form (null is empty): trimmed; with "T" or
// a blank and no zone suffix it is UTC (the server writes UTC), a bare date is local midnight;
// none when empty or unreadable.
std::optional<std::chrono::system_clock::time_point> parseServerDateTime(
    const nlohmann::json& value);

// A server date-time (as `parseServerDateTime` reads it) as the language's numeric date, a
// blank, its hour and minute, then " (zone)". A value that does not parse comes back in its
// text form as sent; null gives "".
std::string formatServerDateTime(const nlohmann::json& value, std::string_view zoneName,
                                 Language language);

// A moment (ms since the epoch) in the device's local time zone, written with the locale's best
// pattern for an ICU date skeleton ("yMMMd"); `localeId` as ICU reads it ("en", "ms-MY").
std::string formatLocalDate(std::int64_t millisSinceEpoch, std::string_view localeId,
                            const char* skeleton);

// A moment (ms since the epoch) in the named zone (as `normalizeZoneName` reads it), written
// with a fixed ICU pattern ("d MMM HH:mm") in the language's names of months; "" for a moment
// the zone database cannot place.
std::string formatZonedPattern(std::int64_t millisSinceEpoch, std::string_view zoneName,
                               Language language, const char* pattern);

}  // namespace texts
