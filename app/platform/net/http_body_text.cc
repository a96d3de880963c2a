/*
 * Turns the bytes of an HTTP body into UTF-8 text by its content type, and completes the content
 * type a request goes out with. Both directions share one header parser. Decoding matches the
 * parsed charset against the alias tables to pick one of three encodings, then validates or
 * converts the bytes; sending only asks whether JSON came without a charset. No state is kept
 * between calls.
 */
#include "platform/net/http_body_text.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

std::string_view trim(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct MediaType {
  std::string type;                    // "application/json", lower case
  std::optional<std::string> charset;  // lower case, quotes removed
};

MediaType parseMediaType(std::string_view header) {
  MediaType media;
  size_t semicolon = header.find(';');
  media.type = lower(trim(header.substr(0, semicolon)));
  // The next semicolon is found before the parameter is looked at, so both `continue`s still move
  // forward and the loop ends. `Text/HTML; a=1; Charset="UTF-8"` gives the type text/html and the
  // charset utf-8. A later charset replaces an earlier one.
  while (semicolon != std::string_view::npos) {
    header.remove_prefix(semicolon + 1);
    semicolon = header.find(';');
    const auto param = header.substr(0, semicolon);
    const auto equals = param.find('=');
    if (equals == std::string_view::npos) continue;
    if (lower(trim(param.substr(0, equals))) != "charset") continue;
    auto value = trim(param.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    media.charset = lower(value);
  }
  return media;
}

// Registered names and aliases, in lower case.
constexpr std::array<std::string_view, 3> kUtf8Names = {"utf-8", "utf8", "csutf8"};
constexpr std::array<std::string_view, 10> kLatin1Names = {
    "iso-8859-1", "iso_8859-1", "iso_8859-1:1987", "iso-ir-100",  "latin1",
    "l1",         "ibm819",     "cp819",           "csisolatin1", "iso8859-1"};
constexpr std::array<std::string_view, 11> kAsciiNames = {
    "us-ascii",  "ascii", "iso-ir-6", "ansi_x3.4-1968", "ansi_x3.4-1986", "iso_646.irv:1991",
    "iso646-us", "us",    "ibm367",   "cp367",          "csascii"};

template <size_t N>
bool named(const std::array<std::string_view, N>& names, const std::string& charset) {
  return std::find(names.begin(), names.end(), charset) != names.end();
}

bool validUtf8(std::string_view text) {
  // g_utf8_validate stops at a NUL byte, which is valid UTF-8: step over each one.
  while (!text.empty()) {
    const gchar* end = nullptr;
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end)) return true;
    if (*end != '\0') return false;
    // For the three bytes a, NUL, b the check stops at offset 1, two bytes are dropped and b is
    // checked next.
    text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
  }
  return true;
}

std::string latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Latin-1 byte values equal their code points, so two UTF-8 bytes hold any value from 0x80
      // up: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. No input can fail here.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

BodyCharset bodyCharset(std::optional<std::string_view> contentType) {
  if (!contentType) return BodyCharset::Latin1;
  const auto media = parseMediaType(*contentType);
  // An empty `charset=` counts as given, so it does not get the JSON default and ends as Latin-1.
  if (!media.charset)
    return media.type == "application/json" ? BodyCharset::Utf8 : BodyCharset::Latin1;
  if (named(kUtf8Names, *media.charset)) return BodyCharset::Utf8;
  if (named(kAsciiNames, *media.charset)) return BodyCharset::Ascii;
  return BodyCharset::Latin1;
}

Result<std::string> decodeBodyText(std::optional<std::string_view> contentType,
                                   std::string_view body) {
  switch (bodyCharset(contentType)) {
    case BodyCharset::Utf8:
      if (!validUtf8(body)) return std::unexpected(Failure::plain("The answer is not valid UTF-8"));
      return std::string(body);
    case BodyCharset::Ascii:
      // US-ASCII text is the same bytes in UTF-8, so a body with no high bit set is returned
      // unchanged.
      if (std::any_of(body.begin(), body.end(), [](char c) { return (c & 0x80) != 0; }))
        return std::unexpected(Failure::plain("The answer is not valid US-ASCII"));
      return std::string(body);
    case BodyCharset::Latin1:
      return latin1ToUtf8(body);
  }
  return std::unexpected(Failure::plain("Unknown charset"));
}

std::string wireContentType(std::string_view contentType) {
  const auto media = parseMediaType(contentType);
  // Parameters already there are kept: `application/json; v=1` goes out as `application/json; v=1;
  // charset=utf-8`.
  if (media.type == "application/json" && !media.charset)
    return std::string(trim(contentType)) + "; charset=utf-8";
  return std::string(contentType);
}

}  // namespace platform
