#pragma once
// The last known price of each symbol (to judge whether a backup exchange's price is
// plausible) and the whole-market tickers of the two backup exchanges, fetched at most once per
// 4 s however many callers ask, concurrent callers sharing one fetch. Every OKX and Bybit request
// of the process goes through it, on the HTTP session it is given. Main thread only.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "market_data/exchange_endpoints.h"
#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/exchange_timeouts.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/rest/rest_rate_limiter.h"
#include "market_data/ticker_quote.h"
#include "platform/clock.h"
#include "platform/net/http_client.h"

namespace market_data {

using BackupTickers = std::map<std::string, BackupTicker>;  // by exchange symbol

class TickerCache : public std::enable_shared_from_this<TickerCache> {
 public:
  static constexpr std::chrono::seconds kTickerReuse{4};
  static constexpr std::chrono::seconds kBackupTimeout = kBackupExchangeTimeout;
  static constexpr double kPlausibleDeviation = 0.05;

  // Without an HTTP session it makes one of its own.
  static std::shared_ptr<TickerCache> create(std::shared_ptr<platform::Clock> clock,
                                             ExchangeEndpoints endpoints,
                                             std::shared_ptr<ExchangeHostPause> pause,
                                             std::shared_ptr<RestRateLimiter> limiter,
                                             std::shared_ptr<platform::HttpClient> http = {});
  // The one instance of the process, on the shared limiter and pause, made on first use.
  static const std::shared_ptr<TickerCache>& shared();

  double storePrice(const std::string& symbol, double price);
  void storePrices(const std::map<std::string, double>& prices);
  std::optional<double> knownPrice(std::string_view symbol) const;
  // True when no positive price is known for the symbol, else when within 5 % of it.
  bool isPlausiblePrice(std::string_view symbol, double price) const;

  // The kept backup tickers when less than 4 s old, else those of the fetch in flight or of a
  // new one. Never fails: the worst answer is an empty map.
  FetchHandle fetchTickers(std::function<void(BackupTickers)> done);

  // GET with an 8 s limit: the JSON object of a 200 answer, none for everything else. Never
  // asks or tells the limiter.
  FetchHandle fetchExchangeJson(std::string url,
                                std::function<void(std::optional<nlohmann::json>)> done);

  const ExchangeEndpoints& endpoints() const { return endpoints_; }
  const std::shared_ptr<RestRateLimiter>& limiter() const { return limiter_; }
  const std::shared_ptr<platform::Clock>& clock() const { return clock_; }

  // The tickers of the two answers (either may be none), Bybit first, OKX replacing it;
  // elements far from a known price are left out.
  BackupTickers readBackupTickers(const std::optional<nlohmann::json>& okx,
                                  const std::optional<nlohmann::json>& bybit) const;

 private:
  struct InFlight;
  struct Waiter {
    std::function<void(BackupTickers)> done;
  };

  TickerCache(std::shared_ptr<platform::Clock> clock, ExchangeEndpoints endpoints,
              std::shared_ptr<ExchangeHostPause> pause, std::shared_ptr<RestRateLimiter> limiter,
              std::shared_ptr<platform::HttpClient> http);
  void startBackupTickers();
  void finishBackupTickers(BackupTickers result);

  std::shared_ptr<platform::Clock> clock_;
  ExchangeEndpoints endpoints_;
  std::shared_ptr<ExchangeHostPause> pause_;
  std::shared_ptr<RestRateLimiter> limiter_;
  std::shared_ptr<platform::HttpClient> http_;
  std::map<std::string, double, std::less<>> prices_;
  std::optional<BackupTickers> backupTickers_;
  std::chrono::system_clock::time_point backupTickersTime_;
  std::shared_ptr<InFlight> inFlight_;
  std::vector<std::weak_ptr<Waiter>> waiters_;
};

}  // namespace market_data
