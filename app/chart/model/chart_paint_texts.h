/*
 * Holds one constant row per text, with its lookup key first and then the English, Malay,
 * Simplified Chinese and Traditional Chinese wording, and gathers pointers to the rows in one
 * array. The array's size is written by hand: a new row needs both an entry there and a higher
 * size. A size above the number of entries would leave null pointers at the end, and one below it
 * does not compile.
 */
#pragma once
// The price chart's own texts in the four languages: the legend's words, the labels of the
// visible extremes, the screen's placeholders and controls.

#include <array>

#include "common/texts/text_row.h"

namespace chart::chart_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kOpen{"chart_legend_open", "O", "B", "开", "開"};
// Malay uses T for high, which is why close below takes two letters.
inline constexpr TextRow kHigh{"chart_legend_high", "H", "T", "高", "高"};
inline constexpr TextRow kLow{"chart_legend_low", "L", "R", "低", "低"};
// "Tt" keeps the Malay close apart from the "T" of high.
inline constexpr TextRow kClose{"chart_legend_close", "C", "Tt", "收", "收"};
inline constexpr TextRow kChange{"chart_legend_change", "Chg", "Ubah", "涨跌", "漲跌"};
inline constexpr TextRow kAmplitude{"chart_legend_amplitude", "Ampl", "Amp", "振幅", "振幅"};
inline constexpr TextRow kTrendUp{"chart_legend_trend_up", "trend up", "arah naik", "趋势向上", "趨勢向上"};
inline constexpr TextRow kTrendDown{"chart_legend_trend_down", "trend down", "arah turun", "趋势向下", "趨勢向下"};
inline constexpr TextRow kTdDown{"chart_legend_td_down", "Down", "Turun", "下跌", "下跌"};
inline constexpr TextRow kTdUp{"chart_legend_td_up", "Up", "Naik", "上涨", "上漲"};
inline constexpr TextRow kNoZones{"chart_legend_no_zones", "No zones with 2+ touches", "Tiada zon dengan 2+ sentuhan", "没有触及 2 次以上的区域", "沒有觸及 2 次以上的區域"};
// The Chinese wording starts with a counting word, so it reads properly only straight after a
// number.
inline constexpr TextRow kTouches{"chart_legend_touches", "touches", "sentuhan", "次触及", "次觸及"};
inline constexpr TextRow kSwing{"chart_legend_swing", "Swing", "Ayunan", "摆动", "擺動"};
inline constexpr TextRow kLiquidity{"chart_legend_liquidity", "Liquidity", "Kecairan", "流动性", "流動性"};
// The bare word in lower case; the two rows after it carry the same word inside a whole label,
// with full-width brackets in Chinese.
inline constexpr TextRow kForming{"chart_divergence_forming", "forming", "sedang terbentuk", "形成中", "形成中"};
inline constexpr TextRow kUpTypeForming{"chart_divergence_up_forming", "Up-type (forming)", "Jenis naik (sedang terbentuk)", "向上型（形成中）", "向上型（形成中）"};
inline constexpr TextRow kDownTypeForming{"chart_divergence_down_forming", "Down-type (forming)", "Jenis turun (sedang terbentuk)", "向下型（形成中）", "向下型（形成中）"};
// Malay shortens high and low to the same T and R as the legend letters, so a change to one should
// be made in both.
inline constexpr TextRow kSwingHigh{"chart_swing_high", "Swing H", "Ayunan T", "摆动高点", "擺動高點"};
inline constexpr TextRow kSwingLow{"chart_swing_low", "Swing L", "Ayunan R", "摆动低点", "擺動低點"};
inline constexpr TextRow kHighestVisible{"chart_highest_visible", "Highest visible candle price", "Harga lilin tertinggi yang kelihatan", "可见K线最高价", "可見K線最高價"};
inline constexpr TextRow kLowestVisible{"chart_lowest_visible", "Lowest visible candle price", "Harga lilin terendah yang kelihatan", "可见K线最低价", "可見K線最低價"};
inline constexpr TextRow kNoData{"chart_no_data", "No data available", "Tiada data tersedia", "暂无数据", "暫無資料"};
inline constexpr TextRow kMyCharts{"chart_my_charts", "My Charts", "Carta Saya", "我的图表", "我的圖表"};
// This row and the next name the action, not the present state, so the one to show is the opposite
// of what is on screen.
inline constexpr TextRow kShowWatchList{"chart_show_watch_list", "Show Watch List", "Tunjukkan Senarai Pantau", "显示自选列表", "顯示自選列表"};
inline constexpr TextRow kHideWatchList{"chart_hide_watch_list", "Hide Watch List", "Sembunyikan Senarai Pantau", "隐藏自选列表", "隱藏自選列表"};
inline constexpr TextRow kWatchList{"chart_watch_list", "Watch List", "Senarai Pantau", "自选列表", "自選列表"};
// Worded as an action too, paired with the row below.
inline constexpr TextRow kHideValues{"chart_hide_values", "Hide price and indicator values", "Sembunyikan nilai harga dan penunjuk", "隐藏价格和指标数值", "隱藏價格和指標數值"};
inline constexpr TextRow kShowValues{"chart_show_values", "Show price and indicator values", "Tunjukkan nilai harga dan penunjuk", "显示价格和指标数值", "顯示價格和指標數值"};
// clang-format on

inline constexpr std::array<const TextRow*, 28> kAll = {
    &kOpen,           &kHigh,          &kLow,
    &kClose,          &kChange,        &kAmplitude,
    &kTrendUp,        &kTrendDown,     &kTdDown,
    &kTdUp,           &kNoZones,       &kTouches,
    &kSwingHigh,      &kSwingLow,      &kHighestVisible,
    &kLowestVisible,  &kNoData,        &kMyCharts,
    &kShowWatchList,  &kHideWatchList, &kWatchList,
    &kHideValues,     &kShowValues,    &kSwing,
    &kLiquidity,      &kForming,       &kUpTypeForming,
    &kDownTypeForming};

}  // namespace chart::chart_texts
