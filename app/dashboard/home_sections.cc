/*
 * Turns a set of sections, the member's rights and a few remembered ids into what the home shows.
 * A SectionSet merges the dashboard's own sections with the catalogue's cards once, in its
 * constructor; after that the rules only read it. The navigation functions rebuild the same groups
 * from the set on each call, so the index currentNavigationIndex returns is one navigationTarget
 * understands. Lists go in and come out as values, except in insertSectionInOrder, which changes
 * its caller's list. Titles and icons come from a set's entry first and from the fixed table here
 * second.
 */
#include "dashboard/home_sections.h"

#include <algorithm>
#include <utility>

#include "common/text_utilities.h"
#include "dashboard/home_texts.h"

namespace dashboard {
namespace {

namespace ht = home_texts;

// The title is a pointer to a constant row, so the language is chosen only when the text is asked
// for.
struct SectionInfo {
  std::string_view id;
  const texts::TextRow* title;
  std::string_view icon;  // a theme icon standing for the id's Material icon
};

// sectionIcon falls back to this for an id that has no row in kSections.
constexpr std::string_view kInsightsIcon = "dialog-information-symbolic";

// What the dashboard names itself: its own sections, the views a section's tabs and headers
// show, and the first view of the scanner's and the pulse's slots, whose tabs their wrappers
// name.
constexpr SectionInfo kSections[] = {
    {"overview", &ht::kOverview, "view-grid-symbolic"},
    {"me", &ht::kMe, "avatar-default-symbolic"},
    {"daily_report", &ht::kDailyReport, "x-office-document-symbolic"},
    {"market_pulse", &ht::kMarketPulse, "network-workgroup-symbolic"},
    {"multi_source_confirmation", &ht::kSourceAgreement, "folder-documents-symbolic"},
    {"trends_info", &ht::kTrendsInfo, "x-office-spreadsheet-symbolic"},
    {"scanner_signal_analysis", &ht::kScannerSignalInsights, "view-list-symbolic"},
    {"scanner_intelligence", &ht::kScannerIntelligence, "emblem-shared-symbolic"},
    {"scanner_signals", &ht::kScannerSignals, "network-wireless-symbolic"},
    {"signal_history", &ht::kMacdSignalInsights, "media-playlist-repeat-symbolic"},
    {"open_trades", &ht::kOpenTrades, "security-high-symbolic"},
};

// The pointer leads into the constant table and stays valid for the whole run. Null means the id
// has no row, and callers check for it unless they ask for a fixed id.
constexpr const SectionInfo* infoOf(std::string_view id) {
  for (const auto& s : kSections)
    if (s.id == id) return &s;
  return nullptr;
}

// The sections that are no card of the catalogue's, with their place among the cards'.
std::vector<SectionEntry> ownSections() {
  // Used below without a null check, so the trends_info row has to stay in kSections.
  const auto* trends = infoOf("trends_info");
  // The two places are independent: order 4 ranks it among the Analyze members, listOrder 3 in the
  // member's list, which mixes the groups.
  return {{.id = std::string(trends->id),
           .title = *trends->title,
           .icon = std::string(trends->icon),
           .group = NavGroup::Analyze,
           .order = 4,
           .listOrder = 3}};
}

// Ids that stand for no section of their own: the home page, "me" and the retired ids.
bool isNoSection(std::string_view id) {
  if (id == kOverview || id == kMe) return true;
  return std::any_of(std::begin(kRetiredSections), std::end(kRetiredSections),
                     [id](const RetiredSection& r) { return r.id == id; });
}

// Membership of the internal group is enough by itself, so an internal card needs no
// administratorsOnly flag.
bool adminsOnly(const SectionEntry& s) {
  return s.administratorsOnly || s.group == NavGroup::Internal;
}

bool contains(const std::vector<HomeSectionId>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The candidates of a group: the internal tools, else the group's visible members in order.
std::vector<HomeSectionId> candidatesOf(const SectionContext& context,
                                        const NavigationGroup& group) {
  // Internal tools depend on rights alone; neither the visible list nor the offering filters them.
  if (group.group == NavGroup::Internal)
    return internalToolSections(context.sections, context.adminRights);
  std::vector<HomeSectionId> out;
  for (const auto& id : group.members)
    if (isSectionAvailable(context, id)) out.push_back(id);
  return out;
}

}  // namespace

SectionSet::SectionSet() : SectionSet(std::vector<SectionEntry>{}) {}

// Entries end up as the placed ones by listOrder, then the newer ones by order. Cards with
// listOrder 5 and 1 and two newer ones with orders 2 and 1 give: 1, trends_info at 3, 5, then the
// newer 1 and 2.
SectionSet::SectionSet(std::vector<SectionEntry> cards) {
  std::vector<SectionEntry> placed, newer;
  // The dashboard's own sections go in front because the first entry with an id wins: a card that
  // repeats trends_info is dropped, not the built-in one.
  std::vector<SectionEntry> all = ownSections();
  all.insert(all.end(), std::make_move_iterator(cards.begin()),
             std::make_move_iterator(cards.end()));
  for (auto& s : all) {
    // Both lists have to be searched, as a repeated id may be placed in one entry and newer in the
    // other. The test runs before the entry is moved, while its id is still intact.
    const auto seen = [&](const SectionEntry& o) { return o.id == s.id; };
    if (isNoSection(s.id) || std::any_of(placed.begin(), placed.end(), seen) ||
        std::any_of(newer.begin(), newer.end(), seen))
      continue;
    (s.listOrder ? placed : newer).push_back(std::move(s));
  }
  // Only entries with a listOrder are in this list, so the dereference always finds a value. Being
  // stable, the sort keeps ties in arrival order, with trends_info ahead of a card that also has
  // listOrder 3.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return *a.listOrder < *b.listOrder; });
  std::stable_sort(newer.begin(), newer.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  entries_ = std::move(placed);
  entries_.insert(entries_.end(), std::make_move_iterator(newer.begin()),
                  std::make_move_iterator(newer.end()));
}

// The newer entries already stand sorted at the tail of the list, so filtering is enough to return
// them by order.
std::vector<SectionEntry> SectionSet::added() const {
  std::vector<SectionEntry> out;
  for (const auto& s : entries_)
    if (!s.listOrder) out.push_back(s);
  return out;
}

// The pointer leads into this set's own storage: it must not outlive the set or be kept across an
// assignment to it.
const SectionEntry* SectionSet::find(std::string_view id) const {
  for (const auto& s : entries_)
    if (s.id == id) return &s;
  return nullptr;
}

// Placed members need a new sort, since entries_ follows listOrder while a group follows order.
// The newer ones are already sorted by order and are appended as they stand.
std::vector<HomeSectionId> SectionSet::members(NavGroup group) const {
  std::vector<const SectionEntry*> placed;
  std::vector<HomeSectionId> out;
  for (const auto& s : entries_)
    if (s.group == group && s.listOrder) placed.push_back(&s);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto* a, const auto* b) { return a->order < b->order; });
  for (const auto* s : placed) out.push_back(s->id);
  for (const auto& s : entries_)
    if (s.group == group && !s.listOrder) out.push_back(s.id);
  return out;
}

// The fallback serves ids that are never entries, such as the retired open_trades, which still has
// a title as a view.
std::string SectionSet::title(std::string_view id, texts::Language language) const {
  if (const auto* entry = find(id)) return std::string(entry->title.form(language));
  return sectionTitle(id, language);
}

// An entry without an icon is treated like an unknown id and takes the table's icon or the general
// one.
std::string SectionSet::icon(std::string_view id) const {
  if (const auto* entry = find(id); entry && !entry->icon.empty()) return entry->icon;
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
  return sections.members(NavGroup::Internal);
}

std::vector<HomeSectionId> availableSections(const SectionSet& sections, bool adminRights) {
  std::vector<HomeSectionId> out;
  for (const auto& s : sections.entries())
    if (adminRights || !adminsOnly(s)) out.push_back(s.id);
  return out;
}

// One lookup is enough because no host in the table is itself a retired id. For example,
// daily_report gives trends_info.
std::string retiredSectionHost(std::string_view id) {
  for (const auto& r : kRetiredSections)
    if (r.id == id) return std::string(r.host);
  return std::string(id);
}

namespace {

// Signed, so that an absent id can be -1 and compare lower than every real position.
long catalogueIndex(const std::vector<HomeSectionId>& catalogue, std::string_view id) {
  const auto it = std::find(catalogue.begin(), catalogue.end(), id);
  return it == catalogue.end() ? -1 : static_cast<long>(it - catalogue.begin());
}

}  // namespace

std::vector<HomeSectionId> normalizeSectionList(const SectionSet& sections,
                                                const std::vector<HomeSectionId>& ids,
                                                bool adminRights) {
  // Ids outside this catalogue are dropped, which covers unknown ids, administrators' sections
  // without the rights, and retired ids. Retired ids are not replaced by their hosts here.
  const auto catalogue = availableSections(sections, adminRights);
  std::vector<HomeSectionId> out;
  for (const auto& id : ids)
    if (contains(catalogue, id) && !contains(out, id)) out.push_back(id);
  if (!contains(out, "trends_info")) {
    // The upper bound keeps the position inside a short list. With trends_info at index 3 of the
    // catalogue, a list of two gets it at the end, and a list of six gets it at index 3.
    const auto at =
        std::clamp(catalogueIndex(catalogue, "trends_info"), 0L, static_cast<long>(out.size()));
    out.insert(out.begin() + at, "trends_info");
  }
  return out;
}

// Does not look whether the id is already in the list; a caller that wants it once checks first.
// With a catalogue of a, b, c, d, inserting c into a, d stops at d, since 3 > 2, and gives a, c,
// d.
void insertSectionInOrder(const SectionSet& sections, std::vector<HomeSectionId>& list,
                          std::string_view id, bool adminRights) {
  const auto catalogue = availableSections(sections, adminRights);
  const auto p = catalogueIndex(catalogue, id);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (catalogueIndex(catalogue, *it) > p) {
      // The insertion can invalidate the iterator, so the loop must end here.
      list.insert(it, HomeSectionId(id));
      return;
    }
  }
  list.emplace_back(id);
}

