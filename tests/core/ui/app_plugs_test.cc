// The plugs as the entry point runs them, in a real engine view under Xvfb: what plugs lend
// reaches the plug that takes it whatever their order, and a step that wraps a root screen
// another plug made later is in place before the first screen is built.

#include "core/ui/app_plugs.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <string>
#include <utility>
#include <vector>

#include "support/main_loop.h"
#include "support/screens/in_view_test.h"

namespace {

// What one subsystem lends another here: two plugs add to it.
struct Lent {
  std::vector<std::string> pages;
};

class AppPlugsInView : public support::InViewTest {};

TEST_F(AppPlugsInView, StepsTakeWhatEveryPlugLentAndWrapRootScreensMadeAfterThem) {
  openWindow(1280, 720);
  core::ui::AppPlugs plugs(*host_, options_);
  // The taking and the wrapping plug come before the plugs that lend and make.
  std::vector<std::string> taken;
  plugs.whenPlugged([&plugs, &taken] { taken = plugs.offer<Lent>().pages; });
  plugs.whenPlugged([&plugs] {
    auto& page = plugs.options().screens.signInPage;
    page = [inner = std::move(page)](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
      auto box = std::make_unique<Gtk::Box>();
      box->set_name("wrapped");
      if (inner) box->pack_start(*Gtk::manage(inner(scope).release()));
      box->show_all();
      return box;
    };
  });
  plugs.offer<Lent>().pages.push_back("first");
  plugs.offer<Lent>().pages.push_back("second");
  plugs.options().screens.signInPage = common::ui::namedStandIn("plugged-sign-in");
  plugs.start();
  ASSERT_TRUE(support::pumpUntil([&] { return window_ && gtk_widget_get_mapped(window_); }))
      << host_->failure.value_or("the window was never shown");

  EXPECT_EQ(taken, (std::vector<std::string>{"first", "second"}));
  EXPECT_NE(find("wrapped"), nullptr) << "the root took its screens before the steps ran";
  EXPECT_NE(find("plugged-sign-in"), nullptr);
}

}  // namespace
