/*
 * Loads the market data behind the chart's panels and turns the stored answers into series built
 * against the candles' open times. A request call composes a key from the symbol and what it
 * wants, returns if that key was already asked for or a load is running, and otherwise marks both
 * and starts the fetch after the frame. Answers land in marketPanels(), the memo entries that
 * depend on them are erased, and notifyChanged() announces the change. Market history and price
 * derivatives go through the signed-in session. The other loads use the statistics client and
 * share one pause time, exchangePauseUntil, which holds back new requests while it lies ahead.
 */
#include "chart/market/market_requests.h"

#include <fmt/format.h>

#include <algorithm>

#include "chart/candles/market_history_request.h"
#include "chart/model/my_chart_state.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/viewport/candle_focus.h"

namespace chart::market {
namespace {

using indicators::ChartIndicatorId;

bool shows(const MyChartState& state, ChartIndicatorId id) {
  return activeIndicators(state.indicators()).contains(id);
}

// The comparison is strict, so at the very instant the pause ends this is already false. A timer
// set for the remaining wait therefore finds requests allowed again.
bool paused(const MyChartState& state) {
  return state.candles().exchangePauseUntil &&
         state.services().clock->now() < *state.candles().exchangePauseUntil;
}

// Replaces an earlier pause instead of adding to it. The end time sits with the candles' state, so
// one refused load holds back every request here that checks paused().
void pauseFor(MyChartState& state, const market_data::ExchangeBackoffError& error) {
  state.candles().exchangePauseUntil = state.services().clock->now() + error.wait;
}

// Integer division gives a number that stays the same throughout one bucket. With 60'000 ms
// buckets, a clock at 125'000 ms yields "2" until 180'000 ms turns it into "3". Put into a request
// key, it makes an otherwise unchanged request due again once per bucket.
std::string bucketOf(const MyChartState& state, std::int64_t bucketMs) {
  return std::to_string(nowMsOf(state) / bucketMs);
}

// The chart's session-bound client while signed in; else none.
std::optional<core::SessionApi> signedInApi(const MyChartState& state) {
  // A client that exists but isn't signed in counts as none, so callers need just one check.
  auto api = state.services().sessionApi();
  if (!api || !api->signedIn()) return std::nullopt;
  return api;
}

// Marks the answer with the pair it was requested for, so that a late answer can be told from one
// for the pair now on the chart. Anything but an object is replaced by an empty object first,
// because a string key can't be set on an array or a number.
nlohmann::json tagged(nlohmann::json answer, const std::string& pair) {
  if (!answer.is_object()) answer = nlohmann::json::object();
  answer["_for"] = pair;
  return answer;
}

// Runs after the frame, when the chart may have been unmounted or the user signed out. Those exits
// must clear the loading flag, or requestMarketHistory would refuse every later load. The key
// stays set, so the next attempt comes with a new candle range or time bucket.
void loadMarketHistory(const std::shared_ptr<MyChartState>& state, std::string symbol,
                       std::string timeframe, std::int64_t from, std::int64_t to) {
  auto& m = state->marketPanels();
  const auto api = signedInApi(*state);
  if (!state->mounted() || !api) {
    m.marketHistoryLoading = false;
    return;
  }
  // The callback holds the state weakly, so a pending request doesn't keep a closed chart alive.
  // The pair is captured here because the chart may show another one by the time the answer
  // arrives.
  m.marketHistoryCall = fetchMarketHistory(
      *api, symbol, timeframe, from, to,
      [weak = std::weak_ptr(state),
       pair = symbol + "|" + timeframe](platform::Result<nlohmann::json> answer) {
        auto self = weak.lock();
        if (!self) return;
        auto& m = self->marketPanels();
        m.marketHistoryLoading = false;
        if (!self->mounted() || !answer) return;  // errors wait for the next key
        m.marketHistory = tagged(std::move(*answer), pair);
        auto& memo = self->model().memo();
        // The stats series is built from the history series, so erasing the history entry alone
        // would leave stats computed from the previous answer.
        for (const auto key :
             {kMemoMarketHistory, kMemoMarketStats, kMemoLargeTrades, kMemoLiquidations}) {
          memo.erase(key);
        }
        self->notifyChanged();
      });
}

// Collects the two halves of one derivatives load, which may finish in either order. A half that
// is done with neither data nor backoff is one the exchange answered without usable data.
struct DerivativesJoin {
  bool ratiosDone = false, basisDone = false;
  std::optional<market_data::LongShortRatios> ratios;
  std::optional<market_data::StatSeries> basis;
  std::optional<market_data::ExchangeBackoffError> backoff;
};

// Called once both halves are done. A pause returns before anything is stored, so earlier data
// stays as it was. Otherwise the new halves are stored, with gaps filled from the previous data of
// the same pair, and a failed half arms a retry.
void finishDerivatives(MyChartState& state, const DerivativesJoin& join, bool wantRatios,
                       bool wantBasis, const std::string& pair) {
  auto& m = state.marketPanels();
  m.derivativesLoading = false;
  if (!state.mounted()) return;
  if (join.backoff) {
    pauseFor(state, *join.backoff);  // no retry: the pause holds the next load back
    return;
  }
  const bool ratiosFailed = wantRatios && !join.ratios;
  const bool basisFailed = wantBasis && !join.basis;
  // Old values may fill a gap only if they belong to the same pair. If the basis fails on a
  // refresh of the same symbol and timeframe, the previous basis remains. After a switch to
  // another symbol it is dropped.
  const bool same = m.derivatives && m.derivatives->forKey == pair;
  DerivativesData next{pair, join.ratios, join.basis};
  if (!next.ratios && same) next.ratios = m.derivatives->ratios;
  if (!next.basis && same) next.basis = m.derivatives->basis;
  // The missing flags change only for halves that were asked for. A load of the basis alone says
  // nothing about the ratios.
  if (wantRatios) m.ratiosMissing = ratiosFailed;
  if (wantBasis) m.basisMissing = basisFailed;
  m.derivatives = std::move(next);
  state.model().memo().erase(kMemoMarketStats);
  if (ratiosFailed || basisFailed) {
    scheduleMarketDataRetry(state, true);
  } else {
    // Only a load with no failed half starts the retry delays over.
    m.retryBackoff.resetReconnectBackoff();
  }
  state.notifyChanged();
}

// Starts up to two fetches that report into one shared join. Whichever finishes last triggers
// finishDerivatives.
void loadChartDerivatives(const std::shared_ptr<MyChartState>& state, bool wantRatios,
                          bool wantBasis, std::string symbol, std::string timeframe,
                          std::string period, std::int64_t end, std::int64_t start) {
  auto& m = state->marketPanels();
  if (!state->mounted()) {
    m.derivativesLoading = false;
    return;
  }
  auto join = std::make_shared<DerivativesJoin>();
  // A half that isn't wanted counts as done from the start, since no callback will ever set its
  // flag and the join would otherwise never complete.
  join->ratiosDone = !wantRatios;
  join->basisDone = !wantBasis;
  const auto pair = symbol + "|" + timeframe;
  auto maybeFinish = [weak = std::weak_ptr(state), join, wantRatios, wantBasis, pair] {
    if (!join->ratiosDone || !join->basisDone) return;
    if (auto self = weak.lock()) finishDerivatives(*self, *join, wantRatios, wantBasis, pair);
  };
  // Each callback must set its done flag before it calls maybeFinish, on failure too, or the load
  // would stay marked as running.
  auto& client = state->statisticsClient();
  if (wantRatios) {
    m.ratiosFetch = client.fetchLongShortRatios(
        symbol, period, end, start,
        [join, maybeFinish](market_data::StatFetch<market_data::LongShortRatios> r) {
          join->ratiosDone = true;
          if (!r) {
            join->backoff = r.error();
          } else {
            join->ratios = std::move(*r);
          }
          maybeFinish();
        });
  }
  if (wantBasis) {
    m.basisFetch = client.fetchBasisSeries(
        symbol, period, end, start,
        [join, maybeFinish](market_data::StatFetch<market_data::StatSeries> b) {
          join->basisDone = true;
          if (!b) {
            join->backoff = b.error();
          } else {
            join->basis = std::move(*b);
          }
          maybeFinish();
        });
  }
}

struct TakerJoin {
  bool spotDone = false, futuresDone = false;
  std::optional<market_data::TakerRows> spot, futures;
  std::optional<market_data::ExchangeBackoffError> backoff;
};

// A paused load forgets its key when the pause ends, so the panels come back without waiting
// for the next candle (on daily and weekly charts that could be days).
void forgetTakerKeyAfterPause(MyChartState& state) {
  auto& m = state.marketPanels();
  // The pause time is dereferenced unchecked, so pauseFor must have run before this call.
  const auto wait = *state.candles().exchangePauseUntil - state.services().clock->now();
  m.takerPauseTimer = state.services().clock->after(
      std::chrono::duration_cast<platform::Clock::Duration>(wait), [weak = state.weak_from_this()] {
        auto self = weak.lock();
        if (!self || !self->mounted()) return;
        self->marketPanels().takerPauseTimer = {};
        self->marketPanels().takerRequestKey.reset();
        self->notifyChanged();
      });
}

// Futures rows decide whether the load counts as complete, while absent spot rows are simply
// merged as empty. A pause leaves the stored rows untouched.
void finishTakerFlow(MyChartState& state, TakerJoin& join, const std::string& pair) {
  auto& m = state.marketPanels();
  m.takerLoading = false;
  if (!state.mounted()) return;
  if (join.backoff) {
    pauseFor(state, *join.backoff);
    forgetTakerKeyAfterPause(state);
    return;
  }
  const bool futuresMissing = !join.futures;
  m.takerMissing = futuresMissing;
  // Without futures rows, the rows already held for this pair are kept, as a spot-only merge would
  // replace fuller data. For a new pair the spot rows are taken even alone, because the old rows
  // belong to another chart.
  if (!futuresMissing || m.takerKey != pair) {
    m.takerRows = mergeTakerRows(join.spot.value_or(market_data::TakerRows{}),
                                 join.futures.value_or(market_data::TakerRows{}));
    m.takerKey = pair;
  }
  auto& memo = state.model().memo();
  for (const auto key : {kMemoTakerFlow, kMemoTakerDivergences, kMemoTradeCount}) memo.erase(key);
  if (futuresMissing) scheduleMarketDataRetry(state, false);
  state.notifyChanged();
}

// Fetches spot and futures volume in parallel and merges them once both callbacks have run,
// whatever their order or outcome.
void loadChartTakerFlow(const std::shared_ptr<MyChartState>& state, std::string symbol,
                        std::string timeframe, int limit, std::int64_t start, std::int64_t end) {
  auto& m = state->marketPanels();
  if (!state->mounted()) {
    m.takerLoading = false;
    return;
  }
  auto join = std::make_shared<TakerJoin>();
  auto finish = [weak = std::weak_ptr(state), join, pair = symbol + "|" + timeframe] {
    if (!join->spotDone || !join->futuresDone) return;
    if (auto self = weak.lock()) finishTakerFlow(*self, *join, pair);
  };
  auto& client = state->statisticsClient();
  for (const bool spot : {true, false}) {
    auto& handle = spot ? m.takerSpotFetch : m.takerFuturesFetch;
    handle = client.fetchTakerVolume(
        spot, symbol, timeframe, end, limit, start,
        [join, finish, spot](market_data::StatFetch<market_data::TakerRows> rows) {
          (spot ? join->spotDone : join->futuresDone) = true;
          if (!rows) {
            // A paused spot host never hides the futures rows.
            if (!spot) join->backoff = rows.error();
          } else {
            (spot ? join->spot : join->futures) = std::move(*rows);
          }
          finish();
        });
  }
}

}  // namespace

// Gives for instance "BTCUSDT|1h". The symbol and timeframe come from the loaded answer, so there
// is no key until candles with both values, neither empty, have arrived. The request functions
// rely on this when they dereference the two after checking the key.
std::optional<std::string> pairKeyOf(const MyChartState& state) {
  if (!state.candles().loadedAnswer || !state.candles().loadedAnswer->symbol ||
      !state.candles().loadedAnswer->timeframe || state.candles().loadedAnswer->symbol->empty() ||
      state.candles().loadedAnswer->timeframe->empty()) {
    return std::nullopt;
  }
  return *state.candles().loadedAnswer->symbol + "|" + *state.candles().loadedAnswer->timeframe;
}

std::int64_t candleStepOf(const MyChartState& state) {
  return candleIntervalMs(state.model().store().openTimes());
}

std::int64_t nowMsOf(const MyChartState& state) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             state.services().clock->now().time_since_epoch())
      .count();
}

