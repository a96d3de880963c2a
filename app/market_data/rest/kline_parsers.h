#pragma once
// The candle answers of the three exchanges, read into candles in ascending open time. A
// malformed answer is a failure as a whole (never a crash, never half a list); open times are
// read whether they come as numbers or as numeric texts. A row with an impossible price or volume
// is dropped, and of rows sharing an open time the later one stays.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "market_data/candle.h"
#include "platform/failure.h"

namespace market_data {

// More rows than any of the exchanges gives in one answer.
inline constexpr size_t kMaxKlineRows = 5000;

// Binance futures klines: a list of rows [open time, open, high, low, close, volume, ...].
platform::Result<Candles> parseBinanceKlines(std::string_view body);
platform::Result<Candles> readBinanceKlines(const nlohmann::json& answer);
// Bybit v5: "retCode" 0 and "result"."list" of rows [start, open, high, low, close, volume,
// turnover], newest first.
platform::Result<Candles> readBybitKlines(const nlohmann::json& answer);
// OKX v5: "code" "0" and "data" of rows [ts, o, h, l, c, vol, volCcy, ...], newest first; the
// volume is volCcy (in coins; vol counts contracts).
platform::Result<Candles> readOkxKlines(const nlohmann::json& answer);

}  // namespace market_data
