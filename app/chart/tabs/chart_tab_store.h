#pragma once
// The coin-tab setups of one chart kept on the device and with the member's server preference
// "price_action.chart_tabs" as one envelope {"t": revision, "tabs": setups}. The revision only
// grows, by at least 1 a save (also within one millisecond and when the clock goes back), and
// the higher revision wins a sync. Main-loop thread only; a dropped store calls nothing back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "chart/tabs/chart_tab_setup.h"
#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace chart {

inline constexpr std::string_view kChartTabSetupsKey = "price_chart_tab_setups_v1";
inline constexpr std::string_view kServerChartTabsKey = "price_action.chart_tabs";

// now when the old revision is below it, else the old revision + 1.
std::int64_t nextTabRevision(std::int64_t old, std::int64_t nowMs);

class ChartTabStore {
 public:
  // The preferences, the clock and the session outlive the store; without a session only the
  // device copy is kept.
  ChartTabStore(platform::PreferenceStore& preferences, std::string keyScope,
                std::optional<core::SessionApi> api, std::shared_ptr<platform::Clock> clock);

  std::int64_t revision() const { return revision_; }

  // The stored setups; a readable envelope also sets the revision, anything else leaves it.
  TabSetups readLocalChartTabs();
  void writeLocalChartTabs(const TabSetups& setups);
  // A new revision, the device copy, and `toServer` while signed in the server copy (failures
  // ignored).
  void saveChartTabs(const TabSetups& setups, bool toServer);
  // The server's setups when its revision is newer (they are stored here too); else none, and
  // a local revision above 0 is pushed. Signed out, and on every failure, none.
  void syncChartTabs(std::function<void(std::optional<TabSetups>)> done);

 private:
  std::string localKey() const;
  bool signedIn() const { return api_ && api_->signedIn(); }
  void put(nlohmann::ordered_json envelope);

  platform::PreferenceStore& preferences_;
  std::string keyScope_;
  std::optional<core::SessionApi> api_;
  std::shared_ptr<platform::Clock> clock_;
  std::int64_t revision_ = 0;
  core::ApiCall getCall_;
  core::ApiCall putCall_;
};

}  // namespace chart
