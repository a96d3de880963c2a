#include "analytics/scanner/insights/signal_insights_load.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "analytics/scanner/scanner_card_answers.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "dashboard/shared_symbol_selection.h"
#include "platform/storage/preference_store.h"

namespace scanner {
namespace {

using nlohmann::json;

}  // namespace

std::string_view signalInsightsViewName(SignalInsightsView view) {
  return view == SignalInsightsView::line ? "line" : "tiles";
}

bool isSignalInsightsWindow(std::int64_t hours) {
  return hours == 1 || hours == 4 || hours == 12 || hours == 24;
}

SignalInsightsSettings readSignalInsightsSettings(const platform::PreferenceStore& store,
                                                  const std::optional<std::string>& scope,
                                                  bool forceLineView) {
  SignalInsightsSettings settings;
  if (auto symbol = storedScopedText(store, scope, kSignalInsightsSymbolKey))
    settings.symbol = common::trimText(*symbol);
  const auto window = store.get(common::scopedPreferenceKey(kSignalInsightsWindowKey, scope));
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

std::shared_ptr<const json> keptSignalInsightsAnswer(json answer, std::string_view asked,
                                                     bool coinSelected) {
  capAnswerRows(answer, "data", kSignalInsightsRowLimit);
  const bool other = answeredSymbolOf(answer).value_or("") != asked;
  auto kept = std::make_shared<const json>(std::move(answer));
  return coinSelected && other ? emptySignalInsightsAnswer(kept) : kept;
}

SignalInsightsLoad::SignalInsightsLoad(Services services, Parameters parameters)
    : services_(std::move(services)), parameters_(std::move(parameters)) {
  start();
}

SignalInsightsLoad::~SignalInsightsLoad() {
  load_.begin();  // an answer still on its way is dropped
  sharedWatch_ = {};
  if (state_.loading && parameters_.onLoadingChanged) parameters_.onLoadingChanged(false);
}

bool SignalInsightsLoad::forceLineView() const {
  return parameters_.initialSymbol && !common::trimText(*parameters_.initialSymbol).empty();
}

void SignalInsightsLoad::watch(dashboard::ScannerSymbolSelection* shared) {
  services_.sharedSymbol = shared;
  sharedWatch_ =
      shared ? shared->observe([this] { followSignalInsightsSymbol(); }) : common::Subscription{};
}

void SignalInsightsLoad::start() {
  watch(services_.sharedSymbol);
  setSignalInsightsLoading(true);
  auto* shared = services_.sharedSymbol;
  const std::string initial =
      parameters_.initialSymbol ? common::trimText(*parameters_.initialSymbol) : std::string();
  try {
    SignalInsightsSettings settings;
    if (services_.preferences)
      settings =
          readSignalInsightsSettings(*services_.preferences, services_.scope, forceLineView());
    else if (forceLineView())
      settings.view = SignalInsightsView::line;
    state_.symbol = initial.empty() ? settings.symbol : initial;
    if (shared) {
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
  state_.initialised = true;
  if (shared && shared->detailSymbol() && *shared->detailSymbol() != state_.symbol)
    state_.symbol = *shared->detailSymbol();
  if (initial.empty())
    if (auto coin = linkedCoinOverrideFor(state_.pendingLinkedCoin, state_.symbol,
                                          services_.linkedCoin, std::chrono::system_clock::now()))
      state_.symbol = std::move(*coin);
  changed_.notify();
  loadSignalInsights();
}

void SignalInsightsLoad::setSignalInsightsLoading(bool value) {
  if (state_.loading == value) return;
  state_.loading = value;
  changed_.notify();
  if (parameters_.onLoadingChanged) parameters_.onLoadingChanged(value);
}

void SignalInsightsLoad::loadSignalInsights() {
  const auto run = load_.begin();
  const std::string asked = state_.symbol;
  setSignalInsightsLoading(true);
  if (!services_.api.signedIn()) {
    if (load_.current(run)) setSignalInsightsLoading(false);
    return;
  }
  auto request =
      signalInsightsRequest(asked, services_.api.session().fields().timeZone, state_.windowHours);
  load_.keep(
      services_.api.call(std::move(request), [this, run, asked](platform::Result<json> answer) {
        finish(run, asked, std::move(answer));
      }));
}

void SignalInsightsLoad::finish(dashboard::CardLoad::Run run, const std::string& asked,
                                platform::Result<json> answer) {
  // A newer load owns the state and the flag.
  if (!load_.current(run)) return;
  if (!answer) {
    common::logDebug("Error loading Scanner Signal Insights: " + answer.error().message);
    setSignalInsightsLoading(false);
    return;
  }
  auto* shared = services_.sharedSymbol;
  auto back = resolvePendingLinkedCoin(state_.pendingLinkedCoin, asked, answeredSymbolOf(*answer),
                                       [shared](const std::string& coin) {
                                         if (shared) applyIntelligenceSymbol(*shared, coin);
                                       });
  if (back) {
    // The server did not honour the linked coin: the old coin again.
    state_.symbol = std::move(*back);
    loadSignalInsights();
    return;
  }
  applySignalInsightsAnswer(std::move(*answer), asked);
  if (shared) seedIntelligenceSymbol(*shared, state_.symbol);
  resetOlderHistoryPan();
  state_.zoomRestoring = true;
  changed_.notify();
  if (services_.restoreZoom) services_.restoreZoom();
  state_.zoomRestoring = false;
  saveSignalInsightsPreferences();
  setSignalInsightsLoading(false);
}

void SignalInsightsLoad::applySignalInsightsAnswer(json answer, const std::string& asked) {
  const std::string returned = answeredSymbolOf(answer).value_or("");
  auto* shared = services_.sharedSymbol;
  const bool hasDetail = shared && shared->detailSymbol();
  auto kept = keptSignalInsightsAnswer(std::move(answer), asked, hasDetail);
  state_.answer = kept;
  if (!hasDetail) state_.symbol = returned;
  const json& more = common::memberOrNull(*kept, "has_more_history");
  state_.hasMoreHistory = more.is_boolean() && more.get<bool>();
  // The zoom each chart had, to be put back once the new rows are drawn.
  state_.zoomToRestore.clear();
  for (const auto& chart : state_.zoomCharts) {
    const auto current = state_.currentZoom.find(chart);
    const auto smallest = state_.smallestZoom.find(chart);
    const double floor = smallest != state_.smallestZoom.end() ? smallest->second : 1.0;
    state_.zoomToRestore[chart] =
        std::max(current != state_.currentZoom.end() ? current->second : floor, floor);
  }
  state_.largestZoom.clear();
  state_.smallestZoom.clear();
  state_.currentZoom.clear();
  state_.zoomedByMember.clear();
  state_.selection.reset();
  const json& window = common::memberOrNull(*kept, "window_hours");
  if (window.is_number()) {
    const double hours = window.get<double>();
    if (hours == static_cast<double>(static_cast<std::int64_t>(hours)) &&
        isSignalInsightsWindow(static_cast<std::int64_t>(hours)))
      state_.windowHours = static_cast<int>(hours);
  }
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
  state_.panPointer.reset();
  state_.panChart.reset();
  state_.panDistance = 0;
  state_.panTriggered = false;
}

void SignalInsightsLoad::followSignalInsightsSymbol() {
  auto* shared = services_.sharedSymbol;
  if (!state_.initialised || !shared || shared->disposed()) return;
  const auto& detail = shared->detailSymbol();
  if (!detail || *detail == state_.symbol) return;
  state_.symbol = *detail;
  state_.answer = emptySignalInsightsAnswer(state_.answer);
  state_.selection.reset();
  changed_.notify();
  saveSignalInsightsPreferences();
  loadSignalInsights();
}

void SignalInsightsLoad::updateSignalInsightsCard(Parameters parameters,
                                                  dashboard::ScannerSymbolSelection* shared) {
  const auto trimmed = [](const std::optional<std::string>& symbol) {
    return symbol ? common::trimText(*symbol) : std::string();
  };
  const bool newCounter = parameters.refreshGeneration != parameters_.refreshGeneration;
  const std::string before = trimmed(parameters_.initialSymbol);
  parameters_ = std::move(parameters);
  if (shared != services_.sharedSymbol) {
    watch(shared);
    followSignalInsightsSymbol();
  }
  if (const std::string initial = trimmed(parameters_.initialSymbol);
      !initial.empty() && initial != before) {
    if (forceLineView()) state_.view = SignalInsightsView::line;
    changed_.notify();
    saveSignalInsightsPreferences();
  }
  if (state_.initialised && newCounter) loadSignalInsights();
}

}  // namespace scanner
