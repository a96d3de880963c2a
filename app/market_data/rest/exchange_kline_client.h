#pragma once
// Candles of USD-M perpetual futures for the chart, the dashboard's chart card and the alert
// monitors: from the futures exchange's klines, from OKX or Bybit when it cannot be used (a
// backup's prices must lie within 5 % of the last known one), and for "2d", "5d", "3M" and "1y"
// aggregated from daily or monthly candles. Every caller shares the process's limiter, ticker
// cache, per-host pause and HTTP session; the client keeps the latest used weight of its klines
// answers. Main thread only.

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "market_data/candle.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_backoff_error.h"
#include "market_data/rest/exchange_timeouts.h"
#include "market_data/rest/fetch_handle.h"
#include "platform/net/http_client.h"

namespace market_data {

namespace detail {
struct KlineClientState;
}

// Candles in ascending open time (possibly none listed), none when they could not be had, or
// the wait of a 418 or 429 that no backup could make up for.
using CandleFetch = std::expected<std::optional<Candles>, ExchangeBackoffError>;
using CandlesDone = std::function<void(CandleFetch)>;
using BackupCandlesDone = std::function<void(std::optional<Candles>)>;

struct CandleQuery {
  int limit = 300;
  std::optional<int64_t> endTimeMs{};  // the newest open time wanted
};

class ExchangeKlineClient {
 public:
  static constexpr std::chrono::seconds kKlinesTimeout = kCandleKlinesTimeout;
  // Bybit and OKX give at most this many candles per request; OKX's history endpoint fewer, and
  // its recent one keeps only the latest kOkxRecentCandles of each bar.
  static constexpr int kBybitMaxLimit = 1000;
  static constexpr int kOkxMaxLimit = 300;
  static constexpr int kOkxHistoryMaxLimit = 100;
  static constexpr int kOkxRecentCandles = 1440;

  // On the process-wide shared objects.
  ExchangeKlineClient();
  explicit ExchangeKlineClient(MarketDataContext context);

  // fetchCandlesComposite with the same arguments.
  FetchHandle fetchCandles(std::string_view symbol, std::string_view timeframe, CandlesDone done,
                           CandleQuery query = {});
  // A composite timeframe from one request of at most 1500 base candles, else the klines.
  FetchHandle fetchCandlesComposite(std::string_view symbol, std::string_view timeframe, int limit,
                                    std::optional<int64_t> endTimeMs, CandlesDone done);
  // One futures klines request, with the backups when the exchange cannot serve.
  FetchHandle fetchBinanceKlines(std::string_view symbol, std::string_view interval,
                                 std::optional<int64_t> endTimeMs, int limit, CandlesDone done);
  // OKX or Bybit (Bybit only when the symbol's backup ticker came from Bybit).
  FetchHandle fetchBackupKlines(std::string_view symbol, std::string_view interval,
                                std::optional<int64_t> endTimeMs, int limit,
                                BackupCandlesDone done);
  FetchHandle fetchBybitKlines(std::string_view exchangeSymbol, std::string_view interval,
                               int limit, std::optional<int64_t> endTimeMs, BackupCandlesDone done);
  // The recent-candles endpoint, or the history one for candles older than it keeps.
  FetchHandle fetchOkxKlines(std::string_view coin, std::string_view interval, int limit,
                             std::optional<int64_t> endTimeMs, BackupCandlesDone done);

  // The "x-mbx-used-weight-1m" of the latest klines answer this client received; none when it
  // lacked the header. The address's weight from any answer: hostPause->usedWeight().
  std::optional<int> lastUsedWeight() const;
  const MarketDataContext& context() const;

 private:
  std::shared_ptr<detail::KlineClientState> state_;  // shared with the fetches in flight
};

}  // namespace market_data
