#pragma once
// The one home of the small text routines: trimming and case changes of user text and of
// machine text (addresses, header names, server codes), counting and cutting by characters,
// preference keys joined with a user scope, and the short label of long values. The machine-text
// helpers are inline, so the text catalogue below this library uses them too.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The blanks of machine text: space, tab, the line ends, form feed and vertical tab.
inline constexpr std::string_view kAsciiBlanks = " \t\r\n\f\v";

// `blanks` removed from both ends.
constexpr std::string_view trimAscii(std::string_view text,
                                     std::string_view blanks = kAsciiBlanks) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// ASCII letters lower-cased, every other byte kept: never the process locale.
inline std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// ASCII letters upper-cased, every other byte kept: never the process locale.
inline std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (auto& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Characters (code points) of UTF-8 text; bytes when the text is not valid UTF-8.
std::size_t codePointCount(std::string_view text);
// Characters [first, last) of UTF-8 text, clamped to the text; bytes when it is not valid UTF-8.
std::string codePointSlice(std::string_view text, std::size_t first, std::size_t last);

// At most `limit` characters (code points), never cutting one in two; bad bytes are replaced
// first, so the result is always valid UTF-8.
std::string cutToCodePoints(std::string_view text, std::size_t limit);

// Blanks (Unicode white space) removed from both ends.
std::string trimText(std::string_view text);
// Case changes by Unicode rules, never by the process locale.
std::string lowerCaseText(std::string_view text);
std::string upperCaseText(std::string_view text);

// -1, 0 or 1 by UTF-16 code units; the shorter first when one is a prefix of the other.
int compareCodeUnits(std::string_view a, std::string_view b);

// key + "_" + the scope trimmed and lower-cased; the key alone when the scope is empty or none.
std::string joinKeyScope(std::string_view key, std::optional<std::string_view> scope);

// Fewer than 16 characters: unchanged; else characters 5 to 15, so an ISO timestamp
// 2024-05-06T12:34:56Z becomes 05-06T12:34. Counts characters, not bytes.
std::string shortenLabel(std::optional<std::string_view> value);

// A text field's value: the text, the selection and the composing range (byte offsets; -1: none).
struct TextFieldValue {
  std::string text;
  int selectionStart = -1;
  int selectionEnd = -1;
  int composingStart = -1;
  int composingEnd = -1;
  friend bool operator==(const TextFieldValue&, const TextFieldValue&) = default;
};

// The new value upper-cased, selection and composing range unchanged.
TextFieldValue upperCaseInputFormatter(const TextFieldValue& oldValue,
                                       const TextFieldValue& newValue);

}  // namespace common
