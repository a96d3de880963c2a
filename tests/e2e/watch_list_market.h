#pragma once
// What the watch list beside a wide chart asks a walk's loopback exchange for: each coin's
// 24-hour figures (REST and the mini-ticker stream), the order book and its streams, and each
// coin's trades stream. A refused request or stream would mark the exchange as out of reach, and
// the chart would take its candles from the backups.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/fakes/fake_exchange.h"
#include "support/fakes/market_frames.h"

namespace e2e {

struct WatchedCoin {
  std::string symbol;  // "BTCUSDT"
  double last = 0;
  double open = 0;
};

// `trades`: the frames every coin's trades stream sends to a new connection.
inline void serveWatchListMarket(support::FakeExchange& exchange,
                                 const std::vector<WatchedCoin>& coins,
                                 const std::vector<std::string>& trades = {}) {
  constexpr double kQuoteVolume = 1234567890;
  std::vector<std::string> tickerFrames;
  std::string tickers;
  for (const auto& coin : coins) {
    tickerFrames.push_back(
        support::miniTickerFrame(coin.symbol, coin.last, coin.open, kQuoteVolume));
    tickers +=
        fmt::format(R"({}{{"symbol":"{}","lastPrice":"{}","openPrice":"{}","quoteVolume":"{}"}})",
                    tickers.empty() ? "" : ",", coin.symbol, coin.last, coin.open, kQuoteVolume);
  }
  exchange.addStream("/market/stream", tickerFrames);
  exchange.rest().route("GET", "/fapi/v1/ticker/24hr",
                        support::FakeService::Response::json(200, "[" + tickers + "]"));
  exchange.rest().route(
      "GET", "/fapi/v1/depth",
      support::FakeService::Response::json(
          200, R"({"lastUpdateId":10,"bids":[["64000","1.5"],["63990","3"],["63980","0.7"]],)"
               R"("asks":[["64020","2"],["64030","0.4"]]})"));
  exchange.rest().route("GET", "/fapi/v1/aggTrades",
                        support::FakeService::Response::json(200, "[]"));
  const std::string diff =
      R"({"stream":"x@depth","data":{"e":"depthUpdate","E":1,"T":1,"s":"BTCUSDT",)"
      R"("U":9,"u":11,"pu":8,"b":[["63970","5"]],"a":[]}})";
  for (const auto& coin : coins) {
    std::string lower;
    for (char c : coin.symbol)
      lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
    for (const char* speed : {"500ms", "100ms"})
      exchange.addStream(fmt::format("/public/ws/{}@depth@{}", lower, speed), {diff});
    exchange.addStream(fmt::format("/market/ws/{}@aggTrade", lower), trades);
  }
}

}  // namespace e2e