// The key and the loading flag are set before the deferred load starts, so further calls in the
// same frame don't queue it twice.
void requestMarketHistory(MyChartState& state) {
  if (state.reducedMode()) return;
  auto& m = state.marketPanels();
  const auto pair = pairKeyOf(state);
  const auto step = candleStepOf(state);
  if (!pair || step <= 0) return;
  const auto times = state.model().store().openTimes();
  const auto from = times.front();
  // The range runs from the first candle's open to the last candle's close, which is its open plus
  // one step.
  const auto to = times.back() + step;
  const auto key = fmt::format("{}|{}|{}|{}", *pair, from, to, bucketOf(state, kRefreshBucketMs));
  if (key == m.marketHistoryKey || m.marketHistoryLoading) return;
  m.marketHistoryKey = key;
  m.marketHistoryLoading = true;
  state.afterFrame([weak = state.weak_from_this(), symbol = *state.candles().loadedAnswer->symbol,
                    timeframe = *state.candles().loadedAnswer->timeframe, from, to] {
    if (auto self = weak.lock()) loadMarketHistory(self, symbol, timeframe, from, to);
  });
}

// Loads the ratios, the basis or both, depending on which indicators are shown.
void requestChartDerivatives(MyChartState& state) {
  auto& m = state.marketPanels();
  const bool wantRatios = shows(state, ChartIndicatorId::Lsr);
  const bool wantBasis = shows(state, ChartIndicatorId::Basis);
  if (!wantRatios && !wantBasis) return;
  const auto pair = pairKeyOf(state);
  const auto step = candleStepOf(state);
  if (!pair || step <= 0) return;
  if (paused(state)) {
    // With no key there has been no request yet, or a retry has just cleared it, so a timer must
    // bring the chart back here. Once a key exists, the call just waits for the pause to pass.
    if (!m.derivativesKey) scheduleMarketDataRetry(state, true);
    return;
  }
  const auto& timeframe = *state.candles().loadedAnswer->timeframe;
  const std::string period(market_data::binanceStatisticsPeriod(timeframe));
  const auto times = state.model().store().openTimes();
  // Both bounds are candle closes: the first candle's for the start, the last one's for the end.
  const auto end = times.back() + step;
  const auto start = times.front() + step;
  // The two wanted flags are part of the key, so showing the second indicator makes a new load due
  // without waiting for the next bucket.
  const auto key = fmt::format("{}|{}|{}|{}|{}|{}", *pair, start, end,
                               bucketOf(state, kRefreshBucketMs), wantRatios, wantBasis);
  if (key == m.derivativesKey || m.derivativesLoading) return;
  m.derivativesKey = key;
  m.derivativesLoading = true;
  state.afterFrame([weak = state.weak_from_this(), wantRatios, wantBasis,
                    symbol = *state.candles().loadedAnswer->symbol, timeframe, period, end, start] {
    if (auto self = weak.lock()) {
      loadChartDerivatives(self, wantRatios, wantBasis, symbol, timeframe, period, end, start);
    }
  });
}

