/*
 * Holds the texts of the tab limit notice and of the rename and close dialogs as constant rows,
 * each a key followed by English, Malay, Simplified Chinese and Traditional Chinese. The form for
 * the chart's language is picked when a dialog or notice is built. kAll lists the rows by address,
 * so a new row has to be added there and the array's count raised.
 */
#pragma once
// The coin tabs' texts in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace chart::tab_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTabLimit{"chart_tab_limit", "At most 10 tabs. Close one first.", "Paling banyak 10 tab. Tutup satu dahulu.", "最多 10 个标签页。请先关闭一个。", "最多 10 個分頁。請先關閉一個。"};
inline constexpr TextRow kRenameTitle{"chart_tab_rename_title", "Rename tab", "Namakan semula tab", "重命名标签页", "重新命名分頁"};
inline constexpr TextRow kRenameField{"chart_tab_rename_field", "Tab name (empty = coin name)", "Nama tab (kosong = nama syiling)", "标签页名称（留空 = 币种名称）", "分頁名稱（留空 = 幣種名稱）"};
// Each language needs {label}, which the close question fills with the tab's name.
inline constexpr TextRow kCloseTitle{"chart_tab_close_title", "Close \"{label}\"?", "Tutup \"{label}\"?", "关闭\"{label}\"？", "關閉「{label}」？"};
inline constexpr TextRow kCloseText{"chart_tab_close_text", "This tab's name, indicators, sub-panels and timeframe will be removed. The coin's drawings and its other tabs stay.", "Nama, penunjuk, sub-panel dan jangka masa tab ini akan dibuang. Lukisan syiling dan tab lainnya kekal.", "此标签页的名称、指标、副图和周期将被移除。该币种的绘图及其他标签页会保留。", "此分頁的名稱、指標、副圖和週期將被移除。該幣種的繪圖及其他分頁會保留。"};
inline constexpr TextRow kCancel{"chart_tab_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kClose{"chart_tab_close", "Close", "Tutup", "关闭", "關閉"};
// clang-format on

inline constexpr std::array<const TextRow*, 7> kAll = {
    &kTabLimit, &kRenameTitle, &kRenameField, &kCloseTitle, &kCloseText, &kCancel, &kClose};

}  // namespace chart::tab_texts
