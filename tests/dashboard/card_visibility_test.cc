// The "Dashboard widgets" list: its rows by role and offering, what a stored list switches on,
// and the list each toggle stores (fixed order, set-aside ids written back, the forecast card
// brought in once).

#include "dashboard/frame/card_visibility.h"

#include <gtest/gtest.h>

#include "support/dashboard_layout.h"
#include "support/dashboard_sections.h"
#include "support/temp_preferences.h"

namespace {

using dashboard::CardVisibilitySettings;
using nlohmann::json;
using Ids = std::vector<std::string>;

// gtest builds this fixture anew for each test, so every test starts with a store of its own.
// Within a test, each call of loaded() on that store stands for one more opening of the list.
class CardVisibility : public testing::Test {
 protected:
  CardVisibilitySettings loaded(bool admin, dashboard::OfferingValue offering = {}) {
    CardVisibilitySettings settings(store_.get(), admin, std::move(offering),
                                    support::dashboardSections());
    settings.loadCardVisibilitySettings();
    return settings;
  }
  // A missing list comes back as JSON null, which equals no array, so a comparison with an Ids
  // list simply fails.
  json stored() { return store_->get("dashboard_sections").value_or(json()); }

  support::TempPreferences store_{"card-visibility"};
};

TEST_F(CardVisibility, RowsByRoleWithTheTwoFixedCardsOn) {
  support::storeSettledDashboardSections(*store_, {"market_pulse"});
  struct Case {
    bool admin;
    std::size_t rows;
    bool shadowBooks;
  };
  // The admin's tenth row is macd_shadow_books, and it stands in front. A member has no row for it
  // and it counts as off, although it is a fixed card.
  for (const auto& c : {Case{false, 9, false}, Case{true, 10, true}}) {
    SCOPED_TRACE(c.admin);
    const auto settings = loaded(c.admin);
    EXPECT_FALSE(settings.loading());
    EXPECT_EQ(settings.rows().size(), c.rows);
    EXPECT_EQ(settings.rows().front(), c.admin ? "macd_shadow_books" : "market_forecast");
    EXPECT_EQ(settings.enabled("macd_shadow_books"), c.shadowBooks);
    EXPECT_TRUE(settings.enabled("trends_info"));
    EXPECT_TRUE(settings.enabled("market_pulse"));
    EXPECT_FALSE(settings.enabled("trend_tracker"));
  }
  EXPECT_TRUE(dashboard::isFixedCard("trends_info"));
  EXPECT_TRUE(dashboard::isFixedCard("macd_shadow_books"));
  EXPECT_FALSE(dashboard::isFixedCard("market_pulse"));
}

TEST_F(CardVisibility, AnOfferingKeepsOnlyTheCardsItOffers) {
  support::storeSettledDashboardSections(*store_, {"market_pulse", "trend_tracker"});
  dashboard::OfferingValue offering;
  offering.restricted = true;
  // An empty view list still offers the section: the key alone decides.
  offering.sections["market_pulse"] = {};
  offering.sections["trends_info"] = {};
  const auto settings = loaded(false, offering);
  EXPECT_EQ(settings.rows(), (Ids{"trends_info", "market_pulse"}));
  // Not offered: set aside, not lost.
  EXPECT_EQ(settings.setAside().count("trend_tracker"), 1u);
}

TEST_F(CardVisibility, ARetiredIdSwitchesItsHostOn) {
  support::storeSettledDashboardSections(*store_, {"multi_source_confirmation"});
  EXPECT_TRUE(loaded(false).enabled("market_confirmation"));
}

TEST_F(CardVisibility, AToggleStoresTheFixedOrderWithSetAsideIds) {
  support::storeSettledDashboardSections(
      *store_, {"scanner_intelligence", "market_pulse", "macd_shadow_books", "trend_tracker"});
  auto settings = loaded(false);
  // A member gets no row for this card, so its id is kept apart and must go back in with the next
  // write. Otherwise a member's toggle would wipe it from the device-wide list.
  EXPECT_EQ(settings.setAside().count("macd_shadow_books"), 1u);
  settings.toggleCardVisibility("market_pulse", false);
  EXPECT_FALSE(settings.enabled("market_pulse"));
  // trends_info joins the stored list because a fixed card counts as on. The stored order is given
  // up: scanner_intelligence was first and is now last.
  EXPECT_EQ(stored(),
            json(Ids{"macd_shadow_books", "trends_info", "trend_tracker", "scanner_intelligence"}));
  settings.toggleCardVisibility("price_candlestick", true);
  EXPECT_EQ(stored(), json(Ids{"macd_shadow_books", "trends_info", "trend_tracker",
                               "scanner_intelligence", "price_candlestick"}));
}

TEST_F(CardVisibility, TheFixedCardsDoNotToggle) {
  support::storeSettledDashboardSections(*store_, {"market_pulse"});
  auto settings = loaded(true);
  for (const auto* id : {"trends_info", "macd_shadow_books"}) {
    settings.toggleCardVisibility(id, false);
    EXPECT_TRUE(settings.enabled(id)) << id;
  }
  // A refused toggle writes nothing, so the list still lacks trends_info although the card is on.
  EXPECT_EQ(stored(), json(Ids{"market_pulse"})) << "nothing stored";
}

TEST_F(CardVisibility, TheForecastCardComesInOnceOnTheFirstOpening) {
  // The list is set directly, without the support helper, so the introduction flag is still
  // missing and loading has to bring the card in.
  store_->set("dashboard_sections", json(Ids{"market_pulse", "leverage_flush"}));
  const auto first = loaded(false);
  EXPECT_TRUE(first.enabled("market_forecast"));
  // Loading itself writes here: market_forecast goes in front, leverage_flush drops out, and
  // trends_info is not added.
  EXPECT_EQ(stored(), json(Ids{"market_forecast", "market_pulse"}));
  EXPECT_EQ(store_->get("market_forecast_summary_introduced").value_or(json()), true);
  // Switched off, it stays off on the next opening.
  auto again = loaded(false);
  again.toggleCardVisibility("market_forecast", false);
  EXPECT_FALSE(loaded(false).enabled("market_forecast"));
}

TEST_F(CardVisibility, NoStoredListMeansEveryCardOn) {
  // With the flag already set, loading has no card to bring in and so no reason to write a list.
  store_->set("market_forecast_summary_introduced", true);
  const auto settings = loaded(false);
  for (const auto& id : settings.rows()) EXPECT_TRUE(settings.enabled(id)) << id;
  EXPECT_FALSE(store_->get("dashboard_sections")) << "reading stores nothing";
}

}  // namespace
