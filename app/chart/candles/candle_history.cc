/*
 * Keeps the candles of a chart up to date at the new end and extends them at the old end. A timer
 * fetches the latest candles and merges them; when they don't join the stored rows, the chart is
 * reloaded or the gap is filled from the exchange. At the old end, a pan that reaches the left
 * edge asks for an earlier page. Requests carry the id of the loaded answer, and a reply changes
 * the rows only if that answer is still loaded. One busy flag keeps live and gap fetches apart,
 * and a pause time holds the timer's fetches back.
 */
#include "chart/candles/candle_history.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "chart/candles/live_candle_merge.h"
#include "chart/model/my_chart_state.h"
#include "common/debug_log.h"
#include "common/texts/api_error_info.h"
#include "market_data/symbols.h"

namespace chart {
namespace {

using StatePtr = std::shared_ptr<MyChartState>;

// Still mounted and still showing the answer the step was started for.
StatePtr current(const std::weak_ptr<MyChartState>& weak, std::uint64_t answerId) {
  auto self = weak.lock();
  if (!self || !self->mounted() || !self->candles().loadedAnswer ||
      self->candles().loadedAnswer->id != answerId)
    return nullptr;
  return self;
}

// Counts the days since 1970-01-01, negative before it. Years are taken to begin in March, which
// puts the leap day at the end. For 1970-01-01 the year becomes 1969: era 4, year 369 of the era,
// day 306 of the year, day 135080 of the era; 4 * 146097 + 135080 - 719468 = 0.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division rounds toward zero, so 399 is taken off a negative year first; the year of the era
  // then stays within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// "yyyy-MM-dd HH:mm:ss" read as a UTC time, in ms.
std::optional<std::int64_t> utcMsOf(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  int fields[6] = {};
  // Start and length of each number. The characters between them are not looked at, so a "T" in
  // place of the space is read as well.
  const std::size_t at[6][2] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}};
  for (int k = 0; k < 6; ++k) {
    const char* first = text.data() + at[k][0];
    const auto [end, ec] = std::from_chars(first, first + at[k][1], fields[k]);
    if (ec != std::errc() || end != first + at[k][1]) return std::nullopt;
  }
  const auto days =
      daysFromCivil(fields[0], static_cast<unsigned>(fields[1]), static_cast<unsigned>(fields[2]));
  // "1970-01-02 00:01:05" is day 1, so 1441 minutes and 5 seconds: 86,465,000 ms.
  return ((days * 24 + fields[3]) * 60 + fields[4]) * 60'000LL + fields[5] * 1000LL;
}

// A page that names another coin or timeframe than the rows it was asked for is never put
// before them (a page that names none is taken as asked).
bool continuesRows(const PriceCandlesAnswer& page, const std::string& symbol,
                   const std::optional<std::string>& timeframe) {
  if (page.symbol &&
      market_data::normalizeSymbol(*page.symbol) != market_data::normalizeSymbol(symbol))
    return false;
  return !page.timeframe || !timeframe || *page.timeframe == *timeframe;
}

// The latest call sets the end of the pause, even if an earlier one would have lasted longer.
void pauseFor(MyChartState& state, std::chrono::milliseconds wait) {
  state.candles().exchangePauseUntil = state.services().clock->now() + wait;
}

// The first time a gap is seen the stored candles are loaded again. If the same gap is back before
// kGapReloadSpacing has passed, the reload did not help and the exchange fills it. The key
// contains the last open time, so a gap after newer rows counts as a new one and gets its own
// reload.
void handleGap(const StatePtr& self, const std::string& symbol, const std::string& timeframe,
               std::int64_t step, std::int64_t gapOpen) {
  const auto lastOpen = self->model().store().openTimes().back();
  const auto key = gapKey(symbol, timeframe, lastOpen);
  const auto now = self->services().clock->now();
  if (key != self->candles().lastGapKey || !self->candles().lastGapReloadAt ||
      now - *self->candles().lastGapReloadAt >= kGapReloadSpacing) {
    self->candles().lastGapKey = key;
    self->candles().lastGapReloadAt = now;
    self->loadCandles();  // the service may have the newer rows by now
    return;
  }
  common::logDebug(fmt::format(
      "My Chart: stored candles end at {} (step {}) but Binance has {}; filling from Binance.",
      lastOpen, step, gapOpen));
  // Relies on the caller: liveCandleTick has already cleared the busy flag, without which this
  // call would return at once, and has checked that an answer is loaded.
  fillCandleGap(self, self->candles().loadedAnswer->id, symbol, timeframe, lastOpen, step, gapOpen);
}

}  // namespace

