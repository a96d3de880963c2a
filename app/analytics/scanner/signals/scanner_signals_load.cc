#include "analytics/scanner/signals/scanner_signals_load.h"

#include <array>
#include <chrono>
#include <exception>
#include <utility>

#include "analytics/scanner/scanner_card_answers.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace scanner {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 5> kSorts = {"ALL", "BULLISH", "BEARISH", "NEUTRAL",
                                                    "MIXED"};

std::string upperTrimmed(std::string_view text) {
  return common::asciiUpper(common::trimText(text));
}

}  // namespace

std::string_view scannerSignalsChartTypeName(ScannerSignalsChartType type) {
  return type == ScannerSignalsChartType::table ? "table" : "bar";
}

ScannerSignalsSettings readScannerSignalsSettings(const platform::PreferenceStore& store,
                                                  const std::optional<std::string>& scope) {
  ScannerSignalsSettings settings;
  if (auto symbol = storedScopedText(store, scope, kScannerSignalsSymbolKey)) {
    auto upper = upperTrimmed(*symbol);
    if (!upper.empty()) settings.symbol = std::move(upper);
  }
  if (auto sort = storedScopedText(store, scope, kScannerSignalsSortKey)) {
    auto upper = upperTrimmed(*sort);
    for (auto offered : kSorts)
      if (upper == offered) settings.sort = std::move(upper);
  }
  if (auto type = storedScopedText(store, scope, kScannerSignalsChartTypeKey);
      type == "table" || type == "rows")
    settings.chartType = ScannerSignalsChartType::table;
  const auto legend = store.get(common::scopedPreferenceKey(kScannerSignalsShowLegendKey, scope));
  if (legend && legend->is_boolean()) settings.showLegend = legend->get<bool>();
  return settings;
}

