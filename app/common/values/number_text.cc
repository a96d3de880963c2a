#include "common/values/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "common/values/value_text.h"

namespace values {
namespace {

// Digits written beyond the asked precision to tell an exact tie from a near one. A double
// that lies on a tie has a finite expansion ending there; any other value differs from the
// tie by at least 2^-53 of itself, far above 10^-25 of it, so 26 more digits decide.
constexpr int kGuardDigits = 26;

std::string charsOf(double number, std::chars_format format, int precision) {
  std::array<char, 512> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format, precision).ptr;
  return std::string(buffer.data(), end);
}

bool isExactTie(std::string_view guard) {
  return guard.size() == static_cast<std::size_t>(kGuardDigits) && guard.front() == '5' &&
         guard.find_first_not_of('0', 1) == std::string_view::npos;
}

// Adds one unit in the last digit of a decimal text (sign and point allowed), carrying over.
std::string incrementMagnitude(std::string text) {
  for (auto i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] == '-') {
      text.insert(text.begin() + static_cast<std::ptrdiff_t>(i) + 1, '1');
      return text;
    }
    if (text[i] != '9') {
      ++text[i];
      return text;
    }
    text[i] = '0';
  }
  text.insert(text.begin(), '1');
  return text;
}

}  // namespace

std::string withoutSignedZero(std::string text) {
  if (!text.starts_with('-')) return text;
  const auto digits = std::string_view(text).substr(1, text.find_first_of("eE") - 1);
  if (digits.find_first_of("123456789") == std::string_view::npos) text.erase(0, 1);
  return text;
}

std::string fixedText(double number, int decimals) {
  if (!std::isfinite(number) || std::fabs(number) >= 1e21) return doubleText(number);
  // to_chars breaks exact ties towards the even digit; the server's runtime rounds them away
  // from zero (2.5 reads 3, 0.125 reads 0.13), and so do we.
  const auto guarded = charsOf(number, std::chars_format::fixed, decimals + kGuardDigits);
  const std::string_view guard = std::string_view(guarded).substr(guarded.size() - kGuardDigits);
  if (!isExactTie(guard))
    return withoutSignedZero(charsOf(number, std::chars_format::fixed, decimals));
  auto head = guarded.substr(0, guarded.size() - kGuardDigits);
  if (head.ends_with('.')) head.pop_back();
  return incrementMagnitude(std::move(head));
}

std::string precisionText(double number, int digits) {
  if (!std::isfinite(number)) return doubleText(number);
  const auto guarded = charsOf(number, std::chars_format::scientific, digits - 1 + kGuardDigits);
  std::string_view sci = guarded;
  std::string_view sign;
  if (sci.front() == '-') {
    sign = "-";
    sci.remove_prefix(1);
  }
  const auto e = sci.find('e');
  std::string all;
  for (char c : sci.substr(0, e)) {
    if (c != '.') all.push_back(c);
  }
  int exponent = 0;
  const auto exponentText = sci.substr(e + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  const auto count = static_cast<std::size_t>(digits);
  std::string mantissa;
  if (isExactTie(std::string_view(all).substr(count))) {
    mantissa = incrementMagnitude(all.substr(0, count));
    if (mantissa.size() > count) {  // 9.99 rounded up to 10.0: one more power of ten
      mantissa.pop_back();
      ++exponent;
    }
  } else {
    // The plain rounding of to_chars, which may carry into the exponent as well.
    const auto rounded = charsOf(std::fabs(number), std::chars_format::scientific, digits - 1);
    const auto re = rounded.find('e');
    for (char c : std::string_view(rounded).substr(0, re)) {
      if (c != '.') mantissa.push_back(c);
    }
    const std::string_view ex = std::string_view(rounded).substr(re + 1);
    std::from_chars(ex.data() + (ex.front() == '+' ? 1 : 0), ex.data() + ex.size(), exponent);
  }
  if (number == 0) exponent = 0;
  std::string out(sign);
  if (exponent < -6 || exponent >= digits) {
    out.push_back(mantissa.front());
    if (mantissa.size() > 1) out.append(".").append(mantissa, 1);
    out.append(exponent < 0 ? "e-" : "e+");
    out.append(std::to_string(exponent < 0 ? -exponent : exponent));
  } else if (exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(mantissa);
  } else {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    out.append(mantissa, 0, whole);
    if (mantissa.size() > whole) out.append(".").append(mantissa, whole);
  }
  return withoutSignedZero(std::move(out));
}

std::string fixedTextTiesToEven(double number, int decimals) {
  return withoutSignedZero(charsOf(number, std::chars_format::fixed, decimals));
}

std::string signedFixedText(double number, int decimals, ZeroSign zero) {
  auto text = fixedText(number, decimals);
  if (text.starts_with('-') || !std::isfinite(number)) return text;
  if (zero == ZeroSign::None && text.find_first_of("123456789") == std::string::npos) return text;
  return "+" + text;
}

}  // namespace values
