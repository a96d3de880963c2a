// The analytics wrappers' rules: the surfaces' minimum heights by window width, the height the
// tab bar leaves, the cards' identity keys, and the workspace tabs as they are chosen, stored
// and restored.

#include "dashboard/workspaces/analytics_wrappers.h"

#include <gtest/gtest.h>

#include "cards/card_frame_rules.h"
#include "common/preference_scope.h"
#include "dashboard/home_dashboard_state.h"
#include "support/dashboard_layout.h"
#include "support/dashboard_sections.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;

// Both key() and the states built below use this scope, so a key checked in the store is the one
// the state under test reads and writes.
constexpr char kScope[] = "ann@example.com";

TEST(AnalyticsWrappers, MinimumHeightsFollowTheWindowWidth) {
  struct Case {
    double width;
    double intelligence;
    int spacing;
    double signals;
    double macd;
  };
  // The widths sit on both sides of two edges. From 599 to 600 all four values change; from 1099
  // to 1100 only the last one does, 720 to 680.
  const Case cases[] = {
      {599, 660, 8, 350, 800},
      {600, 570, 12, 310, 720},
      {1099, 570, 12, 310, 720},
      {1100, 570, 12, 310, 680},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(dashboard::scannerIntelligenceMinimum(c.width), c.intelligence);
    EXPECT_EQ(dashboard::scannerIntelligenceSpacing(c.width), c.spacing);
    EXPECT_EQ(dashboard::scannerSignalsMinimum(c.width), c.signals);
    EXPECT_EQ(dashboard::macdSignalInsightsMinimum(c.width), c.macd);
  }
}

TEST(AnalyticsWrappers, ALowCardLeavesNoHeightAndTheSurfacesTakeTheirMinimum) {
  // The two results fit 48 being taken off with a floor at zero: 548 - 48 = 500, while 40 - 48 =
  // -8 gives 0.
  EXPECT_EQ(dashboard::workspaceContentHeight(40), 0);
  EXPECT_EQ(dashboard::workspaceContentHeight(548), 500);
  // With a content height of 0 the minimum decides, so the numbers expected below are those of the
  // widest row in the table above.
  const double b = dashboard::workspaceContentHeight(40);
  // On a wide window the page scrolls past a surface that keeps its minimum.
  EXPECT_EQ(cards::widgetBodyHeight(1280, b, dashboard::scannerIntelligenceMinimum(1280)), 570);
  // The header reserve is passed here, yet the full 310 is expected: the reserve does not lower
  // the minimum.
  EXPECT_EQ(cards::widgetBodyHeight(1280, b, dashboard::scannerSignalsMinimum(1280),
                                    cards::kCardHeaderReserve),
            310);
  EXPECT_EQ(cards::widgetBodyHeight(1280, b, dashboard::macdSignalInsightsMinimum(1280),
                                    cards::kCardHeaderReserve),
            680);
}

TEST(AnalyticsWrappers, KeysCarryTheGeneration) {
  // The dash belongs to the prefix; the number is simply appended.
  EXPECT_EQ(dashboard::cardIdentityKey("market-pulse-", 0), "market-pulse-0");
  EXPECT_EQ(dashboard::cardIdentityKey("scanner-intelligence-", 12), "scanner-intelligence-12");
}

class WorkspaceTabViews : public testing::Test {
 protected:
  // The sections are stored before a test builds its state, which then starts from a settled
  // layout.
  WorkspaceTabViews() { support::storeSettledDashboardSections(*store_, {"scanner_intelligence"}); }
  std::string key(const char* name) { return common::scopedPreferenceKey(name, kScope); }

  support::TempPreferences store_{"workspace-tabs"};
};

TEST_F(WorkspaceTabViews, TheCurrentTabStoresNothingAndAnotherIsStored) {
  dashboard::HomeDashboardState state(store_.get(), kScope, false, support::dashboardSections());
  state.migrateDashboardLayout();
  int notified = 0;
  // Counting starts after the migration, so a notification from that step would not be in the
  // total.
  auto watch = state.observe([&] { ++notified; });
  // These two views already stand when nothing is stored, so choosing them is no change: no
  // notification and no key.
  state.setScannerView("intelligence");
  state.setMarketPulseView("pulse");
  EXPECT_EQ(notified, 0) << "nothing rebuilds";
  EXPECT_FALSE(store_->get(key("dashboard_scanner_workspace_view")));
  EXPECT_FALSE(store_->get(key("dashboard_market_pulse_workspace_view")));
  state.setScannerView("signals");
  state.setMarketPulseView("macd");
  // A missing key becomes JSON null here, which differs from the string and fails the check
  // instead of reading an empty optional.
  EXPECT_EQ(store_->get(key("dashboard_scanner_workspace_view")).value_or(json()), "signals");
  EXPECT_EQ(store_->get(key("dashboard_market_pulse_workspace_view")).value_or(json()), "macd");
  EXPECT_EQ(notified, 2);
}

TEST_F(WorkspaceTabViews, AStoredTabOpensOnTheNextStart) {
  struct Case {
    const char* stored;
    const char* view;
    const char* card;
  };
  // A stored view that is not one of the tabs, such as "replay" or an empty string, falls back to
  // "intelligence". The card's id need not resemble the view's name: "insights" shows
  // scanner_signal_analysis.
  const Case cases[] = {
      {"insights", "insights", "scanner_signal_analysis"},
      {"signals", "signals", "scanner_signals"},
      {"replay", "intelligence", "scanner_intelligence"},
      {"", "intelligence", "scanner_intelligence"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The value has to be in the store before the state is built. The store is shared by the
    // passes, so this also replaces the previous case's value.
    store_->set(key("dashboard_scanner_workspace_view"), c.stored);
    dashboard::HomeDashboardState state(store_.get(), kScope, false, support::dashboardSections());
    state.migrateDashboardLayout();
    EXPECT_EQ(state.slotView("scanner_intelligence"), c.view);
    // The section is opened by its slot's id, and the restored view decides which card that means:
    // with "signals" stored, the current card is scanner_signals.
    state.openDashboardSection("scanner_intelligence");
    EXPECT_EQ(state.currentCard(), c.card);
  }
}

TEST_F(WorkspaceTabViews, TheGenerationRisesAndTellsTheDashboard) {
  dashboard::HomeDashboardState state(store_.get(), kScope, false, support::dashboardSections());
  int notified = 0;
  auto watch = state.observe([&] { ++notified; });
  state.raiseCardKeyGeneration();
  state.raiseCardKeyGeneration();
  EXPECT_EQ(state.cardKeyGeneration(), 2);
  // Two raises in a row give two notifications; they are not merged into one.
  EXPECT_EQ(notified, 2);
  // A new dashboard starts again from 0.
  EXPECT_EQ(dashboard::HomeDashboardState(store_.get(), kScope, false, support::dashboardSections())
                .cardKeyGeneration(),
            0);
}

}  // namespace
