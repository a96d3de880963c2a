/*
 * Text helpers that treat their input as UTF-8 and count in code points, built on GLib. Input that
 * is not valid UTF-8 is still handled: counting falls back to bytes, case conversion to ASCII
 * letters, and cutting repairs the text first. joinKeyScope, shortenLabel and the input formatter
 * are small combinations of these basics.
 */
#include "common/text_utilities.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace common {
namespace {

std::string takeGString(gchar* text) {
  // Takes ownership of a string GLib allocated and frees it with g_free, even if the copy throws.
  // Null becomes an empty string.
  std::unique_ptr<gchar, decltype(&g_free)> owned(text, g_free);
  return owned ? std::string(owned.get()) : std::string();
}

bool isAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::u16string utf16Of(std::string_view text) {
  glong written = 0;
  std::unique_ptr<gunichar2, decltype(&g_free)> units(
      g_utf8_to_utf16(text.data(), static_cast<glong>(text.size()), nullptr, &written, nullptr),
      g_free);
  if (!units) return std::u16string(text.begin(), text.end());  // bad bytes: byte by byte
  return std::u16string(reinterpret_cast<const char16_t*>(units.get()),
                        static_cast<size_t>(written));
}

}  // namespace

int compareCodeUnits(std::string_view a, std::string_view b) {
  // UTF-8 byte order equals code-unit order except around the surrogates, which ASCII lacks.
  if (isAscii(a) && isAscii(b)) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  // U+FF5E against U+1F600 shows the difference: by UTF-8 bytes the first is smaller (EF before
  // F0), but its code unit FF5E is greater than the leading surrogate D83D, so the result is 1.
  const int c = utf16Of(a).compare(utf16Of(b));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string trimText(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end) {
    const gunichar c = g_utf8_get_char_validated(begin, end - begin);
    // GLib reports an invalid sequence as -1 and an incomplete one as -2. Trimming stops at
    // either, so broken bytes are kept as they are.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2) || !g_unichar_isspace(c))
      break;
    begin = g_utf8_next_char(begin);
  }
  while (end > begin) {
    const char* last = g_utf8_find_prev_char(begin, end);
    if (!last) break;
    const gunichar c = g_utf8_get_char_validated(last, end - last);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2) || !g_unichar_isspace(c))
      break;
    end = last;
  }
  return std::string(begin, end);
}

std::size_t codePointCount(std::string_view text) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text.size();
  return static_cast<std::size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
}

std::string cutToCodePoints(std::string_view text, std::size_t limit) {
  std::string valid(text);
  // The repair must come first, because g_utf8_next_char below trusts the lead byte for the length
  // of each step and could otherwise run past the end.
  if (!g_utf8_validate(valid.data(), static_cast<gssize>(valid.size()), nullptr))
    valid = takeGString(g_utf8_make_valid(valid.data(), static_cast<gssize>(valid.size())));
  const auto* begin = valid.data();
  const auto* end = begin + valid.size();
  const auto* at = begin;
  for (std::size_t taken = 0; taken < limit && at < end; ++taken) at = g_utf8_next_char(at);
  valid.resize(static_cast<std::size_t>(at - begin));
  return valid;
}

std::string lowerCaseText(std::string_view text) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    return takeGString(g_ascii_strdown(text.data(), static_cast<gssize>(text.size())));
  }
  return takeGString(g_utf8_strdown(text.data(), static_cast<gssize>(text.size())));
}

std::string upperCaseText(std::string_view text) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    return takeGString(g_ascii_strup(text.data(), static_cast<gssize>(text.size())));
  }
  return takeGString(g_utf8_strup(text.data(), static_cast<gssize>(text.size())));
}

std::string joinKeyScope(std::string_view key, std::optional<std::string_view> scope) {
  const std::string cleaned = scope ? lowerCaseText(trimText(*scope)) : std::string();
  // An absent scope and one of only spaces both give the bare key, while " ABC " adds "_abc".
  if (cleaned.empty()) return std::string(key);
  return std::string(key) + "_" + cleaned;
}

std::string codePointSlice(std::string_view text, std::size_t first, std::size_t last) {
  const std::size_t count = codePointCount(text);
  last = std::min(last, count);
  if (first >= last) return {};
  // Equal counts mean ASCII text or invalid UTF-8, which codePointCount measures in bytes.
  // Positions are byte offsets in both cases, and the pointer walk below is left to valid text.
  if (count == text.size()) return std::string(text.substr(first, last - first));
  const char* from = g_utf8_offset_to_pointer(text.data(), static_cast<glong>(first));
  const char* to = g_utf8_offset_to_pointer(from, static_cast<glong>(last - first));
  return std::string(from, to);
}

std::string shortenLabel(std::optional<std::string_view> value) {
  if (!value) return {};
  if (codePointCount(*value) < 16) return std::string(*value);
  // The end is exclusive, so this keeps at most eleven code points, positions 5 to 15:
  // "ABCDEFGHIJKLMNOP" becomes "FGHIJKLMNOP". Text of up to 15 code points is returned whole
  // above.
  return codePointSlice(*value, 5, 16);
}

// The previous value is not consulted; fields other than the text are taken over from the new
// value.
TextFieldValue upperCaseInputFormatter(const TextFieldValue&, const TextFieldValue& newValue) {
  TextFieldValue result = newValue;
  result.text = upperCaseText(newValue.text);
  return result;
}

}  // namespace common
