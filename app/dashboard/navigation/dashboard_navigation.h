#pragma once
// How a member moves around the dashboard: the sidebar's groups as far as the member may see
// them, the Me menu's entries for the workspace and the site, and the check that sends a member
// without coins to My Coins once in the life of a dashboard. No GTK.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_load.h"
#include "common/texts/language.h"
#include "dashboard/home_sections.h"
#include "dashboard/loaders/dashboard_requests.h"

namespace dashboard {

struct SidebarGroup {
  NavGroup group;
  std::string label;
  std::vector<HomeSectionId> ids;
};

// Home, Signals, Analyze and Internal tools: each keeps, in its order, the overview and the ids
// the member may see (isSectionAvailable); a group left without ids is dropped.
std::vector<SidebarGroup> navigationGroups(const SectionContext& context, texts::Language language);

enum class MeEntry { Profiles, MyCoins, Settings, TelegramTrendInfo, ContactUs, Logout };

// The Me menu, top to bottom; Telegram Trend Info only in a company workspace or where the
// site information names a Telegram link.
std::vector<MeEntry> meMenuEntries(std::string_view tenantType, bool siteHasTelegramUrl);
// The widget name of an entry ("me-profiles", ..., "me_company_telegram_groups").
std::string meEntryName(MeEntry entry);

inline constexpr std::chrono::seconds kCoinNoticeDuration{8};

// The notice for a member without coins. It asks only while signed in and not yet handled, and
// never for a dashboard opened with the first-login flag. Its answer counts only while this
// check stands (the dashboard that asked), is its newest and comes from the session that asked
// (the session-bound client drops any other); an empty list then shows the notice, once.
class CoinConfigurationCheck {
 public:
  CoinConfigurationCheck(DashboardRequests requests, bool firstLogin, std::function<void()> notice);

  void checkCoinConfiguration();
  bool handled() const { return handled_; }

 private:
  DashboardRequests requests_;
  bool firstLogin_;
  bool handled_ = false;
  std::function<void()> notice_;
  cards::CardLoad load_;
};

}  // namespace dashboard
