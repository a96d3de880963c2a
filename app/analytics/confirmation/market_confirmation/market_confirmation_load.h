#pragma once
// The Market Confirmation card's state and its loads, through the card's load cycle: only the
// newest load changes the state, so an older answer arriving last is dropped, and the answer is
// taken apart once on a worker. The host's loading callback is told true when the first normal load
// starts and false when the last running one ends (dropped ones included), so its spinner never
// sticks. A silent refresh runs every 67 s (spread once by ±20 %); while the member is away the
// timer stops, and 300 ms after the window is back one silent load runs and the timer starts again.
// The filters, the sort, the view and the summary side only act on the answer held: only the
// minimum confirmations is sent. The legend flag and the view are the member's stored preferences.
// Main-loop thread only.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "analytics/confirmation/confirmation_selection.h"
#include "analytics/confirmation/market_confirmation/confirmation_data.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
class SharedSymbolSelection;
}  // namespace cards

namespace confirmation {

inline constexpr std::chrono::seconds kConfirmationRefreshPeriod{67};
inline constexpr std::chrono::milliseconds kConfirmationResumeDelay{300};
inline constexpr std::string_view kConfirmationPath = "/dashboard/market-confirmation-summary";
inline constexpr std::string_view kConfirmationLegendKey =
    "dashboard_market_confirmation_show_legend";
inline constexpr std::string_view kConfirmationViewKey = "dashboard_market_confirmation_view";

// `loading` is set from the start: the card shows its loading body until the first answer.
struct MarketConfirmationCardState : cards::CardStatus {
  MarketConfirmationCardState() { loading = true; }
  std::string directionFilter = "ALL";
  std::string statusFilter = "ALL";
  std::string symbol = "ALL";
  int minConfirmations = kDefaultMinConfirmations;
  MarketConfirmationSort sort = MarketConfirmationSort::Symbol;
  MarketConfirmationView view = MarketConfirmationView::Summary;
  std::string summarySide = "BULLISH";
  bool showLegend = true;
  std::optional<ConfirmationAnswer> answer{};
  bool refreshing = false;
  std::optional<platform::Failure> error{};  // the last failure, shown through the localiser
};

// The request of one load: min_confirmations, limit 1000 and (when not empty) timezone, in
// that order; the answer decoded off the main loop.
core::ApiRequest marketConfirmationRequest(int minConfirmations, const std::string& timeZone);

class MarketConfirmationLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope{};                // the member's preference scope
    cards::SharedSymbolSelection* sharedSymbol = nullptr;
    cards::LinkedCoinService* linkedCoin = nullptr;  // a picked coin is linked across cards
    // Also told false when the card goes with normal loads still running: it must be safe to
    // call while the host takes the card down.
    std::function<void(bool)> onLoadingChanged{};
    std::function<double()> random{};  // the timer's spread; GLib's generator when empty
  };

  // Reads the configuration and the stored preferences and starts the timer. The first load
  // is the host's to start (after the card's first frame): start().
  MarketConfirmationLoad(Services services, const MarketConfirmationConfig& config);
  ~MarketConfirmationLoad();
  MarketConfirmationLoad(const MarketConfirmationLoad&) = delete;
  MarketConfirmationLoad& operator=(const MarketConfirmationLoad&) = delete;

  const MarketConfirmationCardState& state() const { return state_; }
  // The card's current settings, for its "Open full screen".
  MarketConfirmationConfig snapshot() const;
  bool timerRunning() const { return timer_.has_value(); }
  std::chrono::milliseconds timerPeriod() const;

  // The first normal load (once).
  void start();
  void load(bool silent = false);
  // The host's reload counter: a new value loads.
  void setRefreshGeneration(int generation);
  // The host gave another shared selection: follow it and take its coin.
  void setSharedSymbol(cards::SharedSymbolSelection* selection, const std::string& configSymbol);

  // Filter changes; only a different minimum reloads.
  void setMinConfirmations(int minimum);
  void setDirectionFilter(std::string direction);
  void setStatusFilter(std::string status);
  // The member picked a coin: normalised when the card has a shared selection, handed to it
  // and to the linked coin; no reload (the coin only filters the answer held). False when
  // nothing changed (an empty text, the coin already shown).
  bool selectSymbol(const std::string& symbol);
  // The coin without telling anyone (the shared selection's own change).
  void setSymbol(std::string symbol);
  void setSort(MarketConfirmationSort sort);
  // Stored.
  void setView(MarketConfirmationView view);
  void setShowLegend(bool show);
  void setSummarySide(std::string side);
  // A summary row's tap: Candidates of that coin on that side, all statuses; the coin is
  // picked as by selectSymbol, the view stored.
  void openSummaryEntry(const std::string& symbol, const std::string& side);

  // Called after every change the card draws.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void onForeground();
  void restartTimer();
  void readPreferences(bool configFixesView);
  void useShared(cards::SharedSymbolSelection* selection, const std::string& configSymbol);
  std::string key(std::string_view name) const;

  Services services_;
  MarketConfirmationCardState state_;
  bool started_ = false;
  common::Subscription foregroundWatch_;
  platform::Timer resume_;
  common::ChangeNotifier changed_;
  ConfirmationCardSymbol cardSymbol_;  // state_.symbol mirrors it
  cards::LoadCycle cycle_;
  std::optional<cards::RefreshTimer> timer_;  // last: its ticks reach the members above
};

}  // namespace confirmation
