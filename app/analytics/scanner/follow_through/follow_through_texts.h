/*
 * Holds fixed translation rows, each with a lookup-style name followed by the English, Malay,
 * Simplified Chinese and Traditional Chinese wording. The rows are inline constexpr, so every
 * source file that includes them sees the same objects, and kAllTexts can list them by address.
 * That array is filled by hand: a row added above compiles without an entry there, so the two have
 * to be extended together. The order of the four wordings carries their meaning, since nothing but
 * position tells one language from another.
 */
#pragma once
// The measured follow-through's words in the four languages: the window outcomes, the labels
// of the dialog's lines and sections, and its five messages.

#include "common/texts/text_row.h"

namespace scanner::follow_through_texts {

using ::texts::TextRow;

// clang-format off
// Window outcomes, as the server names them ("−" is the minus sign, "／" the full-width solidus).
inline constexpr TextRow kContinued{"follow_through_continued", "+1 ATR first", "+1 ATR dahulu", "先达+1 ATR", "先達+1 ATR"};
// The signs follow the signal, not the chart. With a reference of 100 and an ATR of 2, a long
// reaches −1 ATR at 98, while a short reaches it at 102.
inline constexpr TextRow kReversed{"follow_through_reversed", "−1 ATR first", "−1 ATR dahulu", "先达−1 ATR", "先達−1 ATR"};
// A different case from kPending: here neither barrier was touched, and kExplanation does not list
// this outcome among those left out of the historical rates.
inline constexpr TextRow kUnresolved{"follow_through_unresolved", "Neither barrier reached", "Tiada halangan dicapai", "均未触及阈值", "均未觸及閾值"};
// kExplanation promises that windows in this state are left out of the historical rates, so the
// wording must not suggest a result.
inline constexpr TextRow kPending{"follow_through_pending", "Window still developing", "Tetingkap masih berkembang", "观察窗口尚未结束", "觀察視窗尚未結束"};
// The two halves of the label match the two cases in kExplanation: a touch in the partly elapsed
// first candle (timing), and both barriers touched in one candle (order).
inline constexpr TextRow kAmbiguous{"follow_through_ambiguous", "Timing / order ambiguous", "Masa / urutan kabur", "触及时点／先后不明", "觸及時點／先後不明"};
inline constexpr TextRow kDataGap{"follow_through_data_gap", "Missing / invalid candle data", "Data lilin hilang / tidak sah", "K线数据缺失／无效", "K線資料缺失／無效"};
// Both barriers are distances of one ATR from the reference price, so without either value there
// is nothing to measure against.
inline constexpr TextRow kUnavailable{"follow_through_unavailable", "Reference price / ATR unavailable", "Harga rujukan / ATR tidak tersedia", "参考价格／ATR不可用", "參考價格／ATR不可用"};
// The button, the dialog and its lines.
inline constexpr TextRow kTitle{"follow_through_title", "Measured follow-through", "Susulan diukur", "实测后续走势", "實測後續走勢"};
inline constexpr TextRow kClose{"follow_through_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kDirection{"follow_through_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kFirstConfirmation{"follow_through_first_confirmation", "First confirmation", "Pengesahan pertama", "首次确认时间", "首次確認時間"};
inline constexpr TextRow kMeasuredAsOf{"follow_through_measured_as_of", "Measured as of", "Diukur setakat", "测量截至", "測量截至"};
// Not the price the barriers are measured from: this level is what a reclaim is judged against,
// while kReferencePrice is the price frozen at confirmation.
inline constexpr TextRow kBreakoutLevel{"follow_through_breakout_level", "Original breakout level", "Aras penembusan asal", "原始突破价位", "原始突破價位"};
inline constexpr TextRow kReferencePrice{"follow_through_reference_price", "First confirmation price", "Harga pengesahan pertama", "首次确认价格", "首次確認價格"};
// The unit is spelled out because the excursion rows use another one. With an ATR of 2 in price
// units, a move of 3 is an excursion of 1.5 ATR.
inline constexpr TextRow kAtr{"follow_through_atr", "Frozen ATR (price units)", "ATR tetap (unit harga)", "固定ATR（价格单位）", "固定ATR（價格單位）"};
inline constexpr TextRow kLastCandle{"follow_through_last_candle", "Last measured candle close", "Penutupan lilin terakhir diukur", "最后测量K线收盘时间", "最後測量K線收盤時間"};
// Names the close of the candle that touched the barrier, not the moment of the touch, which
// closed candles cannot give.
inline constexpr TextRow kFirstTouch{"follow_through_first_touch", "First barrier-touch candle close", "Penutupan lilin sentuhan halangan pertama", "首次触及阈值K线收盘时间", "首次觸及閾值K線收盤時間"};
// A percentage along the signal, so a short whose price falls from 100 to 98 has moved +2.
inline constexpr TextRow kMove{"follow_through_move", "Move in signal direction (%)", "Pergerakan mengikut arah isyarat (%)", "信号方向价格变动（%）", "訊號方向價格變動（%）"};
// The row name and the English wording are spelled differently; a change of wording must leave the
// name as it is.
inline constexpr TextRow kFavourable{"follow_through_favourable", "Favorable excursion (ATR)", "Pergerakan memihak (ATR)", "有利幅度（ATR）", "有利幅度（ATR）"};
inline constexpr TextRow kAdverse{"follow_through_adverse", "Adverse excursion (ATR)", "Pergerakan melawan (ATR)", "不利幅度（ATR）", "不利幅度（ATR）"};
// Depends on a close, not a wick: by kExplanation a 5m candle has to close back through the
// original level.
inline constexpr TextRow kReclaim{"follow_through_reclaim", "5m close reclaimed the level", "Penutupan 5m menawan semula aras", "5m收盘已收复价位", "5m收盤已收復價位"};
// "Observed" limits the statement to the closed candles measured, so it does not say that the
// level was held in between.
inline constexpr TextRow kNoReclaim{"follow_through_no_reclaim", "No observed reclaim", "Tiada penawanan semula diperhatikan", "未观察到收复价位", "未觀察到收復價位"};
inline constexpr TextRow kSummaryHeading{"follow_through_summary_heading", "Distinct confirmed episodes in this replay window", "Episod disahkan berbeza dalam tetingkap ulangan ini", "本回放窗口内不同的已确认走势段", "本重播視窗內不同的已確認走勢段"};
inline constexpr TextRow kSmallSample{"follow_through_small_sample", "Small sample — descriptive only", "Sampel kecil — deskriptif sahaja", "样本较少 — 仅作描述", "樣本較少 — 僅作描述"};
// Repeats the wording of kContinued in each language, so that the rate can be recognised as the
// share of that outcome; change both together.
inline constexpr TextRow kRate{"follow_through_rate", "Observed +1 ATR-first rate", "Kadar +1 ATR dahulu diperhatikan", "实测先达+1 ATR比率", "實測先達+1 ATR比率"};
inline constexpr TextRow kEligible{"follow_through_eligible", "Eligible mature episodes", "Episod matang layak", "符合条件的完整观察段", "符合條件的完整觀察段"};
inline constexpr TextRow kExcluded{"follow_through_excluded", "Excluded episodes", "Episod dikecualikan", "排除的观察段", "排除的觀察段"};
// The messages.
inline constexpr TextRow kCaveat{"follow_through_caveat", "Observed after confirmation, including later prices — not a forecast, entry signal or trade result.", "Diperhatikan selepas pengesahan, termasuk harga kemudian — bukan ramalan, isyarat kemasukan atau hasil dagangan.", "确认后观察所得，包含之后的价格 — 并非预测、入场信号或交易结果。", "確認後觀察所得，包含之後的價格 — 並非預測、進場訊號或交易結果。"};
// One message serves two causes, an early start and an unknown origin. The advice to widen the
// window can help only when the start then falls inside it.
inline constexpr TextRow kBeforeWindow{"follow_through_before_window", "This episode started before the replay window, or its origin is unknown. It is excluded from measurements; try a wider window.", "Episod ini bermula sebelum tetingkap ulangan, atau asalnya tidak diketahui. Ia dikecualikan daripada pengukuran; cuba tetingkap yang lebih luas.", "此走势段开始于回放窗口之前，或其起点未知。它不计入测量；请尝试更长的窗口。", "此走勢段開始於重播視窗之前，或其起點未知。它不計入測量；請嘗試更長的視窗。"};
inline constexpr TextRow kNothingSelected{"follow_through_nothing_selected", "Select a confirmed breakout to inspect its measured outcome.", "Pilih penembusan yang disahkan untuk memeriksa hasil yang diukur.", "请选择一个已确认的突破以查看其实测结果。", "請選擇一個已確認的突破以查看其實測結果。"};
// The sentence form of the state that kPending labels.
inline constexpr TextRow kIncomplete{"follow_through_incomplete", "Only closed candles so far; the window is not complete.", "Setakat ini hanya lilin yang telah ditutup; tetingkap belum lengkap.", "目前仅计入已收盘K线；观察窗口尚未完成。", "目前僅計入已收盤K線；觀察視窗尚未完成。"};
// States the measuring rules to the user: the freeze at first confirmation, the ±1 ATR barriers,
// the 5m closed candles and the exclusions. If one of these rules changes, all four wordings here
// must change, along with the short labels that repeat it, such as kContinued, kReversed and
// kReclaim.
inline constexpr TextRow kExplanation{"follow_through_explanation", "Price and ATR are frozen at the first confirmation in each distinct episode. +1 ATR first means a favorable move was reached before −1 ATR, not that the trend is still continuing. Only closed 5m candles are measured; full candles supply MFE/MAE. A barrier touched in the partially elapsed first candle, or both barriers in one candle, is ambiguous. Level reclaim means a 5m close back through the original level. Pending, ambiguous and missing-data windows are excluded from historical rates. Episodes may overlap and are not independent samples.", "Harga dan ATR ditetapkan pada pengesahan pertama dalam setiap episod berbeza. +1 ATR dahulu bermaksud pergerakan memihak dicapai sebelum −1 ATR, bukan bahawa trend masih berterusan. Hanya lilin 5m yang telah ditutup diukur; lilin penuh memberikan MFE/MAE. Halangan yang disentuh dalam lilin pertama yang sebahagiannya telah berlalu, atau kedua-dua halangan dalam satu lilin, adalah kabur. Penawanan semula aras bermaksud penutupan 5m kembali merentasi aras asal. Tetingkap yang menunggu, kabur dan kehilangan data dikecualikan daripada kadar sejarah. Episod mungkin bertindih dan bukan sampel bebas.", "价格和ATR在每个不同走势段的首次确认时固定。先达+1 ATR表示在触及−1 ATR之前先出现了有利变动，并不代表趋势仍在延续。仅测量已收盘的5m K线；MFE/MAE取自完整K线。在部分经过的首根K线内触及阈值，或在同一根K线内同时触及两个阈值，均视为先后不明。收复价位指5m收盘价重新穿回原始价位。观察中、先后不明和数据缺失的窗口不计入历史比率。走势段可能相互重叠，并非独立样本。", "價格和ATR在每個不同走勢段的首次確認時固定。先達+1 ATR表示在觸及−1 ATR之前先出現了有利變動，並不代表趨勢仍在延續。僅測量已收盤的5m K線；MFE/MAE取自完整K線。在部分經過的首根K線內觸及閾值，或在同一根K線內同時觸及兩個閾值，均視為先後不明。收復價位指5m收盤價重新穿回原始價位。觀察中、先後不明和資料缺失的視窗不計入歷史比率。走勢段可能相互重疊，並非獨立樣本。"};
// clang-format on

inline constexpr const TextRow* kAllTexts[] = {
    &kContinued,         &kReversed,     &kUnresolved,     &kPending,        &kAmbiguous,
    &kDataGap,           &kUnavailable,  &kTitle,          &kClose,          &kDirection,
    &kFirstConfirmation, &kMeasuredAsOf, &kBreakoutLevel,  &kReferencePrice, &kAtr,
    &kLastCandle,        &kFirstTouch,   &kMove,           &kFavourable,     &kAdverse,
    &kReclaim,           &kNoReclaim,    &kSummaryHeading, &kSmallSample,    &kRate,
    &kEligible,          &kExcluded,     &kCaveat,         &kBeforeWindow,   &kNothingSelected,
    &kIncomplete,        &kExplanation};

}  // namespace scanner::follow_through_texts
