#pragma once
// The Market Pulse card's state and its load: one answer covering every coin of the last two
// hours, asked for through the dashboard's session-bound request (the one the Market Brief's
// load uses too), and the card's four stored view settings under the member's scoped keys.
// Its load cycle runs in arrival order: answers apply in the order they arrive, the last one
// winning (each is read into typed rows on a worker first, which may take longer for one than
// another without changing that order); the calls are owned by the cycle, so a card that is
// gone gets none. A failure only goes to the debug log (the card shows no error text) and the
// answer already shown stays. Without a token nothing is sent. The loading flag stays on while
// any load runs. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/pulse/pulse_facts.h"
#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
class SharedSymbolSelection;
}  // namespace cards

namespace confirmation {

inline constexpr char kPulseSymbolKey[] = "dashboard_market_pulse_symbol";
inline constexpr char kPulseAlignmentKey[] = "dashboard_market_pulse_alignment";
inline constexpr char kPulseShowLegendKey[] = "dashboard_market_pulse_show_legend";
inline constexpr char kPulseViewKey[] = "dashboard_market_pulse_view";
inline constexpr std::string_view kPulseSummaryView = "summary";
inline constexpr std::string_view kPulseHeatmapView = "heatmap";
inline constexpr std::string_view kPulseAllCoins = "ALL";

// The stored view settings (the summary side is never stored).
struct MarketPulseSettings {
  std::string coin{kPulseAllCoins};       // "ALL" or a coin such as BTC
  std::string alignment{kPulseAllCoins};  // as stored
  std::string view{kPulseSummaryView};    // "summary" or "heatmap"
  bool legendShown = true;
  bool operator==(const MarketPulseSettings&) const = default;
};

// The shared selection's coin: none without a value, "ALL" for "ALL", else the coin of it.
std::optional<std::string> sharedPulseCoin(const std::optional<std::string>& shared);

// The stored settings under `scope` (defaults without a store); the shared coin, when there is
// one, wins over the stored one. A stored view other than exactly "heatmap" is the summary.
MarketPulseSettings readMarketPulseSettings(platform::PreferenceStore* store,
                                            const std::optional<std::string>& scope,
                                            const std::optional<std::string>& sharedSymbol);
void writeMarketPulseSettings(platform::PreferenceStore* store,
                              const std::optional<std::string>& scope,
                              const MarketPulseSettings& settings);

// The request of one load: every coin of the last two hours, in the member's zone.
core::ApiRequest marketPulseRequest(std::string_view timeZone);

// An answer as a worker reads it once: its typed rows, which every view and text builder reads.
std::shared_ptr<const PulseRows> readMarketPulseAnswer(nlohmann::json&& answer);

class MarketPulseCardState {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope;                  // the member's preference scope
    cards::SharedSymbolSelection* sharedSymbol = nullptr;
    cards::LinkedCoinService* linkedCoin = nullptr;
  };

  // Starts the card: follows the shared selection, reads the settings (after the dashboard has
  // restored the selection), offers the coin to an unset selection, and loads.
  MarketPulseCardState(Services services, int refreshGeneration,
                       std::function<void(bool)> onLoadingChanged = {});
  ~MarketPulseCardState();
  MarketPulseCardState(const MarketPulseCardState&) = delete;
  MarketPulseCardState& operator=(const MarketPulseCardState&) = delete;

  // The shown answer's rows, read on a worker when it arrived (none before).
  const PulseRows* rows() const { return rows_.get(); }
  PulseAnswerFacts answerFacts() const { return rows_ ? rows_->readings : nullptr; }
  // The heat map's index of the shown rows (of none before the first answer).
  PulseHeatmapIndex heatmapIndex() const;
  bool loading() const { return status_.loading; }
  const MarketPulseSettings& settings() const { return settings_; }
  const std::string& coin() const { return settings_.coin; }
  const std::string& alignment() const { return settings_.alignment; }
  const std::string& view() const { return settings_.view; }
  bool legendShown() const { return settings_.legendShown; }
  const std::string& summarySide() const { return summarySide_; }

  // One load cycle (the Refresh action).
  void loadMarketPulse();
  // The host's counter of a rebuilt card: a new value loads once.
  void setRefreshGeneration(int generation);
  // The host's loading receiver (none on the full-screen page).
  void setOnLoadingChanged(std::function<void(bool)> onLoadingChanged);

  // A coin from the selector, a coin card's title, an all-coins tile or a summary row: shared,
  // linked (a coin, not "ALL") and stored. The same coin changes nothing.
  void selectPulseCoin(const std::string& coin);
  // Stored when it changes.
  void setPulseAlignment(const std::string& value);
  // A chip's tap: the filter, then the settings stored once more even when nothing changed.
  void tapPulseAlignment(const std::string& value);
  void setPulseView(const std::string& view);
  void setPulseLegendShown(bool shown);
  // Not stored.
  void setPulseSummarySide(const std::string& side);
  // A summary row's tap: the heat map on all alignments, the row's coin selected, stored.
  void openSummaryRow(const std::string& symbol);

  void saveMarketPulsePreferences() const;

  // Called after every change the card draws.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void followSharedPulseSymbol();

  Services services_;
  std::function<void(bool)> onLoadingChanged_;
  cards::CardStatus status_;
  std::shared_ptr<const PulseRows> rows_;
  bool writingShared_ = false;  // our own write to the shared selection is no change
  MarketPulseSettings settings_;
  std::string summarySide_ = "BULLISH";
  common::ChangeNotifier changed_;
  common::Subscription sharedWatch_;
  cards::LoadCycle cycle_;  // last: dropping it silences the running calls
};

}  // namespace confirmation
