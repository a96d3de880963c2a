// A chooser named through the one naming of choosers, reached by a real Tab press in a window
// under Xvfb: the focused object a screen reader finds, in the tree as by the focus it is told,
// is the chooser, by its name and as a chooser.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <string>

#include "common/ui/controls/combo_choices.h"
#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;

bool has(AtkObject* object, AtkStateType state) {
  AtkStateSet* states = atk_object_ref_state_set(object);
  const bool yes = atk_state_set_contains_state(states, state);
  g_object_unref(states);
  return yes;
}

// The first object below `root` told as focused, as the walks and a reader's review find it.
AtkObject* focusedBelow(AtkObject* root) {
  for (int i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
    AtkObject* child = atk_object_ref_accessible_child(root, i);
    g_object_unref(child);  // the toolkit keeps it
    if (has(child, ATK_STATE_FOCUSED)) return child;
    if (auto* found = focusedBelow(child)) return found;
  }
  return nullptr;
}

std::string nameOf(AtkObject* object) {
  const char* name = object ? atk_object_get_name(object) : nullptr;
  return name ? name : "";
}

class ComboName : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    listener_ = atk_add_global_event_listener(focusTold, "Gtk:AtkObject:state-change");
  }
  void TearDown() override {
    if (listener_) atk_remove_global_event_listener(listener_);
    told_ = nullptr;
    WindowTest::TearDown();
  }

  // The object the focus was last told on, as a screen reader following the focus meets it.
  static gboolean focusTold(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    if (std::string(g_value_get_string(values + 1)) == "focused" && g_value_get_boolean(values + 2))
      told_ = ATK_OBJECT(g_value_get_object(values));
    return TRUE;
  }

  // Before, the chooser, After, with the keyboard on Before.
  void show(Gtk::ComboBox& combo) {
    window_ = std::make_unique<Gtk::Window>();
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    before_ = Gtk::make_managed<Gtk::Button>("Before");
    after_ = Gtk::make_managed<Gtk::Button>("After");
    column->pack_start(*before_, Gtk::PACK_SHRINK);
    column->pack_start(combo, Gtk::PACK_SHRINK);
    column->pack_start(*after_, Gtk::PACK_SHRINK);
    window_->add(*column);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return window_->get_mapped(); }, 5s));
    // One Xvfb without a window manager for every test program: the window takes the keyboard.
    GdkEvent* focusIn = gdk_event_new(GDK_FOCUS_CHANGE);
    focusIn->focus_change.window = GDK_WINDOW(g_object_ref(window_->get_window()->gobj()));
    focusIn->focus_change.in = TRUE;
    gtk_widget_send_focus_change(GTK_WIDGET(window_->gobj()), focusIn);
    gdk_event_free(focusIn);
    before_->grab_focus();
    support::pumpFor(30ms);
  }

  // A Tab key press delivered as the display delivers one, then the idle work after it.
  void pressTab() {
    told_ = nullptr;
    GdkEvent* press = gdk_event_new(GDK_KEY_PRESS);
    press->key.window = GDK_WINDOW(g_object_ref(window_->get_window()->gobj()));
    press->key.keyval = GDK_KEY_Tab;
    press->key.time = GDK_CURRENT_TIME;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                          GDK_KEY_Tab, &keys, &count) &&
        count > 0)
      press->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    g_free(keys);
    gdk_event_set_device(
        press, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(press);
    gdk_event_free(press);
    support::pumpFor(60ms);
  }

  AtkObject* focusedInTree() {
    return focusedBelow(gtk_widget_get_accessible(GTK_WIDGET(window_->gobj())));
  }

  Gtk::Button* before_ = nullptr;
  Gtk::Button* after_ = nullptr;
  guint listener_ = 0;
  static inline AtkObject* told_ = nullptr;
};

TEST_F(ComboName, TabReachesTheChooserByItsNameInEachScript) {
  for (const std::string name : {"Network", "Rangkaian", "网络", "網路"}) {
    SCOPED_TRACE(name);
    Gtk::ComboBoxText combo;
    common::ui::setComboChoices(combo, {{"trc20", "USDT • TRC20"}, {"bep20", "USDT • BEP20"}});
    combo.set_active_id("trc20");
    common::ui::nameCombo(combo, name);
    show(combo);
    pressTab();
    GtkWidget* focus = gtk_window_get_focus(window_->gobj());
    ASSERT_TRUE(focus && gtk_widget_is_ancestor(focus, GTK_WIDGET(combo.gobj())))
        << "Tab lands inside the chooser";
    AtkObject* chooser = gtk_widget_get_accessible(GTK_WIDGET(combo.gobj()));
    AtkObject* found = focusedInTree();
    EXPECT_EQ(found, chooser) << "found in the tree: " << nameOf(found);
    EXPECT_EQ(told_, chooser) << "told focused: " << nameOf(told_);
    EXPECT_EQ(nameOf(chooser), name);
    EXPECT_EQ(atk_object_get_role(chooser), ATK_ROLE_COMBO_BOX);

    // Tab on: the focus leaves the chooser, as it is told.
    pressTab();
    EXPECT_FALSE(has(chooser, ATK_STATE_FOCUSED));
    EXPECT_EQ(focusedInTree(), gtk_widget_get_accessible(GTK_WIDGET(after_->gobj())));
    window_.reset();
  }
}

// Named again when the language changes, while it holds the focus.
TEST_F(ComboName, ARenamedChooserIsFoundByItsNewName) {
  Gtk::ComboBoxText combo;
  combo.append("1", "1");
  combo.append("2", "2");
  common::ui::nameCombo(combo, "Default beep count");
  show(combo);
  pressTab();
  common::ui::nameCombo(combo, "默认提示音次数");
  AtkObject* found = focusedInTree();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(nameOf(found), "默认提示音次数");
  EXPECT_EQ(atk_object_get_role(found), ATK_ROLE_COMBO_BOX);
}

// A chooser one can type into takes the focus in its text field, which is named as it is.
TEST_F(ComboName, AChooserWithATextFieldIsFoundByItsName) {
  Gtk::ComboBoxText combo(true);
  combo.append("Asia/Kuala_Lumpur", "Asia/Kuala_Lumpur");
  common::ui::nameCombo(combo, "Zon masa");
  show(combo);
  pressTab();
  AtkObject* found = focusedInTree();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(nameOf(found), "Zon masa");
  EXPECT_EQ(atk_object_get_role(found), ATK_ROLE_TEXT);
  EXPECT_EQ(nameOf(gtk_widget_get_accessible(GTK_WIDGET(combo.gobj()))), "Zon masa");
}

}  // namespace
