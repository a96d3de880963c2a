#pragma once
// The words of an SMC rule in the four languages: the alerted events and the ten rule settings,
// as both the member's SMC settings and the company's SMC setup label them.

#include "common/texts/text_row.h"

namespace smc::texts {

using ::texts::TextRow;

// clang-format off
// Events.
inline constexpr TextRow kEventSetup{"smc_event_setup", "A setup forms", "Persediaan terbentuk", "出现设置", "出現設定"};
inline constexpr TextRow kEventFilled{"smc_event_filled", "The limit fills", "Had dipenuhi", "限价成交", "限價成交"};
inline constexpr TextRow kEventTp{"smc_event_tp", "The target is reached", "Sasaran dicapai", "达到目标", "達到目標"};
inline constexpr TextRow kEventSl{"smc_event_sl", "The stop is hit", "Henti dicapai", "触发止损", "觸發止損"};
inline constexpr TextRow kEventTimeLimit{"smc_event_time_limit", "The time limit closes it", "Had masa menutupnya", "时间限制平仓", "時間限制平倉"};
inline constexpr TextRow kEventExpired{"smc_event_expired", "It expires unfilled", "Tamat tanpa dipenuhi", "未成交即过期", "未成交即過期"};

// Rule settings without a number in them.
inline constexpr TextRow kTimeframe{"smc_rule_timeframe", "Timeframe", "Jangka masa", "时间周期", "時間週期"};
inline constexpr TextRow kEmaPeriod{"smc_rule_ema_period", "Trend filter EMA length", "Panjang EMA penapis arah aliran", "趋势过滤 EMA 长度", "趨勢過濾 EMA 長度"};
inline constexpr TextRow kSwingBars{"smc_rule_swing_bars", "Swing size (candles each side)", "Saiz ayunan (lilin setiap sisi)", "摆动大小（每侧 K 线数）", "擺動大小（每側 K 線數）"};
inline constexpr TextRow kSweepLookback{"smc_rule_sweep_lookback", "Sweep window (candles)", "Tetingkap sapuan (lilin)", "扫荡窗口（K 线数）", "掃蕩窗口（K 線數）"};
inline constexpr TextRow kMinStopPct{"smc_rule_min_stop_pct", "Minimum stop", "Henti minimum", "最小止损", "最小止損"};
inline constexpr TextRow kTargetR{"smc_rule_target_r", "Target (R)", "Sasaran (R)", "目标（R）", "目標（R）"};
inline constexpr TextRow kRequireSweep{"smc_rule_require_sweep", "Require a liquidity sweep", "Perlukan sapuan kecairan", "需要流动性扫荡", "需要流動性掃蕩"};
inline constexpr TextRow kRequireZone{"smc_rule_require_zone", "Order block in the discount/premium half", "Blok pesanan di separuh diskaun/premium", "订单块位于折价/溢价半区", "訂單塊位於折價/溢價半區"};

// The two labels that carry the EMA length: the text before it and the text after it.
inline constexpr TextRow kEmaTimeframeBefore{"smc_rule_ema_timeframe_before", "Trend filter timeframe (EMA ", "Jangka masa penapis arah aliran (EMA ", "趋势过滤周期（EMA ", "趨勢過濾週期（EMA "};
inline constexpr TextRow kEmaTimeframeAfter{"smc_rule_ema_timeframe_after", ")", ")", "）", "）"};
inline constexpr TextRow kEmaFilterBefore{"smc_rule_ema_filter_before", "Trade with the EMA ", "Ikut arah aliran EMA ", "顺 EMA ", "順 EMA "};
inline constexpr TextRow kEmaFilterAfter{"smc_rule_ema_filter_after", " trend", "", " 趋势交易", " 趨勢交易"};
// clang-format on

}  // namespace smc::texts
