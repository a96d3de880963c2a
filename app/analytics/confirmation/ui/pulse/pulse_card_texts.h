#pragma once
// The Market Pulse card shell's words in the four languages: the view switch, the filter block
// and the coin selector (the title and the header's actions are the dashboard's, "All" the
// reading words').

#include <array>

#include "common/texts/text_row.h"

namespace confirmation::ui::card_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kPulseViewSummary{"pulse_view_summary", "Summary", "Ringkasan", "汇总", "摘要"};
inline constexpr TextRow kPulseViewHeatmap{"pulse_view_heatmap", "Heat map", "Peta haba", "热力图", "熱力圖"};
inline constexpr TextRow kPulseFilterTitle{"pulse_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kPulseSymbol{"pulse_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
// clang-format on

inline constexpr std::array<const TextRow*, 4> kPulseCardTexts = {
    &kPulseViewSummary, &kPulseViewHeatmap, &kPulseFilterTitle, &kPulseSymbol};

}  // namespace confirmation::ui::card_texts
