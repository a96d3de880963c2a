#pragma once
// Fills named placeholders such as {symbol} in a text; a name may stand anywhere, or twice.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// One named value for a placeholder; integers are written in plain decimal digits.
struct TextParam {
  TextParam(std::string_view name, std::string_view value) : name(name), value(value) {}
  TextParam(std::string_view name, const char* value) : name(name), value(value) {}
  TextParam(std::string_view name, const std::string& value) : name(name), value(value) {}
  TextParam(std::string_view name, std::int64_t value);
  TextParam(std::string_view name, int value) : TextParam(name, std::int64_t{value}) {}

  std::string_view name;
  std::string value;
};

// Replaces every {name} that has a value; braces around anything else stay as written.
std::string fillPlaceholders(std::string_view pattern, std::span<const TextParam> params);

// The distinct placeholder names of a text, sorted.
std::vector<std::string_view> placeholderNames(std::string_view pattern);

}  // namespace texts