void requestPriceDerivatives(MyChartState& state) {
  auto& m = state.marketPanels();
  if (!shows(state, ChartIndicatorId::Oi) && !shows(state, ChartIndicatorId::Fr)) return;
  const auto pair = pairKeyOf(state);
  const auto step = candleStepOf(state);
  if (!pair || step <= 0) return;
  const auto times = state.model().store().openTimes();
  const auto to = times.back() + step;
  // Caps the range at 1'400 steps back from the last close. With 2'000 evenly spaced candles the
  // start is the close of candle 600. With 500 candles the cap would fall before the first candle,
  // so the first close is used.
  const auto from = std::max(times.front() + step, to - 1'400 * step);
  const auto key = fmt::format("{}|{}|{}|{}", *pair, from, to, bucketOf(state, kRefreshBucketMs));
  if (key == m.priceDerivativesKey || m.priceDerivativesLoading) return;
  m.priceDerivativesKey = key;
  m.priceDerivativesLoading = true;
  state.afterFrame([weak = state.weak_from_this(), symbol = *state.candles().loadedAnswer->symbol,
                    timeframe = *state.candles().loadedAnswer->timeframe, from, to] {
    auto self = weak.lock();
    if (!self) return;
    auto& m = self->marketPanels();
    const auto api = signedInApi(*self);
    if (!self->mounted() || !api) {
      m.priceDerivativesLoading = false;
      return;
    }
    m.priceDerivativesCall = fetchPriceDerivatives(
        *api, symbol, timeframe, from, to,
        [weak, pair = symbol + "|" + timeframe](platform::Result<nlohmann::json> answer) {
          auto self = weak.lock();
          if (!self) return;
          auto& m = self->marketPanels();
          m.priceDerivativesLoading = false;
          if (!self->mounted() || !answer) return;
          m.priceDerivatives = tagged(std::move(*answer), pair);
          self->model().memo().erase(kMemoDerivatives);
          self->notifyChanged();
        });
  });
}

// The key holds the symbol and the minute but no timeframe, so changing the timeframe alone
// doesn't fetch again.
void requestPremiumIndex(MyChartState& state) {
  if (state.reducedMode()) return;
  auto& m = state.marketPanels();
  if (!state.candles().loadedAnswer || !state.candles().loadedAnswer->symbol ||
      state.candles().loadedAnswer->symbol->empty()) {
    return;
  }
  if (paused(state)) return;
  const auto& symbol = *state.candles().loadedAnswer->symbol;
  const auto key = symbol + "|" + bucketOf(state, 60'000);
  if (key == m.premiumIndexKey || m.premiumIndexLoading) return;
  m.premiumIndexKey = key;
  m.premiumIndexLoading = true;
  state.afterFrame([weak = state.weak_from_this(), symbol] {
    auto self = weak.lock();
    if (!self) return;
    if (!self->mounted()) {
      self->marketPanels().premiumIndexLoading = false;
      return;
    }
    self->marketPanels().premiumIndexFetch = self->statisticsClient().fetchPremiumIndex(
        symbol, [weak, symbol](market_data::StatFetch<market_data::PremiumIndex> index) {
          auto self = weak.lock();
          if (!self) return;
          self->marketPanels().premiumIndexLoading = false;
          if (!self->mounted()) return;
          // There are three outcomes: a backoff error starts the shared pause, an empty answer
          // leaves the previous record in place, and a value replaces it together with its symbol.
          if (!index) return pauseFor(*self, index.error());
          if (!*index) return;
          self->marketPanels().premiumIndex =
              PremiumIndexRecord{symbol, (*index)->nextFundingTimeMs, (*index)->lastFundingRate};
          self->notifyChanged();
        });
  });
}

// Requests the taker rows that both the taker flow and the trade count use, but only if one of
// these is shown and not locked.
void takerFlowSeries(MyChartState& state) {
  if (state.reducedMode()) return;
  auto& m = state.marketPanels();
  const auto wanted = [&state](ChartIndicatorId id) {
    return shows(state, id) && !state.isIndicatorLocked(id);
  };
  if (!wanted(ChartIndicatorId::TakerFlow) && !wanted(ChartIndicatorId::TradeCount)) return;
  const auto pair = pairKeyOf(state);
  const auto step = candleStepOf(state);
  if (!pair || step <= 0) return;
  if (paused(state)) {
    if (!m.takerRequestKey) scheduleMarketDataRetry(state, false);
    return;
  }
  const auto times = state.model().store().openTimes();
  // At most the newest 1'000 candles are requested. With 1'500 loaded, n is 1'000 and the start is
  // the open time at index 500.
  const int n = std::clamp(static_cast<int>(times.size()), 1, 1000);
  const auto start = times[times.size() - static_cast<std::size_t>(n)];
  // The last millisecond inside the last candle: an hourly candle opening at 0 gives 3'599'999, so
  // the next candle is not included.
  const auto end = times.back() + step - 1;
  // This key has no time bucket. For the same candles a new load happens only after a timer has
  // reset the key.
  const auto key = fmt::format("{}|{}|{}|{}", *pair, start, end, n);
  if (key == m.takerRequestKey || m.takerLoading) return;
  m.takerRequestKey = key;
  m.takerLoading = true;
  state.afterFrame([weak = state.weak_from_this(), symbol = *state.candles().loadedAnswer->symbol,
                    timeframe = *state.candles().loadedAnswer->timeframe, n, start, end] {
    if (auto self = weak.lock()) loadChartTakerFlow(self, symbol, timeframe, n, start, end);
  });
}

// Both kinds of load share one timer. A call while it runs only adds its flag, and when the timer
// fires, the keys of the flagged kinds are cleared so that their next request passes the key
// check.
void scheduleMarketDataRetry(MyChartState& state, bool derivatives) {
  if (!state.mounted()) return;
  auto& m = state.marketPanels();
  (derivatives ? m.derivativesRetryWanted : m.takerRetryWanted) = true;
  if (m.retryTimer) return;
  m.retryTimer = state.services().clock->after(
      m.retryBackoff.nextReconnectDelay(), [weak = state.weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        auto& m = self->marketPanels();
        // The handle is emptied before notifyChanged(), so that a request made in response can arm
        // a new timer.
        m.retryTimer = {};
        if (!self->mounted()) return;
        if (m.derivativesRetryWanted) m.derivativesKey.reset();
        if (m.takerRetryWanted) m.takerRequestKey.reset();
        m.derivativesRetryWanted = m.takerRetryWanted = false;
        self->notifyChanged();
      });
}

const MarketHistorySeries& marketHistorySeriesOf(MyChartState& state) {
  const auto& store = state.model().store();
  return state.model().memo().memoized<MarketHistorySeries>(
      kMemoMarketHistory, store, [&state, &store] {
        const auto pair = pairKeyOf(state).value_or("");
        const auto& answer = state.marketPanels().marketHistory;
        return marketHistorySeries(answer ? &*answer : nullptr, pair, store.openTimes(),
                                   candleIntervalMs(store.openTimes()));
      });
}

const MarketStatsSeries& marketStatsSeriesOf(MyChartState& state) {
  // Fetched before the stats entry is looked up, because the stats are computed from this series.
  const auto& history = marketHistorySeriesOf(state);
  const auto& store = state.model().store();
  return state.model().memo().memoized<MarketStatsSeries>(
      kMemoMarketStats, store, [&state, &store, &history] {
        const auto pair = pairKeyOf(state).value_or("");
        const auto& d = state.marketPanels().derivatives;
        const auto timeframe = state.candles().loadedAnswer
                                   ? state.candles().loadedAnswer->timeframe.value_or("")
                                   : std::string();
        return marketStatsSeries(d ? &*d : nullptr, pair, timeframe, store.openTimes(),
                                 candleIntervalMs(store.openTimes()), history);
      });
}

const PriceDerivativesSeries& priceDerivativesSeriesOf(MyChartState& state) {
  const auto& store = state.model().store();
  return state.model().memo().memoized<PriceDerivativesSeries>(
      kMemoDerivatives, store, [&state, &store] {
        const auto pair = pairKeyOf(state).value_or("");
        const auto& answer = state.marketPanels().priceDerivatives;
        return priceDerivativesSeries(answer ? &*answer : nullptr, pair, store.openTimes(),
                                      candleIntervalMs(store.openTimes()));
      });
}

const TradeCountSeries& tradeCountSeriesOf(MyChartState& state) {
  const auto& store = state.model().store();
  return state.model().memo().memoized<TradeCountSeries>(kMemoTradeCount, store, [&state, &store] {
    const auto& m = state.marketPanels();
    // Two empty optionals compare equal, so without the first test a chart with neither rows nor a
    // pair would count as a match.
    const bool pair = m.takerKey && m.takerKey == pairKeyOf(state);
    return tradeCountSeries(m.takerRows ? &*m.takerRows : nullptr, pair, store.openTimes());
  });
}

// Builds the series anew on each call instead of keeping it in the memo.
TakerVolumeSeries takerVolumesOf(const MyChartState& state) {
  const auto& m = state.marketPanels();
  const bool pair = m.takerKey && m.takerKey == pairKeyOf(state);
  return takerVolumeSeries(m.takerRows ? &*m.takerRows : nullptr, pair,
                           state.model().store().openTimes());
}

}  // namespace chart::market
