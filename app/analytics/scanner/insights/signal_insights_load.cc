/*
 * Keeps the state behind the insights card: it restores settings, requests rows for one coin and
 * window, adds older pages, and keeps each lane's zoom across changes of data. start() settles the
 * coin and view and sends the first load; each regular answer then passes through finish(), which
 * stores it, restores the zoom and saves the preferences. Older pages take a separate path, from a
 * scroll or drag at the oldest edge through a merge on a worker. state_.answer is replaced and
 * never edited in place, so comparing its pointer tells whether a late result still belongs to the
 * rows shown.
 */
#include "analytics/scanner/insights/signal_insights_load.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "analytics/scanner/insights/signal_insights_rows.h"
#include "analytics/scanner/scanner_card_answers.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "core/session/session_state.h"
#include "platform/clock.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace scanner {
namespace {

using nlohmann::json;

constexpr auto kOlderPageSpacing = std::chrono::seconds(1);
// Stands in for a missing stored zoom both when a ratio is taken and when it is applied, so it
// cancels out: a lane at 3 gives 3 / 2 = 1.5, and later 1.5 * 2 = 3.
constexpr double kDefaultStoredZoom = 2;

double mapOr(const std::map<std::string, double>& map, const std::string& key, double fallback) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : fallback;
}

}  // namespace

std::string_view signalInsightsViewName(SignalInsightsView view) {
  return view == SignalInsightsView::line ? "line" : "tiles";
}

// The one list of permitted windows, applied alike to the stored value, the server's value and the
// user's pick.
bool isSignalInsightsWindow(std::int64_t hours) {
  return hours == 1 || hours == 4 || hours == 12 || hours == 24;
}

// Each setting falls back by itself: a missing or unusable value leaves that field at its default
// and does not affect the others.
SignalInsightsSettings readSignalInsightsSettings(const platform::PreferenceStore& store,
                                                  const std::optional<std::string>& scope,
                                                  bool forceLineView) {
  SignalInsightsSettings settings;
  if (auto symbol = storedScopedText(store, scope, kSignalInsightsSymbolKey))
    settings.symbol = common::trimText(*symbol);
  const auto window = store.get(common::scopedPreferenceKey(kSignalInsightsWindowKey, scope));
  // The type is tested before the value is read, so a stored text or fraction is passed over
  // instead of throwing.
  if (window && window->is_number_integer() && isSignalInsightsWindow(window->get<std::int64_t>()))
    settings.windowHours = window->get<int>();
  if (forceLineView)
    settings.view = SignalInsightsView::line;
  else if (auto view = storedScopedText(store, scope, kSignalInsightsViewKey); view == "line")
    settings.view = SignalInsightsView::line;
  const auto legend = store.get(common::scopedPreferenceKey(kSignalInsightsShowLegendKey, scope));
  if (legend && legend->is_boolean()) settings.showLegend = legend->get<bool>();
  return settings;
}

