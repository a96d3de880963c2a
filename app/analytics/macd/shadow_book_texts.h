/*
 * Holds constant rows of a text id followed by the English, Malay, simplified Chinese and
 * traditional Chinese words, in that order. The label code picks a row by a key part or rule
 * field, takes the member's language with form() and, where the words hold {n}, fills in the
 * number. Preset, trigger, scanner and option rows are pieces that the label code joins, so they
 * carry no separator at their ends; a family row is a whole name with its separators inside. The
 * lookup tables keep the addresses of these rows.
 */
#pragma once
// The words of the shadow books' names in the four languages: presets, triggers, scanners, the
// strategy families and the rule options. Templates hold {n} where the option's number goes.

#include "common/texts/text_row.h"

namespace macd::texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kPresetBalancedIntraday{"shadow_preset_balanced_intraday", "Balanced Intraday", "Intrahari Seimbang", "均衡日内", "均衡日內"};
// A preset without a row here is shown by the fallback its caller passes, such as the name the
// server sent.
inline constexpr TextRow kPresetTimeToMarket{"shadow_preset_time_to_market", "Time-to-Market", "Masa-ke-Pasaran", "快速入市", "快速入市"};
inline constexpr TextRow kPresetVolatilityControlled{"shadow_preset_volatility_controlled", "Volatility Controlled", "Volatiliti Terkawal", "波动控制", "波動控制"};
inline constexpr TextRow kPresetAggressive{"shadow_preset_aggressive", "Aggressive", "Agresif", "激进", "積極"};
inline constexpr TextRow kPresetSystemBaseline{"shadow_preset_system_baseline", "System Baseline", "Garis Dasar Sistem", "系统基准", "系統基準"};

// Chosen by the exact trigger "cross"; a trigger with no row is shown as it came.
inline constexpr TextRow kTriggerCross{"shadow_trigger_cross", "Cross", "Silang", "交叉", "交叉"};
inline constexpr TextRow kTriggerSlopeTurn{"shadow_trigger_slope_turn", "Slope Turn", "Pusingan Cerun", "斜率转向", "斜率轉向"};
// Chosen by the part "relaxed" in a key, or by the scanner_mode "not_opposed" in a book object.
inline constexpr TextRow kScannerRelaxed{"shadow_scanner_relaxed", "Relaxed Scanner", "Pengimbas Longgar", "宽松扫描器", "寬鬆掃描器"};
inline constexpr TextRow kScannerStrict{"shadow_scanner_strict", "Strict Scanner", "Pengimbas Ketat", "严格扫描器", "嚴格掃描器"};

