#pragma once
// Lookup of a code in a label table: exact comparison, rows in order, first match wins.

#include <optional>
#include <span>
#include <string_view>

#include "common/texts/text_row.h"

namespace values {

constexpr std::optional<std::string_view> lookupLabel(std::span<const texts::TextRow> table,
                                                      std::string_view code,
                                                      texts::Language language) {
  for (const auto& row : table) {
    if (row.key == code) return row.form(language);
  }
  return std::nullopt;
}

}  // namespace values
