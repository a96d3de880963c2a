// The dashboard's layout migration (device-wide list, retired ids, sections brought in once,
// the remembered section and views), the offering's effect on sections and views, and the
// full refresh in waves on a manual clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/dashboard_offering.h"
#include "dashboard/home_dashboard_state.h"
#include "platform/storage/preference_store.h"
#include "support/dashboard_layout.h"
#include "support/dashboard_sections.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using dashboard::DashboardRights;
using dashboard::HomeDashboardState;
using dashboard::OfferingValue;
using nlohmann::json;
using Ids = std::vector<std::string>;

// Keys that belong to one member end in an underscore and this scope; device-wide keys such as
// dashboard_sections carry no suffix.
constexpr char kScope[] = "ann@x.test";

// The order counts: tests compare the visible list with it as a whole, and missing sections are
// put back by it. The internal tools macd_shadow_books and leverage_flush are not in a member's
// catalogue.
const Ids kMemberCatalogue = {"market_forecast",  "trends_info",          "price_oi_analysis",
                              "market_pulse",     "trend_tracker",        "market_confirmation",
                              "strategy_signals", "scanner_intelligence", "price_candlestick"};

// The store is a member of the fixture and so outlives the states that a test builds on it.
class Layout : public testing::Test {
 protected:
  std::optional<json> scoped(const std::string& name) const {
    return store_->get(name + "_" + kScope);
  }
  // The rights go in before the caller migrates, because the migration chooses by them: a stored
  // daily_report opens the pnl view only with the right. A second state on the same store stands
  // for the next opening.
  std::unique_ptr<HomeDashboardState> state(const DashboardRights& rights) {
    auto s = std::make_unique<HomeDashboardState>(store_.get(), kScope, rights.admin,
                                                  support::dashboardSections());
    s->setRights(rights);
    return s;
  }

  support::TempPreferences store_{"dashboard-layout"};
};

TEST_F(Layout, AFreshDeviceKeepsTheCatalogueUnwritten) {
  auto s = state({});
  s->migrateDashboardLayout();
  EXPECT_EQ(s->context().visible, kMemberCatalogue);
  EXPECT_EQ(store_->get("dashboard_sections"), std::nullopt) << "nothing changed";
  EXPECT_EQ(store_->get("dashboard_layout_version"), json(15));
  // The flags are raised although no list is stored, so a section hidden later is not brought in
  // as new again.
  for (auto id : dashboard::kIntroducedSections)
    EXPECT_EQ(store_->get(dashboard::introducedFlagKey(id)), json(true)) << id;
  EXPECT_EQ(store_->get("market_forecast_summary_introduced"), json(true));
  EXPECT_EQ(store_->get("dashboard_scanner_signals_promoted_top"), json(true));
  EXPECT_EQ(s->currentSection(), "overview");
  EXPECT_EQ(s->context().lastExplore, "market_pulse");
  EXPECT_EQ(s->context().lastAnalyze, "price_candlestick") << "the first of the group";
  EXPECT_EQ(s->context().lastInternal, "overview") << "no internal tools";
  EXPECT_EQ(scoped("dashboard_selected_section"), std::nullopt) << "never written back";
  // The layout version belongs to the device, so there is no copy under the member's scope.
  EXPECT_EQ(store_->get(std::string("dashboard_layout_version_") + kScope), std::nullopt);
}

TEST_F(Layout, RetiredIdsFindTheirHostsAndNewSectionsComeInOnce) {
  store_->set("dashboard_sections", json{"signal_history", "open_trades"});
  auto s = state({});
  s->migrateDashboardLayout();
  // signal_history becomes market_pulse and open_trades becomes trends_info, and the two keep
  // their stored order, the reverse of the catalogue's. The other sections are introductions
  // placed around them; scanner_intelligence is not brought in this way.
  const Ids expected = {"market_forecast",  "price_oi_analysis", "market_pulse",
                        "trends_info",      "trend_tracker",     "market_confirmation",
                        "strategy_signals", "price_candlestick"};
  EXPECT_EQ(s->context().visible, expected);
  EXPECT_EQ(store_->get("dashboard_sections"), json(expected));

  // The member hides a section: the flags keep it out from now on.
  store_->set("dashboard_sections", json{"trends_info", "market_pulse"});
  // This state finds the flags that the first migration wrote, so the short list is taken as the
  // member's own choice.
  auto again = state({});
  again->migrateDashboardLayout();
  EXPECT_EQ(again->context().visible, (Ids{"trends_info", "market_pulse"}));
}

