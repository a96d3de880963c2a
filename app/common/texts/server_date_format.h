#pragma once
// Server date-times shown in the member's time zone, in the numeric form of the language.

#include <string>
#include <string_view>

#include "common/texts/language.h"

namespace texts {

// "", "Etc/UTC", "Etc/GMT", "GMT" and any name the system zone database lacks become "UTC".
std::string normalizeZoneName(std::string_view zoneName);

// An ISO 8601 date-time (local time when it names no zone) as the language's numeric date, a
// blank, its hour and minute, then " (zone)". A text that does not parse comes back as sent.
std::string formatServerDateTime(std::string_view isoText, std::string_view zoneName,
                                 Language language);

}  // namespace texts
