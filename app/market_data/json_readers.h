#pragma once
// Lenient readers of exchange and service JSON: numbers that may come as numbers or as numeric
// texts, read with std::from_chars so the process locale never changes a value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace market_data {

// The largest open time or timestamp accepted, in ms either side of the epoch (about 285,000
// years): every value inside converts to a double and back unchanged.
inline constexpr int64_t kMaxTimestampMs = int64_t{1} << 53;

// No market trades at or above this price, or below kMinPossiblePrice: a value outside is a
// fault of the source ("1e308", "1e-320"), never a price to show.
inline constexpr double kMaxPossiblePrice = 1e12;
inline constexpr double kMinPossiblePrice = 1e-12;
// Nesting deeper than this is refused before parsing: copying or printing a value recurses once
// per level, and no exchange answer nests more than a few.
inline constexpr int kMaxJsonDepth = 32;

// A price that can be shown: finite and inside [kMinPossiblePrice, kMaxPossiblePrice).
bool isPossiblePrice(double price);
// A quantity or volume that can be shown: finite and not negative.
bool isPossibleQuantity(double quantity);
// Counts a row a reader dropped for an impossible value; the debug log hears of the 1st, 2nd,
// 4th, 8th ... drop of each reader, so a hostile source cannot flood it. The count so far.
size_t noteImpossibleRow(std::string_view reader);

// The one parser of exchange JSON, REST answers and stream messages alike: nesting deeper than
// kMaxJsonDepth or anything that does not parse is a failure, never an exception.
platform::Result<nlohmann::json> parseExchangeJson(std::string_view body);

// A decimal number from text: blanks around it and a leading "+" allowed; none for anything
// else, and for infinities and NaN. A negative zero reads as 0, as in decimalOf and jsonToDouble.
std::optional<double> parseDecimal(std::string_view text);

// A JSON number, or a text holding a decimal number; none for anything else.
std::optional<double> decimalOf(const nlohmann::json& value);

// A JSON number as a whole number (fractions cut off); none for every other type and for
// values beyond ±kMaxTimestampMs, so no conversion leaves the range of int64_t.
std::optional<int64_t> wholeNumberOf(const nlohmann::json& value);

// A whole number of ms from a JSON number or a numeric text (fractions cut off); none when it
// cannot be read or lies beyond kMaxTimestampMs.
std::optional<int64_t> timestampOf(const nlohmann::json& value);

// The text form of a value: a text as it is, a number in its shortest form, "" for null and
// absent values, other values as compact JSON.
std::string jsonText(const nlohmann::json& value);

// A JSON number as a double; anything else turned into text and read as a decimal number; 0
// when it cannot be read.
double jsonToDouble(const nlohmann::json& value);

// Absent (null) gives an empty list; a list gives the text form of each item, in order, without
// empty texts; any other value is a failure.
platform::Result<std::vector<std::string>> toStringList(const nlohmann::json& value);

}  // namespace market_data
