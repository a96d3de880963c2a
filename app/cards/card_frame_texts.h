/*
 * Constant rows, each a key followed by the English, Malay, Simplified Chinese and Traditional
 * Chinese text in that order, with an array of pointers to all of them at the end. Code that walks
 * the array sees a new row only once its address is added there as well.
 */
#pragma once
// The texts every card shares in the four languages: the legend toggle, the overview's pinned
// strip, the frame's actions and bodies, and the guide dialog.

#include "common/texts/text_row.h"

namespace cards::card_frame_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kShowLegends{"card_show_legends", "Show legends", "Tunjukkan petunjuk", "显示图例", "顯示圖例"};
inline constexpr TextRow kHideLegends{"card_hide_legends", "Hide legends", "Sembunyikan petunjuk", "隐藏图例", "隱藏圖例"};
// Both Chinese columns hold the same text here because the characters do not differ between the
// scripts; the repeat is still needed to fill the row.
inline constexpr TextRow kPinned{"pinned_strip_heading", "Pinned", "Disemat", "已固定", "已固定"};
inline constexpr TextRow kPinnedHint{"pinned_strip_hint", "Pin the widgets you use most with 📌 to open them from here.", "Semat widget yang paling kerap anda gunakan dengan 📌 untuk membukanya dari sini.", "用 📌 固定最常用的组件，即可从这里打开。", "用 📌 釘選最常用的元件，即可從這裡開啟。"};
// The bare word, without an ellipsis; kLoadingText is a separate row with its own key and carries
// one.
inline constexpr TextRow kLoading{"card_loading_indicator", "Loading", "Memuatkan", "加载中", "載入中"};
inline constexpr TextRow kRefresh{"brief_refresh", "Refresh", "Segar Semula", "刷新", "重新整理"};
inline constexpr TextRow kRetry{"brief_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kOpenFullScreen{"card_open_full_screen", "Open full screen", "Buka skrin penuh", "全屏打开", "以全螢幕開啟"};
// Stands last in kAll, not at this place, so a position in the array does not follow the order of
// declaration.
inline constexpr TextRow kRemoveWidget{"card_remove_widget", "Remove widget", "Buang widget", "移除组件", "移除元件"};
inline constexpr TextRow kExitFullScreen{"card_exit_full_screen", "Exit full screen", "Keluar dari skrin penuh", "退出全屏", "退出全螢幕"};
inline constexpr TextRow kLoadingText{"data_card_loading", "Loading…", "Memuatkan…", "加载中…", "載入中…"};
inline constexpr TextRow kHowToRead{"guide_tooltip", "How to read", "Cara membaca", "如何解读", "如何解讀"};
// Every language must keep the {title} placeholder spelled the same, or the title has nowhere to
// go. The Chinese texts put no space before it.
inline constexpr TextRow kHowToReadTitle{"guide_title", "How to read {title}", "Cara membaca {title}", "如何解读{title}", "如何解讀{title}"};
// Ends ready for a name to follow: English and Malay carry a trailing space, while Chinese uses a
// full-width colon that needs none. Trimming the texts would run the words together.
inline constexpr TextRow kThisTab{"guide_this_tab", "This tab: ", "Tab ini: ", "当前标签：", "目前標籤："};
inline constexpr TextRow kStepByStep{"guide_steps", "Step by step", "Langkah demi langkah", "逐步操作", "逐步操作"};
// Malay uses the same word for one tab or several, so this text equals the English singular.
inline constexpr TextRow kTabs{"guide_tabs", "Tabs", "Tab", "标签", "標籤"};
inline constexpr TextRow kOtherTabs{"guide_other_tabs", "Other tabs", "Tab lain", "其他标签", "其他標籤"};
inline constexpr TextRow kFieldsMean{"guide_fields", "What the fields mean", "Maksud setiap medan", "各字段的含义", "各欄位的含義"};
inline constexpr TextRow kHowToUse{"guide_how_to_use", "How to use it", "Cara menggunakannya", "如何使用", "如何使用"};
inline constexpr TextRow kCrypto{"guide_crypto", "Crypto", "Kripto", "加密货币", "加密貨幣"};
inline constexpr TextRow kStocks{"guide_stocks", "Stocks", "Saham", "股票", "股票"};
inline constexpr TextRow kDisclaimer{"guide_disclaimer", "This guide explains the data; it is not investment advice. Confirm with your own judgement and risk plan before any decision.", "Panduan ini menerangkan data; ia bukan nasihat pelaburan. Sahkan dengan pertimbangan dan pelan risiko anda sendiri sebelum membuat keputusan.", "本指南用于解释数据，并非投资建议。做任何决定前，请结合您自己的判断和风险计划确认。", "本指南用於解釋資料，並非投資建議。做任何決定前，請結合您自己的判斷和風險計畫確認。"};
inline constexpr TextRow kClose{"guide_close", "Close", "Tutup", "关闭", "關閉"};
// clang-format on

inline constexpr const TextRow* kAll[] = {
    &kShowLegends, &kHideLegends,    &kPinned,         &kPinnedHint,     &kLoading,
    &kRefresh,     &kRetry,          &kOpenFullScreen, &kExitFullScreen, &kLoadingText,
    &kHowToRead,   &kHowToReadTitle, &kThisTab,        &kStepByStep,     &kTabs,
    &kOtherTabs,   &kFieldsMean,     &kHowToUse,       &kCrypto,         &kStocks,
    &kDisclaimer,  &kClose,          &kRemoveWidget};

}  // namespace cards::card_frame_texts
