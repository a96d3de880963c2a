#pragma once
// The window of the drawing dialogs' screen tests: a page under the modal host, as a chart page
// stands in the program, and a settle that lets what a press started land.

#include <gtkmm.h>

#include <chrono>
#include <memory>

#include "common/ui/shell/modal_host.h"
#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace drawings::testing {

class ModalWindowTest : public support::WindowTest {
 protected:
  // Shows the window at this size; false when it did not map.
  bool showWindow(int width, int height) {
    window_ = std::make_unique<Gtk::Window>();
    root_ = std::make_unique<Gtk::Overlay>();
    page_ = std::make_unique<Gtk::Label>("chart");
    modals_ = std::make_unique<common::ui::ModalHost>();
    root_->get_style_context()->add_class("vantyr-root");
    root_->add(*page_);
    root_->add_overlay(*modals_);
    window_->set_default_size(width, height);
    window_->add(*root_);
    window_->show_all();
    return support::pumpUntil([&] { return window_->get_mapped(); });
  }
  void TearDown() override {
    if (window_) {
      while (modals_->openCount() > 0) modals_->close();
      settle();
      window_->remove();
    }
    root_.reset();
    window_.reset();
    WindowTest::TearDown();
  }
  void settle() {
    for (int i = 0; i < 4; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(10));
    }
  }

  std::unique_ptr<Gtk::Overlay> root_;
  std::unique_ptr<Gtk::Label> page_;
  std::unique_ptr<common::ui::ModalHost> modals_;
};

}  // namespace drawings::testing
