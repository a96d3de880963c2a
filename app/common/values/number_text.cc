#include "common/values/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "common/values/value_text.h"

namespace values {

std::string fixedText(double number, int decimals) {
  if (!std::isfinite(number) || std::fabs(number) >= 1e21) return doubleText(number);
  std::array<char, 400> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                 std::chars_format::fixed, decimals)
                       .ptr;
  return std::string(buffer.data(), end);
}

std::string precisionText(double number, int digits) {
  if (!std::isfinite(number)) return doubleText(number);
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                 std::chars_format::scientific, digits - 1)
                       .ptr;
  std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  std::string sign;
  if (sci.front() == '-') {
    sign = "-";
    sci.remove_prefix(1);
  }
  const auto e = sci.find('e');
  std::string mantissa;
  for (char c : sci.substr(0, e)) {
    if (c != '.') mantissa.push_back(c);
  }
  int exponent = 0;
  const auto exponentText = sci.substr(e + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  if (number == 0) exponent = 0;
  if (exponent < -6 || exponent >= digits) {
    std::string out = sign + mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out;
  }
  if (exponent < 0) {
    return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  const auto whole = static_cast<std::size_t>(exponent + 1);
  std::string out = sign + mantissa.substr(0, whole);
  if (mantissa.size() > whole) out += "." + mantissa.substr(whole);
  return out;
}

}  // namespace values
