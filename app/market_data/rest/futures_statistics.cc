/*
 * Fetches market statistics of a symbol: taker buy and sell volumes from klines, long/short
 * ratios, the perpetual's basis and the next funding. Requests go through getBody, which reduces
 * an answer to a body, none or a back-off wait, and a parser then turns the body into typed rows.
 * Series are paged backwards from their newest time by nextPage, which merges the pages in a
 * Paging object; the ratios run three such series side by side and join them. The returned handle
 * owns the operation while callbacks hold it weakly, so dropping the handle stops the remaining
 * pages and the answer.
 */
#include "market_data/rest/futures_statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "market_data/candle_aggregation.h"
#include "market_data/json_readers.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"
#include "market_data/symbols.h"
#include "platform/net/http_client.h"
#include "platform/run_later.h"

namespace market_data {

// Held by shared_ptr because getBody's callback captures it: a fetch in flight can still reach the
// pause and store the weight after the client object itself is gone.
struct FuturesStatisticsClient::State {
  MarketDataContext context;
  // Written only by requests that pass keepWeight, which are the taker klines. Spot and futures
  // klines share this one field, so it reflects whichever answered last, and an answer without the
  // weight leaves none here.
  std::optional<int> lastUsedWeight;
};

namespace {

using StatePtr = std::shared_ptr<FuturesStatisticsClient::State>;
using Query = std::vector<std::pair<std::string, std::string>>;

std::int64_t nowMs(const MarketDataContext& context) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             context.clock->now().time_since_epoch())
      .count();
}

// The outcome of one GET as the statistics see it: the body of a 200, none, or the back-off.
using BodyFetch = std::expected<std::optional<std::string>, ExchangeBackoffError>;

// Sends one GET and folds its outcome into three cases: a back-off as the error, a 200 as its
// body, and everything else as none. Callers therefore test the error first and the optional
// second.
FetchHandle getBody(const StatePtr& state, std::string url, std::chrono::seconds timeout,
                    std::function<void(BodyFetch)> done, bool keepWeight = false) {
  // The token plays two parts. For a refused request its lifetime tells the delayed callback
  // whether the caller still wants the answer; for a sent one it holds the inner handle, so
  // dropping the outer handle drops the request too.
  auto token = std::make_shared<FetchHandle>();
  if (state->context.hostPause->pauseOf(url)) {
    const auto wait = state->context.hostPause->remaining(url);
    // Delivered on a later turn because a fetch must not call back inside the call that started
    // it; the caller may not have stored the handle yet.
    platform::runLater([weak = std::weak_ptr(token), done = std::move(done), wait] {
      if (weak.lock()) done(std::unexpected(ExchangeBackoffError{wait}));
    });
    return FetchHandle(token);
  }
  *token = sendExchangeGet(
      state->context.http, state->context.hostPause, url, timeout,
      [state, url, done = std::move(done),
       keepWeight](platform::Result<platform::HttpResponse> outcome) {
        // Taken before the status is looked at, since a 429 or an error answer can carry the
        // weight as well. A request that failed without an answer leaves the previous value.
        if (outcome && keepWeight) state->lastUsedWeight = usedWeightOf(*outcome);
        if (!outcome) {
          // Reached when the host was paused after the check above, for instance while the request
          // waited out a weight hold. The wait is read afresh here, as part of the pause may have
          // passed.
          if (outcome.error().code == kHostPausedCode) {
            return done(
                std::unexpected(ExchangeBackoffError{state->context.hostPause->remaining(url)}));
          }
          return done(BodyFetch(std::nullopt));
        }
        // Tested before the plain status check, otherwise a rate-limit answer would end up as none
        // and the caller would lose the time to wait.
        if (auto wait = backoffWaitOf(outcome->status, outcome->header("retry-after"))) {
          return done(std::unexpected(ExchangeBackoffError{*wait}));
        }
        if (outcome->status != 200) return done(BodyFetch(std::nullopt));
        done(BodyFetch(std::move(outcome->body)));
      });
  return FetchHandle(token);
}

