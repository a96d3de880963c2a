/*
 * Gives JSON values a text form and supplies the trimming, case mapping and code forms that
 * lookups compare with. valueText picks the form by JSON type and leaves floating-point numbers to
 * doubleText. trimSpace and collapseSpace share spaceLength, which knows Unicode white space by
 * its UTF-8 bytes. The functions that return views point into their input or the caller's scratch
 * string, so both must stay alive and unchanged while the view is used.
 */
#include "common/values/value_text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace values {
namespace {

// The byte length of the white-space character at text[at], or 0.
std::size_t spaceLength(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  // Other ASCII characters and UTF-8 continuation bytes leave here, so a position inside a
  // character is not taken for a space.
  if (c < 0xC2) return 0;
  const auto rest = text.size() - at;
  // Bytes past the end read as 0, which fits none of the cases below, so a sequence cut off at the
  // end is not white space.
  const auto b1 = rest > 1 ? static_cast<unsigned char>(text[at + 1]) : 0;
  const auto b2 = rest > 2 ? static_cast<unsigned char>(text[at + 2]) : 0;
  if (c == 0xC2) return (b1 == 0x85 || b1 == 0xA0) ? 2 : 0;  // U+0085, U+00A0
  if (c == 0xE1) return (b1 == 0x9A && b2 == 0x80) ? 3 : 0;  // U+1680
  if (c == 0xE2 && b1 == 0x80) {                             // U+2000-200A, 2028, 2029, 202F
    return (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF) && b2 >= 0x80 ? 3 : 0;
  }
  if (c == 0xE2 && b1 == 0x81) return b2 == 0x9F ? 3 : 0;  // U+205F
  if (c == 0xE3 && b1 == 0x80) return b2 == 0x80 ? 3 : 0;  // U+3000
  if (c == 0xEF && b1 == 0xBB) return b2 == 0xBF ? 3 : 0;  // U+FEFF
  return 0;
}

// The length of the white space that ends at text[end - 1], or 0.
std::size_t spaceLengthBefore(std::string_view text, std::size_t end) {
  // Tries each width and accepts only a character that ends exactly at end. For a trailing U+00A0
  // (C2 A0), width 1 sees A0 and fails, and width 2 fits.
  for (std::size_t width = 1; width <= 3 && width <= end; ++width) {
    if (spaceLength(text, end - width) == width) return width;
  }
  return 0;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string mapCase(std::string_view text, bool upper) {
  if (isAscii(text)) {
    std::string out(text);
    for (auto& c : out) {
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  if (upper) {
    // The root locale keeps the mapping the same everywhere; Turkish rules would turn "i" into a
    // dotted capital. The length can change: "ß" becomes "SS".
    unicode.toUpper(icu::Locale::getRoot());
  } else {
    unicode.toLower(icu::Locale::getRoot());
  }
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

template <typename Integer>
std::string integerText(Integer value) {
  // A 64-bit integer needs at most 20 characters with its sign, so to_chars cannot run out of
  // room.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

}  // namespace

std::string doubleText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (number == 0) return "0.0";  // a negative zero is drawn as zero
  // The shortest scientific form gives the digits and the exponent; the layout is ours.
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                 std::chars_format::scientific)
                       .ptr;
  std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const auto e = sci.find('e');
  std::string digits;
  // Collects the digits without the point: 12.5 arrives as "1.25e+01" and leaves "125".
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  const auto exponentText = sci.substr(e + 1);
  // std::from_chars does not accept a leading "+", so it is stepped over.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  const int point = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  // The exponent form starts at 1e21 (point 22) and at magnitudes below 1e-6: 1e-7 has point -6
  // and reads "1e-7", while 1e-6 has point -5 and reads "0.000001".
  if (point > 21 || point <= -6) {
    out.push_back(digits.front());
    if (count > 1) out.append(".").append(digits, 1);
    out.append(exponent < 0 ? "e-" : "e+");
    out.append(integerText(exponent < 0 ? -exponent : exponent));
  } else if (point <= 0) {
    // For 0.05 the digits are "5" and point is -1, so one zero goes between "0." and the digits.
    out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
  } else if (point >= count) {
    // For 1500 the digits are "15" and point is 4: two zeros fill up the whole part, and ".0"
    // marks it as a floating-point value ("1500.0").
    out.append(digits).append(static_cast<std::size_t>(point - count), '0').append(".0");
  } else {
    out.append(digits, 0, static_cast<std::size_t>(point))
        .append(".")
        .append(digits, static_cast<std::size_t>(point));
  }
  return out;
}

std::string valueText(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
      return integerText(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return integerText(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return doubleText(value.get<double>());
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      // Null and an empty string both give "", so a caller that must tell them apart has to ask
      // is_null() itself.
      return {};
    default:
      // Arrays and objects come out as compact JSON text.
      return value.dump();
  }
}

std::string_view trimSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto width = spaceLength(text, begin);
    if (width == 0) break;
    begin += width;
  }
  std::size_t end = text.size();
  // In a text of white space alone, begin has already reached the end, so this loop does not run
  // and the view is empty.
  while (end > begin) {
    const auto width = spaceLengthBefore(text, end);
    if (width == 0) break;
    end -= width;
  }
  return text.substr(begin, end - begin);
}

std::string collapseSpace(std::string_view text, std::string_view joiner) {
  // Trimming first keeps the joiner away from both ends: " a \t b " with "_" gives "a_b".
  text = trimSpace(text);
  std::string out;
  out.reserve(text.size());
  bool inSpace = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto width = spaceLength(text, i);
    if (width > 0) {
      if (!inSpace) out += joiner;
      inSpace = true;
      i += width;
    } else {
      out.push_back(text[i]);
      inSpace = false;
      ++i;
    }
  }
  return out;
}

std::string upperCase(std::string_view text) { return mapCase(text, true); }
std::string lowerCase(std::string_view text) { return mapCase(text, false); }

std::string_view lowerTrimmedView(std::string_view name, std::string& scratch) {
  return lowerView(trimSpace(name), scratch);
}

// An ASCII name without capitals comes back as it is and scratch stays untouched. Otherwise the
// result lives in scratch, so using the same string for a second name would spoil the first view.
std::string_view lowerView(std::string_view name, std::string& scratch) {
  const bool lower = std::all_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80 && !(c >= 'A' && c <= 'Z');
  });
  if (lower) return name;
  scratch = lowerCase(name);
  return scratch;
}

// Replaces one character for one and neither trims nor collapses: "stop-loss" gives "STOP_LOSS",
// but "a - b" gives "A___B".
std::string columnCode(std::string_view text) {
  auto code = upperCase(text);
  std::replace(code.begin(), code.end(), '-', '_');
  std::replace(code.begin(), code.end(), ' ', '_');
  return code;
}

}  // namespace values
