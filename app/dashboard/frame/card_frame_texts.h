#pragma once
// The texts of the dashboard's card frames in the four languages: the legend toggle and the
// overview's pinned strip.

#include "common/texts/text_row.h"

namespace dashboard::card_frame_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kShowLegends{"card_show_legends", "Show legends", "Tunjukkan petunjuk", "显示图例", "顯示圖例"};
inline constexpr TextRow kHideLegends{"card_hide_legends", "Hide legends", "Sembunyikan petunjuk", "隐藏图例", "隱藏圖例"};
inline constexpr TextRow kPinned{"pinned_strip_heading", "Pinned", "Disemat", "已固定", "已固定"};
inline constexpr TextRow kPinnedHint{"pinned_strip_hint", "Pin the widgets you use most with 📌 to open them from here.", "Semat widget yang paling kerap anda gunakan dengan 📌 untuk membukanya dari sini.", "用 📌 固定最常用的组件，即可从这里打开。", "用 📌 釘選最常用的元件，即可從這裡開啟。"};
inline constexpr TextRow kLoading{"card_loading_indicator", "Loading", "Memuatkan", "加载中", "載入中"};
// clang-format on

inline constexpr const TextRow* kAll[] = {&kShowLegends, &kHideLegends, &kPinned, &kPinnedHint,
                                          &kLoading};

}  // namespace dashboard::card_frame_texts
