#pragma once
// How long each kind of exchange request may take, per call. Several kinds share a length, but
// each keeps its own name so a caller says which request it makes.

#include <chrono>

namespace market_data {

inline constexpr std::chrono::seconds kCandleKlinesTimeout{5};      // "/fapi/v1/klines"
inline constexpr std::chrono::seconds kTakerKlinesTimeout{8};       // futures and spot klines
inline constexpr std::chrono::seconds kFuturesStatisticTimeout{8};  // "/futures/data/"
inline constexpr std::chrono::seconds kPremiumIndexTimeout{8};      // "/fapi/v1/premiumIndex"
inline constexpr std::chrono::seconds kLastPricesTimeout{8};        // "/fapi/v1/ticker/price"
inline constexpr std::chrono::seconds kSymbolCheckTimeout{8};       // "/fapi/v2/ticker/price"
inline constexpr std::chrono::seconds kAggTradePageTimeout{8};      // "/fapi/v1/aggTrades"
inline constexpr std::chrono::seconds kDepthSnapshotTimeout{15};    // "/fapi/v1/depth"
inline constexpr std::chrono::seconds kTickers24hTimeout{15};       // "/fapi/v1/ticker/24hr"
inline constexpr std::chrono::seconds kBackupExchangeTimeout{8};    // every OKX and Bybit request

}  // namespace market_data
