/*
 * Works out what the member can reach from the sidebar and the Me menu, and runs the coin check.
 * The menu functions keep no state; navigationGroups also feeds the dashboard's search, so a
 * section filtered out here is missing there too. The coin check does keep state: handled_ is set
 * only by an empty coin list, and load_ ties each answer to the request that asked.
 */
#include "dashboard/navigation/dashboard_navigation.h"

#include <algorithm>
#include <utility>

#include "common/debug_log.h"

namespace dashboard {

std::vector<SidebarGroup> navigationGroups(const SectionContext& context,
                                           texts::Language language) {
  std::vector<SidebarGroup> out;
  for (const auto& group : homeNavigationGroups(context.sections, true)) {
    if (group.group == NavGroup::Me) continue;
    SidebarGroup shown{group.group, navigationLabel(group.group, language), {}};
    // The internal tools are the administrators' whatever the list holds.
    const auto tools = internalToolSections(context.sections, context.adminRights);
    // An id in the Internal group must first be among the tools the admin rights allow; after
    // that, any id but the overview must also be available to the member.
    for (const auto& id : group.members) {
      if (group.group == NavGroup::Internal &&
          std::find(tools.begin(), tools.end(), id) == tools.end())
        continue;
      if (id == kOverview || isSectionAvailable(context, id)) shown.ids.push_back(id);
    }
    if (!shown.ids.empty()) out.push_back(std::move(shown));
  }
  return out;
}

std::vector<MeEntry> meMenuEntries(std::string_view tenantType, bool siteHasTelegramUrl) {
  std::vector<MeEntry> entries = {MeEntry::Profiles, MeEntry::MyCoins, MeEntry::Settings};
  // The type is compared exactly: "COMPANY" gives six entries even without a site link, another
  // type without one gives five.
  if (tenantType == "COMPANY" || siteHasTelegramUrl) entries.push_back(MeEntry::TelegramTrendInfo);
  entries.push_back(MeEntry::ContactUs);
  entries.push_back(MeEntry::Logout);
  return entries;
}

std::string meEntryName(MeEntry entry) {
  switch (entry) {
    case MeEntry::Profiles:
      return "me-profiles";
    case MeEntry::MyCoins:
      return "me-my-coins";
    case MeEntry::Settings:
      return "me-settings";
    case MeEntry::TelegramTrendInfo:
      return "me_company_telegram_groups";
    case MeEntry::ContactUs:
      return "me-contact-us";
    case MeEntry::Logout:
      break;
  }
  return "me-logout";
}

CoinConfigurationCheck::CoinConfigurationCheck(DashboardRequests requests, bool firstLogin,
                                               std::function<void()> notice)
    : requests_(std::move(requests)), firstLogin_(firstLogin), notice_(std::move(notice)) {}

void CoinConfigurationCheck::checkCoinConfiguration() {
  if (firstLogin_ || handled_ || !requests_.api().signedIn()) return;
  const auto run = load_.begin();
  // The call is the load's: when this check goes, no answer comes back.
  load_.keep(requests_.fetchAllUserCoins([this, run](platform::Result<nlohmann::json> coins) {
    // Two checks begun before the first answer both pass the guard above, so handled_ is tested
    // again here.
    if (!load_.current(run) || handled_) return;
    if (!coins) {
      // Another session's answer was dropped; nothing to say about it.
      if (coins.error().kind != platform::Failure::Kind::Cancelled)
        common::logDebug("Error checking coin configuration: " + coins.error().message);
      return;
    }
    // A failure, an answer that is no array or a list with one coin leaves handled_ false, so a
    // later call asks again.
    if (!coins->is_array() || !coins->empty()) return;
    // Set before the callback, so a notice that calls the check again stops at its guard.
    handled_ = true;
    if (notice_) notice_();
  }));
}

}  // namespace dashboard
