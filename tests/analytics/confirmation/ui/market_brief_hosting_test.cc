// The Market Brief as the overview hosts it, with the plug's factory: drawn from the Brief's
// load, drawn again when a price alert fires (the monitor changes), and its alert actions
// opening the Recent Alerts screen on their windows and coming back.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <nlohmann/json.hpp>

#include "alerts/ui/plug_alerts.h"
#include "alerts/ui/recent_alerts_screen.h"
#include "analytics/confirmation/ui/brief/brief_card_plug.h"
#include "common/preference_scope.h"
#include "common/ui/shell/session_preference_scope.h"
#include "dashboard/ui/home_screen_test_fixture.h"

namespace {

using namespace std::chrono;
using nlohmann::json;
using support::FakeService;

class MarketBriefHosting : public dashboard_test::HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    run_.marketBrief = confirmation::ui::marketBriefCards();
    run_.alerts = alerts::ui::alertScreens();
    run_.alerts.priceMonitor = [this] { return &monitor_; };
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, json{{"timeframes", {"1h"}}}.dump()));
    json readings = json::array();
    for (const char* coin : {"BTC/USDT", "SOL/USDT", "ADA/USDT"})
      readings.push_back({{"symbol", coin}, {"sides", json::object()}});
    service_->route("GET", "/dashboard/coin-status",
                    FakeService::Response::json(200, json{{"data", readings}}.dump()));
    service_->route(
        "GET", "/dashboard/common-announcements",
        FakeService::Response::json(200, json{{"data", {{{"message", "BTC broke out"}}}}}.dump()));
    // A visit two hours ago on this device.
    visit_ = clock_->now() - 2h;
    preferences_->set(common::scopedPreferenceKey("dashboard_market_brief_last_visit",
                                                  common::ui::preferenceScope(*session_)),
                      duration_cast<milliseconds>(visit_.time_since_epoch()).count());
  }
  system_clock::time_point visit_;
  alerts::PriceAlertMonitor monitor_;
};

TEST_F(MarketBriefHosting, DrawnFromTheLoadAgainOnAFiredAlertAndOpeningRecentAlerts) {
  show();
  ASSERT_TRUE(support::pumpUntil([&] { return find("market-brief-since"); }, 10s));
  EXPECT_TRUE(find("card-refresh:overview"));
  EXPECT_FALSE(find("market-brief-since-price-alert:9"));

  alerts::PriceAlertRecord fired;
  fired.id = 9;
  fired.symbol = "BTC/USDT";
  fired.direction = "UP";
  fired.lastTriggeredAt = time_point_cast<microseconds>(clock_->now() - 1min);
  monitor_.setAlerts({fired});
  EXPECT_TRUE(support::pumpUntil([&] { return find("market-brief-since-price-alert:9"); }, 2s))
      << "a fired alert shows at once";

  // Coins picked elsewhere on the dashboard come back as chips.
  run_.linkedCoin->selectLinkedCoin("SOL/USDT");
  run_.linkedCoin->selectLinkedCoin("ADA/USDT");
  EXPECT_TRUE(
      support::pumpUntil([&] { return find("market-brief-your-coin-other:SOL/USDT"); }, 2s));

  click("market-brief-alerts-view-all");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("recent-alerts"); }, 5s));
  auto* page = dynamic_cast<alerts::ui::RecentAlertsScreen*>(navigator_->currentPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowMinutes(), 30);
  click("recent-alerts-back");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("market-brief-alerts"); }, 5s));
}

}  // namespace
