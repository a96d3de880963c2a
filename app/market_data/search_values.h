#pragma once
// The search values a generic server table sends: only values that are not blank, and one
// primary value among them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace market_data {

// The values that are not blank after trimming, unchanged, in order.
std::vector<std::string> usedSearchValues(const std::vector<std::string>& values);

// The first used value that does not begin with "__SQL_" (a marker such as "__SQL_NULL__"),
// else the first used value; none when no value is used.
std::optional<std::string> primarySearchValue(const std::vector<std::string>& values);

}  // namespace market_data
