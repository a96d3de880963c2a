// A card's content made again under Xvfb: the keyboard focus goes back to the new control of the
// same name (a control without a name of its own by the named one around it), at once or once
// the new controls are mapped, after the view's own step; a focus held while a dialog had it goes
// back later, to a fallback when its control is gone; and the kit's busy indicator, which
// stays hidden through a show_all() while idle; and a page's first load, run once after it is
// made and never after it is gone.

#include "cards/ui/card_rebuild.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/ui/busy_indicator.h"
#include "cards/ui/page_start.h"
#include "common/ui/shell/layout_context.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;

class CardRebuild : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    root_ = Gtk::make_managed<Gtk::Box>();
    fill();
    window_ = std::make_unique<Gtk::Window>();
    window_->add(*root_);
    window_->show_all();
    support::pumpFor(50ms);
  }
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  // A named button, and a named box around a button without a name of its own and (unless
  // dropped) a button named "inner".
  void fill(bool inner = true) {
    for (auto* child : root_->get_children()) gtk_widget_destroy(child->gobj());
    root_->pack_start(*Gtk::make_managed<Gtk::Button>("a"));
    root_->get_children().back()->set_name("button-a");
    auto* box = Gtk::make_managed<Gtk::Box>();
    box->set_name("box-b");
    box->set_can_focus(true);
    box->pack_start(*Gtk::make_managed<Gtk::Button>("b"));
    if (inner) {
      box->pack_start(*Gtk::make_managed<Gtk::Button>("inner"));
      box->get_children().back()->set_name("inner");
    }
    root_->pack_start(*box);
    root_->show_all();
  }
  Gtk::Widget* focus() { return window_->get_focus(); }

  std::unique_ptr<Gtk::Window> window_;
  Gtk::Box* root_ = nullptr;  // managed by the window
};

TEST_F(CardRebuild, TheFocusGoesBackToTheNewControlOfTheSameName) {
  struct Case {
    const char* focused;  // the control given the focus before: a name, or "" for the unnamed one
    bool whenMapped;
    const char* keyPrefix;
    const char* expected;  // the name of the control that has it after
  };
  for (const auto& c : std::vector<Case>{{"button-a", false, "", "button-a"},
                                         {"button-a", true, "", "button-a"},
                                         {"", false, "", "box-b"},
                                         {"inner", false, "", "inner"},
                                         {"inner", false, "box-", "box-b"}}) {
    SCOPED_TRACE(std::string(c.focused) + (c.whenMapped ? " when mapped" : " at once") + " " +
                 c.keyPrefix);
    auto* box = dynamic_cast<Gtk::Box*>(root_->get_children().back());
    Gtk::Widget* first = c.focused == std::string("button-a") ? root_->get_children().front()
                         : c.focused == std::string("inner")  ? box->get_children().back()
                                                              : box->get_children().front();
    first->grab_focus();
    ASSERT_EQ(focus(), first);
    std::vector<std::string> steps;
    cards::ui::keepingFocus(
        *root_,
        [&] {
          fill();
          steps.push_back("rebuilt");
        },
        {.whenMapped = c.whenMapped,
         .before = [&] { steps.push_back("before"); },
         .landed = [&](Gtk::Widget& again) { steps.push_back("landed " + again.get_name()); },
         .keyPrefix = c.keyPrefix});
    if (c.whenMapped) {
      EXPECT_EQ(steps, (std::vector<std::string>{"rebuilt"}));
      support::pumpFor(50ms);
    }
    ASSERT_NE(focus(), nullptr);
    EXPECT_NE(focus(), first);
    EXPECT_EQ(focus()->get_name(), c.expected);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"rebuilt", "before", "landed " + std::string(c.expected)}));
  }
}

TEST_F(CardRebuild, WithoutTheFocusInsideNothingIsGivenBack) {
  window_->unset_focus();
  bool told = false;
  cards::ui::keepingFocus(
      *root_, [this] { fill(); },
      {.before = [&] { told = true; }, .landed = [&](Gtk::Widget&) { told = true; }});
  support::pumpFor(50ms);
  EXPECT_FALSE(told);
  EXPECT_EQ(focus(), nullptr);
}

TEST_F(CardRebuild, AHeldFocusGoesBackAfterADialogToItsControlOrTheFallback) {
  struct Case {
    const char* focused;   // the control that had the focus when it was held; "": none
    bool rebuild;          // given back by a rebuild, else by the hold itself
    bool innerGone;        // the control named "inner" is no more by then
    const char* expected;  // the name of the control that has it after; "": none
  };
  for (const auto& c : std::vector<Case>{{"button-a", true, false, "button-a"},
                                         {"inner", true, false, "inner"},
                                         {"inner", true, true, "button-a"},
                                         {"inner", false, false, "inner"},
                                         {"inner", false, true, "button-a"},
                                         {"", true, true, ""},
                                         {"", false, true, ""}}) {
    SCOPED_TRACE(std::string(c.focused) + (c.rebuild ? " rebuilt" : " held") +
                 (c.innerGone ? " gone" : ""));
    fill();
    window_->unset_focus();
    if (*c.focused) common::ui::findNamedWidget(*root_, c.focused)->grab_focus();
    cards::ui::FocusHold hold;
    hold.take(*root_);
    EXPECT_EQ(hold.holding(), *c.focused != '\0');
    // The dialog takes the focus and gives none back.
    window_->unset_focus();
    std::vector<std::string> landed;
    const cards::ui::FocusReturn how{
        .landed = [&](Gtk::Widget& again) { landed.push_back(again.get_name()); },
        .fallback = [this] { return common::ui::findNamedWidget(*root_, "button-a"); },
        .held = &hold};
    if (c.rebuild) {
      cards::ui::keepingFocus(
          *root_, [&] { fill(!c.innerGone); }, how);
    } else {
      fill(!c.innerGone);
      hold.giveBack(*root_, how);
    }
    EXPECT_FALSE(hold.holding());
    EXPECT_EQ(focus() ? std::string(focus()->get_name()) : "", c.expected);
    EXPECT_EQ(landed,
              *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
  }
}

TEST_F(CardRebuild, TheBusyIndicatorTurnsOnlyWhileItShows) {
  auto* busy = cards::ui::busyIndicator("probe-loading", 18, "Loading");
  root_->pack_start(*busy);
  busy->setBusy(false);
  root_->show_all();
  EXPECT_FALSE(busy->get_visible());
  EXPECT_FALSE(busy->property_active().get_value());
  busy->setBusy(true);
  EXPECT_TRUE(busy->get_visible());
  EXPECT_TRUE(busy->property_active().get_value());
  EXPECT_EQ(busy->get_name(), "probe-loading");
  int width = 0, height = 0;
  busy->get_size_request(width, height);
  EXPECT_EQ(width, 18);
  EXPECT_EQ(height, 18);
  EXPECT_EQ(busy->get_accessible()->get_name(), "Loading");
}

TEST_F(CardRebuild, APageLoadsOnceAfterItsConstructionAndNeverAfterItIsGone) {
  int loads = 0;
  cards::ui::PageStart start;
  start.afterFirstFrame([&] { ++loads; });
  EXPECT_EQ(loads, 0) << "nothing is asked inside the page's construction";
  EXPECT_TRUE(start.waiting());
  support::pumpFor(50ms);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(start.waiting());

  int lateLoads = 0;
  {
    cards::ui::PageStart gone;
    gone.afterFirstFrame([&] { ++lateLoads; });
  }
  support::pumpFor(30ms);
  EXPECT_EQ(lateLoads, 0);
}

}  // namespace
