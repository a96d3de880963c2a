/*
 * Reads JSON values by what they can mean, giving none, zero, a fallback or an empty list where a
 * value does not fit. Member readers go through memberOrNull, so an absent member and a null look
 * alike, and the number readers fall back on textForm to accept numbers sent as text. The text
 * cleaners walk UTF-8 characters through forEachCharacter, which relies on decodeUtf8 to reject
 * malformed bytes.
 */
#include "common/json_fields.h"

#include <charconv>
#include <cmath>

#include "common/text_utilities.h"

namespace common {

// Returns a reference into `object`, so the object must outlive its use; the static null serves
// the other cases.
const nlohmann::json& memberOrNull(const nlohmann::json& object, std::string_view member) {
  static const nlohmann::json null;
  if (!object.is_object()) return null;
  const auto found = object.find(member);
  return found == object.end() ? null : *found;
}

// Numbers print without exponent or locale; texts stay as they are.
std::string textOrJson(const nlohmann::json& value) {
  // dump would put quotes around a text, so texts are taken out directly.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<std::string> textForm(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  return textOrJson(value);
}

std::optional<std::string> memberText(const nlohmann::json& object, std::string_view member) {
  return textForm(memberOrNull(object, member));
}

// Unlike memberText, a number 5 gives none here, not "5".
std::optional<std::string> textOrNone(const nlohmann::json& object, std::string_view member) {
  const auto& value = memberOrNull(object, member);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// Only a JSON true or false counts: 1 or "true" gives the fallback.
bool flagOr(const nlohmann::json& object, std::string_view member, bool fallback) {
  const auto& value = memberOrNull(object, member);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

std::optional<std::string> storedText(const std::optional<nlohmann::json>& stored) {
  if (!stored || !stored->is_string()) return std::nullopt;
  return stored->get<std::string>();
}

std::optional<std::int64_t> jsonInt(const nlohmann::json& value) {
  // Above the signed range an unsigned number would read as a negative one: it is out of range.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return std::nullopt;
  // Also true for unsigned numbers, which is why the range test has to come first.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 9.2e18 lies just below 2^63, so the cast that follows cannot overflow.
    if (!std::isfinite(number) || std::fabs(number) > 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(number));
  }
  // Text is stricter than a number: the number 4.5 gives 4, the text "4.5" none.
  const auto text = textForm(value);
  if (!text) return std::nullopt;
  const std::string_view trimmed = trimAscii(*text);
  if (trimmed.empty()) return std::nullopt;
  std::int64_t parsed = 0;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // from_chars takes "-" but not "+", so a plus is skipped by hand; a lone "+" leaves nothing to
  // read and gives none.
  if (*first == '+') {
    if (++first != last && *first == '-') return std::nullopt;  // "+-1" is no integer
  }
  auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return parsed;
}

std::int64_t asIntOrZero(const nlohmann::json& value) { return jsonInt(value).value_or(0); }

std::optional<double> finiteNumberOrNone(const nlohmann::json& value) {
  if (value.is_number()) {
    const double number = value.get<double>();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
  }
  const auto text = textForm(value);
  if (!text) return std::nullopt;
  std::string_view trimmed = trimAscii(*text);
  if (trimmed.starts_with('+')) {
    trimmed.remove_prefix(1);
    if (trimmed.starts_with('-')) return std::nullopt;
  }
  if (trimmed.empty()) return std::nullopt;
  double parsed = 0.0;
  const auto [end, error] =
      std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed);
  // from_chars reads "inf" and "nan" without an error, hence the finite test; the end test refuses
  // trailing characters as in "12a".
  if (error != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(parsed))
    return std::nullopt;
  return parsed;
}

double asDoubleOrZero(const nlohmann::json& value) {
  return finiteNumberOrNone(value).value_or(0.0);
}

std::vector<std::string> textList(const nlohmann::json& value) {
  std::vector<std::string> texts;
  if (!value.is_array()) return texts;
  for (const auto& element : value) {
    auto text = textForm(element);
    if (text && !text->empty()) texts.push_back(std::move(*text));
  }
  return texts;
}

std::optional<std::string> normalizeWhitespace(const nlohmann::json& value) {
  const auto text = textForm(value);
  if (!text) return std::nullopt;
  std::string result;
  bool pendingBlank = false;
  for (char c : *text) {
    if (kAsciiBlanks.find(c) != std::string_view::npos) {
      // A blank is only noted here and written before the next visible character, so blanks at
      // either end vanish: " a  b " gives "a b".
      pendingBlank = !result.empty();
      continue;
    }
    if (pendingBlank) result += ' ';
    pendingBlank = false;
    result += c;
  }
  if (result.empty()) return std::nullopt;
  return result;
}

// Unlike normalizeWhitespace, blanks inside the text stay as they are.
std::optional<std::string> trimmedTextOrNone(const nlohmann::json& value) {
  const auto text = textForm(value);
  if (!text) return std::nullopt;
  std::string trimmed(trimAscii(*text));
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

namespace {

// The length of the UTF-8 sequence at `at` and its code point; 0 for a byte that starts none.
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& point) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 only points beyond
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    point = (point << 6) | (next & 0x3F);
  }
  // The smallest point that needs this length. E0 80 AF decodes to 0x2F, below 0x800, and is
  // refused as overlong; surrogates are refused too.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

bool breaksLine(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0x0B || c == 0x0C || c == 0x85 ||
         c == 0x2028 || c == 0x2029;
}

bool hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// Each character of a UTF-8 text with its bytes, in order; bytes that are no UTF-8 are passed
// over.
template <class Visit>
void forEachCharacter(std::string_view text, Visit&& visit) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t point = 0;
    const auto length = decodeUtf8(text, at, point);
    if (length == 0) {
      // Moves on one byte only, so a good character after a broken start survives: C3 41 still
      // yields "A".
      ++at;
      continue;
    }
    visit(point, text.substr(at, length));
    at += length;
  }
}

}  // namespace