// Needs "4h" as the key's second part. The settings are fixed words without {n}, so other numbers
// in a key do not change them.
inline constexpr TextRow kFamilySmcBos4h{"shadow_family_smc_bos_4h", "SMC sweep + order block retest · swing 6 · sweep 10 · 1.5R · 4h", "SMC sapuan + uji semula blok pesanan · swing 6 · sapuan 10 · 1.5R · 4h", "SMC 扫荡 + 订单块回踩 · 摆动 6 · 扫荡 10 · 1.5R · 4h", "SMC 掃蕩 + 訂單塊回踩 · 擺動 6 · 掃蕩 10 · 1.5R · 4h"};
// For a key with the part "s5", unless "4h" stands second.
inline constexpr TextRow kFamilySmcBosS5{"shadow_family_smc_bos_s5", "SMC sweep + order block retest · swing 5 · sweep 10 · stop ≥ 0.8% · 15m", "SMC sapuan + uji semula blok pesanan · swing 5 · sapuan 10 · henti ≥ 0.8% · 15m", "SMC 扫荡 + 订单块回踩 · 摆动 5 · 扫荡 10 · 止损 ≥ 0.8% · 15m", "SMC 掃蕩 + 訂單塊回踩 · 擺動 5 · 掃蕩 10 · 止損 ≥ 0.8% · 15m"};
// What remains when neither variant is found, and so it names no settings.
inline constexpr TextRow kFamilySmcBos{"shadow_family_smc_bos", "SMC sweep + order block retest · 15m", "SMC sapuan + uji semula blok pesanan · 15m", "SMC 扫荡 + 订单块回踩 · 15m", "SMC 掃蕩 + 訂單塊回踩 · 15m"};
// Chosen by the part "min0.5r", which wins over "tight2r" when a key has both.
inline constexpr TextRow kFamilySmcMarketMin{"shadow_family_smc_market_min", "SMC sweep + order block · enter at detection · target ≥ 0.5R · 15m", "SMC sapuan + blok pesanan · masuk semasa dikesan · sasaran ≥ 0.5R · 15m", "SMC 扫荡 + 订单块 · 发现即入场 · 目标 ≥ 0.5R · 15m", "SMC 掃蕩 + 訂單塊 · 發現即入場 · 目標 ≥ 0.5R · 15m"};
inline constexpr TextRow kFamilySmcMarketTight{"shadow_family_smc_market_tight", "SMC sweep + order block · enter at detection · 15m 2R", "SMC sapuan + blok pesanan · masuk semasa dikesan · 15m 2R", "SMC 扫荡 + 订单块 · 发现即入场 · 15m 2R", "SMC 掃蕩 + 訂單塊 · 發現即入場 · 15m 2R"};
inline constexpr TextRow kFamilySmcMarket{"shadow_family_smc_market", "SMC sweep + order block · enter at detection · 15m", "SMC sapuan + blok pesanan · masuk semasa dikesan · 15m", "SMC 扫荡 + 订单块 · 发现即入场 · 15m", "SMC 掃蕩 + 訂單塊 · 發現即入場 · 15m"};
// Like the five rows after it, chosen by the key's first part alone, so its settings hold for
// every book of the family.
inline constexpr TextRow kFamilySmcStock{"shadow_family_smc_stock", "SMC stocks · sweep + MSS + FVG · swing 6 · sweep 20 · 1R half + trail · 4h", "SMC saham · sapuan + MSS + FVG · swing 6 · sapuan 20 · separuh pada 1R + SL mengekori · 4h", "SMC 股票 · 扫荡 + MSS + FVG · 摆动 6 · 扫荡 20 · 1R 平半仓 + 移动止损 · 4h", "SMC 股票 · 掃蕩 + MSS + FVG · 擺動 6 · 掃蕩 20 · 1R 平半倉 + 移動止損 · 4h"};
inline constexpr TextRow kFamilyWvfStoch{"shadow_family_wvf_stoch", "Williams Vix Fix + Stochastic · 4h", "Williams Vix Fix + Stokastik · 4h", "威廉恐慌指数 + 随机指标 · 4h", "威廉恐慌指數 + 隨機指標 · 4h"};
inline constexpr TextRow kFamilyMarketArchitect{"shadow_family_market_architect", "Market Architect · Strong Reversal · 4h", "Market Architect · Pembalikan Kuat · 4h", "Market Architect · 强势反转 · 4h", "Market Architect · 強勢反轉 · 4h"};
inline constexpr TextRow kFamilyDailyBreakout{"shadow_family_daily_breakout", "20-day breakout · daily", "Penembusan 20 hari · harian", "20 日突破 · 日线", "20 日突破 · 日線"};
inline constexpr TextRow kFamilyMacdTrail{"shadow_family_macd_trail", "MACD break-even + trail · 1h", "MACD pulang modal + SL mengekori · 1h", "MACD 保本 + 移动止损 · 1h", "MACD 保本 + 移動止損 · 1h"};
inline constexpr TextRow kFamilySwingReclaim{"shadow_family_swing_reclaim", "Swing Reclaim · Volume 3x · 1h", "Tebus Semula Swing · Volum 3x · 1h", "摆动低点收复 · 成交量 3 倍 · 1h", "擺動低點收復 · 成交量 3 倍 · 1h"};

