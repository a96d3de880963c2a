// The dashboard as the Source Agreement card's host, with a stand-in card from the factory: the
// "sources" tab makes it once with the section's counter, a raised counter and the card's busy
// reports reach it without making it anew, its full-screen page makes it framed with the page's
// own counter, and a coin's name opens the scanner's insights on the coin.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;

constexpr char kCard[] = "multi_source_confirmation";

class SourceAgreementHost : public dashboard_test::HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    standIn(kCard, [this](cards::CardHost host) {
      EXPECT_EQ(host.services.preferences, run_.preferences);
      EXPECT_EQ(host.services.confirmationSymbol, &screen_->state().confirmationSymbol());
      hosts_.push_back(host);
      return standInCard("fake-sources-" + std::to_string(hosts_.size()));
    });
  }

  std::vector<cards::CardHost> hosts_;
};

TEST_F(SourceAgreementHost, TheTabHostsTheCardAndItsPageFramesIt) {
  show();
  auto& state = screen_->state();
  ASSERT_TRUE(state.openDashboardSection("market_confirmation"));
  state.setSlotView("market_confirmation", "sources");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("fake-sources-1"); }, 5s));
  ASSERT_EQ(hosts_.size(), 1u);
  EXPECT_FALSE((hosts_[0].mode != cards::CardMode::Inline));
  EXPECT_EQ(hosts_[0].refreshGeneration, state.reloadCounter(kCard));
  EXPECT_TRUE(hosts_[0].onLoadingChanged && hosts_[0].onOpenFullScreen && hosts_[0].onOpenSymbol);
  ASSERT_TRUE(hosts_[0].height);

  // The counter reaches the standing card; busy reports are mirrored without a new card.
  state.raiseReloadCounter(kCard);
  ASSERT_TRUE(support::pumpUntil([&] { return !standInGenerations_.empty(); }, 5s));
  EXPECT_EQ(standInGenerations_.back(), state.reloadCounter(kCard));
  hosts_[0].onLoadingChanged(true);
  hosts_[0].onLoadingChanged(false);
  hosts_[0].onLoadingChanged(true);
  ASSERT_TRUE(support::pumpUntil([&] { return state.cardLoading(kCard); }, 5s));
  support::pumpFor(100ms);
  EXPECT_TRUE(state.cardLoading(kCard)) << "the last report wins";
  hosts_[0].onLoadingChanged(false);
  ASSERT_TRUE(support::pumpUntil([&] { return !state.cardLoading(kCard); }, 5s));
  // A load that starts and ends within one frame (no token) leaves the flag down.
  hosts_[0].onLoadingChanged(true);
  hosts_[0].onLoadingChanged(false);
  support::pumpFor(200ms);
  EXPECT_FALSE(state.cardLoading(kCard));
  EXPECT_EQ(hosts_.size(), 1u) << "neither remakes the card";

  // Full screen: framed, with the page's own counter and no busy mirror.
  hosts_[0].onOpenFullScreen({});
  ASSERT_TRUE(support::pumpUntil([&] { return hosts_.size() == 2; }, 5s));
  EXPECT_TRUE((hosts_[1].mode != cards::CardMode::Inline));
  EXPECT_FALSE(hosts_[1].onLoadingChanged);
  EXPECT_FALSE(hosts_[1].onOpenFullScreen);
  EXPECT_EQ(hosts_[1].refreshGeneration, state.reloadCounter(kCard));

  // A coin's name from the page: the page closes and the scanner opens on the coin's insights.
  hosts_[1].onOpenSymbol(" ETH/USDT ", "");
  ASSERT_TRUE(
      support::pumpUntil([&] { return state.currentSection() == "scanner_intelligence"; }, 5s));
  EXPECT_EQ(state.slotView("scanner_intelligence"), "insights");
  EXPECT_EQ(state.scannerSymbol().symbol(), "ETH/USDT");
  EXPECT_FALSE(showing("dashboard-fullscreen"));
}

}  // namespace
