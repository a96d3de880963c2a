// The home dashboard's navigation rules and state: destinations by role, the fallback order of
// a group tap, reload counters, the narrow chooser, pins and the remembered values, which are
// kept per member scope.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "dashboard/home_dashboard_state.h"
#include "dashboard/home_sections.h"
#include "dashboard/home_texts.h"
#include "platform/storage/preference_store.h"
#include "support/dashboard_layout.h"
#include "support/dashboard_sections.h"
#include "support/temp_preferences.h"

namespace {

using dashboard::HomeDashboardState;
using dashboard::NavGroup;
using dashboard::SectionContext;
using nlohmann::json;
using texts::Language;

// Tests the rules that turn sections, roles and stored values into what the home dashboard shows
// and opens. The plain tests pass a section set or a context to free functions and compare the
// exact lists, since order decides where a tap leads. The tests on this fixture build state
// objects over one temporary store, change a first one and then make another to see what was kept.
// A state is migrated before it is used, and its scope string keeps members apart in the store.
// Sections that are unknown, hidden or not allowed are filtered out or lead to the overview.
class StoreTest : public testing::Test {
 protected:
  support::TempPreferences store_{"home-sections"};
};

TEST(HomeSections, DestinationsFollowTheAdminRights) {
  struct Case {
    bool isAdmin, isSubadmin;
    std::vector<NavGroup> groups;
  };
  // Either role alone is enough to add the Internal group, and it goes in before Me, which moves
  // Me from index 3 to 4.
  const Case cases[] = {
      {false, false, {NavGroup::Overview, NavGroup::Explore, NavGroup::Analyze, NavGroup::Me}},
      {true,
       false,
       {NavGroup::Overview, NavGroup::Explore, NavGroup::Analyze, NavGroup::Internal,
        NavGroup::Me}},
      {false,
       true,
       {NavGroup::Overview, NavGroup::Explore, NavGroup::Analyze, NavGroup::Internal,
        NavGroup::Me}},
  };
  for (const auto& c : cases) {
    const bool rights = dashboard::hasAdminRights(c.isAdmin, c.isSubadmin);
    std::vector<NavGroup> groups;
    for (const auto& g : dashboard::homeNavigationGroups(support::dashboardSections(), rights))
      groups.push_back(g.group);
    EXPECT_EQ(groups, c.groups) << c.isAdmin << c.isSubadmin;
    const auto sections = dashboard::availableSections(support::dashboardSections(), rights);
    // The rights add two sections to the nine that every member has. With rights the list starts
    // with an internal section, and it ends with the same one in both cases.
    EXPECT_EQ(sections.size(), rights ? 11u : 9u);
    EXPECT_EQ(sections.front(), rights ? "macd_shadow_books" : "market_forecast");
    EXPECT_EQ(sections.back(), "price_candlestick");
  }
  EXPECT_EQ(dashboard::navigationLabel(NavGroup::Internal, Language::TraditionalChinese),
            "內部工具");
  EXPECT_EQ(dashboard::navigationLabel(NavGroup::Explore, Language::Malay), "Isyarat");
}

// The sections a home's catalogue adds count only in the set made from it: another home, or
// the bare set, never sees them.
TEST(HomeSections, AddedSectionsCountOnlyInTheirSet) {
  // The forms after the key are English, Malay, Simplified and Traditional Chinese, so a Malay
  // title can be told from the plain id.
  constexpr texts::TextRow kProbe{"probe", "Probe", "Kuar", "探针", "探針"};
  // Each entry tries one rule. An entry without a group lands in Explore, as probe and staff do.
  // An entry of the Internal group needs admin rights without a flag of its own, while staff needs
  // the flag. An id the dashboard already has, such as market_pulse, changes neither its title nor
  // its icon.
  const auto added = support::dashboardSections({
      {.id = "late", .title = kProbe, .group = NavGroup::Analyze, .order = 2},
      {.id = "probe", .title = kProbe, .icon = "starred-symbolic", .order = 1},
      {.id = "tool", .title = kProbe, .group = NavGroup::Internal},
      {.id = "staff", .title = kProbe, .order = 3, .administratorsOnly = true},
      {.id = "market_pulse", .title = kProbe, .icon = "starred-symbolic"},  // the dashboard's
  });
  const auto bare = support::dashboardSections();
  // Asks with admin rights so that Internal can be looked up too, and gives an empty list for a
  // group that is not there.
  auto members = [](const dashboard::SectionSet& set, NavGroup group) {
    for (const auto& g : dashboard::homeNavigationGroups(set, true))
      if (g.group == group) return g.members;
    return std::vector<std::string>{};
  };
  EXPECT_EQ(members(added, NavGroup::Explore),
            (std::vector<std::string>{"market_pulse", "trend_tracker", "strategy_signals",
                                      "scanner_intelligence", "probe", "staff"}));
  EXPECT_EQ(members(added, NavGroup::Internal).back(), "tool");
  EXPECT_EQ(members(bare, NavGroup::Explore).size(), 4u);
  struct Case {
    const dashboard::SectionSet* set;
    bool admin;
    std::vector<std::string> tail;  // after the dashboard's own
  };
  // The added sections follow their order value across groups: probe has 1, late 2 and staff 3,
  // although late is listed first above. tool sets none and comes before them. The bare set has no
  // tail at all.
  const Case cases[] = {{&added, false, {"probe", "late"}},
                        {&added, true, {"tool", "probe", "late", "staff"}},
                        {&bare, true, {}}};
  for (const auto& c : cases) {
    const auto available = dashboard::availableSections(*c.set, c.admin);
    // The length of the bare set under the same rights marks where the added sections begin.
    const auto own = dashboard::availableSections(bare, c.admin).size();
    // Has to stop the test, because the range below would otherwise start past the end of the
    // list.
    ASSERT_GE(available.size(), own);
    EXPECT_EQ(std::vector<std::string>(available.begin() + static_cast<long>(own), available.end()),
              c.tail)
        << c.admin;
  }
  EXPECT_EQ(dashboard::groupOfSection(added, "late"), NavGroup::Analyze);
  EXPECT_EQ(dashboard::groupOfSection(bare, "late"), std::nullopt);
  // Ids the set does not know are dropped and the rest keep their order. The same pin is therefore
  // kept by one set and lost by the other.
  EXPECT_EQ(dashboard::readPinnedSections(added, {"probe", "gone", "market_pulse"}),
            (std::vector<std::string>{"probe", "market_pulse"}));
  EXPECT_EQ(dashboard::readPinnedSections(bare, {"probe", "market_pulse"}),
            (std::vector<std::string>{"market_pulse"}));
  EXPECT_EQ(added.title("probe", Language::Malay), "Kuar");
  // A set that does not know the id gives the id back as its title.
  EXPECT_EQ(bare.title("probe", Language::Malay), "probe");
  EXPECT_EQ(added.icon("probe"), "starred-symbolic");
  EXPECT_EQ(added.icon("market_pulse"), bare.icon("market_pulse"));
  EXPECT_EQ(added.title("market_pulse", Language::English),
            bare.title("market_pulse", Language::English));
  EXPECT_EQ(added.icon("late"), bare.icon("late")) << "no icon of its own: the fallback";
}

TEST(HomeSections, AGroupTapFallsBackInTheGroupsOrder) {
  SectionContext context = support::dashboardContext();
  context.visible = dashboard::availableSections(support::dashboardSections(), false);
  // Index 2 is Analyze. The context names a last section for the group from the start, and that
  // one opens as long as it is visible.
  EXPECT_EQ(dashboard::navigationTarget(context, 2), "price_candlestick") << "the last analyze";
  context.lastAnalyze = "market_forecast";
  EXPECT_EQ(dashboard::navigationTarget(context, 2), "market_forecast");
  // The last analyze section is gone: the first remaining one in the group's order.
  struct Case {
    std::vector<std::string> visible;
    std::string opens;
  };
  // The last section, market_forecast, is missing from each of these lists. In the second one
  // trends_info stands first, but market_confirmation opens because the group's order counts. The
  // fourth has nothing of the group left and leads to the overview.
  const Case cases[] = {
      {{"price_oi_analysis", "market_confirmation", "trends_info"}, "price_oi_analysis"},
      {{"trends_info", "market_confirmation"}, "market_confirmation"},
      {{"trends_info"}, "trends_info"},
      {{"market_pulse"}, "overview"},
  };
  for (const auto& c : cases) {
    context.visible = c.visible;
    EXPECT_EQ(dashboard::navigationTarget(context, 2), c.opens) << c.opens;
  }
  // Puts the full list back, as the loop has left only market_pulse visible.
  context.visible = dashboard::availableSections(support::dashboardSections(), false);
  EXPECT_EQ(dashboard::navigationTarget(context, 0), "overview");
  EXPECT_EQ(dashboard::navigationTarget(context, 3), "me") << "no internal group without rights";
  // An index past the last destination leads to the overview.
  EXPECT_EQ(dashboard::navigationTarget(context, 9), "overview");
  context.adminRights = true;
  context.lastInternal = "leverage_flush";
  // The same index 3 that meant Me now means Internal, so an index is only good together with the
  // rights it was made for.
  EXPECT_EQ(dashboard::navigationTarget(context, 3), "leverage_flush");
  EXPECT_EQ(dashboard::navigationTarget(context, 4), "me");
  context.current = "trend_tracker";
  EXPECT_EQ(dashboard::currentNavigationIndex(context), 1);
  // A section that belongs to no group marks the first destination, the overview.
  context.current = "unknown";
  EXPECT_EQ(dashboard::currentNavigationIndex(context), 0);
}

TEST(HomeSections, TitlesIconsAndTheChooser) {
  EXPECT_EQ(support::dashboardSections().title("strategy_signals", Language::SimplifiedChinese),
            "战略机会洞察");
  // An unknown section is shown under its own id, and all unknown ones share a single fallback
  // icon.
  EXPECT_EQ(dashboard::sectionTitle("something_new", Language::Malay), "something_new");
  EXPECT_EQ(dashboard::sectionIcon("something_new"), dashboard::sectionIcon("another_one"));
  EXPECT_NE(dashboard::sectionIcon("market_pulse"), dashboard::sectionIcon("something_new"));

  SectionContext context = support::dashboardContext();
  context.visible = {"market_pulse", "strategy_signals", "price_candlestick"};
  // The chooser lists the visible sections of the current section's group. market_pulse brings
  // strategy_signals along but not price_candlestick, which is in another group. trend_tracker is
  // in the first group too, yet gets nothing because it is not visible itself.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"overview", {}},
      {"me", {}},
      {"market_pulse", {"market_pulse", "strategy_signals"}},
      {"price_candlestick", {"price_candlestick"}},
      {"trend_tracker", {}},  // not visible: the chooser would not hold it
      {"daily_report", {}},
  };
  for (const auto& [current, entries] : cases) {
    context.current = current;
    EXPECT_EQ(dashboard::sectionChooserEntries(context), entries) << current;
  }
}

