#pragma once
// The texts of the chart's candle loading, in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace chart::candle_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kLoadFailed{"chart_candles_load_failed", "Could not load the candles; the previous ones are shown", "Tidak dapat memuatkan lilin; yang sebelumnya ditunjukkan", "无法加载K线，显示的是之前的K线", "無法載入K線，顯示的是之前的K線"};
// clang-format on

inline constexpr std::array<const TextRow*, 1> kAll = {&kLoadFailed};

}  // namespace chart::candle_texts