// Turns NaN and infinity into none, so that a value that is present can be used in arithmetic and
// charts.
std::optional<double> finite(std::optional<double> v) {
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

// The contains check must stay ahead of the lookup: operator[] on a const JSON object is undefined
// for a missing key.
std::optional<double> ratioReader(const nlohmann::json& row) {
  return row.contains("longShortRatio") ? finite(decimalOf(row["longShortRatio"])) : std::nullopt;
}

// Gives the basis as a fraction of the index price, not in quote units: a basis of 30 on an index
// of 60000 becomes 0.0005. A zero index yields none instead of a division by zero.
std::optional<double> basisReader(const nlohmann::json& row) {
  if (!row.contains("basis") || !row.contains("indexPrice")) return std::nullopt;
  const auto basis = decimalOf(row["basis"]);
  const auto index = decimalOf(row["indexPrice"]);
  if (!basis || !index || *index == 0) return std::nullopt;
  return finite(*basis / *index);
}

// One paged series in flight: the points so far by time, and the page being asked for.
struct Paging {
  StatePtr state;
  std::string name;
  Query extra;
  std::string period;
  std::int64_t periodMs = 0;
  std::int64_t startMs = 0;
  std::int64_t cutoffMs = 0;
  StatValueReader read;
  // Called once, at the end of the series, from the first page that fails, finds nothing left to
  // ask for or meets a back-off.
  std::function<void(StatFetch<StatSeries>)> done;
  // Keyed by time because pages arrive newest first: the map puts them in ascending order and
  // keeps one value per time, the last one written.
  std::map<std::int64_t, double> points;
  int pages = 0;
  // Handle of the page in flight. It lives inside the object its callback refers to, so that
  // callback holds the paging weakly; a strong reference could keep both alive after the caller
  // let go.
  FetchHandle current;
};

// None, on a later turn (a symbol or interval that may not be sent).
template <typename T>
FetchHandle deliverNone(std::function<void(StatFetch<T>)> done) {
  auto token = std::make_shared<int>();
  platform::runLater([weak = std::weak_ptr(token), done = std::move(done)] {
    if (weak.lock()) done(StatFetch<T>(std::nullopt));
  });
  return FetchHandle(token);
}

StatSeries sortedStatisticPoints(const std::map<std::int64_t, double>& points) {
  StatSeries out;
  out.reserve(points.size());
  for (const auto& [t, v] : points) out.push_back({t, v});
  return out;
}

// Asks for the page that ends at endMs, then calls itself for the one before it until the lower
// bound or the page cap is reached. Hitting the cap is no error: the series then simply starts
// later than startMs.
void nextPage(const std::shared_ptr<Paging>& paging, std::int64_t endMs) {
  const auto lower = std::max(paging->startMs, paging->cutoffMs);
  if (paging->pages >= kStatisticsMaxPages || endMs < lower) {
    return paging->done(StatFetch<StatSeries>(sortedStatisticPoints(paging->points)));
  }
  // Both ends of a window count, hence the limit minus one: with 5-minute points and a limit of
  // 500, a page spans 499 periods, or 149,700,000 ms, and holds 500 points.
  const auto pageStart = std::max(lower, endMs - paging->periodMs * (kStatisticsPageLimit - 1));
  auto url = statisticsPageUrl(paging->state->context.endpoints.binanceFutures, paging->name,
                               paging->extra, paging->period, endMs, pageStart, paging->cutoffMs);
  paging->current =
      getBody(paging->state, std::move(url), kFuturesStatisticTimeout,
              [weak = std::weak_ptr(paging), pageStart](BodyFetch body) {
                auto paging = weak.lock();
                if (!paging) return;
                // A back-off on any page discards the points gathered so far and reports the wait,
                // unlike the plain failure below.
                if (!body) return paging->done(std::unexpected(body.error()));
                const auto page = *body ? parseStatisticPoints(**body, paging->read) : std::nullopt;
                if (!page) {
                  // Only a failure of the first page gives none. After that the newer points
                  // already held are delivered as a shorter series, with the older part absent.
                  if (paging->pages == 0) return paging->done(StatFetch<StatSeries>(std::nullopt));
                  return paging->done(StatFetch<StatSeries>(sortedStatisticPoints(paging->points)));
                }
                ++paging->pages;
                for (const auto& p : *page) paging->points[p.timeMs] = p.value;
                // One millisecond before this page's start, so a point on the boundary is not
                // requested twice. An empty but valid page also counts and the walk goes on past
                // it.
                nextPage(paging, pageStart - 1);
              });
}

}  // namespace

