/*
 * Filters out search values that are blank once trimmed and picks one of the rest, returning
 * values untrimmed.
 */
#include "market_data/search_values.h"

#include "common/text_utilities.h"

namespace market_data {

std::vector<std::string> usedSearchValues(const std::vector<std::string>& values) {
  std::vector<std::string> used;
  for (const auto& value : values)
    if (!common::trimText(value).empty()) used.push_back(value);
  return used;
}

std::optional<std::string> primarySearchValue(const std::vector<std::string>& values) {
  const auto used = usedSearchValues(values);
  if (used.empty()) return std::nullopt;
  // The first value without this prefix wins; if all have it, the first one does.
  for (const auto& value : used)
    if (!value.starts_with("__SQL_")) return value;
  return used.front();
}

}  // namespace market_data
