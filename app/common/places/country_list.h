#pragma once
// The countries of the company form: ISO 3166-1 alpha-2 codes with their common English short
// names, ordered by name.

#include <span>
#include <string_view>

namespace common {

struct Country {
  std::string_view code;
  std::string_view name;
};

std::span<const Country> countryList();  // 249 entries
// The code trimmed and upper-cased is in the list.
bool isKnownCountryCode(std::string_view code);

}  // namespace common
