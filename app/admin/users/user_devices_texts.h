/*
 * Holds the page's words as constant rows, each a key followed by the English, Malay, Simplified
 * Chinese and Traditional Chinese text. Code picks one with form(language), so the order of the
 * columns matters: two swapped texts would still compile and show the wrong language.
 */
#pragma once
// The words of the User Devices page, in the four languages.

#include "common/texts/text_row.h"

namespace admin::device_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"user_devices_title", "User Devices", "Peranti Pengguna", "用户设备", "使用者裝置"};
inline constexpr TextRow kRefresh{"user_devices_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kTotal{"user_devices_total", "Total Installations", "Jumlah Pemasangan", "总安装数", "總安裝數"};
inline constexpr TextRow kNew24h{"user_devices_new_24h", "New in 24h", "Baharu dalam 24j", "24小时内新增", "24小時內新增"};
// Malay shortens "jam" (hour) to j and "hari" (day) to h, so "7h" here means seven days and "24j"
// above means 24 hours.
inline constexpr TextRow kNew7d{"user_devices_new_7d", "New in 7d", "Baharu dalam 7h", "7天内新增", "7天內新增"};
inline constexpr TextRow kByPlatform{"user_devices_by_platform", "By Platform", "Mengikut Platform", "按平台", "依平台"};
inline constexpr TextRow kByAppVersion{"user_devices_by_app_version", "By App Version", "Mengikut Versi Aplikasi", "按应用版本", "依應用程式版本"};
inline constexpr TextRow kSearch{"user_devices_search", "Search platform, OS, device or app version...", "Cari platform, OS, peranti atau versi aplikasi...", "搜索平台、系统、设备或应用版本...", "搜尋平台、系統、裝置或應用程式版本..."};
inline constexpr TextRow kClearFilters{"user_devices_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
inline constexpr TextRow kEmpty{"user_devices_empty", "No device installations found", "Tiada pemasangan peranti ditemui", "未找到设备安装记录", "找不到裝置安裝記錄"};
inline constexpr TextRow kFetchError{"user_devices_fetch_error", "Error fetching device installations", "Ralat semasa mendapatkan pemasangan peranti", "获取设备安装记录出错", "取得裝置安裝記錄出錯"};
inline constexpr TextRow kPrevious{"user_devices_previous", "Previous", "Sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNext{"user_devices_next", "Next", "Seterusnya", "下一页", "下一頁"};
inline constexpr TextRow kPage{"user_devices_page", "Page", "Halaman", "页", "頁"};
// Stands in for a blank field in a device's title and lines, and for an empty list of linked
// users.
inline constexpr TextRow kNotSet{"user_devices_not_set", "Not set", "Tidak ditetapkan", "未设置", "未設定"};
// This label and the four below head a device's lines; deviceRowOf() adds the colon and space, so
// the texts carry none.
inline constexpr TextRow kAppVersion{"user_devices_app_version", "App Version", "Versi Aplikasi", "应用版本", "應用程式版本"};
inline constexpr TextRow kFirstSeen{"user_devices_first_seen", "First Seen", "Pertama Dilihat", "首次出现", "首次出現"};
inline constexpr TextRow kLastSeen{"user_devices_last_seen", "Last Seen", "Terakhir Dilihat", "最后出现", "最後出現"};
// The 30 days match the linked_accounts_30d field shown beside it; "30h" in the Malay text is
// again days.
inline constexpr TextRow kLinkedAccounts{"user_devices_linked_accounts", "Linked Accounts (30d)", "Akaun Dipautkan (30h)", "关联账户（30天）", "關聯帳戶（30天）"};
inline constexpr TextRow kLinkedUsers{"user_devices_linked_users", "Linked Users", "Pengguna Dipautkan", "关联用户", "關聯使用者"};
// clang-format on

}  // namespace admin::device_texts