// Parses klines into one row per open time, ascending. Damage to the layout or to a volume rejects
// the whole body, while an unreadable open time or an impossible value drops only its own row.
std::optional<TakerRows> parseTakerVolumeKlines(std::string_view body) {
  auto parsed = parseExchangeJson(body);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  for (const auto& row : *parsed) {
    // Entry 10 is the highest one read below, so a row needs at least 11 entries. Checking them
    // all first keeps the second loop free of bounds tests.
    if (!row.is_array() || row.size() < 11) return std::nullopt;
  }
  TakerRows rows;
  for (const auto& row : *parsed) {
    // Entries 7 and 10 are the total and the taker-buy volume, both in the quote asset, which is
    // what makes the subtraction below valid.
    const auto total = parseDecimal(jsonText(row[7]));
    const auto buy = parseDecimal(jsonText(row[10]));
    if (!total || !buy) return std::nullopt;
    const auto open = timestampOf(row[0]);
    if (!open) continue;
    // A count out of range, or volumes no market trades, drop the row.
    const auto count =
        row[8].is_number() ? wholeNumberOf(row[8]) : std::optional(timestampOf(row[8]).value_or(0));
    if (!count || *count < 0 || !isPossibleQuantity(*total) || !isPossibleQuantity(*buy)) {
      noteImpossibleRow("taker volume klines");
      continue;
    }
    TakerVolumeRow r;
    r.openTimeMs = *open;
    r.takerBuy = *buy;
    // Sells are the remainder: a total of 100 with 60 bought leaves 40. The floor at zero absorbs
    // a buy volume that slightly exceeds the total through rounding.
    r.takerSell = std::max(0.0, *total - *buy);
    r.tradeCount = *count;
    rows.push_back(r);
  }
  // The sort has to be stable: rows with the same open time keep the order of the answer, which is
  // what lets the later one win below.
  std::ranges::stable_sort(rows, {}, &TakerVolumeRow::openTimeMs);
  // One row per open time, the later one winning.
  TakerRows unique;
  unique.reserve(rows.size());
  for (const auto& r : rows) {
    if (!unique.empty() && unique.back().openTimeMs == r.openTimeMs)
      unique.back() = r;
    else
      unique.push_back(r);
  }
  return unique;
}

// Sums base rows into buckets of factor candles; two rows with buys of 3 and 4 in one bucket give
// a single row of 7. A bucket without rows is left out, and one at either end covers only the base
// rows that were fetched.
TakerRows bucketTakerRows(const TakerRows& rows, std::string_view base, int factor) {
  std::map<std::int64_t, TakerVolumeRow> buckets;
  for (const auto& r : rows) {
    const auto start = candleBucketStart(r.openTimeMs, base, factor);
    // A new entry is value-initialised, so the sums start from zero.
    auto& b = buckets[start];
    b.openTimeMs = start;
    b.takerBuy += r.takerBuy;
    b.takerSell += r.takerSell;
    b.tradeCount += r.tradeCount;
  }
  TakerRows out;
  for (auto& [t, b] : buckets) out.push_back(b);
  return out;
}

// Oldest time the statistics are asked for, in Unix milliseconds. It moves with the clock, so
// fetchSeries takes it once and all pages of a series share the same bound.
std::int64_t binanceRetentionCutoff(std::chrono::system_clock::time_point now) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             (now - kStatisticsRetention).time_since_epoch())
      .count();
}

