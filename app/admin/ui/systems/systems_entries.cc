/*
 * Builds rows for the Systems menu and puts them in one fixed order. adminSystemsEntries() gives
 * the rows made here, each with a page factory from pageOf() or notReady(); arrangeSystemsMenu()
 * then swaps in lent pages and sorts by rank(). No page is built until its factory is called.
 */
#include "admin/ui/systems/systems_entries.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "admin/systems/systems_texts.h"
#include "admin/ui/systems/api_servers_screen.h"
#include "admin/ui/systems/app_releases_screen.h"
#include "admin/ui/systems/dashboard_display_screen.h"

namespace admin::ui {

namespace {

namespace t = systems_texts;

// A key's position is its rank. Listing a key adds no row: "systems-macd-settings" has a place
// here but shows only if an entry with that key is passed in.
constexpr std::string_view kOrder[] = {
    "systems-api-servers",       "systems-app-releases",      kAuditTrailEntry,
    "systems-macd-settings",     "systems-dashboard-display", kReportingEntry,
    "systems-forecast-registry", "systems-price-oi"};

// Screen must be constructible from the scope and onBack alone, so further constructor parameters
// need defaults.
template <typename Screen>
SystemsMenuEntry::Page pageOf() {
  return [](common::ui::AppScope& scope, std::function<void()> onBack) {
    return std::unique_ptr<Gtk::Widget>(std::make_unique<Screen>(scope, std::move(onBack)));
  };
}

// The factory owns its name but refers to the title, so the title must outlive it, as the
// constants in systems_texts do.
SystemsMenuEntry::Page notReady(std::string name, const ::texts::TextRow& title) {
  return [name = std::move(name), &title](common::ui::AppScope& scope,
                                          std::function<void()> onBack) {
    const auto& texts = common::ui::localizationsOf(scope);
    return common::ui::notReadyPage(name, std::string(texts.text(title)), texts, std::move(onBack));
  };
}

// A key that is not found gives the distance to the end: "systems-price-oi" ranks 7, an unknown
// key 8.
std::size_t rank(const SystemsMenuEntry& entry) {
  return static_cast<std::size_t>(
      std::distance(std::begin(kOrder), std::ranges::find(kOrder, entry.key)));
}

}  // namespace

std::vector<SystemsMenuEntry> adminSystemsEntries() {
  return {{.key = "systems-api-servers",
           .title = &t::kApiServers,
           .icon = "network-server-symbolic",
           .page = pageOf<ApiServersScreen>(),
           .administratorsOnly = true},
          {.key = "systems-app-releases",
           .title = &t::kAppReleases,
           .icon = "document-save-symbolic",
           .page = pageOf<AppReleasesScreen>(),
           .administratorsOnly = true},
          {.key = kAuditTrailEntry,
           .title = &t::kAuditTrail,
           .icon = "document-open-recent-symbolic",
           .page = notReady("audit-trail", t::kAuditTrail),
           .administratorsOnly = true},
          {.key = "systems-dashboard-display",
           .title = &t::kDashboardDisplay,
           .subtitle = &t::kSummaryRankings,
           .icon = "view-list-symbolic",
           .page = pageOf<DashboardDisplaySettingScreen>(),
           .administratorsOnly = true},
          {.key = kReportingEntry,
           .title = &t::kReporting,
           .icon = "x-office-spreadsheet-symbolic",
           .page = notReady("reporting", t::kReporting),
           .administratorsOnly = true}};
}

std::vector<SystemsMenuEntry> arrangeSystemsMenu(
    std::vector<SystemsMenuEntry> entries,
    const std::map<std::string, SystemsMenuEntry::Page, std::less<>>& pages) {
  // An empty lent function is ignored and the entry keeps its page; a lent key without an entry
  // has no effect.
  for (auto& entry : entries)
    if (const auto lent = pages.find(entry.key); lent != pages.end() && lent->second)
      entry.page = lent->second;
  // Unknown keys all share one rank, so only a stable sort keeps them as they came.
  std::ranges::stable_sort(entries, {}, rank);
  return entries;
}

}  // namespace admin::ui