// No value and an empty list differ: the first means nothing usable was stored, the second that a
// list was stored without any text in it.
std::optional<std::vector<HomeSectionId>> storedIdList(const std::optional<nlohmann::json>& stored,
                                                       std::size_t limit) {
  if (!stored || !stored->is_array()) return std::nullopt;
  std::vector<HomeSectionId> out;
  for (const auto& item : *stored) {
    // The limit counts the texts kept, not the items read, so skipped items of other types don't
    // use it up.
    if (out.size() == limit) break;
    if (item.is_string()) out.push_back(item.get<std::string>());
  }
  return out;
}

// Explore and Analyze stay even when they have no members, which fixes them at positions 1 and 2.
// Internal, when present, takes 3 and moves Me from 3 to 4. navigationTarget relies on these
// positions.
std::vector<NavigationGroup> homeNavigationGroups(const SectionSet& sections, bool adminRights) {
  std::vector<NavigationGroup> groups = {{NavGroup::Overview, {HomeSectionId(kOverview)}},
                                         {NavGroup::Explore, sections.members(NavGroup::Explore)},
                                         {NavGroup::Analyze, sections.members(NavGroup::Analyze)}};
  if (!internalToolSections(sections, adminRights).empty())
    groups.push_back({NavGroup::Internal, sections.members(NavGroup::Internal)});
  groups.push_back({NavGroup::Me, {HomeSectionId(kMe)}});
  return groups;
}