void startLiveCandleUpdates(const StatePtr& state) {
  // The state keeps the timer, so the callback holds the state weakly; a shared pointer would make
  // a cycle and keep the state alive.
  state->candles().liveTickTimer =
      state->services().clock->every(kLiveTickPeriod, [weak = std::weak_ptr<MyChartState>(state)] {
        if (auto self = weak.lock()) liveCandleTick(self);
      });
}

void liveCandleTick(const StatePtr& state) {
  auto& s = *state;
  // A tick that comes at a bad moment is dropped, not queued; the next one starts afresh.
  if (!s.mounted() || s.candles().liveUpdateBusy || s.candles().candlesLoading || !s.chartActive())
    return;
  const auto now = s.services().clock->now();
  if (s.candles().exchangePauseUntil && *s.candles().exchangePauseUntil > now) return;
  if (!s.candles().loadedAnswer || !s.candles().loadedAnswer->symbol ||
      !s.candles().loadedAnswer->timeframe)
    return;
  const auto& store = s.model().store();
  const auto step = candleStep(store);
  if (store.size() < 2 || step <= 0) return;

  // Copied now, because the loaded answer can be another one, or none, when the reply arrives.
  const auto answerId = s.candles().loadedAnswer->id;
  const std::string symbol = *s.candles().loadedAnswer->symbol;
  const std::string timeframe = *s.candles().loadedAnswer->timeframe;
  s.candles().liveUpdateBusy = true;
  s.holdLiveFetch(s.klineClient().fetchCandlesComposite(
      symbol, timeframe, 2, std::nullopt,
      [weak = std::weak_ptr<MyChartState>(state), answerId, symbol, timeframe,
       step](market_data::CandleFetch fetched) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before any of the returns below; otherwise a single failed reply would end the
        // live updates.
        self->candles().liveUpdateBusy = false;
        if (!fetched) return pauseFor(*self, fetched.error().wait);
        if (auto pause = market_data::usedWeightPause(self->klineClient().lastUsedWeight())) {
          pauseFor(*self, *pause);  // the rows are still merged
        }
        // Two kinds of failure: an error brings its own waiting time, while an empty optional
        // means that no exchange answered and takes the wait from the backoff. An answer with no
        // rows counts as a success and resets the backoff.
        if (!*fetched) return pauseFor(*self, self->liveBackoff().nextReconnectDelay());
        self->liveBackoff().resetReconnectBackoff();
        if (fetched->value().empty()) return;
        auto live = current(weak, answerId);
        if (!live) return;
        auto merge = mergeLiveCandles(live->model().store(), **fetched, timeframe, step);
        switch (merge.kind) {
          case LiveMerge::Kind::Unchanged:
            return;
          case LiveMerge::Kind::Merged:
            return live->applyLiveRows(merge.rows, liveTimestamp(*live));
          case LiveMerge::Kind::Gap:
            return handleGap(live, symbol, timeframe, step, merge.gapOpenTime);
        }
      }));
}

void fillCandleGap(const StatePtr& state, std::uint64_t answerId, const std::string& symbol,
                   const std::string& timeframe, std::int64_t lastOpen, std::int64_t step,
                   std::int64_t gapOpen) {
  // Uses the same flag as liveCandleTick, so no tick can merge rows while the gap is being filled.
  if (state->candles().liveUpdateBusy) return;
  state->candles().liveUpdateBusy = true;
  market_data::CandleQuery query{gapFillLimit(lastOpen, step, gapOpen), std::nullopt};
  state->holdLiveFetch(state->klineClient().fetchCandles(
      symbol, timeframe,
      [weak = std::weak_ptr<MyChartState>(state), answerId,
       step](market_data::CandleFetch fetched) {
        auto self = weak.lock();
        if (!self) return;
        self->candles().liveUpdateBusy = false;
        if (!fetched) return pauseFor(*self, fetched.error().wait);
        if (!*fetched) return;
        auto live = current(weak, answerId);
        if (!live) return;
        // Works on the rows as they are now, not as they were when the request was sent.
        auto rows = gapFillRows(live->model().store(), **fetched, step);
        if (!rows) return;
        live->replaceRows(rows->rows, liveTimestamp(*live), rows->replaced);
        if (rows->replaced) {
          common::logDebug("My Chart: the gap is longer than one page; the rows start again.");
        }
      },
      query));
}

