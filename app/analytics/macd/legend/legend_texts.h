/*
 * Holds the legend's wording as constant rows, each a text key followed by English, Malay,
 * Simplified Chinese and Traditional Chinese. The entry builders name a row directly and ask it
 * for one language, while kLegendTexts gathers pointers to the same rows for code that walks them
 * all. A new row has to be added to that table by hand.
 */
#pragma once
// The signal legend's words in the four languages.

#include "common/texts/text_row.h"

namespace macd::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kBullishCrossover{"macd_legend_bullish_crossover", "Bullish crossover", "Persilangan menaik", "看涨交叉", "看漲交叉"};
// The two Chinese forms are equal because these characters are written alike in both scripts; each
// column is filled all the same.
inline constexpr TextRow kBearishCrossover{"macd_legend_bearish_crossover", "Bearish crossover", "Persilangan menurun", "看跌交叉", "看跌交叉"};
inline constexpr TextRow kDirectionChanged{"macd_legend_direction_changed", "Direction changed", "Arah berubah", "方向已改变", "方向已改變"};
// The Chinese columns differ in vocabulary here, not only in script, so one cannot be derived from
// the other by converting characters.
inline constexpr TextRow kMomentumAcceleration{"macd_legend_momentum_acceleration", "Momentum acceleration", "Pecutan momentum", "动量加速", "動能加速"};
inline constexpr TextRow kConfirmLong{"macd_legend_confirm_long", "Confirm Long", "Sahkan Posisi Beli", "确认做多", "確認做多"};
inline constexpr TextRow kConfirmShort{"macd_legend_confirm_short", "Confirm Short", "Sahkan Posisi Jual", "确认做空", "確認做空"};
// Shown joined with kExitShort in a single legend entry, so both have to read well on either side
// of a slash.
inline constexpr TextRow kExitLong{"macd_legend_exit_long", "Exit Long", "Keluar Posisi Beli", "退出多仓", "退出多倉"};
inline constexpr TextRow kExitShort{"macd_legend_exit_short", "Exit Short", "Keluar Posisi Jual", "退出空仓", "退出空倉"};
inline constexpr TextRow kPullback{"macd_legend_pullback", "Pullback", "Tarikan Balik", "回调", "回調"};
inline constexpr TextRow kEarlyWatch{"macd_legend_early_watch", "Early Watch", "Pantauan Awal", "早期观察", "早期觀察"};
inline constexpr TextRow kBullishDivergence{"macd_legend_bullish_divergence", "Bullish divergence", "Pencapahan menaik", "看涨背离", "看漲背離"};
inline constexpr TextRow kBearishDivergence{"macd_legend_bearish_divergence", "Bearish divergence", "Pencapahan menurun", "看跌背离", "看跌背離"};
// The words profit, loss and open stand in the order of the three swatches in the trades entry;
// reordering one means reordering the other.
inline constexpr TextRow kTrades{"macd_legend_trades", "Trades: profit · loss · open (E entry, X exit)", "Dagangan: untung · rugi · terbuka (E masuk, X keluar)", "交易：盈利 · 亏损 · 持仓中（E 入场，X 出场）", "交易：獲利 · 虧損 · 持倉中（E 進場，X 出場）"};
// E, X and the arrows are the same in all four languages, since they refer to marks and not to
// words.
inline constexpr TextRow kTradesTooltip{"macd_legend_trades_tooltip",
    "Each shaded area is one trade, from entry (E) to exit (X), or to now while it is open. ▲ long, ▼ short; X+ closed in profit, X− at a loss.",
    "Setiap kawasan berlorek ialah satu dagangan, dari masuk (E) hingga keluar (X), atau hingga kini selagi ia terbuka. ▲ beli, ▼ jual; X+ ditutup dengan untung, X− dengan rugi.",
    "每个阴影区域代表一笔交易，从入场（E）到出场（X），持仓中则延伸到现在。▲ 做多，▼ 做空；X+ 盈利平仓，X− 亏损平仓。",
    "每個陰影區域代表一筆交易，從進場（E）到出場（X），持倉中則延伸到現在。▲ 做多，▼ 做空；X+ 獲利平倉，X− 虧損平倉。"};
// clang-format on

inline constexpr const TextRow* kLegendTexts[] = {
    &kBullishCrossover, &kBearishCrossover, &kDirectionChanged,  &kMomentumAcceleration,
    &kConfirmLong,      &kConfirmShort,     &kExitLong,          &kExitShort,
    &kPullback,         &kEarlyWatch,       &kBullishDivergence, &kBearishDivergence,
    &kTrades,           &kTradesTooltip,
};

}  // namespace macd::texts