inline constexpr TextRow kOptionNoNeutralGuard{"shadow_option_no_neutral_guard", "No Neutral Guard", "Tanpa Pengawal Neutral", "无中性保护", "無中性保護"};
inline constexpr TextRow kOptionNoDirectionCheck{"shadow_option_no_direction_check", "No Direction Check", "Tanpa Semakan Arah", "无方向检查", "無方向檢查"};
// Stands alone or is followed by a comma and kOptionVolume.
inline constexpr TextRow kOptionShortOnly{"shadow_option_short_only", "SHORT only", "SHORT sahaja", "仅做空", "僅做空"};
// Used only after "SHORT only, ", hence the small first letter. The label code passes the bare
// number; the × belongs to the words.
inline constexpr TextRow kOptionVolume{"shadow_option_volume", "volume > {n}×", "volum > {n}×", "成交量 > {n}×", "成交量 > {n}×"};
// For trailing without a number: "trail" in a key, "live" in the rule fields.
inline constexpr TextRow kOptionTrailLive{"shadow_option_trail_live", "Trailing SL (live rules)", "SL mengekori (peraturan langsung)", "移动止损（实盘规则）", "移動止損（實盤規則）"};
// The label code cuts off "atr" and the unit comes from here: "2atr" reads "Trailing SL 2 ATR, no
// TP".
inline constexpr TextRow kOptionTrailAtr{"shadow_option_trail_atr", "Trailing SL {n} ATR, no TP", "SL mengekori {n} ATR, tiada TP", "{n} ATR 移动止损，无止盈", "{n} ATR 移動止損，無止盈"};
// Here too the unit is part of the words: "1.5r" reads "Trailing SL from 1.5R".
inline constexpr TextRow kOptionTrailR{"shadow_option_trail_r", "Trailing SL from {n}R", "SL mengekori dari {n}R", "{n}R 起移动止损", "{n}R 起移動止損"};
inline constexpr TextRow kOptionBtcTrend{"shadow_option_btc_trend", "BTC 1h trend (ER ≥ {n})", "Trend BTC 1j (ER ≥ {n})", "BTC 1小时趋势（ER ≥ {n}）", "BTC 1小時趨勢（ER ≥ {n}）"};
inline constexpr TextRow kOptionBtcDirection{"shadow_option_btc_direction", "With BTC 1h direction", "Ikut arah BTC 1j", "顺应 BTC 1小时方向", "順應 BTC 1小時方向"};
// The 30m is fixed text; the key's part must be exactly "beardiv30m" to get this name.
inline constexpr TextRow kOptionBearDivergence{"shadow_option_bear_divergence", "No LONG after 30m Bear div", "Tiada LONG selepas Div turun 30m", "30分钟看跌背离后不开多", "30分鐘看跌背離後不開多"};
inline constexpr TextRow kOptionTrendSplit{"shadow_option_trend_split", "LONG before trend confirms, SHORT confirmed", "LONG sebelum arah aliran disahkan, SHORT disahkan", "趋势确认前做多，确认后做空", "趨勢確認前做多，確認後做空"};
inline constexpr TextRow kOptionPullback{"shadow_option_pullback", "Pullback {n} ATR", "Undur {n} ATR", "回调 {n} ATR", "回調 {n} ATR"};
// The number comes from max_lateness_atr or from a key part that begins with "maxlate".
inline constexpr TextRow kOptionLateness{"shadow_option_lateness", "Lateness ≤ {n} ATR", "Kelewatan ≤ {n} ATR", "滞后 ≤ {n} ATR", "滯後 ≤ {n} ATR"};
// The minus stands in the words, so the number is expected without a sign: 3 reads "Day stop -3R".
inline constexpr TextRow kOptionDayStop{"shadow_option_day_stop", "Day stop -{n}R", "Henti harian -{n}R", "单日止损 -{n}R", "單日停損 -{n}R"};
// clang-format on

}  // namespace macd::texts
