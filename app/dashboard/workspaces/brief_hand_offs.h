#pragma once
// The Market Brief's hand-offs: "Explore" to Market Pulse's heat map, and a segment of the brief
// opening the card that explains it on the brief's coin, with that card's stored view written
// first and the card's key generation raised, so the card is made anew and reads it. The
// hand-offs live with their dashboard: an action that reaches them after it closed does
// nothing. Main-loop thread only; the store writes to memory at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cards/linked_coin_service.h"
#include "dashboard/home_dashboard_state.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}

namespace dashboard {

inline constexpr std::string_view kScannerIntelligencePreferencesKey =
    "scanner_intelligence_preferences_v2";
inline constexpr std::chrono::seconds kExploreHold{5};

// The one way to change the scanner's stored object (device-wide), used by the hand-off and by
// the Scanner Intelligence card: read, decode (anything but an object counts as empty), change,
// store, all in one step on the main loop, so neither writer loses the other's members.
void updateScannerIntelligencePreferences(platform::PreferenceStore* store,
                                          const std::function<void(nlohmann::json&)>& change);

class BriefHandOffs {
 public:
  struct Services {
    platform::PreferenceStore* preferences = nullptr;  // none: nothing is written
    std::optional<std::string> scope;                  // the member's preference scope
    cards::LinkedCoinService* linkedCoin = nullptr;    // none: nothing is linked or held
    platform::Clock* clock = nullptr;                  // for the Explore hold
    std::function<std::string()> briefTimeframe;       // empty: "1h"
    // The Market Confirmation filter reset to a coin ("ALL" for none), from its defaults.
    std::function<void(const std::string& symbol)> resetConfirmationFilter;
  };

  BriefHandOffs(HomeDashboardState& state, Services services);

  // "Explore": Market Pulse on all coins with its heat map, the linked coin held off for 5 s.
  void openPulseHeatmap();
  // Opens the segment's card when the company offers it; an unknown segment only links the coin.
  void openBriefSegment(std::string_view segment, const std::optional<std::string>& coin);
  // Market Confirmation Insights on the map's "symbol" (all coins when empty).
  void applyConfirmationSymbol(const nlohmann::json& map);

  void writePriceOiHandOff(const std::string& coin, const std::string& timeframe);
  void writeTrendTrackerHandOff(const std::string& coin);
  void writeScannerReplayHandOff(const std::string& coin, const std::string& timeframe);
  void writePulseHeatmapView();

  // The segment action for the Brief card: a no-op once this object is gone.
  std::function<void(std::string, std::optional<std::string>)> segmentAction();
  std::function<void()> exploreAction();

 private:
  void write(std::string_view name, nlohmann::json value);
  void link(const std::string& coin);
  std::string timeframe() const;

  HomeDashboardState& state_;
  Services services_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace dashboard
