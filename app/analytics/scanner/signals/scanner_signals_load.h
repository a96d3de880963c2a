#pragma once
// The Scanner Signals card's state and its load: per coin, how many recent scanner signals were
// bullish, bearish or neutral, for one coin or for all coins, kept on a worker as the views read
// it. The card's load cycle lets only the newest load write: an older answer arriving last is
// dropped, the loading flag follows the newest load and a failure keeps the answer held. An
// answer for another coin than the one asked for keeps its other keys but shows no rows. The coin,
// sort, view and legend are the member's scoped preferences; the legend is the host's when it keeps
// one. Main-loop thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/pending_linked_coin.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
class ScannerSymbolSelection;
}  // namespace cards

namespace scanner {

inline constexpr std::string_view kScannerSignalsPath = "/dashboard/scanner-signals-summary";
inline constexpr std::string_view kScannerSignalsSymbolKey = "dashboard_scanner_signals_symbol";
inline constexpr std::string_view kScannerSignalsSortKey = "dashboard_scanner_signals_sort";
inline constexpr std::string_view kScannerSignalsChartTypeKey =
    "dashboard_scanner_signals_chart_type";
inline constexpr std::string_view kScannerSignalsShowLegendKey =
    "dashboard_scanner_signals_show_legend";
// Rows of an answer past this many are dropped: the card draws one bar per coin.
inline constexpr std::size_t kScannerSignalsRowLimit = 10000;

enum class ScannerSignalsChartType { bar, table };
std::string_view scannerSignalsChartTypeName(ScannerSignalsChartType type);

struct ScannerSignalsCardState : cards::CardStatus {
  std::shared_ptr<const nlohmann::json> answer;  // the last applied answer, none before one
  bool preferencesLoaded = false;
  std::string symbol = "ALL";  // "ALL" or a coin such as "BTC/USDT"
  PendingLinkedCoin pendingLinkedCoin;
  std::string sort = "ALL";  // ALL, BULLISH, BEARISH, NEUTRAL or MIXED
  ScannerSignalsChartType chartType = ScannerSignalsChartType::bar;
  bool showLegend = true;
};

// The stored settings: the coin trimmed and upper-cased ("ALL" when missing or empty), the sort
// trimmed and upper-cased when it is one the card offers, the table for "table" or "rows".
struct ScannerSignalsSettings {
  std::string symbol = "ALL";
  std::string sort = "ALL";
  ScannerSignalsChartType chartType = ScannerSignalsChartType::bar;
  bool showLegend = true;
  bool operator==(const ScannerSignalsSettings&) const = default;
};
ScannerSignalsSettings readScannerSignalsSettings(platform::PreferenceStore& store,
                                                  const std::optional<std::string>& scope);

// symbol (not for "ALL" or empty), then timezone (when not empty); decoded off the main loop.
core::ApiRequest scannerSignalsRequest(std::string_view symbol, std::string_view timeZone);

// The answer as the card keeps it: at most kScannerSignalsRowLimit rows; for another coin than
// `asked`, `data` empty and `last_updated` null.
nlohmann::json scannerSignalsAnswerFor(nlohmann::json answer, std::string_view asked);
// A copy without rows and update time (none for none).
std::shared_ptr<const nlohmann::json> emptiedScannerSignalsAnswer(
    const std::shared_ptr<const nlohmann::json>& answer);

class ScannerSignalsLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope{};                // the member's preference scope
    cards::ScannerSymbolSelection* sharedSymbol = nullptr;
    cards::LinkedCoinService* linkedCoin = nullptr;
  };
  // What the host gives and may change when it rebuilds the card.
  struct Parameters {
    int refreshGeneration = 0;
    // Also told false when the card goes with a load running.
    std::function<void(bool)> onLoadingChanged{};
    std::optional<bool> hostShowLegend{};    // the host shows and stores the legend itself
    std::function<void()> onToggleLegend{};  // the legend button calls it instead
  };

  // The card's start: follows the shared selection, reads the stored settings (the dashboard
  // restored the selection before any card was made), takes the shared or the linked coin,
  // and loads.
  ScannerSignalsLoad(Services services, Parameters parameters);
  ~ScannerSignalsLoad();
  ScannerSignalsLoad(const ScannerSignalsLoad&) = delete;
  ScannerSignalsLoad& operator=(const ScannerSignalsLoad&) = delete;

  const ScannerSignalsCardState& state() const { return state_; }
  const Parameters& parameters() const { return parameters_; }

  void loadScannerSignals();
  // The controls: a coin asks again (the rows go at once); sort and view only order and draw.
  // A missing value, or the one in force, changes nothing.
  void applyScannerSignalsSymbol(const std::optional<std::string>& symbol);
  void applyScannerSignalsSort(const std::optional<std::string>& sort);
  void applyScannerSignalsView(ScannerSignalsChartType view);
  void toggleScannerSignalsLegend();
  // The host's legend flag when it keeps one, else the card's.
  bool effectiveShowLegend() const {
    return parameters_.hostShowLegend.value_or(state_.showLegend);
  }
  // The four keys in order (three when the host keeps the legend).
  void saveScannerSignalsPreferences() const;
  // The host rebuilt the card: another selection is followed (and its coin taken), a new
  // counter loads once the settings are read.
  void updateScannerSignalsCard(Parameters parameters, cards::ScannerSymbolSelection* shared);

  // Called after every change the card draws.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void start();
  void followScannerSignalsSymbol();
  void apply(const std::string& asked, std::shared_ptr<const nlohmann::json> answer);
  void watch(cards::ScannerSymbolSelection* shared);

  Services services_;
  Parameters parameters_;
  ScannerSignalsCardState state_;
  common::ChangeNotifier changed_;
  common::Subscription sharedWatch_;
  cards::LoadCycle cycle_;  // last: dropping it silences the running calls
};

}  // namespace scanner
