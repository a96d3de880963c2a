/*
 * Gathers the search's entries and coin hooks into one options value. Sections come from
 * navigationGroups, so the sidebar's filtering and order carry over without a second rule here,
 * and the settings entries follow them.
 */
#include "dashboard/navigation/dashboard_search_entries.h"

#include <utility>

#include "dashboard/navigation/dashboard_navigation.h"

namespace dashboard {

common::search::AppSearchState::Options dashboardSearchOptions(const SectionContext& context,
                                                               texts::Language language,
                                                               DashboardSearchActions actions) {
  common::search::AppSearchState::Options options;
  options.language = language;
  for (const auto& group : navigationGroups(context, language)) {
    for (const auto& id : group.ids) {
      // Each entry gets its own copy of openSection, which is why that member is copied while the
      // hooks below are moved. The title goes in twice, in the shown language and in English.
      options.entries.push_back(
          common::search::cardSearchEntry({id, context.sections.title(id, language),
                                           context.sections.title(id, texts::Language::English),
                                           group.label, context.sections.icon(id),
                                           [open = actions.openSection, id] {
                                             if (open) open(id);
                                           }},
                                          language));
    }
  }
  for (auto& entry : common::search::settingsSearchEntries(language, actions.settings))
    options.entries.push_back(std::move(entry));
  options.loadCoins = std::move(actions.loadCoins);
  // Without the chart section the hook keeps its default value, even when the caller supplied one.
  if (isSectionAvailable(context, "price_candlestick"))
    options.openInMyChart = std::move(actions.openInMyChart);
  options.openPriceAlerts = std::move(actions.openPriceAlerts);
  options.openMyCoins = std::move(actions.openMyCoins);
  return options;
}

}  // namespace dashboard
