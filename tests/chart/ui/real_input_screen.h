#pragma once
// A chart screen test with real input (XTest): an X server of the test's own, opened before the
// toolkit opens its display (real input goes to whatever window lies under the pointer), a
// member signed in, and the loopback service answering the price candles.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <string>
#include <utility>

#include "support/desktop/private_display.h"
#include "support/screens/screen_test.h"

// Xlib's macros clash with the toolkit's headers: after them.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace chart::testing {

class RealInputScreen : public support::ScreenTest {
 protected:
  explicit RealInputScreen(std::string candles)
      : ScreenTest({"en"}), candles_(std::move(candles)) {}
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(signInMemberInUtc());
    service_->route("GET", "/dashboard/price-candles",
                    support::FakeService::Response::json(200, candles_));
    display_ = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  }

  Display* display_ = nullptr;

 private:
  std::string candles_;
};

}  // namespace chart::testing