// The row starts as the home label, which is what the Overview case leaves in place.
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

// Overview and Me are not searched, so their ids give no group; neither do retired ids, which a
// SectionSet never holds.
std::optional<NavGroup> groupOfSection(const SectionSet& sections, std::string_view id) {
  for (const auto group : {NavGroup::Explore, NavGroup::Analyze, NavGroup::Internal})
    if (contains(sections.members(group), id)) return group;
  return std::nullopt;
}

bool isSectionAvailable(const SectionContext& context, std::string_view id) {
  return (contains(context.visible, id) && context.offering.isSectionOffered(id)) ||
         contains(internalToolSections(context.sections, context.adminRights), id);
}

// Zero is also the home position, so a current id that stands in no group selects Home.
int currentNavigationIndex(const SectionContext& context) {
  const auto groups = homeNavigationGroups(context.sections, context.adminRights);
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (contains(groups[i].members, context.current)) return static_cast<int>(i);
  return 0;
}

// Opens the section last used in the tapped group if it is still available, else the group's first
// available one, else the overview.
HomeSectionId navigationTarget(const SectionContext& context, int index) {
  const auto groups = homeNavigationGroups(context.sections, context.adminRights);
  if (index <= 0 || index >= static_cast<int>(groups.size())) return HomeSectionId(kOverview);
  const auto& group = groups[static_cast<std::size_t>(index)];
  // Recognised by its member and not by its index, because Me stands at 3 or 4. Returning here
  // also ensures that index 3 further down can only be the internal group.
  if (contains(group.members, kMe)) return HomeSectionId(kMe);
  const auto candidates = candidatesOf(context, group);
  // The preferred id follows the bar's position, as the groups stand in their fixed order.
  std::string preferred(kOverview);
  if (index == 1) preferred = context.lastExplore;
  if (index == 2) preferred = context.lastAnalyze;
  if (index == 3) preferred = context.lastInternal;
  // The remembered id may have been hidden or withdrawn since it was last open. If lastAnalyze is
  // price_candlestick and that is no longer visible, the first Analyze candidate opens instead.
  if (contains(group.members, preferred) && contains(candidates, preferred)) return preferred;
  return candidates.empty() ? HomeSectionId(kOverview) : candidates.front();
}

