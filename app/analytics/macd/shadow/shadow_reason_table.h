/*
 * Holds constant data only: a list of rules that pairs server codes with display texts, and two
 * fallback texts kept apart from the list. Each text row starts with its own identifier, followed
 * by the English, Malay, Simplified Chinese and Traditional Chinese forms in that order. The rule
 * texts carry no placeholders and can be shown as they stand, while the fallback for an unlisted
 * code must have its {code} filled first. Because codes are whole and unique, the order of the
 * rules does not decide which one fits a code.
 */
#pragma once
// Why a shadow book did not open a trigger, as the server codes it: every rule maps one or two
// whole codes to one readable reason in the four languages, and two fallbacks stand for an
// empty or unknown code and for a code no rule knows ({code} holds it). No two rules share a
// code.

#include <array>
#include <string_view>

#include "common/texts/text_row.h"

namespace macd {

// One entry of the table: the codes that lead to a reason, and the reason itself. Two codes share
// a rule when they are to read the same, so both "CONFIDENCE" and "LOW_CONFIDENCE" give
// "Confidence below minimum". A new code with an existing meaning can take the free second place
// of its rule; a code already listed elsewhere must not be added again, since the reason found
// would then depend on the search order. A third code for one reason does not fit and fails to
// compile until the array is widened.
struct ShadowReasonRule {
  // Compare these for full equality, including case. "MARKET_DIRECTION" is the beginning of
  // "MARKET_DIRECTION_UNAVAILABLE", yet the first means that the entry conflicts with the market
  // direction and the second that no direction was available, so a prefix or substring test could
  // mix them up. A rule written with one code leaves the second view value-initialised, which
  // makes it equal to an empty string. An empty code therefore has to be turned away before the
  // search, or it would match the first rule with a single code, "Timeframe not placeable".
  std::array<std::string_view, 2> codes;  // the second empty when the rule has one code
  ::texts::TextRow reason;
};

namespace shadow_reason_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kUnknown{"shadow_reason_unknown", "Unknown entry condition", "Syarat kemasukan tidak diketahui", "未知入场条件", "未知入場條件"};
// Keeps an unlisted code visible to the reader: with the code "NEW_RULE" the English form becomes
// "Other entry condition (NEW_RULE)". The placeholder is spelled {code} in all four forms and must
// stay so when a translation changes, because it is matched by name; a form without it would drop
// the code in that language alone. The Chinese forms put full-width brackets around it, which are
// part of the text and not of the placeholder. The unknown text above has no placeholder, as an
// empty code leaves nothing to show.
inline constexpr TextRow kOther{"shadow_reason_other", "Other entry condition ({code})", "Syarat kemasukan lain ({code})", "其他入场条件（{code}）", "其他入場條件（{code}）"};
// clang-format on

}  // namespace shadow_reason_texts

