#include "common/values/number_formats.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

std::string formatQuantity(const nlohmann::json& value) {
  const auto number = parseLooseNumber(value);
  if (!number || !std::isfinite(*number) || *number == 0) return "0";
  const auto magnitude = std::fabs(*number);
  // A magnitude on a bound takes the upper band: 1000 reads 1000, 1 reads 1.00.
  if (magnitude >= 1000) return fixedText(*number, 0);
  if (magnitude >= 1) return fixedText(*number, 2);
  auto text = precisionText(*number, 3);
  if (text.find('.') != std::string::npos) {
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
  }
  return text;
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
