#pragma once
// What the dashboard hands its search: one entry per section the sidebar shows, in the
// sidebar's order, the six settings destinations, and the coin hooks. "Open in My Chart" is
// offered only while My Chart is a section the member sees; coin results offer the price
// alerts otherwise. No GTK.

#include <functional>

#include "common/search/app_search.h"
#include "common/search/app_search_entries.h"
#include "common/texts/language.h"
#include "dashboard/home_sections.h"

namespace dashboard {

struct DashboardSearchActions {
  std::function<void(const HomeSectionId& id)> openSection;
  common::search::SettingsSearchActions settings;
  common::search::AppSearchState::LoadCoins loadCoins;
  common::search::AppSearchState::SymbolAction openInMyChart;
  common::search::AppSearchState::SymbolAction openPriceAlerts;
  std::function<void()> openMyCoins;
};

common::search::AppSearchState::Options dashboardSearchOptions(const SectionContext& context,
                                                               texts::Language language,
                                                               DashboardSearchActions actions);

}  // namespace dashboard
