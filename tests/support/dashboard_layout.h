#pragma once
// A device whose dashboard layout has been migrated already: the stored section list is taken
// as it stands, with no section brought in for the first time.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dashboard/home_dashboard_state.h"
#include "platform/storage/preference_store.h"

namespace support {

inline void storeSettledDashboardSections(platform::PreferenceStore& store,
                                          const std::vector<std::string>& sections) {
  for (auto id : dashboard::kIntroducedSections) store.set(dashboard::introducedFlagKey(id), true);
  store.set("market_forecast_summary_introduced", true);
  store.set("dashboard_layout_version", dashboard::kDashboardLayoutVersion);
  store.set("dashboard_sections", nlohmann::json(sections));
}

}  // namespace support
