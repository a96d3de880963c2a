/*
 * Constant text rows, each with a lookup key and its English, Malay, Simplified and Traditional
 * Chinese wording, in that order. The array at the end points to every row, so a new row has to be
 * added there and its size of 9 raised with it; a size raised alone would leave a null pointer at
 * the end.
 */
#pragma once
// The alerts' own words in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace alerts::alerts_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kRecentAlertsTitle{"recent_alerts_title", "Recent Alerts", "Amaran Terkini", "最新提醒", "最新提醒"};
inline constexpr TextRow kRecentAlertsRefresh{"recent_alerts_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kRecentAlertsSymbol{"recent_alerts_symbol", "Symbol", "Simbol", "币种", "幣種"};
// The key is shorter than the constant's name, so a search by one does not find the other.
inline constexpr TextRow kRecentAlertsAllCoins{"recent_alerts_all", "All", "Semua", "全部", "全部"};
// The placeholder in braces is spelt the same in all four languages and must not be translated.
inline constexpr TextRow kRecentAlertsTotal{"recent_alerts_total", "Total: {count}", "Jumlah: {count}", "总计：{count}", "總計：{count}"};
inline constexpr TextRow kRecentAlertsPage{"recent_alerts_page", "Page {page}", "Halaman {page}", "第 {page} 页", "第 {page} 頁"};
inline constexpr TextRow kRecentAlertsControls{"recent_alerts_controls", "Filters", "Penapis", "筛选", "篩選"};
inline constexpr TextRow kRecentAlertsPrevious{"recent_alerts_previous", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kRecentAlertsNext{"recent_alerts_next", "Next page", "Halaman seterusnya", "下一页", "下一頁"};
// clang-format on

inline constexpr std::array<const TextRow*, 9> kAll = {
    &kRecentAlertsPrevious, &kRecentAlertsNext,   &kRecentAlertsTitle,
    &kRecentAlertsRefresh,  &kRecentAlertsSymbol, &kRecentAlertsAllCoins,
    &kRecentAlertsTotal,    &kRecentAlertsPage,   &kRecentAlertsControls};

}  // namespace alerts::alerts_texts
