/*
 * Gives the signals card its display words as compile-time rows, each a text key followed by the
 * English, Malay, Simplified Chinese and Traditional Chinese wording. The order of the four
 * wordings carries the meaning, since nothing in a row names its language. Keys start with
 * "strategy_signals_", which keeps them apart from rows of the same constant name among the trade
 * texts, such as kSymbol and kRefresh. A placeholder in braces is spelled alike in all four
 * wordings and has to stay so when a translation changes.
 */
#pragma once
// The Strategic Opportunity Insights card's own words in the four languages.

#include "common/texts/text_row.h"

namespace strategy::signals_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kMega{"strategy_signals_mega", "MEGA", "MEGA", "MEGA", "MEGA"};
inline constexpr TextRow kSuper{"strategy_signals_super", "Super", "Super", "超级", "超級"};
inline constexpr TextRow kUpcoming{"strategy_signals_upcoming", "Up Coming", "Akan Datang", "即将出现", "即將出現"};
inline constexpr TextRow kOpportunities{"strategy_signals_opportunities", "Opportunities", "Peluang", "机会", "機會"};
inline constexpr TextRow kBullish{"strategy_signals_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"strategy_signals_bearish", "Bearish", "Menurun", "看跌", "看跌"};
// MIXED is a value of the direction setting; a signal's own direction reads BULLISH, BEARISH or
// NEUTRAL.
inline constexpr TextRow kMixed{"strategy_signals_mixed", "Mixed", "Bercampur", "混合", "混合"};
inline constexpr TextRow kConfirmedSetup{"strategy_signals_confirmed_setup", "Confirmed setup", "Persediaan disahkan", "已确认形态", "已確認形態"};
inline constexpr TextRow kStrongest{"strategy_signals_strongest", "Strongest", "Terkuat", "最强", "最強"};
inline constexpr TextRow kNewest{"strategy_signals_newest", "Newest", "Terbaru", "最新", "最新"};
inline constexpr TextRow kFilterAndSort{"strategy_signals_filter_and_sort", "Filter and sort", "Tapis dan isih", "筛选与排序", "篩選與排序"};
// A single row here, whereas strategy_texts uses the name kAll for its table of rows.
inline constexpr TextRow kAll{"strategy_signals_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kSymbol{"strategy_signals_symbol", "Symbol", "Simbol", "交易对", "交易對"};
inline constexpr TextRow kSortBy{"strategy_signals_sort_by", "Sort by", "Isih mengikut", "排序方式", "排序方式"};
inline constexpr TextRow kMinimumStrength{"strategy_signals_minimum_strength", "Minimum strength", "Kekuatan minimum", "最低强度", "最低強度"};
// The count goes in as a bare number: 3 gives "3 MEGA opportunities need your attention". The
// English is plural for 1 as well. A megaBanner of 0 means no banner, so 0 isn't meant to reach
// this row.
inline constexpr TextRow kMegaBanner{"strategy_signals_mega_banner", "{count} MEGA opportunities need your attention", "{count} peluang MEGA memerlukan perhatian anda", "有 {count} 个 MEGA 机会需要关注", "有 {count} 個 MEGA 機會需要關注"};
// Speaks of signals that exist but were filtered out; kNoFresh speaks of there being none.
inline constexpr TextRow kNoMatch{"strategy_signals_no_match", "No signals match the selected filters", "Tiada isyarat sepadan dengan penapis yang dipilih", "没有符合所选筛选条件的信号", "沒有符合所選篩選條件的訊號"};
inline constexpr TextRow kNoFresh{"strategy_signals_no_fresh", "No fresh strategy signals", "Tiada isyarat strategi baharu", "暂无新的策略信号", "暫無新的策略訊號"};
inline constexpr TextRow kUnableToLoad{"strategy_signals_unable_to_load", "Unable to load Strategic Opportunity Insights", "Tidak dapat memuatkan Pandangan Peluang Strategik", "无法加载战略机会洞察", "無法載入策略機會洞察"};
inline constexpr TextRow kRefresh{"strategy_signals_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kStretched{"strategy_signals_stretched", "Stretched", "Terlanjur", "过度延伸", "過度延伸"};
// The limits are plain text in all four wordings, not filled in, so a changed limit means editing
// each one. They aren't symmetric: 80 itself counts as stretched, 30 itself doesn't.
inline constexpr TextRow kStretchedHint{"strategy_signals_stretched_hint", "RSI at 80 or above (bullish) or below 30 (bearish): the move may already be extended.", "RSI pada 80 atau lebih (menaik) atau di bawah 30 (menurun): pergerakan mungkin sudah terlanjur.", "RSI 达到 80 或以上（看涨）或低于 30（看跌）：行情可能已过度延伸。", "RSI 達到 80 或以上（看漲）或低於 30（看跌）：行情可能已過度延伸。"};
inline constexpr TextRow kConfidence{"strategy_signals_confidence", "Confidence", "Keyakinan", "置信度", "信心度"};
inline constexpr TextRow kSignalStrength{"strategy_signals_signal_strength", "Signal strength", "Kekuatan isyarat", "信号强度", "訊號強度"};
inline constexpr TextRow kPipeline{"strategy_signals_pipeline", "Confirmation pipeline", "Saluran pengesahan", "确认流程", "確認流程"};
inline constexpr TextRow kEarlySignal{"strategy_signals_early_signal", "Early Signal", "Isyarat Awal", "早期信号", "早期訊號"};
inline constexpr TextRow kScanner{"strategy_signals_scanner", "Scanner", "Pengimbas", "扫描器", "掃描器"};
inline constexpr TextRow kConfirmed{"strategy_signals_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
inline constexpr TextRow kEvidence{"strategy_signals_evidence", "Confluence evidence", "Bukti pertemuan", "共振证据", "共振證據"};
// The leading space and dot are part of the wording, so it can follow an RSI text directly;
// trimming it would run the two together. The same holds for kCrossedBefore.
inline constexpr TextRow kCrossedNow{"strategy_signals_crossed_now", " · crossed 50 on this candle", " · melintasi 50 pada lilin ini", " · 本根K线穿越 50", " · 本根K線穿越 50"};
inline constexpr TextRow kCrossedBefore{"strategy_signals_crossed_before", " · crossed 50 on the previous candle", " · melintasi 50 pada lilin sebelumnya", " · 上一根K线穿越 50", " · 上一根K線穿越 50"};
inline constexpr TextRow kScannerTime{"strategy_signals_scanner_time", "Scanner Time", "Masa Pengimbas", "扫描时间", "掃描時間"};
inline constexpr TextRow kHtfTime{"strategy_signals_htf_time", "HTF Time", "Masa HTF", "HTF 时间", "HTF 時間"};
// clang-format on

}  // namespace strategy::signals_texts