TEST(HomeSections, PinsAndShortcuts) {
  EXPECT_FALSE(dashboard::isPinnableSection("overview"));
  EXPECT_FALSE(dashboard::isPinnableSection("me"));
  EXPECT_TRUE(dashboard::isPinnableSection("market_pulse"));
  auto pinned = dashboard::togglePinned({}, "market_pulse");
  pinned = dashboard::togglePinned(pinned, "trend_tracker");
  EXPECT_EQ(pinned, (std::vector<std::string>{"market_pulse", "trend_tracker"}));
  // Toggling a pinned section removes every copy of it, so a list with repeats is cleared of that
  // id in one step.
  EXPECT_EQ(dashboard::togglePinned({"a", "b", "a"}, "a"), (std::vector<std::string>{"b"}));
  SectionContext context = support::dashboardContext();
  context.visible = {"trend_tracker"};
  // market_pulse is left out because it is not visible here, and me because it can never be
  // pinned.
  EXPECT_EQ(dashboard::pinnedShortcuts(context, {"market_pulse", "me", "trend_tracker"}),
            (std::vector<std::string>{"trend_tracker"}));
}

TEST(HomeSections, DisplayNameOfTheGreeting) {
  // Blanks around the name are cut and a run of blanks or tabs inside it becomes one space. A name
  // of blanks only counts as missing, and then the part of the address before the @ is used,
  // trimmed and with its first letter raised. With nothing before the @, the result is empty.
  const std::tuple<std::optional<std::string>, std::optional<std::string>, std::string> cases[] = {
      {"  Ann \t  Lee ", "ann@x.test", "Ann Lee"},
      {"   ", "trader.one@x.test", "Trader.one"},
      {std::nullopt, "trader.one@x.test", "Trader.one"},
      {std::nullopt, " ann.lee @x.test", "Ann.lee"},
      {std::nullopt, "@x.test", ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& [name, email, shown] : cases)
    EXPECT_EQ(dashboard::homeDisplayName(name, email), shown) << shown;
}

TEST(HomeSections, EveryTextHasItsFourForms) {
  for (const auto* row : dashboard::home_texts::kAll) {
    for (auto language : texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
  }
  // The card titles are a second list of their own, so they need a loop of their own.
  for (const auto* row : cards::card_titles::kAll)
    for (auto language : texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

TEST_F(StoreTest, OpeningRaisesTheSlotsCounterAndIsRemembered) {
  HomeDashboardState state(store_.get(), "ann@x.test", false, support::dashboardSections());
  state.migrateDashboardLayout();
  EXPECT_EQ(state.currentSection(), "overview");
  EXPECT_TRUE(state.openDashboardSection("trend_tracker"));
  EXPECT_TRUE(state.openDashboardSection("trend_tracker"));
  EXPECT_EQ(state.reloadCounter("trend_tracker"), 2) << "each open raises it";
  EXPECT_TRUE(state.openDashboardSection("price_oi_analysis"));
  // This section opens and becomes current like the others, but its counter stays at 0.
  EXPECT_EQ(state.reloadCounter("price_oi_analysis"), 0) << "it raises no counter";
  // The view is set before the open because it decides which card the slot shows. With macd that
  // card is signal_history, so its counter rises and the one of market_pulse does not.
  state.setSlotView("market_pulse", "macd");
  state.openDashboardSection("market_pulse");
  EXPECT_EQ(state.reloadCounter("signal_history"), 1);
  EXPECT_EQ(state.reloadCounter("market_pulse"), 0);
  EXPECT_EQ(state.currentCard(), "signal_history");
  state.setSlotView("scanner_intelligence", "insights");
  state.openDashboardSection("scanner_intelligence");
  EXPECT_EQ(state.reloadCounter("scanner_signal_analysis"), 1);
  // A refused open returns false and leaves the current section as it was.
  EXPECT_FALSE(state.openDashboardSection("macd_shadow_books")) << "no admin rights";
  EXPECT_EQ(state.currentSection(), "scanner_intelligence");
  state.openDashboardSection("market_forecast");

  EXPECT_EQ(store_->get("dashboard_selected_section_ann@x.test"), json("market_forecast"));
  // The last Explore section is the one opened last in that group, scanner_intelligence, and
  // opening an Analyze section afterwards does not touch it.
  EXPECT_EQ(store_->get("dashboard_last_explore_section_ann@x.test"), json("scanner_intelligence"));
  EXPECT_EQ(store_->get("dashboard_last_analyze_section_ann@x.test"), json("market_forecast"));
  EXPECT_EQ(store_->get("dashboard_market_pulse_workspace_view_ann@x.test"), json("macd"));

  // A second state with the same scope stands for the next start: it has only the store to learn
  // the section, the last group section and the view from.
  HomeDashboardState next(store_.get(), "ann@x.test", false, support::dashboardSections());
  next.migrateDashboardLayout();
  EXPECT_EQ(next.currentSection(), "market_forecast");
  EXPECT_EQ(next.context().lastExplore, "scanner_intelligence");
  EXPECT_EQ(next.slotView("market_pulse"), "macd");
  // This key carries no scope, unlike the ones above, so all members share one layout version.
  EXPECT_EQ(store_->get("dashboard_layout_version"), json(15)) << "device-wide";

  HomeDashboardState other(store_.get(), "bob@x.test", false, support::dashboardSections());
  other.migrateDashboardLayout();
  EXPECT_EQ(other.currentSection(), "overview") << "another member keeps their own";
}

TEST_F(StoreTest, ARememberedSectionNoLongerAvailableOpensTheOverview) {
  // The member's state falls back to the overview without erasing this value, which is why the
  // admin's state made after it can still open the stored section.
  store_->set("dashboard_selected_section_s", "leverage_flush");
  HomeDashboardState member(store_.get(), "s", false, support::dashboardSections());
  member.migrateDashboardLayout();
  EXPECT_EQ(member.currentSection(), "overview");
  HomeDashboardState admin(store_.get(), "s", true, support::dashboardSections());
  admin.migrateDashboardLayout();
  EXPECT_EQ(admin.currentSection(), "leverage_flush");
  // The unknown id and the repeat are both dropped on reading, which leaves trends_info once.
  support::storeSettledDashboardSections(*store_, {"trends_info", "bogus", "trends_info"});
  // A section every member may have, but not among the stored ones, so being hidden leads to the
  // overview just as missing rights do.
  store_->set("dashboard_selected_section_s", "market_pulse");
  HomeDashboardState trimmed(store_.get(), "s", false, support::dashboardSections());
  trimmed.migrateDashboardLayout();
  EXPECT_EQ(trimmed.context().visible, (std::vector<std::string>{"trends_info"}));
  EXPECT_EQ(trimmed.currentSection(), "overview");
}

TEST_F(StoreTest, PinsAndAnnouncementFlagsAreKeptPerMember) {
  {
    HomeDashboardState state(store_.get(), "s", false, support::dashboardSections());
    state.migrateDashboardLayout();
    EXPECT_TRUE(state.pinned().empty());
    // With nothing stored, the two flags start out differently: shown for false, hidden for true.
    EXPECT_TRUE(state.announcementsVisible(false));
    EXPECT_FALSE(state.announcementsVisible(true));
    state.togglePinnedSection("market_pulse");
    state.togglePinnedSection("trend_tracker");
    // The second toggle takes market_pulse off again, so only trend_tracker is left to be stored.
    state.togglePinnedSection("market_pulse");
    state.toggleAnnouncementsVisible(false);
  }
  EXPECT_EQ(store_->get("dashboard_pinned_widgets_s"), json::array({"trend_tracker"}));
  EXPECT_EQ(store_->get("dashboard_announcements_visible_s"), json(false));
  // Nothing is stored for the flag that was not toggled; it goes on using its default.
  EXPECT_EQ(store_->get("dashboard_mobile_announcements_visible_s"), std::nullopt)
      << "the two flags are apart";
  HomeDashboardState again(store_.get(), "s", false, support::dashboardSections());
  again.migrateDashboardLayout();
  // The pins come back through a call of their own, made after the migration and before they are
  // read.
  again.restorePinnedCards();
  EXPECT_EQ(again.pinned(), (std::vector<std::string>{"trend_tracker"}));
  EXPECT_FALSE(again.announcementsVisible(false));
  EXPECT_FALSE(again.announcementsVisible(true));
  // A stored empty list is a choice of the member and comes back as no pins.
  store_->set("dashboard_pinned_widgets_s", json::array());
  HomeDashboardState empty(store_.get(), "s", false, support::dashboardSections());
  empty.migrateDashboardLayout();
  empty.restorePinnedCards();
  EXPECT_TRUE(empty.pinned().empty());
}

}  // namespace
