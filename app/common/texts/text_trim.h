#pragma once
// White-space trimming of server texts (ASCII blanks, tabs and line ends).

#include <string_view>

namespace texts {

constexpr std::string_view trimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace texts
