/*
 * Holds the card's wording as compile-time rows, each a text key followed by English, Malay,
 * Simplified Chinese and Traditional Chinese. The order is positional, so swapping two strings
 * compiles and shows the wrong language. Code picks a row by its constant and a language by
 * TextRow. Placeholder names have to be spelled the same in all four texts of a row, because
 * values are filled in by name.
 */
#pragma once
// The MACD Shadow Books card's texts in the four languages: the frame, the two tables, the
// header, the trade rows, the exit reasons and the pager. Templates hold {n}, {first}, {last},
// {total} or {sl} where the value goes.

#include "common/texts/text_row.h"

namespace macd::shadow_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"shadow_title", "MACD Shadow Books", "Buku Bayangan MACD", "MACD 影子账本", "MACD 影子帳本"};
inline constexpr TextRow kSubtitle{"shadow_subtitle", "Paper trades for every enabled preset, compared against the live pair's own book.", "Dagangan kertas untuk setiap pratetap yang didayakan, dibandingkan dengan buku pasangan langsung sendiri.", "每个已启用预设的模拟交易，与实盘交易对自己的账本对比。", "每個已啟用預設的模擬交易，與實盤交易對自己的帳本對比。"};
// The two Chinese texts can differ in wording and not just in script, as here, so one cannot be
// produced from the other by converting characters.
inline constexpr TextRow kRefresh{"shadow_refresh", "Refresh", "Segar Semula", "刷新", "重新整理"};
inline constexpr TextRow kRetry{"shadow_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kLiveBooks{"shadow_live_books", "Live books", "Buku langsung", "实盘账本", "實盤帳本"};
inline constexpr TextRow kLiveBadge{"shadow_live_badge", "Live", "Langsung", "实盘", "實盤"};
inline constexpr TextRow kNotRunning{"shadow_not_running", "Not running", "Tidak berjalan", "未运行", "未執行"};
inline constexpr TextRow kDetails{"shadow_details", "Details", "Butiran", "详情", "詳情"};
// The 40 days are written out in each language and are not a placeholder, so a change means
// editing four strings.
inline constexpr TextRow kWholeRecord{"shadow_whole_record", "Counts every trade since the book started, whatever period is chosen: its trades last about 40 days.", "Mengira setiap dagangan sejak buku bermula, apa jua tempoh yang dipilih: dagangannya berlangsung kira-kira 40 hari.", "无论选择哪个时段，都计入账本开始以来的每笔交易：其交易约持续 40 天。", "無論選擇哪個時段，都計入帳本開始以來的每筆交易：其交易約持續 40 天。"};
inline constexpr TextRow kShowBookTrades{"shadow_show_book_trades", "Show this book's trades", "Tunjukkan dagangan buku ini", "显示此账本的交易", "顯示此帳本的交易"};
// Two different empty states: this one speaks of filters that hide everything, the next of a time
// window that holds no trades.
inline constexpr TextRow kNoRowsMatch{"shadow_no_rows_match", "No rows match these filters.", "Tiada baris sepadan dengan penapis ini.", "没有符合这些筛选条件的行。", "沒有符合這些篩選條件的列。"};
inline constexpr TextRow kNoTradesYet{"shadow_no_trades_yet", "No shadow trades in this window yet.", "Belum ada dagangan bayangan dalam tempoh ini.", "此时段内尚无影子交易。", "此時段內尚無影子交易。"};

// The rows from here to kColLateness follow the order of the book columns 0 to 11 in
// shadowSortValue. Keeping them aligned makes it easier to check that a heading sits above the
// value it sorts by.
inline constexpr TextRow kColBook{"shadow_col_book", "Book", "Buku", "账本", "帳本"};
inline constexpr TextRow kColProfiles{"shadow_col_profiles", "Profiles", "Profil", "个人资料", "個人資料"};
inline constexpr TextRow kColTrades{"shadow_col_trades", "Trades", "Dagangan", "交易", "交易"};
inline constexpr TextRow kColOpen{"shadow_col_open", "Open", "Terbuka", "持仓中", "持倉中"};
inline constexpr TextRow kColClosed{"shadow_col_closed", "Closed", "Ditutup", "已平仓", "已平倉"};
// The heading says total, and the matching sort field "wins" is a count of trades, not an amount
// won; the same goes for losses.
inline constexpr TextRow kColWins{"shadow_col_wins", "Total Win", "Jumlah Menang", "总盈利次数", "總盈利次數"};
inline constexpr TextRow kColLosses{"shadow_col_losses", "Total Loss", "Jumlah Kalah", "总亏损次数", "總虧損次數"};
inline constexpr TextRow kColWinRate{"shadow_col_win_rate", "Win rate", "Kadar menang", "胜率", "勝率"};
inline constexpr TextRow kColNetR{"shadow_col_net_r", "Net R", "R bersih", "净 R", "淨 R"};
inline constexpr TextRow kColAvgR{"shadow_col_avg_r", "Avg R", "Purata R", "平均 R", "平均 R"};
inline constexpr TextRow kColNetRAfterCosts{"shadow_col_net_r_after_costs", "Net R after costs", "R bersih selepas kos", "扣除成本后净 R", "扣除成本後淨 R"};
inline constexpr TextRow kColLateness{"shadow_col_lateness", "Lateness", "Kelewatan", "滞后", "滯後"};
// Headings for the trade rows. Book and lateness have their texts above, as both kinds of row
// carry those columns.
inline constexpr TextRow kColSymbol{"shadow_col_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kColTimeframe{"shadow_col_timeframe", "Timeframe", "Rangka masa", "时间周期", "時間週期"};
inline constexpr TextRow kColDirection{"shadow_col_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kColEntryTime{"shadow_col_entry_time", "Entry Time", "Masa Masuk", "入场时间", "進場時間"};
inline constexpr TextRow kColEntryPrice{"shadow_col_entry_price", "Entry Price", "Harga Masuk", "入场价格", "進場價格"};
// English and Malay share this word, yet both are written out because each position in the row
// stands for a language.
inline constexpr TextRow kColStatus{"shadow_col_status", "Status", "Status", "状态", "狀態"};
inline constexpr TextRow kColExitPrice{"shadow_col_exit_price", "Exit Price", "Harga Keluar", "出场价格", "出場價格"};
inline constexpr TextRow kColExitTime{"shadow_col_exit_time", "Exit Time", "Masa Keluar", "出场时间", "出場時間"};
inline constexpr TextRow kColExitReason{"shadow_col_exit_reason", "Exit reason", "Sebab keluar", "退出原因", "退出原因"};
inline constexpr TextRow kColResult{"shadow_col_result", "Result (R)", "Hasil (R)", "结果 (R)", "結果 (R)"};

// {sl} takes the stop as it was before the move: with 1.25 the English text reads "Stop moved from
// 1.25".
inline constexpr TextRow kMovedStop{"shadow_moved_stop", "Stop moved from {sl}", "SL dialihkan daripada {sl}", "止损已从 {sl} 移动", "止損已從 {sl} 移動"};
inline constexpr TextRow kExitTakeProfit{"shadow_exit_tp", "Take profit", "Ambil untung", "止盈", "止盈"};
inline constexpr TextRow kExitStopLoss{"shadow_exit_sl", "Stop loss", "Henti rugi", "止损", "止損"};
// Kept apart from kExitStopLoss, so an exit at a trailing stop can be told from one at a plain
// stop loss.
inline constexpr TextRow kExitTrailing{"shadow_exit_trail", "Trailing SL hit", "SL mengekori dicapai", "触及移动止损价", "觸及移動止損價"};
inline constexpr TextRow kExitOppositeSignal{"shadow_exit_opposite_signal", "Opposite signal", "Isyarat bertentangan", "反向信号", "反向訊號"};
inline constexpr TextRow kExitTimeLimit{"shadow_exit_time_limit", "Time limit", "Had masa", "时间限制", "時間限制"};
inline constexpr TextRow kExitFlip{"shadow_exit_flip", "Structure flip", "Struktur berbalik", "结构反转", "結構反轉"};
inline constexpr TextRow kExitOppositeBreakout{"shadow_exit_opposite_breakout", "Opposite breakout", "Penembusan bertentangan", "反向突破", "反向突破"};

// Names for the two lists between which showTrades switches: "books" and "recent_trades".
inline constexpr TextRow kBooksView{"shadow_books_view", "Book performance", "Prestasi buku", "账本表现", "帳本表現"};
inline constexpr TextRow kTradesView{"shadow_trades_view", "Recent shadow trades", "Dagangan bayangan terkini", "最近影子交易", "最近影子交易"};
// The figure 100 is fixed text in all four languages and does not follow the number of rows
// received.
inline constexpr TextRow kTradesViewTip{"shadow_trades_view_tip", "Up to the latest 100 trades in the selected window.", "Sehingga 100 dagangan terkini dalam tempoh yang dipilih.", "所选时段内最多最近 100 笔交易。", "所選時段內最多最近 100 筆交易。"};
inline constexpr TextRow kFilterAndSort{"shadow_filter_and_sort", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kTimeWindow{"shadow_time_window", "Time window", "Tempoh masa", "时间窗口", "時間窗口"};
// The spacing around the number belongs to the text: 7 reads "7d" in English, "7 hari" in Malay
// and "7天" in Chinese.
inline constexpr TextRow kWindowDays{"shadow_window_days", "{n}d", "{n} hari", "{n}天", "{n}天"};
inline constexpr TextRow kAll{"shadow_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kTrigger{"shadow_trigger", "Trigger", "Pencetus", "触发方式", "觸發方式"};
inline constexpr TextRow kScannerMode{"shadow_scanner_mode", "Scanner mode", "Mod pengimbas", "扫描器模式", "掃描器模式"};
inline constexpr TextRow kActive{"shadow_active", "Active", "Aktif", "启用", "啟用"};
inline constexpr TextRow kSearchHint{"shadow_search_hint", "Search criteria...", "Kriteria carian...", "搜索标准...", "搜尋條件..."};
inline constexpr TextRow kClearFilters{"shadow_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};

// The colon is part of the text, full-width in Chinese, so code that shows the label needs no
// punctuation of its own.
inline constexpr TextRow kRowsPerPage{"shadow_rows_per_page", "Rows per page:", "Baris setiap halaman:", "每页行数：", "每頁列數："};
// The positions are meant for reading and so count from 1, while ShadowPage::first counts from 0.
// A page with first = 20 and count = 3 out of 23 corresponds to "21–23 of 23".
inline constexpr TextRow kPageRange{"shadow_page_range", "{first}–{last} of {total}", "{first}–{last} daripada {total}", "第 {first}–{last} 条，共 {total} 条", "第 {first}–{last} 筆，共 {total} 筆"};
inline constexpr TextRow kPreviousPage{"shadow_previous_page", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNextPage{"shadow_next_page", "Next page", "Halaman seterusnya", "下一页", "下一頁"};
// clang-format on

}  // namespace macd::shadow_texts
