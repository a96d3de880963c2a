/*
 * Supplies the status wording as constant rows of a lookup key and the English, Malay, Simplified
 * Chinese and Traditional Chinese forms, in that order. Several rows are fragments that a number
 * or a wall level completes, so their spaces count. kAll lists the address of each row, and its
 * size must grow with the list.
 */
#pragma once
// The liquidity overlay's texts in the four languages: the ladder's and the legend's status,
// and the words of the depth totals and walls.

#include <array>

#include "common/texts/text_row.h"

namespace chart::liquidity_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kUnavailable{"liquidity_unavailable", "Liquidity: the Binance order book is unavailable, retrying…", "Kecairan: buku pesanan Binance tidak tersedia, mencuba semula…", "流动性：Binance 订单簿不可用，正在重试…", "流動性：Binance 訂單簿無法使用，正在重試…"};
inline constexpr TextRow kConnecting{"liquidity_connecting", "Liquidity: connecting to the Binance order book…", "Kecairan: menyambung ke buku pesanan Binance…", "流动性：正在连接 Binance 订单簿…", "流動性：正在連接 Binance 訂單簿…"};
inline constexpr TextRow kBids{"liquidity_bids", "Bids", "Bida", "买单", "買單"};
inline constexpr TextRow kAsks{"liquidity_asks", "Asks", "Tawaran", "卖单", "賣單"};
inline constexpr TextRow kSpread{"liquidity_spread", "Spread", "Sebaran", "价差", "價差"};
// Joined as this row, the bid wall, kAskWall and the ask wall, which gives one sentence from two
// fragments.
inline constexpr TextRow kBiggestWalls{"liquidity_biggest_walls", "Biggest walls: bid ", "Dinding terbesar: bida ", "最大挂单墙：买 ", "最大掛單牆：買 "};
inline constexpr TextRow kAskWall{"liquidity_ask_wall", " · ask ", " · tawaran ", " · 卖 ", " · 賣 "};
inline constexpr TextRow kPulledWalls{"liquidity_pulled_walls", "Pulled walls: ", "Dinding ditarik: ", "撤单墙：", "撤單牆："};
// The percent sign leads because the number is written directly before it.
inline constexpr TextRow kImbalanceAsks{"liquidity_imbalance_asks", "% asks", "% tawaran", "% 卖单", "% 賣單"};
inline constexpr TextRow kImbalanceBids{"liquidity_imbalance_bids", "% bids", "% bida", "% 买单", "% 買單"};
// clang-format on

inline constexpr std::array<const TextRow*, 10> kAll = {
    &kUnavailable,  &kConnecting, &kBids,        &kAsks,          &kSpread,
    &kBiggestWalls, &kAskWall,    &kPulledWalls, &kImbalanceAsks, &kImbalanceBids};

}  // namespace chart::liquidity_texts
