/*
 * Rewrites a pattern in one pass, byte by byte: "*.mp3" becomes "*.[mM][pP]3".
 */
#include "plugins/file_selector/file_pattern.h"

namespace plugins {

std::string caseInsensitivePattern(std::string_view pattern) {
  std::string out;
  // The longest result is four characters for each one, as "a" becomes "[aA]".
  out.reserve(pattern.size() * 4);
  bool inBracket = false;  // a bracket the caller wrote is kept as written
  for (char c : pattern) {
    if (inBracket) {
      out += c;
      if (c == ']') inBracket = false;
      continue;
    }
    if (c == '[') {
      inBracket = true;
      out += c;
      continue;
    }
    // Only ASCII letters are paired. The bytes of other UTF-8 characters pass through unchanged,
    // since a bracket around a single byte would break them.
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    if (!lower && !upper) {
      out += c;
      continue;
    }
    const char other = static_cast<char>(lower ? c - 'a' + 'A' : c - 'A' + 'a');
    out += '[';
    out += lower ? c : other;
    out += lower ? other : c;
    out += ']';
  }
  return out;
}

}  // namespace plugins
