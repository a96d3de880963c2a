#pragma once
// What the forecast registry screen knows and does: the last registry received, whether a load
// runs and whether the last one failed. Each load takes the next number of its CardLoad, so a
// pull during a load makes the older one stale: only the newest answer is applied and loading
// (with the disabled Refresh) lasts until the newest load ends. A failed load keeps the registry
// it had. Members without the administrator or sub-administrator flag send no request, and a
// change of member forgets the registry and loads again. Main-loop thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "analytics/forecast/forecast_registry.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace forecast {

inline constexpr char kForecastRegistryPath[] = "/dashboard/market-forecast/registry";
// The registry is small; an answer above this is refused rather than decoded.
inline constexpr std::size_t kForecastRegistryBodyLimit = 8 * 1024 * 1024;

bool hasRegistryAccess(const core::SessionState& session);

// GET the registry with the member's time-zone name ("UTC" when empty) as the one query
// parameter, decoded off the main loop.
[[nodiscard]] core::ApiCall fetchForecastRegistry(const core::SessionApi& api,
                                                  const std::string& timeZone,
                                                  core::ApiClient::JsonDone done);

class ForecastRegistryScreenState {
 public:
  // Loads at once when the member may see the registry.
  explicit ForecastRegistryScreenState(core::SessionApi api);
  ~ForecastRegistryScreenState();
  ForecastRegistryScreenState(const ForecastRegistryScreenState&) = delete;
  ForecastRegistryScreenState& operator=(const ForecastRegistryScreenState&) = delete;

  bool hasAccess() const { return hasRegistryAccess(api_.session()); }
  // None until a load succeeds.
  const std::shared_ptr<const ForecastRegistry>& registry() const { return registry_; }
  bool loading() const { return loading_; }
  bool error() const { return error_; }

  // One load (Refresh, a pull); a running one becomes stale.
  void loadForecastRegistry();

  // Called after every change the screen draws.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void finish(cards::CardLoad::Run run, platform::Result<nlohmann::json> answer);
  void onSession();

  core::SessionApi api_;
  std::string sessionKey_;
  bool access_ = false;
  std::shared_ptr<const ForecastRegistry> registry_;
  bool loading_ = true;  // also until the first load has ended
  bool error_ = false;
  cards::CardLoad load_;
  common::ChangeNotifier changed_;
  common::Subscription sessionWatch_;
};

}  // namespace forecast
