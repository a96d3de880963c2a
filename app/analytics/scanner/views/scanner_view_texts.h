/*
 * Supplies the translated labels and help text of the scanner views as compile-time constants, so
 * using one needs no set-up. Each row holds a text key, then the English, Malay, Simplified
 * Chinese and Traditional Chinese forms in that order; two forms swapped by mistake still compile
 * but show the wrong language. kAllTexts at the end lists the rows again by address, so a new row
 * has to be added in both places or code walking the list will not meet it. kNow carries its own
 * separator: a colon and a space in English and Malay, a full-width colon without a space in
 * Chinese.
 */
#pragma once
// The words of the Scanner Intelligence views (Summary, Scanner Confluence, Outcomes and
// Opportunity Funnel) in the four languages. The direction words come from macd's
// localizeDirection; the separators and "%" are the same in every language and stay in code.

#include "common/texts/text_row.h"

namespace scanner::view_texts {

using ::texts::TextRow;

// clang-format off
// View labels.
inline constexpr TextRow kSummary{"scanner_view_summary", "Summary", "Ringkasan", "汇总", "摘要"};
// Malay uses "Keselarasan" both here and in kMultiTimeframe, while the Chinese forms use different
// words for the two (汇合确认 here, 共振 there), so neither row can be derived from the other.
inline constexpr TextRow kConfluence{"scanner_view_confluence", "Scanner Confluence", "Keselarasan Pengimbas", "扫描器汇合确认", "掃描器匯合確認"};
inline constexpr TextRow kOutcomes{"scanner_view_outcomes", "Outcomes", "Hasil", "结果分析", "結果分析"};
inline constexpr TextRow kFunnel{"scanner_view_funnel", "Opportunity Funnel", "Corong Peluang", "机会漏斗", "機會漏斗"};
// The Summary.
inline constexpr TextRow kNow{"scanner_leaders_now", "Now: ", "Kini: ", "当前：", "目前："};
inline constexpr TextRow kLatestObservation{"scanner_leaders_latest_observation", "Latest observation", "Pemerhatian terkini", "最新观测", "最新觀測"};
// The Traditional form is worded for itself ("confidence score"), not converted character by
// character from the Simplified one. kSummary, kNow and kNoRecentData differ in the same way, so a
// script conversion must not replace the last column.
inline constexpr TextRow kConfidence{"scanner_leaders_confidence", "Confidence", "Keyakinan", "置信度", "信心分數"};
// kLeadersExplanation quotes this label and kDirectionChanges in all four languages to define
// them; a new wording here has to be made there as well.
inline constexpr TextRow kStability{"scanner_leaders_stability", "Stability", "Kestabilan", "稳定度", "穩定度"};
inline constexpr TextRow kDirectionChanges{"scanner_leaders_direction_changes", "Direction changes", "Perubahan arah", "方向变化", "方向變化"};
inline constexpr TextRow kScannerEvents{"scanner_leaders_events", "Scanner events", "Peristiwa pengimbas", "扫描器事件", "掃描器事件"};
inline constexpr TextRow kEarlyWarnings{"scanner_early_warnings", "Early warnings", "Amaran awal", "早期预警", "早期預警"};
// The Chinese forms add the word "signal", 信号 in Simplified and 訊號 in Traditional, the same pair
// kLeadersExplanation uses for Signal Replay.
inline constexpr TextRow kBreakouts{"scanner_breakouts", "Breakouts", "Penembusan", "突破信号", "突破訊號"};
// This row and kFailed name only the state. kConfirmedBreakout and kFailedBreakouts name the
// breakout too, so the pairs are not interchangeable where nothing beside the label says what was
// confirmed.
inline constexpr TextRow kConfirmed{"scanner_leaders_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
inline constexpr TextRow kFailed{"scanner_leaders_failed", "Failed", "Gagal", "失败", "失敗"};
// Says "this side" without naming it, so the one sentence fits the bullish and the bearish list
// and has no placeholder to fill.
inline constexpr TextRow kLeadersEmpty{"scanner_leaders_empty", "No symbol on this side in the selected window.", "Tiada simbol di pihak ini dalam tetingkap yang dipilih.", "所选时间窗内此方向没有币种。", "所選時間窗內此方向沒有幣種。"};
// Quotes other labels word for word: the "Now:" badge of kNow, the view name of kConfluence,
// kStability and kDirectionChanges. Renaming one of those in any language leaves this text
// pointing at a word the user no longer sees, so change them together.
inline constexpr TextRow kLeadersExplanation{"scanner_leaders_explanation",
    "One row per symbol from the scanner's readings on the selected timeframe and window. Top Bullish and Top Bearish follow the sort in Filter and sort (Opportunity: most confirmed breakouts first). Stability is how steadily the scanner kept one direction; Direction changes counts its flips. These are scanner labels, not price outcomes. Tap a row to open it in Signal Replay. A \"Now:\" badge means the latest reading has already turned to the other side (as in Scanner Confluence).",
    "Satu baris bagi setiap simbol daripada bacaan pengimbas pada rangka masa dan tetingkap yang dipilih. Menaik Teratas dan Menurun Teratas mengikut susunan dalam Tapis dan susun (Peluang: paling banyak penembusan disahkan dahulu). Kestabilan ialah sejauh mana pengimbas kekal pada satu arah; Perubahan arah mengira pertukarannya. Ini label pengimbas, bukan hasil harga. Ketik satu baris untuk membukanya dalam Main Semula Isyarat. Lencana \"Kini:\" bermaksud bacaan terkini sudah beralih ke pihak lawan (seperti dalam Keselarasan Pengimbas).",
    "每个币种一行，来自扫描器在所选时间周期和时间窗内的读数。看涨榜和看跌榜按“筛选和排序”中的排序排列（机会：确认突破最多者在前）。稳定度表示扫描器保持同一方向的稳定程度；方向变化统计其翻转次数。这些是扫描器标签，而非价格结果。点按一行即可在信号回放中打开。“当前：”标记表示最新读数已转向另一方（与扫描器汇合确认相同）。",
    "每個幣種一行，來自掃描器在所選時間週期和時間窗內的讀數。看漲榜和看跌榜依「篩選和排序」中的排序排列（機會：確認突破最多者在前）。穩定度表示掃描器維持同一方向的穩定程度；方向變化統計其翻轉次數。這些是掃描器標籤，而非價格結果。點按一行即可在訊號回放中開啟。「目前：」標記表示最新讀數已轉向另一方（與掃描器匯合確認相同）。"};
// Scanner Confluence.
inline constexpr TextRow kMultiTimeframe{"scanner_confluence_heading", "Multi-timeframe confluence", "Keselarasan berbilang rangka masa", "多时间周期共振", "多時間週期共振"};
// The key prefix here and in kNoRecentData is scanner_views_, in the plural, while the view labels
// above use scanner_view_.
inline constexpr TextRow kAll{"scanner_views_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kEarly{"scanner_confluence_early", "Early", "Awal", "早期", "早期"};
inline constexpr TextRow kNoRecentData{"scanner_views_no_recent_data", "No recent data", "Tiada data terkini", "暂无近期数据", "暫無近期資料"};
// Outcomes.
inline constexpr TextRow kSamples{"scanner_outcomes_samples", "Samples", "Sampel", "样本数", "樣本數"};
// English and Malay say just "success", but both Chinese forms say "success rate", so the label
// fits a share and not a count of successes.
inline constexpr TextRow kSuccess{"scanner_outcomes_success", "Success", "Kejayaan", "成功率", "成功率"};
inline constexpr TextRow kAverageReturn{"scanner_outcomes_average_return", "Average return", "Purata pulangan", "平均回报", "平均回報"};
inline constexpr TextRow kWorkspaceTrades{"scanner_outcomes_trades", "Workspace trades", "Dagangan ruang kerja", "工作区交易", "工作區交易"};
// The state of a trade still held, not the command to open one: the Chinese forms mean "holding a
// position", so the row cannot label a button.
inline constexpr TextRow kOpenTrade{"scanner_outcomes_open", "Open", "Terbuka", "持仓中", "持倉中"};
// Opportunity Funnel.
inline constexpr TextRow kBreakoutWatch{"scanner_funnel_watch", "Breakout watch", "Pemerhatian penembusan", "突破观察", "突破觀察"};
inline constexpr TextRow kConfirmedBreakout{"scanner_funnel_confirmed", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"};
inline constexpr TextRow kFailedBreakouts{"scanner_funnel_failed", "Failed breakouts", "Penembusan gagal", "失败突破", "失敗突破"};
// The Chinese forms mean "traded instrument", whereas kLeadersEmpty and kLeadersExplanation speak
// of coins (币种, 幣種) for the same English word.
inline constexpr TextRow kSymbols{"scanner_funnel_symbols", "Symbols", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kEvents{"scanner_funnel_events", "Events", "Peristiwa", "事件", "事件"};
// This row and kBearish are texts of their own under funnel keys, apart from the direction words
// that localizeDirection gives.
inline constexpr TextRow kBullish{"scanner_funnel_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"scanner_funnel_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kPostBreakout{"scanner_funnel_post_breakout", "Post-breakout performance", "Prestasi selepas penembusan", "突破后表现", "突破後表現"};
// clang-format on

inline constexpr const TextRow* kAllTexts[] = {&kSummary,
                                               &kConfluence,
                                               &kOutcomes,
                                               &kFunnel,
                                               &kNow,
                                               &kLatestObservation,
                                               &kConfidence,
                                               &kStability,
                                               &kDirectionChanges,
                                               &kScannerEvents,
                                               &kEarlyWarnings,
                                               &kBreakouts,
                                               &kConfirmed,
                                               &kFailed,
                                               &kLeadersEmpty,
                                               &kLeadersExplanation,
                                               &kMultiTimeframe,
                                               &kAll,
                                               &kEarly,
                                               &kNoRecentData,
                                               &kSamples,
                                               &kSuccess,
                                               &kAverageReturn,
                                               &kWorkspaceTrades,
                                               &kOpenTrade,
                                               &kBreakoutWatch,
                                               &kConfirmedBreakout,
                                               &kFailedBreakouts,
                                               &kSymbols,
                                               &kEvents,
                                               &kBullish,
                                               &kBearish,
                                               &kPostBreakout};

}  // namespace scanner::view_texts
