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

// A decimal number from text: blanks around it and a leading "+" allowed; none for anything
// else, and for infinities and NaN.
std::optional<double> parseDecimal(std::string_view text);

// A JSON number, or a text holding a decimal number; none for anything else.
std::optional<double> decimalOf(const nlohmann::json& value);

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
