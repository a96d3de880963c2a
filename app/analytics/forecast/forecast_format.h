#pragma once
// How every forecast panel prints the server's numbers, times and code words: fixed forms with
// "." and fixed digits whatever the process locale, "—" for anything that is not a finite
// number, and label tables that match codes exactly with a fallback row each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/forecast/forecast_metric_table.h"
#include "common/places/time_zone_location.h"
#include "common/texts/language.h"

namespace forecast {

inline constexpr std::string_view kMissingValue = "—";

// The value when it is a JSON number and finite; none for anything else (texts too).
std::optional<double> finiteNumber(const nlohmann::json& value);

std::string formatForecastNumber(const nlohmann::json& value);   // 0.123
std::string formatForecastPercent(const nlohmann::json& value);  // 52.3%
std::string formatForecastPrice(const nlohmann::json& value);    // 0.01230, 250.000
// A finite number with `digits` significant digits in plain decimals (0.00012345, 2: 0.00012).
std::string formatSignificant(double value, int digits);
// Milliseconds since the epoch as "yyyy-MM-dd HH:mm:ss +hh:mm" on the zone's clocks.
std::string formatForecastTime(const nlohmann::json& value, const common::TimeZoneLocation& zone);
std::string formatMinutesShort(std::int64_t minutes);  // 1d, 4h, 45m
std::string shortVersionId(const nlohmann::json& value);
// A count as a whole number (rounded), digits only, for any finite number however large; "—"
// for anything else.
std::string formatForecastCount(const nlohmann::json& value);
// A value shown as the server sent it: a text as itself, a whole number as its digits, other
// JSON as written; "—" when missing. Cut to kMaxSentValueCharacters characters and "…".
inline constexpr std::size_t kMaxSentValueCharacters = 80;
std::string formatAsSent(const nlohmann::json& value);
// The first `characters` UTF-8 characters of `text`, "…" after a cut.
std::string cutToCharacters(std::string text, std::size_t characters);

using ::texts::Language;
std::string_view forecastStatusLabel(const nlohmann::json& code, Language language);
std::string_view forecastQualityLabel(const nlohmann::json& code, Language language);
std::string_view modelFamilyLabel(const nlohmann::json& code, Language language);
std::string_view reliabilityStatusLabel(const nlohmann::json& code, Language language);
std::string_view driftStatusLabel(const nlohmann::json& code, Language language);
// Unknown codes (and a missing one, as its JSON text) read as themselves.
std::string registryEventLabel(const nlohmann::json& code, Language language);
std::string evidenceCheckLabel(const nlohmann::json& code, Language language);

// The price range with the widening note of the record's range calibration.
ForecastMetricCell priceRangeCell(const nlohmann::json& record, std::string_view rangeText,
                                  Language language, bool bold = false);
ForecastMetricCell meaningfulMoveCell(const nlohmann::json& record);

}  // namespace forecast
