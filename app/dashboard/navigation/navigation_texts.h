#pragma once
// The texts of the dashboard's navigation in the four languages: the insights sidebar and the
// notice that sends a member without coins to My Coins. The Me menu's entries share the
// search's and the settings hub's rows.

#include "common/texts/text_row.h"

namespace dashboard::navigation_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kInsightsWorkspace{"nav_insights_workspace", "Insights workspace", "Ruang kerja wawasan", "分析工作区", "分析工作區"};
inline constexpr TextRow kExpandSidebar{"nav_expand_sidebar", "Expand sidebar navigation", "Kembangkan navigasi bar sisi", "展开侧边栏导航", "展開側邊欄導覽"};
inline constexpr TextRow kCollapseSidebar{"nav_collapse_sidebar", "Collapse sidebar navigation", "Kecilkan navigasi bar sisi", "收起侧边栏导航", "收合側邊欄導覽"};
inline constexpr TextRow kNoCoinsNotice{"nav_no_coins_notice", "No coins configured yet. Go to My Coins to add your first coin.", "Belum ada syiling dikonfigurasikan. Pergi ke Syiling Saya untuk menambah syiling pertama anda.", "尚未配置代币。前往我的代币添加您的第一个代币。", "尚未設定代幣。前往我的代幣新增您的第一個代幣。"};
// clang-format on

inline constexpr const TextRow* kAll[] = {&kInsightsWorkspace, &kExpandSidebar, &kCollapseSidebar,
                                          &kNoCoinsNotice};

}  // namespace dashboard::navigation_texts
