// The Market Confirmation card as the home dashboard hosts it, with the plug's factories: keyed
// by its settings, a Refresh reloading the card that stands (its filters kept) with the loading
// flag mirrored while the answer is on its way, the Brief's hand-off making it anew on the coin's
// candidates from minimum 0, and full screen framed with the settings the card handed over.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/ui/market_confirmation_card.h"
#include "analytics/confirmation/ui/market_confirmation_plug.h"
#include "dashboard/ui/home_screen_test_fixture.h"

namespace {

using namespace std::chrono_literals;
using confirmation::MarketConfirmationView;
using support::FakeService;

constexpr char kPath[] = "/dashboard/market-confirmation-summary";

class ConfirmationHosting : public dashboard_test::HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    run_.confirmation = confirmation::ui::marketConfirmationCards();
    serve(0ms);
  }
  void serve(std::chrono::milliseconds delay) {
    const nlohmann::json answer = {{"data",
                                    {{{"symbol", "ETHUSDT"},
                                      {"timeframe", "1h"},
                                      {"direction", "BEARISH"},
                                      {"status", "CONFIRMED"},
                                      {"confluence_score", 70}}}}};
    auto response = FakeService::Response::json(200, answer.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  std::vector<FakeService::Request> asked() const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.path == kPath) out.push_back(r);
    return out;
  }
  confirmation::ui::MarketConfirmationCard* card() const {
    auto* widget = find("market-confirmation-content");
    while (widget && !GTK_IS_WINDOW(widget)) {
      if (auto* card = dynamic_cast<confirmation::ui::MarketConfirmationCard*>(Glib::wrap(widget)))
        return card;
      widget = gtk_widget_get_parent(widget);
    }
    return nullptr;
  }
};

TEST_F(ConfirmationHosting, ARefreshReloadsTheStandingCardAndMirrorsItsLoading) {
  show();
  click("section:market_confirmation");
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 1; }, 10s));
  EXPECT_TRUE(find("market-confirmation-ALL-3")) << "keyed by its symbol and minimum";
  EXPECT_EQ(asked().front().query.at("min_confirmations"), "3");
  auto* standing = card();
  ASSERT_NE(standing, nullptr);
  ASSERT_TRUE(support::pumpUntil([&] { return standing->load().state().answer.has_value(); }));
  standing->load().setStatusFilter("CONFIRMED");

  serve(400ms);
  click("card-refresh:market_confirmation");
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2; }, 10s));
  EXPECT_TRUE(
      support::pumpUntil([&] { return screen_->state().cardLoading("market_confirmation"); }, 5s))
      << "the dashboard mirrors the card's load";
  EXPECT_TRUE(
      support::pumpUntil([&] { return !screen_->state().cardLoading("market_confirmation"); }, 5s));
  support::pumpFor(100ms);
  EXPECT_EQ(card(), standing) << "reloaded in place, not made anew";
  EXPECT_EQ(standing->load().state().statusFilter, "CONFIRMED");
  EXPECT_EQ(asked().size(), 2u);
}

TEST_F(ConfirmationHosting, TheBriefsHandOffAndFullScreenCarryTheSettings) {
  show();
  click("section:market_confirmation");
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 1; }, 10s));
  screen_->briefHandOffs().openBriefSegment("market_confirmation", std::string("ETHUSDT"));
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2; }, 10s));
  EXPECT_EQ(asked().back().query.at("min_confirmations"), "0");
  ASSERT_TRUE(support::pumpUntil([&] { return card() != nullptr; }));
  EXPECT_TRUE(find("market-confirmation-ETHUSDT-0"));
  EXPECT_EQ(card()->load().state().view, MarketConfirmationView::Candidates);
  EXPECT_EQ(card()->load().state().symbol, "ETH/USDT");

  click("card-full-screen:market_confirmation");
  ASSERT_TRUE(support::pumpUntil([&] { return find("dashboard-fullscreen-refresh") != nullptr; }));
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 3; }, 10s));
  EXPECT_EQ(asked().back().query.at("min_confirmations"), "0") << "the card's own settings";
  EXPECT_FALSE(find("card-refresh:market_confirmation")) << "framed: the page's Refresh only";
}

}  // namespace
