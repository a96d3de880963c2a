#pragma once
// Small text routines many screens share: trimming and case changes of user text, preference
// keys joined with a user scope, and the short label of long values.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Blanks (Unicode white space) removed from both ends.
std::string trimText(std::string_view text);
// Case changes by Unicode rules, never by the process locale.
std::string lowerCaseText(std::string_view text);
std::string upperCaseText(std::string_view text);

// key + "_" + the scope trimmed and lower-cased; the key alone when the scope is empty or none.
std::string joinKeyScope(std::string_view key, std::optional<std::string_view> scope);

// Characters are code points: the count of a text, and the characters [first, last) of it
// (clamped to the text). Text that is not UTF-8 is counted and cut by bytes.
std::size_t codePointCount(std::string_view text);
std::string codePointSlice(std::string_view text, std::size_t first, std::size_t last);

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