TEST_F(Layout, TheMigrationTable) {
  struct Case {
    const char* name;
    DashboardRights rights;
    Ids stored;
    std::optional<std::string> selected;
    std::optional<std::string> lastInternal;
    bool narrow;
    Ids sections;  // empty: the stored list unchanged
    std::string current;
    std::string slot;
    std::string view;
  };
  // The trader has the right that the pnl and open_trades views ask for; the member does not.
  const DashboardRights member{};
  const DashboardRights trader{false, true, true, false};
  const DashboardRights admin{true, true, true, false};
  // A missing trends_info goes in at index 1, counted after any internal tools in front and capped
  // at the list's end. With macd_shadow_books and leverage_flush ahead that makes 2 + 1 = 3; in a
  // list holding only market_pulse, index 1 is the end. The later rows start from a stored
  // section: a retired id opens its host on the matching view, and a section that cannot be shown
  // gives the overview.
  const Case cases[] = {
      {"trends_info back at index 1",
       member,
       {"market_forecast", "price_oi_analysis", "market_pulse"},
       {},
       {},
       false,
       {"market_forecast", "trends_info", "price_oi_analysis", "market_pulse"},
       "overview",
       "trends_info",
       "records"},
      {"trends_info back at index 3 with the internal tools",
       admin,
       {"macd_shadow_books", "leverage_flush", "market_forecast", "price_oi_analysis"},
       {},
       {},
       false,
       {"macd_shadow_books", "leverage_flush", "market_forecast", "trends_info",
        "price_oi_analysis"},
       "overview",
       "trends_info",
       "records"},
      {"trends_info at the end of a short list",
       member,
       {"market_pulse"},
       {},
       {},
       false,
       {"market_pulse", "trends_info"},
       "overview",
       "market_pulse",
       "pulse"},
      {"source agreement opens Market Confirmation on its sources",
       member,
       {"market_confirmation", "trends_info"},
       "multi_source_confirmation",
       {},
       false,
       {},
       "market_confirmation",
       "market_confirmation",
       "sources"},
      {"MACD signal insights open Market Pulse on its MACD view",
       member,
       {"market_pulse", "trends_info"},
       "signal_history",
       {},
       false,
       {},
       "market_pulse",
       "market_pulse",
       "macd"},
      {"scanner signal insights open the scanner on its insights",
       member,
       {"scanner_intelligence", "trends_info"},
       "scanner_signal_analysis",
       {},
       false,
       {},
       "scanner_intelligence",
       "scanner_intelligence",
       "insights"},
      {"the daily report opens Trends Info on its report with the right",
       trader,
       {"trends_info"},
       "daily_report",
       {},
       false,
       {},
       "trends_info",
       "trends_info",
       "pnl"},
      {"the daily report opens Trends Info on its records without it",
       member,
       {"trends_info"},
       "daily_report",
       {},
       false,
       {},
       "trends_info",
       "trends_info",
       "records"},
      {"a hidden section gives the overview",
       member,
       {"trends_info"},
       "market_pulse",
       {},
       false,
       {},
       "overview",
       "market_pulse",
       "pulse"},
      {"me stays on a 500 px window", member, {"trends_info"}, "me", {}, true, {}, "me", "", ""},
      {"me gives the overview at 800 px",
       member,
       {"trends_info"},
       "me",
       {},
       false,
       {},
       "overview",
       "",
       ""},
  };
  for (const auto& c : cases) {
    // Each case needs a store of its own, because a migration writes flags and lists that would
    // carry over into the next case. The state() helper is tied to the fixture's store, so the
    // state is built by hand below.
    support::TempPreferences store{"migration-case"};
    support::storeSettledDashboardSections(*store, c.stored);
    if (c.selected) store->set(std::string("dashboard_selected_section_") + kScope, *c.selected);
    auto s = std::make_unique<HomeDashboardState>(store.get(), kScope, c.rights.admin,
                                                  support::dashboardSections());
    s->setRights(c.rights);
    s->migrateDashboardLayout(c.narrow);
    EXPECT_EQ(s->context().visible, c.sections.empty() ? c.stored : c.sections) << c.name;
    EXPECT_EQ(s->currentSection(), c.current) << c.name;
    if (!c.slot.empty()) {
      EXPECT_EQ(s->slotView(c.slot), c.view) << c.name;
    }
    // The section is resolved anew at each opening. Even when a retired id led to its host or a
    // hidden section to the overview, the stored id is not replaced, and where none was stored
    // none appears.
    EXPECT_EQ(store->get(std::string("dashboard_selected_section_") + kScope),
              c.selected ? std::optional<json>(*c.selected) : std::nullopt)
        << c.name << ": the stored section is left as it was";
  }
}

