/*
 * Supplies the fixed wording that the translators in state_words.cc look up by server code and
 * language. The forms in a row stand in the order English, Malay, Simplified Chinese, Traditional
 * Chinese; swapped cells still compile and show the wrong language. Keys are upper case with
 * underscores, except the lower-case lifecycle words, and the stage keys end in an underscore
 * because they are matched as prefixes. The same code may stand in several tables, each with its
 * own copy of the wording, so a changed label has to be followed through the other tables. A code
 * without a row gets no label from its table.
 */
#pragma once
// The code-to-label tables of the analytics state words, one array per translator, each row a
// server code and its label's four forms. Rows are tested top to bottom, the first match wins.
// Labels joined from the shared words (value_words.h) are written out; a test keeps them equal.

#include "common/texts/text_row.h"

namespace values {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kExpansionLabels[] = {
  {"VOLUME_AND_ATR", "Volume and ATR", "Volum dan ATR", "成交量与 ATR", "成交量與 ATR"},
  {"VOLUME", "Volume", "Volum", "成交量", "成交量"},
  {"ATR", "ATR", "ATR", "ATR", "ATR"},
};

// The rows come in mirrored pairs, one for resistance and one for support, apart from the last,
// which names no side. RETURNED_BELOW_RESISTANCE pairs with RETURNED_ABOVE_SUPPORT, so the wording
// of the two should change together. Equal Chinese cells, as in the row for the return below
// resistance, are intended: those characters are the same in both scripts.
inline constexpr TextRow kBreakoutReasonLabels[] = {
  {"PRICE_ABOVE_RESISTANCE", "Price above resistance", "Harga melepasi rintangan", "价格突破阻力位", "價格突破阻力位"},
  {"PRICE_BELOW_SUPPORT", "Price below support", "Harga di bawah sokongan", "价格跌破支撑位", "價格跌破支撐位"},
  {"RETURNED_BELOW_RESISTANCE", "Returned below resistance", "Kembali di bawah rintangan", "回落至阻力位下方", "回落至阻力位下方"},
  {"RETURNED_ABOVE_SUPPORT", "Returned above support", "Kembali di atas sokongan", "回升至支撑位上方", "回升至支撐位上方"},
  {"KDJ_BBI_NEAR_RESISTANCE", "KDJ / BBI near resistance", "KDJ / BBI hampir rintangan", "KDJ / BBI 接近阻力位", "KDJ / BBI 接近阻力位"},
  {"KDJ_BBI_NEAR_SUPPORT", "KDJ / BBI near support", "KDJ / BBI hampir sokongan", "KDJ / BBI 接近支撑位", "KDJ / BBI 接近支撐位"},
  {"MULTI_TIMEFRAME_EXPANSION_CONFIRMED", "Multi-timeframe expansion confirmed", "Pengembangan pelbagai rangka masa disahkan", "多周期扩张已确认", "多週期擴張已確認"},
};

// Several codes share one label: DIV and DIVERGENCE, LIVE_SIGNAL and LIVE_LIVE_SIGNAL,
// LIVE_MTF_CONV and MULTI_TIMEFRAME_MACD. A label therefore does not lead back to a single code,
// and a new wording has to go into both rows of such a pair. The table also relies on codes being
// compared whole: if a matching beginning were enough, MULTI would catch MULTI_TIMEFRAME_MACD
// before its own row was reached.
inline constexpr TextRow kEntryTypeLabels[] = {
  {"MULTI", "Multi-signal", "Pelbagai isyarat", "多信号", "多信號"},
  {"DIV", "Divergence", "Pencapahan", "背离", "背離"},
  {"DIVERGENCE", "Divergence", "Pencapahan", "背离", "背離"},
  {"REVERSAL", "Reversal", "Pembalikan", "反转", "反轉"},
  {"TD9", "TD9", "TD9", "TD9", "TD9"},
  {"TD13", "TD13", "TD13", "TD13", "TD13"},
  {"LIVE_REVERSAL", "Live reversal", "Pembalikan langsung", "实时反转", "即時反轉"},
  {"LIVE_VOLUME_SURGE", "Volume surge", "Lonjakan volum", "成交量激增", "成交量激增"},
  {"LIVE_PRE_BREAKOUT", "Pre-breakout", "Pra-penembusan", "突破前兆", "突破前兆"},
  {"LIVE_SIGNAL", "Live signal", "Isyarat langsung", "实时信号", "即時信號"},
  {"LIVE_LIVE_SIGNAL", "Live signal", "Isyarat langsung", "实时信号", "即時信號"},
  {"LIVE_MACD_EARLY", "Early MACD", "MACD awal", "早期 MACD", "早期 MACD"},
  {"SMC_BOS_OB", "SMC order block retest", "SMC uji semula blok pesanan", "SMC 订单块回踩", "SMC 訂單塊回踩"},
  {"MACD_TRAIL", "MACD break-even + trail", "MACD pulang modal + SL mengekori", "MACD 保本 + 移动止损", "MACD 保本 + 移動止損"},
  {"MANUAL", "Manual entry", "Kemasukan manual", "手动入场", "手動入場"},
  {"LIVE_MTF_CONV", "Multi-timeframe convergence", "Penumpuan berbilang rangka masa", "多时间框架汇聚", "多時間框架匯聚"},
  {"MULTI_TIMEFRAME_MACD", "Multi-timeframe convergence", "Penumpuan berbilang rangka masa", "多时间框架汇聚", "多時間框架匯聚"},
};

// These words describe how the market moves, not which way, so there is no up or down row. NEUTRAL
// and NONE, known to other tables, have no row either and get no label from translateMarketRegime.
inline constexpr TextRow kMarketRegimeLabels[] = {
  {"TRENDING", "Trending", "Bertrend", "趋势行情", "趨勢行情"},
  {"RANGING", "Ranging", "Mendatar", "震荡行情", "震盪行情"},
  {"HIGH_VOLATILITY", "High volatility", "Volatiliti tinggi", "高波动行情", "高波動行情"},
};

// After the two containment rules (BULL or *BULLISH*, BEAR or *BEARISH*) of the translator.
inline constexpr TextRow kDirectionLabels[] = {
  {"LONG", "Long", "Beli", "做多", "做多"},
  {"SHORT", "Short", "Jual", "做空", "做空"},
  {"UP", "Up", "Naik", "上升", "上升"},
  {"DOWN", "Down", "Turun", "下降", "下降"},
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
  {"MIXED", "Mixed", "Bercampur", "混合", "混合"},
  {"CONFLICT", "Conflict", "Konflik", "冲突", "衝突"},
  {"NONE", "None", "Tiada", "无", "無"},
};

// Before the MACD_PROFILE_n and HIGHER_TIMEFRAME_n patterns of the translator.
inline constexpr TextRow kEvidenceSourceLabels[] = {
  {"SCANNER", "Scanner", "Pengimbas", "扫描器", "掃描器"},
  {"EMA", "EMA", "EMA", "EMA", "EMA"},
  {"OBV", "OBV", "OBV", "OBV", "OBV"},
  {"RSI", "RSI", "RSI", "RSI", "RSI"},
  {"KDJ", "KDJ", "KDJ", "KDJ", "KDJ"},
  {"BBI", "BBI", "BBI", "BBI", "BBI"},
  {"VWAP", "VWAP", "VWAP", "VWAP", "VWAP"},
  {"EARLY_WARNING", "Early warning", "Amaran awal", "早期预警", "早期預警"},
  {"CONFIRMED_BREAKOUT", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"},
  {"BREAKOUT_WATCH", "Breakout watch", "Pemerhatian penembusan", "突破观察", "突破觀察"},
  {"TREND_CONTEXT", "Trend context", "Konteks trend", "趋势背景", "趨勢背景"},
  {"INTRADAY_CONTEXT", "Intraday context", "Konteks intrahari", "日内背景", "日內背景"},
  {"PRICE_OI", "Price/OI", "Harga/OI", "价格/持仓量", "價格/未平倉量"},
};

// translateRiskContext has nothing but this table to go by: unlike the TD context, no numbered
// pattern is tried afterwards, so each new code needs a row of its own. There is also no NONE row,
// whereas kTdContextLabels has one. The TD_CONFLICTING rows stand for both sides at once and so
// name neither; the other rows carry their side in the code and in all four labels.
inline constexpr TextRow kRiskContextLabels[] = {
  {"TD_CONFLICTING_EXHAUSTION", "Conflicting TD exhaustion signals", "Isyarat keletihan TD bercanggah", "TD 耗竭信号冲突", "TD 耗竭訊號衝突"},
  {"POSSIBLE_BEARISH_EXHAUSTION", "Possible bearish exhaustion", "Kemungkinan keletihan bearish", "可能看跌耗竭", "可能看跌耗竭"},
  {"POSSIBLE_BULLISH_EXHAUSTION", "Possible bullish exhaustion", "Kemungkinan keletihan bullish", "可能看涨耗竭", "可能看漲耗竭"},
  {"TD_CONFLICTING_SETUP", "Conflicting TD setup signals", "Isyarat persediaan TD bercanggah", "TD 设置信号冲突", "TD 設置訊號衝突"},
  {"WATCH_BUY_EXHAUSTION_CONTEXT", "Watch for buy-side exhaustion context", "Pantau konteks keletihan sebelah beli", "关注买方耗竭背景", "關注買方耗竭背景"},
  {"WATCH_SELL_EXHAUSTION_CONTEXT", "Watch for sell-side exhaustion context", "Pantau konteks keletihan sebelah jual", "关注卖方耗竭背景", "關注賣方耗竭背景"},
};

// Before the BUY/SELL_COUNTDOWN_n and BUY/SELL_SETUP_n patterns of the translator.
inline constexpr TextRow kTdContextLabels[] = {
  {"BOTH_13", "Buy & Sell 13 (Conflicting)", "Beli & Jual 13 (Bercanggah)", "买卖13（冲突）", "買賣13（衝突）"},
  {"BUY_13_EXHAUSTION", "Buy 13 Exhaustion", "Keletihan Beli 13", "买入13耗竭", "買入13耗竭"},
  {"SELL_13_EXHAUSTION", "Sell 13 Exhaustion", "Keletihan Jual 13", "卖出13耗竭", "賣出13耗竭"},
  {"BOTH_9", "Buy & Sell 9 (Conflicting)", "Beli & Jual 9 (Bercanggah)", "买卖9（冲突）", "買賣9（衝突）"},
  {"BUY_9", "Buy 9 Setup", "Persediaan Beli 9", "买入9设置", "買入9設置"},
  {"SELL_9", "Sell 9 Setup", "Persediaan Jual 9", "卖出9设置", "賣出9設置"},
  {"NONE", "None", "Tiada", "无", "無"},
};

// Tried before the trend words.
inline constexpr TextRow kTrendStatusLabels[] = {
  {"WAIT", "Wait", "Tunggu", "等待", "等待"},
  {"REBOUND_DIVERGENCE", "Rebound/Divergence", "Lantunan/Pencapahan", "反弹/背离", "反彈/背離"},
};

// Two translators read this table: translateTrendWord directly, and translateTrendStatus once
// kTrendStatusLabels has no answer. STRONG_UP in a status column misses the status table and gets
// "Strong Up" here. A row added here therefore reaches both kinds of column, while WAIT, which
// stands only in the status table, gets no label in a plain trend column.
inline constexpr TextRow kTrendWordLabels[] = {
  {"UP", "Up", "Naik", "上升", "上升"},
  {"DOWN", "Down", "Turun", "下降", "下降"},
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
  {"BULLISH_DIVERGENCE", "Bullish · Divergence", "Menaik · Pencapahan", "看涨 · 背离", "看漲 · 背離"},
  {"BEARISH_DIVERGENCE", "Bearish · Divergence", "Menurun · Pencapahan", "看跌 · 背离", "看跌 · 背離"},
  {"STRONG_UP", "Strong Up", "Naik Kukuh", "强势上升", "強勢上升"},
  {"STRONG_DOWN", "Strong Down", "Turun Kukuh", "强势下降", "強勢下降"},
};

// PULLBACK_DOW, one letter shorter than the code before it, has a row of its own with the same
// four labels; without it such a cell would get no label here. Keep the two rows equal. Plain UP
// and DOWN are not known to this table, and translateIntradayTrend does not fall back on the trend
// words, so those codes give none.
inline constexpr TextRow kIntradayTrendLabels[] = {
  {"INTRADAY_DOWN", "Intraday Down", "Intrahari Menurun", "日内下行", "日內下行"},
  {"INTRADAY_UP", "Intraday Up", "Intrahari Menaik", "日内上行", "日內上行"},
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
  {"PULLBACK_DOWN", "Pullback Down", "Tarikan Balik Menurun", "下行回调", "下行回調"},
  {"PULLBACK_DOW", "Pullback Down", "Tarikan Balik Menurun", "下行回调", "下行回調"},
  {"REBOUND_UP", "Rebound Up", "Lantunan Menaik", "上行反弹", "上行反彈"},
};

// The key "NULL" is the four-letter text, looked up like any other code, and it reads "Not set"
// where other tables say "None" for NONE. The setups name no side: PULLBACK is just "Pullback"
// here, while the tag table keeps BULL_PULLBACK and BEAR_PULLBACK apart.
inline constexpr TextRow kMacdSetupLabels[] = {
  {"NULL", "Not set", "Belum ditetapkan", "未设置", "未設定"},
  {"EARLY_WATCH", "Early Watch", "Pantauan Awal", "早期观察", "早期觀察"},
  {"PULLBACK", "Pullback", "Tarikan Balik", "回调", "回調"},
  {"EXIT_WATCH", "Exit Watch", "Pantauan Keluar", "退出观察", "退出觀察"},
  {"ZERO_BREAK", "Zero Break", "Penembusan Sifar", "零轴突破", "零軸突破"},
};

// The Traditional form is not always the Simplified one in other characters: the live-trade row
// uses a different word for "live" in each. Write both by hand instead of converting one into the
// other.
inline constexpr TextRow kMacdSourceLabels[] = {
  {"CLOSED_CANDLE", "Closed candle", "Lilin ditutup", "已收盘蜡烛", "已收盤蠟燭"},
  {"LIVE_TRADE", "Live trade", "Dagangan langsung", "实时交易", "即時交易"},
};

// Three verbs for two sides make six rows, and NONE is the seventh. The labels are written out
// because they cannot be joined from a verb and a side: the Chinese for leaving names the position
// held, while confirming and watching use the words for going long or short.
inline constexpr TextRow kMacdActionLabels[] = {
  {"CONFIRM_LONG", "Confirm Long", "Sahkan Posisi Beli", "确认做多", "確認做多"},
  {"CONFIRM_SHORT", "Confirm Short", "Sahkan Posisi Jual", "确认做空", "確認做空"},
  {"EXIT_LONG", "Exit Long", "Keluar Posisi Beli", "退出多仓", "退出多倉"},
  {"EXIT_SHORT", "Exit Short", "Keluar Posisi Jual", "退出空仓", "退出空倉"},
  {"NONE", "None", "Tiada", "无", "無"},
  {"WATCH_LONG", "Watch Long", "Pantau Posisi Beli", "观察做多", "觀察做多"},
  {"WATCH_SHORT", "Watch Short", "Pantau Posisi Jual", "观察做空", "觀察做空"},
};

// A MACD tag is "MACD_" + stage prefix + state word; the stage prefixes in the order tried.
inline constexpr TextRow kMacdStageLabels[] = {
  {"EARLY_", "Early", "Awal", "早期", "早期"},
  {"SETUP_", "Setup", "Persediaan", "布局", "佈局"},
  {"CONFIRM_", "Confirm", "Pengesahan", "确认", "確認"},
  {"TREND_", "Trend", "Trend", "趋势", "趨勢"},
};

// What is left of a tag after its prefix and stage is looked up here: MACD_SETUP_BULL_EARLY_WATCH
// loses "MACD_" and "SETUP_" and reads "Setup: Bullish Early Watch". The EARLY_ inside the state
// word does no harm, since a stage is only sought at the beginning. Exit watches are named after
// the position, SHORT or LONG, the other sided words after BULL or BEAR. NEUTRAL serves tags with
// a stage, such as MACD_TREND_NEUTRAL.
inline constexpr TextRow kMacdStateWordLabels[] = {
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
  {"BULL_EARLY_WATCH", "Bullish Early Watch", "Pantauan Awal Menaik", "看涨早期观察", "看漲早期觀察"},
  {"BULL_PULLBACK", "Bullish Pullback", "Tarikan Balik Menaik", "看涨回调", "看漲回調"},
  {"BEAR_EARLY_WATCH", "Bearish Early Watch", "Pantauan Awal Menurun", "看跌早期观察", "看跌早期觀察"},
  {"BULL_ZERO_BREAK", "Bullish Zero Break", "Penembusan Sifar Menaik", "看涨零轴突破", "看漲零軸突破"},
  {"SHORT_EXIT_WATCH", "Short Exit Watch", "Pantauan Keluar Posisi Jual", "空仓退出观察", "空倉退出觀察"},
  {"BEAR_ZERO_BREAK", "Bearish Zero Break", "Penembusan Sifar Menurun", "看跌零轴突破", "看跌零軸突破"},
  {"BEAR_PULLBACK", "Bearish Pullback", "Tarikan Balik Menurun", "看跌回调", "看跌回調"},
  {"LONG_EXIT_WATCH", "Long Exit Watch", "Pantauan Keluar Posisi Beli", "多仓退出观察", "多倉退出觀察"},
};

// The opposing factors of a reversal state, looked up by their normalised code.
inline constexpr TextRow kFactorLabels[] = {
  {"MOMENTUM", "Momentum", "Momentum", "动量", "動量"},
  {"SECOND_MOMENTUM", "Second Momentum", "Momentum Kedua", "第二动量", "第二動量"},
  {"VOLUME", "Volume", "Volum", "成交量", "成交量"},
  {"TREND", "Trend", "Trend", "趋势", "趨勢"},
  {"TREND_STRENGTH", "Trend Strength", "Kekuatan Trend", "趋势强度", "趨勢強度"},
  {"RESISTANCE", "Resistance", "Rintangan", "阻力", "阻力"},
  {"SUPPORT", "Support", "Sokongan", "支撑", "支撐"},
};

// Collapse, drop, recovery and rebound are separate stages and keep separate words in every
// language, so do not merge them. ACTIVATED and ACTIVE differ too. The label of RECOVERY_WATCH is
// contained in that of FAST_RECOVERY_WATCH in all four languages; a search by label that finds the
// first can find the second as well. CLEARED is spelled out as the end of the mode instead of
// being translated word for word.
inline constexpr TextRow kCollapseStatusLabels[] = {
  {"FAST_COLLAPSE_WATCH", "Fast Collapse Watch", "Pantauan Keruntuhan Pantas", "快速崩跌观察", "快速崩跌觀察"},
  {"ACTIVATED", "Activated", "Diaktifkan", "已触发", "已觸發"},
  {"RECOVERY_WATCH", "Recovery Watch", "Pantauan Pemulihan", "复苏观察", "復甦觀察"},
  {"ACTIVE", "Active", "Aktif", "生效中", "生效中"},
  {"FAST_RECOVERY_WATCH", "Fast Recovery Watch", "Pantauan Pemulihan Pantas", "快速复苏观察", "快速復甦觀察"},
  {"EARLY_REBOUND", "Early Rebound", "Lantunan Awal", "早期反弹", "早期反彈"},
  {"FAST_DROP_WATCH", "Fast Drop Watch", "Pantauan Kejatuhan Pantas", "快速下跌观察", "快速下跌觀察"},
  {"EARLY_DROP_WATCH", "Early Drop Watch", "Pantauan Kejatuhan Awal", "早期下跌观察", "早期下跌觀察"},
  {"CLEARED", "Collapse Mode ended", "Mod Keruntuhan tamat", "崩跌模式已结束", "崩跌模式已結束"},
};

// The server writes "TP hit", "Trailing SL hit", ...; the caller normalises them to these codes.
inline constexpr TextRow kExitReasonLabels[] = {
  {"TP_HIT", "TP hit", "TP dicapai", "触及止盈价", "觸及止盈價"},
  {"TRAILING_SL_HIT", "Trailing SL hit", "SL mengekori dicapai", "触及移动止损价", "觸及移動止損價"},
  {"PROTECTIVE_SL_HIT", "Protective SL hit", "SL perlindungan dicapai", "触及保护止损价", "觸及保護止損價"},
  {"SL_HIT", "SL hit", "SL dicapai", "触及止损价", "觸及止損價"},
};

// Combined signals are listed whole, not put together from parts: STRONG_BUY_TD9 has a row, but
// BUY_TD9 has none and gets no label. Malay uses "Beli" for both LONG and BUY and "Jual" for both
// SHORT and SELL, while the Chinese forms keep them apart, so the codes must stay separate rows.
// Columns of the strategy, reversal and trend tables share these words, which means an edit shows
// up in all of them.
inline constexpr TextRow kSignalWordLabels[] = {
  {"LONG", "Long", "Beli", "做多", "做多"},
  {"SHORT", "Short", "Jual", "做空", "做空"},
  {"NONE", "None", "Tiada", "无", "無"},
  {"BUY", "Buy", "Beli", "买入", "買入"},
  {"SELL", "Sell", "Jual", "卖出", "賣出"},
  {"STRONG_BUY", "Strong Buy", "Beli Kukuh", "强力买入", "強力買入"},
  {"STRONG_SELL", "Strong Sell", "Jual Kukuh", "强力卖出", "強力賣出"},
  {"REVERSAL_BUY", "Reversal: Buy", "Pembalikan: Beli", "反转: 买入", "反轉: 買入"},
  {"REVERSAL_SELL", "Reversal: Sell", "Pembalikan: Jual", "反转: 卖出", "反轉: 賣出"},
  {"REVERSAL_STRONG_BUY", "Reversal: Strong Buy", "Pembalikan: Beli Kukuh", "反转: 强力买入", "反轉: 強力買入"},
  {"REVERSAL_STRONG_SELL", "Reversal: Strong Sell", "Pembalikan: Jual Kukuh", "反转: 强力卖出", "反轉: 強力賣出"},
  {"STRONG_BUY_TD9", "Strong Buy · TD9", "Beli Kukuh · TD9", "强力买入 · TD9", "強力買入 · TD9"},
  {"STRONG_BUY_TD13", "Strong Buy · TD13", "Beli Kukuh · TD13", "强力买入 · TD13", "強力買入 · TD13"},
  {"STRONG_SELL_TD9", "Strong Sell · TD9", "Jual Kukuh · TD9", "强力卖出 · TD9", "強力賣出 · TD9"},
  {"STRONG_SELL_TD13", "Strong Sell · TD13", "Jual Kukuh · TD13", "强力卖出 · TD13", "強力賣出 · TD13"},
  {"BUY_DIVERGENCE", "Buy · Divergence", "Beli · Pencapahan", "买入 · 背离", "買入 · 背離"},
  {"SELL_DIVERGENCE", "Sell · Divergence", "Jual · Pencapahan", "卖出 · 背离", "賣出 · 背離"},
  {"BLOCKED_BEARISH_TREND_ALERT", "Blocked Bearish Trend Alert", "Amaran Disekat oleh Trend Menurun", "看跌趋势阻止提醒", "看跌趨勢阻止提醒"},
  {"MOMENTUM_ALERT", "Momentum Alert", "Amaran Momentum", "动量提醒", "動量提醒"},
  {"BLOCKED_RECOVERY_ALERT", "Blocked Recovery Alert", "Amaran Pemulihan Disekat", "复苏受阻提醒", "復甦受阻提醒"},
  {"REBOUND_RECOVERY_WATCH", "Rebound Recovery Watch", "Pantauan Pemulihan Lantunan", "反弹复苏观察", "反彈復甦觀察"},
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
};

// Lifecycle words, compared exactly in the lower case the server writes them in.
inline constexpr TextRow kTrendLifecycleLabels[] = {
  {"accelerating", "Accelerating", "Memecut", "加速", "加速"},
  {"emerging", "Emerging", "Baru Muncul", "萌芽", "萌芽"},
  {"reversing", "Reversing", "Berbalik", "反转", "反轉"},
  {"exhausting", "Exhausting", "Semakin Lemah", "衰竭", "衰竭"},
  {"confirmed", "Confirmed", "Disahkan", "已确认", "已確認"},
  {"failed", "Failed", "Gagal", "失效", "失效"},
  {"dormant", "Dormant", "Tidak Aktif", "潜伏", "潛伏"},
};

// The preset and role codes of the MACD tables (fixed labels of the table cells).
inline constexpr TextRow kMacdPresetLabels[] = {
  {"BALANCED_INTRADAY", "Balanced Intraday", "Intrahari Seimbang", "均衡日内", "均衡日內"},
  {"TIME_TO_MARKET", "Time-to-Market", "Masa-ke-Pasaran", "快速入市", "快速入市"},
  {"VOLATILITY_CONTROLLED", "Volatility Controlled", "Volatiliti Terkawal", "波动控制", "波動控制"},
  {"AGGRESSIVE", "Aggressive", "Agresif", "激进", "積極"},
  {"SYSTEM_BASELINE", "System Baseline", "Garis Dasar Sistem", "系统基准", "系統基準"},
};

// The labels equal those of kMacdStageLabels, but the keys have no trailing underscore: a role is
// the whole code, a stage only the beginning of a tag. Change the wording in both tables, or a
// role and a tag of the same stage will read differently.
inline constexpr TextRow kMacdRoleLabels[] = {
  {"EARLY", "Early", "Awal", "早期", "早期"},
  {"SETUP", "Setup", "Persediaan", "布局", "佈局"},
  {"CONFIRM", "Confirm", "Pengesahan", "确认", "確認"},
  {"TREND", "Trend", "Trend", "趋势", "趨勢"},
};
// clang-format on

}  // namespace values
