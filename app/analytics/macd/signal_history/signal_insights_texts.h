/*
 * Defines the card's captions as constant rows: an identifier, then the text in English, Malay,
 * Simplified Chinese and Traditional Chinese. The chart views hand a row to their l10n object to
 * get the text for the user.
 */
#pragma once
// The MACD Signal Insights card's words in the four languages.

#include "common/texts/text_row.h"

namespace macd::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kBreadthView{"signal_history_breadth", "Market Breadth", "Keluasan Pasaran", "市场广度", "市場廣度"};
// The fields go by position, so two languages swapped by mistake would still compile and show the
// wrong words.
inline constexpr TextRow kSignalsView{"signal_history_signals", "Signal Timeline", "Garis Masa Isyarat", "信号时间线", "信號時間線"};
// This row and the two view rows above also serve as accessible names of the chart widgets, whose
// painted content gives a screen reader no text.
inline constexpr TextRow kMacdView{"signal_history_macd", "MACD Profiles", "Profil MACD", "MACD 配置", "MACD 設定"};
inline constexpr TextRow kShowPrice{"signal_history_show_price", "Show price overlay", "Tunjukkan lapisan harga", "显示价格叠加层", "顯示價格疊加層"};
inline constexpr TextRow kShowEvents{"signal_history_show_events", "Show signal events and divergences", "Tunjukkan peristiwa isyarat dan perbezaan", "显示信号事件和背离", "顯示訊號事件和背離"};
inline constexpr TextRow kShowTrades{"signal_history_show_trades", "Show workspace trades", "Tunjukkan dagangan ruang kerja", "显示工作区交易", "顯示工作區交易"};
inline constexpr TextRow kSymbol{"signal_history_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kTimeframe{"signal_history_timeframe", "Select timeframe", "Pilih tempoh masa", "选择周期", "選擇週期"};
inline constexpr TextRow kWindow{"signal_history_window", "Time window", "Tempoh masa", "时间窗口", "時間窗口"};
inline constexpr TextRow kFilterAndSort{"signal_history_filter", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kCardTitle{"signal_history_title", "MACD Signal Insights", "Wawasan Isyarat MACD", "MACD 信号洞察", "MACD 訊號洞察"};
// The view body until its charts are drawn.
// clang-format on

}  // namespace macd::texts