TEST_F(Layout, TheLastInternalToolNeedsTheRights) {
  // leverage_flush is not in the stored list, which holds trends_info alone, so the rights decide
  // here and not the list.
  for (bool rights : {true, false}) {
    support::TempPreferences store{"internal-case"};
    support::storeSettledDashboardSections(*store, {"trends_info"});
    store->set(std::string("dashboard_last_internal_section_") + kScope, "leverage_flush");
    auto s = std::make_unique<HomeDashboardState>(store.get(), kScope, rights,
                                                  support::dashboardSections());
    s->setRights({rights, rights, rights, false});
    s->migrateDashboardLayout();
    EXPECT_EQ(s->context().lastInternal, rights ? "leverage_flush" : "overview") << rights;
  }
}

TEST_F(Layout, StoredValuesOfTheWrongShapeAreIgnored) {
  // This call settles the introductions first; the malformed list then replaces the empty one. In
  // the other order the helper would overwrite the values under test.
  support::storeSettledDashboardSections(*store_, {});
  store_->set("dashboard_sections", json{"market_pulse", 7, nullptr, "market_pulse", "bogus"});
  store_->set(std::string("dashboard_selected_section_") + kScope, 42);
  store_->set(std::string("dashboard_pinned_widgets_") + kScope,
              json{"market_pulse", "overview", "market_pulse", 3, "bogus", "trend_tracker"});
  store_->set(std::string("dashboard_navigation_expanded_") + kScope, "yes");
  auto s = state({});
  s->migrateDashboardLayout();
  // The pins are restored by a call of their own, after the migration.
  s->restorePinnedCards();
  // The number, the null, the second market_pulse and the unknown id all drop out. That leaves
  // market_pulse alone, and trends_info then goes in at index 1.
  EXPECT_EQ(s->context().visible, (Ids{"market_pulse", "trends_info"}));
  EXPECT_EQ(s->currentSection(), "overview");
  EXPECT_EQ(s->pinned(), (Ids{"market_pulse", "trend_tracker"})) << "catalogue ids, once each";
  // The stored value is the text "yes", not a boolean, and it reads as false.
  EXPECT_FALSE(s->navigationExpanded());
}

TEST_F(Layout, ANewPremiumLevelBringsEveryCatalogueSectionBack) {
  support::storeSettledDashboardSections(*store_, {"price_candlestick"});
  auto s = state({});
  s->migrateDashboardLayout();
  // These two stand in the reverse of the catalogue's order. That is the point of the start:
  // refilling must not move entries that are already there, only place the missing ones around
  // them.
  ASSERT_EQ(s->context().visible, (Ids{"price_candlestick", "trends_info"}));
  s->reAddMissingSections();
  // Each before the first entry that comes later in the catalogue: trends_info stays last.
  const Ids expected = {"market_forecast",      "price_oi_analysis",   "market_pulse",
                        "trend_tracker",        "market_confirmation", "strategy_signals",
                        "scanner_intelligence", "price_candlestick",   "trends_info"};
  EXPECT_EQ(s->context().visible, expected);
  EXPECT_EQ(store_->get("dashboard_sections"), json(expected));
}

