/*
 * Defines the fixed wording as compile-time rows, each with a lookup id followed by English,
 * Malay, Simplified Chinese and Traditional Chinese. The order is by position, so two swapped
 * texts still compile and appear under the wrong language. Code picks a row by its constant and
 * the localizer picks the form.
 */
#pragma once
// The server tables' words in the four languages: the screen, its search bar, the row details
// and the cells' dialog.

#include "common/texts/text_row.h"

namespace trend::tables::table_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kSelectTable{"tables_select_table", "Select Table", "Pilih Jadual", "选择表格", "選擇表格"};
inline constexpr TextRow kSyncTrendSummary{"tables_sync_trend_summary", "Sync Trend Summary", "Segerakkan Ringkasan Trend", "同步趋势摘要", "同步趨勢摘要"};
// Separate from kNoDataFound, with its own id, so the two messages can be reworded independently.
inline constexpr TextRow kNoRecordsFound{"tables_no_records", "No records found", "Tiada rekod ditemui", "未找到记录", "未找到記錄"};
inline constexpr TextRow kTotal{"tables_total", "Total", "Jumlah", "总计", "總計"};
inline constexpr TextRow kPage{"tables_page", "Page", "Halaman", "页", "頁"};
inline constexpr TextRow kPreviousPage{"tables_previous_page", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNextPage{"tables_next_page", "Next page", "Halaman seterusnya", "下一页", "下一頁"};
inline constexpr TextRow kErrorFetchingData{"tables_error_fetching_data", "Error fetching data", "Ralat mendapatkan data", "获取数据失败", "取得資料失敗"};
inline constexpr TextRow kMissingPublicKey{"tables_missing_public_key", "Missing public key token", "Token kunci awam tiada", "缺少公钥令牌", "缺少公鑰令牌"};
inline constexpr TextRow kSyncTriggered{"tables_sync_triggered", "Trend Summary Sync Triggered", "Penyegerakan Ringkasan Trend Dicetuskan", "趋势摘要同步已触发", "趨勢摘要同步已觸發"};
inline constexpr TextRow kError{"tables_error", "Error", "Ralat", "错误", "錯誤"};
inline constexpr TextRow kSearchCriteria{"tables_search_criteria", "Search criteria...", "Kriteria carian...", "搜索标准...", "搜尋條件..."};
inline constexpr TextRow kSearch{"tables_search", "Search", "Cari", "搜索", "搜尋"};
// Both Chinese forms happen to be the same characters; the last place is filled all the same, as
// every row carries all four texts.
inline constexpr TextRow kClear{"tables_clear", "Clear", "Kosongkan", "清除", "清除"};
inline constexpr TextRow kHome{"tables_home", "Home", "Laman utama", "首页", "首頁"};
// tableRowTitle puts this after the table's label and a space, so it has to read well as the last
// word of a title.
inline constexpr TextRow kDetails{"tables_details", "Details", "Butiran", "详情", "詳情"};
inline constexpr TextRow kNoDataFound{"tables_no_data", "No data found", "Tiada data ditemui", "未找到数据", "未找到資料"};
// Used as the start of a longer message: the row details append ": " and the localized error, so
// it carries no closing punctuation of its own.
inline constexpr TextRow kErrorFetchingDetails{"tables_error_fetching_details", "Error fetching details", "Ralat mendapatkan butiran", "获取详情失败", "取得詳情失敗"};
inline constexpr TextRow kCopy{"tables_copy", "Copy", "Salin", "复制", "複製"};
inline constexpr TextRow kClose{"tables_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kCopied{"tables_copied", "Copied to clipboard", "Disalin ke papan klip", "已复制到剪贴板", "已複製到剪貼簿"};
inline constexpr TextRow kScannerSignals{"tables_scanner_signals", "Scanner Signals", "Isyarat Pengimbas", "扫描信号", "掃描信號"};
// clang-format on

}  // namespace trend::tables::table_texts
