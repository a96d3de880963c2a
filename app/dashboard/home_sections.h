#pragma once
// The home dashboard's sections: their ids, titles and icons, the list a member may show,
// the navigation groups of the bottom bar and the rules that pick which section a tap opens.
// Pure functions; HomeDashboardState holds the values they read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "dashboard/dashboard_offering.h"

namespace dashboard {

using HomeSectionId = std::string;

inline constexpr std::string_view kOverview = "overview";
inline constexpr std::string_view kMe = "me";

enum class NavGroup { Overview, Explore, Analyze, Internal, Me };

// A section of the home: a catalogue card's, or one the dashboard draws itself.
struct SectionEntry {
  std::string id;
  texts::TextRow title;
  std::string icon{};
  NavGroup group = NavGroup::Explore;  // Explore, Analyze or Internal
  int order = 0;                       // among its group's placed, or its newer, sections
  // Its place in the member's list, which mixes the groups. None: a newer section, which follows
  // the placed ones in its group and in the list by its order.
  std::optional<int> listOrder{};
  bool administratorsOnly = false;  // the internal tools always are
};

// The sections the rules below count: the dashboard's own and those the home's catalogue brings
// (an id the dashboard draws itself, or a second one, is left out). Each home holds the value
// made from its own catalogue, so two homes, or a home and a test, never share one.
class SectionSet {
 public:
  SectionSet();  // the dashboard's own only
  explicit SectionSet(std::vector<SectionEntry> cards);

  // Every section in the member's list order.
  const std::vector<SectionEntry>& entries() const { return entries_; }
  // The newer sections, by their order.
  std::vector<SectionEntry> added() const;
  const SectionEntry* find(std::string_view id) const;
  bool contains(std::string_view id) const { return find(id) != nullptr; }
  // A group's placed members by their order, then its newer ones.
  std::vector<HomeSectionId> members(NavGroup group) const;
  // The id's title and icon, a section's from its entry; an unknown id is its own title.
  std::string title(std::string_view id, texts::Language language) const;
  std::string icon(std::string_view id) const;

 private:
  std::vector<SectionEntry> entries_;
};

// The title of an id the dashboard knows (a section or a view); any other id is its own title.
std::string sectionTitle(std::string_view id, texts::Language language);
// A theme icon name standing for an id the dashboard knows.
std::string sectionIcon(std::string_view id);

// True when the session's is_admin, else its is_subadmin, holds.
bool hasAdminRights(bool isAdmin, bool isSubadmin);
// macd_shadow_books and leverage_flush with admin rights; else none.
std::vector<HomeSectionId> internalToolSections(const SectionSet& sections, bool adminRights);
// Every section in the list's order, the internal tools only with admin rights.
std::vector<HomeSectionId> availableSections(const SectionSet& sections, bool adminRights);

// Ids that are no longer sections, each with the section that now hosts it and the view it
// chose there when it was the selected section.
struct RetiredSection {
  std::string_view id;
  std::string_view host;
  std::string_view view;
};
inline constexpr RetiredSection kRetiredSections[] = {
    {"multi_source_confirmation", "market_confirmation", "sources"},
    {"scanner_signals", "scanner_intelligence", "signals"},
    {"scanner_signal_analysis", "scanner_intelligence", "insights"},
    {"open_trades", "trends_info", "open_trades"},
    {"daily_report", "trends_info", "pnl"},
    {"signal_history", "market_pulse", "macd"},
};
// The host of a retired id; any other id itself.
std::string retiredSectionHost(std::string_view id);
// Section ids only, each once, in the given order; trends_info always, at its index among the
// sections (within the list's length) when it was missing.
std::vector<HomeSectionId> normalizeSectionList(const SectionSet& sections,
                                                const std::vector<HomeSectionId>& ids,
                                                bool adminRights);
// Before the first entry that comes later among the sections, else at the end.
void insertSectionInOrder(const SectionSet& sections, std::vector<HomeSectionId>& list,
                          std::string_view id, bool adminRights);
// The text entries of a stored list, at most `limit` of them; none for anything but a list.
std::optional<std::vector<HomeSectionId>> storedIdList(const std::optional<nlohmann::json>& stored,
                                                       std::size_t limit = 64);

struct NavigationGroup {
  NavGroup group;
  std::vector<HomeSectionId> members;
};

// Home, Signals, Analyze, Internal tools (only with internal sections), Me.
std::vector<NavigationGroup> homeNavigationGroups(const SectionSet& sections, bool adminRights);
std::string navigationLabel(NavGroup group, texts::Language language);
std::string navigationIcon(NavGroup group, bool selected);
// The group an id stands in (explore, analyze or internal), if any.
std::optional<NavGroup> groupOfSection(const SectionSet& sections, std::string_view id);

// What the rules read from the dashboard state.
struct SectionContext {
  SectionSet sections;
  bool adminRights = false;
  std::vector<HomeSectionId> visible;  // DashboardSections
  OfferingValue offering;
  std::string current{kOverview};
  std::string lastExplore = "market_pulse";
  std::string lastAnalyze = "price_candlestick";
  std::string lastInternal = "macd_shadow_books";
};

// isSectionVisible: among the visible sections and offered, or an internal tool of the member.
bool isSectionAvailable(const SectionContext& context, std::string_view id);
// The first group holding the current section; 0 when none does.
int currentNavigationIndex(const SectionContext& context);
// The section a tap on the bar's `index` opens.
HomeSectionId navigationTarget(const SectionContext& context, int index);
// The entries of the narrow section chooser; empty when it shows nothing.
std::vector<HomeSectionId> sectionChooserEntries(const SectionContext& context);

// Every id but the overview and "me".
bool isPinnableSection(std::string_view id);
// The list without every occurrence of a pinned id, or with the id appended.
std::vector<HomeSectionId> togglePinned(const std::vector<HomeSectionId>& pinned,
                                        std::string_view id);
// A stored pin list: pinnable section ids, each once, in the stored order.
std::vector<HomeSectionId> readPinnedSections(const SectionSet& sections,
                                              const std::vector<HomeSectionId>& stored);
// The shortcuts the home page shows: pinned ids in order that are pinnable and available.
std::vector<HomeSectionId> pinnedShortcuts(const SectionContext& context,
                                           const std::vector<HomeSectionId>& pinned);

// The card that shows in a slot that several views share (market_pulse, scanner_intelligence,
// market_confirmation); the id itself elsewhere.
HomeSectionId cardOfSlot(std::string_view slot, std::string_view view);

// The member's name with runs of white space made one blank; else the e-mail's local part with
// its first letter upper-cased; else empty.
std::string homeDisplayName(const std::optional<std::string>& name,
                            const std::optional<std::string>& email);

}  // namespace dashboard
