/*
 * Defines the card's words as compile-time rows, each a text key followed by its English, Malay,
 * Simplified Chinese and Traditional Chinese wording. The position alone ties a wording to its
 * language, so the order must be the same in each row. Code picks a wording with form(language).
 */
#pragma once
// The Scanner Signals card's words in the four languages: its controls, the trend words and the
// row tooltip's own labels (the column labels come from the shared table).

#include "common/texts/text_row.h"

namespace scanner::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kSignalsTitle{"scanner_signals_title", "Scanner Signals", "Isyarat Pengimbas", "扫描信号", "掃描信號"};
inline constexpr TextRow kSignalsFilterTitle{"scanner_signals_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kSignalsSymbol{"scanner_signals_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kSignalsSortHint{"scanner_signals_sort_hint", "Sort signals by", "Susun isyarat mengikut", "按以下条件排序信号", "按以下條件排序信號"};
inline constexpr TextRow kSignalsBarView{"scanner_signals_bar_view", "Bar chart view", "Paparan carta bar", "柱状图视图", "柱狀圖視圖"};
inline constexpr TextRow kSignalsTableView{"scanner_signals_table_view", "Table view", "Paparan jadual", "表格视图", "表格視圖"};
inline constexpr TextRow kSignalsEmpty{"scanner_signals_empty", "No data available", "Tiada data tersedia", "暂无数据", "暫無資料"};
// Stands for the ALL symbol in filterSummary and for the ALL trend in trendLabel, unless the
// caller of trendLabel passes its own label.
inline constexpr TextRow kSignalsAll{"scanner_signals_all", "All", "Semua", "全部", "全部"};
// The trend words carry no punctuation, because the legend adds a space and a count and the
// tooltip adds a colon.
inline constexpr TextRow kSignalsBullish{"scanner_signals_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kSignalsBearish{"scanner_signals_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kSignalsMixed{"scanner_signals_mixed", "Mixed", "Bercampur", "混合", "混合"};
inline constexpr TextRow kSignalsNeutral{"scanner_signals_neutral", "Neutral", "Neutral", "中性", "中性"};
inline constexpr TextRow kSignalsSamples{"scanner_signals_samples", "Samples", "Bilangan Isyarat", "信号数", "訊號數"};
// The tooltip puts the long and short counts after this one label, told apart by arrows.
inline constexpr TextRow kSignalsEarly{"scanner_signals_early", "Early Signal", "Isyarat Awal", "早期信号", "早期信號"};
// clang-format on

}  // namespace scanner::texts
