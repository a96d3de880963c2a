/*
 * Supplies the wording of the dashboard's data cards as compile-time constants. A row starts with
 * its lookup key, followed by the English, Malay, Simplified Chinese and Traditional Chinese text,
 * in that order. The rows are gathered by address in kAll at the end, so a new row has to be added
 * there too before code that walks the list can find it. Choosing a language and filling in
 * placeholders are left to the code that uses the rows.
 */
#pragma once
// The texts of the dashboard's data cards in the four languages: the Market Brief's frame, its
// lean, its last-visit and alert sections, the trading cards and the full-screen page.

#include "common/texts/text_row.h"

namespace dashboard::data_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTimeframe{"brief_timeframe", "Timeframe", "Rangka masa", "时间周期", "時間週期"};
inline constexpr TextRow kHowsTheMarket{"brief_market_title", "How's the market?", "Bagaimana pasaran?", "市场怎么样？", "市場怎麼樣？"};
inline constexpr TextRow kMostlyBullish{"brief_lean_mostly_bullish", "Mostly bullish", "Kebanyakannya menaik", "大多看涨", "大多看漲"};
// Both leaning rows begin with the wording of kMixed, so a change to that word belongs in all
// three rows.
inline constexpr TextRow kLeaningBullish{"brief_lean_leaning_bullish", "Mixed · leaning bullish", "Bercampur · cenderung menaik", "分化 · 偏看涨", "分化 · 偏看漲"};
inline constexpr TextRow kMostlyBearish{"brief_lean_mostly_bearish", "Mostly bearish", "Kebanyakannya menurun", "大多看跌", "大多看跌"};
inline constexpr TextRow kLeaningBearish{"brief_lean_leaning_bearish", "Mixed · leaning bearish", "Bercampur · cenderung menurun", "分化 · 偏看跌", "分化 · 偏看跌"};
inline constexpr TextRow kMostlyNeutral{"brief_lean_mostly_neutral", "Mostly neutral", "Kebanyakannya neutral", "大多中性", "大多中性"};
inline constexpr TextRow kMixed{"brief_lean_mixed", "Mixed", "Bercampur", "分化", "分化"};
// {change} is a named placeholder and has to survive in each translation. It stands first in
// English and Malay but last in Chinese, so the figure cannot simply be put in front.
inline constexpr TextRow kChangeIn24h{"brief_change_24h", "{change} in 24h", "{change} dalam 24 jam", "24 小时 {change}", "24 小時 {change}"};
inline constexpr TextRow kRecentAlerts{"brief_recent_alerts", "Recent Alerts", "Amaran Terkini", "最新提醒", "最新提醒"};
inline constexpr TextRow kNoRecentAlerts{"brief_no_recent_alerts", "No recent alert activity.", "Tiada aktiviti amaran terkini.", "近期没有提醒活动。", "近期沒有提醒活動。"};
inline constexpr TextRow kAlertHistory{"brief_alert_history", "Alert history", "Sejarah makluman", "提醒历史", "提醒紀錄"};
// The number in the three window keys is a length in minutes: 360 is 6 hours and 1440 is 24 hours.
inline constexpr TextRow kWindow30{"brief_window_30", "30 min", "30 minit", "30 分钟", "30 分鐘"};
inline constexpr TextRow kWindow360{"brief_window_360", "6 hours", "6 jam", "6 小时", "6 小時"};
inline constexpr TextRow kWindow1440{"brief_window_1440", "24 hours", "24 jam", "24 小时", "24 小時"};
inline constexpr TextRow kDailyReportFailed{"daily_report_failed", "Error loading daily report", "Ralat memuatkan laporan harian", "加载每日报告失败", "載入每日報告失敗"};
inline constexpr TextRow kNoOpenTrades{"open_trades_none", "No open trades.", "Tiada dagangan terbuka.", "暂无未平仓交易。", "暫無未平倉交易。"};
inline constexpr TextRow kNoReport{"daily_report_none", "No report yet.", "Belum ada laporan.", "暂无报告。", "暫無報告。"};
inline constexpr TextRow kTablesFailed{"tables_failed", "Error loading tables", "Ralat memuatkan jadual", "加载数据表失败", "載入資料表失敗"};
// clang-format on

inline constexpr const TextRow* kAll[] = {
    &kTimeframe,         &kHowsTheMarket, &kMostlyBullish, &kLeaningBullish, &kMostlyBearish,
    &kLeaningBearish,    &kMostlyNeutral, &kMixed,         &kChangeIn24h,    &kRecentAlerts,
    &kNoRecentAlerts,    &kAlertHistory,  &kWindow30,      &kWindow360,      &kWindow1440,
    &kDailyReportFailed, &kNoOpenTrades,  &kNoReport,      &kTablesFailed,
};

}  // namespace dashboard::data_texts
