#pragma once
// What one chart keeps for its market-data sub-panels: the stored answers tagged with the pair
// they belong to, the key of the last request of each kind (a refresh bucket of the clock is
// part of most keys, so an unchanged window is asked for again at most every 5 minutes), the
// in-flight flags, the pause after a 418 or 429, and the one retry timer that the statistics
// and taker loads share. Main-loop thread only; the chart's teardown drops everything in
// flight.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/market/market_series.h"
#include "chart/market/order_flow.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/rest/futures_statistics.h"
#include "market_data/streams/liquidation_stream.h"
#include "market_data/streams/reconnect_backoff.h"
#include "platform/clock.h"

namespace market_data {
class AggTradeFeed;
class AggTradeStreamManager;
}  // namespace market_data

namespace chart::market {

inline constexpr std::chrono::milliseconds kMarketRetryInitial{15'000};
inline constexpr std::chrono::milliseconds kMarketRetryMaximum{120'000};

struct PremiumIndexRecord {
  std::string symbol;
  std::int64_t nextFundingTimeMs = 0;
  double lastFundingRate = 0;
};

struct MarketPanelState {
  explicit MarketPanelState(std::shared_ptr<platform::Clock> clock)
      : retryBackoff({kMarketRetryInitial, kMarketRetryMaximum, std::move(clock), {}}) {}

  // The service's market history ("_for" added).
  std::optional<nlohmann::json> marketHistory;
  std::optional<std::string> marketHistoryKey;
  bool marketHistoryLoading = false;
  core::ApiCall marketHistoryCall;

  // The exchange's ratios and basis.
  std::optional<DerivativesData> derivatives;
  bool ratiosMissing = false;
  bool basisMissing = false;
  std::optional<std::string> derivativesKey;
  bool derivativesLoading = false;
  market_data::FetchHandle ratiosFetch, basisFetch;

  // The service's price derivatives ("_for" added).
  std::optional<nlohmann::json> priceDerivatives;
  std::optional<std::string> priceDerivativesKey;
  bool priceDerivativesLoading = false;
  core::ApiCall priceDerivativesCall;

  std::optional<PremiumIndexRecord> premiumIndex;
  std::optional<std::string> premiumIndexKey;
  bool premiumIndexLoading = false;
  market_data::FetchHandle premiumIndexFetch;

  // Taker volumes (spot and futures merged per open time, futures trade counts).
  std::optional<market_data::TakerRows> takerRows;
  std::optional<std::string> takerKey;  // symbol + "|" + timeframe of the rows
  bool takerMissing = false;
  bool takerLoading = false;
  market_data::FetchHandle takerSpotFetch, takerFuturesFetch;
  // Forgets the taker request key when a 418 or 429 pause ends.
  platform::Timer takerPauseTimer;

  // The shared retry of the statistics and taker loads.
  platform::Timer retryTimer;
  bool derivativesRetryWanted = false;
  bool takerRetryWanted = false;
  market_data::ReconnectBackoff retryBackoff;
  // The taker load's request key, forgotten by the retry (kept here for the shared timer).
  std::optional<std::string> takerRequestKey;

  std::unique_ptr<market_data::FuturesStatisticsClient> statistics;

  // Live liquidations of the chart's symbol (stream form) and their store.
  std::shared_ptr<market_data::LiquidationStream> liquidationStream;
  common::Subscription liquidationEvents;
  std::optional<std::string> liquidationSymbol;
  bool liquidationError = false;
  platform::Timer liquidationRepaint;  // 500 ms: a burst repaints at most twice a second
  LiquidationStore liquidations;

  // The attached large-trade feed, shared with other charts through its manager.
  std::shared_ptr<market_data::AggTradeFeed> largeTradeFeed;
  market_data::AggTradeStreamManager* largeTradeManager = nullptr;
  common::Subscription largeTradeFeedChanges;
  platform::Timer largeTradeTick;  // 1 s
  std::int64_t lastSeenStatsVersion = -1;

  void dispose();
};

}  // namespace chart::market