void loadPriceCandles(MyChartState& state, bool fill) {
  // Without candles there is no oldest open time to continue from, and front() below needs at
  // least one.
  if (!state.mounted() || !state.candles().loadedAnswer || state.candleCount() == 0) return;
  // Older rows come from the same source as those on screen. The exchange needs no session; the
  // service needs a signed-in one.
  const bool fromExchange = state.candles().loadedAnswer->source == "binance";
  const auto* session = state.services().session;
  const auto api = state.services().sessionApi();
  if (!fromExchange && (!api || !api->signedIn())) return;

  const auto answerId = state.candles().loadedAnswer->id;
  const auto oldest = state.model().store().openTimes().front();
  const auto shownAtStart = state.visibleCandleCount();
  // The spacing between loads runs from the start of a load, so a failed one counts too.
  state.candles().lastOlderLoadAt = state.services().clock->now();
  // While this is set, loadOlderCandlesAtLeftEdge starts nothing. Both replies therefore clear it
  // at their end, after a failure or a change of the loaded answer as well.
  state.setOlderCandlesLoading(true);
  const std::weak_ptr<MyChartState> weak = state.weak_from_this();
  const auto failed = [](const std::string& error) {
    common::logDebug("Error loading older price candles: " + error);
  };
  // The page continues the rows on screen: their coin and timeframe, not a choice whose load
  // is still running.
  const std::string symbol =
      state.candles().loadedAnswer->symbol.value_or(state.candles().chartSymbol.value_or(""));
  const std::string timeframe = state.activeTimeframe();
  if (fromExchange) {
    // The page ends 1 ms before the oldest candle held, so that candle is not asked for again.
    state.holdOlderStep(state.klineClient().fetchCandles(
        symbol, timeframe,
        [weak, answerId, fill, shownAtStart, failed](market_data::CandleFetch fetched) {
          auto self = weak.lock();
          if (!self) return;
          if (!fetched) {
            pauseFor(*self, fetched.error().wait);
            failed("rate limited");
          } else if (!*fetched) {
            failed("no exchange answered");
          } else if (auto live = current(weak, answerId)) {
            // A full page suggests that more history exists; one row fewer is taken as its
            // beginning.
            const bool more = (*fetched)->size() >= static_cast<std::size_t>(kOlderExchangePage);
            live->applyOlderRows(**fetched, more, fill, shownAtStart);
          }
          self->setOlderCandlesLoading(false);
        },
        {kOlderExchangePage, oldest - 1}));
    return;
  }
  const std::optional<std::string> askedTimeframe =
      timeframe.empty() ? std::nullopt : std::optional(timeframe);
  state.holdOlderStep(state.priceCandles().fetch(
      *api, symbol, session->fields().timeZone, {kOlderServicePage, askedTimeframe, oldest},
      [weak, answerId, fill, shownAtStart, failed, symbol,
       askedTimeframe](platform::Result<nlohmann::json> body) {
        auto self = weak.lock();
        if (!self) return;
        // A failed request and a body that can't be read end up in the same result, so one test
        // covers both.
        auto answer = body ? PriceCandlesAnswer::fromJson(*body)
                           : platform::Result<PriceCandlesAnswer>(std::unexpected(body.error()));
        if (!answer) {
          failed(texts::errorText(answer.error()));
        } else if (!continuesRows(*answer, symbol, askedTimeframe)) {
          failed("the page is of " + answer->symbol.value_or("") + " " +
                 answer->timeframe.value_or(""));
        } else if (auto live = current(weak, answerId)) {
          live->applyOlderRows(answer->data, answer->hasMoreHistory, fill, shownAtStart);
        }
        self->setOlderCandlesLoading(false);
      }));
}

void loadOlderCandlesAtLeftEdge(MyChartState& state) {
  if (state.viewport().isPinching || state.candles().olderCandlesLoading ||
      !state.candles().hasMoreHistory)
    return;
  // Written as a negated <= so that a NaN offset also returns; a plain > 1 would let it through.
  if (!(std::fabs(matrixTranslationX(state.viewport().transform())) <= 1)) return;
  const auto now = state.services().clock->now();
  if (state.candles().lastOlderLoadAt && now - *state.candles().lastOlderLoadAt < kOlderLoadSpacing)
    return;
  if (state.services().loadOlderPage) state.services().loadOlderPage(state, false);
}