std::vector<HomeSectionId> sectionChooserEntries(const SectionContext& context) {
  if (context.current == kOverview) return {};
  // An id without a group, such as "me", is looked up among the internal tools; it isn't found
  // there, so the result is empty.
  const auto group = groupOfSection(context.sections, context.current).value_or(NavGroup::Internal);
  auto entries = candidatesOf(context, {group, context.sections.members(group)});
  if (entries.empty() || !contains(entries, context.current)) return {};
  return entries;
}

bool isPinnableSection(std::string_view id) { return id != kOverview && id != kMe; }

// The input stays as it is and the new list is returned. Unpinning a from a, b, c gives b, c;
// pinning it again gives b, c, a, so the old place is not restored.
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

// Hidden sections and those needing rights are kept, so a pin survives while its section can't be
// shown; pinnedShortcuts does that filtering. The overview and "me" drop out because a SectionSet
// never contains them.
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

// An unrecognised view falls back to the slot's own card. The slot market_pulse with view "macd"
// gives signal_history, and with any other view market_pulse.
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
    // A blank is only remembered here and written before the next visible character, so leading
    // and trailing ones disappear: "  a \t b " becomes "a b".
    bool blank = false;
    for (char c : *name) {
      // Only ASCII white space is compared, so the bytes of a multi-byte UTF-8 character are
      // copied unchanged.
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        blank = true;
        continue;
      }
      if (blank && !collapsed.empty()) collapsed += ' ';
      blank = false;
      collapsed += c;
    }
  }
  // A name made of white space alone counts as missing and lets the e-mail decide.
  if (!collapsed.empty()) return collapsed;
  if (!email) return {};
  // Without an '@', find returns npos and substr takes the whole text.
  auto local = common::trimText(std::string_view(*email).substr(0, email->find('@')));
  if (local.empty()) return {};
  // Only a to z are raised; a local part that starts with a digit or a non-ASCII byte stays as
  // written.
  if (local[0] >= 'a' && local[0] <= 'z') local[0] = static_cast<char>(local[0] - 'a' + 'A');
  return local;
}

}  // namespace dashboard
