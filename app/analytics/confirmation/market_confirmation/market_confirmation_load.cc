#include "analytics/confirmation/market_confirmation/market_confirmation_load.h"

#include <utility>

#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/preference_scope.h"
#include "core/session/session_state.h"
#include "platform/storage/preference_store.h"

namespace confirmation {

core::ApiRequest marketConfirmationRequest(int minConfirmations, const std::string& timeZone) {
  core::ApiRequest request;
  request.path = std::string(kConfirmationPath);
  // The server reads its parameters in this order.
  request.repeatedQuery = {{"min_confirmations", std::to_string(minConfirmations)},
                           {"limit", std::to_string(kConfirmationRowLimit)}};
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // A thousand readings with their evidence: over a megabyte, parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

MarketConfirmationLoad::MarketConfirmationLoad(Services services,
                                               const MarketConfirmationConfig& config)
    : services_(std::move(services)) {
  state_.directionFilter = config.direction;
  state_.statusFilter = config.status;
  state_.minConfirmations = config.minConfirmations;
  state_.sort = config.sort;
  state_.view = config.view.value_or(MarketConfirmationView::Summary);
  readPreferences(config.view.has_value());
  useShared(services_.sharedSymbol, config.symbol);
  foregroundWatch_ = services_.foreground.observe([this] { onForeground(); });
  restartTimer();
}

MarketConfirmationLoad::~MarketConfirmationLoad() {
  load_.begin();  // an answer still on its way is dropped
  timer_.reset();
  if (state_.answer) releaseConfirmationAnswer(std::move(*state_.answer));
  if (normalLoadsRunning_ > 0 && services_.onLoadingChanged) services_.onLoadingChanged(false);
}

std::chrono::milliseconds MarketConfirmationLoad::timerPeriod() const {
  return timer_ ? timer_->period() : std::chrono::milliseconds(0);
}

MarketConfirmationConfig MarketConfirmationLoad::snapshot() const {
  return {.direction = state_.directionFilter,
          .status = state_.statusFilter,
          .symbol = state_.symbol,
          .minConfirmations = state_.minConfirmations,
          .sort = state_.sort,
          .view = state_.view};
}

void MarketConfirmationLoad::start() {
  if (started_) return;
  started_ = true;
  load();
}

void MarketConfirmationLoad::load(bool silent) {
  const auto run = load_.begin();
  if (!silent || !state_.answer)
    state_.loading = true;
  else
    state_.refreshing = true;
  state_.error.reset();
  changed_.notify();
  if (!silent && normalLoadsRunning_++ == 0 && services_.onLoadingChanged)
    services_.onLoadingChanged(true);
  if (!services_.api.signedIn()) {
    endLoad(run, silent);
    return;
  }
  auto request =
      marketConfirmationRequest(state_.minConfirmations, services_.api.session().fields().timeZone);
  load_.keep(services_.api.call(std::move(request),
                                [this, run, silent](platform::Result<nlohmann::json> answer) {
                                  finish(run, silent, std::move(answer));
                                }));
}

void MarketConfirmationLoad::finish(cards::CardLoad::Run run, bool silent,
                                    platform::Result<nlohmann::json> answer) {
  if (answer) {
    if (load_.current(run)) {
      if (state_.answer) releaseConfirmationAnswer(std::move(*state_.answer));
      state_.answer = confirmationAnswerFrom(std::move(*answer));
    }
  } else {
    common::logDebug("Unable to load market confirmations: " + answer.error().message);
    // A session change is no failure of this card: nothing to show.
    if (load_.current(run) && answer.error().kind != platform::Failure::Kind::Cancelled)
      state_.error = answer.error();
  }
  endLoad(run, silent);
}

void MarketConfirmationLoad::endLoad(cards::CardLoad::Run run, bool silent) {
  if (load_.current(run)) {
    state_.loading = false;
    state_.refreshing = false;
    changed_.notify();
  }
  if (!silent && --normalLoadsRunning_ == 0 && services_.onLoadingChanged)
    services_.onLoadingChanged(false);
}

void MarketConfirmationLoad::setRefreshGeneration(int generation) {
  if (generation == refreshGeneration_) return;
  refreshGeneration_ = generation;
  load();
}

void MarketConfirmationLoad::restartTimer() {
  timer_.reset();
  if (services_.foreground.away()) return;
  timer_.emplace(
      services_.clock, services_.foreground, kConfirmationRefreshPeriod, [this] { load(true); },
      services_.random);
}

void MarketConfirmationLoad::onForeground() {
  timer_.reset();
  resume_.cancel();
  if (services_.foreground.away()) return;
  resume_ = services_.clock.after(kConfirmationResumeDelay, [this] {
    if (services_.foreground.away()) return;
    load(true);
    restartTimer();
  });
}

std::string MarketConfirmationLoad::key(std::string_view name) const {
  return common::scopedPreferenceKey(name, services_.scope);
}

void MarketConfirmationLoad::readPreferences(bool configFixesView) {
  const auto* store = services_.preferences;
  if (!store) return;
  if (auto legend = store->get(key(kConfirmationLegendKey)); legend && legend->is_boolean())
    state_.showLegend = legend->get<bool>();
  if (configFixesView) return;
  if (auto stored = store->get(key(kConfirmationViewKey)); stored && stored->is_string())
    if (auto view = confirmationViewFromName(stored->get<std::string>())) state_.view = *view;
}

void MarketConfirmationLoad::setSharedSymbol(cards::SharedSymbolSelection* selection,
                                             const std::string& configSymbol) {
  if (selection == cardSymbol_.sharedSymbol()) return;
  useShared(selection, configSymbol);
  changed_.notify();
}

void MarketConfirmationLoad::useShared(cards::SharedSymbolSelection* selection,
                                       const std::string& configSymbol) {
  services_.sharedSymbol = selection;
  cardSymbol_.setSymbol(selection && selection->symbol() ? *selection->symbol() : configSymbol);
  cardSymbol_.useSharedSymbol(selection, [this] {
    state_.symbol = cardSymbol_.symbol();
    changed_.notify();
  });
  state_.symbol = cardSymbol_.symbol();
}

void MarketConfirmationLoad::setMinConfirmations(int minimum) {
  if (minimum == state_.minConfirmations) return;
  state_.minConfirmations = minimum;
  load();
}

void MarketConfirmationLoad::setDirectionFilter(std::string direction) {
  if (direction == state_.directionFilter) return;
  state_.directionFilter = std::move(direction);
  changed_.notify();
}

void MarketConfirmationLoad::setStatusFilter(std::string status) {
  if (status == state_.statusFilter) return;
  state_.statusFilter = std::move(status);
  changed_.notify();
}

void MarketConfirmationLoad::setSymbol(std::string symbol) {
  if (symbol == state_.symbol) return;
  cardSymbol_.setSymbol(symbol);
  state_.symbol = std::move(symbol);
  changed_.notify();
}

bool MarketConfirmationLoad::selectSymbol(const std::string& symbol) {
  if (!selectConfirmationSymbol(cardSymbol_, symbol, services_.linkedCoin)) return false;
  state_.symbol = cardSymbol_.symbol();
  changed_.notify();
  return true;
}

void MarketConfirmationLoad::setSort(MarketConfirmationSort sort) {
  if (sort == state_.sort) return;
  state_.sort = sort;
  changed_.notify();
}

void MarketConfirmationLoad::setView(MarketConfirmationView view) {
  if (auto* store = services_.preferences)
    store->set(key(kConfirmationViewKey), std::string(confirmationViewName(view)));
  if (view == state_.view) return;
  state_.view = view;
  changed_.notify();
}

void MarketConfirmationLoad::setShowLegend(bool show) {
  if (auto* store = services_.preferences) store->set(key(kConfirmationLegendKey), show);
  if (show == state_.showLegend) return;
  state_.showLegend = show;
  changed_.notify();
}

void MarketConfirmationLoad::setSummarySide(std::string side) {
  if (side == state_.summarySide) return;
  state_.summarySide = std::move(side);
  changed_.notify();
}

void MarketConfirmationLoad::openSummaryEntry(const std::string& symbol, const std::string& side) {
  state_.view = MarketConfirmationView::Candidates;
  state_.directionFilter = side;
  state_.statusFilter = "ALL";
  if (!selectSymbol(symbol)) changed_.notify();
  setView(MarketConfirmationView::Candidates);
}

}  // namespace confirmation
