/*
 * Defines constant text rows, each a lookup key followed by its wording in English, Malay,
 * Simplified Chinese and Traditional Chinese, in that fixed order. The rows are inline constexpr,
 * so the files that include the header share one object per row and kAll can hold their addresses
 * at compile time. kAll gathers the 33 rows so that code can walk them without naming each one. A
 * new row has to be added there as well and the array size raised with it: too small a size does
 * not compile, while too large a one leaves null pointers at the end.
 */
#pragma once
// The profit-and-loss report's own words in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace strategy::pnl_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"pnl_analysis_title", "PnL analysis", "Analisis untung rugi", "盈亏分析", "盈虧分析"};
// The two Chinese wordings are the same here, yet both are given because the position of a string
// in the row decides its language; leaving one out would not make it fall back to the other.
inline constexpr TextRow kBack{"pnl_back", "Back", "Kembali", "返回", "返回"};
inline constexpr TextRow kOpenFullScreen{"pnl_open_full_screen", "Open full screen", "Buka skrin penuh", "全屏打开", "全螢幕開啟"};
inline constexpr TextRow kCustom{"pnl_custom", "Custom", "Tersuai", "自定义", "自訂"};
// The leverage remark in numbers: a gain of 10 USDT on a 1000 USDT position is an ROI of 10% on
// the 100 USDT margin of 10x, and 20% on the 50 USDT margin of 20x, while the gain stays 10 USDT.
inline constexpr TextRow kDisclaimer{"pnl_disclaimer", "Simulated trades only: no fees or funding, and leverage changes the ROI, not the USDT result. Not financial advice.", "Dagangan simulasi sahaja: tiada yuran atau pembiayaan, dan leveraj mengubah ROI, bukan hasil USDT. Bukan nasihat kewangan.", "仅为模拟交易：不含手续费和资金费，杠杆改变的是 ROI，而不是 USDT 结果。不构成投资建议。", "僅為模擬交易：不含手續費和資金費，槓桿改變的是 ROI，而不是 USDT 結果。不構成投資建議。"};
inline constexpr TextRow kTotalPnl{"pnl_total_pnl", "Total PnL", "Jumlah untung rugi", "总盈亏", "總盈虧"};
inline constexpr TextRow kTotalRoi{"pnl_total_roi", "Total ROI", "Jumlah ROI", "总 ROI", "總 ROI"};
inline constexpr TextRow kTrades{"pnl_trades", "Trades", "Dagangan", "交易数", "交易數"};
// Wins come before losses in the four wordings, so a value shown under this label has to keep that
// order.
inline constexpr TextRow kWinsLosses{"pnl_wins_losses", "W / L", "M / K", "胜 / 负", "勝 / 負"};
inline constexpr TextRow kWinRate{"pnl_win_rate", "Win Rate", "Kadar menang", "胜率", "勝率"};
inline constexpr TextRow kProfitFactor{"pnl_profit_factor", "Profit Factor", "Faktor untung", "盈利因子", "獲利因子"};
inline constexpr TextRow kMarginUsed{"pnl_margin_used", "Margin used", "Margin digunakan", "已用保证金", "已用保證金"};
// The key is shorter than the constant's name suggests: a lookup by key needs "pnl_daily", not
// "pnl_daily_pnl".
inline constexpr TextRow kDailyPnl{"pnl_daily", "Daily PnL", "Untung rugi harian", "每日盈亏", "每日盈虧"};
inline constexpr TextRow kToday{"pnl_today", "Today", "Hari ini", "今天", "今天"};
// A full sentence with its own full stop, unlike the short labels around it, so nothing should be
// appended to it.
inline constexpr TextRow kSelectDay{"pnl_select_day", "Select a day to see its trades.", "Pilih satu hari untuk melihat dagangannya.", "选择一天查看当天的交易。", "選擇一天查看當天的交易。"};
inline constexpr TextRow kAllClosed{"pnl_all_closed", "All closed trades", "Semua dagangan ditutup", "全部已平仓交易", "全部已平倉交易"};
inline constexpr TextRow kNoClosed{"pnl_no_closed", "No closed simulated trades in this range.", "Tiada dagangan simulasi ditutup dalam julat ini.", "此范围内没有已平仓的模拟交易。", "此範圍內沒有已平倉的模擬交易。"};
// Malay keeps the English trading words for both sides, here and in kShort; the equal strings are
// not a gap in the translation.
inline constexpr TextRow kLong{"pnl_long", "Long", "Long", "做多", "做多"};
inline constexpr TextRow kShort{"pnl_short", "Short", "Short", "做空", "做空"};
// Cross and Isolated are the two margin modes of a futures position, so the pair should be
// translated together.
inline constexpr TextRow kCross{"pnl_cross", "Cross", "Silang", "全仓", "全倉"};
inline constexpr TextRow kIsolated{"pnl_isolated", "Isolated", "Terasing", "逐仓", "逐倉"};
inline constexpr TextRow kPoints{"pnl_points", "Points", "Mata", "点数", "點數"};
inline constexpr TextRow kRoi{"pnl_roi", "ROI", "ROI", "ROI", "ROI"};
// {error} is a placeholder to be filled with the failure's text. It is found by its name, so the
// braces and the word inside stay untranslated and identical in the four wordings.
inline constexpr TextRow kLoadError{"pnl_load_error", "Error loading daily report: {error}", "Ralat memuatkan laporan harian: {error}", "加载每日报告出错：{error}", "載入每日報告出錯：{error}"};
inline constexpr TextRow kRetry{"pnl_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kDownload{"pnl_download", "Download", "Muat turun", "下载", "下載"};
// A format name with its file extension reads the same in each language; the row still exists so
// that the menu entry is looked up like the others.
inline constexpr TextRow kExcel{"pnl_excel", "Excel (.xlsx)", "Excel (.xlsx)", "Excel (.xlsx)", "Excel (.xlsx)"};
inline constexpr TextRow kCsv{"pnl_csv", "CSV (.csv)", "CSV (.csv)", "CSV (.csv)", "CSV (.csv)"};
// Carries the same {error} placeholder as kLoadError, under the same rule.
inline constexpr TextRow kDownloadFailed{"pnl_download_failed", "Could not download the report: {error}", "Tidak dapat memuat turun laporan: {error}", "无法下载报告：{error}", "無法下載報告：{error}"};
inline constexpr TextRow kStrategyTrades{"pnl_strategy_trades", "Strategy Trades", "Dagangan Strategi", "策略交易", "策略交易"};
inline constexpr TextRow kPickRange{"pnl_pick_range", "Pick a date range", "Pilih julat tarikh", "选择日期范围", "選擇日期範圍"};
inline constexpr TextRow kPreviousMonth{"pnl_previous_month", "Previous month", "Bulan sebelumnya", "上个月", "上個月"};
inline constexpr TextRow kNextMonth{"pnl_next_month", "Next month", "Bulan berikutnya", "下个月", "下個月"};
// clang-format on

inline constexpr std::array<const TextRow*, 33> kAll = {&kTitle,
                                                        &kBack,
                                                        &kOpenFullScreen,
                                                        &kCustom,
                                                        &kDisclaimer,
                                                        &kTotalPnl,
                                                        &kTotalRoi,
                                                        &kTrades,
                                                        &kWinsLosses,
                                                        &kWinRate,
                                                        &kProfitFactor,
                                                        &kMarginUsed,
                                                        &kDailyPnl,
                                                        &kToday,
                                                        &kSelectDay,
                                                        &kAllClosed,
                                                        &kNoClosed,
                                                        &kLong,
                                                        &kShort,
                                                        &kCross,
                                                        &kIsolated,
                                                        &kPoints,
                                                        &kRoi,
                                                        &kLoadError,
                                                        &kRetry,
                                                        &kDownload,
                                                        &kExcel,
                                                        &kCsv,
                                                        &kDownloadFailed,
                                                        &kStrategyTrades,
                                                        &kPickRange,
                                                        &kPreviousMonth,
                                                        &kNextMonth};

}  // namespace strategy::pnl_texts
