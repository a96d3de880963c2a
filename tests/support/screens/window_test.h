#pragma once
// What a test of widgets in a real window stands on, under Xvfb. ScreenWindow: the window the
// test fills (`window_`) and the lookups by widget name every screen test makes in it, for a
// fixture that stands on another one (the loopback exchange, the chart's services). WindowTest:
// that window for a plain fixture, with GTK and gtkmm set up (the test skips without a display)
// and the window closed after the test; a test's SetUp calls WindowTest::SetUp() first and
// returns when IsSkipped().

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace support {

class ScreenWindow {
 protected:
  // The first widget named `name` in the window, or nullptr (also without a window).
  GtkWidget* find(std::string_view name) const;
  // Found and mapped: on screen with every parent.
  bool mapped(std::string_view name) const;
  // Found and visible.
  bool showing(std::string_view name) const;
  // The text of the label named `name`, or "<none: name>" when there is no such label.
  std::string labelText(std::string_view name) const;
  // Clicks the button named `name` (a failure when there is none), then lets the main loop run
  // for `afterClick_` so that what the click started lands.
  void click(std::string_view name);

  std::unique_ptr<Gtk::Window> window_;
  std::chrono::milliseconds afterClick_{40};
};

class WindowTest : public testing::Test, protected ScreenWindow {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace support