// Converts a timeframe to minutes: "4h" gives 240. The case of the unit matters, as "1m" is 1 and
// "1M" is 43200; a month counts as 30 days and a year as 365. Text that cannot be read gives 0,
// which callers must handle.
int parseTimeframeMinutes(std::string_view timeframe) {
  if (timeframe.empty()) return 0;
  const auto digits = timeframe.substr(0, timeframe.size() - 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Requires the digits to be consumed in full, so "1.5h" gives 0 rather than 60; a bare "h" has
  // no digits and gives 0 too.
  if (error != std::errc() || end != digits.data() + digits.size()) number = 0;
  switch (timeframe.back()) {
    case 'm':
      return number;
    case 'h':
      return number * 60;
    case 'd':
      return number * 1440;
    case 'w':
      return number * 10080;
    case 'M':
      return number * 43200;
    case 'y':
      return number * 525600;
    default:
      return 0;
  }
}

// Picks the longest listed period that divides the timeframe evenly, so whole points fill each
// candle: "8h" gets "4h", because 6h does not divide 480 minutes, and "3d" gets "1d". When none
// fits, as for "3m" or an unreadable timeframe, the result is "5m".
std::string_view binanceStatisticsPeriod(std::string_view timeframe) {
  // Must stay in ascending order, since the last match in the loop wins.
  static constexpr std::string_view kPeriods[] = {"5m", "15m", "30m", "1h", "2h",
                                                  "4h", "6h",  "12h", "1d"};
  const int minutes = parseTimeframeMinutes(timeframe);
  std::string_view chosen = "5m";
  for (const auto period : kPeriods) {
    const int m = parseTimeframeMinutes(period);
    if (m <= minutes && minutes % m == 0) chosen = period;
  }
  return chosen;
}

// Names and values are put into the URL unescaped, so they must already be fit for a query. The
// window is written only when it ends after the cutoff, and its start is never earlier than the
// cutoff.
std::string statisticsPageUrl(std::string_view base, std::string_view name, const Query& extra,
                              std::string_view period, std::int64_t endMs, std::int64_t startMs,
                              std::int64_t cutoffMs) {
  auto url = fmt::format("{}/futures/data/{}?", base, name);
  for (const auto& [k, v] : extra) url += fmt::format("{}={}&", k, v);
  url += fmt::format("period={}&limit={}", period, kStatisticsPageLimit);
  if (cutoffMs < endMs) {
    url += fmt::format("&startTime={}&endTime={}", std::max(startMs, cutoffMs), endMs);
  }
  return url;
}

// Skips rows without a usable time or value and gives none only when the body is not a JSON array.
// An empty array is thus an empty series, which nextPage treats differently from a failure. Equal
// times are kept here.
std::optional<StatSeries> parseStatisticPoints(std::string_view body, const StatValueReader& read) {
  auto parsed = parseExchangeJson(body);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  StatSeries out;
  for (const auto& row : *parsed) {
    if (!row.is_object() || !row.contains("timestamp")) continue;
    const auto time = wholeNumberOf(row["timestamp"]);
    if (!time) continue;
    const auto value = read(row);
    if (!value || !std::isfinite(*value)) continue;
    out.push_back({*time, *value});
  }
  std::ranges::stable_sort(out, {}, &StatPoint::timeMs);
  return out;
}

// Needs both the rate and a positive next funding time; with either one unusable the result is
// none, not a half-filled value.
std::optional<PremiumIndex> parsePremiumIndex(std::string_view body) {
  const auto parsed = parseExchangeJson(body);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto& j = *parsed;
  const auto rate =
      j.contains("lastFundingRate") ? finite(decimalOf(j["lastFundingRate"])) : std::nullopt;
  const auto next =
      j.contains("nextFundingTime") ? wholeNumberOf(j["nextFundingTime"]) : std::nullopt;
  if (!rate || !next || *next <= 0) return std::nullopt;
  return PremiumIndex{*next, *rate};
}

// Computes the page starts that nextPage would walk through, newest first, without sending
// anything; the two must change together. With 300,000 ms periods, a limit of 500, an end of
// 200,000,000 and a lower bound of 0, the starts are 50,300,000 and then 0, provided two pages are
// allowed.
std::vector<std::int64_t> statisticPageStarts(std::int64_t periodMs, std::int64_t endMs,
                                              std::int64_t startMs, std::int64_t cutoffMs) {
  std::vector<std::int64_t> starts;
  const auto lower = std::max(startMs, cutoffMs);
  while (static_cast<int>(starts.size()) < kStatisticsMaxPages && endMs >= lower) {
    const auto pageStart = std::max(lower, endMs - periodMs * (kStatisticsPageLimit - 1));
    starts.push_back(pageStart);
    endMs = pageStart - 1;
  }
  return starts;
}

FuturesStatisticsClient::FuturesStatisticsClient(MarketDataContext context)
    : state_(std::make_shared<State>()) {
  state_->context = std::move(context);
}

const MarketDataContext& FuturesStatisticsClient::context() const { return state_->context; }

std::optional<int> FuturesStatisticsClient::lastUsedWeight() const {
  return state_->lastUsedWeight;
}

// A composite timeframe is fetched as its base interval and summed afterwards; others pass through
// unchanged with a factor of 1.
FetchHandle FuturesStatisticsClient::fetchTakerVolume(
    bool spot, std::string_view symbol, std::string_view timeframe, std::int64_t endMs, int limit,
    std::int64_t startMs, std::function<void(StatFetch<TakerRows>)> done) {
  const auto exchangeSymbol = requestSymbolOf(symbol);
  const auto composite = compositeOf(timeframe);
  std::string interval(composite ? composite->base : timeframe);
  const int factor = composite ? composite->factor : 1;
  // The interval goes into the URL as it stands, so only one to four ASCII letters or digits are
  // accepted; anything else ends as none without a request.
  const bool intervalOk =
      !interval.empty() && interval.size() <= 4 && std::ranges::all_of(interval, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      });
  if (!exchangeSymbol || !intervalOk) {
    return deliverNone<TakerRows>(std::move(done));
  }
  const auto& endpoints = state_->context.endpoints;
  // The limit counts base candles, hence the factor: 100 candles of factor 5 ask for 500. The cap
  // of 1000 can cost candles, as 300 of factor 5 would need 1500 and get rows for about 200.
  auto url = fmt::format("{}{}?symbol={}&interval={}&limit={}&startTime={}&endTime={}",
                         spot ? endpoints.binanceSpot : endpoints.binanceFutures,
                         spot ? "/api/v3/klines" : "/fapi/v1/klines", *exchangeSymbol, interval,
                         std::clamp(limit * factor, 1, 1000), startMs, endMs);
  return getBody(
      state_, std::move(url), kTakerKlinesTimeout,
      [done = std::move(done), composite, interval, factor](BodyFetch body) {
        if (!body) return done(std::unexpected(body.error()));
        auto rows = *body ? parseTakerVolumeKlines(**body) : std::nullopt;
        // The interval holds the base name here, as bucketTakerRows expects, not the composite
        // timeframe the caller asked for.
        if (rows && composite) rows = bucketTakerRows(*rows, interval, factor);
        done(StatFetch<TakerRows>(std::move(rows)));
      },
      true);
}

