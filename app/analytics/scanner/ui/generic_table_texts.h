#pragma once
// The row-details page's words in the four languages.

#include "common/texts/text_row.h"

namespace scanner::ui::table_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kNoDataFound{"generic_table_no_data", "No data found", "Tiada data ditemui", "未找到数据", "找不到資料"};
// clang-format on

}  // namespace scanner::ui::table_texts
