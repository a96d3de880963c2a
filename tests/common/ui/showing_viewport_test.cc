// Scrolled lists in real windows under Xvfb: what screen readers are told shows once a list has
// scrolled past its own height, and what addScrolled puts around each kind of child.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/ui/controls/focus_margin.h"
#include "common/ui/controls/showing_viewport.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

// Builds real GTK scrolled lists and checks how addScrolled, keepFocusClear and removeScrolled
// treat them. The two list tests fill a window with 40 entries, wait until it is mapped, move the
// focus and then read the vertical adjustment, where a focus change shows up as scrolling. The
// other two open no window: they look at which widget ends up as the scroller's direct child and
// compare its properties with those of GTK's own viewport. The tests share nothing but the set-up,
// which skips them when there is no display.
class ShowingViewportTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }
};

bool showsToScreenReaders(GtkWidget* widget) {
  // ATK hands back a state set that the caller owns, hence the unref below; the accessible itself
  // is only borrowed.
  AtkStateSet* states = atk_object_ref_state_set(gtk_widget_get_accessible(widget));
  const bool showing = atk_state_set_contains_state(states, ATK_STATE_SHOWING);
  g_object_unref(states);
  return showing;
}

TEST_F(ShowingViewportTest, TheFocusedRowAtTheFootOfALongListShowsToScreenReaders) {
  Gtk::Window window;
  window.set_default_size(400, 300);
  Gtk::ScrolledWindow scroller;
  scroller.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  Gtk::Box rows(Gtk::ORIENTATION_VERTICAL, 6);
  for (int i = 0; i < 40; ++i) rows.pack_start(*Gtk::make_managed<Gtk::Entry>(), Gtk::PACK_SHRINK);
  common::ui::addScrolled(scroller, rows);
  window.add(scroller);
  window.show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return window.get_mapped(); }, 5s));

  auto* last = rows.get_children().back();
  last->grab_focus();
  auto vertical = scroller.get_vadjustment();
  // An offset above the scroller's height is the case under test: with a height of 300 and an
  // offset of 301, the row lies more than 300 pixels down the list.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return vertical->get_value() > scroller.get_allocated_height(); }, 5s))
      << "focus scrolls the list more than its height to the row";
  // Climbs from the entry through its containers to the window, whose parent is null. The trace
  // names the widget type that fails.
  for (auto* widget = last->gobj(); widget; widget = gtk_widget_get_parent(widget)) {
    SCOPED_TRACE(G_OBJECT_TYPE_NAME(widget));
    EXPECT_TRUE(showsToScreenReaders(widget));
  }
  window.remove();
}

// A list that keeps the focus clear: a row reached below or above the part in view scrolls in
// clear of the list's edge, where its focus ring is not cut off.
TEST_F(ShowingViewportTest, AFocusedRowScrollsInClearOfTheListsEdges) {
  Gtk::Window window;
  window.set_default_size(400, 300);
  Gtk::ScrolledWindow scroller;
  scroller.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  Gtk::Box rows(Gtk::ORIENTATION_VERTICAL, 6);
  for (int i = 0; i < 40; ++i) rows.pack_start(*Gtk::make_managed<Gtk::Entry>(), Gtk::PACK_SHRINK);
  common::ui::addScrolled(scroller, rows);
  common::ui::keepFocusClear(scroller);
  window.add(scroller);
  window.show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return window.get_mapped(); }, 5s));
  auto vertical = scroller.get_vadjustment();
  const auto all = rows.get_children();
  // The room between the row and the part in view's top and bottom edges.
  const auto room = [&](Gtk::Widget& row) {
    int x = 0, y = 0;
    row.translate_coordinates(rows, 0, 0, x, y);
    const double top = y - vertical->get_value();
    // With a row 30 high at y 500, an offset of 400 and a page of 300, the top room is 100 and the
    // bottom room 300 - 100 - 30 = 170.
    return std::pair{top, vertical->get_page_size() - top - row.get_allocated_height()};
  };
  const int margin = common::ui::kFocusMargin;
  // The order matters, as each case starts from where the one before left the list: down to 30,
  // back up to 5, down again to 20.
  const struct {
    const char* where;
    int row;
  } cases[] = {{"below the view", 30}, {"above it", 5}, {"below again", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto& row = *all[c.row];
    row.grab_focus();
    // Running out of time is not a failure here; the expectations below then report the room that
    // was really left.
    support::pumpUntil([&] { return room(row).first >= margin && room(row).second >= margin; }, 2s);
    support::pumpFor(300ms);  // the scroll comes to rest
    const auto [top, bottom] = room(row);
    EXPECT_GE(top, margin);
    EXPECT_GE(bottom, margin);
    // Scrolling down should stop with the bottom room at the margin, scrolling up with the top
    // room. The comparison is exact, so an offset that rests on a fraction of a pixel fails.
    EXPECT_TRUE(top == margin || bottom == margin) << "scrolled no further than the margin";
  }
  window.remove();
}

