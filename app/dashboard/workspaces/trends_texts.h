/*
 * Holds the workspace's wording as compile-time rows, each a lookup key followed by the English,
 * Malay, Simplified Chinese and Traditional Chinese forms in that fixed order. The rows that end
 * in true are those whose two Chinese forms are identical. kAll gathers pointers to rows so that
 * code can walk them as one list; a new row does not join it by itself. The rows are constants
 * with no state, so they can be read from anywhere.
 */
#pragma once
// The texts of the Trends Info workspace in the four languages: its tabs' and picker's words,
// Today's PnL card and the open trades card. The tab titles "Trends Info", "Open Trades
// (Simulated)" and "Today's PnL" are the sections' own titles (home_texts.h).

#include "common/texts/text_row.h"

namespace dashboard::trends_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kSelectAnalysisView{"trends_select_analysis_view", "Select Analysis View", "Pilih Paparan Analisis", "选择分析视图", "選擇分析檢視"};
// {table} has to stay spelled the same in all four forms, since a translated placeholder name
// would no longer match the value given for it.
inline constexpr TextRow kTablePending{"trends_table_pending", "The table view of {table} is coming in a later version.", "Paparan jadual {table} akan datang dalam versi akan datang.", "{table} 的表格视图将在后续版本中提供。", "{table} 的表格檢視將在後續版本中提供。"};
inline constexpr TextRow kViewReport{"todays_pnl_view_report", "View report", "Lihat laporan", "查看报告", "查看報告"};
// This row and the next are the two labels of one toggle: showing is offered while the values are
// masked, hiding while they are visible.
inline constexpr TextRow kShowTotalPnl{"todays_pnl_show", "Show Total PnL", "Tunjukkan Jumlah PnL", "显示总盈亏", "顯示總盈虧"};
inline constexpr TextRow kHideTotalPnl{"todays_pnl_hide", "Hide Total PnL", "Sembunyikan Jumlah PnL", "隐藏总盈亏", "隱藏總盈虧"};
// The 7 is written into each form, so a different period needs new wording in all four languages
// as well as another day count for periodTotals.
inline constexpr TextRow kWeekPnl{"todays_pnl_7_day", "7-day PnL", "Untung rugi 7 hari", "7日盈亏", "7日盈虧"};
// As with the 7-day row, the 30 is part of the wording and has to agree with the number of days
// summed.
inline constexpr TextRow kMonthPnl{"todays_pnl_30_day", "30-day PnL", "Untung rugi 30 hari", "30日盈亏", "30日盈虧"};
// English and Malay share the abbreviation, and both Chinese forms are the same word, hence the
// closing true.
inline constexpr TextRow kRoiWord{"todays_pnl_roi", "ROI", "ROI", "收益率", "收益率", true};
// The Chinese forms say "number of trades", so the word suits a count and not a heading over a
// list of trades.
inline constexpr TextRow kTradesWord{"todays_pnl_trades", "Trades", "Dagangan", "交易次数", "交易次數"};
inline constexpr TextRow kPnlReport{"pnl_report_title", "PnL report", "Laporan untung rugi", "盈亏报告", "盈虧報告"};
inline constexpr TextRow kPnlReportPending{"pnl_report_pending", "The full profit-and-loss report is coming in a later version.", "Laporan penuh untung rugi akan datang dalam versi akan datang.", "完整的盈亏报告将在后续版本中提供。", "完整的盈虧報告將在後續版本中提供。"};
inline constexpr TextRow kNoOpenTradesFound{"open_trades_none_found", "No open trades found", "Tiada dagangan terbuka ditemui", "未找到未平仓交易", "未找到未平倉交易"};
// This row and the next name the two values of OpenTradesSource, Company and Smc; a third source
// would need its own row.
inline constexpr TextRow kCompanyTrades{"open_trades_source_company", "Company trades", "Dagangan syarikat", "公司交易", "公司交易", true};
inline constexpr TextRow kSmcSetup{"open_trades_source_smc", "SMC setup", "Persediaan SMC", "SMC 设置", "SMC 設定"};
// The sentence carries two statements, that no order reaches an exchange and that this is not
// financial advice. Both have to survive in each language when the wording changes.
inline constexpr TextRow kSimulatedOnly{"open_trades_simulated_only", "Simulated trades only — no orders are sent to any exchange. Not financial advice; trade at your own risk.", "Dagangan simulasi sahaja — tiada pesanan dihantar ke mana-mana bursa. Bukan nasihat kewangan; berdagang atas risiko sendiri.", "仅为模拟交易——不会向任何交易所发送订单。不构成投资建议；交易风险自负。", "僅為模擬交易——不會向任何交易所發送訂單。不構成投資建議；交易風險自負。"};
inline constexpr TextRow kPlaceTrade{"open_trades_place_trade", "Place Trade", "Buat Dagangan", "下单", "下單"};
inline constexpr TextRow kTradeListing{"open_trades_trade_listing", "Trade Listing", "Senarai Dagangan", "交易列表", "交易列表", true};
inline constexpr TextRow kPlaceTradePending{"open_trades_place_pending", "The simulated trade form is coming in a later version.", "Borang dagangan simulasi akan datang dalam versi akan datang.", "模拟交易表单将在后续版本中提供。", "模擬交易表單將在後續版本中提供。"};
inline constexpr TextRow kTradeListingPending{"open_trades_listing_pending", "The listing of simulated trades is coming in a later version.", "Senarai dagangan simulasi akan datang dalam versi akan datang.", "模拟交易列表将在后续版本中提供。", "模擬交易列表將在後續版本中提供。"};
// {id} takes the trade's id; Chinese keeps the space before it, so the form reads "交易 42" for id
// 42.
inline constexpr TextRow kTradeRecord{"open_trades_record", "Trade {id}", "Dagangan {id}", "交易 {id}", "交易 {id}", true};
inline constexpr TextRow kTradeRecordPending{"open_trades_record_pending", "The stored record of this trade is coming in a later version.", "Rekod tersimpan dagangan ini akan datang dalam versi akan datang.", "此交易的存储记录将在后续版本中提供。", "此交易的儲存紀錄將在後續版本中提供。"};
inline constexpr TextRow kSmcBookPending{"smc_book_pending", "The SMC trade book is coming in a later version.", "Buku dagangan SMC akan datang dalam versi akan datang.", "SMC 交易簿将在后续版本中提供。", "SMC 交易簿將在後續版本中提供。"};
// Unlike the row above, which announces a view still to come, this one reports a load that failed.
inline constexpr TextRow kSmcBookFailed{"smc_book_failed", "Error loading the SMC trade book", "Ralat memuatkan buku dagangan SMC", "加载 SMC 交易簿失败", "載入 SMC 交易簿失敗"};
// The wording for trades that isPremiumTrade accepts, those without a signal candle time.
inline constexpr TextRow kPremiumTrade{"open_trades_premium", "Premium Trade", "Dagangan Premium", "高级交易", "高級交易"};
// Describes the manage action, which canManageTrades limits to certain members.
inline constexpr TextRow kEditOrClose{"open_trades_edit_or_close", "Edit or close this trade", "Sunting atau tutup dagangan ini", "编辑或平仓此交易", "編輯或平倉此交易"};
inline constexpr TextRow kManagePending{"open_trades_manage_pending", "Editing and closing trades is coming in a later version.", "Menyunting dan menutup dagangan akan datang dalam versi akan datang.", "编辑和平仓交易将在后续版本中提供。", "編輯和平倉交易將在後續版本中提供。"};
inline constexpr TextRow kClose{"trade_dialog_close", "Close", "Tutup", "关闭", "關閉"};
// clang-format on

inline constexpr const TextRow* kAll[] = {
    &kSelectAnalysisView,
    &kTablePending,
    &kViewReport,
    &kShowTotalPnl,
    &kHideTotalPnl,
    &kWeekPnl,
    &kMonthPnl,
    &kRoiWord,
    &kTradesWord,
    &kPnlReport,
    &kPnlReportPending,
    &kNoOpenTradesFound,
    &kCompanyTrades,
    &kSmcSetup,
    &kSimulatedOnly,
    &kPlaceTrade,
    &kTradeListing,
    &kPlaceTradePending,
    &kTradeListingPending,
    &kTradeRecord,
    &kTradeRecordPending,
    &kSmcBookPending,
    &kSmcBookFailed,
    &kClose,
};

}  // namespace dashboard::trends_texts
