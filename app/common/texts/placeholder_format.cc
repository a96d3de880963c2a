/*
 * Scans a text from left to right for braces and lets one helper, nameAt, decide whether a brace
 * opens a placeholder. Filling and listing names share that helper, so they agree on what counts
 * as a name.
 */
#include "common/texts/placeholder_format.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace texts {
namespace {

bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '_'; }

// The placeholder name starting at pattern[at] == '{', or none when it is plain text.
std::optional<std::string_view> nameAt(std::string_view pattern, std::size_t at) {
  const auto close = pattern.find('}', at + 1);
  // An unclosed brace or an empty {} is plain text.
  if (close == std::string_view::npos || close == at + 1) return std::nullopt;
  const auto name = pattern.substr(at + 1, close - at - 1);
  if (!isNameStart(name.front()) || !std::all_of(name.begin(), name.end(), isNameChar)) {
    return std::nullopt;
  }
  return name;
}

}  // namespace

TextParam::TextParam(std::string_view name, std::int64_t value) : name(name) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  this->value.assign(digits, end);
}

std::string fillPlaceholders(std::string_view pattern, std::span<const TextParam> params) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const auto open = pattern.find('{', i);
    if (open == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    out.append(pattern.substr(i, open - i));
    const auto name = nameAt(pattern, open);
    const auto param = !name ? params.end()
                             : std::find_if(params.begin(), params.end(),
                                            [&](const TextParam& p) { return p.name == *name; });
    if (param == params.end()) {
      out.push_back('{');
      // Steps over the one brace only, so a placeholder right behind it is still found: with size
      // 10, "{{size}" becomes "{10".
      i = open + 1;
      continue;
    }
    // The inserted value is not scanned again, so braces inside it stay as they are.
    out.append(param->value);
    // The 2 counts both braces: {size} moves on by 4 + 2 = 6.
    i = open + name->size() + 2;
  }
  return out;
}

std::vector<std::string_view> placeholderNames(std::string_view pattern) {
  std::vector<std::string_view> names;
  for (auto open = pattern.find('{'); open != std::string_view::npos;
       open = pattern.find('{', open + 1)) {
    if (auto name = nameAt(pattern, open)) names.push_back(*name);
  }
  // unique drops only neighbouring repeats, hence the sort. The views point into pattern, which
  // must outlive them.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace texts
