// A company administrator's Place Trade dialog on Trends Info's open trades: at most 620 px wide
// and 90 % of the window high in a window of 700 px and more, in a tall window and in a low one
// where it gives way and the page scrolls inside it; closed by Escape.

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/strategy/strategy_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/workspaces/trends_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace tt = dashboard::trends_texts;
namespace st = strategy::strategy_texts;

std::string english(const texts::TextRow& row) {
  return std::string(row.form(texts::Language::English));
}

class TradeDialogWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The company's administrator, who manages its trades.
    serveCompanyRole("ADMIN");
    serveEmptyWidgetSettings();
    serveChartCandles();
    service_->route("GET", "/generic/data/strategy_trades",
                    FakeService::Response::json(
                        200, R"({"data":[{"id":11,"symbol":"SOL/USDT","entry_price":150.5}]})"));
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(200, R"([{"symbol":"SOLUSDT"}])"));
    run_->storePreference("price_chart_tour_seen", true);
  }

  std::vector<ScreenBox> panesShowing() {
    std::vector<ScreenBox> out;
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_SCROLL_PANE && e.box()) out.push_back(*e.box());
    return out;
  }

  // The dialog's frame: the largest scrolled pane that came with it. Its title may be scrolled
  // out of a low dialog, where the focus brought the page down to the first control.
  std::optional<ScreenBox> dialogBox(const std::vector<ScreenBox>& before) {
    const auto seenBefore = [&](const ScreenBox& b) {
      return std::any_of(before.begin(), before.end(), [&](const ScreenBox& o) {
        return o.x == b.x && o.y == b.y && o.width == b.width && o.height == b.height;
      });
    };
    for (int i = 0; i < 50; ++i) {
      std::optional<ScreenBox> found;
      for (const auto& box : panesShowing())
        if (!seenBefore(box) && (!found || box.width * box.height > found->width * found->height))
          found = box;
      if (found) return found;
      user().settle(100ms);
    }
    return std::nullopt;
  }

  // Place Trade from the open trades, by mouse or (where the window is too low to show it) by
  // keyboard; the dialog's frame, checked against the window.
  std::optional<ScreenBox> openDialog(const std::string& picture, bool byKeyboard) {
    const auto before = panesShowing();
    if (byKeyboard) {
      // The focus counts wherever the low body has it: GTK 3 reports it not showing there.
      bool reached = false;
      for (int i = 0; i < 60 && !reached; ++i) {
        reached = user().focusedAnywhere().name() == english(tt::kPlaceTrade);
        if (!reached) user().press("Tab"), user().settle(60ms);
      }
      EXPECT_TRUE(reached) << "Tab does not reach it; focus on "
                           << user().focusedAnywhere().describe();
      if (!reached) return std::nullopt;
      user().press("space");
    } else {
      auto place = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, english(tt::kPlaceTrade), 10s);
      EXPECT_TRUE(place) << user().describeShowing();
      if (!place) return std::nullopt;
      user().click(place);
    }
    user().settle(300ms);
    const auto box = dialogBox(before);
    EXPECT_TRUE(user().screenshot(screenshotPath(picture)));
    EXPECT_TRUE(box) << "no dialog; showing:\n" << user().describeShowing();
    const auto window = user().windowBox();
    EXPECT_TRUE(window);
    if (!box || !window) return std::nullopt;
    SCOPED_TRACE(picture);
    EXPECT_LE(box->width, 620 + 20) << "wider than its cap (a scrollbar's room aside)";
    EXPECT_GE(box->width, 620) << "narrower than the page it holds";
    EXPECT_LE(box->height, window->height * 0.9 + 1) << "higher than 90 % of the window";
    EXPECT_TRUE(window->contains(*box)) << "past the window's edge";
    return box;
  }

  // A scrollbar showing inside `box`.
  bool scrollbarIn(const ScreenBox& box) {
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_SCROLL_BAR && e.box() && box.contains(*e.box())) return true;
    return false;
  }

  void closeDialog() {
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, english(st::kTradingTitle), 5s))
        << user().describeShowing();
  }
};

TEST_F(TradeDialogWalk, PlaceTradeStaysWithinItsCapAndScrollsInALowWindow) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 1000));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openSidebarEntry(english(ht::kTrendsInfo));
  if (HasFatalFailure()) return;
  auto trades = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, english(ht::kOpenTrades), 10s);
  ASSERT_TRUE(trades) << user().describeShowing();
  user().click(trades);
  // The table stands: the header's actions keep their places.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOL/USDT", 10s)) << user().describeShowing();
  user().settle(300ms);

  // A tall window: the dialog keeps to its caps.
  const auto tall = openDialog("trade_dialog_tall.png", false);
  ASSERT_TRUE(tall);
  closeDialog();
  if (HasFatalFailure()) return;

  // A window lower than the page: the dialog keeps to 90 % of it and the page scrolls inside.
  ASSERT_TRUE(run_->resizeWindow(1000, 120));
  user().settle(500ms);
  const auto low = openDialog("trade_dialog_low.png", true);
  ASSERT_TRUE(low);
  EXPECT_LT(low->height, tall->height) << "the dialog does not give way to the window";
  EXPECT_TRUE(scrollbarIn(*low)) << "no scrollbar in the dialog; showing:\n"
                                 << user().describeShowing();
  closeDialog();
}

}  // namespace
}  // namespace e2e