// clang-format off
inline constexpr ShadowReasonRule kShadowReasonRules[] = {
    {{"TIMEFRAME_NOT_PLACEABLE"}, {"shadow_reason_timeframe_not_placeable", "Timeframe not placeable", "Rangka masa tidak membenarkan kemasukan", "该周期不允许入场", "該週期不允許入場"}},
    {{"NO_TRIGGER"}, {"shadow_reason_no_trigger", "No confirmed trigger", "Tiada pencetus disahkan", "无已确认的触发", "無已確認的觸發"}},
    {{"LIVE_DIRECTION_MISMATCH"}, {"shadow_reason_live_direction_mismatch", "Live direction mismatch", "Arah langsung tidak sepadan", "与实盘方向不一致", "與實盤方向不一致"}},
    {{"CANDLE_PROGRESS"}, {"shadow_reason_candle_progress", "Candle progress below minimum", "Kemajuan lilin di bawah minimum", "K 线进度低于最低值", "K 線進度低於最低值"}},
    {{"CONFIDENCE", "LOW_CONFIDENCE"}, {"shadow_reason_confidence", "Confidence below minimum", "Keyakinan di bawah minimum", "置信度不足", "信心水準不足"}},
    {{"SCORE_DIFF"}, {"shadow_reason_score_diff", "Score difference below minimum", "Perbezaan skor di bawah minimum", "分数差低于最低值", "分數差低於最低值"}},
    {{"CHECKLIST"}, {"shadow_reason_checklist", "Too few confirming conditions", "Terlalu sedikit syarat pengesahan", "确认条件过少", "確認條件過少"}},
    {{"INTRADAY_ENTRY_DIRECTION_CONFLICT"}, {"shadow_reason_intraday_direction_conflict", "Intraday entry direction conflict", "Konflik arah kemasukan intrahari", "日内入场方向冲突", "日內入場方向衝突"}},
    {{"INTRADAY_ENTRY_NEUTRAL_GUARD"}, {"shadow_reason_intraday_neutral_guard", "Intraday entry neutral guard", "Pengawal neutral kemasukan intrahari", "日内入场中性保护", "日內入場中性保護"}},
    {{"MACD_PROFILE_CONFIRMATION_QUORUM_MISSING"}, {"shadow_reason_profile_quorum_missing", "Insufficient MACD profile confirmations", "Pengesahan profil MACD tidak mencukupi", "MACD 配置确认不足", "MACD 設定確認不足"}},
    {{"MACD_PROFILE_CONFIRMATION_EXIT_CONFLICT"}, {"shadow_reason_profile_exit_conflict", "MACD profile exit conflict", "Konflik keluar profil MACD", "MACD 配置出场冲突", "MACD 設定出場衝突"}},
    {{"MACD_PROFILE_CONFIRMATION_DIRECTION_CONFLICT"}, {"shadow_reason_profile_direction_conflict", "MACD profile direction conflict", "Konflik arah profil MACD", "MACD 配置方向冲突", "MACD 設定方向衝突"}},
    {{"MARKET_COLLAPSE_LONG_BLOCKED"}, {"shadow_reason_collapse_long_blocked", "Market collapse blocks LONG", "Kejatuhan pasaran menyekat LONG", "市场崩跌阻止做多", "市場崩跌阻止做多"}},
    {{"REBOUND_DIVERGENCE_SHORT_BLOCKED", "TREND_CONTEXT_REBOUND_DIVERGENCE_SHORT_BLOCKED"}, {"shadow_reason_rebound_short_blocked", "Rebound divergence blocks SHORT", "Divergens lantunan menyekat SHORT", "反弹背离阻止做空", "反彈背離阻止做空"}},
    {{"AUTOMATED_DIRECTION_NOT_ALLOWED"}, {"shadow_reason_automated_direction_off", "Automated entry direction disabled", "Arah kemasukan automatik dilumpuhkan", "自动入场方向已停用", "自動入場方向已停用"}},
    {{"AUTOMATED_PRIMARY_TREND_INVALID_DIRECTION", "SCANNER_CONFIRMATION_INVALID_DIRECTION"}, {"shadow_reason_invalid_direction", "Invalid entry direction", "Arah kemasukan tidak sah", "入场方向无效", "入場方向無效"}},
    {{"AUTOMATED_PRIMARY_TREND_MISMATCH"}, {"shadow_reason_automated_trend_mismatch", "Automated primary trend mismatch", "Aliran utama automatik tidak sepadan", "自动主趋势不一致", "自動主趨勢不一致"}},
    {{"SHORT_HTF_SLOPE_UNAVAILABLE"}, {"shadow_reason_short_htf_slope_unavailable", "SHORT higher-timeframe EMA slope unavailable", "Cerun EMA rangka masa lebih tinggi untuk SHORT tiada", "做空的高周期 EMA 斜率不可用", "做空的高週期 EMA 斜率不可用"}},
    {{"SHORT_HTF_SLOPE_NOT_DOWN"}, {"shadow_reason_short_htf_slope_not_down", "SHORT higher-timeframe EMA not declining", "EMA rangka masa lebih tinggi untuk SHORT tidak menurun", "做空的高周期 EMA 未下降", "做空的高週期 EMA 未下降"}},
    {{"TREND_CONTEXT_NEUTRAL_PRIMARY_MISMATCH", "LIVE_ENTRY_TREND_CONTEXT_NEUTRAL_PRIMARY_MISMATCH"}, {"shadow_reason_neutral_primary_mismatch", "Neutral context primary trend mismatch", "Aliran utama tidak sepadan dalam konteks neutral", "中性环境下主趋势不一致", "中性環境下主趨勢不一致"}},
    {{"TREND_CONTEXT_CONFLICT"}, {"shadow_reason_trend_context_conflict", "Trend context conflict", "Konflik konteks aliran", "趋势环境冲突", "趨勢環境衝突"}},
    {{"TREND_CONTEXT_BEARISH_DIVERGENCE_LONG_BLOCKED"}, {"shadow_reason_bearish_divergence_long_blocked", "Bearish divergence blocks LONG", "Divergens menurun menyekat LONG", "看跌背离阻止做多", "看跌背離阻止做多"}},
    {{"LIVE_ENTRY_TREND_CONTEXT_REQUIRED"}, {"shadow_reason_trend_context_required", "Directional trend context required", "Konteks aliran berarah diperlukan", "需要有方向的趋势环境", "需要有方向的趨勢環境"}},
    {{"LIVE_ENTRY_TREND_CONTEXT_MISMATCH"}, {"shadow_reason_trend_context_mismatch", "Entry trend context mismatch", "Konteks aliran kemasukan tidak sepadan", "入场趋势环境不一致", "入場趨勢環境不一致"}},
    {{"SHORT_ENTRY_WEAK_CONTEXT_TREND_CONFIRMATION_MISSING"}, {"shadow_reason_short_weak_context", "SHORT trend confirmation missing in weak context", "Pengesahan aliran SHORT tiada dalam konteks lemah", "弱势环境下缺少做空趋势确认", "弱勢環境下缺少做空趨勢確認"}},
    {{"SHORT_ENTRY_DUAL_MACD_CONFIRMATION_MISSING"}, {"shadow_reason_short_macd_missing", "SHORT MACD trigger confirmation missing", "Pengesahan pencetus MACD SHORT tiada", "缺少做空 MACD 触发确认", "缺少做空 MACD 觸發確認"}},
    {{"HTF_CONFLICT"}, {"shadow_reason_htf_conflict", "HTF conflict", "Konflik HTF", "HTF 冲突", "HTF 衝突"}},
    {{"SCANNER_CONFIRMATION_UNAVAILABLE"}, {"shadow_reason_scanner_unavailable", "Scanner confirmation unavailable", "Pengesahan pengimbas tiada", "扫描器确认不可用", "掃描器確認不可用"}},
    {{"SCANNER_CONFIRMATION_STALE"}, {"shadow_reason_scanner_stale", "Scanner confirmation stale", "Pengesahan pengimbas sudah lapuk", "扫描器确认已过时", "掃描器確認已過時"}},
    {{"SCANNER_DIRECTION_CONFLICT"}, {"shadow_reason_scanner_direction_conflict", "Scanner direction conflict", "Konflik arah pengimbas", "扫描器方向冲突", "掃描器方向衝突"}},
    {{"SCANNER_CONFIRMATION_NOT_ALIGNED"}, {"shadow_reason_scanner_not_aligned", "Scanner confirmation not aligned", "Pengesahan pengimbas tidak sejajar", "扫描器确认未对齐", "掃描器確認未對齊"}},
    {{"VOLUME_BELOW_FILTER"}, {"shadow_reason_volume_below_filter", "Volume below filter threshold", "Volum di bawah ambang penapis", "成交量低于筛选阈值", "成交量低於篩選門檻"}},
    {{"MARKET_TREND_UNAVAILABLE"}, {"shadow_reason_market_trend_unavailable", "Market trend unavailable", "Aliran pasaran tiada", "市场趋势不可用", "市場趨勢不可用"}},
    {{"MARKET_CHOP"}, {"shadow_reason_market_chop", "Market too choppy", "Pasaran terlalu tidak menentu", "市场震荡过强", "市場震盪過強"}},
    {{"MARKET_DIRECTION_UNAVAILABLE"}, {"shadow_reason_market_direction_unavailable", "Market direction unavailable", "Arah pasaran tiada", "市场方向不可用", "市場方向不可用"}},
    {{"MARKET_DIRECTION"}, {"shadow_reason_market_direction", "Entry conflicts with market direction", "Kemasukan bercanggah dengan arah pasaran", "入场与市场方向相悖", "入場與市場方向相悖"}},
    {{"BEAR_DIVERGENCE_UNAVAILABLE"}, {"shadow_reason_taker_flow_unavailable", "Taker Flow unavailable", "Aliran Taker tiada", "主动成交不可用", "主動成交不可用"}},
    {{"TAKER_BEAR_DIVERGENCE"}, {"shadow_reason_taker_bear_divergence", "LONG skipped after a 30m Bear div", "LONG dilangkau selepas Div turun 30m", "30分钟看跌背离后跳过做多", "30分鐘看跌背離後跳過做多"}},
    {{"TREND_SPLIT_LONG_CONFIRMED"}, {"shadow_reason_split_long_confirmed", "LONG skipped: the uptrend was already confirmed", "LONG dilangkau: aliran menaik sudah disahkan", "跳过做多：上升趋势已确认", "跳過做多：上升趨勢已確認"}},
    {{"TREND_SPLIT_LONG_CONTEXT"}, {"shadow_reason_split_long_context", "LONG skipped: needs a neutral trend with primary UP", "LONG dilangkau: perlu aliran neutral dengan aliran utama UP", "跳过做多：需要主趋势向上的中性趋势", "跳過做多：需要主趨勢向上的中性趨勢"}},
    {{"TREND_SPLIT_SHORT_CONTEXT"}, {"shadow_reason_split_short_context", "SHORT skipped: needs a confirmed downtrend", "SHORT dilangkau: perlu aliran menurun yang disahkan", "跳过做空：需要已确认的下降趋势", "跳過做空：需要已確認的下降趨勢"}},
    {{"DAY_LOSS_STOP"}, {"shadow_reason_day_loss_stop", "Skipped: the day's loss stop was reached", "Dilangkau: had rugi harian dicapai", "已跳过：已触及当日亏损上限", "已跳過：已觸及當日虧損上限"}},
    {{"DAY_STOP_UNAVAILABLE"}, {"shadow_reason_day_stop_unavailable", "Skipped: today's result was unavailable", "Dilangkau: keputusan hari ini tiada", "已跳过：今日结果不可用", "已跳過：今日結果不可用"}},
    {{"BOOK_HOLDS_SAME_DIRECTION"}, {"shadow_reason_same_direction_held", "Book already holds the same direction", "Buku sudah memegang arah yang sama", "账本已持有同方向仓位", "帳本已持有同方向倉位"}},
    {{"MARKET_REGIME_NOT_ALLOWED"}, {"shadow_reason_regime_not_allowed", "Market regime not allowed", "Rejim pasaran tidak dibenarkan", "市场状态不允许", "市場狀態不允許"}},
    {{"INVALID_RISK"}, {"shadow_reason_invalid_risk", "Invalid stop-loss risk", "Risiko henti rugi tidak sah", "止损风险无效", "止損風險無效"}},
    {{"INSUFFICIENT_RR"}, {"shadow_reason_insufficient_rr", "Insufficient risk/reward ratio", "Nisbah risiko/ganjaran tidak mencukupi", "风险回报比不足", "風險報酬比不足"}},
    {{"PULLBACK_PENDING"}, {"shadow_reason_pullback_pending", "Waiting for pullback", "Menunggu undur", "等待回调", "等待回調"}},
    {{"PULLBACK_EXPIRED"}, {"shadow_reason_pullback_expired", "Pullback wait expired", "Tempoh menunggu undur tamat", "回调等待已过期", "回調等待已逾時"}},
    {{"PULLBACK_MISSED_TARGET"}, {"shadow_reason_pullback_missed_target", "Target reached before pullback entry", "Sasaran dicapai sebelum kemasukan undur", "回调入场前已达目标", "回調入場前已達目標"}},
    {{"PULLBACK_BEYOND_STOP"}, {"shadow_reason_pullback_beyond_stop", "Pullback entry beyond stop loss", "Kemasukan undur melepasi henti rugi", "回调入场价超出止损", "回調入場價超出止損"}},
    {{"OPEN_REFUSED"}, {"shadow_reason_open_refused", "Trade opening refused", "Pembukaan dagangan ditolak", "开仓被拒绝", "開倉被拒絕"}},
    {{"TARGET_NOT_AHEAD"}, {"shadow_reason_target_not_ahead", "Price already at or past the target", "Harga sudah di atau melepasi sasaran", "价格已达到或越过目标", "價格已達到或越過目標"}},
    {{"STOP_NOT_BEHIND"}, {"shadow_reason_stop_not_behind", "Price already at or past the stop", "Harga sudah di atau melepasi henti rugi", "价格已达到或越过止损", "價格已達到或越過止損"}},
    {{"TARGET_TOO_SMALL"}, {"shadow_reason_target_too_small", "Target below the book's minimum reward (R)", "Sasaran di bawah ganjaran minimum buku (R)", "目标低于账本的最低回报 (R)", "目標低於帳本的最低報酬 (R)"}},
    {{"ENTRY_NOT_PERSISTED"}, {"shadow_reason_entry_not_saved", "Trade could not be saved", "Dagangan tidak dapat disimpan", "交易无法保存", "交易無法儲存"}},
    {{"LIMIT_EXPIRED"}, {"shadow_reason_limit_expired", "Limit order not filled in time", "Pesanan had tidak diisi dalam masa", "限价单未及时成交", "限價單未及時成交"}},
    {{"LIMIT_REPLACED"}, {"shadow_reason_limit_replaced", "Replaced by a newer setup", "Diganti oleh persediaan yang lebih baharu", "已被较新的交易机会取代", "已被較新的交易機會取代"}},
};
// clang-format on

}  // namespace macd
