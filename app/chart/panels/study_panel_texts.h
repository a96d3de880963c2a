/*
 * Holds fixed wording as rows of a key followed by the English, Malay, simplified Chinese and
 * traditional Chinese forms. Whole phrases stand alone, while fragments are joined around a
 * number, so their leading and trailing spaces are part of the text and must survive an edit in
 * every language. study_panels.cc picks a form by language and adds the punctuation that is the
 * same everywhere. Each row is also listed in kAll by address, so a new row needs an entry there
 * as well.
 */
#pragma once
// The state words and notes of the study sub-panels, and the taker-flow panel's texts, in the
// four languages. Titles, series
// labels and "BASIS: ", "AO: ", "WVF(22): " are the same in every language.

#include "common/texts/text_row.h"

namespace chart::study_panel_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kNoData{"study_no_data", "No data", "Tiada data", "无数据", "無資料"};
// "Needs " + count + " candles"
inline constexpr TextRow kNeedsPrefix{"study_needs_prefix", "Needs ", "Perlu ", "需要 ", "需要 "};
// The leading space matters because needsCandlesText joins prefix, number and suffix with nothing
// between them: "Needs " + "22" + " candles" gives "Needs 22 candles".
inline constexpr TextRow kNeedsCandlesSuffix{"study_needs_candles_suffix", " candles", " lilin", " 根K线", " 根K線"};
// Chosen by wvfTitle when the study's flag column is 1 at the focused candle; kNormal covers the
// rest, as long as there is a value.
inline constexpr TextRow kHighFear{"study_high_fear", "High fear", "Ketakutan tinggi", "高度恐慌", "高度恐慌"};
inline constexpr TextRow kNormal{"study_normal", "Normal", "Biasa", "正常", "正常"};
// Stands in for the three RSI words when RSI(12) has no value; twelve price changes take thirteen
// closes.
inline constexpr TextRow kNeedsCloses{"study_needs_closes", "Needs 13 consecutive closes", "Perlu 13 harga penutupan berturutan", "需要13个连续收盘价", "需要13個連續收盤價"};
// Applies from 70 upwards, with 70 itself included.
inline constexpr TextRow kRsiOverbought{"study_rsi_overbought", "RSI Overbought", "RSI Terlebih Beli", "RSI 超买", "RSI 超買"};
// Applies strictly between 30 and 70.
inline constexpr TextRow kRsiNeutral{"study_rsi_neutral", "RSI Neutral", "RSI Neutral", "RSI 中性", "RSI 中性"};
// Applies from 30 downwards, with 30 itself included.
inline constexpr TextRow kRsiOversold{"study_rsi_oversold", "RSI Oversold", "RSI Terlebih Jual", "RSI 超卖", "RSI 超賣"};
inline constexpr TextRow kPremium{"study_basis_premium", "Premium · Perpetual above spot", "Premium · Kontrak kekal melebihi spot", "溢价 · 永续合约高于现货", "溢價 · 永續合約高於現貨"};
// Used for a percentage of exactly 0. A tiny positive one still reads as a premium, even if the
// title rounds it to zero.
inline constexpr TextRow kAtSpot{"study_basis_at_spot", "Perpetual at spot index", "Kontrak kekal pada indeks spot", "永续合约与现货指数持平", "永續合約與現貨指數持平"};
inline constexpr TextRow kDiscount{"study_basis_discount", "Discount · Perpetual below spot", "Diskaun · Kontrak kekal di bawah spot", "折价 · 永续合约低于现货", "折價 · 永續合約低於現貨"};
// The taker-flow panel: "Taker Flow  Buy " … " · Sell " … " · Net " …
inline constexpr TextRow kTakerFlow{"taker_flow", "Taker Flow", "Aliran Taker", "主动成交", "主動成交"};
// The two leading spaces set this apart from the panel name, and the trailing one from the amount.
inline constexpr TextRow kTakerBuy{"taker_buy", "  Buy ", "  Beli ", "  买入 ", "  買入 "};
// The separator dot belongs to the fragment, so joining code must not add another.
inline constexpr TextRow kTakerSell{"taker_sell", " · Sell ", " · Jual ", " · 卖出 ", " · 賣出 "};
inline constexpr TextRow kTakerNet{"taker_net", " · Net ", " · Bersih ", " · 净额 ", " · 淨額 "};
inline constexpr TextRow kBullishDivergence{"taker_bullish_divergence", "Bullish divergence · Price down, CVD up", "Pencapahan bullish · Harga turun, CVD naik", "看涨背离 · 价格下跌，CVD 上升", "看漲背離 · 價格下跌，CVD 上升"};
inline constexpr TextRow kBearishDivergence{"taker_bearish_divergence", "Bearish divergence · Price up, CVD down", "Pencapahan bearish · Harga naik, CVD turun", "看跌背离 · 价格上涨，CVD 下降", "看跌背離 · 價格上漲，CVD 下降"};
// A complete sentence with its own "Div: " lead, so it replaces the count fragments rather than
// following kDivCountBefore.
inline constexpr TextRow kNoClearDivergence{"taker_no_divergence", "Div: no clear divergence in the loaded candles", "Div: tiada penyimpangan yang jelas dalam lilin yang dimuatkan", "背离：已加载的 K 线中没有明显背离", "背離：已載入的 K 線中沒有明顯背離"};
// "Div: " count " in the loaded candles · latest " time
inline constexpr TextRow kDivCountBefore{"taker_div_count_before", "Div: ", "Div: ", "背离：已加载的 K 线中有 ", "背離：已載入的 K 線中有 "};
// Word order differs by language: Chinese names the loaded candles before the count and puts a
// measure word after it. A count of 3 gives "Div: 3 in the loaded candles · latest " in English,
// so both halves must be edited together.
inline constexpr TextRow kDivCountAfter{"taker_div_count_after", " in the loaded candles · latest ", " dalam lilin yang dimuatkan · terkini ", " 个 · 最近 ", " 個 · 最近 "};
inline constexpr TextRow kBullDiv{"taker_bull_div", "Bull div", "Div naik", "看涨背离", "看漲背離"};
inline constexpr TextRow kBearDiv{"taker_bear_div", "Bear div", "Div turun", "看跌背离", "看跌背離"};
inline constexpr TextRow kDivChip{"taker_div_chip", "Div", "Div", "背离", "背離"};
// The thresholds (0.3 ATR, 10%, 5 candles) are written out in each of the four forms, so a change
// to the divergence rule means editing all of them.
inline constexpr TextRow kDivTooltip{"taker_div_tooltip",
    "Show divergences: Bull div where price makes a clearly lower swing low (at least 0.3 ATR) while CVD makes a higher one, Bear div where price makes a clearly higher swing high while CVD makes a lower one (CVD by at least 10% of its recent range). Swings are known 5 candles later. Context only: a backtest on 20 coins found no reliable edge in them.",
    "Tunjukkan penyimpangan: Div naik apabila harga membuat paras rendah ayunan yang jelas lebih rendah (sekurang-kurangnya 0.3 ATR) manakala CVD lebih tinggi, Div turun apabila harga membuat paras tinggi ayunan yang jelas lebih tinggi manakala CVD lebih rendah (CVD sekurang-kurangnya 10% daripada julat terkininya). Ayunan diketahui 5 lilin kemudian. Konteks sahaja: ujian balik pada 20 syiling tidak menemui kelebihan yang boleh dipercayai.",
    "显示背离：价格摆动低点明显更低（至少 0.3 ATR）而 CVD 抬高为看涨背离，价格摆动高点明显更高而 CVD 走低为看跌背离（CVD 变化至少为其近期区间的 10%）。摆动点在 5 根 K 线后确认。仅供参考：对 20 个币种的回测未发现可靠优势。",
    "顯示背離：價格擺動低點明顯更低（至少 0.3 ATR）而 CVD 抬高為看漲背離，價格擺動高點明顯更高而 CVD 走低為看跌背離（CVD 變化至少為其近期區間的 10%）。擺動點在 5 根 K 線後確認。僅供參考：對 20 個幣種的回測未發現可靠優勢。"};
// clang-format on

inline constexpr const TextRow* kAll[] = {
    &kNoData,
    &kNeedsPrefix,
    &kNeedsCandlesSuffix,
    &kHighFear,
    &kNormal,
    &kNeedsCloses,
    &kRsiOverbought,
    &kRsiNeutral,
    &kRsiOversold,
    &kPremium,
    &kAtSpot,
    &kDiscount,
    &kTakerFlow,
    &kTakerBuy,
    &kTakerSell,
    &kTakerNet,
    &kBullishDivergence,
    &kBearishDivergence,
    &kNoClearDivergence,
    &kDivCountBefore,
    &kDivCountAfter,
    &kBullDiv,
    &kBearDiv,
    &kDivChip,
    &kDivTooltip,
};

}  // namespace chart::study_panel_texts