// Serves both kinds of load: without beforeTimeMs it asks for the newest rows, with it for the
// page before that time. An empty symbol or time zone is left out of the query.
core::ApiRequest signalInsightsRequest(std::string_view symbol, std::string_view timeZone,
                                       int windowHours, std::optional<std::int64_t> beforeTimeMs) {
  core::ApiRequest request;
  request.path = std::string(kSignalInsightsPath);
  // The server reads its parameters in this order.
  request.repeatedQuery.emplace_back("window_hours", std::to_string(windowHours));
  if (!symbol.empty()) request.repeatedQuery.emplace_back("symbol", symbol);
  if (beforeTimeMs)
    request.repeatedQuery.emplace_back("before_time_ms", std::to_string(*beforeTimeMs));
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // A day of readings on a dozen timeframes: parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

// Makes a rowless answer that keeps the remaining fields. The source is shared and const, so a new
// object is built, and the rows are skipped while copying instead of copied and cleared. The new
// pointer also makes any older page still on its way for the previous rows count as outdated.
std::shared_ptr<const json> emptySignalInsightsAnswer(const std::shared_ptr<const json>& answer) {
  if (!answer) return nullptr;
  json copy = json::object();
  if (answer->is_object())
    for (auto it = answer->begin(); it != answer->end(); ++it)
      if (it.key() != "data" && it.key() != "latest_by_timeframe") copy[it.key()] = *it;
  copy["data"] = json::array();
  copy["latest"] = nullptr;
  copy["latest_by_timeframe"] = json::object();
  copy["last_updated"] = nullptr;
  copy["has_more_history"] = false;
  return std::make_shared<const json>(std::move(copy));
}

SignalInsightsAnswer readSignalInsightsAnswer(json&& answer) {
  // The cap comes first, and every field is read before the JSON is moved away at the end.
  capAnswerRows(answer, "data", kSignalInsightsRowLimit);
  SignalInsightsAnswer read;
  read.symbol = answeredSymbolOf(answer);
  const json& more = common::memberOrNull(answer, "has_more_history");
  read.hasMoreHistory = more.is_boolean() && more.get<bool>();
  if (const json& window = common::memberOrNull(answer, "window_hours"); window.is_number()) {
    const double hours = window.get<double>();
    // Accepts a whole number sent as a floating-point value: 12.0 passes, 12.5 does not. Otherwise
    // windowHours stays unset and the card keeps its own window.
    if (hours == static_cast<double>(static_cast<std::int64_t>(hours)) &&
        isSignalInsightsWindow(static_cast<std::int64_t>(hours)))
      read.windowHours = static_cast<int>(hours);
  }
  read.answer = platform::shareReleasedOffMainThread(std::move(answer));
  return read;
}

std::shared_ptr<const json> keptSignalInsightsAnswer(const SignalInsightsAnswer& read,
                                                     std::string_view asked, bool coinSelected) {
  // A missing symbol counts as empty text, so it matches a request made without a coin.
  const bool other = read.symbol.value_or("") != asked;
  return coinSelected && other ? emptySignalInsightsAnswer(read.answer) : read.answer;
}

SignalInsightsLoad::SignalInsightsLoad(Services services, Parameters parameters)
    : services_(std::move(services)),
      parameters_(std::move(parameters)),
      cycle_(services_.api, state_, "Scanner Signal Insights", {.loadingChanged = [this](bool on) {
               changed_.notify();
               if (parameters_.onLoadingChanged) parameters_.onLoadingChanged(on);
             }}) {
  start();
}

SignalInsightsLoad::~SignalInsightsLoad() {
  // The subscription's callback holds this, so it is let go before anything else.
  sharedWatch_ = {};
  // An answer still on its way is dropped; a host told the card is busy is told it is idle.
  if (state_.loading && parameters_.onLoadingChanged) parameters_.onLoadingChanged(false);
}

// An initial symbol of blanks only counts as none.
bool SignalInsightsLoad::forceLineView() const {
  return parameters_.initialSymbol && !common::trimText(*parameters_.initialSymbol).empty();
}

// Replaces the previous subscription, and a null selection just clears it, so at most one
// selection is followed at a time.
void SignalInsightsLoad::watch(cards::ScannerSymbolSelection* shared) {
  services_.sharedSymbol = shared;
  sharedWatch_ =
      shared ? shared->observe([this] { followSignalInsightsSymbol(); }) : common::Subscription{};
}

// Settles the coin in order of precedence: the host's initial symbol over the stored one, then the
// shared detail symbol over both. A linked coin may override the result, but only when the host
// named no coin.
void SignalInsightsLoad::start() {
  watch(services_.sharedSymbol);
  auto* shared = services_.sharedSymbol;
  const std::string initial =
      parameters_.initialSymbol ? common::trimText(*parameters_.initialSymbol) : std::string();
  // A failure while reading preferences is only logged. The fields not yet assigned keep their
  // defaults and the load below still goes out.
  try {
    SignalInsightsSettings settings;
    if (services_.preferences)
      settings =
          readSignalInsightsSettings(*services_.preferences, services_.scope, forceLineView());
    else if (forceLineView())
      settings.view = SignalInsightsView::line;
    state_.symbol = initial.empty() ? settings.symbol : initial;
    if (shared) {
      // A shared selection without a symbol is given this card's coin first; only then is its
      // detail symbol read back.
      if (!shared->symbol()) applyIntelligenceSymbol(*shared, state_.symbol);
      seedIntelligenceSymbol(*shared, state_.symbol);
      if (shared->detailSymbol()) state_.symbol = *shared->detailSymbol();
    }
    state_.windowHours = settings.windowHours;
    state_.view = settings.view;
    state_.showLegend = settings.showLegend;
  } catch (const std::exception& error) {
    common::logDebug(std::string("Error loading Scanner Signal Insights preferences: ") +
                     error.what());
  }
  // Set only after the shared selection has been written to. Until then followSignalInsightsSymbol
  // returns at once, so those writes cannot start a load of their own.
  state_.initialised = true;
  // Checked again outside the try block, since an exception may have skipped the same step above.
  if (shared && shared->detailSymbol() && *shared->detailSymbol() != state_.symbol)
    state_.symbol = *shared->detailSymbol();
  if (initial.empty())
    if (auto coin = linkedCoinOverrideFor(state_.pendingLinkedCoin, state_.symbol,
                                          services_.linkedCoin, std::chrono::system_clock::now()))
      state_.symbol = std::move(*coin);
  changed_.notify();
  loadSignalInsights();
}

void SignalInsightsLoad::loadSignalInsights() {
  // A copy, because the user may pick another coin while the request is on its way; finish() needs
  // the coin that was asked for.
  const std::string asked = state_.symbol;
  cycle_.fetch<SignalInsightsAnswer>(
      signalInsightsRequest(asked, cycle_.api().session().fields().timeZone, state_.windowHours),
      [](json&& answer) { return readSignalInsightsAnswer(std::move(answer)); },
      [this, asked](SignalInsightsAnswer read) { finish(asked, std::move(read)); });
}

void SignalInsightsLoad::finish(const std::string& asked, SignalInsightsAnswer read) {
  auto* shared = services_.sharedSymbol;
  auto back = chart::linkedCoinSwitchCheck(state_.pendingLinkedCoin, asked, read.symbol,
                                           [shared](const std::string& coin) {
                                             if (shared) applyIntelligenceSymbol(*shared, coin);
                                           });
  if (back) {
    // The server did not honour the linked coin: the old coin again. The new load is the
    // newest, so this one's end is not told.
    state_.symbol = std::move(*back);
    loadSignalInsights();
    return;
  }
  // Must run before the seeding below, because it can replace state_.symbol with the coin the
  // server answered for.
  applySignalInsightsAnswer(read, asked);
  if (shared) seedIntelligenceSymbol(*shared, state_.symbol);
  // A drag begun on the previous rows must not go on to request history for the new ones.
  resetOlderHistoryPan();
  // Marks the call to restoreZoom, and only that call, as a restoration.
  state_.zoomRestoring = true;
  changed_.notify();
  if (services_.restoreZoom) services_.restoreZoom();
  state_.zoomRestoring = false;
  // Saved last, so that the stored coin and window are those the answer settled on.
  saveSignalInsightsPreferences();
}

void SignalInsightsLoad::applySignalInsightsAnswer(const SignalInsightsAnswer& read,
                                                   const std::string& asked) {
  auto* shared = services_.sharedSymbol;
  const bool hasDetail = shared && shared->detailSymbol();
  state_.answer = keptSignalInsightsAnswer(read, asked, hasDetail);
  // Without a shared detail symbol the server decides the coin, and an answer that names none
  // clears it. With one, the card keeps its own coin.
  if (!hasDetail) state_.symbol = read.symbol.value_or("");
  // The empty copy of another coin's answer has no older history.
  state_.hasMoreHistory = state_.answer == read.answer && read.hasMoreHistory;
  // The zoom of each lane as a ratio to its stored zoom, put back once the new rows are drawn.
  for (const auto& [timeframe, transform] : state_.laneTransforms)
    state_.lanePendingZoomRatio[timeframe] =
        laneZoomOf(transform) / mapOr(state_.laneStoredZoom, timeframe, kDefaultStoredZoom);
  // Cleared only after the loop above, which divides by these stored zooms.
  state_.laneStoredZoom.clear();
  state_.laneMaxZoom.clear();
  state_.laneSeenZoom.clear();
  state_.laneArmed.clear();
  // The selection describes an observation among the replaced rows.
  state_.selectedObservation.reset();
  state_.selection.reset();
  // The server's window wins over the requested one, provided it passed the check in
  // readSignalInsightsAnswer.
  if (read.windowHours) state_.windowHours = *read.windowHours;
}

void SignalInsightsLoad::saveSignalInsightsPreferences() const {
  auto* store = services_.preferences;
  if (!store) return;
  const auto key = [this](std::string_view name) {
    return common::scopedPreferenceKey(name, services_.scope);
  };
  store->set(key(kSignalInsightsSymbolKey), state_.symbol);
  store->set(key(kSignalInsightsWindowKey), state_.windowHours);
  store->set(key(kSignalInsightsViewKey), std::string(signalInsightsViewName(state_.view)));
  store->set(key(kSignalInsightsShowLegendKey), state_.showLegend);
}

void SignalInsightsLoad::resetOlderHistoryPan() {
  state_.pull = {};
  state_.panChart.reset();
}

// Runs when the shared selection changes. The test for an equal symbol ends the echo when this
// card made the change itself. The old rows are emptied before the load, so they are not shown
// under the new coin's name while it is pending.
void SignalInsightsLoad::followSignalInsightsSymbol() {
  auto* shared = services_.sharedSymbol;
  if (!state_.initialised || !shared || shared->disposed()) return;
  const auto& detail = shared->detailSymbol();
  if (!detail || *detail == state_.symbol) return;
  state_.symbol = *detail;
  state_.answer = emptySignalInsightsAnswer(state_.answer);
  state_.selectedObservation.reset();
  state_.selection.reset();
  changed_.notify();
  saveSignalInsightsPreferences();
  loadSignalInsights();
}

void SignalInsightsLoad::updateSignalInsightsCard(Parameters parameters,
                                                  cards::ScannerSymbolSelection* shared) {
  const auto trimmed = [](const std::optional<std::string>& symbol) {
    return symbol ? common::trimText(*symbol) : std::string();
  };
  // This and the next line compare with the old parameters, so both have to come before the
  // assignment.
  const bool newCounter = parameters.refreshGeneration != parameters_.refreshGeneration;
  const std::string before = trimmed(parameters_.initialSymbol);
  parameters_ = std::move(parameters);
  if (shared != services_.sharedSymbol) {
    // Watching reports only later changes, so the new selection's present symbol is picked up by
    // the explicit call that follows.
    watch(shared);
    followSignalInsightsSymbol();
  }
  // A changed initial symbol switches the view to lines and saves that; the coin itself is left to
  // the shared selection.
  if (const std::string initial = trimmed(parameters_.initialSymbol);
      !initial.empty() && initial != before) {
    if (forceLineView()) state_.view = SignalInsightsView::line;
    changed_.notify();
    saveSignalInsightsPreferences();
  }
  if (state_.initialised && newCounter) loadSignalInsights();
}

std::chrono::system_clock::time_point SignalInsightsLoad::now() const {
  return services_.clock ? services_.clock->now() : std::chrono::system_clock::now();
}

// Each refusal comes before lastOlderRequest is set, so an attempt that sends nothing does not use
// up the spacing. After a request at 0 s, one at 0.4 s is dropped and one at 1 s goes through.
void SignalInsightsLoad::loadOlderSignalInsights() {
  if (state_.loadingOlder || !state_.hasMoreHistory) return;
  const auto at = now();
  if (state_.lastOlderRequest && at - *state_.lastOlderRequest < kOlderPageSpacing) return;
  if (!state_.answer) return;
  // The oldest row shown is the cursor for the next page; without a usable time there is nothing
  // to page from.
  const auto before = oldestSignalInsightTime(common::memberOrNull(*state_.answer, "data"));
  if (!before || !services_.api.signedIn()) return;
  state_.lastOlderRequest = at;
  state_.loadingOlder = true;
  changed_.notify();
  auto request = signalInsightsRequest(state_.symbol, services_.api.session().fields().timeZone,
                                       state_.windowHours, *before);
  older_.begin();
  // The callback keeps the shared pointer to the rows it extends. That also keeps their address in
  // use, so a newer answer cannot be mistaken for them.
  older_.keep(services_.api.call(std::move(request), [this, extended = state_.answer,
                                                      b = *before](platform::Result<json> page) {
    finishOlder(extended, b, std::move(page));
  }));
}

void SignalInsightsLoad::finishOlder(const std::shared_ptr<const json>& extended,
                                     std::int64_t before, platform::Result<json> page) {
  const auto done = [this] {
    state_.loadingOlder = false;
    changed_.notify();
  };
  // A regular load replaced the rows this page extends.
  if (state_.answer != extended) return done();
  // A failed page leaves hasMoreHistory as it was, so a later scroll can ask again.
  if (!page) {
    common::logDebug("Error loading older Scanner Signal Insights: " + page.error().message);
    return done();
  }
  // The merge copies thousands of rows: on a worker, applied here if the rows are still shown.
  struct Outcome {
    // Three results are possible: a merge, a failure text, or neither. With neither,
    // applyOlderSignalInsights takes the history as exhausted.
    std::optional<MergedSignalInsights> merged;
    std::optional<std::string> failure;
  };
  auto slot = std::make_shared<Outcome>();
  auto pageRows = std::make_shared<json>(std::move(*page));
  // The first function runs on the worker and captures no this; it touches only the shared slot
  // and the two JSON values. Exceptions are turned into text there, and the page's rows are
  // released there too.
  platform::detail::runOnWorker(
      [slot, extended, pageRows, before] {
        try {
          slot->merged =
              mergeOlderSignalInsights(*extended, *pageRows, before, kSignalInsightsRowLimit);
        } catch (const std::exception& error) {
          slot->failure = error.what();
        } catch (...) {
          slot->failure = "merge failed";
        }
        *pageRows = json();
      },
      [this, alive = std::weak_ptr<void>(alive_), slot, extended] {
        // The card may have been destroyed during the merge, so this is tested before any member
        // is touched.
        if (alive.expired()) return;
        if (slot->failure) {
          common::logDebug("Error loading older Scanner Signal Insights: " + *slot->failure);
          state_.loadingOlder = false;
          changed_.notify();
          return;
        }
        applyOlderSignalInsights(extended, std::move(slot->merged));
      });
}

void SignalInsightsLoad::applyOlderSignalInsights(const std::shared_ptr<const json>& extended,
                                                  std::optional<MergedSignalInsights> merged) {
  const auto done = [this] {
    state_.loadingOlder = false;
    changed_.notify();
  };
  // Tested a second time, because a regular load may have replaced the rows while the merge was
  // running.
  if (state_.answer != extended) return done();
  if (!merged) {
    state_.hasMoreHistory = false;
    return done();
  }
  const int oldCount = merged->oldTimes, newCount = merged->newTimes;
  // The same number of observation times per lane width as before.
  std::map<std::string, std::pair<double, double>> zooms;  // timeframe: current, new
  // Collects the zooms before the answer is swapped. A lane without a transform yet uses its
  // stored zoom, or 1.
  for (const auto& timeframe :
       common::textList(common::memberOrNull(*extended, "available_timeframes"))) {
    if (zooms.contains(timeframe)) continue;
    const auto transform = state_.laneTransforms.find(timeframe);
    const double zoom = transform != state_.laneTransforms.end()
                            ? laneZoomOf(transform->second)
                            : mapOr(state_.laneStoredZoom, timeframe, 1);
    zooms[timeframe] = {zoom, common::zoomForBarCount(oldCount, newCount, zoom)};
  }
  state_.answer = std::move(merged->answer);
  state_.hasMoreHistory = merged->hasMoreHistory;
  for (const auto& [timeframe, zoom] : zooms) {
    state_.laneStoredZoom[timeframe] = zoom.second;
    // Raises the limit along with the zoom; otherwise fitSignalInsightsLanes would clamp the lane
    // back to the default maximum.
    state_.laneMaxZoom[timeframe] = std::max(kDefaultLaneMaxZoom, zoom.second);
  }
  state_.selectedObservation.reset();
  state_.selection.reset();
  // While this is set, onLaneTransformChanged records the new transform but does not take it for a
  // pan, which could request yet another page.
  state_.isAdjustingView = true;
  for (const auto& [timeframe, zoom] : zooms) {
    const auto transform = state_.laneTransforms.find(timeframe);
    if (transform == state_.laneTransforms.end()) continue;
    const double shown = laneZoomOf(transform->second);
    // Written as negated comparisons so that a NaN zoom is skipped too, and so that the division
    // below has a positive divisor.
    if (!(std::abs(zoom.second - shown) > 0.0001) || !(shown > 0)) continue;
    // The factor is relative to the zoom on screen: with 2 shown and 5 wanted, it is 2.5.
    const auto moved = rescaledLaneTransform(transform->second, zoom.second / shown);
    if (moved != transform->second) onLaneTransformChanged(timeframe, moved);
    // The lane has to be panned away from the oldest end before it can ask again.
    state_.laneArmed[timeframe] = false;
  }
  state_.isAdjustingView = false;
  // Comes last, so loadingOlder blocks further requests until the lanes have been adjusted.
  done();
}

void SignalInsightsLoad::onTilesScrolled(double offset, bool attached) {
  // Stored before the early return, because trackOlderHistoryPull reads this offset however the
  // scroll came about.
  state_.tilesScrollOffset = offset;
  if (state_.isAdjustingView || !attached || offset > kTilesOlderEdge) return;
  // Marks the drag in progress as having asked, but only when that drag is on the tiles.
  if (state_.pull.pointer && state_.panChart == kTilesPullTarget) state_.pull.asked = true;
  loadOlderSignalInsights();
}

// Creates a lane's transform on first use, at its stored zoom but never below 1. The zoom is also
// noted as seen, so the first pan is not taken for a change of zoom.
const common::Matrix4& SignalInsightsLoad::laneTransformFor(const std::string& timeframe) {
  if (auto found = state_.laneTransforms.find(timeframe); found != state_.laneTransforms.end())
    return found->second;
  common::Matrix4 transform = common::kIdentity4;
  const double stored = mapOr(state_.laneStoredZoom, timeframe, 1);
  const double zoom = stored > 1 ? stored : 1;
  // Indexes 0, 5 and 10 are the first three diagonal entries; the last one, 15, stays 1.
  for (std::size_t axis = 0; axis < 3; ++axis) transform[axis * 5] = zoom;
  state_.laneSeenZoom[timeframe] = zoom;
  return state_.laneTransforms.emplace(timeframe, transform).first->second;
}

// Decides whether a change was a zoom, a pan away from the oldest end, or an arrival there. A zoom
// disarms the lane, a pan beyond kLaneOlderEdge arms it, and only an armed lane that comes back
// asks for history. Resting at the edge or zooming there therefore requests nothing.
void SignalInsightsLoad::onLaneTransformChanged(const std::string& timeframe,
                                                const common::Matrix4& transform) {
  state_.laneTransforms[timeframe] = transform;
  const double zoom = laneZoomOf(transform);
  const double previous = mapOr(state_.laneSeenZoom, timeframe, zoom);
  const bool zoomChanged = valuesDiffer(zoom, previous);
  // Recorded even for programmatic changes, so the user's next pan is compared with the zoom
  // actually in place.
  state_.laneSeenZoom[timeframe] = zoom;
  if (state_.isAdjustingView) return;
  if (zoomChanged) {
    state_.laneArmed[timeframe] = false;
    return;
  }
  const double x = laneTranslationX(transform);
  if (!(std::abs(x) <= kLaneOlderEdge)) {
    state_.laneArmed[timeframe] = true;
    return;
  }
  // At the oldest end: only a lane that was panned away from it asks.
  auto armed = state_.laneArmed.find(timeframe);
  if (armed == state_.laneArmed.end() || !armed->second) return;
  // Disarmed before asking, so one arrival at the edge gives one request, even if
  // loadOlderSignalInsights turns it down.
  armed->second = false;
  if (state_.pull.pointer && state_.panChart == timeframe) state_.pull.asked = true;
  loadOlderSignalInsights();
}

// The target is either kTilesPullTarget or a lane's timeframe, and it is stored only when the drag
// is accepted.
void SignalInsightsLoad::beginOlderHistoryPull(std::int64_t pointer, chart::PointerKind kind,
                                               int buttons, std::string target) {
  if (chart::beginOlderHistoryDrag(state_.pull, pointer, kind, buttons))
    state_.panChart = std::move(target);
}

// Covers a drag that starts at the oldest end, where the offset cannot move further and the scroll
// handlers may have nothing to report. Events from a pointer other than the one that began the
// drag are ignored.
void SignalInsightsLoad::trackOlderHistoryPull(std::int64_t pointer, chart::PointerKind kind,
                                               int buttons, double dx) {
  if (state_.pull.pointer != pointer || !state_.panChart) return;
  const std::string target = *state_.panChart;
  const bool tiles = target == kTilesPullTarget;
  // A lane without a transform has not been moved, so it counts as standing at its oldest end.
  double offset = 0;
  if (tiles)
    offset = state_.tilesScrollOffset;
  else if (auto found = state_.laneTransforms.find(target); found != state_.laneTransforms.end())
    offset = laneTranslationX(found->second);
  switch (chart::moveOlderHistoryDrag(state_.pull, pointer, kind, buttons, dx, offset,
                                      tiles ? kTilesOlderEdge : kLaneOlderEdge)) {
    case chart::OlderHistoryDragStep::Ended:
      return resetOlderHistoryPan();
    case chart::OlderHistoryDragStep::ReachedOlderEnd:
      // Disarmed so that a following transform change does not ask a second time for the same
      // pull.
      if (!tiles) state_.laneArmed[target] = false;
      return loadOlderSignalInsights();
    case chart::OlderHistoryDragStep::Other:
      return;
  }
}

void SignalInsightsLoad::endOlderHistoryPull(std::int64_t pointer) {
  if (state_.pull.pointer == pointer) resetOlderHistoryPan();
}

// Rebuilds each lane's transform for a plot width as its ratio times its stored zoom. A ratio of
// 1.5 with a stored zoom of 4 gives 6, then limited to between 1 and the lane's maximum.
void SignalInsightsLoad::fitSignalInsightsLanes(double plotWidth) {
  state_.isAdjustingView = true;
  for (auto& [timeframe, transform] : state_.laneTransforms) {
    const double stored = mapOr(state_.laneStoredZoom, timeframe, kDefaultStoredZoom);
    double ratio = laneZoomOf(transform) / stored;
    if (auto kept = state_.lanePendingZoomRatio.find(timeframe);
        kept != state_.lanePendingZoomRatio.end()) {
      // A ratio kept from before the last answer takes precedence and is used once; later fits
      // work from the transform itself.
      ratio = kept->second;
      state_.lanePendingZoomRatio.erase(kept);
    }
    double zoom = ratio * stored;
    // A stored zoom of 0 makes the ratio infinite and the product NaN, which clamp would let
    // through.
    if (!std::isfinite(zoom)) zoom = 1;
    // The inner max keeps the upper bound from falling below 1, since clamp is undefined when its
    // bounds cross.
    zoom = std::clamp(zoom, 1.0,
                      std::max(1.0, mapOr(state_.laneMaxZoom, timeframe, kDefaultLaneMaxZoom)));
    transform = common::horizontalZoomMatrix(plotWidth, zoom);
    state_.laneSeenZoom[timeframe] = zoom;
    state_.laneArmed[timeframe] = false;
  }
  state_.isAdjustingView = false;
  changed_.notify();
}

void SignalInsightsLoad::pickSignalInsightsWindow(std::optional<int> hours) {
  // No choice, the current window and a window outside the permitted ones all leave the state
  // alone and send no request.
  if (!hours || *hours == state_.windowHours || !isSignalInsightsWindow(*hours)) return;
  state_.windowHours = *hours;
  changed_.notify();
  saveSignalInsightsPreferences();
  loadSignalInsights();
}

void SignalInsightsLoad::pickSignalInsightsSymbol(const std::optional<std::string>& symbol) {
  if (!symbol) return;
  // Told even when the coin is the one already shown, because the linked coin may differ from this
  // card's.
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(*symbol);
  auto* shared = services_.sharedSymbol;
  if (*symbol == state_.symbol) {
    if (shared) applyIntelligenceSymbol(*shared, *symbol);
    return;
  }
  // Taken before the shared selection hears of it, so its listener finds nothing new.
  state_.symbol = *symbol;
  state_.answer = emptySignalInsightsAnswer(state_.answer);
  state_.selectedObservation.reset();
  state_.selection.reset();
  changed_.notify();
  if (shared) applyIntelligenceSymbol(*shared, *symbol);
  // Saved before the load, so the pick is kept even if the request fails.
  saveSignalInsightsPreferences();
  loadSignalInsights();
}

// Sends no request, because the choice of view is not part of signalInsightsRequest; only the zoom
// has to be put back.
void SignalInsightsLoad::pickSignalInsightsView(SignalInsightsView view) {
  if (view == state_.view) return;
  state_.view = view;
  changed_.notify();
  if (services_.restoreZoom) services_.restoreZoom();
  saveSignalInsightsPreferences();
}

void SignalInsightsLoad::toggleSignalInsightsLegend() {
  state_.showLegend = !state_.showLegend;
  changed_.notify();
  saveSignalInsightsPreferences();
}

// A row and its anchor are set or cleared together: if either is missing, both are dropped. The
// row is held by value, so it does not point into an answer that may be replaced.
void SignalInsightsLoad::selectSignalInsightsObservation(
    std::optional<json> row, std::optional<SignalInsightsSelection> anchor) {
  if (!row || !anchor) {
    row.reset();
    anchor.reset();
  }
  // Compares contents, so choosing the same observation again causes no redraw.
  if (state_.selectedObservation == row && state_.selection == anchor) return;
  state_.selectedObservation = std::move(row);
  state_.selection = std::move(anchor);
  changed_.notify();
}

}  // namespace scanner