TEST_F(ShowingViewportTest, OnlyAChildThatDoesNotScrollByItselfGetsTheViewport) {
  const struct {
    const char* kind;
    // A factory, so each widget is made inside the loop, after SetUp has started GTK, and belongs
    // to the unique_ptr there.
    std::function<std::unique_ptr<Gtk::Widget>()> make;
    bool wrapped;
  } cases[] = {
      {"box", [] { return std::make_unique<Gtk::Box>(); }, true},
      {"grid", [] { return std::make_unique<Gtk::Grid>(); }, true},
      {"tree view", [] { return std::make_unique<Gtk::TreeView>(); }, false},
      {"text view", [] { return std::make_unique<Gtk::TextView>(); }, false},
      {"viewport",
       [] {
         return std::make_unique<Gtk::Viewport>(Gtk::Adjustment::create(0, 0, 0),
                                                Gtk::Adjustment::create(0, 0, 0));
       },
       false},
      {"layout", [] { return std::make_unique<Gtk::Layout>(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Gtk::ScrolledWindow scroller;
    auto child = c.make();
    common::ui::addScrolled(scroller, *child);
    auto* direct = scroller.get_child();
    ASSERT_TRUE(direct);
    // Tree view, text view, viewport and layout implement GtkScrollable and must sit directly in
    // the scroller; box and grid do not.
    EXPECT_EQ(dynamic_cast<common::ui::ShowingViewport*>(direct) != nullptr, c.wrapped);
    EXPECT_EQ(direct == child.get(), !c.wrapped);
    if (c.wrapped) {
      EXPECT_EQ(static_cast<Gtk::Bin*>(direct)->get_child(), child.get());
    }
    common::ui::removeScrolled(scroller);
    EXPECT_FALSE(scroller.get_child());
    EXPECT_FALSE(child->get_parent()) << "the child leaves whole, to be added again";
    common::ui::addScrolled(scroller, *child);
    // A wrapped child has the viewport as its parent, not the scroller, so this holds on the
    // second round only for children that scroll by themselves.
    EXPECT_EQ(child->get_parent() == &scroller, !c.wrapped);
    common::ui::removeScrolled(scroller);
  }
}

// Looks, scrolling and focus follow stay those of the viewport ScrolledWindow::add makes.
TEST_F(ShowingViewportTest, TheViewportMatchesTheOneScrolledWindowAddMakes) {
  Gtk::ScrolledWindow plain, mended;
  Gtk::Box plainChild, mendedChild;
  plain.add(plainChild);
  common::ui::addScrolled(mended, mendedChild);
  auto* made = static_cast<Gtk::Viewport*>(plain.get_child());
  auto* ours = static_cast<Gtk::Viewport*>(mended.get_child());
  ASSERT_TRUE(made && ours);
  EXPECT_EQ(ours->get_shadow_type(), made->get_shadow_type());
  EXPECT_EQ(ours->get_visible(), made->get_visible());
  // Theme rules match on the CSS node name, so another name here would change how the viewport is
  // drawn.
  EXPECT_STREQ(gtk_widget_class_get_css_name(GTK_WIDGET_GET_CLASS(ours->gobj())),
               gtk_widget_class_get_css_name(GTK_WIDGET_GET_CLASS(made->gobj())));
  // These compare pointers, not values: the viewport must hold the scroller's own adjustment
  // objects, or moving the scrollbar would not move the content.
  EXPECT_EQ(ours->get_vadjustment(), mended.get_vadjustment());
  EXPECT_EQ(ours->get_hadjustment(), mended.get_hadjustment());
  EXPECT_EQ(ours->get_focus_vadjustment(), mended.get_vadjustment());
  EXPECT_EQ(ours->get_focus_hadjustment(), mended.get_hadjustment());
  EXPECT_EQ(made->get_focus_vadjustment(), plain.get_vadjustment())
      << "ScrolledWindow::add's viewport follows focus the same way";
}

}  // namespace
