/*
 * Holds the wording of the tooltip as constant rows, each a text key followed by its translations.
 * describeRsiDivergence picks rows by the signal's kind and by which story points exist, then
 * fills the names in braces, so a placeholder must keep its spelling in every translation. kAll
 * lists the rows by address with its size written out: a new row needs an entry there and a larger
 * count, and a count without an entry would leave a null pointer.
 */
#pragma once
// The RSI divergence tooltip's texts in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace indicators::divergence_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kFirstLow{"rsidiv_first_low", "First low: RSI {rsi}", "Paras rendah pertama: RSI {rsi}", "第一个低点：RSI {rsi}", "第一個低點：RSI {rsi}"};
inline constexpr TextRow kFirstPeak{"rsidiv_first_peak", "First peak: RSI {rsi}", "Puncak pertama: RSI {rsi}", "第一个高点：RSI {rsi}", "第一個高點：RSI {rsi}"};
// {rsi} is the reading at the watch candle and {first} the one at the first pivot; both arrive
// already rounded to one decimal.
inline constexpr TextRow kEarlyWatchUp{"rsidiv_early_watch_up", "Early watch: price below the first low, RSI {rsi} (higher than {first})", "Pantauan awal: harga di bawah paras rendah pertama, RSI {rsi} (lebih tinggi daripada {first})", "提前观察：价格低于第一个低点，RSI {rsi}（高于 {first}）", "提前觀察：價格低於第一個低點，RSI {rsi}（高於 {first}）"};
inline constexpr TextRow kEarlyWatchDown{"rsidiv_early_watch_down", "Early watch: price above the first peak, RSI {rsi} (lower than {first})", "Pantauan awal: harga di atas puncak pertama, RSI {rsi} (lebih rendah daripada {first})", "提前观察：价格高于第一个高点，RSI {rsi}（低于 {first}）", "提前觀察：價格高於第一個高點，RSI {rsi}（低於 {first}）"};
inline constexpr TextRow kSecondLow{"rsidiv_second_low", "Second low: RSI {rsi}", "Paras rendah kedua: RSI {rsi}", "第二个低点：RSI {rsi}", "第二個低點：RSI {rsi}"};
inline constexpr TextRow kSecondPeak{"rsidiv_second_peak", "Second peak: RSI {rsi}", "Puncak kedua: RSI {rsi}", "第二个高点：RSI {rsi}", "第二個高點：RSI {rsi}"};
inline constexpr TextRow kLowestPoint{"rsidiv_lowest_point", "Lowest point", "Titik terendah", "最低点", "最低點"};
inline constexpr TextRow kHighestPoint{"rsidiv_highest_point", "Highest point", "Titik tertinggi", "最高点", "最高點"};
inline constexpr TextRow kConfirmed{"rsidiv_confirmed", "Confirmed at the candle close", "Disahkan pada penutupan lilin", "K线收盘时确认", "K線收盤時確認"};
// Takes the place of the confirmation, rebound and later lines when the story has no confirmation,
// and is shown without a time or price.
inline constexpr TextRow kStillForming{"rsidiv_still_forming", "Still forming: not confirmed yet", "Masih terbentuk: belum disahkan", "仍在形成：尚未确认", "仍在形成：尚未確認"};
inline constexpr TextRow kReboundHigh{"rsidiv_rebound_high", "Highest point of the rebound", "Titik tertinggi lantunan", "反弹最高点", "反彈最高點"};
inline constexpr TextRow kDropLow{"rsidiv_drop_low", "Lowest point of the drop", "Titik terendah penurunan", "下跌最低点", "下跌最低點"};
inline constexpr TextRow kNow{"rsidiv_now", "Now", "Sekarang", "现在", "現在"};
// Used only when more candles follow. With a confirmation at 51, candle 75 gets this label if
// candle 76 exists; if 75 is the last one, it is labelled with kNow instead.
inline constexpr TextRow kLater{"rsidiv_later", "24 candles later", "24 lilin kemudian", "24 根K线后", "24 根K線後"};
// {change} brings its own sign and percent mark, so the row adds neither. It may also be filled
// with nothing, and the space left at either end is then trimmed.
inline constexpr TextRow kFromWatch{"rsidiv_from_watch", "{change} from the watch", "{change} dari pantauan", "较观察时 {change}", "較觀察時 {change}"};
inline constexpr TextRow kFromConfirmation{"rsidiv_from_confirmation", "{change} from the confirmation", "{change} dari pengesahan", "较确认时 {change}", "較確認時 {change}"};
inline constexpr TextRow kUpType{"rsidiv_up_type", "Up-type", "Jenis naik", "向上型", "向上型"};
inline constexpr TextRow kDownType{"rsidiv_down_type", "Down-type", "Jenis turun", "向下型", "向下型"};
// {type} receives the translated kUpType or kDownType, so those two must read well in the position
// each language gives it here.
inline constexpr TextRow kHeader{"rsidiv_header", "{symbol} {timeframe} · {type} RSI divergence", "{symbol} {timeframe} · divergens RSI {type}", "{symbol} {timeframe} · {type} RSI 背离", "{symbol} {timeframe} · {type} RSI 背離"};
inline constexpr TextRow kFooter{"rsidiv_footer", "Times are candle opens. A pattern, not a forecast.", "Masa ialah pembukaan lilin. Satu corak, bukan ramalan.", "时间为K线开盘时间。这是形态，不是预测。", "時間為K線開盤時間。這是形態，不是預測。"};
// clang-format on

inline constexpr std::array<const TextRow*, 20> kAll = {
    &kFirstLow,         &kFirstPeak,   &kEarlyWatchUp, &kEarlyWatchDown, &kSecondLow,
    &kSecondPeak,       &kLowestPoint, &kHighestPoint, &kConfirmed,      &kStillForming,
    &kReboundHigh,      &kDropLow,     &kNow,          &kLater,          &kFromWatch,
    &kFromConfirmation, &kUpType,      &kDownType,     &kHeader,         &kFooter};

}  // namespace indicators::divergence_texts
