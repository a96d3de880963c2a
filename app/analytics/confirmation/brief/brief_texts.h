/*
 * Holds constant text rows, each an id followed by the English, Malay, Simplified Chinese and
 * Traditional Chinese wording, and gathers them in kBriefTexts. The breadth code picks a sentence
 * row by the counts, the readings code a source name by its key, and both then choose the wording
 * by language. Count placeholders are found by name, so a translation may move them but not rename
 * them. The size of kBriefTexts is written out: a row added to the list needs the number raised,
 * and a number above the entries would leave null pointers at the end.
 */
#pragma once
// The Market Brief's words for the coin readings, "Where to look next", the breadth sentence
// and "Your coin", in the four languages. Placeholders: {tf} timeframe, {n} {a} {k} {total}
// numbers, {b} {s} {n} the breadth counts (kept in this order in every language).

#include <array>

#include "common/texts/text_row.h"

namespace confirmation::brief_texts {

using ::texts::TextRow;

// clang-format off
// Source cards, long names.
inline constexpr TextRow kSourceConfirmation{"brief_source_confirmation", "Confirmation", "Pengesahan", "市场确认", "市場確認"};
// Names are tied to their keys in kSourceNames alone, so the order of the rows here has no effect
// on which card gets which name.
inline constexpr TextRow kSourcePulse{"brief_source_pulse", "Market Pulse", "Nadi Pasaran", "市场脉搏", "市場脈搏"};
inline constexpr TextRow kSourceTrend{"brief_source_trend", "Trend Tracker", "Penjejak Aliran", "趋势追踪", "趨勢追蹤"};
// The Chinese forms write out what the short row leaves as OI.
inline constexpr TextRow kSourcePriceOi{"brief_source_price_oi", "Price / OI", "Harga / OI", "价格 / 未平仓量", "價格 / 未平倉量"};
// Its key is "scanner_breakout"; the name cannot be derived from the key.
inline constexpr TextRow kSourceBreakout{"brief_source_breakout", "Breakout", "Penembusan", "突破", "突破"};
// This is one of the six sources and not the agreement counted over them; its side weighs the same
// as any other in rankBriefSide().
inline constexpr TextRow kSourceAgreement{"brief_source_agreement", "Source Agreement", "Persetujuan Sumber", "来源一致性", "來源一致性"};
// Source cards, short names.
inline constexpr TextRow kShortConfirmation{"brief_short_confirmation", "Confirm", "Sahkan", "确认", "確認"};
// Short names are texts of their own and not cut from the long ones, so a renamed card needs both
// rows edited.
inline constexpr TextRow kShortPulse{"brief_short_pulse", "Pulse", "Nadi", "脉搏", "脈搏"};
// Malay keeps the English word here, although its long name uses "Aliran".
inline constexpr TextRow kShortTrend{"brief_short_trend", "Trend", "Trend", "趋势", "趨勢"};
inline constexpr TextRow kShortPriceOi{"brief_short_price_oi", "Price/OI", "Harga/OI", "价格/OI", "價格/OI"};
// Only Malay is shorter than in the long row; the other three forms are the same.
inline constexpr TextRow kShortBreakout{"brief_short_breakout", "Breakout", "Tembus", "突破", "突破"};
// Each language drops the word for agreement and keeps the one for sources.
inline constexpr TextRow kShortAgreement{"brief_short_agreement", "Sources", "Sumber", "来源", "來源"};

// Where to look next.
inline constexpr TextRow kLookNextTitle{"brief_look_next_title", "Where to look next · {tf}", "Di mana untuk melihat seterusnya · {tf}", "接下来看哪里 · {tf}", "接下來看哪裡 · {tf}"};
// The "two of the six" is plain wording for what rankBriefSide() tests over kBriefSourceKeys, so a
// change to the threshold or to the number of sources has to be made by hand in all four texts.
// The ranking also asks for more sources on the side than against it, which this text does not
// mention.
inline constexpr TextRow kLookNextAbout{"brief_look_next_about",
    "Coins where at least two of the six widgets agree on {tf}, most agreeing first. The widgets share some inputs, so agreement is not fully independent. Tap a coin to review it in Market Confirmation, or a bar segment to open that widget on the coin.",
    "Syiling yang sekurang-kurangnya dua daripada enam widget bersetuju pada {tf}, yang paling banyak bersetuju dahulu. Widget berkongsi sebahagian input, jadi persetujuan tidak sepenuhnya bebas. Ketik syiling untuk menyemaknya dalam Pengesahan Pasaran, atau segmen bar untuk membuka widget itu pada syiling tersebut.",
    "在 {tf} 上六个组件中至少有两个一致的币种，一致最多的排在前面。各组件共用部分输入，因此一致性并非完全独立。点按币种可在市场确认中查看，点按条形分段可在该组件中打开此币种。",
    "在 {tf} 上六個元件中至少有兩個一致的幣種，一致最多的排在前面。各元件共用部分輸入，因此一致性並非完全獨立。點按幣種可在市場確認中查看，點按條形分段可在該元件中開啟此幣種。"};
// The 10 minutes are part of the wording and not a placeholder; only {tf} is filled.
inline constexpr TextRow kLookNextStale{"brief_look_next_stale", "The {tf} widget readings are more than 10 minutes old, so no sides are shown.", "Bacaan widget {tf} berusia lebih daripada 10 minit, jadi tiada pihak ditunjukkan.", "{tf} 组件读数已超过 10 分钟，因此不显示方向。", "{tf} 元件讀數已超過 10 分鐘，因此不顯示方向。"};
// Here {n} is a number in a heading and not the neutral count it stands for in the breadth
// sentences.
inline constexpr TextRow kTopBullish{"brief_top_bullish", "Top Bullish ({n})", "Menaik Teratas ({n})", "看涨排名 ({n})", "看漲排名 ({n})"};
inline constexpr TextRow kTopBearish{"brief_top_bearish", "Top Bearish ({n})", "Menurun Teratas ({n})", "看跌排名 ({n})", "看跌排名 ({n})"};
// Says "this side" and fills only {tf}, so one row fits an empty bullish list and an empty bearish
// one.
inline constexpr TextRow kEmptySide{"brief_empty_side", "No coin has two or more widgets on this side at {tf} right now.", "Tiada syiling yang mempunyai dua atau lebih widget di pihak ini pada {tf} sekarang.", "目前在 {tf} 上没有币种有两个或以上组件位于此方向。", "目前在 {tf} 上沒有幣種有兩個或以上元件位於此方向。"};
// The Chinese forms put {total} before {a}, so the values must be matched by name and not by
// position. With 4 and 6 the English reads "4 of 6 agree".
inline constexpr TextRow kAgree{"brief_agree", "{a} of {total} agree", "{a} daripada {total} bersetuju", "{total} 个中 {a} 个一致", "{total} 個中 {a} 個一致"};
// The leading space and dot let it follow kAgree directly, as in "4 of 6 agree · 1 against";
// trimming them would run the two together.
inline constexpr TextRow kAgainst{"brief_against", " · {k} against", " · {k} menentang", " · {k} 个相反", " · {k} 個相反"};
inline constexpr TextRow kSeeAll{"brief_see_all", "See all {n}", "Lihat semua {n}", "查看全部 {n} 个", "查看全部 {n} 個"};
inline constexpr TextRow kShowFewer{"brief_show_fewer", "Show fewer", "Tunjuk kurang", "收起", "收起"};

// The breadth sentence.
inline constexpr TextRow kSentenceNone{"brief_sentence_none", "No {tf} readings for your coins yet.", "Belum ada bacaan {tf} untuk syiling anda.", "您的币种暂无 {tf} 读数。", "您的幣種暫無 {tf} 讀數。"};
// Also the row for equal counts: 5 bullish, 5 bearish and no neutral have a gap of 0, which is
// under a tenth of 10.
inline constexpr TextRow kSentenceEven{"brief_sentence_even", "Bullish and bearish coins are about even on {tf}: {b} bullish, {s} bearish, {n} neutral.", "Syiling menaik dan menurun hampir seimbang pada {tf}: {b} menaik, {s} menurun, {n} neutral.", "{tf} 上看涨和看跌的币种大致相当：{b} 个看涨，{s} 个看跌，{n} 个中性。", "{tf} 上看漲和看跌的幣種大致相當：{b} 個看漲，{s} 個看跌，{n} 個中性。"};
// Bullish has to beat bearish but not neutral: 4 bullish, 1 bearish and 15 neutral give 30 against
// 20 in sentenceRow() and still choose this row.
inline constexpr TextRow kSentenceBullish{"brief_sentence_bullish", "More coins are bullish than bearish on {tf}: {b} bullish, {s} bearish, {n} neutral.", "Lebih banyak syiling menaik daripada menurun pada {tf}: {b} menaik, {s} menurun, {n} neutral.", "{tf} 上看涨的币种多于看跌：{b} 个看涨，{s} 个看跌，{n} 个中性。", "{tf} 上看漲的幣種多於看跌：{b} 個看漲，{s} 個看跌，{n} 個中性。"};
// Bearish is named first here, {s} before {b}, in all four languages. The span builder goes by
// name, so 2 bullish, 7 bearish and 1 neutral read "7 bearish, 2 bullish, 1 neutral", each number
// still tagged with its own count.
inline constexpr TextRow kSentenceBearish{"brief_sentence_bearish", "More coins are bearish than bullish on {tf}: {s} bearish, {b} bullish, {n} neutral.", "Lebih banyak syiling menurun daripada menaik pada {tf}: {s} menurun, {b} menaik, {n} neutral.", "{tf} 上看跌的币种多于看涨：{s} 个看跌，{b} 个看涨，{n} 个中性。", "{tf} 上看跌的幣種多於看漲：{s} 個看跌，{b} 個看漲，{n} 個中性。"};

// Your coin.
inline constexpr TextRow kYourCoin{"brief_your_coin", "Your coin", "Syiling anda", "您的币种", "您的幣種"};
inline constexpr TextRow kChangeCoin{"brief_change_coin", "Change coin", "Tukar syiling", "更换币种", "更換幣種"};
// The Chinese forms open with {tf}, so the timeframe cannot simply be added to the end of a fixed
// label.
inline constexpr TextRow kWidgetsOn{"brief_widgets_on", "Widgets on {tf}", "Widget pada {tf}", "{tf} 上的组件", "{tf} 上的元件"};
// A whole phrase and not a number with a word added, because Chinese starts with {total}: 5 and 6
// give "5 of 6 bullish" in English but name the 6 first in Chinese.
inline constexpr TextRow kBullishSummary{"brief_bullish_summary", "{n} of {total} bullish", "{n} daripada {total} menaik", "{total} 个中 {n} 个看涨", "{total} 個中 {n} 個看漲"};
inline constexpr TextRow kBearishSummary{"brief_bearish_summary", "{n} of {total} bearish", "{n} daripada {total} menurun", "{total} 个中 {n} 个看跌", "{total} 個中 {n} 個看跌"};
// Has no placeholder, unlike the two summaries before it, so it names no numbers.
inline constexpr TextRow kNoClearSide{"brief_no_clear_side", "No clear side", "Tiada pihak yang jelas", "没有明确方向", "沒有明確方向"};
// R1 here and S1 in the next row are written alike in every language.
inline constexpr TextRow kNearestResistance{"brief_nearest_resistance", "Nearest resistance R1", "Rintangan terdekat R1", "最近阻力 R1", "最近阻力 R1"};
inline constexpr TextRow kNearestSupport{"brief_nearest_support", "Nearest support S1", "Sokongan terdekat S1", "最近支撑 S1", "最近支撐 S1"};
inline constexpr TextRow kSwingHigh{"brief_swing_high", "Swing H", "Ayunan T", "波段高", "波段高"};
// Malay marks the low with R and the high with T, so this R has nothing to do with the resistance
// R1.
inline constexpr TextRow kSwingLow{"brief_swing_low", "Swing L", "Ayunan R", "波段低", "波段低"};
// Above the price is the side of resistance, and below it, in the next row, the side of support.
inline constexpr TextRow kNoZoneAbove{"brief_no_zone_above", "No tested zone above the price", "Tiada zon teruji di atas harga", "价格上方暂无经测试的区域", "價格上方暫無經測試的區域"};
inline constexpr TextRow kNoZoneBelow{"brief_no_zone_below", "No tested zone below the price", "Tiada zon teruji di bawah harga", "价格下方暂无经测试的区域", "價格下方暫無經測試的區域"};
inline constexpr TextRow kAlertsNone{"brief_alerts_none", "No price alerts", "Tiada amaran harga", "没有价格提醒", "沒有價格提醒"};
// Only English has a form of its own for one; the others read their general form.
inline constexpr TextRow kAlertsOne{"brief_alerts_one", "1 price alert active", "{n} amaran harga aktif", "{n} 个价格提醒生效中", "{n} 個價格提醒生效中"};
// Not for a count of one, where English would read "1 price alerts active". The row before it has
// the 1 written into its English form only; its other forms still hold {n}, so the number must be
// filled in for both rows.
inline constexpr TextRow kAlertsMany{"brief_alerts_many", "{n} price alerts active", "{n} amaran harga aktif", "{n} 个价格提醒生效中", "{n} 個價格提醒生效中"};
// clang-format on

inline constexpr std::array<const TextRow*, 41> kBriefTexts = {&kSourceConfirmation,
                                                               &kSourcePulse,
                                                               &kSourceTrend,
                                                               &kSourcePriceOi,
                                                               &kSourceBreakout,
                                                               &kSourceAgreement,
                                                               &kShortConfirmation,
                                                               &kShortPulse,
                                                               &kShortTrend,
                                                               &kShortPriceOi,
                                                               &kShortBreakout,
                                                               &kShortAgreement,
                                                               &kLookNextTitle,
                                                               &kLookNextAbout,
                                                               &kLookNextStale,
                                                               &kTopBullish,
                                                               &kTopBearish,
                                                               &kEmptySide,
                                                               &kAgree,
                                                               &kAgainst,
                                                               &kSeeAll,
                                                               &kShowFewer,
                                                               &kSentenceNone,
                                                               &kSentenceEven,
                                                               &kSentenceBullish,
                                                               &kSentenceBearish,
                                                               &kYourCoin,
                                                               &kChangeCoin,
                                                               &kWidgetsOn,
                                                               &kBullishSummary,
                                                               &kBearishSummary,
                                                               &kNoClearSide,
                                                               &kNearestResistance,
                                                               &kNearestSupport,
                                                               &kSwingHigh,
                                                               &kSwingLow,
                                                               &kNoZoneAbove,
                                                               &kNoZoneBelow,
                                                               &kAlertsNone,
                                                               &kAlertsOne,
                                                               &kAlertsMany};

}  // namespace confirmation::brief_texts
