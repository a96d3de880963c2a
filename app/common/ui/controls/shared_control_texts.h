#pragma once
// The texts the shared controls and cards show on their own, in the four languages.

#include "common/texts/text_row.h"

namespace common::ui::control_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kSectionNotDisplayed{"section_not_displayed", "This section could not be displayed.", "Bahagian ini tidak dapat dipaparkan.", "此部分无法显示。", "此部分無法顯示。"};
inline constexpr TextRow kNoDataAvailable{"no_data_available", "No data available", "Tiada data tersedia", "暂无数据", "暫無資料"};
inline constexpr TextRow kListView{"card_layout_list_view", "List view", "Paparan senarai", "列表视图", "列表檢視"};
inline constexpr TextRow kGridView{"card_layout_grid_view", "Grid view (cards side by side)", "Paparan grid (kad bersebelahan)", "网格视图（卡片并排）", "網格檢視（卡片並排）"};
inline constexpr TextRow kAboutThisView{"summary_about_this_view", "About this view", "Tentang paparan ini", "关于此视图", "關於此檢視"};
inline constexpr TextRow kDone{"summary_done", "Done", "Selesai", "完成", "完成"};
inline constexpr TextRow kBack{"page_back", "Back", "Kembali", "返回", "返回"};
inline constexpr TextRow kPageNotReady{"page_not_ready", "This page is not available in this version yet.", "Halaman ini belum tersedia dalam versi ini.", "此页面在当前版本中尚不可用。", "此頁面在目前版本中尚無法使用。"};
inline constexpr TextRow kCancel{"control_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kOk{"control_ok", "OK", "OK", "确定", "確定"};
inline constexpr TextRow kClose{"control_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kLastRefreshed{"card_last_refreshed", "Last refreshed", "Kemas kini terakhir", "最后更新", "最後更新"};
inline constexpr TextRow kOpenInMyChart{"open_in_my_chart", "Open in My Chart", "Buka dalam Carta Saya", "在我的图表中打开", "在我的圖表中開啟"};
inline constexpr TextRow kLanguageChoice{"control_language", "Language", "Bahasa", "语言", "語言"};
inline constexpr TextRow kCannotOpenLink{"link_cannot_open", "Unable to open this link.", "Pautan ini tidak dapat dibuka.", "无法打开此链接。", "無法開啟此連結。"};
// clang-format on

}  // namespace common::ui::control_texts
