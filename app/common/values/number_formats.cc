#include "common/values/number_formats.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/values/loose_number.h"
#include "common/values/number_text.h"
#include "common/values/value_text.h"

namespace values {

std::string formatPrice(const nlohmann::json& value) {
  constexpr const char* kNoPrice = "\u2014";
  const auto number = parseLooseNumber(value);
  if (!number || !std::isfinite(*number)) return kNoPrice;
  if (*number == 0) return "0";
  const auto magnitude = std::fabs(*number);
  // A magnitude on a bound takes the upper band: 1 reads 1.00, 100 reads 100.00.
  if (magnitude >= 100) return fixedText(*number, 2);
  if (magnitude >= 1) return trimZerosKeeping(fixedText(*number, 4), 2);
  return trimZerosKeeping(precisionText(*number, 6), 0);
}

namespace {

// Whether number x 10^decimals lies exactly halfway between two integers. A double is a
// dyadic fraction, so that holds exactly when number x 2^(decimals + 1) is an odd integer.
bool isDecimalTie(double number, int decimals) {
  return std::fabs(std::fmod(std::ldexp(number, decimals + 1), 2.0)) == 1.0;
}

// fixedText for 1 <= |number| < 1e21. Off a tie the plain rounding of to_chars is the answer;
// the rare exact tie goes the long way, which rounds it away from zero.
std::string quantityFixed(double number, int decimals) {
  if (std::fabs(number) >= 1e21 || isDecimalTie(number, decimals))
    return fixedText(number, decimals);
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                 std::chars_format::fixed, decimals)
                       .ptr;
  return std::string(buffer.data(), end);
}

// Trailing zeros of a fraction go; an exponent form stays as it is, since its last digits are
// the exponent's (1.20e-10 would read 1.20e-1).
std::string trimmedFraction(std::string text) {
  if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
  }
  return text;
}

// precisionText(number, 3) trimmed, for 0 < |number| < 1.
std::string quantitySmall(double number) {
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                                 std::chars_format::scientific, 2)
                       .ptr;
  const std::string_view rounded(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // "d.dde-XX": three digits and the exponent of the rounded value.
  int exponent = 0;
  const auto ex = rounded.substr(5);
  std::from_chars(ex.data() + (ex.front() == '+' ? 1 : 0), ex.data() + ex.size(), exponent);
  // The tie sits at the third digit of the unrounded value, whose exponent is the rounded
  // one or, after a carry (0.09995 to 0.100), one below it.
  if (isDecimalTie(number, 2 - exponent) || isDecimalTie(number, 3 - exponent))
    return trimmedFraction(precisionText(number, 3));
  const char digits[3] = {rounded[0], rounded[2], rounded[3]};
  std::string out = number < 0 ? "-" : "";
  if (exponent < -6) {
    out.push_back(digits[0]);
    out.push_back('.');
    out.append(digits + 1, 2);
    out.append("e-").append(std::to_string(-exponent));
    return out;
  }
  if (exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits, 3);
  } else {  // rounded up to 1.00
    out.push_back(digits[0]);
    out.push_back('.');
    out.append(digits + 1, 2);
  }
  return trimmedFraction(std::move(out));
}

}  // namespace

std::string formatQuantityNumber(double number) {
  if (!std::isfinite(number) || number == 0) return "0";
  const auto magnitude = std::fabs(number);
  // A magnitude on a bound takes the upper band: 1000 reads 1000, 1 reads 1.00.
  if (magnitude >= 1000) return quantityFixed(number, 0);
  if (magnitude >= 1) return quantityFixed(number, 2);
  return quantitySmall(number);
}

std::string formatQuantity(const nlohmann::json& value) {
  const auto number = parseLooseNumber(value);
  return number ? formatQuantityNumber(*number) : "0";
}

const icu::DecimalFormat& amountNumberFormat() {
  static const std::unique_ptr<icu::DecimalFormat> format = [] {
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale("en_US"), status);
    auto made = std::make_unique<icu::DecimalFormat>(icu::UnicodeString::fromUTF8("#,##0.00######"),
                                                     symbols.release(), status);
    if (U_FAILURE(status)) {
      std::fprintf(stderr, "The amount format cannot be made: %s\n", u_errorName(status));
      std::abort();
    }
    made->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return made;
  }();
  return *format;
}

std::string formatAmount(const nlohmann::json& value) {
  const auto number = parseLooseNumber(value);
  if (!number || !std::isfinite(*number)) return "-";
  icu::UnicodeString formatted;
  amountNumberFormat().format(*number, formatted);
  std::string out;
  formatted.toUTF8String(out);
  return withoutSignedZero(std::string(trimSpace(out)));
}

}  // namespace values