core::ApiRequest scannerSignalsRequest(std::string_view symbol, std::string_view timeZone) {
  core::ApiRequest request;
  request.path = std::string(kScannerSignalsPath);
  // The server reads its parameters in this order.
  if (!symbol.empty() && symbol != "ALL") request.repeatedQuery.emplace_back("symbol", symbol);
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // Hundreds of coins with their counts: parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

json scannerSignalsAnswerFor(json answer, std::string_view asked) {
  if (!answer.is_object()) return answer;
  if (answeredSymbolOf(answer) != asked) {
    platform::releaseOffMainThread(std::exchange(answer["data"], json::array()));
    answer["last_updated"] = nullptr;
    return answer;
  }
  capAnswerRows(answer, "data", kScannerSignalsRowLimit);
  return answer;
}

std::shared_ptr<const json> emptiedScannerSignalsAnswer(const std::shared_ptr<const json>& answer) {
  if (!answer) return nullptr;
  json copy = json::object();
  if (answer->is_object())
    for (auto it = answer->begin(); it != answer->end(); ++it)
      if (it.key() != "data") copy[it.key()] = *it;
  copy["data"] = json::array();
  copy["last_updated"] = nullptr;
  return std::make_shared<const json>(std::move(copy));
}

ScannerSignalsLoad::ScannerSignalsLoad(Services services, Parameters parameters)
    : services_(std::move(services)), parameters_(std::move(parameters)) {
  start();
}

ScannerSignalsLoad::~ScannerSignalsLoad() {
  load_.begin();  // an answer still on its way is dropped
  sharedWatch_ = {};
  if (state_.loading && parameters_.onLoadingChanged) parameters_.onLoadingChanged(false);
}

void ScannerSignalsLoad::watch(cards::ScannerSymbolSelection* shared) {
  services_.sharedSymbol = shared;
  sharedWatch_ =
      shared ? shared->observe([this] { followScannerSignalsSymbol(); }) : common::Subscription{};
}

void ScannerSignalsLoad::start() {
  watch(services_.sharedSymbol);
  setScannerSignalsLoading(true);
  auto* shared = services_.sharedSymbol;
  try {
    if (services_.preferences) {
      const auto settings = readScannerSignalsSettings(*services_.preferences, services_.scope);
      state_.symbol = settings.symbol;
      state_.sort = settings.sort;
      state_.chartType = settings.chartType;
      state_.showLegend = settings.showLegend;
    }
    if (shared && !shared->symbol()) applyIntelligenceSymbol(*shared, state_.symbol);
    if (shared && shared->symbol()) state_.symbol = *shared->symbol();
  } catch (const std::exception& error) {
    common::logDebug(std::string("Error loading Scanner Signals preferences: ") + error.what());
  }
  state_.preferencesLoaded = true;
  if (auto coin = linkedCoinOverrideFor(state_.pendingLinkedCoin, state_.symbol,
                                        services_.linkedCoin, std::chrono::system_clock::now()))
    state_.symbol = std::move(*coin);
  changed_.notify();
  loadScannerSignals();
}

void ScannerSignalsLoad::setScannerSignalsLoading(bool value) {
  if (state_.loading == value) return;
  state_.loading = value;
  changed_.notify();
  if (parameters_.onLoadingChanged) parameters_.onLoadingChanged(value);
}

void ScannerSignalsLoad::loadScannerSignals() {
  const auto run = load_.begin();
  const std::string asked = state_.symbol;
  setScannerSignalsLoading(true);
  if (!services_.api.signedIn()) {
    if (load_.current(run)) setScannerSignalsLoading(false);
    return;
  }
  auto request = scannerSignalsRequest(asked, services_.api.session().fields().timeZone);
  load_.keep(
      services_.api.call(std::move(request), [this, run, asked](platform::Result<json> answer) {
        finish(run, asked, std::move(answer));
      }));
}

void ScannerSignalsLoad::finish(cards::CardLoad::Run run, const std::string& asked,
                                platform::Result<json> answer) {
  // A newer load owns the state and the flag.
  if (!load_.current(run)) return;
  if (!answer) {
    common::logDebug("Error loading scanner signals summary: " + answer.error().message);
    setScannerSignalsLoading(false);
    return;
  }
  auto* shared = services_.sharedSymbol;
  const auto answered = answeredSymbolOf(*answer);
  auto back = resolvePendingLinkedCoin(state_.pendingLinkedCoin, asked, answered,
                                       [shared](const std::string& coin) {
                                         if (shared) applyIntelligenceSymbol(*shared, coin);
                                       });
  if (back) {
    // The server did not honour the linked coin: the old coin again, not stored.
    state_.symbol = std::move(*back);
    loadScannerSignals();
    return;
  }
  state_.answer = std::make_shared<const json>(scannerSignalsAnswerFor(std::move(*answer), asked));
  changed_.notify();
  setScannerSignalsLoading(false);
}

void ScannerSignalsLoad::saveScannerSignalsPreferences() const {
  auto* store = services_.preferences;
  if (!store) return;
  const auto key = [this](std::string_view name) {
    return common::scopedPreferenceKey(name, services_.scope);
  };
  store->set(key(kScannerSignalsSymbolKey), state_.symbol);
  store->set(key(kScannerSignalsSortKey), state_.sort);
  store->set(key(kScannerSignalsChartTypeKey),
             std::string(scannerSignalsChartTypeName(state_.chartType)));
  if (!parameters_.hostShowLegend) store->set(key(kScannerSignalsShowLegendKey), state_.showLegend);
}

void ScannerSignalsLoad::applyScannerSignalsSymbol(const std::optional<std::string>& symbol) {
  if (!symbol || *symbol == state_.symbol) return;
  state_.symbol = *symbol;
  state_.answer = emptiedScannerSignalsAnswer(state_.answer);
  changed_.notify();
  // The shared selection tells this card too, which then has the coin already.
  if (services_.sharedSymbol) applyIntelligenceSymbol(*services_.sharedSymbol, *symbol);
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(*symbol);
  saveScannerSignalsPreferences();
  loadScannerSignals();
}

void ScannerSignalsLoad::applyScannerSignalsSort(const std::optional<std::string>& sort) {
  if (!sort || *sort == state_.sort) return;
  state_.sort = *sort;
  changed_.notify();
  saveScannerSignalsPreferences();
}

void ScannerSignalsLoad::applyScannerSignalsView(ScannerSignalsChartType view) {
  if (view == state_.chartType) return;
  state_.chartType = view;
  changed_.notify();
  saveScannerSignalsPreferences();
}

void ScannerSignalsLoad::toggleScannerSignalsLegend() {
  if (parameters_.onToggleLegend) {
    parameters_.onToggleLegend();
    return;
  }
  state_.showLegend = !state_.showLegend;
  changed_.notify();
  saveScannerSignalsPreferences();
}

void ScannerSignalsLoad::followScannerSignalsSymbol() {
  auto* shared = services_.sharedSymbol;
  if (!state_.preferencesLoaded || !shared || shared->disposed()) return;
  const auto& symbol = shared->symbol();
  if (!symbol || *symbol == state_.symbol) return;
  state_.symbol = *symbol;
  state_.answer = emptiedScannerSignalsAnswer(state_.answer);
  changed_.notify();
  saveScannerSignalsPreferences();
  loadScannerSignals();
}

void ScannerSignalsLoad::updateScannerSignalsCard(Parameters parameters,
                                                  cards::ScannerSymbolSelection* shared) {
  const bool newCounter = parameters.refreshGeneration != parameters_.refreshGeneration;
  parameters_ = std::move(parameters);
  if (shared != services_.sharedSymbol) {
    watch(shared);
    followScannerSignalsSymbol();
  }
  if (state_.preferencesLoaded && newCounter) loadScannerSignals();
}

}  // namespace scanner
