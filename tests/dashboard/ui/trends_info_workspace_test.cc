// The Trends Info workspace in a window against the loopback service: a company admin gets the
// tabs, the source switch, Place Trade (a dialog at most 620 px wide and 90 % of the window high
// from 700 px of window, the whole window below) and the company SMC book that Refresh reaches; a
// member without a right to the open trades gets the records view alone, whatever view is stored.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

class TrendsInfoScreen : public dashboard_test::HomeScreenTest {
 protected:
  void SetUp() override {
    HomeScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route(
        "GET", "/generic/data/strategy_trades",
        FakeService::Response::json(
            200, R"({"data":[{"id":1,"symbol":"ETHUSDT","market_regime":"RANGING"}]})"));
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(200, R"([{"symbol":"ETHUSDT"}])"));
    service_->route("GET", "/company/smc-trades",
                    FakeService::Response::json(200, R"({"enabled":true})"));
  }
  void companyAdmin() {
    session_->update([](core::SessionState::Fields& f) { f.tenantRole = "ADMIN"; });
  }
  void openTrades() {
    screen_->state().openDashboardSection("trends_info");
    ASSERT_TRUE(
        support::pumpUntil([&] { return showing("trends-info-workspace-tabs-open_trades"); }, 5s));
    click("trends-info-workspace-tabs-open_trades");
    ASSERT_TRUE(support::pumpUntil([&] { return showing("open-trades-table"); }, 5s));
  }
  int widthAsked(const char* name) {
    int width = -1;
    int height = -1;
    gtk_widget_get_size_request(find(name), &width, &height);
    return width;
  }
  std::size_t asked(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }
};

TEST_F(TrendsInfoScreen, ACompanyAdminSwitchesToTheSmcBookAndPlacesTradesInADialog) {
  companyAdmin();
  show();
  openTrades();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(showing("trends-info-workspace-tabs-pnl"));
  EXPECT_TRUE(showing("open-trades-source-tabs"));
  EXPECT_TRUE(showing("open_trades_trade_listing"));
  click("open_trades_place_trade");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("place-trade"); }, 5s));
  EXPECT_EQ(widthAsked("place-trade"), 620);
  // No higher than 90 % of the window's 800 px; the page scrolls inside beyond that.
  EXPECT_EQ(
      gtk_scrolled_window_get_max_content_height(GTK_SCROLLED_WINDOW(find("place-trade-scroll"))),
      720);
  EXPECT_LE(gtk_widget_get_allocated_height(find("place-trade-scroll")), 720);
  click("place-trade-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }, 5s));

  click("open-trades-source-tabs-smc");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("smc-trade-book-pending"); }, 5s));
  EXPECT_FALSE(find("open_trades_place_trade")) << "trade actions are the company trades'";
  EXPECT_EQ(asked("/company/smc-trades"), 1u);
  click("card-refresh:open_trades");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("/company/smc-trades") == 2; }, 5s));
}

TEST_F(TrendsInfoScreen, BelowSevenHundredPixelsTheTradeDialogFillsTheWindow) {
  companyAdmin();
  show(699, 700);
  openTrades();
  if (HasFatalFailure()) return;
  click("open_trades_place_trade");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("place-trade"); }, 5s));
  EXPECT_EQ(widthAsked("place-trade"), 699);
}

TEST_F(TrendsInfoScreen, AMemberWithoutTheOpenTradesHasTheRecordsViewAlone) {
  show();
  screen_->state().setSlotView("trends_info", "pnl");
  screen_->state().openDashboardSection("trends_info");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("trends-info-picker"); }, 5s));
  EXPECT_FALSE(find("trends-info-workspace-tabs"));
  EXPECT_FALSE(find("todays_pnl_card"));
}

TEST_F(TrendsInfoScreen, OpeningTheSectionShownStartsItsLoadAgain) {
  companyAdmin();
  show();
  openTrades();
  if (HasFatalFailure()) return;
  const struct {
    const char* section;
    const char* path;
  } cases[] = {{"trends_info", "/generic/data/strategy_trades"},
               {"overview", "/dashboard/common-announcements"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    ASSERT_TRUE(screen_->state().openDashboardSection(c.section));
    support::pumpFor(300ms);  // the first open's loads settle
    const auto before = asked(c.path);
    ASSERT_TRUE(screen_->state().openDashboardSection(c.section));
    EXPECT_TRUE(support::pumpUntil([&] { return asked(c.path) > before; }, 5s));
  }
}

}  // namespace