// True when the view is within limit of its left end and the pan has covered kLeftEdgePanDistance.
// With a limit of 1, an offset of -300 gives false however long the pan is. An infinite limit
// would accept every offset, hence the test for finite values.
bool reachedOlderHistoryEdge(double panDistance, double translationX, double limit) {
  if (!std::isfinite(panDistance) || !std::isfinite(translationX) || !std::isfinite(limit))
    return false;
  return limit >= 0 && std::fabs(translationX) <= limit && panDistance >= kLeftEdgePanDistance;
}

bool isPrimaryDragPointer(PointerKind kind, int buttons) {
  switch (kind) {
    case PointerKind::Touch:
    case PointerKind::Stylus:
    case PointerKind::InvertedStylus:
      return true;
    case PointerKind::Mouse:
      // Tests a single bit, so other buttons may be held at the same time.
      return (buttons & kPrimaryButton) != 0;
    default:
      return false;
  }
}

bool beginOlderHistoryDrag(OlderHistoryDrag& drag, std::int64_t pointer, PointerKind kind,
                           int buttons) {
  if (!isPrimaryDragPointer(kind, buttons)) return false;
  // Starts from zero distance with nothing asked yet. A pointer that does not qualify leaves a
  // drag already stored as it is.
  drag = {.pointer = pointer};
  return true;
}

OlderHistoryDragStep moveOlderHistoryDrag(OlderHistoryDrag& drag, std::int64_t pointer,
                                          PointerKind kind, int buttons, double dx, double offset,
                                          double edge) {
  // A second finger neither adds to the distance nor ends the drag. A move of the drag's own
  // pointer without the primary button does end it, even if no release was reported.
  if (drag.pointer != pointer) return OlderHistoryDragStep::Other;
  if (!isPrimaryDragPointer(kind, buttons)) {
    drag = {};
    return OlderHistoryDragStep::Ended;
  }
  drag.distance += dx;
  if (drag.asked || !reachedOlderHistoryEdge(drag.distance, offset, edge))
    return OlderHistoryDragStep::Other;
  // Limits a drag to one request: later moves still add up but return Other until a new drag
  // begins.
  drag.asked = true;
  return OlderHistoryDragStep::ReachedOlderEnd;
}

void endOlderHistoryDrag(OlderHistoryDrag& drag, std::int64_t pointer) {
  if (drag.pointer == pointer) drag = {};
}

void panPointerMoved(MyChartState& state, PointerKind kind, int buttons, double dx) {
  // Comes before the button test, so that a pinch or a drawing in progress can't reset the
  // viewport.
  if (state.viewport().isPinching || state.viewport().drawingPointer) return;
  if (!isPrimaryDragPointer(kind, buttons)) {
    state.resetChartViewport();
    return;
  }
  state.viewport().panDistance += dx;
  if (!state.viewport().olderCheckDone &&
      reachedOlderHistoryEdge(state.viewport().panDistance,
                              matrixTranslationX(state.viewport().transform()))) {
    // Set before the load is tried and kept even if it is declined, for instance because the last
    // one was too recent; further moves then don't ask again.
    state.viewport().olderCheckDone = true;
    state.viewport().leftEdgeArmed = false;
    loadOlderCandlesAtLeftEdge(state);
  }
}

// Gives the present time on the clock of the candles' own texts. The newest candle's text, read as
// UTC, minus its true open time is the offset of that clock. A candle opened at 12:00 UTC and
// labelled 20:00 gives 8 hours, so 12:03:07 UTC becomes 20:03:07. There is no result without
// candles or if the label can't be read.
std::optional<std::string> liveTimestamp(const MyChartState& state) {
  const int n = state.candleCount();
  if (n == 0) return std::nullopt;
  const auto lastOpen = state.model().store().openTimes().back();
  const auto local = utcMsOf(state.candleTimestamp(n - 1));
  if (!local) return std::nullopt;
  const auto offset = *local - lastOpen;
  const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         state.services().clock->now().time_since_epoch())
                         .count();
  // The integer division drops the milliseconds, so the time is cut to whole seconds and not
  // rounded.
  return LocalTimeZone().timestampOf(nowMs / 1000 * 1000 + offset);
}

}  // namespace chart
