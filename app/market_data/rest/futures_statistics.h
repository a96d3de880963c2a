#pragma once
// The futures exchange's figures that are not candles: the statistics series (long/short ratios
// of all accounts and of the top traders, the basis) paged inside the exchange's 30-day
// retention, and the premium index (next funding time and last rate). Requests are plain GETs
// with the 8 s exchange limit; they neither ask nor tell the REST limiter. A 418 or 429, or a
// host still paused by one, is an ExchangeBackoffError; every other failure is none.
// Main thread only; dropping a handle silences its callback.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "market_data/rest/exchange_backoff_error.h"
#include "market_data/rest/fetch_handle.h"

namespace market_data {

// One statistics value at its timestamp (ms since the epoch).
struct StatPoint {
  std::int64_t timeMs = 0;
  double value = 0;
  friend bool operator==(const StatPoint&, const StatPoint&) = default;
};
using StatSeries = std::vector<StatPoint>;  // ascending by time

// The three long/short ratio series, fetched together and kept all or nothing.
struct LongShortRatios {
  StatSeries accounts;      // all accounts
  StatSeries topAccounts;   // top traders by accounts
  StatSeries topPositions;  // top traders by positions
};

struct PremiumIndex {
  std::int64_t nextFundingTimeMs = 0;
  double lastFundingRate = 0;  // a fraction
};

// Taker volumes of one candle, in the quote currency.
struct TakerVolumeRow {
  std::int64_t openTimeMs = 0;
  double takerBuy = 0;
  double takerSell = 0;         // total quote volume less taker buy, never below 0
  std::int64_t tradeCount = 0;  // 0 when unknown
  friend bool operator==(const TakerVolumeRow&, const TakerVolumeRow&) = default;
};
using TakerRows = std::vector<TakerVolumeRow>;

template <typename T>
using StatFetch = std::expected<std::optional<T>, ExchangeBackoffError>;

// The exchange keeps its statistics for 30 days; nothing is asked from before now minus
// 29 days 23 hours, one hour inside that window.
inline constexpr std::chrono::seconds kStatisticsRetention{2'588'400};
inline constexpr int kStatisticsPageLimit = 500;
inline constexpr int kStatisticsMaxPages = 3;

std::int64_t binanceRetentionCutoff(std::chrono::system_clock::time_point now);

// Whole minutes of a timeframe text by its last letter ("m", "h", "d", "w", "M" month, "y");
// 0 when it does not read.
int parseTimeframeMinutes(std::string_view timeframe);
// The longest statistics period ("5m" .. "1d") not longer than the timeframe that divides it;
// "5m" when none does.
std::string_view binanceStatisticsPeriod(std::string_view timeframe);

// Reads a point's value from one element of an answer; none skips the element.
using StatValueReader = std::function<std::optional<double>(const nlohmann::json&)>;

// The address of one page: the extra query entries, "period", "limit" 500 and, only when the
// cutoff lies before `endMs`, "startTime" = max(start, cutoff) and "endTime" = end.
std::string statisticsPageUrl(std::string_view base, std::string_view name,
                              const std::vector<std::pair<std::string, std::string>>& extra,
                              std::string_view period, std::int64_t endMs, std::int64_t startMs,
                              std::int64_t cutoffMs);

// The points of an answer body, sorted by time: map elements with a numeric "timestamp" and a
// finite value; none when the body is not a JSON list.
std::optional<StatSeries> parseStatisticPoints(std::string_view body, const StatValueReader& read);
// A premium index answer: "lastFundingRate" a finite number and "nextFundingTime" a number above 0.
std::optional<PremiumIndex> parsePremiumIndex(std::string_view body);

// The page starts that cover (start, end] back from the end, 499 periods a page, at most three,
// never before the cutoff: what a load asks for when every page answers.
std::vector<std::int64_t> statisticPageStarts(std::int64_t periodMs, std::int64_t endMs,
                                              std::int64_t startMs, std::int64_t cutoffMs);

// Klines as taker rows, by open time: every element a list of at least 11 entries (else none);
// a quote volume or taker buy that does not parse makes the whole answer none.
std::optional<TakerRows> parseTakerVolumeKlines(std::string_view body);
// Rows summed into composite buckets (candleBucketStart of the base interval and factor).
TakerRows bucketTakerRows(const TakerRows& rows, std::string_view base, int factor);

struct MarketDataContext;

class FuturesStatisticsClient {
 public:
  explicit FuturesStatisticsClient(MarketDataContext context);

  // The paged series of one statistic: a first page that fails gives none, a later one ends the
  // paging with what has come.
  FetchHandle fetchSeries(std::string name, std::vector<std::pair<std::string, std::string>> extra,
                          std::string period, std::int64_t endMs, std::int64_t startMs,
                          StatValueReader read, std::function<void(StatFetch<StatSeries>)> done);
  // The three ratio series in parallel; none when any of them is none.
  FetchHandle fetchLongShortRatios(std::string_view symbol, std::string period, std::int64_t endMs,
                                   std::int64_t startMs,
                                   std::function<void(StatFetch<LongShortRatios>)> done);
  // The perpetual's basis as a fraction of the index price.
  FetchHandle fetchBasisSeries(std::string_view symbol, std::string period, std::int64_t endMs,
                               std::int64_t startMs,
                               std::function<void(StatFetch<StatSeries>)> done);
  FetchHandle fetchPremiumIndex(std::string_view symbol,
                                std::function<void(StatFetch<PremiumIndex>)> done);

  // Taker volumes of the futures (or, with `spot`, the spot) market: at most 1000 klines, a
  // composite timeframe from its base klines summed per bucket.
  FetchHandle fetchTakerVolume(bool spot, std::string_view symbol, std::string_view timeframe,
                               std::int64_t endMs, int limit, std::int64_t startMs,
                               std::function<void(StatFetch<TakerRows>)> done);
  // The "x-mbx-used-weight-1m" of the latest taker answer.
  std::optional<int> lastUsedWeight() const;

  const MarketDataContext& context() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace market_data
