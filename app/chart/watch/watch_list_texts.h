/*
 * Holds one constant row per text, each written as key, English, Malay, Simplified Chinese and
 * Traditional Chinese, so the position of a string decides its language. kAll then lists pointers
 * to the rows, which lets code walk the whole set without naming each one. A new row has to be
 * added to kAll and its size raised with it: a size that is too small does not compile, while one
 * that is too large leaves null pointers at the end.
 */
#pragma once
// The watch panel's texts in the four languages: its buttons, the watch list's columns and
// hint, the selected coin's figures, the order book and the latest trades.

#include <array>

#include "common/texts/text_row.h"

namespace chart::watch_list_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kShowWhole{"watch_list_show_whole", "Show the whole Watch List", "Tunjukkan seluruh Senarai Pantau", "显示完整自选列表", "顯示完整自選列表"};
inline constexpr TextRow kShowLess{"watch_list_show_less", "Show less of the Watch List", "Tunjukkan sebahagian Senarai Pantau", "收起自选列表", "收起自選列表"};
inline constexpr TextRow kNoCoins{"watch_list_no_coins", "Add coins in My Coins to see them here.", "Tambah syiling dalam Syiling Saya untuk melihatnya di sini.", "在“我的币种”中添加币种即可在此查看。", "在「我的幣種」中新增幣種即可在此查看。"};
inline constexpr TextRow kSymbol{"watch_list_symbol", "Symbol", "Simbol", "币种", "幣種"};
inline constexpr TextRow kLastPrice{"watch_list_last_price", "Last price", "Harga terakhir", "最新价", "最新價"};
inline constexpr TextRow kChange{"watch_list_change", "Change", "Perubahan", "涨跌幅", "漲跌幅"};
// {label} marks where the column's name goes. It sits last in English and Malay but in the middle
// in Chinese, so a translation must keep the marker spelled exactly like this, wherever the word
// order puts it.
inline constexpr TextRow kSortBy{"watch_list_sort_by", "Sort by {label}", "Isih mengikut {label}", "按{label}排序", "按{label}排序"};
inline constexpr TextRow kUnavailable{"watch_list_unavailable", "Unavailable", "Tidak tersedia", "不可用", "不可用"};
inline constexpr TextRow kHigh24h{"watch_list_high_24h", "24h high", "Tertinggi 24j", "24小时最高", "24小時最高"};
inline constexpr TextRow kLow24h{"watch_list_low_24h", "24h low", "Terendah 24j", "24小时最低", "24小時最低"};
inline constexpr TextRow kVolume24h{"watch_list_volume_24h", "24h volume", "Volum 24j", "24小时成交额", "24小時成交額"};
inline constexpr TextRow kOrderBook{"watch_list_order_book", "Order book", "Buku pesanan", "订单簿", "訂單簿"};
inline constexpr TextRow kPrice{"watch_list_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kAmount{"watch_list_amount", "Amount", "Jumlah", "数量", "數量"};
inline constexpr TextRow kLatestTrades{"watch_list_latest_trades", "Latest trades", "Dagangan terkini", "最新成交", "最新成交"};
// clang-format on

inline constexpr std::array<const TextRow*, 15> kAll = {
    &kShowWhole, &kShowLess,  &kNoCoins,     &kSymbol,  &kLastPrice,
    &kChange,    &kSortBy,    &kUnavailable, &kHigh24h, &kLow24h,
    &kVolume24h, &kOrderBook, &kPrice,       &kAmount,  &kLatestTrades};

}  // namespace chart::watch_list_texts
