// The Market Confirmation card as the home dashboard hosts it, with the plug's factories: keyed
// by its settings, a Refresh reloading the card that stands (its filters kept) with the loading
// flag mirrored while the answer is on its way, the Brief's hand-off making it anew on the coin's
// candidates from minimum 0, and full screen framed with the settings the card handed over, kept
// across the page's Refresh.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_plug.h"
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
    confirmation::ui::addMarketConfirmationCard(run_.catalogue);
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
  static GtkWidget* startingWith(GtkWidget* root, const std::string& prefix) {
    if (std::string(gtk_widget_get_name(root)).rfind(prefix, 0) == 0) return root;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(root)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(root));
      for (GList* c = children; c && !found; c = c->next)
        found = startingWith(GTK_WIDGET(c->data), prefix);
      g_list_free(children);
    }
    return found;
  }
  // The card of the full-screen page when one stands, else the dashboard's.
  confirmation::ui::MarketConfirmationCard* card() const {
    GtkWidget* root = GTK_WIDGET(window_->gobj());
    if (auto* page = startingWith(root, "full-screen-card:market_confirmation")) root = page;
    auto* widget = support::findWidget(root, "market-confirmation-content");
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
  // The header shows Refresh again once the card drew its answer.
  ASSERT_TRUE(support::pumpUntil([&] { return find("card-refresh:market_confirmation"); }, 5s));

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
  ASSERT_TRUE(support::pumpUntil([&] { return find("market-confirmation-ETHUSDT-0"); }, 5s));
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->load().state().view, MarketConfirmationView::Candidates);
  EXPECT_EQ(card()->load().state().symbol, "ETH/USDT");

  click("card-full-screen:market_confirmation");
  ASSERT_TRUE(support::pumpUntil([&] { return find("dashboard-fullscreen-refresh") != nullptr; }));
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 3; }, 10s));
  EXPECT_EQ(asked().back().query.at("min_confirmations"), "0") << "the card's own settings";
  EXPECT_FALSE(find("card-refresh:market_confirmation")) << "framed: the page's Refresh only";

  // The page's Refresh makes the card anew with what it shows.
  auto* page = card();
  ASSERT_NE(page, nullptr);
  page->load().setStatusFilter("CONFIRMED");
  click("dashboard-fullscreen-refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return card() != nullptr && card() != page; }, 5s));
  EXPECT_EQ(card()->load().state().statusFilter, "CONFIRMED");
  EXPECT_EQ(card()->load().state().symbol, "ETH/USDT");
}

}  // namespace
