#pragma once
// The loopback exchange every walk's program meets, answering and streaming in the shapes the
// program's market readers take: the 24-hour tickers, the ping, the mark price, the order book
// snapshot and each coin's candles by REST; the combined mini-ticker stream, each coin's
// aggregated trades and its order-book diffs (in step with the snapshot) streamed five times a
// second, as a busy market does. The coins' figures stay where the walk set them, so what a
// walk reads stays still while the frames flow.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/fakes/fake_exchange.h"

namespace e2e {

struct MarketCoin {
  std::string symbol;  // "BTCUSDT"
  double last = 0;
  double open = 0;
};

class StreamingMarket {
 public:
  // BTC and ETH around the walks' chart prices; null when the server cannot start.
  static std::unique_ptr<StreamingMarket> start();
  ~StreamingMarket();
  StreamingMarket(const StreamingMarket&) = delete;
  StreamingMarket& operator=(const StreamingMarket&) = delete;

  support::FakeExchange& exchange() { return *exchange_; }
  uint16_t port() { return exchange_->rest().port(); }

  // The coins the tickers name, each with its book and trades around its last price.
  void setCoins(std::vector<MarketCoin> coins);
  // The candles the klines answer for `symbol` ("BTCUSDT"), as the service's rows
  // (open_time_ms, open, high, low, close, volume) one `stepMs` apart: the live updates of a
  // chart drawn from the service's candles then meet the same rows.
  void serveCandles(const std::string& symbol, const nlohmann::json& rows, long long stepMs);
  // Frames each new trades connection gets before the streamed ones.
  void setOpeningTrades(std::vector<std::string> frames);

  // Until the program has opened the stream `name` ("btcusdt@depth@100ms", or "miniTicker" for
  // the tickers' combined one); false after `limit`.
  bool waitForStream(const std::string& name,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Frames streamed so far.
  size_t streamedFrames() const { return streamed_; }
  // The exchange symbols ("ETHUSDT") the program asked candles of.
  std::vector<std::string> askedCandles() const;

 private:
  struct Candles {
    nlohmann::json rows;
    long long stepMs = 0;
  };

  StreamingMarket() = default;
  void serve();
  void tick();
  MarketCoin coin(const std::string& symbol) const;  // any case; a stranger gets a price
  std::string depthDiff(const std::string& symbol);  // advances the symbol's book
  nlohmann::json snapshot(const std::string& symbol);

  std::unique_ptr<support::FakeExchange> exchange_;
  mutable std::mutex mutex_;
  std::vector<MarketCoin> coins_;
  std::map<std::string, Candles> candles_;
  std::map<std::string, long long> bookIds_;  // the last update id of each book
  long long tradeId_ = 1000;
  long long ticks_ = 0;
  std::atomic<size_t> streamed_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread pump_;
};

}  // namespace e2e
