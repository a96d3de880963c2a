/*
 * Runs the card from stored settings to shown rows. At start the settings, the shared selection
 * and the linked coin settle on one coin, and loadScannerSignals asks for it; the answer is
 * checked and trimmed during decoding, then apply stores it or goes back to the earlier coin. User
 * actions and selection changes follow one pattern: change state_, notify, save, and load again
 * only if the coin changed. state_ is written before others are told, which is what stops a change
 * from echoing back as a second load.
 */
#include "analytics/scanner/signals/scanner_signals_load.h"

#include <glib.h>

#include <array>
#include <chrono>
#include <exception>
#include <utility>

#include "analytics/scanner/scanner_card_answers.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "cards/stored_settings.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "core/session/session_state.h"
#include "platform/json_worker.h"

namespace scanner {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 5> kSorts = {"ALL", "BULLISH", "BEARISH", "NEUTRAL",
                                                    "MIXED"};

std::string upperTrimmed(std::string_view text) {
  return common::asciiUpper(common::trimText(text));
}

// The settings as they are stored: the texts as the member left them, the view by its name.
struct StoredForm {
  std::string symbol, sort, chartType;
  bool showLegend = true;
};

// Reading and writing share this one list, so both use the same keys in the same order. The
// settings work on the fields of `form`, which must outlive them. Passing data() as a C string
// works because the key constants view whole literals.
cards::StoredSettings storedSettings(platform::PreferenceStore* store,
                                     const std::optional<std::string>& scope, StoredForm& form,
                                     bool withLegend) {
  cards::StoredSettings settings(store, scope, "Scanner Signals");
  settings.text(kScannerSignalsSymbolKey.data(), form.symbol)
      .text(kScannerSignalsSortKey.data(), form.sort)
      .text(kScannerSignalsChartTypeKey.data(), form.chartType);
  if (withLegend) settings.flag(kScannerSignalsShowLegendKey.data(), form.showLegend);
  return settings;
}

}  // namespace

std::string_view scannerSignalsChartTypeName(ScannerSignalsChartType type) {
  return type == ScannerSignalsChartType::table ? "table" : "bar";
}

ScannerSignalsSettings readScannerSignalsSettings(platform::PreferenceStore& store,
                                                  const std::optional<std::string>& scope) {
  StoredForm form;
  storedSettings(&store, scope, form, true).read();
  ScannerSignalsSettings settings;
  // A stored " btc/usdt " becomes "BTC/USDT"; blank text leaves the default "ALL".
  if (auto upper = upperTrimmed(form.symbol); !upper.empty()) settings.symbol = std::move(upper);
  // " mixed " is accepted as MIXED, while a word outside kSorts matches nothing and the default
  // "ALL" stays.
  auto sort = upperTrimmed(form.sort);
  for (auto offered : kSorts)
    if (sort == offered) settings.sort = std::move(sort);
  // Compared exactly, without trimming or upper-casing. "rows" is accepted on reading only: the
  // next save writes "table".
  if (form.chartType == "table" || form.chartType == "rows")
    settings.chartType = ScannerSignalsChartType::table;
  settings.showLegend = form.showLegend;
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
  // An answer that names no coin counts as a mismatch too, since none differs from any text. The
  // comparison is exact, so a request for all coins keeps its rows only if the answer says "ALL".
  if (answeredSymbolOf(answer) != asked) {
    // On a worker the rows are freed where they are.
    json rows = std::exchange(answer["data"], json::array());
    if (g_main_context_is_owner(g_main_context_default()))
      platform::releaseOffMainThread(std::move(rows));
    answer["last_updated"] = nullptr;
    return answer;
  }
  capAnswerRows(answer, "data", kScannerSignalsRowLimit);
  return answer;
}

// The held answer is const and shared with whoever is reading it, so it is replaced by a new
// object. Skipping `data` in the loop avoids copying up to thousands of rows just to drop them.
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

// cycle_ is given state_ and callbacks that use parameters_ and changed_, so all three must be
// declared before it. The host's callback is looked up at each call, so one replaced by
// updateScannerSignalsCard takes effect at once. The first load starts inside the constructor,
// before anyone can observe the card.
ScannerSignalsLoad::ScannerSignalsLoad(Services services, Parameters parameters)
    : services_(std::move(services)),
      parameters_(std::move(parameters)),
      cycle_(services_.api, state_, "scanner signals summary",
             {.loadingChanged =
                  [this](bool on) {
                    if (parameters_.onLoadingChanged) parameters_.onLoadingChanged(on);
                  },
              .changed = [this] { changed_.notify(); }},
             parameters_.refreshGeneration) {
  start();
}

ScannerSignalsLoad::~ScannerSignalsLoad() {
  // Dropped first, so that a selection change set off while the cycle stops cannot start a new
  // load.
  sharedWatch_ = {};
  cycle_.stop();  // an answer still on its way is dropped, and the host told the card is idle
}