std::string displayText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool pendingBlank = false;
  forEachCharacter(text, [&](char32_t point, std::string_view sequence) {
    // Must be tested before hidden, which also covers tab, line feed and U+0085; otherwise the
    // words on either side would run together.
    if (breaksLine(point)) {
      pendingBlank = !result.empty();
      return;
    }
    // Leaves a pending blank pending, so blanks on both sides of a hidden character still fold
    // into one.
    if (hidden(point)) return;
    if (pendingBlank) result += ' ';
    pendingBlank = false;
    result += sequence;
  });
  return result;
}

std::string controlFreeText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  forEachCharacter(text, [&](char32_t point, std::string_view sequence) {
    // breaksLine counts the space as well, so it is let through first; "a\tb" becomes "ab".
    if (point == ' ' || (!breaksLine(point) && !hidden(point))) result += sequence;
  });
  return result;
}

void keepObjects(nlohmann::json& object, std::string_view member, std::size_t limit) {
  if (!object.is_object()) return;
  const auto found = object.find(member);
  if (found == object.end()) return;
  if (!found->is_array()) {
    object.erase(found);
    return;
  }
  auto kept = nlohmann::json::array();
  for (auto& entry : *found) {
    // The limit counts kept objects, not positions: with limit 2, [1, {..}, {..}, {..}] keeps the
    // first two objects.
    if (kept.size() >= limit) break;
    // Moving empties the entry in the old list, which is replaced as a whole after the loop.
    if (entry.is_object()) kept.push_back(std::move(entry));
  }
  *found = std::move(kept);
}

std::optional<std::string> displayTextOrNone(const nlohmann::json& object,
                                             std::string_view member) {
  const auto& value = memberOrNull(object, member);
  if (!value.is_string()) return std::nullopt;
  // get_ref throws on another type, so it depends on the is_string test above.
  auto text = displayText(value.get_ref<const std::string&>());
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace common
