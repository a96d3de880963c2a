#pragma once
// The Scanner Signal Insights card's words in the four languages (its title and header actions are
// the dashboard's): the legend, the lane groups, the breakout block and states, and the controls.
// The unit "h" and the separators are the same in every language and stay in code.

#include "common/texts/text_row.h"

namespace scanner::insights_texts {

using ::texts::TextRow;

// clang-format off
// The legend, and the words of the snapshot strip's counts.
inline constexpr TextRow kBullish{"signal_insights_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"signal_insights_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kNeutral{"signal_insights_neutral", "Neutral", "Neutral", "中性", "中性"};
inline constexpr TextRow kLegendWatch{"signal_insights_legend_watch", "Breakout watch", "Pemerhatian penembusan", "突破观察", "突破觀察"};
inline constexpr TextRow kLegendBreakout{"signal_insights_legend_breakout", "Breakout / breakdown", "Penembusan menaik / menurun", "突破 / 跌破", "突破 / 跌破"};
inline constexpr TextRow kLegendConfirmed{"signal_insights_legend_confirmed", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"};
inline constexpr TextRow kLegendFailed{"signal_insights_legend_failed", "Failed breakout", "Penembusan gagal", "突破失败", "突破失敗"};
// Lane groups.
inline constexpr TextRow kEarly{"signal_insights_early", "Early timeframes", "Rangka masa awal", "早期时间周期", "早期時間週期"};
inline constexpr TextRow kIntraday{"signal_insights_intraday", "Intraday timeframes", "Rangka masa intrahari", "日内时间周期", "日內時間週期"};
inline constexpr TextRow kHigher{"signal_insights_higher", "Higher timeframes", "Rangka masa lebih tinggi", "较高时间周期", "較高時間週期"};
// The breakout block of an observation.
inline constexpr TextRow kLevel{"signal_insights_level", "Breakout level", "Aras penembusan", "突破位", "突破位"};
inline constexpr TextRow kSupport{"signal_insights_support", "Support", "Sokongan", "支撑", "支撐"};
inline constexpr TextRow kResistance{"signal_insights_resistance", "Resistance", "Rintangan", "阻力", "阻力"};
inline constexpr TextRow kVolume{"signal_insights_volume", "Volume expansion", "Pengembangan volum", "成交量扩张", "成交量擴張"};
inline constexpr TextRow kAtr{"signal_insights_atr", "ATR expansion", "Pengembangan ATR", "ATR 扩张", "ATR 擴張"};
inline constexpr TextRow kAligned{"signal_insights_aligned", "Aligned timeframes", "Rangka masa sejajar", "对齐周期", "對齊週期"};
// Breakout states.
inline constexpr TextRow kWatch{"signal_insights_watch", "Breakout watch", "Pemerhatian penembusan", "突破观察", "突破觀察"};
inline constexpr TextRow kConfirmed{"signal_insights_confirmed", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"};
inline constexpr TextRow kFailed{"signal_insights_failed", "Failed breakout", "Penembusan gagal", "突破失败", "突破失敗"};
inline constexpr TextRow kBreakdown{"signal_insights_breakdown", "Bearish breakdown", "Penembusan menurun", "向下跌破", "向下跌破"};
inline constexpr TextRow kBreakout{"signal_insights_breakout", "Bullish breakout", "Penembusan menaik", "向上突破", "向上突破"};
// The controls.
inline constexpr TextRow kTileView{"signal_insights_tile_view", "Tile view", "Paparan jubin", "方块视图", "方塊檢視"};
inline constexpr TextRow kTrendLanes{"signal_insights_trend_lanes", "Trend lanes", "Lorong trend", "趋势分轨", "趨勢分軌"};
inline constexpr TextRow kFilterAndSort{"signal_insights_filter_and_sort", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kLookback{"signal_insights_lookback", "Lookback", "Tempoh Tinjauan", "回看范围", "回溯範圍"};
inline constexpr TextRow kCoinSymbol{"signal_insights_coin_symbol", "Coin Symbol (e.g. BTC)", "Simbol Syiling (cth. BTC)", "代币符号 (例如 BTC)", "代幣符號 (例如 BTC)"};
// clang-format on

}  // namespace scanner::insights_texts
