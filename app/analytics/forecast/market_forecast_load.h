#pragma once
// The Market Forecast card's state and its load. Members get the summary endpoint, members with
// the administrator or sub-administrator flag the list with its three views, on the kit's load
// cycle: only the newest answer (or failure) is applied, and a failure hides the forecasts
// behind its error; the card's closing and a change of member make every running answer stale.
// Signed out nothing is asked and nothing shows busy. The refresh timer skips while a load runs,
// while the member is away and while the card is not active.
// Nothing is stored: the settings pass only from the inline card to its full-screen copy.
// Main-loop thread only.

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "analytics/forecast/forecast_payload.h"
#include "cards/card_load.h"
#include "cards/linked_coin_service.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace forecast {

inline constexpr std::chrono::seconds kForecastRefreshPeriod{60};

struct MarketForecastSettings {
  // Each member has an initializer, so a partly designated settings value is whole.
  int viewIndex = 0;
  std::string symbol{};
  std::string horizon{};
  std::string book{};
  std::string direction{};
  std::string minimumProbability{};
  std::string tradeDirection{};
  std::string tradeTimeframe{};
  std::string rateAvailability{};
  std::string validationMetric{};
  std::array<std::string, kForecastViewCount> readiness{};
  std::array<std::string, kForecastViewCount> quality{};
  int pageSize = 10;
  std::array<int, kForecastViewCount> pages{1, 1, 1};
  bool operator==(const MarketForecastSettings&) const = default;
};

bool sessionHasFullView(const core::SessionState& session);

class MarketForecastLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    const core::AppForegroundState& foreground;
    cards::LinkedCoinService* linkedCoin = nullptr;
  };
  // Reads the session and the linked coin, loads and starts the timer.
  MarketForecastLoad(Services services, const MarketForecastSettings& settings);
  ~MarketForecastLoad();
  MarketForecastLoad(const MarketForecastLoad&) = delete;
  MarketForecastLoad& operator=(const MarketForecastLoad&) = delete;

  const ForecastQuery& query() const { return query_; }
  bool signedIn() const { return cycle_.signedIn(); }
  // Whether the dashboard marks the card active (it is when nobody says otherwise).
  void setActive(std::function<bool()> active) { active_ = std::move(active); }

  void fetch(bool force = false);
  // Applies a change of filters, view or page. A client-paged answer is redrawn without a
  // request; a server-paged one (or none) is reloaded.
  void changeFilters(const std::function<void(ForecastQuery&)>& mutation, bool resetPages = true);
  MarketForecastSettings snapshot() const;
  // The dashboard's reload tick; a new value loads once.
  void setReloadTick(int tick);

  // Called after every change the card draws.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }
  // Called when a filter change should scroll the card's list back to the top.
  [[nodiscard]] common::Subscription observeScrollTop(std::function<void()> listener) {
    return scrollTop_.observe(std::move(listener));
  }

 private:
  void onSession();
  void apply(std::shared_ptr<const nlohmann::json> answer);
  void tick();
  void changed();

  Services services_;
  ForecastQuery query_;
  std::string sessionKey_;
  std::function<bool()> active_;
  bool disposed_ = false;
  cards::LoadCycle cycle_;
  std::optional<cards::RefreshTimer> timer_;
  platform::Timer resetLoad_;
  common::Subscription sessionWatch_;
  common::ChangeNotifier changed_;
  common::ChangeNotifier scrollTop_;
};

}  // namespace forecast