// Loads a statistic as a series: in pages when part of the range is still within the retention,
// otherwise with a single request. The reader decides which value each row contributes.
FetchHandle FuturesStatisticsClient::fetchSeries(std::string name, Query extra, std::string period,
                                                 std::int64_t endMs, std::int64_t startMs,
                                                 StatValueReader read,
                                                 std::function<void(StatFetch<StatSeries>)> done) {
  auto paging = std::make_shared<Paging>();
  paging->state = state_;
  paging->name = std::move(name);
  paging->extra = std::move(extra);
  paging->period = std::move(period);
  paging->periodMs = std::int64_t{parseTimeframeMinutes(paging->period)} * 60'000;
  paging->startMs = startMs;
  paging->cutoffMs = binanceRetentionCutoff(state_->context.clock->now());
  paging->read = std::move(read);
  paging->done = std::move(done);
  // An end in the future would spend the limited number of pages on times that have no points yet.
  endMs = std::min(endMs, nowMs(state_->context));
  // A period of zero length must not reach nextPage: each page would then span one millisecond and
  // the cap would be used up at once.
  if (paging->periodMs <= 0 || paging->cutoffMs >= endMs) {
    // Older than the exchange keeps: its latest 500 points, without a window.
    auto url = statisticsPageUrl(state_->context.endpoints.binanceFutures, paging->name,
                                 paging->extra, paging->period, endMs, startMs, paging->cutoffMs);
    paging->current = getBody(state_, std::move(url), kFuturesStatisticTimeout,
                              [weak = std::weak_ptr(paging)](BodyFetch b) {
                                auto paging = weak.lock();
                                if (!paging) return;
                                if (!b) return paging->done(std::unexpected(b.error()));
                                paging->done(StatFetch<StatSeries>(
                                    *b ? parseStatisticPoints(**b, paging->read) : std::nullopt));
                              });
  } else {
    nextPage(paging, endMs);
  }
  return FetchHandle(paging);
}