TEST_F(Layout, AnOfferingChangeFallsBackWithoutStoring) {
  // Every member section is visible at first, so the fallbacks below come from the offering and
  // the rights, not from a hidden section.
  support::storeSettledDashboardSections(*store_, kMemberCatalogue);
  store_->set(std::string("dashboard_selected_section_") + kScope, "market_forecast");
  store_->set(std::string("dashboard_market_pulse_workspace_view_") + kScope, "macd");
  store_->set(std::string("dashboard_trends_info_workspace_view_") + kScope, "open_trades");
  const DashboardRights trader{false, true, true, false};
  auto s = state(trader);
  s->migrateDashboardLayout();
  ASSERT_EQ(s->currentSection(), "market_forecast");
  ASSERT_EQ(s->slotView("trends_info"), "open_trades");

  // market_forecast has no key here, so the open section is lost. market_pulse stays but without
  // its macd view, and market_confirmation stays with no view listed at all.
  OfferingValue offering;
  offering.restricted = true;
  offering.sections["market_pulse"] = {"pulse"};
  offering.sections["scanner_intelligence"] = {"signals", "insights"};
  offering.sections["market_confirmation"] = {};
  offering.sections["trends_info"] = {"records"};
  const DashboardRights member{};
  s->recheckOfferedViews(offering, member);
  EXPECT_EQ(s->currentSection(), "overview");
  EXPECT_EQ(s->slotView("market_pulse"), "pulse");
  EXPECT_EQ(s->slotView("scanner_intelligence"), "signals") << "the first offered candidate";
  EXPECT_EQ(s->slotView("market_confirmation"), "confirmation") << "none offered: kept";
  EXPECT_EQ(s->slotView("trends_info"), "records") << "no open-trades right any more";
  EXPECT_FALSE(dashboard::isSectionAvailable(s->context(), "market_forecast"));
  EXPECT_FALSE(s->openDashboardSection("market_forecast"));
  // The fallback lives only in the state. The member's own choice stays in the store, where the
  // next migration can read it.
  EXPECT_EQ(scoped("dashboard_selected_section"), json("market_forecast")) << "not stored";
  EXPECT_EQ(scoped("dashboard_market_pulse_workspace_view"), json("macd"));

  // "me" and the overview are never moved.
  s->openDashboardSection("me");
  s->recheckOfferedViews(offering, member);
  EXPECT_EQ(s->currentSection(), "me");
}

// The limit itself counts: 600 is already far enough, 599 is not.
TEST(DashboardScroll, BackToTopFrom600Pixels) {
  EXPECT_FALSE(dashboard::showsBackToTop(0));
  EXPECT_FALSE(dashboard::showsBackToTop(599));
  EXPECT_TRUE(dashboard::showsBackToTop(600));
}

TEST(DashboardOffering, PickOfferedViewAndTheAnswer) {
  OfferingValue open;
  EXPECT_EQ(dashboard::pickOfferedView(open, "market_pulse", "macd", {"pulse", "macd"}), "macd");
  // The repeated "macd" and the number 3 drop out of the first list. "all" is not an array, so
  // trend_tracker is offered with no views, and the empty key is skipped, which leaves two
  // sections.
  const auto offering = dashboard::offeringOfAnswer(json::parse(R"({
      "restricted": true,
      "sections": {"market_pulse": ["macd", "macd", 3], "trend_tracker": "all", "": ["x"]}})"));
  EXPECT_TRUE(offering.restricted);
  EXPECT_EQ(offering.sections.size(), 2u);
  EXPECT_EQ(offering.sections.at("market_pulse"), (Ids{"macd"}));
  EXPECT_TRUE(offering.isSectionOffered("trend_tracker"));
  EXPECT_FALSE(offering.isViewOffered("trend_tracker", "all"));
  // The overview is offered without being listed; market_forecast is not listed either and is
  // refused.
  EXPECT_TRUE(offering.isSectionOffered("overview"));
  EXPECT_FALSE(offering.isSectionOffered("market_forecast"));
  // The current view "pulse" is not offered, so the first offered candidate takes its place.
  EXPECT_EQ(dashboard::pickOfferedView(offering, "market_pulse", "pulse", {"pulse", "macd"}),
            "macd");
  EXPECT_FALSE(dashboard::offeringOfAnswer(json{{"restricted", "true"}}).restricted)
      << "only the value true restricts";
}

