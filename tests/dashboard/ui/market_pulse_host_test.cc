// The dashboard as the Market Pulse card's host, with a stand-in card from the factory: the
// "pulse" tab makes it once with the section's counter, a raised counter and the card's busy
// reports reach it without making it anew, a hand-off's new key makes it anew, and its
// full-screen page makes it framed with the page's own counter and no busy mirror.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;

constexpr char kCard[] = "market_pulse";

class MarketPulseHost : public dashboard_test::HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    standIn(kCard, [this](cards::CardHost host) {
      EXPECT_EQ(host.services.marketPulseSymbol, &screen_->state().marketPulseSymbol());
      hosts_.push_back(host);
      auto label = std::make_unique<Gtk::Label>("stand-in");
      cards::ui::MadeCard made;
      made.setRefreshGeneration = [this, made = hosts_.size()](std::int64_t value) {
        generations_.push_back({made, value});
      };
      made.widget = std::move(label);
      return made;
    });
  }

  // Which card (by the order it was made) was handed which counter value.
  std::vector<cards::CardHost> hosts_;
  std::vector<std::pair<std::size_t, std::int64_t>> generations_;
};

TEST_F(MarketPulseHost, ARefreshReachesTheStandingCardANewKeyMakesItAnewItsPageFramesIt) {
  show();
  auto& state = screen_->state();
  ASSERT_TRUE(state.openDashboardSection(kCard));
  state.setMarketPulseView("pulse");
  ASSERT_TRUE(support::pumpUntil([&] { return !hosts_.empty(); }, 5s));
  EXPECT_FALSE((hosts_[0].mode != cards::CardMode::Inline));
  EXPECT_EQ(hosts_[0].refreshGeneration, state.reloadCounter(kCard));
  EXPECT_TRUE(hosts_[0].onLoadingChanged && hosts_[0].onOpenFullScreen && hosts_[0].onOpenSymbol);
  ASSERT_TRUE(hosts_[0].height);
  const auto key = "market-pulse-" + std::to_string(state.cardKeyGeneration());
  EXPECT_TRUE(showing(key));

  // The counter reaches the standing card; busy reports are mirrored without a new card.
  state.raiseReloadCounter(kCard);
  ASSERT_TRUE(support::pumpUntil([&] { return !generations_.empty(); }, 5s));
  EXPECT_EQ(generations_.back(), std::make_pair(std::size_t{1}, state.reloadCounter(kCard)));
  hosts_[0].onLoadingChanged(true);
  ASSERT_TRUE(support::pumpUntil([&] { return state.cardLoading(kCard); }, 5s));
  hosts_[0].onLoadingChanged(false);
  ASSERT_TRUE(support::pumpUntil([&] { return !state.cardLoading(kCard); }, 5s));
  support::pumpFor(100ms);
  EXPECT_EQ(hosts_.size(), 1u) << "neither remakes the card";

  // A hand-off's new key makes the card anew, with the counter as it stands.
  state.raiseCardKeyGeneration();
  ASSERT_TRUE(support::pumpUntil([&] { return hosts_.size() == 2; }, 5s));
  EXPECT_EQ(hosts_[1].refreshGeneration, state.reloadCounter(kCard));
  EXPECT_TRUE(showing("market-pulse-" + std::to_string(state.cardKeyGeneration())));

  // Full screen: framed, with the page's own counter and no busy mirror; the dashboard's card
  // hears nothing of the page.
  const auto handed = generations_.size();
  hosts_[1].onOpenFullScreen({});
  ASSERT_TRUE(support::pumpUntil([&] { return hosts_.size() == 3; }, 5s));
  EXPECT_TRUE((hosts_[2].mode != cards::CardMode::Inline));
  EXPECT_FALSE(hosts_[2].onLoadingChanged);
  EXPECT_FALSE(hosts_[2].onOpenFullScreen);
  EXPECT_TRUE(hosts_[2].onOpenSymbol);
  EXPECT_EQ(hosts_[2].refreshGeneration, state.reloadCounter(kCard));
  EXPECT_EQ(generations_.size(), handed);
}

}  // namespace
