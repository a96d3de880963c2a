#pragma once
// What the administration's page tests stand on: an administrator signed in, in the time zone
// the test reads its times in (none: the session's default), and an empty window for the page.

#include <memory>
#include <string>
#include <utility>

#include "support/screens/screen_test.h"

namespace support {

class AdminScreenTest : public ScreenTest {
 protected:
  explicit AdminScreenTest(std::string timeZone = "UTC", int width = 900, int height = 700)
      : timeZone_(std::move(timeZone)), width_(width), height_(height) {}

  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([zone = timeZone_](core::SessionState::Fields& f) {
      f.token = "admin-token";
      f.isAdmin = true;
      f.timeZone = zone;
    });
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width_, height_);
  }
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }

 private:
  std::string timeZone_;
  int width_, height_;
};

}  // namespace support