TEST_F(Layout, TheRefreshRunsInFourWavesForTheActiveCardOnly) {
  support::storeSettledDashboardSections(*store_, kMemberCatalogue);
  // Time moves only when the test advances this clock, so the edge of each wave can be checked
  // exactly.
  support::ManualClock clock;
  struct Case {
    std::string section;
    std::string view;  // of the section's slot, when it has one
    std::string card;
    std::chrono::milliseconds wave;  // when its counter rises
  };
  // The view open in a section decides which card reloads: scanner_intelligence raises
  // scanner_signal_analysis on its insights and its own counter on its intelligence view, both in
  // the last wave.
  const Case cases[] = {
      {"price_candlestick", "", "price_candlestick", 0ms},
      {"strategy_signals", "", "strategy_signals", 0ms},
      {"market_confirmation", "sources", "multi_source_confirmation", 120ms},
      {"market_pulse", "macd", "signal_history", 120ms},
      {"trend_tracker", "", "trend_tracker", 120ms},
      {"price_oi_analysis", "", "price_oi_analysis", 240ms},
      {"scanner_intelligence", "insights", "scanner_signal_analysis", 360ms},
      {"scanner_intelligence", "intelligence", "scanner_intelligence", 360ms},
  };
  for (const auto& c : cases) {
    auto s = state({});
    s->migrateDashboardLayout();
    if (!c.view.empty()) s->setSlotView(c.section, c.view);
    s->openDashboardSection(c.section);
    // Taken after the section is open, so the differences below show the refresh alone and not
    // anything that opening did.
    std::map<std::string, std::int64_t> before;
    for (auto card : dashboard::kCountedCards) before[std::string(card)] = s->reloadCounter(card);
    int loads = 0;
    std::function<void()> finish;
    // The loader is handed a callback to report that it is done. The test keeps it in finish, so
    // it decides itself when the loads end.
    ASSERT_TRUE(s->reloadDashboard(clock, [&](std::function<void()> done) {
      ++loads;
      finish = std::move(done);
    }));
    // Its loader would raise loads as well, so the count of 1 further down also shows that the
    // refused call left nothing behind.
    EXPECT_FALSE(s->reloadDashboard(clock, [&](auto) { ++loads; })) << "a second call returns";
    std::chrono::milliseconds at{0};
    // The steps are times since the start, but the clock takes differences, hence step - at: it
    // moves by 0, then three times by 120 ms.
    for (auto step : {0ms, 120ms, 240ms, 360ms}) {
      clock.advance(step - at);
      at = step;
      // The rise must also stay at one in later steps. For price_oi_analysis in the 240 ms wave
      // the differences are 0, 0, 1, 1.
      EXPECT_EQ(s->reloadCounter(c.card) - before[c.card], step >= c.wave ? 1 : 0)
          << c.section << " at " << step.count();
    }
    // Every other counted card must stand still, including the other view's card in the same
    // section.
    for (auto card : dashboard::kCountedCards) {
      if (card == c.card) continue;
      EXPECT_EQ(s->reloadCounter(card), before[std::string(card)]) << c.section << ": " << card;
    }
    EXPECT_EQ(loads, 1) << "the loads after the last wave";
    // The last wave does not end the refresh; it lasts until the loader's callback is called.
    EXPECT_TRUE(s->refreshing());
    finish();
    EXPECT_FALSE(s->refreshing());
    // Once finished, a new refresh is accepted, here with an empty loader. The state is destroyed
    // right after with this refresh still under way, so the timer count after the loop covers it
    // too.
    EXPECT_TRUE(s->reloadDashboard(clock, {}));
  }

  // No wave outlives its dashboard.
  {
    // The state goes out of scope at the end of this block while its later waves still wait on the
    // clock, which lives on.
    auto s = state({});
    s->migrateDashboardLayout();
    s->reloadDashboard(clock, [](auto) { FAIL() << "the dashboard is gone"; });
  }
  EXPECT_EQ(clock.pendingTimers(), 0u);
  // One second goes past the last wave at 360 ms, so a timer left behind would run now and reach
  // the FAIL above.
  clock.advance(1s);
}

TEST_F(Layout, TheInternalToolsReloadOnlyWithTheRights) {
  support::storeSettledDashboardSections(*store_, kMemberCatalogue);
  support::ManualClock clock;
  auto s = std::make_unique<HomeDashboardState>(store_.get(), kScope, true,
                                                support::dashboardSections());
  s->setRights({true, true, true, false});
  s->migrateDashboardLayout();
  // The tool opens although the stored list holds only the member's sections: internal tools
  // depend on the rights.
  s->openDashboardSection("leverage_flush");
  const auto before = s->reloadCounter("leverage_flush");
  s->reloadDashboard(clock, {});
  // 400 ms lies past the last wave at 360 ms, so the counter has risen whichever wave the card
  // belongs to.
  clock.advance(400ms);
  EXPECT_EQ(s->reloadCounter("leverage_flush"), before + 1);
}

}  // namespace
