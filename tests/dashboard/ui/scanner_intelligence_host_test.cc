// The dashboard as the Scanner Intelligence card's host, with a stand-in card from the factory:
// the "intelligence" tab makes it once with the card's counter, the scanner family's selection,
// its busy mirror and "Open full screen"; a raised counter reaches the standing card; its
// full-screen page makes it framed with the page's own counter; the Brief's breakout hand-off
// makes it anew under the next key; the Signal Insights tab's "Remove widget" switches the
// workspace off in the widget list.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;

constexpr char kCard[] = "scanner_intelligence";

class ScannerIntelligenceHost : public dashboard_test::HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    standIn(kCard, [this](cards::CardHost host) {
      EXPECT_EQ(host.services.layouts, run_.layouts.get());
      hosts_.push_back(host);
      return standInCard();  // the host names it by its key
    });
  }

  std::vector<cards::CardHost> hosts_;
};

TEST_F(ScannerIntelligenceHost, TheTabHostsTheCardItsPageFramesItAndTheHandOffMakesItAnew) {
  show();
  auto& state = screen_->state();
  ASSERT_TRUE(state.openDashboardSection("scanner_intelligence"));
  state.setScannerView("intelligence");
  // Named by the key the hand-offs raise.
  const auto key = [&] {
    return "scanner-intelligence-" + std::to_string(state.cardKeyGeneration());
  };
  ASSERT_TRUE(support::pumpUntil([&] { return showing(key()); }, 5s));
  ASSERT_EQ(hosts_.size(), 1u);
  EXPECT_FALSE((hosts_[0].mode != cards::CardMode::Inline));
  EXPECT_EQ(hosts_[0].services.scannerSymbol, &state.scannerSymbol());
  EXPECT_EQ(hosts_[0].refreshGeneration, state.reloadCounter(kCard));
  EXPECT_TRUE(hosts_[0].onLoadingChanged && hosts_[0].onOpenFullScreen);

  state.raiseReloadCounter(kCard);
  ASSERT_TRUE(support::pumpUntil([&] { return !standInGenerations_.empty(); }, 5s));
  EXPECT_EQ(standInGenerations_.back(), state.reloadCounter(kCard));
  hosts_[0].onLoadingChanged(true);
  ASSERT_TRUE(support::pumpUntil([&] { return state.cardLoading(kCard); }, 5s));
  hosts_[0].onLoadingChanged(false);
  ASSERT_TRUE(support::pumpUntil([&] { return !state.cardLoading(kCard); }, 5s));
  EXPECT_EQ(hosts_.size(), 1u) << "neither remakes the card";

  hosts_[0].onOpenFullScreen({});
  ASSERT_TRUE(support::pumpUntil([&] { return hosts_.size() == 2; }, 5s));
  EXPECT_TRUE((hosts_[1].mode != cards::CardMode::Inline));
  EXPECT_FALSE(hosts_[1].onLoadingChanged);
  EXPECT_FALSE(hosts_[1].onOpenFullScreen);
  EXPECT_EQ(hosts_[1].services.scannerSymbol, &state.scannerSymbol());
  navigator_->pop();
  ASSERT_TRUE(support::pumpUntil([&] { return showing(key()); }, 5s));

  // The Brief's breakout: the stored replay record and a new key make a new card on it.
  const auto made = hosts_.size();
  screen_->briefHandOffs().openBriefSegment("scanner_breakout", std::string("ETH/USDT"));
  ASSERT_TRUE(support::pumpUntil([&] { return hosts_.size() == made + 1; }, 5s));
  EXPECT_EQ(state.scannerSymbol().symbol(), "ETH/USDT");
  EXPECT_FALSE((hosts_.back().mode != cards::CardMode::Inline));
  EXPECT_TRUE(showing(key()));
}

TEST_F(ScannerIntelligenceHost, RemovingTheInsightsCardSwitchesTheScannerWorkspaceOff) {
  std::vector<cards::CardHost> insights;
  standIn("scanner_signal_analysis", [&](cards::CardHost host) {
    insights.push_back(host);
    return standInCard();
  });
  show();
  auto& state = screen_->state();
  ASSERT_TRUE(state.openDashboardSection(kCard));
  state.setScannerView("insights");
  ASSERT_TRUE(support::pumpUntil([&] { return !insights.empty(); }, 5s));
  ASSERT_TRUE(insights.back().onRemove);
  insights.back().onRemove();
  ASSERT_TRUE(support::pumpUntil([&] { return !state.isSectionActive(kCard); }, 5s));
  EXPECT_EQ(state.currentSection(), "overview");
  const auto stored = preferences_->get("dashboard_sections");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->dump().find(kCard), std::string::npos) << stored->dump();
}

}  // namespace
