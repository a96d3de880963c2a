#pragma once
// Lenient reading of numbers from server cells ("1,234.5", "$12", 3) and the trailing-zero
// trimming the price formatter uses. Reading never depends on the process locale.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace values {

// A number as it is; a text without its "," and "$" characters, trimmed, read as an integer or
// else a decimal; the empty text, "-", any other text and any other value give none.
std::optional<double> parseLooseNumber(const nlohmann::json& value);
std::optional<double> parseLooseNumberText(std::string_view text);

// The text without trailing "0" digits while more than `minimumDecimals` decimals remain, and
// without the point when none remains; a text without "." or with an "e" stays as it is.
std::string trimZerosKeeping(std::string_view number, int minimumDecimals);

}  // namespace values
