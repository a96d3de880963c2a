// The market-data sub-panels as a signed-in member meets them: in the Indicators dialog the
// keyboard reaches "FR" far down the list, which follows the focus, and Space switches it on
// with the focus kept on the row; the shortcut row switches the trade count panel on; the
// funding panel reads the service's settlements; the open interest panel, from its shortcut,
// fills from the service's hourly values; Escape then leaves the page for home.

#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class MarketPanelsWalk : public ChartWalk {
 protected:
  void SetUp() override {
    ChartWalk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The member pinned the trade count and open interest panels to the shortcut row.
    service_->route(
        "GET", "/users/me/ui-preferences/price_action.indicator_shortcuts",
        FakeService::Response::json(200, R"({"value":["ma","volume","tradeCount","oi"]})"));
    // Settlements every 8 hours across the eighty hourly candles.
    json funding = json::array();
    for (int i = 0; i <= 80; i += 8) {
      funding.push_back({{"time_ms", 1'709'251'200'000LL + i * 3'600'000LL}, {"rate", 0.0001}});
    }
    // Open interest every hour, rising.
    json openInterest = json::array();
    for (int i = 0; i < 80; ++i) {
      openInterest.push_back(
          {{"time_ms", 1'709'251'200'000LL + i * 3'600'000LL}, {"value", 2.5e9 + i * 1e7}});
    }
    service_->route("GET", "/dashboard/price-derivatives",
                    FakeService::Response::json(
                        200, json{{"open_interest", openInterest}, {"funding", funding}}.dump()));
    service_->route("GET", "/dashboard/market-history", FakeService::Response::json(200, "{}"));
  }
};

TEST_F(MarketPanelsWalk, FundingFromTheDialogByKeyboardAndTradeCountFromTheShortcutRow) {
  openMyChartsPastTheTour();
  ASSERT_FALSE(HasFatalFailure());

  auto indicators = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators");
  ASSERT_TRUE(indicators) << user().describeShowing();
  user().click(indicators);
  if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Done")) {
    // The first click can land while the page still settles after the tour.
    user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators"));
  }
  auto done = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Done");
  ASSERT_TRUE(done) << user().describeShowing();
  const auto doneBox = done.box();
  ASSERT_TRUE(doneBox);
  // Tab down the list to "FR", well below its first page.
  const auto onFr = [&] {
    const auto focus = user().focusedAnywhere();
    return focus && focus.role() == ATSPI_ROLE_CHECK_BOX && focus.name() == "FR";
  };
  for (int i = 0; i < 150 && !onFr(); ++i) {
    user().press("Tab");
    user().settle(60ms);
  }
  ASSERT_TRUE(onFr()) << user().describeShowing();
  user().settle(200ms);
  // The member sees the focused row: above the Done button and no higher than the list's
  // height over it.
  const auto seen = [&] {
    const auto box = user().focusedAnywhere().box();
    return box && box->y + box->height <= doneBox->y && box->y >= doneBox->y - 480;
  };
  EXPECT_TRUE(seen()) << user().focusedAnywhere().describe();
  EXPECT_FALSE(user().focusedAnywhere().has(ATSPI_STATE_CHECKED));
  user().press("space");
  // The list is rebuilt with the change; the focus comes back to the row, now ticked.
  bool ticked = false;
  for (int i = 0; i < 50 && !ticked; ++i) {
    user().settle(100ms);
    ticked = onFr() && user().focusedAnywhere().has(ATSPI_STATE_CHECKED);
  }
  EXPECT_TRUE(ticked) << user().focusedAnywhere().describe();
  EXPECT_TRUE(seen()) << user().focusedAnywhere().describe();
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Done")) << user().describeShowing();

  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Trade Count", 20s);
  ASSERT_TRUE(chip) << user().describeShowing();
  user().click(chip);
  user().settle();

  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "FR: +0.0100%", 20s))
      << user().describeShowing();
  seePage("market_panels_walk.png", ATSPI_ROLE_PUSH_BUTTON, "Trade Count");

  // A taller window, so a fourth panel has room below the others.
  ASSERT_TRUE(run_->resizeWindow(1280, 1040)) << "the window did not take the size";
  user().settle(500ms);
  // The trade count panel makes room again, from its chip, and the open interest takes it.
  user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Trade Count"));
  const auto tradeCountShown = [&] {
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_LABEL && element.name().starts_with("Trades ")) return true;
    return false;
  };
  for (int i = 0; i < 50 && tradeCountShown(); ++i) user().settle(100ms);
  ASSERT_FALSE(tradeCountShown()) << user().describeShowing();
  auto oi = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "OI", 10s);
  ASSERT_TRUE(oi) << user().describeShowing();
  user().click(oi);
  // The service's newest value reads in the panel's title (the hour it was taken, as the
  // current hour's is still to come).
  auto reading = user().waitForContaining(ATSPI_ROLE_LABEL, "OI: ", 20s);
  ASSERT_TRUE(reading) << user().describeShowing();
  for (int i = 0; i < 50 && reading.name().find("3.29B") == std::string::npos; ++i) {
    user().settle(100ms);
    reading = user().waitForContaining(ATSPI_ROLE_LABEL, "OI: ", 1s);
  }
  EXPECT_NE(reading.name().find("3.29B"), std::string::npos) << reading.name();
  seePage("market_panels_walk_oi.png", ATSPI_ROLE_PUSH_BUTTON, "OI");

  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
