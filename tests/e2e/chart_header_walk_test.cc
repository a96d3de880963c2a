// The chart's header as a signed-in member meets it: home's My Charts opens the page with the
// one-time tour under the header; Skip closes it; the Indicators button opens the dialog that
// Escape closes; the timeframe picker loads the chosen candles; Escape leaves the page for home,
// and the tour does not come back on the next visit.

#include <cmath>
#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class ChartHeaderWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    for (const char* key : {"price_action.chart_tabs", "price_action.indicator_shortcuts"}) {
      const std::string path = std::string("/users/me/ui-preferences/") + key;
      service_->route("GET", path, FakeService::Response::json(404, R"({"detail":"none"})"));
      service_->route("PUT", path, FakeService::Response::json(200, "{}"));
    }
  }

  // My Charts open, with the one-time tour skipped.
  void openChartsPastTheTour() {
    ASSERT_TRUE(start());
    signInWithKeyboard();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openCharts());
    auto skip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Skip");
    ASSERT_TRUE(skip) << user().describeShowing();
    user().click(skip);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Skip")) << user().describeShowing();
  }

  bool openCharts() {
    auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
    EXPECT_TRUE(charts) << "home has no My Charts entry; showing:\n" << user().describeShowing();
    if (!charts) return false;
    user().click(charts);
    return true;
  }
};

TEST_F(ChartHeaderWalk, HeaderTourAndIndicatorsDialog) {
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(openCharts());
  seePage("chart_header_walk_tour.png", ATSPI_ROLE_PUSH_BUTTON, "Skip");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Skip"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Skip")) << user().describeShowing();

  auto indicators = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators");
  ASSERT_TRUE(indicators) << user().describeShowing();
  user().click(indicators);
  seePage("chart_header_walk_indicators.png", ATSPI_ROLE_PUSH_BUTTON, "Done");
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Done")) << user().describeShowing();

  // The window's chart column is below 1280 px: the compact row picks the timeframe from a list.
  auto picker = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "1h");
  ASSERT_TRUE(picker) << user().describeShowing();
  user().click(picker);
  auto choice = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "4h");
  ASSERT_TRUE(choice) << user().describeShowing();
  user().activate(choice);
  bool asked = false;
  for (int i = 0; i < 50 && !asked; ++i) {
    for (const auto& r : service_->requests())
      asked = asked ||
              (r.path == "/dashboard/price-candles" && r.rawQuery.find("4h") != std::string::npos);
    if (!asked) user().settle(100ms);
  }
  EXPECT_TRUE(asked) << "the 4h choice loads its candles";

  // Escape leaves the page for home; the tour stays closed on the next visit.
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
  ASSERT_TRUE(openCharts());
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Indicators")) << user().describeShowing();
  user().settle(300ms);
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Skip")) << "the tour was seen";
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts"));
}

// A sub-panel switched on from the shortcut row shows under the chart, and the More menu's
// "Edit panels" brings the editing bar, which Done takes away again.
TEST_F(ChartHeaderWalk, SubPanelAndEditPanels) {
  openChartsPastTheTour();
  if (HasFatalFailure()) return;

  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "RSI");
  ASSERT_TRUE(chip) << user().describeShowing();
  user().click(chip);

  auto more = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "More");
  ASSERT_TRUE(more) << user().describeShowing();
  user().click(more);
  auto edit = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "Edit panels");
  ASSERT_TRUE(edit) << "offered once a sub-panel shows\n" << user().describeShowing();
  user().activate(edit);
  seePage("chart_header_walk_edit_panels.png", ATSPI_ROLE_LABEL, "Move or remove panels");
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Remove panel")) << user().describeShowing();
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Done"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Move or remove panels"))
      << user().describeShowing();

  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
}

// The study panels as a member switches them on: MACD by a click on its shortcut and RSI from
// the keyboard join the volume panel under the chart, each with its legend; a second click
// takes MACD away again.
TEST_F(ChartHeaderWalk, MacdRsiAndVolumePanels) {
  openChartsPastTheTour();
  if (HasFatalFailure()) return;
  // Tall enough for the three panels under the price panel.
  ASSERT_TRUE(run_->resizeWindow(1280, 1060)) << "the window did not take the size";
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "VOLUME  Vol: "))
      << "the volume panel shows by default\n"
      << user().describeShowing();

  auto macd = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "MACD");
  ASSERT_TRUE(macd) << user().describeShowing();
  user().click(macd);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "MACD(10,22,8)  DIF: "))
      << user().describeShowing();

  auto rsi = tabTo(ATSPI_ROLE_PUSH_BUTTON, "RSI");
  ASSERT_TRUE(rsi) << "Tab does not reach the RSI shortcut; showing:\n" << user().describeShowing();
  user().press("Return");
  auto legend = user().waitForContaining(ATSPI_ROLE_LABEL, "RSI(6,12,24)  RSI1: ");
  ASSERT_TRUE(legend) << user().describeShowing();
  EXPECT_NE(legend.name().find(" · RSI "), std::string::npos) << legend.name();
  seePage("chart_study_panels.png", ATSPI_ROLE_PUSH_BUTTON, "Indicators");

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "MACD"));
  bool macdGone = false;
  for (int i = 0; i < 30 && !macdGone; ++i) {
    macdGone = !user().waitForContaining(ATSPI_ROLE_LABEL, "MACD(10,22,8)", 100ms);
  }
  EXPECT_TRUE(macdGone) << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "RSI(6,12,24)"));

  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts")) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
