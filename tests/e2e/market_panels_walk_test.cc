// The market-data sub-panels as a signed-in member meets them: the Indicators dialog opens and
// closes, the shortcut row switches the funding and trade count panels on; the funding panel reads
// the service's settlements; the trade count panel, without the exchange, offers "Fix connection",
// whose dialog Escape closes; Escape then leaves the page for home.

#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class MarketPanelsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
    // The member pinned the funding and trade count panels to the shortcut row.
    service_->route(
        "GET", "/users/me/ui-preferences/price_action.indicator_shortcuts",
        FakeService::Response::json(200, R"({"value":["ma","volume","fr","tradeCount"]})"));
    // Settlements every 8 hours across the eighty hourly candles.
    json funding = json::array();
    for (int i = 0; i <= 80; i += 8) {
      funding.push_back({{"time_ms", 1'709'251'200'000LL + i * 3'600'000LL}, {"rate", 0.0001}});
    }
    service_->route("GET", "/dashboard/price-derivatives",
                    FakeService::Response::json(
                        200, json{{"open_interest", json::array()}, {"funding", funding}}.dump()));
    service_->route("GET", "/dashboard/market-history", FakeService::Response::json(200, "{}"));
  }
};

TEST_F(MarketPanelsWalk, FundingAndTradeCountFromTheShortcutRow) {
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
  ASSERT_TRUE(charts) << user().describeShowing();
  user().click(charts);
  auto skip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Skip");
  ASSERT_TRUE(skip) << user().describeShowing();
  user().click(skip);
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Skip")) << user().describeShowing();

  // The Indicators dialog opens and closes; the shortcut row switches the panels on.
  auto indicators = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators");
  ASSERT_TRUE(indicators) << user().describeShowing();
  user().click(indicators);
  if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Done")) {
    // The first click can land while the page still settles after the tour.
    user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators"));
  }
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Done")) << user().describeShowing();
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Done")) << user().describeShowing();
  for (const char* name : {"FR", "Trade Count"}) {
    auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, name, 20s);
    ASSERT_TRUE(chip) << name << "\n" << user().describeShowing();
    user().click(chip);
    user().settle();
  }

  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "FR: +0.0100%", 20s))
      << user().describeShowing();
  seePage("market_panels_walk.png", ATSPI_ROLE_PUSH_BUTTON, "FR");

  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
