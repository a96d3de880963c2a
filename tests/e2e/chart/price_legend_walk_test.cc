// The price legend as a member meets it in the default 1280 x 720 window: with the averages
// and the Bollinger bands switched on from their chips, the line that holds the bands runs past
// the legend's edge; the wheel with Shift brings its last value into view, and dragging the line
// brings its start back.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class PriceLegendWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    const std::string tabs = "/users/me/ui-preferences/price_action.chart_tabs";
    const std::string shortcuts = "/users/me/ui-preferences/price_action.indicator_shortcuts";
    service_->route("GET", tabs, FakeService::Response::json(404, R"({"detail":"none"})"));
    service_->route(
        "GET", shortcuts,
        FakeService::Response::json(200, json{{"value", {"ma", "ema", "boll"}}}.dump()));
    for (const auto& path : {tabs, shortcuts})
      service_->route("PUT", path, FakeService::Response::json(200, "{}"));
    x_ = XOpenDisplay(desktop_->display().c_str());
  }
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
    Walk::TearDown();
  }

  // The scrolling row around a legend text.
  static Element paneOf(const Element& text) {
    Element at = text;
    for (int depth = 0; at && depth < 6; ++depth) {
      at = Element(atspi_accessible_get_parent(at.raw(), nullptr));
      if (at && at.role() == ATSPI_ROLE_SCROLL_PANE) return at;
    }
    return {};
  }

  // Notches of the wheel where the pointer is, with Shift held.
  void shiftWheel(int notches, bool down) {
    const auto shift = XKeysymToKeycode(x_, XK_Shift_L);
    XTestFakeKeyEvent(x_, shift, True, CurrentTime);
    for (int i = 0; i < notches; ++i) {
      XTestFakeButtonEvent(x_, down ? 5 : 4, True, CurrentTime);
      XTestFakeButtonEvent(x_, down ? 5 : 4, False, CurrentTime);
      XFlush(x_);
      user().settle(40ms);
    }
    XTestFakeKeyEvent(x_, shift, False, CurrentTime);
    XFlush(x_);
    user().settle(150ms);
  }

  // The first button held from the pointer's place, `dx` pixels sideways, and let go.
  void dragBy(int dx) {
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    XFlush(x_);
    user().settle(60ms);
    const int step = dx > 0 ? 20 : -20;
    for (int moved = 0; moved != dx; moved += step) {
      XTestFakeRelativeMotionEvent(x_, step, 0, CurrentTime);
      XFlush(x_);
      user().settle(30ms);
    }
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    XFlush(x_);
    user().settle(150ms);
  }

  Display* x_ = nullptr;
};

TEST_F(PriceLegendWalk, TheBollingerValuesAreReachedWhole) {
  ASSERT_TRUE(x_) << "no connection to the walk's display";
  ASSERT_TRUE(start());
  openMyChartsSignedIn();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hide price and indicator values", 10s))
      << user().describeShowing();

  // The three overlays on, from their chips.
  for (const char* chip : {"MA", "EMA", "BOLL"}) {
    auto button = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, chip);
    ASSERT_TRUE(button) << chip << "; showing:\n" << user().describeShowing();
    if (button.description() != "on") {
      user().click(button);
      user().settle(400ms);
    }
  }
  auto bands = user().waitForContaining(ATSPI_ROLE_LABEL, "BOLL(20,2)");
  ASSERT_TRUE(bands) << user().describeShowing();
  EXPECT_NE(bands.name().find("LB: "), std::string::npos) << bands.name();
  auto pane = paneOf(bands);
  ASSERT_TRUE(pane) << "the legend line does not scroll";
  ASSERT_TRUE(pane.box());
  // Read again each time: a notice showing above the chart (a slow exchange on a busy machine)
  // moves the legend down.
  const auto paneLeft = [&] { return pane.box().value_or(ScreenBox{}).x; };
  const auto paneRight = [&] {
    const auto box = pane.box().value_or(ScreenBox{});
    return box.x + box.width;
  };
  const auto right = [&] {
    const auto box = bands.box();
    return box ? box->x + box->width : 0;
  };
  const auto left = [&] {
    const auto box = bands.box();
    return box ? box->x : 0;
  };
  ASSERT_GT(right(), paneRight()) << "the line fits its place in this window: nothing to reach";

  // The wheel with Shift until the last value shows whole.
  for (int i = 0; i < 30 && right() > paneRight() + 1; ++i) {
    ASSERT_TRUE(user().pointAt(pane));
    shiftWheel(2, true);
  }
  // A busy machine may still be scrolling through the last notches.
  for (int i = 0; i < 20 && right() > paneRight() + 1; ++i) user().settle(100ms);
  EXPECT_LE(right(), paneRight() + 1) << "the lower band's value stays cut";
  EXPECT_TRUE(user().screenshot(screenshotPath("price_legend_walk_bands.png")));

  // Dragging the line to the right brings its start back.
  for (int i = 0; i < 20 && left() < paneLeft(); ++i) {
    ASSERT_TRUE(user().pointAt(pane));
    dragBy(200);
  }
  EXPECT_GE(left(), paneLeft()) << "the line's start stays out of view";
}

}  // namespace
}  // namespace e2e