// Starts the three series together and answers once, after all of them have reported, even if one
// failed early.
FetchHandle FuturesStatisticsClient::fetchLongShortRatios(
    std::string_view symbol, std::string period, std::int64_t endMs, std::int64_t startMs,
    std::function<void(StatFetch<LongShortRatios>)> done) {
  struct Join {
    // The outer optional says whether the part has arrived, the expected carries a back-off, and
    // the inner optional is none when the series could not be had.
    std::optional<StatFetch<StatSeries>> parts[3];
    FetchHandle handles[3];
  };
  auto join = std::make_shared<Join>();
  const auto exchangeSymbol = requestSymbolOf(symbol);
  if (!exchangeSymbol) {
    platform::runLater([weak = std::weak_ptr(join), done] {
      if (weak.lock()) done(StatFetch<LongShortRatios>(std::nullopt));
    });
    return FetchHandle(join);
  }
  static constexpr const char* kNames[] = {"globalLongShortAccountRatio",
                                           "topLongShortAccountRatio", "topLongShortPositionRatio"};
  for (int i = 0; i < 3; ++i) {
    // The handles sit in the join, so dropping it calls off all three series. No callback can run
    // before the loop has finished, because fetches answer on a later turn.
    join->handles[i] =
        fetchSeries(kNames[i], {{"symbol", *exchangeSymbol}}, period, endMs, startMs, ratioReader,
                    [weak = std::weak_ptr(join), i, done](StatFetch<StatSeries> part) {
                      auto join = weak.lock();
                      if (!join) return;
                      join->parts[i] = std::move(part);
                      for (const auto& p : join->parts)
                        if (!p) return;
                      // Back-offs are looked for across all parts before none is considered: if
                      // the first part is none and the third a back-off, the caller still learns
                      // how long to wait. Among several back-offs the first in the order of kNames
                      // is passed on.
                      for (const auto& p : join->parts)
                        if (!*p) return done(std::unexpected(p->error()));
                      for (const auto& p : join->parts)
                        if (!**p) return done(StatFetch<LongShortRatios>(std::nullopt));
                      // The three stars unwrap arrival, back-off and missing series, each checked
                      // above. The order of the parts must match both kNames and the fields of
                      // LongShortRatios.
                      done(StatFetch<LongShortRatios>(LongShortRatios{
                          std::move(***join->parts[0]), std::move(***join->parts[1]),
                          std::move(***join->parts[2])}));
                    });
  }
  return FetchHandle(join);
}

// This statistic is selected by pair and contract type instead of by symbol; the values come out
// as fractions of the index price through basisReader.
FetchHandle FuturesStatisticsClient::fetchBasisSeries(
    std::string_view symbol, std::string period, std::int64_t endMs, std::int64_t startMs,
    std::function<void(StatFetch<StatSeries>)> done) {
  const auto exchangeSymbol = requestSymbolOf(symbol);
  if (!exchangeSymbol) {
    return deliverNone<StatSeries>(std::move(done));
  }
  return fetchSeries("basis", {{"pair", *exchangeSymbol}, {"contractType", "PERPETUAL"}},
                     std::move(period), endMs, startMs, basisReader, std::move(done));
}

// A single request without paging. Its weight is not kept, so lastUsedWeight stays as the taker
// klines left it.
FetchHandle FuturesStatisticsClient::fetchPremiumIndex(
    std::string_view symbol, std::function<void(StatFetch<PremiumIndex>)> done) {
  const auto exchangeSymbol = requestSymbolOf(symbol);
  if (!exchangeSymbol) {
    return deliverNone<PremiumIndex>(std::move(done));
  }
  auto url = fmt::format("{}/fapi/v1/premiumIndex?symbol={}",
                         state_->context.endpoints.binanceFutures, *exchangeSymbol);
  return getBody(state_, std::move(url), kPremiumIndexTimeout,
                 [done = std::move(done)](BodyFetch body) {
                   if (!body) return done(std::unexpected(body.error()));
                   done(StatFetch<PremiumIndex>(*body ? parsePremiumIndex(**body) : std::nullopt));
                 });
}

}  // namespace market_data
