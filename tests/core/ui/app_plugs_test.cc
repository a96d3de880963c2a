// The plugs as the entry point runs them, in a real engine view under Xvfb: what plugs lend
// reaches the plug that takes it whatever their order, and a step that wraps a root screen
// another plug made later is in place before the first screen is built.

#include "core/ui/app_plugs.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <string>
#include <utility>
#include <vector>

#include "core/startup/app_runtime.h"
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

// Each plug that asks learns the run's runtime once the start-up has made it, by the first
// screen, and the engine-bindings step the holds wrap still runs.
TEST_F(AppPlugsInView, RuntimeOnceMadeIsKnownToEveryAskingPlugByTheFirstScreen) {
  openWindow(1280, 720);
  bool bound = false;
  options_.seams.initEngineBindings = [&bound](core::AppRuntime&, core::AppSeams::Done done) {
    bound = true;
    done({});
  };
  core::ui::AppPlugs plugs(*host_, options_);
  const auto first = core::ui::runtimeOnceMade(plugs);
  const auto second = core::ui::runtimeOnceMade(plugs);
  EXPECT_TRUE(first->expired() && second->expired()) << "known before the start-up made it";
  std::vector<bool> known;
  plugs.options().screens.signInPage = [&](common::ui::AppScope& scope) {
    if (known.empty())
      for (const auto& hold : {first, second}) {
        const auto made = hold->lock();
        known.push_back(made && made->preferences);
      }
    return common::ui::namedStandIn("plugged-sign-in")(scope);
  };
  plugs.start();
  ASSERT_TRUE(support::pumpUntil([&] { return window_ && gtk_widget_get_mapped(window_); }))
      << host_->failure.value_or("the window was never shown");

  EXPECT_TRUE(bound) << "the wrapped step was dropped";
  EXPECT_EQ(known, (std::vector<bool>{true, true}));
}

}  // namespace
