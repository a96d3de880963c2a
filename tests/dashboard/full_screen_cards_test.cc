// Full-screen cards: which sections have a page of their own and in what form, the counter the
// page starts from, and the two hand-offs back to the dashboard with what they store.

#include "dashboard/frame/full_screen_cards.h"

#include <gtest/gtest.h>

#include "common/preference_scope.h"
#include "support/dashboard_layout.h"
#include "support/dashboard_sections.h"
#include "support/temp_preferences.h"

namespace {

using dashboard::DashboardHandOffs;
using dashboard::FullScreenHandOff;
using dashboard::HomeDashboardState;
using nlohmann::json;

// Tests the full-screen cards' rules and the way a full-screen page hands a coin back to the
// dashboard. The rules are plain lookups by section id. The hand-off tests run on a real dashboard
// state over a temporary store, with hooks that record each close and each linked coin. They then
// compare three places: the hooks, the state's current section and view, and the values stored
// under the member's scope.
constexpr char kScope[] = "ann@example.com";

// Holds one migrated dashboard state and the records of the two hooks. Tests make their hand-offs
// from it and can read the store directly, past the state.
class HandOffs : public testing::Test {
 protected:
  HandOffs() { state_.migrateDashboardLayout(); }
  // The hooks count in the fixture, so closed_ and linked_ add up over all calls in a test.
  DashboardHandOffs handOffs() {
    return DashboardHandOffs(
        state_, {[this] { ++closed_; }, [this](const std::string& s) { linked_.push_back(s); }});
  }
  // Reads the store under the member's scoped key. An empty result means that nothing was written,
  // which some tests rely on.
  std::optional<json> stored(const char* name) {
    return store_->get(common::scopedPreferenceKey(name, kScope));
  }

  // Declared before state_, whose initializer calls get() on it; members are built in this order.
  support::TempPreferences store_{"full-screen"};
  HomeDashboardState state_{store_.get(), kScope, false, support::dashboardSections()};
  int closed_ = 0;
  std::vector<std::string> linked_;
};

TEST(FullScreenCards, FormsAndPages) {
  struct Case {
    const char* id;
    // opens and known are separate answers: the made-up id something_else is not known and yet
    // opens, as a page that is not full and has no hand-off.
    bool opens, known, fullPage;
    FullScreenHandOff handOff;
  };
  const Case cases[] = {
      {"trends_info", false, false, false, FullScreenHandOff::NoHandOff},
      {"daily_report", false, false, false, FullScreenHandOff::NoHandOff},
      {"open_trades", false, false, false, FullScreenHandOff::NoHandOff},
      {"leverage_flush", true, true, false, FullScreenHandOff::NoHandOff},
      {"scanner_signals", true, true, false, FullScreenHandOff::NoHandOff},
      {"strategy_signals", true, true, false, FullScreenHandOff::NoHandOff},
      {"market_pulse", true, true, true, FullScreenHandOff::MacdView},
      {"trend_tracker", true, true, true, FullScreenHandOff::ScannerInsights},
      {"multi_source_confirmation", true, true, true, FullScreenHandOff::ScannerInsights},
      {"market_confirmation", true, true, true, FullScreenHandOff::NoHandOff},
      {"something_else", true, false, false, FullScreenHandOff::NoHandOff},
  };
  for (const auto& c : cases) {
    // Asked for the sections that do not open as well; they come back as not known, with no
    // hand-off.
    const auto card = dashboard::fullScreenCardOf(c.id);
    EXPECT_EQ(dashboard::opensFullScreen(c.id), c.opens) << c.id;
    EXPECT_EQ(card.known, c.known) << c.id;
    EXPECT_EQ(card.fullPage, c.fullPage) << c.id;
    EXPECT_EQ(card.handOff, c.handOff) << c.id;
  }
}

TEST_F(HandOffs, PagesStartFromTheSectionsCounter) {
  state_.openDashboardSection("trend_tracker");
  state_.openDashboardSection("trend_tracker");
  // Two opens give 2, and a section that was never opened starts from 0.
  EXPECT_EQ(dashboard::fullScreenStartCounter(state_, "trend_tracker"), 2);
  EXPECT_EQ(dashboard::fullScreenStartCounter(state_, "market_forecast"), 0);
}

TEST_F(HandOffs, ACoinGoesToTheScannerInsightsView) {
  auto h = handOffs();
  // Taken first so that the test checks for a rise of exactly one and not for a fixed number.
  const auto before = state_.reloadCounter("scanner_signal_analysis");
  // The blanks around the coin are cut off, and both the link hook and the focus symbol get the
  // short form.
  h.openScannerInsightsForCoin("  ETH/USDT ");
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(linked_, std::vector<std::string>{"ETH/USDT"});
  EXPECT_EQ(h.insightsFocusSymbol(), "ETH/USDT");
  EXPECT_EQ(state_.currentSection(), "scanner_intelligence");
  EXPECT_EQ(state_.currentCard(), "scanner_signal_analysis");
  EXPECT_EQ(state_.reloadCounter("scanner_signal_analysis"), before + 1);
  // A missing value turns into a JSON null here, which fails the comparison without reading an
  // empty optional.
  EXPECT_EQ(stored("dashboard_scanner_workspace_view").value_or(json()), "insights");
}

TEST_F(HandOffs, ABlankCoinOrAHiddenScannerOnlyClosesThePage) {
  auto h = handOffs();
  // Nothing is left after trimming, so the page closes, but no coin is linked and no section
  // opens.
  h.openScannerInsightsForCoin("   ");
  EXPECT_EQ(closed_, 1);
  support::storeSettledDashboardSections(*store_, {"market_pulse", "trend_tracker"});
  // Running the migration again makes the existing state take in the sections just stored, which
  // leave the scanner out. The coin itself is valid this time.
  state_.migrateDashboardLayout();
  h.openScannerInsightsForCoin("BTC");
  EXPECT_EQ(closed_, 2);
  EXPECT_TRUE(linked_.empty());
  EXPECT_EQ(state_.currentSection(), "overview");
  EXPECT_FALSE(stored("dashboard_scanner_workspace_view"));
}

TEST_F(HandOffs, TheMacdActionStoresTheTargetAndTheViewOnce) {
  auto h = handOffs();
  h.openMacdInsightsForCoin("BTC/USDT", "4h");
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(state_.slotView("market_pulse"), "macd");
  EXPECT_EQ(stored("dashboard_market_pulse_workspace_view").value_or(json()), "macd");
  // Already on the MACD view: the new target is kept and nothing is written.
  store_->remove(common::scopedPreferenceKey("dashboard_market_pulse_workspace_view", kScope));
  h.openMacdInsightsForCoin("ETH/USDT", "1h");
  // The second target replaces the first even though the view did not change.
  EXPECT_EQ(h.macdFocusRequest(), (dashboard::MacdFocusRequest{"ETH/USDT", "1h"}));
  EXPECT_FALSE(stored("dashboard_market_pulse_workspace_view"));
}

}  // namespace