// Assigning the new subscription ends the old one, so the card follows one selection at a time;
// null leaves it following none.
void ScannerSignalsLoad::watch(cards::ScannerSymbolSelection* shared) {
  services_.sharedSymbol = shared;
  sharedWatch_ =
      shared ? shared->observe([this] { followScannerSignalsSymbol(); }) : common::Subscription{};
}

void ScannerSignalsLoad::start() {
  // Subscribed while preferencesLoaded is still false, so the card's own write to the selection
  // below comes back to followScannerSignalsSymbol and is ignored there.
  watch(services_.sharedSymbol);
  auto* shared = services_.sharedSymbol;
  try {
    if (services_.preferences) {
      const auto settings = readScannerSignalsSettings(*services_.preferences, services_.scope);
      state_.symbol = settings.symbol;
      state_.sort = settings.sort;
      state_.chartType = settings.chartType;
      state_.showLegend = settings.showLegend;
    }
    // A selection without a coin is given the stored one; one that already has a coin wins over
    // the stored one. The second check reads the selection afresh, so a value just written is
    // picked up as the selection holds it.
    if (shared && !shared->symbol()) applyIntelligenceSymbol(*shared, state_.symbol);
    if (shared && shared->symbol()) state_.symbol = *shared->symbol();
  } catch (const std::exception& error) {
    common::logDebug(std::string("Error loading Scanner Signals preferences: ") + error.what());
  }
  // Set even when reading failed: the card then runs on its defaults and still follows the
  // selection.
  state_.preferencesLoaded = true;
  // Comes last, so a linked coin overrides both the stored and the shared one. It is not saved
  // here; the record keeps what is needed to return.
  if (auto coin = linkedCoinOverrideFor(state_.pendingLinkedCoin, state_.symbol,
                                        services_.linkedCoin, std::chrono::system_clock::now()))
    state_.symbol = std::move(*coin);
  changed_.notify();
  loadScannerSignals();
}

void ScannerSignalsLoad::loadScannerSignals() {
  // A copy, because state_.symbol may change while the request runs and the answer must be judged
  // against the coin it was asked for. The decoding step captures only this copy and no `this`, as
  // it runs off the main thread.
  const std::string asked = state_.symbol;
  cycle_.fetch<std::shared_ptr<const json>>(
      scannerSignalsRequest(asked, cycle_.api().session().fields().timeZone),
      [asked](json&& answer) {
        return platform::shareReleasedOffMainThread(
            scannerSignalsAnswerFor(std::move(answer), asked));
      },
      [this, asked](std::shared_ptr<const json> answer) { apply(asked, std::move(answer)); });
}

void ScannerSignalsLoad::apply(const std::string& asked, std::shared_ptr<const json> answer) {
  auto* shared = services_.sharedSymbol;
  // Passes the coin asked for and the coin answered; a returned value is the coin to go back to.
  // In that case this answer is not stored.
  auto back =
      chart::linkedCoinSwitchCheck(state_.pendingLinkedCoin, asked, answeredSymbolOf(*answer),
                                   [shared](const std::string& coin) {
                                     if (shared) applyIntelligenceSymbol(*shared, coin);
                                   });
  if (back) {
    // The server did not honour the linked coin: the old coin again, not stored. The new load is
    // the newest, so this one's end is not told.
    state_.symbol = std::move(*back);
    loadScannerSignals();
    return;
  }
  state_.answer = std::move(answer);
}

void ScannerSignalsLoad::saveScannerSignalsPreferences() const {
  StoredForm form{state_.symbol, state_.sort,
                  std::string(scannerSignalsChartTypeName(state_.chartType)), state_.showLegend};
  // Tests whether the host supplied a flag, not its value: a host that hides the legend with false
  // still owns it, and the card's stored legend is left as it was.
  storedSettings(services_.preferences, services_.scope, form, !parameters_.hostShowLegend).write();
}

void ScannerSignalsLoad::applyScannerSignalsSymbol(const std::optional<std::string>& symbol) {
  if (!symbol || *symbol == state_.symbol) return;
  // Going from "ALL" to "BTC/USDT" empties the rows before anything is drawn, so the old rows do
  // not appear under the new coin's name while its load runs.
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
  // Decided by the callback alone, not by hostShowLegend. When the host handles the click, the
  // card's own flag is neither flipped nor saved.
  if (parameters_.onToggleLegend) {
    parameters_.onToggleLegend();
    return;
  }
  state_.showLegend = !state_.showLegend;
  changed_.notify();
  saveScannerSignalsPreferences();
}

// Takes the coin from the selection without writing back to it or to the linked-coin service,
// unlike applyScannerSignalsSymbol. A selection without a coin leaves the present one in place.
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
  // Replaced first, so a load started below already reports to the new host callbacks and saves by
  // the new legend rule.
  parameters_ = std::move(parameters);
  if (shared != services_.sharedSymbol) {
    watch(shared);
    followScannerSignalsSymbol();
  }
  cycle_.setRefreshGeneration(parameters_.refreshGeneration, [this] { loadScannerSignals(); });
}

}  // namespace scanner
