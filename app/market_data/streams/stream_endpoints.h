#pragma once
// Where the exchange's futures streams live and how a symbol is written into a stream name.

#include <string>
#include <string_view>

namespace market_data {

// The exchange's futures websocket base; tests reach the same host name on a loopback port.
inline constexpr std::string_view kFuturesWebSocketBase = "wss://fstream.binance.com";
// Trades, liquidations and the combined mini-ticker stream.
inline constexpr std::string_view kMarketStreamPath = "/market/ws";
// Order-book diffs.
inline constexpr std::string_view kPublicStreamPath = "/public/ws";

// The lower-case stream form: trimmed, lower case, "/" removed, "usdt" appended unless present.
std::string streamSymbol(std::string_view symbol);

// The stream symbol in upper case, as REST queries take it.
std::string restSymbol(std::string_view symbol);

// base + path + "/" + stream name.
std::string streamAddress(std::string_view base, std::string_view path, std::string_view stream);

}  // namespace market_data
