/*
 * Keeps the choices of the signal history card and loads the history that fits them. User choices,
 * focus requests, shared coin changes, host refreshes and timers all end in loadSignalHistory,
 * which runs one cycle at a time. A cycle may send several requests: onAnswer asks again when the
 * choices moved on meanwhile, and endCycle then ends the loading state, sets the timer for the
 * next bar and calls the waiting callbacks. start() has to read the stored choices first; until
 * then host updates and shared coin changes load nothing. Answers can come after the card is gone,
 * so their callbacks test a weak pointer before they touch it.
 */
#include "analytics/macd/signal_history/macd_direction_widget_state.h"

#include <utility>

#include "analytics/macd/signal_history/signal_history_timing.h"
#include "analytics/scanner/scanner_card_answers.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/markets/dashboard_symbols.h"
#include "core/rest/api_error.h"
#include "core/session/session_state.h"
#include "platform/json_worker.h"

namespace macd {
namespace {

// The shared coin as the card takes it: none for none and for every coin.
std::optional<std::string> sharedCoinOf(const cards::SharedSymbolSelection* selection) {
  if (!selection || !selection->symbol() || *selection->symbol() == "ALL") return std::nullopt;
  return selection->symbol();
}

std::optional<std::string> nonEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

MacdDirectionWidgetState::MacdDirectionWidgetState(Services services, Host host)
    : services_(std::move(services)), host_(std::move(host)) {}

MacdDirectionWidgetState::~MacdDirectionWidgetState() {
  disposed_ = true;
  load_.begin();  // every answer on its way is dropped
  // The callbacks of requests and timers hold weak pointers to this and stop once it is gone.
  alive_.reset();
  timer_.cancel();
  resume_.cancel();
  foregroundWatch_.reset();
  optionsWatch_.reset();
  symbolWatch_.reset();
  // Told to the host directly, because setLoading does nothing once disposed_ is set.
  if (loading_ && host_.onLoadingChanged) host_.onLoadingChanged(false);
}

void MacdDirectionWidgetState::changed() {
  if (!disposed_) changed_.notify();
}

// The time zone belongs to the parameters, so a sign-out or another zone makes an answer on its
// way count as outdated. Signed out, it is empty.
SignalHistoryParameters MacdDirectionWidgetState::currentParameters() const {
  return {choices_.mode, choices_.symbol, choices_.timeframe, choices_.windowHours,
          services_.api.signedIn() ? services_.api.session().fields().timeZone : std::string()};
}

void MacdDirectionWidgetState::start() {
  if (started_ || disposed_) return;
  started_ = true;
  foregroundWatch_ = services_.foreground.observe([this] { onForegroundChange(); });
  if (services_.chartOptions)
    optionsWatch_ = services_.chartOptions->observe(
        [this](const std::optional<SignalInsightsOptions>& options) { adoptOptions(options); });
  setLoading(true);  // the progress view until the first answer
  // Watching begins before the choices are read; followSharedSymbol ignores calls until
  // preferencesLoaded_ is set.
  watchSharedSymbol();

  // The stored choices; a live card's chart options win over stored ones.
  choices_ = readSignalHistoryChoices(services_.preferences, services_.scope);
  if (services_.chartOptions && services_.chartOptions->value())
    choices_.options = *services_.chartOptions->value();
  const auto& focus = host_.focusRequest;
  // A focus request wins over the shared coin, and the shared coin over the stored one. The stored
  // window may not suit the requested timeframe, so it is fitted again.
  if (focus) {
    choices_.mode = SignalHistoryMode::Macd;
    choices_.symbol = focus->symbol;
    choices_.timeframe = focus->timeframe;
    choices_.windowHours = fitSignalHistoryWindow(choices_.timeframe, choices_.windowHours);
  } else if (auto shared = sharedCoinOf(host_.sharedSymbol)) {
    choices_.symbol = *shared;
  }
  preferencesLoaded_ = true;
  changed();
  if (!choices_.symbol.empty() && host_.sharedSymbol)
    host_.sharedSymbol->setSharedSymbolIfUnset(choices_.symbol);
  // A focus request names its coin outright; only a stored or shared coin may give way to the
  // linked one. onAnswer later checks whether that change holds.
  if (!focus) {
    if (auto linked = scanner::linkedCoinOverrideFor(pendingLinkedCoin_, nonEmpty(choices_.symbol),
                                                     services_.linkedCoin, services_.clock.now())) {
      choices_.symbol = *linked;
      changed();
    }
  }
  loadSignalHistory();
}

void MacdDirectionWidgetState::updateHost(Host host) {
  if (disposed_) return;
  // The three comparisons need the old host, so they come before the move.
  const bool otherSelection = host.sharedSymbol != host_.sharedSymbol;
  // The number tells a new request from the same one passed in again with an ordinary update.
  const bool newFocus = host.focusRequest && host.focusNumber != host_.focusNumber;
  const bool refreshed = host.refreshToken != host_.refreshToken;
  host_ = std::move(host);
  if (otherSelection) watchSharedSymbol();
  // A new focus loads by itself, so a refresh that comes with it needs no load of its own. Before
  // the choices are read only the watchers are told, and start() takes the focus from host_.
  if (preferencesLoaded_ && newFocus)
    applyFocusRequest();
  else if (preferencesLoaded_ && refreshed)
    loadSignalHistory();
  else
    changed();
}

void MacdDirectionWidgetState::applyFocusRequest() {
  const auto& focus = *host_.focusRequest;
  if (host_.sharedSymbol) host_.sharedSymbol->setSharedSymbol(focus.symbol);
  choices_.mode = SignalHistoryMode::Macd;
  choices_.symbol = focus.symbol;
  choices_.timeframe = focus.timeframe;
  choices_.windowHours = fitSignalHistoryWindow(choices_.timeframe, choices_.windowHours);
  changed();
  save();
  loadSignalHistory();
}

void MacdDirectionWidgetState::watchSharedSymbol() {
  // Dropped first, so that the old selection is let go even when the new host has none.
  symbolWatch_.reset();
  if (host_.sharedSymbol)
    symbolWatch_ = host_.sharedSymbol->observe([this] { followSharedSymbol(); });
}

void MacdDirectionWidgetState::followSharedSymbol() {
  if (disposed_ || !preferencesLoaded_) return;
  const auto shared = sharedCoinOf(host_.sharedSymbol);
  // The card's coin is normalized before comparing, so another spelling of the same coin causes no
  // reload. With no shared coin the card keeps its own.
  if (!shared || common::normalizeDashboardSymbol(choices_.symbol) == shared) return;
  choices_.symbol = *shared;
  changed();
  save();
  loadSignalHistory();
}

void MacdDirectionWidgetState::adoptOptions(const std::optional<SignalInsightsOptions>& options) {
  // The equality test also ends the echo of the card's own toggle, which changes choices_ before
  // it sets the shared options. The options are no part of the request, so nothing is loaded.
  if (disposed_ || !options || *options == choices_.options) return;
  choices_.options = *options;
  changed();
}

void MacdDirectionWidgetState::loadSignalHistory(bool silent, bool keepView,
                                                 std::function<void()> done) {
  if (disposed_) return;
  if (loadInProgress_) {
    // A running cycle is not doubled: only parameters other than those last asked for mark a
    // reload. `done` is called at once, before any answer, and the running cycle keeps its own
    // silent and keepView.
    if (signalHistoryRequestKey(currentParameters()) != requestKey_) reloadRequested_ = true;
    if (done) done();
    return;
  }
  loadInProgress_ = true;
  cycleSilent_ = silent;
  cycleKeepView_ = keepView;
  cycleFitted_ = false;
  if (done) cycleDone_.push_back(std::move(done));
  if (!silent) setLoading(true);
  requestOnce();
}

void MacdDirectionWidgetState::requestOnce() {
  // Cleared before the choices are read, since this request carries all changes made up to now.
  reloadRequested_ = false;
  asked_ = currentParameters();
  requestKey_ = signalHistoryRequestKey(asked_);
  if (!services_.api.signedIn()) {
    // Signed out, the cycle ends without a request, so that the loading state and the waiting
    // callbacks are not left hanging.
    endCycle();
    return;
  }
  // A new run makes the earlier ones outdated; onAnswer drops what they still bring.
  const auto run = load_.begin();
  std::weak_ptr<int> alive = alive_;
  load_.keep(
      services_.api.send(signalHistoryRequest(asked_),
                         [this, alive, run](platform::Result<platform::HttpResponse> response) {
                           // Must come before any use of `this`, which may be gone by now.
                           if (alive.expired()) return;
                           if (!response) {
                             onAnswer(run, std::unexpected(std::move(response.error())));
                             return;
                           }
                           if (response->status != 200) {
                             onAnswer(run, std::unexpected(core::raiseApiError(*response)));
                             return;
                           }
                           // Parsed and taken apart on a worker; the main loop only moves the
                           // result in.
                           decodeSignalHistoryAsync(
                               response->header("content-type"), std::move(response->body),
                               [this, alive, run](platform::Result<SignalHistoryPayload> payload) {
                                 // Tested again, as the card may have gone while the worker was
                                 // parsing.
                                 if (!alive.expired()) onAnswer(run, std::move(payload));
                               });
                         }));
}

// Leaves the last payload in place. Choices changed during the request are asked for at once;
// otherwise the timer set by endCycle brings the next try.
void MacdDirectionWidgetState::failed(const platform::Failure& failure) {
  common::logDebug("Error loading scanner signal history: " + failure.message);
  if (reloadRequested_)
    requestOnce();
  else
    endCycle();
}

void MacdDirectionWidgetState::onAnswer(cards::CardLoad::Run run,
                                        platform::Result<SignalHistoryPayload> answer) {
  if (disposed_ || !load_.current(run)) return;
  if (!answer) {
    failed(answer.error());
    return;
  }
  // Asked for other parameters or in another time zone (or session): ask again.
  if (currentParameters() != asked_) {
    requestOnce();
    return;
  }
  // The linked coin put in place of the stored one at start: an answer for another coin sends
  // the card back to its own.
  const auto fallback =
      chart::linkedCoinSwitchCheck(pendingLinkedCoin_, nonEmpty(asked_.symbol),
                                   nonEmpty(answer->symbol), [this](const std::string& coin) {
                                     if (host_.sharedSymbol)
                                       host_.sharedSymbol->setSharedSymbol(coin);
                                   });
  // The answer for the other coin is not shown. requestOnce also clears a reload that the change
  // of the shared coin may have marked, so the coin is asked for once.
  if (fallback) {
    choices_.symbol = *fallback;
    changed();
    requestOnce();
    return;
  }
  apply(std::move(*answer));
  // Follows apply(), because the fitting reads the timeframes and the choices that the answer has
  // just brought. Saving comes after both, so the fitted timeframe is what gets stored.
  if (fitTimeframeToWindow()) reloadRequested_ = true;
  save();
  if (reloadRequested_)
    requestOnce();
  else
    endCycle();
}

void MacdDirectionWidgetState::apply(SignalHistoryPayload&& answer) {
  // The server's coin and timeframe replace the choices, even where they differ from what was
  // asked.
  choices_.symbol = answer.symbol;
  choices_.timeframe = answer.timeframe;
  view_.macdHasMoreHistory = answer.hasMoreHistory;
  if (!cycleKeepView_) {
    view_.macdVisibleFirst = 0;
    // With 120 rows the view spans 0 to 119 and row 119 is selected; with no rows both are -1.
    view_.macdVisibleLast = static_cast<int>(answer.columns.rows.size()) - 1;
    view_.breadthSelectedRow = view_.macdVisibleLast;
    ++view_.resets;
  }
  // A new object instead of a change in the old one: holders of the old payload keep it whole, and
  // adoptOlderPage can tell by the pointer that it was replaced. The move comes last, after the
  // fields above are read.
  payload_ = std::make_shared<const SignalHistoryPayload>(std::move(answer));
  changed();
}

bool MacdDirectionWidgetState::adoptOlderPage(
    const std::shared_ptr<const SignalHistoryPayload>& asked,
    const SignalHistoryParameters& parameters, const std::string& session,
    SignalHistoryPayload&& merged) {
  // The page was merged into the payload held when it was asked for. If a load has replaced that
  // payload, or the choices or session changed, it is dropped and the caller gets false.
  if (disposed_ || !asked || payload_ != asked || currentParameters() != parameters ||
      services_.api.sessionKey() != session)
    return false;
  payload_ = std::make_shared<const SignalHistoryPayload>(std::move(merged));
  changed();
  return true;
}

bool MacdDirectionWidgetState::fitTimeframeToWindow() {
  // Once per cycle: a server that keeps answering another timeframe cannot keep the card asking.
  if (cycleFitted_ || !payload_) return false;
  auto fitted = fittedSignalHistoryTimeframe(choices_.timeframe, choices_.windowHours,
                                             payload_->availableTimeframes);
  // No fitted timeframe means the present one stays and no further request is needed.
  if (!fitted) return false;
  cycleFitted_ = true;
  choices_.timeframe = std::move(*fitted);
  changed();
  return true;
}

void MacdDirectionWidgetState::endCycle() {
  requestKey_.reset();
  // Cleared before the callbacks run, so that one of them can start a new load.
  loadInProgress_ = false;
  if (!cycleSilent_) setLoading(false);
  // Comes before the callbacks, because the one from onTimer may replace this timer with the quick
  // retry.
  restartTimer();
  // The list is emptied first, so a load begun by a callback collects its own.
  auto done = std::exchange(cycleDone_, {});
  for (auto& callback : done)
    if (!disposed_) callback();
}

void MacdDirectionWidgetState::setLoading(bool loading) {
  // The host hears only real changes, not repeated values.
  if (disposed_ || loading_ == loading) return;
  loading_ = loading;
  changed();
  if (host_.onLoadingChanged) host_.onLoadingChanged(loading);
}

void MacdDirectionWidgetState::restartTimer(bool quickRetry) {
  timer_.cancel();
  timerDelay_.reset();
  // While the app is away no timer is set; onForegroundChange loads on return, and the end of that
  // cycle sets it again.
  if (disposed_ || !preferencesLoaded_ || services_.foreground.away()) return;
  const auto delay = quickRetry ? std::chrono::milliseconds(kSignalHistoryQuickRetry)
                                : delayToNextBar(choices_.timeframe, services_.clock.now(),
                                                 kSignalHistoryBarOffset);
  timerDelay_ = delay;
  timer_ = services_.clock.after(delay, [this, quickRetry] { onTimer(quickRetry); });
}

void MacdDirectionWidgetState::onTimer(bool quickRetry) {
  timer_ = {};
  timerDelay_.reset();
  if (disposed_) return;
  // Noted before the load, to see afterwards whether the answer brought newer data.
  const auto noted = payload_ ? payload_->lastUpdated : std::nullopt;
  std::weak_ptr<int> alive = alive_;
  loadSignalHistory(true, true, [this, alive, quickRetry, noted] {
    // After a quick retry there is no second one; the wait for the next bar set by endCycle
    // stands.
    if (alive.expired() || disposed_ || quickRetry) return;
    const auto now = payload_ ? payload_->lastUpdated : std::nullopt;
    // The server has not published the new bar yet.
    if (now == noted) restartTimer(true);
  });
}

void MacdDirectionWidgetState::onForegroundChange() {
  if (disposed_) return;
  if (services_.foreground.away()) {
    timer_.cancel();
    timerDelay_.reset();
    resume_.cancel();
    return;
  }
  resume_ = services_.clock.after(kSignalHistoryResumeDelay, [this] {
    // The app may have gone away again during the delay.
    if (disposed_ || services_.foreground.away()) return;
    loadSignalHistory(true, true);
  });
}

void MacdDirectionWidgetState::selectSignalHistoryMode(SignalHistoryMode mode) {
  if (mode == choices_.mode) return;
  choices_.mode = mode;
  changed();
  save();
  loadSignalHistory();
}

void MacdDirectionWidgetState::selectSignalHistorySymbol(const std::string& symbol) {
  if (symbol.empty() || symbol == choices_.symbol) return;
  // Set before the shared coin, so that a call back into followSharedSymbol finds the choice
  // already made.
  choices_.symbol = symbol;
  changed();
  if (host_.sharedSymbol) host_.sharedSymbol->setSharedSymbol(symbol);
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(symbol);
  save();
  loadSignalHistory();
}

void MacdDirectionWidgetState::selectSignalHistoryTimeframe(const std::string& timeframe) {
  if (timeframe.empty() || timeframe == choices_.timeframe) return;
  choices_.timeframe = timeframe;
  changed();
  save();
  loadSignalHistory();
}

void MacdDirectionWidgetState::selectSignalHistoryWindow(int hours) {
  if (hours == choices_.windowHours) return;
  // Only the offered windows are taken; any other number changes nothing.
  if (std::ranges::find(kSignalHistoryWindows, hours) == std::end(kSignalHistoryWindows)) return;
  choices_.windowHours = hours;
  // Fits the timeframe from the last answer's list, which can spare a second request. Before the
  // first answer this is left to onAnswer.
  if (payload_)
    if (auto fitted =
            fittedSignalHistoryTimeframe(choices_.timeframe, hours, payload_->availableTimeframes))
      choices_.timeframe = std::move(*fitted);
  changed();
  save();
  loadSignalHistory();
}

void MacdDirectionWidgetState::toggleSignalInsightsOption(Option option) {
  auto& o = choices_.options;
  bool& flag = option == Option::Price    ? o.showPrice
               : option == Option::Events ? o.showEvents
                                          : o.showTrades;
  flag = !flag;
  changed();
  // The other holders of the chart options learn of the change here; choices_ already has it, so
  // adoptOptions stops at its equality test.
  if (services_.chartOptions) services_.chartOptions->set(o);
  save();
}

void MacdDirectionWidgetState::toggleSignalHistoryLegend() {
  // A host with its own handler decides about the legend; the card's choice is then neither
  // changed nor saved.
  if (host_.onToggleLegend) {
    host_.onToggleLegend();
    return;
  }
  choices_.showLegend = !choices_.showLegend;
  changed();
  save();
}

void MacdDirectionWidgetState::save() {
  // The last argument is true only while the host gives no legendShown of its own.
  writeSignalHistoryChoices(services_.preferences, services_.scope, choices_,
                            !host_.legendShown.has_value());
}

}  // namespace macd
