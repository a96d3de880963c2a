// A card the dashboard has never heard of, added to the catalogue by a plug of the test's own:
// it stands in the home's sections for its audience (brought into a list the member settled
// before it came), in the widgets list, opens in the body with the dashboard's host and opens
// full screen from its own "Open full screen"; and a subsystem's card that takes the place of
// the dashboard's stand-in for a card still to come; an entry whose factory makes no widget
// leaves its workspace standing.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <map>
#include <string>

#include "cards/ui/card_catalogue.h"
#include "dashboard/home_sections.h"
#include "dashboard/ui/dashboard_cards.h"
#include "dashboard/ui/frame/card_visibility_screen.h"
#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/dashboard_layout.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;
using cards::ui::CardAudience;

constexpr texts::TextRow kProbeTitle{"probe_card", "Probe Card", "Kad Kuar", "探针卡", "探針卡"};

// The test's plug: one card, made as a box that names the mode it was made in and offers the
// host's "Open full screen" as a button.
void addProbeCard(cards::ui::CardCatalogue& catalogue, CardAudience audience,
                  std::string id = "probe_card") {
  cards::ui::CardEntry entry{std::move(id), kProbeTitle, "starred-symbolic", audience};
  entry.section = {cards::SectionGroup::Explore, 0};
  entry.make = [](common::ui::AppScope&, cards::CardHost host) {
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    const bool inline_ = host.mode == cards::CardMode::Inline;
    auto* label = Gtk::make_managed<Gtk::Label>("probe");
    label->set_name(inline_ ? "probe-card:inline" : "probe-card:full");
    box->pack_start(*label, Gtk::PACK_SHRINK);
    if (host.onOpenFullScreen) {
      auto* open = Gtk::make_managed<Gtk::Button>("full screen");
      open->set_name("probe-open-full-screen");
      open->signal_clicked().connect([open = host.onOpenFullScreen] { open({}); });
      box->pack_start(*open, Gtk::PACK_SHRINK);
    }
    cards::ui::MadeCard made;
    made.widget = std::move(box);
    return made;
  };
  catalogue.add(std::move(entry));
}

using CatalogueCardSection = dashboard_test::HomeScreenTest;

TEST_F(CatalogueCardSection, StandsForItsAudienceOpensAndOpensFullScreen) {
  struct Case {
    CardAudience audience;
    bool admin, seen;
  };
  const Case cases[] = {{CardAudience::Members, false, true},
                        {CardAudience::Administrators, false, false},
                        {CardAudience::Administrators, true, true}};
  // A member who settled the list before the card came: it is brought in once.
  support::storeSettledDashboardSections(*preferences_, {"market_pulse", "trends_info"});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.admin) + std::to_string(c.seen));
    addProbeCard(run_.catalogue, c.audience);
    signIn(c.admin);
    show();
    EXPECT_EQ(find("section:probe_card") != nullptr, c.seen);
    EXPECT_EQ(screen_->state().context().sections.title("probe_card", texts::Language::Malay),
              "Kad Kuar");
    navigator_->push(std::make_unique<dashboard::ui::CardVisibilityScreen>(
        *scope_, preferences_.get(), dashboard::OfferingValue{},
        dashboard::ui::cardSections(run_.catalogue), [this] { navigator_->pop(); }));
    ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-widgets-list"); }));
    EXPECT_EQ(find("dashboard-widget-row:probe_card") != nullptr, c.seen);
    navigator_->pop();
    if (!c.seen) continue;
    click("section:probe_card");
    ASSERT_TRUE(support::pumpUntil([&] { return showing("probe-card:inline"); }, 5s));
    EXPECT_TRUE(showing("dashboard-workspace-probe_card"));
    EXPECT_EQ(screen_->state().currentSection(), "probe_card");
    click("probe-open-full-screen");
    ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-fullscreen"); }, 5s));
    EXPECT_TRUE(showing("full-screen-card:probe_card:0"));
    EXPECT_TRUE(showing("probe-card:full"));
    EXPECT_EQ(countNamed(GTK_WIDGET(window_->gobj()), "probe-open-full-screen"), 1)
        << "the page's copy offers no page of its own";
  }
}

TEST_F(CatalogueCardSection, ASubsystemsCardTakesTheStandInsPlace) {
  dashboard::ui::addDashboardCards(run_.catalogue, {});
  show();
  click("section:price_oi_analysis");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("card-coming:price_oi_analysis"); }, 5s));
  addProbeCard(run_.catalogue, CardAudience::Members, "price_oi_analysis");
  show();
  click("section:price_oi_analysis");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("probe-card:inline"); }, 5s));
  EXPECT_FALSE(find("card-coming:price_oi_analysis"));
  EXPECT_TRUE(showing("dashboard-workspace-price_oi_analysis"));
  click("probe-open-full-screen");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("probe-card:full"); }, 5s));
  EXPECT_TRUE(showing("full-screen-card:price_oi_analysis:0"));
}

TEST_F(CatalogueCardSection, AFactoryThatMakesNoWidgetLeavesItsWorkspaceStanding) {
  struct Case {
    const char* card;
    const char* section;
    const char* view;    // the section's workspace tab; empty: none
    bool comingText;     // the stand-in's "coming soon" line takes the card's place
    bool admin = false;  // an internal tool's section
  };
  const Case cases[] = {
      {"market_confirmation", "market_confirmation", "confirmation", true},
      {"scanner_intelligence", "scanner_intelligence", "intelligence", true},
      {"scanner_signals", "scanner_intelligence", "signals", false},
      {"scanner_signal_analysis", "scanner_intelligence", "insights", false},
      {"market_pulse", "market_pulse", "pulse", false},
      {"signal_history", "market_pulse", "macd", false},
      {"trend_tracker", "trend_tracker", "", false},
      {"macd_shadow_books", "macd_shadow_books", "", false, true},
      {"probe_card", "probe_card", "", false},
  };
  std::map<std::string, int> asked;  // by card: the entries stay in the catalogue
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    cards::ui::CardEntry entry{c.card, kProbeTitle, "starred-symbolic", CardAudience::Members};
    if (std::string(c.card) == "probe_card") entry.section = {cards::SectionGroup::Explore, 0};
    // A plug's card keeps the section of the one it replaces.
    if (const auto* known = run_.catalogue.find(c.card)) entry.section = known->section;
    entry.make = [&asked, card = std::string(c.card)](common::ui::AppScope&, cards::CardHost) {
      ++asked[card];
      return cards::ui::MadeCard{};
    };
    run_.catalogue.add(std::move(entry));
    signIn(c.admin);
    show();
    auto& state = screen_->state();
    ASSERT_TRUE(state.openDashboardSection(c.section));
    if (*c.view) state.setSlotView(c.section, c.view);
    ASSERT_TRUE(support::pumpUntil([&] { return asked[c.card] > 0; }, 5s));
    support::pumpFor(50ms);
    EXPECT_TRUE(showing(std::string("dashboard-workspace-") + c.section));
    EXPECT_EQ(showing(std::string("card-coming:") + c.card), c.comingText);
  }
}

}  // namespace
