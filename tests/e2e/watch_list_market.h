#pragma once
// The coins the watch list beside a wide chart shows, set on the walk's streaming exchange:
// each coin's 24-hour figures (REST and the mini-ticker stream), its book and trades around its
// last price.

#include <string>
#include <vector>

#include "e2e/streaming_market.h"

namespace e2e {

struct WatchedCoin {
  std::string symbol;  // "BTCUSDT"
  double last = 0;
  double open = 0;
};

// `trades`: the frames every coin's trades stream sends to a new connection.
inline void serveWatchListMarket(StreamingMarket& market, const std::vector<WatchedCoin>& coins,
                                 const std::vector<std::string>& trades = {}) {
  std::vector<MarketCoin> listed;
  for (const auto& coin : coins) listed.push_back({coin.symbol, coin.last, coin.open});
  market.setCoins(std::move(listed));
  if (!trades.empty()) market.setOpeningTrades(trades);
}

}  // namespace e2e
