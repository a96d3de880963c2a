#pragma once
// The texts of the panel column and its sub-panels in the four languages: the editing bar, the
// header controls, "Back to top" and the lock notices.

#include "common/texts/text_row.h"

namespace chart::sub_panel_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kMoveOrRemovePanels{"chart_move_or_remove_panels", "Move or remove panels", "Alih atau buang panel", "移动或移除面板", "移動或移除面板"};
inline constexpr TextRow kDone{"chart_panels_done", "Done", "Selesai", "完成", "完成"};
inline constexpr TextRow kBackToTop{"chart_back_to_top", "Back to top", "Kembali ke atas", "返回顶部", "返回頂部"};
inline constexpr TextRow kBackToAllPanels{"chart_back_to_all_panels", "Back to all panels", "Kembali ke semua panel", "返回所有面板", "返回所有面板"};
inline constexpr TextRow kOpenFullScreen{"chart_open_full_screen", "Open full screen", "Buka skrin penuh", "全屏打开", "以全螢幕開啟"};
inline constexpr TextRow kDragToReorder{"chart_drag_to_reorder", "Drag to reorder", "Seret untuk susun semula", "拖动以重新排序", "拖曳以重新排序"};
inline constexpr TextRow kMoveUp{"chart_panel_move_up", "Move up", "Alih ke atas", "上移", "上移"};
inline constexpr TextRow kMoveDown{"chart_panel_move_down", "Move down", "Alih ke bawah", "下移", "下移"};
inline constexpr TextRow kRemovePanel{"chart_panel_remove", "Remove panel", "Buang panel", "移除面板", "移除面板"};
// clang-format on

}  // namespace chart::sub_panel_texts
