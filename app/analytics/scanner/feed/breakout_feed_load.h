#pragma once
// The breakout lifecycle feed's state and its load. The feed lives inside Scanner Intelligence:
// it takes that card's coin and timeframe, keeps its own window, direction, minimum timeframe
// and lifecycle status under the member's scoped keys, and asks for the episodes of those
// filters, read on a worker. The feed's load cycle applies only the newest load's answer, so an
// answer for filters the member has since left never replaces a newer one and only the newest
// load ends the busy flag. A coin that the answer no longer lists falls back to "ALL" once,
// tells the host and loads again. A failure keeps the episodes shown. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/scanner/feed/breakout_feed_answer.h"
#include "cards/load_cycle.h"
#include "cards/stored_settings.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
}  // namespace cards

namespace scanner {

inline constexpr char kBreakoutWindowKey[] = "dashboard_breakout_feed_window";
inline constexpr char kBreakoutSymbolKey[] = "dashboard_breakout_feed_symbol";
inline constexpr char kBreakoutDirectionKey[] = "dashboard_breakout_feed_direction";
inline constexpr char kBreakoutTimeframeKey[] = "dashboard_breakout_feed_timeframe";
inline constexpr char kBreakoutStatusKey[] = "dashboard_breakout_feed_status";
inline constexpr char kBreakoutLegendKey[] = "dashboard_breakout_feed_legend";
inline constexpr char kBreakoutLayoutKey[] = "breakout_feed";  // the card collection's layout

struct BreakoutFeedState : cards::CardStatus {
  std::shared_ptr<const BreakoutFeedAnswer> answer;  // none until the first answer
  int windowHours = 24;
  std::string symbol = "ALL";
  std::string direction = "ALL";
  std::string minTimeframe = "15m";
  std::string lifecycleStatus = "ALL";
  bool legendPreference = true;  // read and stored back; the host's legend switch decides
};

// What the host hands the feed each time its own state changes.
struct BreakoutFeedHost {
  std::int64_t refreshGeneration = 0;
  std::string symbol = "ALL";
  std::optional<std::string> timeframe;  // none: the feed's own minimum timeframe
};

// The request of one load, its parameters in the order the server documents.
core::ApiRequest breakoutFeedRequest(const BreakoutFeedState& state, const std::string& timeZone);

class BreakoutFeedLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    cards::LinkedCoinService* linkedCoin = nullptr;
    std::function<void(bool)> onLoadingChanged{};
    std::function<void(const std::string&)> onSymbolChanged{};
    std::function<void(const std::string&)> onTimeframeChanged{};
  };
  // Takes the host's coin and timeframe, reads the stored filters and loads.
  BreakoutFeedLoad(Services services, BreakoutFeedHost host);
  ~BreakoutFeedLoad();
  BreakoutFeedLoad(const BreakoutFeedLoad&) = delete;
  BreakoutFeedLoad& operator=(const BreakoutFeedLoad&) = delete;

  const BreakoutFeedState& state() const { return state_; }

  void load();
  // The host's new coin, timeframe or counter: one load when any of them asks for one.
  void update(const BreakoutFeedHost& host);
  // The member's choices; the same coin, timeframe, direction or status does nothing, the
  // same window loads again.
  void pickSymbol(const std::string& symbol);
  void pickTimeframe(const std::string& timeframe);
  void pickDirection(const std::string& direction);
  void pickStatus(const std::string& status);
  void pickWindow(int hours);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  // The filters' table over `state`; the coin is only written, the timeframe only read when
  // the host gives none.
  cards::StoredSettings settingsOf(BreakoutFeedState& state, bool reading) const;
  void loadPreferences();
  void saveAndLoad();
  void apply(BreakoutFeedAnswer answer);

  Services services_;
  std::optional<std::string> scope_;
  BreakoutFeedHost host_;
  BreakoutFeedState state_;
  common::ChangeNotifier changed_;
  cards::LoadCycle cycle_;  // last: its answers reach the members above
};

}  // namespace scanner
