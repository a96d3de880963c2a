/*
 * Runs a candle load as a chain of asynchronous steps: the service first, then the exchange when
 * the timeframe is exchange-only, then the service again if a probe was followed by nothing from
 * the exchange. A Load is copied into every callback and carries the request id, and each callback
 * checks it through current() before it touches the state. A load that is still the newest ends in
 * finish or fail, which clear the loading flag.
 */
#include "chart/candles/price_candles_load.h"

#include "chart/candles/stale_candles.h"
#include "common/debug_log.h"
#include "common/texts/api_error_info.h"

namespace chart {
namespace {

using StatePtr = std::shared_ptr<MyChartState>;

// Holds the state weakly, so a pending step does not keep a closed chart alive.
struct Load {
  std::weak_ptr<MyChartState> state;
  std::int64_t id = 0;
  std::optional<double> shown;
  std::optional<std::string> askedSymbol;
  bool probedTimeframes = false;  // the service was asked 20 candles only to learn its list

  StatePtr current() const {
    auto self = state.lock();
    return self && self->isCurrentCandleRequest(id) ? self : nullptr;
  }
};

// The answer's own timeframe list is replaced here, so the service's list must be copied to
// serverTimeframes before this runs. If applying the answer starts a newer load, the id no longer
// matches and the loading flag is left to that load.
void finish(const StatePtr& state, const Load& load, PriceCandlesAnswer answer) {
  answer.availableTimeframes = state->offeredTimeframes();
  state->applyCandleResponse(std::move(answer), load.shown);
  if (state->isCurrentCandleRequest(load.id)) state->setCandlesLoading(false);
}

// lastLoadFailed is set before the loading flag is cleared, because candleStaleness would
// otherwise report the old rows as fresh in between.
void fail(const StatePtr& state, const platform::Failure& failure) {
  common::logDebug("Error loading price candles: " + texts::errorText(failure));
  state->candles().lastLoadFailed = true;
  // A failed timeframe switch chooses the timeframe on screen again; a failed coin switch
  // leaves the previous rows marked as such (candleStaleness).
  restoreShownTimeframe(*state);
  state->setCandlesLoading(false);
}

platform::Result<PriceCandlesAnswer> answerOf(platform::Result<nlohmann::json> body) {
  if (!body) return std::unexpected(body.error());
  return PriceCandlesAnswer::fromJson(*body);
}

void fetchService(const StatePtr& state, const std::string& symbol, const PriceCandlesQuery& query,
                  std::function<void(const StatePtr&, PriceCandlesAnswer)> then, Load load) {
  const auto* session = state->services().session;
  // The returned PriceCandlesCall owns the callback, so the state has to hold it; dropped here,
  // the answer would never arrive.
  state->holdLoadStep(state->priceCandles().fetch(
      *state->services().sessionApi(), symbol, session->fields().timeZone, query,
      [load, then = std::move(then)](platform::Result<nlohmann::json> body) {
        const auto self = load.current();
        if (!self) return;  // closed, or a newer load won
        auto answer = answerOf(std::move(body));
        if (!answer) return fail(self, answer.error());
        then(self, std::move(*answer));
      }));
}

void takeExchangeCandles(const StatePtr& state, const Load& load, PriceCandlesAnswer answer) {
  // The coin the service answered for comes first, since the chart may not have chosen one yet.
  const std::string symbol = answer.symbol.value_or(state->candles().chartSymbol.value_or(""));
  const std::string timeframe = state->candles().chartTimeframe.value_or("");
  state->holdLoadStep(state->klineClient().fetchCandles(
      symbol, timeframe,
      [load, answer = std::move(answer), timeframe,
       symbol](market_data::CandleFetch fetched) mutable {
        const auto self = load.current();
        if (!self) return;
        market_data::Candles candles;
        if (!fetched) {
          // A failed exchange fetch does not fail the load. It records until when to pause, and
          // the empty candle list then leads to the same fallback as an answer without rows.
          self->candles().exchangePauseUntil = self->services().clock->now() + fetched.error().wait;
        } else if (*fetched) {
          candles = std::move(**fetched);
        }
        if (!candles.empty()) {
          const auto rows = self->toLocalCandleMaps(candles);
          answer.timeframe = timeframe;
          answer.lastUpdated = rows.back().timestamp;
          // A full batch is taken as the sign of older rows: 300 candles give true, 299 give
          // false.
          answer.hasMoreHistory = candles.size() >= kExchangeCandleLimit;
          answer.source = "binance";
          answer.data = std::move(candles);
          return finish(self, load, std::move(answer));
        }
        // Without a probe the service's answer already came from a request for 300 rows, so it is
        // shown as it is. After a probe it holds at most the 20 rows asked for, too few to show.
        if (!load.probedTimeframes) return finish(self, load, std::move(answer));
        // Nothing from the exchange: the service's own default timeframe instead, of the coin
        // it answered for.
        fetchService(
            self, symbol, {kServerCandleLimit, std::nullopt, std::nullopt},
            [load](const StatePtr& s, PriceCandlesAnswer fallback) {
              // Finishes directly instead of going through the exchange step again, so the
              // fallback cannot loop.
              finish(s, load, std::move(fallback));
            },
            load);
      },
      {kExchangeCandleLimit, std::nullopt}));
}

}  // namespace

void loadPriceCandlesCard(const StatePtr& state) {
  // Raising the id makes every earlier load stale at once, even when this one stops below for want
  // of a session token.
  Load load{state, ++state->candles().candleRequestId, std::nullopt, state->candles().chartSymbol,
            false};
  state->candles().lastLoadFailed = false;
  state->setCandlesLoading(true);
  load.shown = state->visibleCandleCount();
  if (!state->hasSessionToken()) {
    state->setCandlesLoading(false);
    return;
  }
  // While the service's list is still unknown there is no probe: the chosen timeframe is sent with
  // the full limit, and the exchange is considered only after the answer.
  load.probedTimeframes = !state->candles().serverTimeframes.empty() &&
                          state->isExchangeOnlyTimeframe(state->candles().chartTimeframe);
  const PriceCandlesQuery query =
      load.probedTimeframes
          ? PriceCandlesQuery{kServerProbeLimit, std::nullopt, std::nullopt}
          : PriceCandlesQuery{kServerCandleLimit, state->candles().chartTimeframe, std::nullopt};
  fetchService(
      state, state->candles().chartSymbol.value_or(""), query,
      [load](const StatePtr& self, PriceCandlesAnswer answer) {
        if (auto back = linkedCoinSwitchCheck(self->tabs().linkedCoinSwitch, load.askedSymbol,
                                              answer.symbol)) {
          // The restarted load takes a new id, so the answer in hand is dropped unapplied.
          self->candles().chartSymbol = std::move(back);
          return loadPriceCandlesCard(self);
        }
        self->candles().serverTimeframes = answer.availableTimeframes;
        if (self->isExchangeOnlyTimeframe(self->candles().chartTimeframe)) {
          return takeExchangeCandles(self, load, std::move(answer));
        }
        finish(self, load, std::move(answer));
      },
      load);
}

}  // namespace chart
