#include "dashboard/home_sections.h"

#include <algorithm>
#include <utility>

#include "common/text_utilities.h"
#include "dashboard/home_texts.h"

namespace dashboard {
namespace {

namespace ht = home_texts;

struct SectionInfo {
  std::string_view id;
  const texts::TextRow* title;
  std::string_view icon;  // a theme icon standing for the id's Material icon
};

constexpr std::string_view kInsightsIcon = "dialog-information-symbolic";

const SectionInfo kSections[] = {
    {"overview", &ht::kOverview, "view-grid-symbolic"},
    {"me", &ht::kMe, "avatar-default-symbolic"},
    {"daily_report", &ht::kDailyReport, "x-office-document-symbolic"},
    {"macd_shadow_books", &ht::kMacdShadowBooks, "media-playlist-shuffle-symbolic"},
    {"leverage_flush", &ht::kLeverageFlush, "weather-showers-symbolic"},
    {"market_forecast", &ht::kMarketForecast, "weather-few-clouds-symbolic"},
    {"market_pulse", &ht::kMarketPulse, "network-workgroup-symbolic"},
    {"trend_tracker", &ht::kTrendTracker, "go-up-symbolic"},
    {"multi_source_confirmation", &ht::kSourceAgreement, "folder-documents-symbolic"},
    {"trends_info", &ht::kTrendsInfo, "x-office-spreadsheet-symbolic"},
    {"price_oi_analysis", &ht::kPriceOi, "edit-find-symbolic"},
    {"scanner_signal_analysis", &ht::kScannerSignalInsights, "view-list-symbolic"},
    {"scanner_intelligence", &ht::kScannerIntelligence, "emblem-shared-symbolic"},
    {"market_confirmation", &ht::kMarketConfirmation, "object-select-symbolic"},
    {"price_candlestick", &ht::kMyChart, "x-office-presentation-symbolic"},
    {"scanner_signals", &ht::kScannerSignals, "network-wireless-symbolic"},
    {"signal_history", &ht::kMacdSignalInsights, "media-playlist-repeat-symbolic"},
    {"strategy_signals", &ht::kStrategySignals, "find-location-symbolic"},
    {"open_trades", &ht::kOpenTrades, "security-high-symbolic"},
};

const SectionInfo* infoOf(std::string_view id) {
  for (const auto& s : kSections)
    if (s.id == id) return &s;
  return nullptr;
}

bool adminsOnly(const AddedSection& s) {
  return s.administratorsOnly || s.group == NavGroup::Internal;
}

bool contains(const std::vector<HomeSectionId>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const std::vector<HomeSectionId> kExplore = {"market_pulse", "trend_tracker", "strategy_signals",
                                             "scanner_intelligence"};
const std::vector<HomeSectionId> kAnalyze = {"price_candlestick", "price_oi_analysis",
                                             "market_forecast", "market_confirmation",
                                             "trends_info"};
const std::vector<HomeSectionId> kInternal = {"macd_shadow_books", "leverage_flush"};

// The dashboard's members of a group, then the added ones.
std::vector<HomeSectionId> membersOf(const SectionSet& sections, NavGroup group) {
  std::vector<HomeSectionId> out = group == NavGroup::Explore    ? kExplore
                                   : group == NavGroup::Analyze  ? kAnalyze
                                   : group == NavGroup::Internal ? kInternal
                                                                 : std::vector<HomeSectionId>{};
  for (const auto& s : sections.added())
    if (s.group == group && !contains(out, s.id)) out.push_back(s.id);
  return out;
}

// The candidates of a group: the internal tools, else the group's visible members in order.
std::vector<HomeSectionId> candidatesOf(const SectionContext& context,
                                        const NavigationGroup& group) {
  if (group.group == NavGroup::Internal)
    return internalToolSections(context.sections, context.adminRights);
  std::vector<HomeSectionId> out;
  for (const auto& id : group.members)
    if (isSectionAvailable(context, id)) out.push_back(id);
  return out;
}

}  // namespace

SectionSet::SectionSet(std::vector<AddedSection> added) : added_(std::move(added)) {
  std::stable_sort(added_.begin(), added_.end(),
                   [](const AddedSection& a, const AddedSection& b) { return a.order < b.order; });
  std::erase_if(added_, [](const AddedSection& s) { return infoOf(s.id) != nullptr; });
}

const AddedSection* SectionSet::findAdded(std::string_view id) const {
  for (const auto& s : added_)
    if (s.id == id) return &s;
  return nullptr;
}

bool SectionSet::contains(std::string_view id) const {
  return std::find(std::begin(kSectionCatalogue), std::end(kSectionCatalogue), id) !=
             std::end(kSectionCatalogue) ||
         findAdded(id) != nullptr;
}

std::string SectionSet::title(std::string_view id, texts::Language language) const {
  if (const auto* more = findAdded(id)) return std::string(more->title.form(language));
  return sectionTitle(id, language);
}

std::string SectionSet::icon(std::string_view id) const {
  if (const auto* more = findAdded(id); more && !more->icon.empty()) return more->icon;
  return sectionIcon(id);
}

std::string sectionTitle(std::string_view id, texts::Language language) {
  if (const auto* info = infoOf(id)) return std::string(info->title->form(language));
  return std::string(id);
}

std::string sectionIcon(std::string_view id) {
  if (const auto* info = infoOf(id)) return std::string(info->icon);
  return std::string(kInsightsIcon);
}

bool hasAdminRights(bool isAdmin, bool isSubadmin) { return isAdmin || isSubadmin; }

std::vector<HomeSectionId> internalToolSections(const SectionSet& sections, bool adminRights) {
  if (!adminRights) return {};
  return membersOf(sections, NavGroup::Internal);
}

std::vector<HomeSectionId> availableSections(const SectionSet& sections, bool adminRights) {
  std::vector<HomeSectionId> out;
  for (auto id : kSectionCatalogue)
    if (adminRights || !contains(kInternal, id)) out.emplace_back(id);
  for (const auto& s : sections.added())
    if (adminRights || !adminsOnly(s)) out.push_back(s.id);
  return out;
}

std::string retiredSectionHost(std::string_view id) {
  for (const auto& r : kRetiredSections)
    if (r.id == id) return std::string(r.host);
  return std::string(id);
}

namespace {

long catalogueIndex(const std::vector<HomeSectionId>& catalogue, std::string_view id) {
  const auto it = std::find(catalogue.begin(), catalogue.end(), id);
  return it == catalogue.end() ? -1 : static_cast<long>(it - catalogue.begin());
}

}  // namespace

std::vector<HomeSectionId> normalizeSectionList(const SectionSet& sections,
                                                const std::vector<HomeSectionId>& ids,
                                                bool adminRights) {
  const auto catalogue = availableSections(sections, adminRights);
  std::vector<HomeSectionId> out;
  for (const auto& id : ids)
    if (contains(catalogue, id) && !contains(out, id)) out.push_back(id);
  if (!contains(out, "trends_info")) {
    const auto at =
        std::clamp(catalogueIndex(catalogue, "trends_info"), 0L, static_cast<long>(out.size()));
    out.insert(out.begin() + at, "trends_info");
  }
  return out;
}

void insertSectionInOrder(const SectionSet& sections, std::vector<HomeSectionId>& list,
                          std::string_view id, bool adminRights) {
  const auto catalogue = availableSections(sections, adminRights);
  const auto p = catalogueIndex(catalogue, id);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (catalogueIndex(catalogue, *it) > p) {
      list.insert(it, HomeSectionId(id));
      return;
    }
  }
  list.emplace_back(id);
}

std::optional<std::vector<HomeSectionId>> storedIdList(const std::optional<nlohmann::json>& stored,
                                                       std::size_t limit) {
  if (!stored || !stored->is_array()) return std::nullopt;
  std::vector<HomeSectionId> out;
  for (const auto& item : *stored) {
    if (out.size() == limit) break;
    if (item.is_string()) out.push_back(item.get<std::string>());
  }
  return out;
}

std::vector<NavigationGroup> homeNavigationGroups(const SectionSet& sections, bool adminRights) {
  std::vector<NavigationGroup> groups = {
      {NavGroup::Overview, {HomeSectionId(kOverview)}},
      {NavGroup::Explore, membersOf(sections, NavGroup::Explore)},
      {NavGroup::Analyze, membersOf(sections, NavGroup::Analyze)}};
  if (!internalToolSections(sections, adminRights).empty())
    groups.push_back({NavGroup::Internal, membersOf(sections, NavGroup::Internal)});
  groups.push_back({NavGroup::Me, {HomeSectionId(kMe)}});
  return groups;
}

std::string navigationLabel(NavGroup group, texts::Language language) {
  const texts::TextRow* row = &ht::kNavHome;
  switch (group) {
    case NavGroup::Explore:
      row = &ht::kNavSignals;
      break;
    case NavGroup::Analyze:
      row = &ht::kNavAnalyze;
      break;
    case NavGroup::Internal:
      row = &ht::kNavInternal;
      break;
    case NavGroup::Me:
      row = &ht::kNavMe;
      break;
    case NavGroup::Overview:
      break;
  }
  return std::string(row->form(language));
}

std::string navigationIcon(NavGroup group, bool selected) {
  std::string icon = "go-home";
  switch (group) {
    case NavGroup::Explore:
      icon = "network-wireless";
      break;
    case NavGroup::Analyze:
      icon = "x-office-presentation";
      break;
    case NavGroup::Internal:
      icon = "security-high";
      break;
    case NavGroup::Me:
      icon = "avatar-default";
      break;
    case NavGroup::Overview:
      break;
  }
  // The selected destination is drawn in full colour, the others as outlines.
  return selected ? icon : icon + "-symbolic";
}

std::optional<NavGroup> groupOfSection(const SectionSet& sections, std::string_view id) {
  for (const auto group : {NavGroup::Explore, NavGroup::Analyze, NavGroup::Internal})
    if (contains(membersOf(sections, group), id)) return group;
  return std::nullopt;
}

bool isSectionAvailable(const SectionContext& context, std::string_view id) {
  return (contains(context.visible, id) && context.offering.isSectionOffered(id)) ||
         contains(internalToolSections(context.sections, context.adminRights), id);
}

int currentNavigationIndex(const SectionContext& context) {
  const auto groups = homeNavigationGroups(context.sections, context.adminRights);
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (contains(groups[i].members, context.current)) return static_cast<int>(i);
  return 0;
}

HomeSectionId navigationTarget(const SectionContext& context, int index) {
  const auto groups = homeNavigationGroups(context.sections, context.adminRights);
  if (index <= 0 || index >= static_cast<int>(groups.size())) return HomeSectionId(kOverview);
  const auto& group = groups[static_cast<std::size_t>(index)];
  if (contains(group.members, kMe)) return HomeSectionId(kMe);
  const auto candidates = candidatesOf(context, group);
  // The preferred id follows the bar's position, as the groups stand in their fixed order.
  std::string preferred(kOverview);
  if (index == 1) preferred = context.lastExplore;
  if (index == 2) preferred = context.lastAnalyze;
  if (index == 3) preferred = context.lastInternal;
  if (contains(group.members, preferred) && contains(candidates, preferred)) return preferred;
  return candidates.empty() ? HomeSectionId(kOverview) : candidates.front();
}

std::vector<HomeSectionId> sectionChooserEntries(const SectionContext& context) {
  if (context.current == kOverview) return {};
  const auto group = groupOfSection(context.sections, context.current).value_or(NavGroup::Internal);
  auto entries = candidatesOf(context, {group, membersOf(context.sections, group)});
  if (entries.empty() || !contains(entries, context.current)) return {};
  return entries;
}

bool isPinnableSection(std::string_view id) { return id != kOverview && id != kMe; }

std::vector<HomeSectionId> togglePinned(const std::vector<HomeSectionId>& pinned,
                                        std::string_view id) {
  std::vector<HomeSectionId> out;
  if (contains(pinned, id)) {
    for (const auto& p : pinned)
      if (p != id) out.push_back(p);
  } else {
    out = pinned;
    out.emplace_back(id);
  }
  return out;
}

std::vector<HomeSectionId> readPinnedSections(const SectionSet& sections,
                                              const std::vector<HomeSectionId>& stored) {
  std::vector<HomeSectionId> out;
  for (const auto& id : stored)
    if (sections.contains(id) && !contains(out, id)) out.push_back(id);
  return out;
}

std::vector<HomeSectionId> pinnedShortcuts(const SectionContext& context,
                                           const std::vector<HomeSectionId>& pinned) {
  std::vector<HomeSectionId> out;
  for (const auto& id : pinned)
    if (isPinnableSection(id) && isSectionAvailable(context, id)) out.push_back(id);
  return out;
}

HomeSectionId cardOfSlot(std::string_view slot, std::string_view view) {
  if (slot == "market_pulse") return view == "macd" ? "signal_history" : "market_pulse";
  if (slot == "scanner_intelligence") {
    if (view == "signals") return "scanner_signals";
    if (view == "insights") return "scanner_signal_analysis";
    return "scanner_intelligence";
  }
  if (slot == "market_confirmation")
    return view == "sources" ? "multi_source_confirmation" : "market_confirmation";
  return HomeSectionId(slot);
}

std::string homeDisplayName(const std::optional<std::string>& name,
                            const std::optional<std::string>& email) {
  std::string collapsed;
  if (name) {
    bool blank = false;
    for (char c : *name) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        blank = true;
        continue;
      }
      if (blank && !collapsed.empty()) collapsed += ' ';
      blank = false;
      collapsed += c;
    }
  }
  if (!collapsed.empty()) return collapsed;
  if (!email) return {};
  auto local = common::trimText(std::string_view(*email).substr(0, email->find('@')));
  if (local.empty()) return {};
  if (local[0] >= 'a' && local[0] <= 'z') local[0] = static_cast<char>(local[0] - 'a' + 'A');
  return local;
}

}  // namespace dashboard
