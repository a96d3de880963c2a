/*
 * Owns the card's state and keeps it current: settings and stored preferences fill it at
 * construction, the load cycle fetches answers into it, and listeners are told of changes through
 * changed_. Loads come from start(), a new minimum, a refresh generation, the periodic timer and
 * the return to the foreground; the last two are silent and keep the present answer on show.
 * Filters, sort and view only alter how the held answer is shown, so they notify without fetching.
 */
#include "analytics/confirmation/market_confirmation/market_confirmation_load.h"

#include <utility>

#include "cards/shared_symbol_selection.h"
#include "common/preference_scope.h"
#include "core/session/session_state.h"
#include "platform/storage/preference_store.h"

namespace confirmation {

// The minimum travels in the query, so the held rows can't answer for another minimum and
// setMinConfirmations has to load again.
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

// The callbacks here and below capture this, so the object must stay at one address for its whole
// life. Constructing it fetches nothing by itself; the first load waits for start().
MarketConfirmationLoad::MarketConfirmationLoad(Services services,
                                               const MarketConfirmationConfig& config)
    : services_(std::move(services)),
      cycle_(services_.api, state_, "market confirmations",
             {.changed =
                  [this] {
                    // load() notifies listeners directly and not through this callback, so
                    // refreshing is still set when they hear that a silent run began, and is
                    // cleared once the cycle reports with loading off.
                    if (!state_.loading) state_.refreshing = false;
                    changed_.notify();
                  },
              .failed = [this](const platform::Failure& failure) { state_.error = failure; },
              .runsBusy =
                  [this](bool busy) {
                    if (services_.onLoadingChanged) services_.onLoadingChanged(busy);
                  }}) {
  state_.directionFilter = config.direction;
  state_.statusFilter = config.status;
  state_.minConfirmations = config.minConfirmations;
  state_.sort = config.sort;
  state_.view = config.view.value_or(MarketConfirmationView::Summary);
  // A view given in the config wins over the stored one; the legend preference is read either way.
  readPreferences(config.view.has_value());
  useShared(services_.sharedSymbol, config.symbol);
  foregroundWatch_ = services_.foreground.observe([this] { onForeground(); });
  restartTimer();
}

MarketConfirmationLoad::~MarketConfirmationLoad() {
  // An answer still on its way is dropped as the cycle goes, and a host told of a load is told
  // it ended.
  timer_.reset();
  if (state_.answer) releaseConfirmationAnswer(std::move(*state_.answer));
}

// Zero means no timer is running, as while away or during the delay after coming back.
std::chrono::milliseconds MarketConfirmationLoad::timerPeriod() const {
  return timer_ ? timer_->period() : std::chrono::milliseconds(0);
}

// The view is always filled in, so a card built from this snapshot keeps it over the stored
// preference. The legend and the summary side are not part of it.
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
  // A silent run shows as refreshing only when there is an answer to keep on screen; without one
  // it counts as loading.
  if (!silent || !state_.answer)
    state_.loading = true;
  else
    state_.refreshing = true;
  state_.error.reset();
  changed_.notify();
  cycle_.fetch<ConfirmationAnswer>(
      marketConfirmationRequest(state_.minConfirmations, cycle_.api().session().fields().timeZone),
      [](nlohmann::json&& answer) { return confirmationAnswerFrom(std::move(answer)); },
      [this](ConfirmationAnswer answer) {
        // Rows handed out as pointers, by the candidates list or as a summary entry's leading row,
        // belong to the old answer and must be built again after this.
        if (state_.answer) releaseConfirmationAnswer(std::move(*state_.answer));
        state_.answer = std::move(answer);
      },
      silent ? std::optional<cards::LoadCycle::Quiet>(cards::LoadCycle::Quiet{}) : std::nullopt);
  if (silent && !cycle_.signedIn()) {
    // Signed out a quiet run ends at once and tells nothing: what it showed ends with it.
    state_.loading = false;
    state_.refreshing = false;
    changed_.notify();
  }
}

void MarketConfirmationLoad::setRefreshGeneration(int generation) {
  cycle_.setRefreshGeneration(generation, [this] { load(); });
}

// The old timer goes first so that two never run together. While away none is made; onForeground
// brings it back.
void MarketConfirmationLoad::restartTimer() {
  timer_.reset();
  if (services_.foreground.away()) return;
  timer_.emplace(
      services_.clock, services_.foreground, kConfirmationRefreshPeriod, [this] { load(true); },
      services_.random);
}

// Dropping both the timer and a pending resume means that several quick switches end in one
// delayed load. Being away is checked again after the delay, and the timer restarts then, so its
// period counts from the resumed load.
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

// A missing value, one of the wrong type or an unknown view name leaves the state as it was.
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

// A shared selection that has a symbol wins over configSymbol. The callback copies later changes
// into state_, and the last line copies the symbol as it stands after linking. Notifying is left
// to setSharedSymbol, since the constructor calls this too.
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

// On false neither state_ nor the listeners are touched, so a caller that changed something else
// must notify itself.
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

// Stored before the equality check, so choosing the view already shown still records it;
// openSummaryEntry relies on this.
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

// View and filters are set before the symbol so that one notification covers them all, even if the
// symbol can't be selected. Status goes to "ALL" so that no earlier filter hides the side's
// readings. The closing setView finds the view unchanged and only stores it.
void MarketConfirmationLoad::openSummaryEntry(const std::string& symbol, const std::string& side) {
  state_.view = MarketConfirmationView::Candidates;
  state_.directionFilter = side;
  state_.statusFilter = "ALL";
  if (!selectSymbol(symbol)) changed_.notify();
  setView(MarketConfirmationView::Candidates);
}

}  // namespace confirmation
