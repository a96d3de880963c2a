#pragma once
// The Scanner Intelligence card without its widgets: the state, the one request that feeds six
// of its seven views, the loads (through the card kit's load cycle: only the newest writes; a
// load equal to the one in flight joins it), the stored settings, the following of the scanner
// family's shared coin, the silent refresh about every 73 s (paused while the member is away) and
// what the toolbar, the views and the embedded breakout feed ask of it. Every change of the state
// is told through observe(). Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/intelligence_index.h"
#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
class ScannerSymbolSelection;
}  // namespace cards

namespace scanner {

inline constexpr std::string_view kScannerIntelligencePath = "/dashboard/scanner-intelligence";
inline constexpr std::chrono::seconds kScannerIntelligenceRefreshPeriod{73};
inline constexpr std::chrono::milliseconds kScannerIntelligenceResumeDelay{900};
inline constexpr double kRotationNearEndPixels = 44;

// The request of one load: window_hours, symbol, timeframe, view, timezone, in that order;
// symbol "ALL" for the outcomes and confluence views.
core::ApiRequest scannerIntelligenceRequest(const ScannerIntelligenceCardState& state,
                                            const std::string& timeZone);

// Every list of the answer cut to kIntelligenceRowLimit rows, the rotation to kRotationCellLimit
// cells (on the main loop the rest is freed on a worker).
void cutIntelligenceLists(nlohmann::json& answer);

// What the host gives the card.
struct ScannerIntelligenceHost {
  cards::ScannerSymbolSelection* sharedSymbol = nullptr;
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged{};  // none on the full-screen page
  std::function<void()> onOpenFullScreen{};      // none: no "Open full screen"
  bool framed = false;                           // the full-screen page: no header row
};

// The leaderboard's stored filters, as the filter sheet edits them.
struct LeaderFilters {
  std::string direction = "ALL";
  std::string event = "ALL";
  double minimumConfidence = 0.0;
  std::string leaderSort = "opportunity";
  int leaderLimit = 12;
  friend bool operator==(const LeaderFilters&, const LeaderFilters&) = default;
};

// The rotation list's scroll position, given by the rotation view while it is shown.
struct RotationScroll {
  // Maximum extent minus offset; none while the list has no position.
  std::function<std::optional<double>()> distanceToEnd;
  std::function<void()> jumpToEnd;
};

class ScannerIntelligenceCard {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    cards::LinkedCoinService* linkedCoin = nullptr;    // none: nothing linked or followed
    std::function<double()> random{};  // the timer's spread; GLib's generator when empty
  };

  ScannerIntelligenceCard(Services services, ScannerIntelligenceHost host);
  // disposeScannerIntelligenceCard: answers on their way are dropped, listeners and timers go.
  ~ScannerIntelligenceCard();
  ScannerIntelligenceCard(const ScannerIntelligenceCard&) = delete;
  ScannerIntelligenceCard& operator=(const ScannerIntelligenceCard&) = delete;

  const ScannerIntelligenceCardState& state() const { return state_; }
  const ScannerIntelligenceHost& host() const { return host_; }
  const core::SessionApi& api() const { return services_.api; }
  platform::Clock& clock() const { return services_.clock; }
  cards::LinkedCoinService* linkedCoin() const { return services_.linkedCoin; }
  // An administrator or sub-administrator is signed in (the Breakout Lifecycle view).
  bool isAdministrator() const;
  bool timerRunning() const;
  std::chrono::milliseconds timerPeriod() const;

  // Once, when the card is first shown: follows the shared coin and the foreground, reads the
  // stored settings, loads and starts the refresh timer.
  void initScannerIntelligenceCard();
  // Starts a load, or joins the one in flight with the same key; `done` runs when it ends
  // (at once in the recentBreakouts view).
  void loadScannerIntelligence(bool silent = false, std::function<void()> done = {});
  void saveScannerIntelligencePreferences();
  // The host rebuilt the card: another selection is followed, a new counter reloads.
  void updateScannerIntelligenceCard(ScannerIntelligenceHost host);
  // Signal Replay of a coin (a row's tap; the feed gives the event "CONFIRMED", a confluence
  // card its timeframe, taken in the same load).
  void openReplayForCoin(const std::string& coin, std::optional<std::string> event = {},
                         std::optional<std::string> timeframe = {});

  // The toolbar.
  void chooseView(IntelligenceView view);
  void chooseSymbol(const std::string& coin);  // a coin or "ALL"
  void chooseWindow(int hours);
  void chooseTimeframe(std::optional<std::string> timeframe);
  // The timeframes and coins the answer offers (textList of its lists).
  std::vector<std::string> availableTimeframes() const;
  std::vector<std::string> availableSymbols() const;

  // The embedded breakout feed's choices: no load.
  void onSymbolChanged(const std::string& coin);
  void onTimeframeChanged(const std::string& timeframe);

  // The filter sheet: the stored filters at once, then a save; no request.
  LeaderFilters leaderFilters() const;
  void setLeaderFilters(const LeaderFilters& filters);
  // A funnel stage's tap: the Summary of every coin that reached the stage, reloaded.
  void openLeadersForStage(const std::string& event);
  // Not stored.
  void setLeaderSide(std::string side);
  void setConfluenceDirection(std::string direction);
  void setChartSelection(std::optional<ChartSelection> selection);
  // Stored.
  void setShowLegend(bool show);
  void setExportingImage(bool exporting);

  // The rotation view while it is shown (empty functions when it goes).
  void setRotationScroll(RotationScroll scroll);
  bool isRotationNearEnd() const;
  void scrollRotationToEnd();

  // Told after every change of the state.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  struct Load;
  void startLoad(bool silent);
  void apply(bool silent, const std::optional<std::string>& symbolAtStart, bool nearEnd,
             std::shared_ptr<IntelligenceAnswer> answer);
  // The load is no longer joined: one with the same key asks anew.
  void settle(const std::shared_ptr<Load>& load);
  void complete(const std::shared_ptr<Load>& load);
  void followScannerSymbolSelection();
  bool adoptTimeframeForWindow(const std::vector<std::string>& available);
  void readScannerIntelligencePreferences();
  void restartRefreshTimer();
  void onForeground();
  void changed();

  Services services_;
  ScannerIntelligenceHost host_;
  ScannerIntelligenceCardState state_;
  bool started_ = false;
  bool disposed_ = false;
  cards::CardLoad::Run adoptionReload_ = 0;  // the reload a timeframe adoption started
  std::shared_ptr<Load> inFlight_;
  RotationScroll rotationScroll_;
  common::Subscription selectionWatch_;
  common::Subscription foregroundWatch_;
  platform::Timer resume_;
  platform::Timer scrollLater_;
  common::ChangeNotifier changed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
  cards::LoadCycle cycle_;                    // after the host and the state its hooks reach
  std::optional<cards::RefreshTimer> timer_;  // last: its ticks reach the members above
};

}  // namespace scanner
