/*
 * Loads, keeps and stores what the Scanner Intelligence card shows. A member's choice typically
 * changes state_, notifies through changed(), saves the preferences and, where the answer at hand
 * will not do, calls loadScannerIntelligence. That joins a running request with the same key or
 * starts one; a worker cuts and indexes the answer, and apply() puts it into the state, sometimes
 * starting another load for a different coin or timeframe. Choices of coin also travel to and from
 * the shared selection, so state_ is written before the selection is told.
 */
#include "analytics/scanner/intelligence/scanner_intelligence_card.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/scanner/intelligence/timeframe_choices.h"
#include "analytics/scanner/scanner_card_answers.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"
#include "common/markets/scanner_timeframes.h"
#include "common/text_utilities.h"
#include "dashboard/workspaces/brief_hand_offs.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace scanner {
namespace {

// The answer's member as text; none when it is absent or null.
std::optional<std::string> answerText(const nlohmann::json& answer, std::string_view key) {
  return common::memberText(answer, key);
}

// A stored member as text, trimmed; none when absent, null or empty.
std::optional<std::string> storedChoice(const nlohmann::json& object, std::string_view key) {
  auto text = common::memberText(object, key);
  if (!text) return std::nullopt;
  auto trimmed = std::string(common::trimAscii(*text));
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

// A value outside the list gives the fallback: a stored window of 48 hours reads as 24.
int oneOf(std::int64_t value, std::initializer_list<int> allowed, int fallback) {
  for (int a : allowed)
    if (value == a) return a;
  return fallback;
}

}  // namespace

// One request under way: the key that identifies it and the callbacks to run when it ends. It is
// shared so that a late callback can tell by its address whether it is still the current load.
struct ScannerIntelligenceCard::Load {
  std::string key;
  std::vector<std::function<void()>> waiters;
};

core::ApiRequest scannerIntelligenceRequest(const ScannerIntelligenceCardState& state,
                                            const std::string& timeZone) {
  core::ApiRequest request;
  request.path = std::string(kScannerIntelligencePath);
  // These two views ask for all coins whatever the card's coin is; symbolFilteredRows narrows the
  // rows afterwards, so another filter needs no new request.
  const bool allCoins =
      state.view == IntelligenceView::outcomes || state.view == IntelligenceView::confluence;
  const std::string symbol = allCoins ? std::string(kAllSymbols) : state.symbol.value_or("");
  // The server reads its parameters in this order.
  request.repeatedQuery.emplace_back("window_hours", std::to_string(state.windowHours));
  if (!symbol.empty()) request.repeatedQuery.emplace_back("symbol", symbol);
  if (state.timeframe && !state.timeframe->empty())
    request.repeatedQuery.emplace_back("timeframe", *state.timeframe);
  request.repeatedQuery.emplace_back("view", std::string(intelligenceRequestViewName(state.view)));
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // Whole leaderboards and rotations of every coin: megabytes, parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

void cutIntelligenceLists(nlohmann::json& answer) {
  if (!answer.is_object()) return;
  for (auto& [key, value] : answer.items()) {
    const auto limit = key == "rotation" ? kRotationCellLimit : kIntelligenceRowLimit;
    if (!value.is_array() || value.size() <= limit) continue;
    // The surplus rows are moved out before the resize, which then has only emptied values to
    // destroy. With a limit of 3 and 5 rows, the last 2 go to `rest` and the first 3 stay in
    // order.
    auto rest = nlohmann::json::array();
    auto& rows = value.get_ref<nlohmann::json::array_t&>();
    auto& restRows = rest.get_ref<nlohmann::json::array_t&>();
    restRows.assign(std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(limit)),
                    std::make_move_iterator(rows.end()));
    rows.resize(limit);
    // On the main loop the surplus is freed elsewhere; on a worker it is simply freed when `rest`
    // goes out of scope.
    if (g_main_context_is_owner(g_main_context_default()))
      platform::releaseOffMainThread(std::move(rest));
  }
}

ScannerIntelligenceCard::ScannerIntelligenceCard(Services services, ScannerIntelligenceHost host)
    : services_(std::move(services)),
      host_(std::move(host)),
      cycle_(services_.api, state_, "scanner intelligence",
             {.changed =
                  [this] {
                    // The refreshing mark is set by startLoad, not by the cycle, so it is taken
                    // down here once the cycle no longer reports loading.
                    if (!state_.loading) state_.refreshing = false;
                    changed();
                  },
              .runsBusy =
                  [this](bool busy) {
                    if (host_.onLoadingChanged) host_.onLoadingChanged(busy);
                  },
              // The server's message as it came.
              .errorText = [](const platform::Failure& failure) { return failure.message; }}) {}

ScannerIntelligenceCard::~ScannerIntelligenceCard() {
  // Set before anything is stopped, so that a callback set off by the teardown finds the card
  // disposed and neither notifies nor loads.
  disposed_ = true;
  cycle_.stop();  // every answer still on its way is dropped
  state_.requestCounter = cycle_.newest();
  selectionWatch_.reset();
  timer_.reset();
  resume_.cancel();
  foregroundWatch_.reset();
  scrollLater_.cancel();
  rotationScroll_ = {};
}

bool ScannerIntelligenceCard::isAdministrator() const {
  const auto& fields = services_.api.session().fields();
  return services_.api.signedIn() && (fields.isAdmin || fields.isSubadmin);
}

bool ScannerIntelligenceCard::timerRunning() const { return timer_.has_value(); }

std::chrono::milliseconds ScannerIntelligenceCard::timerPeriod() const {
  return timer_ ? timer_->period() : std::chrono::milliseconds(0);
}

void ScannerIntelligenceCard::changed() {
  if (!disposed_) changed_.notify();
}

void ScannerIntelligenceCard::initScannerIntelligenceCard() {
  if (started_) return;
  started_ = true;
  auto* shared = host_.sharedSymbol;
  // The watch starts before the preferences are read, but followScannerSymbolSelection does
  // nothing until preferencesLoaded is set. The writes to the selection below therefore cannot
  // change a half-restored state.
  if (shared) selectionWatch_ = shared->observe([this] { followScannerSymbolSelection(); });
  foregroundWatch_ = services_.foreground.observe([this] { onForeground(); });
  // The dashboard restores the shared selection before it builds its cards.
  readScannerIntelligencePreferences();
  if (shared) {
    const bool followsFilter =
        isCrossSymbolView(state_.view) || state_.view == IntelligenceView::recentBreakouts;
    if (followsFilter)
      cards::setScannerSymbolIfUnset(*shared, state_.rotationSymbolFilter);
    else if (state_.symbol)
      cards::setScannerSymbolIfUnset(*shared, *state_.symbol);
    if (state_.symbol) cards::seedIntelligenceSymbol(*shared, *state_.symbol);
    // The stored coins were offered to the selection above; what it holds now wins over them, so
    // cards sharing a selection open on the same coin.
    if (shared->symbol()) state_.rotationSymbolFilter = *shared->symbol();
    if (shared->detailSymbol()) state_.symbol = *shared->detailSymbol();
  }
  state_.preferencesLoaded = true;
  // No list of available timeframes has arrived yet to choose a better one from, so an unfitting
  // timeframe is dropped and the request goes out without one.
  if (state_.timeframe && !common::timeframeFitsWindow(*state_.timeframe, state_.windowHours))
    state_.timeframe.reset();
  // The feed is for administrators: an ordinary member's stored Breakout Lifecycle opens the
  // Rotation Map, and the feed is not kept alive behind it either.
  if (state_.view == IntelligenceView::recentBreakouts && !isAdministrator())
    state_.view = IntelligenceView::rotation;
  state_.recentBreakoutsOpened = state_.view == IntelligenceView::recentBreakouts;
  // Done last, when the view and the coin are settled, because a linked coin may replace the coin
  // for the replay view. The pending record lets apply() go back if the server answers for another
  // coin.
  if (state_.view == IntelligenceView::replay)
    if (auto coin = linkedCoinOverrideFor(state_.pendingLinkedCoin, state_.symbol,
                                          services_.linkedCoin, services_.clock.now()))
      state_.symbol = std::move(coin);
  changed();
  loadScannerIntelligence(false, [this, alive = std::weak_ptr<int>(alive_)] {
    // The weak pointer is tested first: once the card is gone, even reading disposed_ would touch
    // freed memory. The timer starts after the first load has ended, not beside it.
    if (alive.expired() || disposed_) return;
    restartRefreshTimer();
  });
}

void ScannerIntelligenceCard::readScannerIntelligencePreferences() {
  const auto* store = services_.preferences;
  if (!store) return;
  auto stored = store->get(dashboard::kScannerIntelligencePreferencesKey);
  // With nothing stored, or with a record that does not parse to an object, the state keeps its
  // defaults.
  if (!stored || !stored->is_string()) return;
  auto parsed = platform::parseJson(stored->get_ref<const std::string&>());
  if (!parsed || !parsed->is_object()) return;
  const auto& record = *parsed;
  auto& s = state_;
  s.view = intelligenceViewFromName(common::memberText(record, "view").value_or(""))
               .value_or(IntelligenceView::leaders);
  s.symbol = storedChoice(record, "symbol");
  s.rotationSymbolFilter =
      storedChoice(record, "rotation_symbol_filter").value_or(std::string(kAllSymbols));
  s.timeframe = storedChoice(record, "timeframe");
  s.windowHours =
      oneOf(common::asIntOrZero(common::memberOrNull(record, "window_hours")), {6, 24, 168}, 24);
  const auto& legend = common::memberOrNull(record, "show_legend");
  // The legend is hidden by a stored false alone; an absent member or one of another type shows
  // it.
  s.showLegend = !(legend.is_boolean() && !legend.get<bool>());
  s.direction = storedChoice(record, "direction").value_or(std::string(kAllSymbols));
  s.event = storedChoice(record, "event").value_or(std::string(kAllSymbols));
  s.minimumConfidence = common::asDoubleOrZero(common::memberOrNull(record, "minimum_confidence"));
  s.leaderSort = storedChoice(record, "leader_sort").value_or("opportunity");
  s.leaderLimit =
      oneOf(common::asIntOrZero(common::memberOrNull(record, "leader_limit")), {12, 25, 9999}, 12);
}

void ScannerIntelligenceCard::saveScannerIntelligencePreferences() {
  const auto& s = state_;
  // A missing choice is written as null rather than left out, so that it replaces the coin or
  // timeframe stored earlier.
  auto orNull = [](const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
  };
  // A failed write is not reported: the card keeps what it shows.
  dashboard::updateScannerIntelligencePreferences(
      services_.preferences, [&](nlohmann::json& record) {
        record["view"] = std::string(intelligenceViewName(s.view));
        record["symbol"] = orNull(s.symbol);
        record["rotation_symbol_filter"] = s.rotationSymbolFilter;
        record["timeframe"] = orNull(s.timeframe);
        record["window_hours"] = s.windowHours;
        record["show_legend"] = s.showLegend;
        record["direction"] = s.direction;
        record["event"] = s.event;
        record["minimum_confidence"] = static_cast<double>(s.minimumConfidence);
        record["leader_sort"] = s.leaderSort;
        record["leader_limit"] = s.leaderLimit;
      });
}

void ScannerIntelligenceCard::loadScannerIntelligence(bool silent, std::function<void()> done) {
  if (disposed_) return;
  if (state_.view == IntelligenceView::recentBreakouts) {
    // The embedded feed loads itself on a new counter.
    state_.loading = false;
    ++state_.recentBreakoutsGeneration;
    changed();
    if (done) done();
    return;
  }
  // A call with the key of the running request adds its callback to that request instead of
  // sending a second one. Its `silent` has no effect then: the load goes on as it was started.
  const auto key = intelligenceRequestKey(state_);
  if (inFlight_ && inFlight_->key == key) {
    if (done) inFlight_->waiters.push_back(std::move(done));
    return;
  }
  // A load with another key takes the place of the running one here; settle() then ignores the
  // older load because the pointers differ.
  inFlight_ = std::make_shared<Load>(Load{key, {}});
  if (done) inFlight_->waiters.push_back(std::move(done));
  state_.inFlightKey = key;
  startLoad(silent);
}

void ScannerIntelligenceCard::startLoad(bool silent) {
  // Measured before the answer arrives, since new cells change the distance to the end. apply()
  // uses it to decide whether a silent refresh may scroll.
  const bool nearEnd = isRotationNearEnd();
  // The member may pick another coin while the request is under way; apply() compares this copy
  // with the coin of that moment.
  auto symbolAtStart = state_.symbol;
  auto load = inFlight_;
  // A silent load over a shown answer only refreshes; with none the loading body shows.
  const bool quiet = silent && state_.answer;
  if (silent && !state_.answer) state_.loading = true;
  if (quiet) state_.refreshing = true;
  state_.errorText.reset();
  if (silent) changed();
  auto request = scannerIntelligenceRequest(state_, services_.api.session().fields().timeZone);
  cycle_.fetch<std::shared_ptr<IntelligenceAnswer>>(
      std::move(request),
      // Cut and read once on the worker.
      [](nlohmann::json&& answer) -> platform::Result<std::shared_ptr<IntelligenceAnswer>> {
        // Runs on the worker. The answer is put in its final place before it is indexed, because
        // the index keeps the addresses of its rows.
        auto held = holdIntelligenceAnswer(std::move(answer));
        prepareIntelligenceAnswer(*held);
        return held;
      },
      [this, silent, nearEnd, symbolAtStart, load](std::shared_ptr<IntelligenceAnswer> held) {
        // The load is over from here: one with the same key (the reload of a timeframe
        // adoption, say) asks anew.
        settle(load);
        apply(silent, symbolAtStart, nearEnd, std::move(held));
      },
      silent ? std::optional<cards::LoadCycle::Quiet>(cards::LoadCycle::Quiet{}) : std::nullopt);
  state_.requestCounter = cycle_.newest();
  // Also covers an end without an answer, when the callback above has not settled the load. After
  // a success the second settle() finds nothing of this load left and returns.
  cycle_.whenNewestEnds([this, load] {
    settle(load);
    complete(load);
  });
  // Takes down the marks raised above when nobody is signed in, so that the card does not stay in
  // its loading or refreshing look.
  if (silent && !cycle_.signedIn()) {
    state_.loading = false;
    state_.refreshing = false;
    changed();
  }
}

void ScannerIntelligenceCard::settle(const std::shared_ptr<Load>& load) {
  // A newer load may already have taken this place; clearing it would let an equal request be sent
  // twice.
  if (inFlight_ != load) return;
  inFlight_.reset();
  state_.inFlightKey.reset();
}

void ScannerIntelligenceCard::complete(const std::shared_ptr<Load>& load) {
  // Moved out first, so the callbacks run once and a callback that starts another load does not
  // touch the list being walked.
  auto waiters = std::move(load->waiters);
  for (auto& waiter : waiters)
    if (waiter && !disposed_) waiter();
}

void ScannerIntelligenceCard::apply(bool silent, const std::optional<std::string>& symbolAtStart,
                                    bool nearEnd, std::shared_ptr<IntelligenceAnswer> held) {
  // The number of the load being applied, read before anything below can start another one.
  const auto run = cycle_.newest();
  auto* answer = &held->object;
  auto* shared = host_.sharedSymbol;
  const auto answered = answerText(*answer, "symbol");
  auto fallback = chart::linkedCoinSwitchCheck(state_.pendingLinkedCoin, symbolAtStart, answered,
                                               [&](const std::string& coin) {
                                                 state_.rotationSymbolFilter = coin;
                                                 if (shared)
                                                   cards::applyIntelligenceSymbol(*shared, coin);
                                               });
  // The server answered for a coin other than the linked one: this answer is dropped unseen and
  // the card's own coin is loaded instead.
  if (fallback) {
    state_.symbol = std::move(fallback);
    loadScannerIntelligence(false);
    return;
  }
  const bool detailShared = shared && shared->detailSymbol();
  // Emptying these members leaves the index valid, as it points into the leaderboard and the
  // rotation alone.
  if (detailShared && state_.view == IntelligenceView::replay && answered != symbolAtStart) {
    // Another coin's replay is never shown under the coin the member follows.
    (*answer)["replay"] = nlohmann::json::array();
    (*answer)["follow_through_episodes"] = nlohmann::json::object();
    (*answer)["follow_through_summary"] = nullptr;
    (*answer)["last_updated"] = nullptr;
  }
  const auto& answeredSymbol = common::memberOrNull(*answer, "symbol");
  // The server's coin is taken over only if the member has not chosen another since the request.
  // Asked for BTC/USDT and switched to ETH/USDT meanwhile, the card keeps ETH/USDT. A coin from
  // the shared selection is not replaced either.
  if (answeredSymbol.is_string() && answered != kAllSymbols && state_.symbol == symbolAtStart &&
      !detailShared)
    state_.symbol = answered;
  state_.timeframe = answerText(*answer, "timeframe");
  auto timeframes = common::textList(common::memberOrNull(*answer, "available_timeframes"));
  // Both pointers share ownership of `held`, so the answer and its index are freed together,
  // through the deleter that spares the main loop. The address also equals index->source, which
  // lets indexOf use the index without rebuilding it.
  state_.answer = std::shared_ptr<const nlohmann::json>(held, answer);
  state_.index = std::shared_ptr<const IntelligenceIndex>(held, &held->index);
  state_.lastRefreshedAt = services_.clock.now();
  // The selection was made on the previous answer's chart.
  state_.chartSelection.reset();
  if (shared && state_.symbol) cards::seedIntelligenceSymbol(*shared, *state_.symbol);
  // Once per member's choice: a server that keeps answering with a timeframe the window cannot
  // hold is shown as it answers, not asked again and again.
  const bool adoptionReload = adoptionReload_ == run;
  if (!adoptionReload && adoptTimeframeForWindow(timeframes)) {
    saveScannerIntelligencePreferences();
    loadScannerIntelligence(false);
    // Taken after the call, when the new load has its number. If load 7 adopts a timeframe and
    // starts load 8, 8 is kept here; when its answer arrives, `run` is 8 and no further adoption
    // follows.
    adoptionReload_ = cycle_.newest();
    return;
  }
  // A silent refresh scrolls only a map that already stood near its end, so a member looking at
  // older cells is left where they are.
  if (state_.view == IntelligenceView::rotation && (!silent || nearEnd)) scrollRotationToEnd();
  saveScannerIntelligencePreferences();
}

bool ScannerIntelligenceCard::adoptTimeframeForWindow(const std::vector<std::string>& available) {
  // Returns true only when the timeframe has changed. Saving and loading are left to the caller:
  // chooseWindow does both anyway, apply() just after a true.
  if (!state_.timeframe || common::timeframeFitsWindow(*state_.timeframe, state_.windowHours))
    return false;
  auto best = common::bestTimeframeForWindow(available, state_.windowHours);
  if (!best || best == state_.timeframe) return false;
  state_.timeframe = std::move(best);
  changed();
  return true;
}

void ScannerIntelligenceCard::followScannerSymbolSelection() {
  auto* shared = host_.sharedSymbol;
  if (disposed_ || !shared || !state_.preferencesLoaded) return;
  // Where the selection holds no coin, the card keeps its own.
  const auto filter = shared->symbol().value_or(state_.rotationSymbolFilter);
  const auto coin = shared->detailSymbol() ? shared->detailSymbol() : state_.symbol;
  // Also ends the echo of the card's own choices: they write state_ before telling the selection,
  // so the notice coming back finds nothing different.
  if (filter == state_.rotationSymbolFilter && coin == state_.symbol) return;
  // Replay is the one view reloaded for another coin; the leaders, funnel, confluence and outcomes
  // rows are picked from the answer at hand by rotationSymbolFilter.
  const bool needsReload = coin != state_.symbol && state_.view == IntelligenceView::replay;
  state_.rotationSymbolFilter = filter;
  state_.symbol = coin;
  if (needsReload) {
    state_.answer = clearIntelligenceViewData(state_.answer);
    state_.chartSelection.reset();
  }
  changed();
  saveScannerIntelligencePreferences();
  if (needsReload) loadScannerIntelligence();
}

void ScannerIntelligenceCard::updateScannerIntelligenceCard(ScannerIntelligenceHost host) {
  // Both comparisons must come before host_ is replaced, which loses the old values.
  const bool otherSelection = host.sharedSymbol != host_.sharedSymbol;
  const bool otherGeneration = host.refreshGeneration != host_.refreshGeneration;
  host_ = std::move(host);
  if (otherSelection) {
    selectionWatch_.reset();
    // Before the card has started no watch is set; initScannerIntelligenceCard sets it on the host
    // of that time.
    if (started_ && host_.sharedSymbol)
      selectionWatch_ = host_.sharedSymbol->observe([this] { followScannerSymbolSelection(); });
    // Takes over what the new selection holds now instead of waiting for its next change.
    followScannerSymbolSelection();
  }
  if (otherGeneration) loadScannerIntelligence();
}

void ScannerIntelligenceCard::openReplayForCoin(const std::string& given,
                                                std::optional<std::string> event,
                                                std::optional<std::string> timeframe) {
  auto coin = common::nonEmptyChoice(given);
  // Replay shows a single coin, so the choice of all coins is ignored here.
  if (!coin || *coin == kAllSymbols) return;
  state_.symbol = *coin;
  state_.rotationSymbolFilter = *coin;
  state_.answer = clearIntelligenceViewData(state_.answer);
  state_.view = IntelligenceView::replay;
  // An event or timeframe that is not given leaves the current one in place.
  if (event) state_.event = std::move(*event);
  if (timeframe) state_.timeframe = std::move(timeframe);
  changed();
  if (host_.sharedSymbol) cards::applyIntelligenceSymbol(*host_.sharedSymbol, *coin);
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(*coin);
  saveScannerIntelligencePreferences();
  loadScannerIntelligence();
}

void ScannerIntelligenceCard::chooseView(IntelligenceView view) {
  if (view == state_.view) return;
  // Keeps the feed to administrators for a choice made now, as the start does for a stored view.
  if (view == IntelligenceView::recentBreakouts && !isAdministrator()) return;
  state_.view = view;
  if (view == IntelligenceView::recentBreakouts) state_.recentBreakoutsOpened = true;
  changed();
  if (view == IntelligenceView::rotation) scrollRotationToEnd();
  // For the feed, loadScannerIntelligence would do no more than raise its counter; marking it as
  // opened is enough here.
  if (view != IntelligenceView::recentBreakouts) loadScannerIntelligence();
  saveScannerIntelligencePreferences();
}

void ScannerIntelligenceCard::chooseSymbol(const std::string& given) {
  auto coin = common::nonEmptyChoice(given);
  if (!coin) return;
  auto* shared = host_.sharedSymbol;
  const bool all = *coin == kAllSymbols;
  if (state_.view == IntelligenceView::replay) {
    if (all) return;  // replay always shows one coin
    // Nothing to load for the same coin, but the shared selection may hold another one and is
    // still told.
    if (coin == state_.symbol) {
      if (shared) cards::applyIntelligenceSymbol(*shared, *coin);
      return;
    }
    state_.symbol = *coin;
    state_.rotationSymbolFilter = *coin;
    state_.answer = clearIntelligenceViewData(state_.answer);
    state_.chartSelection.reset();
    changed();
    if (shared) cards::applyIntelligenceSymbol(*shared, *coin);
    saveScannerIntelligencePreferences();
    if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(*coin);
    loadScannerIntelligence();
    return;
  }
  // For all coins the filter alone changes and state_.symbol stays, so that replay has a coin to
  // return to. No load follows outside replay, since the rows are filtered from the present
  // answer.
  if (*coin == state_.rotationSymbolFilter && (all || coin == state_.symbol)) return;
  state_.rotationSymbolFilter = *coin;
  if (!all) state_.symbol = *coin;
  changed();
  if (shared) cards::applyIntelligenceSymbol(*shared, *coin);
  saveScannerIntelligencePreferences();
  if (services_.linkedCoin && !all) services_.linkedCoin->selectLinkedCoin(*coin);
}

void ScannerIntelligenceCard::chooseWindow(int hours) {
  // Only the windows the server keeps history for.
  if (hours == state_.windowHours ||
      std::ranges::find(kIntelligenceWindows, hours) == std::end(kIntelligenceWindows))
    return;
  state_.windowHours = hours;
  // Adopted before the load, so that the request already carries a timeframe the new window can
  // hold.
  adoptTimeframeForWindow(availableTimeframes());
  changed();
  saveScannerIntelligencePreferences();
  loadScannerIntelligence();
}

void ScannerIntelligenceCard::chooseTimeframe(std::optional<std::string> timeframe) {
  // An empty text counts as no timeframe, and the request then leaves the parameter out.
  if (timeframe && timeframe->empty()) timeframe.reset();
  if (timeframe == state_.timeframe) return;
  state_.timeframe = std::move(timeframe);
  changed();
  saveScannerIntelligencePreferences();
  loadScannerIntelligence();
}

std::vector<std::string> ScannerIntelligenceCard::availableTimeframes() const {
  return common::textList(state_.answer
                              ? common::memberOrNull(*state_.answer, "available_timeframes")
                              : nlohmann::json());
}

std::vector<std::string> ScannerIntelligenceCard::availableSymbols() const {
  return common::textList(state_.answer ? common::memberOrNull(*state_.answer, "available_symbols")
                                        : nlohmann::json());
}

// Unlike chooseSymbol, this neither loads nor passes the coin to the linked-coin service, whatever
// the view.
void ScannerIntelligenceCard::onSymbolChanged(const std::string& given) {
  auto coin = common::nonEmptyChoice(given);
  if (!coin) return;
  if (*coin == state_.rotationSymbolFilter && (*coin == kAllSymbols || coin == state_.symbol))
    return;
  state_.rotationSymbolFilter = *coin;
  if (*coin != kAllSymbols) state_.symbol = *coin;
  changed();
  if (host_.sharedSymbol) cards::applyIntelligenceSymbol(*host_.sharedSymbol, *coin);
  saveScannerIntelligencePreferences();
}

void ScannerIntelligenceCard::onTimeframeChanged(const std::string& timeframe) {
  // An empty text is ignored here, whereas chooseTimeframe takes it as clearing the choice. No
  // load is started.
  if (timeframe.empty() || state_.timeframe == timeframe) return;
  state_.timeframe = timeframe;
  changed();
  saveScannerIntelligencePreferences();
}

LeaderFilters ScannerIntelligenceCard::leaderFilters() const {
  return {state_.direction, state_.event, state_.minimumConfidence, state_.leaderSort,
          state_.leaderLimit};
}

void ScannerIntelligenceCard::setLeaderFilters(const LeaderFilters& filters) {
  // The filters work on the answer at hand, so a change is shown and saved without a request.
  if (filters == leaderFilters()) return;
  state_.direction = filters.direction;
  state_.event = filters.event;
  state_.minimumConfidence = filters.minimumConfidence;
  state_.leaderSort = filters.leaderSort;
  state_.leaderLimit = filters.leaderLimit;
  changed();
  saveScannerIntelligencePreferences();
}

void ScannerIntelligenceCard::openLeadersForStage(const std::string& event) {
  // The other filters are opened wide so that they hide no row of the chosen stage; the coin
  // filter stays as it is. 9999 is also one of the limits that reading the preferences accepts, so
  // it survives a restart.
  state_.event = event;
  state_.direction = std::string(kAllSymbols);
  state_.minimumConfidence = 0.0;
  state_.leaderLimit = 9999;
  state_.view = IntelligenceView::leaders;
  changed();
  loadScannerIntelligence();
  saveScannerIntelligencePreferences();
}

void ScannerIntelligenceCard::setLeaderSide(std::string side) {
  if (side == state_.leaderSide) return;
  // Kept for this card's lifetime only: the side is not among the saved preferences, nor is the
  // confluence direction below.
  state_.leaderSide = std::move(side);
  changed();
}

void ScannerIntelligenceCard::setConfluenceDirection(std::string direction) {
  if (direction == state_.confluenceDirection) return;
  state_.confluenceDirection = std::move(direction);
  changed();
}

void ScannerIntelligenceCard::setChartSelection(std::optional<ChartSelection> selection) {
  if (disposed_ || selection == state_.chartSelection) return;
  state_.chartSelection = selection;
  changed();
}

void ScannerIntelligenceCard::setShowLegend(bool show) {
  if (show == state_.showLegend) return;
  state_.showLegend = show;
  changed();
  saveScannerIntelligencePreferences();
}

void ScannerIntelligenceCard::setExportingImage(bool exporting) {
  if (exporting == state_.exportingImage) return;
  state_.exportingImage = exporting;
  changed();
}

void ScannerIntelligenceCard::setRotationScroll(RotationScroll scroll) {
  rotationScroll_ = std::move(scroll);
}

bool ScannerIntelligenceCard::isRotationNearEnd() const {
  // With no scroller attached, or none that knows its distance, the map counts as near its end, so
  // a refresh will bring the newest cells into view.
  if (!rotationScroll_.distanceToEnd) return true;
  const auto distance = rotationScroll_.distanceToEnd();
  if (!distance) return true;
  // NaN compares false: an undefined distance is not near.
  return *distance <= kRotationNearEndPixels;
}

void ScannerIntelligenceCard::scrollRotationToEnd() {
  // After the frame that lays out the new answer.
  scrollLater_ = services_.clock.after(std::chrono::milliseconds(0), [this] {
    // The callback runs later, when the card may be disposed or the scroller detached; one that
    // cannot tell its distance is not moved.
    if (disposed_ || !rotationScroll_.jumpToEnd) return;
    if (rotationScroll_.distanceToEnd && !rotationScroll_.distanceToEnd()) return;
    rotationScroll_.jumpToEnd();
  });
}

void ScannerIntelligenceCard::restartRefreshTimer() {
  // The old timer goes first, so at most one runs, and none is left while the app is away or
  // nobody is signed in.
  timer_.reset();
  if (disposed_ || services_.foreground.away() || !services_.api.signedIn()) return;
  timer_.emplace(
      services_.clock, services_.foreground,
      std::chrono::duration_cast<std::chrono::milliseconds>(kScannerIntelligenceRefreshPeriod),
      [this] { loadScannerIntelligence(true); }, services_.random);
}

void ScannerIntelligenceCard::onForeground() {
  // Both the timer and a waiting resume are dropped on each change, so going away and back quickly
  // does not pile up refreshes.
  timer_.reset();
  resume_.cancel();
  if (disposed_ || services_.foreground.away()) return;
  resume_ = services_.clock.after(kScannerIntelligenceResumeDelay, [this] {
    // Checked again because the app may have left during the delay. The new timer counts from this
    // refresh, which keeps the two from falling together.
    if (disposed_ || services_.foreground.away()) return;
    loadScannerIntelligence(true);
    restartRefreshTimer();
  });
}

}  // namespace scanner
