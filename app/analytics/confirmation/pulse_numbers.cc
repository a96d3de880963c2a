/*
 * Reads JSON figures without failing, so callers need no check for missing fields.
 */
#include "analytics/confirmation/pulse_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace confirmation {

std::int64_t pulseInt(const nlohmann::json& value) { return common::jsonInt(value).value_or(0); }

double pulseReal(const nlohmann::json& value) {
  double number = 0;
  if (value.is_number()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    const std::string_view text = common::trimAscii(value.get_ref<const std::string&>());
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus sign but no plus.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, number);
    // The whole text must be a number: "12abc" would otherwise leave 12.
    if (error != std::errc() || end != last || first == last) number = 0;
  }
  // from_chars also reads "inf" and "nan".
  return std::isfinite(number) ? number : 0;
}

// The clamp keeps llround's result within long long.
long long pulseRounded(double value) { return std::llround(std::clamp(value, -1e15, 1e15)); }

}  // namespace confirmation
