/*
 * Reads numbers from JSON cells or plain text and trims trailing zeros. Strings are stripped,
 * screened for allowed characters and only then parsed, and text that fails at any step gives no
 * number.
 */
#include "common/values/loose_number.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "common/values/value_text.h"

namespace values {
namespace {

// from_chars accepts a valid prefix, so the end check is what rejects "12abc", and "1.5" when read
// as an integer.
template <typename T>
bool readsWhole(std::string_view text, T& out) {
  const auto* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

// Digits with an optional sign, point and exponent; no "inf" or "nan" spellings of from_chars.
bool looksDecimal(std::string_view text) {
  if (text == "NaN" || text == "Infinity" || text == "-Infinity") return true;
  // Checks the characters, not their order: "1-2" passes here and fails later in readsWhole.
  for (char c : text) {
    const bool allowed =
        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

std::optional<double> parseLooseNumberText(std::string_view text) {
  std::string cleaned;
  cleaned.reserve(text.size());
  for (char c : text) {
    // Dropped wherever they stand, so "1,2" reads 12.
    if (c != ',' && c != '$') cleaned.push_back(c);
  }
  std::string_view number = trimSpace(cleaned);
  if (number.empty() || number == "-" || !looksDecimal(number)) return std::nullopt;
  if (number == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (number == "Infinity") return std::numeric_limits<double>::infinity();
  if (number == "-Infinity") return -std::numeric_limits<double>::infinity();
  if (number.front() == '+') number.remove_prefix(1);  // from_chars takes no plus sign
  if (number.empty() || number.front() == '+') return std::nullopt;
  std::int64_t integer = 0;
  // Text with a point or exponent, or an integer beyond 64 bits, fails here and is read as a
  // decimal next.
  if (readsWhole(number, integer)) return static_cast<double>(integer);
  double decimal = 0;
  if (readsWhole(number, decimal)) return decimal;
  return std::nullopt;
}

std::optional<double> parseLooseNumber(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return parseLooseNumberText(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::string trimZerosKeeping(std::string_view number, int minimumDecimals) {
  const auto point = number.find('.');
  if (point == std::string_view::npos || number.find('e') != std::string_view::npos) {
    return std::string(number);
  }
  auto end = number.size();
  // "2.5000" with 2 decimals has its point at 1, so keep is 4 and "2.50" remains. Shorter
  // fractions are not padded.
  const auto keep = point + 1 + static_cast<std::size_t>(minimumDecimals < 0 ? 0 : minimumDecimals);
  while (end > keep && number[end - 1] == '0') --end;
  // "3.00" with 0 decimals shrinks to "3.", and this drops the point.
  if (end == point + 1) end = point;
  return std::string(number.substr(0, end));
}

}  // namespace values
