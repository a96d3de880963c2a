// The chart's header as a signed-in member meets it: home's My Charts opens the page with the
// one-time tour under the header; Skip closes it; the Indicators button opens the dialog that
// Escape closes; the timeframe picker loads the chosen candles; Escape leaves the page for home,
// and the tour does not come back on the next visit. A coin linked on home is the one the page
// opens on. A sub-panel dragged by its handle moves.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "e2e/walk.h"

namespace e2e {
namespace {

class ChartHeaderWalk : public ChartWalk {
 protected:
  // Signs in, opens My Charts and skips its tour.
  void openChartsPastTheTour() {
    ASSERT_TRUE(start());
    signInWithKeyboard();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openCharts());
    ASSERT_TRUE(skipTour()) << "no tour, or Skip does not close it; showing:\n"
                            << user().describeShowing();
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
  ASSERT_TRUE(skipTour()) << "no tour, or Skip does not close it; showing:\n"
                          << user().describeShowing();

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
  ASSERT_FALSE(HasFatalFailure());

  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "RSI");
  ASSERT_TRUE(chip) << user().describeShowing();
  user().click(chip);

  auto more = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "More");
  ASSERT_TRUE(more) << user().describeShowing();
  user().click(more);
  auto edit = user().waitFor(ATSPI_ROLE_MENU_ITEM, "Edit panels");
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

// The drag handles of the shown sub-panels, top to bottom, each with the panel it moves (its
// description).
std::vector<std::pair<Element, std::string>> subPanelHandles(const DesktopUser& user) {
  std::vector<std::pair<Element, std::string>> out;
  for (const auto& handle : user.showing())
    if (handle.name() == "Drag to reorder" && handle.box())
      out.emplace_back(handle, handle.description());
  std::ranges::sort(out, {}, [](const auto& h) { return h.first.box()->y; });
  return out;
}

// Dragging a sub-panel by its handle onto the one below puts it under that one.
TEST_F(ChartHeaderWalk, DraggingASubPanelMovesIt) {
  openChartsPastTheTour();
  ASSERT_FALSE(HasFatalFailure());
  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "RSI");
  ASSERT_TRUE(chip) << user().describeShowing();
  user().click(chip);

  std::vector<std::pair<Element, std::string>> handles;
  for (int i = 0; i < 50 && handles.size() < 2; ++i) {
    user().settle(100ms);
    handles = subPanelHandles(user());
  }
  ASSERT_EQ(handles.size(), 2u) << "the volume and RSI panels; showing:\n"
                                << user().describeShowing();
  const std::string top = handles[0].second, bottom = handles[1].second;
  ASSERT_FALSE(top.empty() || bottom.empty() || top == bottom) << top << " / " << bottom;
  ASSERT_TRUE(user().drag(handles[0].first, handles[1].first));
  bool moved = false;
  for (int i = 0; i < 100 && !moved; ++i) {
    user().settle(100ms);
    handles = subPanelHandles(user());
    moved = handles.size() == 2 && handles[0].second == bottom && handles[1].second == top;
  }
  EXPECT_TRUE(moved) << "still " << (handles.empty() ? "" : handles[0].second) << " on top";
  EXPECT_TRUE(user().screenshot(screenshotPath("chart_header_walk_panel_dragged.png")));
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

// A coin picked on a home card is the linked coin: My Charts opens on it, its compact header
// showing it, and the page's own pick goes back to home's cards.
TEST_F(ChartHeaderWalk, TheChartFollowsTheLinkedCoin) {
  serveCoinCard();
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  // A coin card's chip (Price / OI Insights, on its own coin) picks the coin.
  openCoinCard("Price / OI Insights", "Overview");
  if (HasFatalFailure()) return;
  auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "XRPUSDT", 10s);
  ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
  user().click(chip);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
  user().type("eth");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 3s)) << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 3s))
      << user().describeShowing();

  ASSERT_TRUE(openCharts());
  ASSERT_TRUE(skipTour()) << "no tour, or Skip does not close it; showing:\n"
                          << user().describeShowing();
  auto picker = symbolPicker("ETH/USDT");
  ASSERT_TRUE(picker) << "the header shows the linked coin; showing:\n" << user().describeShowing();
  seePage("chart_header_walk_linked_coin.png", ATSPI_ROLE_PUSH_BUTTON, "ETH/USDT");
  bool asked = false;
  for (const auto& r : service_->requests())
    asked = asked ||
            (r.path == "/dashboard/price-candles" && r.rawQuery.find("ETH") != std::string::npos);
  EXPECT_TRUE(asked) << "the chart asks for the linked coin's candles";

  // Picking BTC/USDT on the page (in the dashboard's coin picker) makes it the linked coin
  // home's cards show.
  user().click(picker);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Search coin", 5s)) << user().describeShowing();
  Element btc;  // the sheet's row: it stands after the page in the tree
  for (const auto& e : user().showing())
    if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == "BTC/USDT") btc = e;
  ASSERT_TRUE(btc) << user().describeShowing();
  user().click(btc);
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, "Search coin", 3s)) << user().describeShowing();
  ASSERT_TRUE(symbolPicker("BTC/USDT")) << user().describeShowing();
  user().press("Escape");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 5s))
      << "home's card follows the chart's coin; showing:\n"
      << user().describeShowing();
}

}  // namespace
}  // namespace e2e
