// The shared widget layer in a real window under Xvfb: navigator, message bar, modal surfaces,
// post-frame callbacks, the build guard, the page that scrolls once taller and the style sheet.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/controls/cards/section_error_card.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/modal_host.h"
#include "common/ui/shell/navigator.h"
#include "common/ui/shell/post_frame.h"
#include "common/ui/shell/scroll_when_taller.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using common::ui::MessageBarMessage;

// Drives the shared widget layer with direct calls, hand-made GTK events and focus moves in a
// window built like the application's root. Each test gets a new scene around a manual clock, so
// message times pass when a test advances that clock, while deletion, focus, layout and painting
// go through the real main loop. That is why tests pump after pushing, closing or replacing
// something and before they check the outcome.
MessageBarMessage plain(std::string text) {
  MessageBarMessage message;
  message.text = std::move(text);
  return message;
}

// A page that reports its own deletion.
class Page : public Gtk::Box {
 public:
  // A null flag is for pages that may live until TearDown(), when the test's local variables are
  // gone; any other flag must outlive the page, as the destructor writes to it.
  Page(const std::string& name, bool* deleted) : deleted_(deleted) {
    set_name(name);
    // The button's name derives from the page's, so the page "behind" is recognised by the focus
    // being on "behind-button".
    button_.set_name(name + "-button");
    button_.set_label(name);
    pack_start(button_);
    show_all_children();
  }
  ~Page() override {
    if (deleted_) *deleted_ = true;
  }
  Gtk::Button button_;

 private:
  bool* deleted_;
};

// A window holding the layer as the root lays it out; built once GTK has a display.
struct Scene {
  explicit Scene(platform::Clock& clock) : messageBar(clock) {
    window.set_default_size(800, 600);
    root.get_style_context()->add_class("vantyr-root");
    root.add(navigator);
    // GtkOverlay stacks its children in the order they are added, so the modal layer, added last,
    // lies over the message bar and both lie over the navigator.
    root.add_overlay(messageBar);
    root.add_overlay(modals);
    window.add(root);
    // Shown one by one, because show_all() on the window would also reach the message bar and the
    // modal layer, which have nothing to show yet.
    navigator.show();
    root.show();
    style.apply(common::ThemeMode::Dark, 1.08);
    window.show();
  }
  // Members are destroyed in reverse order, so the three layers go before the overlay and the
  // window that hold them, and the style goes last.
  common::ui::AppStyle style;
  Gtk::Window window;
  Gtk::Overlay root;
  common::ui::Navigator navigator;
  common::ui::MessageBar messageBar;
  common::ui::ModalHost modals;
};

class WidgetLayer : public testing::Test {
 protected:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    // Registers gtkmm's wrapper classes, which must be in place before the first C++ widget is
    // made; starting plain GTK does not do it.
    Gtk::Main::init_gtkmm_internals();
    scene_ = std::make_unique<Scene>(clock_);
    // Focus, allocation and the events sent to the window's GDK window all need a mapped window,
    // so no test starts before it is.
    support::pumpUntil([&] { return scene_->window.get_mapped(); });
    support::pumpPending();
  }
  void TearDown() override { scene_.reset(); }

  GtkWidget* root() { return GTK_WIDGET(scene_->root.gobj()); }
  GtkWidget* window() { return GTK_WIDGET(scene_->window.gobj()); }

  // The scene is built on this clock and must go first: TearDown() drops it, and the order of the
  // two members would do the same. After a skip the scene is simply null.
  support::ManualClock clock_;
  std::unique_ptr<Scene> scene_;
};

TEST_F(WidgetLayer, NavigatorPushesPopsAndReplacesAll) {
  bool firstDeleted = false, secondDeleted = false, thirdDeleted = false;
  int popped = 0;
  scene_->navigator.push(std::make_unique<Page>("first", &firstDeleted));
  scene_->navigator.push(std::make_unique<Page>("second", &secondDeleted), [&] { ++popped; });
  auto third = std::make_unique<Page>("third", &thirdDeleted);
  // Taken before the move gives the page to the navigator; it is good until the pump further down
  // deletes the page.
  auto* thirdPage = third.get();
  scene_->navigator.push(std::move(third), [&] { ++popped; });
  EXPECT_EQ(scene_->navigator.depth(), 3u);
  EXPECT_EQ(scene_->navigator.get_visible_child(), thirdPage);
  ASSERT_NE(support::findWidget(root(), "first"), nullptr) << "pages below stay alive";

  // A page closes itself from its own button: it is deleted only after the handler returns.
  thirdPage->button_.signal_clicked().connect([&] { scene_->navigator.pop(); });
  // The signal is emitted within this call, so pop() runs inside the handler of a button on the
  // very page it removes. Deleting the page there would destroy the button in the middle of its
  // own emission.
  thirdPage->button_.clicked();
  EXPECT_FALSE(thirdDeleted);
  // The callback has already run here, while the page is still alive: it belongs to the pop, not
  // to the deletion.
  EXPECT_EQ(popped, 1);
  support::pumpPending();
  EXPECT_TRUE(thirdDeleted);
  EXPECT_EQ(scene_->navigator.get_visible_child()->get_name(), "second");

  // The second page still has its callback at this point, so a call made while replacing would
  // raise the count to 2.
  scene_->navigator.replaceAll(std::make_unique<Page>("sign-in", nullptr));
  EXPECT_EQ(scene_->navigator.depth(), 1u);
  EXPECT_EQ(popped, 1) << "replacing is not popping";
  support::pumpPending();
  EXPECT_TRUE(firstDeleted && secondDeleted);
  EXPECT_FALSE(scene_->navigator.pop()) << "the first page stays";
  EXPECT_EQ(scene_->navigator.currentPage()->get_name(), "sign-in");
}

TEST_F(WidgetLayer, MessageBarShowsForFourSecondsWithAnOptionalAction) {
  scene_->messageBar.show(plain("Saved."));
  EXPECT_EQ(scene_->messageBar.currentText(), "Saved.");
  EXPECT_FALSE(gtk_widget_get_visible(support::findWidget(root(), "message-bar-action")));
  // 3999 ms and then 1 ms more check both sides of the default four seconds.
  clock_.advance(3999ms);
  EXPECT_TRUE(scene_->messageBar.currentText().has_value());
  clock_.advance(1ms);
  EXPECT_EQ(scene_->messageBar.currentText(), std::nullopt);

  int actions = 0;
  MessageBarMessage offer;
  offer.text = "The current server is responding slowly or is unavailable.";
  offer.actionLabel = "Try other server";
  offer.action = [&] { ++actions; };
  offer.showCloseButton = true;
  scene_->messageBar.show(offer);
  auto* action = support::findWidget(root(), "message-bar-action");
  auto* close = support::findWidget(root(), "message-bar-close");
  ASSERT_TRUE(action && close);
  EXPECT_TRUE(gtk_widget_get_visible(action) && gtk_widget_get_visible(close));
  support::pumpFor(300ms);  // let the bar slide in for the picture
  support::saveWidgetPng(window(), support::screenshotPath("message_bar.png"));
  gtk_button_clicked(GTK_BUTTON(action));
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(scene_->messageBar.currentText(), std::nullopt) << "the action hides the message";

  scene_->messageBar.show(plain("first"));
  clock_.advance(3s);
  scene_->messageBar.show(plain("second"));  // replaces, with its own 4 s
  // This is 6 s after the first message and 3 s into the second. A timer left over from the first
  // would have hidden the second after only 1 s.
  clock_.advance(3s);
  EXPECT_EQ(scene_->messageBar.currentText(), "second");
  // The button found earlier is looked at again, so the bar has to hide it, not delete it, when a
  // message comes without one.
  EXPECT_FALSE(gtk_widget_get_visible(close));
  clock_.advance(1s);
  EXPECT_EQ(scene_->messageBar.currentText(), std::nullopt);
}

// A notice never hides what was just said: it waits until the message on show has had its time
// or is closed, messages shown meanwhile go first, and a notice no longer wanted is dropped.
TEST_F(WidgetLayer, MessageBarNoticesWaitTheirTurn) {
  auto& bar = scene_->messageBar;
  // Notices get 8 s instead of the default 4 s, so the two kinds can be told apart by time. An
  // empty condition means the notice is wanted.
  auto notice = [](std::string text, std::function<bool()> wanted = {}) {
    MessageBarMessage message = plain(std::move(text));
    message.duration = 8s;
    message.stillWanted = std::move(wanted);
    return message;
  };
  bar.showAfterCurrent(notice("on a free bar"));
  EXPECT_EQ(bar.currentText(), "on a free bar") << "nothing to wait for";
  clock_.advance(8s);
  ASSERT_EQ(bar.currentText(), std::nullopt);

  bar.show(plain("You have left the company workspace."));
  bar.showAfterCurrent(notice("No coins configured yet"));
  // This one refuses, so the queue has to carry on past it to the notice behind it.
  bar.showAfterCurrent(notice("gone", [] { return false; }));
  bar.showAfterCurrent(notice("second notice"));
  clock_.advance(3999ms);
  EXPECT_EQ(bar.currentText(), "You have left the company workspace.");
  clock_.advance(1ms);
  EXPECT_EQ(bar.currentText(), "No coins configured yet") << "shown once the message's time is up";

  // A message shown while notices wait goes first, also right after a hide.
  bar.hideCurrent();
  bar.show(plain("Saved."));
  // Advancing by nothing still runs what is already due, which is the moment a waiting notice
  // could push in after the hide.
  clock_.advance(0ms);
  EXPECT_EQ(bar.currentText(), "Saved.");
  // "Saved." uses up its default 4 s, "gone" is passed over, and the second notice comes up
  // without any further time.
  clock_.advance(4s);
  EXPECT_EQ(bar.currentText(), "second notice") << "the unwanted one is dropped in its turn";

  // Closing a message lets the next notice in at once, on its own full time.
  MessageBarMessage closable = plain("Could not reach the server.");
  closable.showCloseButton = true;
  // Far longer than all the time the rest of the test advances, so only the close button can end
  // this message.
  closable.duration = 60s;
  // The second notice is replaced in the middle of its 8 s and is not put back in the queue: the
  // bar ends up empty.
  bar.show(closable);
  bar.showAfterCurrent(notice("after the close"));
  gtk_button_clicked(GTK_BUTTON(support::findWidget(root(), "message-bar-close")));
  clock_.advance(0ms);
  EXPECT_EQ(bar.currentText(), "after the close");
  // The 8 s count from the moment the notice appears, not from when it was queued, so it is still
  // there at 7999 ms.
  clock_.advance(7999ms);
  EXPECT_EQ(bar.currentText(), "after the close");
  clock_.advance(1ms);
  EXPECT_EQ(bar.currentText(), std::nullopt);
  // Replaced and closed messages must take their timers with them, such as the 60 s one closed
  // early.
  EXPECT_EQ(clock_.pendingTimers(), 0u) << "nothing left waiting";
}

TEST_F(WidgetLayer, DialogsAndSheetsCloseWithAResultOrAreDismissed) {
  std::vector<std::optional<std::string>> results;
  // Both surfaces report to the same list, so its length shows how many have closed; nullopt
  // stands for a dismissal and a string for a result.
  auto record = [&](std::optional<std::string> r) { results.push_back(r); };

  auto sheet = std::make_unique<Gtk::Button>("Choose");
  sheet->set_name("sheet-choice");
  // The last argument makes the sheet not dismissible; the dialog below leaves it at its default
  // and can be dismissed.
  scene_->modals.present(common::ui::ModalKind::BottomSheet, std::move(sheet), record, false);
  auto dialog = std::make_unique<Gtk::Button>("OK");
  dialog->set_name("dialog-ok");
  scene_->modals.present(common::ui::ModalKind::Dialog, std::move(dialog), record);
  ASSERT_EQ(scene_->modals.openCount(), 2u);
  ASSERT_NE(support::findWidget(root(), "modal-dialog"), nullptr);
  support::pumpPending();
  support::saveWidgetPng(window(), support::screenshotPath("modal_dialog.png"));

  // Escape reaches the dialog through the focus, as a key press of the user does.
  GdkEvent* escape = gdk_event_new(GDK_KEY_PRESS);
  // gdk_event_free() gives up a reference to the event's window, so the event must own one;
  // otherwise the live window would lose a reference it still needs.
  escape->key.window = GDK_WINDOW(g_object_ref(scene_->window.get_window()->gobj()));
  escape->key.keyval = GDK_KEY_Escape;
  // An event made by hand carries no device, while GTK looks up the current grab by the event's
  // device.
  gdk_event_set_device(
      escape, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_main_do_event(escape);
  gdk_event_free(escape);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], std::nullopt) << "dismissed";
  EXPECT_EQ(scene_->modals.openCount(), 1u);
  EXPECT_NE(support::findWidget(root(), "sheet-choice"), nullptr) << "the sheet shows again";

  GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
  press->button.window = GDK_WINDOW(g_object_ref(scene_->modals.get_window()->gobj()));
  press->button.button = 1;
  // Sent straight to the modal layer's own widget, so it counts as a press beside the sheet and
  // not on it.
  gtk_widget_event(GTK_WIDGET(scene_->modals.gobj()), press);
  gdk_event_free(press);
  EXPECT_EQ(scene_->modals.openCount(), 1u) << "a sheet that is not dismissible stays";

  // Closes the surface on top, now the sheet, and passes the string to its callback.
  scene_->modals.close("picked");
  EXPECT_EQ(results.back(), "picked");
  EXPECT_EQ(scene_->modals.openCount(), 0u);
  EXPECT_FALSE(scene_->modals.get_visible()) << "no layer left to take the input";
}

TEST_F(WidgetLayer, TabStaysInsideAnOpenDialogAndWrapsAtItsEnds) {
  // Gives the window a focusable button outside the dialog, which Tab would reach if it could
  // leave the dialog.
  scene_->navigator.push(std::make_unique<Page>("behind", nullptr));
  support::pumpPending();
  auto focused = [&] {
    auto* focus = gtk_window_get_focus(GTK_WINDOW(window()));
    return focus ? std::string(gtk_widget_get_name(focus)) : std::string();
  };
  auto move = [&](GtkDirectionType direction) { return support::moveFocus(window(), direction); };
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  for (const char* name : {"first", "second", "third"}) {
    auto* button = Gtk::make_managed<Gtk::Button>(name);
    button->set_name(name);
    dialog->pack_start(*button);
  }
  dialog->show_all();
  scene_->modals.present(common::ui::ModalKind::Dialog, std::move(dialog));
  support::pumpPending();
  ASSERT_EQ(focused(), "first") << "the dialog takes the focus";

  const struct {
    GtkDirectionType direction;
    const char* lands;
  } steps[] = {{GTK_DIR_TAB_FORWARD, "second"},  {GTK_DIR_TAB_FORWARD, "third"},
               {GTK_DIR_TAB_FORWARD, "first"},   {GTK_DIR_TAB_BACKWARD, "third"},
               {GTK_DIR_TAB_BACKWARD, "second"}, {GTK_DIR_TAB_BACKWARD, "first"},
               {GTK_DIR_TAB_BACKWARD, "third"},  {GTK_DIR_RIGHT, "first"}};
  // Each step starts where the one before ended, so the first miss stops the test. The last Tab
  // backwards leaves the focus on "third", from where the right arrow wraps to "first" as well.
  for (const auto& step : steps) ASSERT_EQ(move(step.direction), step.lands);

  scene_->modals.close();
  support::pumpPending();
  std::string reached;
  // Where the focus stands after the close is left open, so up to four Tabs may be needed; the
  // empty start value makes sure at least one is made.
  for (int tabs = 0; tabs < 4 && reached != "behind-button"; ++tabs)
    reached = move(GTK_DIR_TAB_FORWARD);
  EXPECT_EQ(reached, "behind-button") << "with the dialog closed the page takes the focus again";
}

TEST_F(WidgetLayer, ADialogKeepsTheFieldItFocusedElseItsFirstControlTakesTheFocus) {
  scene_->navigator.push(std::make_unique<Page>("behind", nullptr));
  support::pumpPending();
  // The focus is on the page before the first dialog opens, so that dialog has to take it away
  // from there.
  ASSERT_EQ(support::moveFocus(window(), GTK_DIR_TAB_FORWARD), "behind-button");
  const struct {
    bool fieldTakesFocus;
    const char* focused;
  } cases[] = {{false, "cancel"}, {true, "password"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    // Cancel comes first, so a focus moved on from the field lands on a button.
    auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    auto* cancel = Gtk::make_managed<Gtk::Button>("Cancel");
    cancel->set_name("cancel");
    auto* field = Gtk::make_managed<Gtk::Entry>();
    field->set_name("password");
    // As a password field that is focused at once does it: when it is shown.
    if (c.fieldTakesFocus) field->signal_map().connect([field] { field->grab_focus(); });
    auto* ok = Gtk::make_managed<Gtk::Button>("OK");
    ok->set_name("ok");
    dialog->pack_start(*cancel);
    dialog->pack_start(*field);
    dialog->pack_start(*ok);
    // This only marks the widgets as visible. They are mapped, and the field's handler runs, once
    // present() has put the dialog into the mapped window.
    dialog->show_all();
    scene_->modals.present(common::ui::ModalKind::Dialog, std::move(dialog));
    support::pumpPending();
    auto* focus = gtk_window_get_focus(GTK_WINDOW(window()));
    EXPECT_EQ(focus ? std::string(gtk_widget_get_name(focus)) : std::string(), c.focused);
    scene_->modals.close();
    support::pumpPending();
  }
}

TEST_F(WidgetLayer, PostFrameWorkRunsAfterAPaintAndNeverAfterItsAnchor) {
  bool ran = false;
  common::ui::runAfterFrame(scene_->navigator, [&] { ran = true; });
  // Nothing may run within the call itself, even though the navigator is already on screen.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(support::pumpUntil([&] { return ran; }, 5s));

  bool orphanRan = false;
  auto anchor = std::make_unique<Gtk::Label>("gone soon");
  scene_->navigator.push(std::move(anchor));
  common::ui::runAfterFrame(*scene_->navigator.currentPage(), [&] { orphanRan = true; });
  // The page is replaced before the main loop has turned, so its callback is still waiting when
  // the anchor goes away.
  scene_->navigator.replaceAll(std::make_unique<Gtk::Label>("next"));
  support::pumpPending();  // the old page is deleted
  // Time enough for several frames, so a callback that had outlived its anchor would have run by
  // now.
  support::pumpFor(200ms);
  EXPECT_FALSE(orphanRan);

  bool hiddenRan = false;
  // It is never put into a window, so it gets no frame; a callback that waited for one would never
  // run.
  Gtk::Label unmapped("never shown");
  common::ui::runAfterFrame(unmapped, [&] { hiddenRan = true; });
  support::pumpPending();
  EXPECT_TRUE(hiddenRan) << "with no frames to wait for it runs on the next idle turn";
}

// A builder can end with a widget, a returned failure or an exception. buildSection() gives a
// widget in all three cases, and the card made for the last two shows the failure's or the
// exception's text.
TEST_F(WidgetLayer, AFailingBuilderGivesTheErrorCard) {
  struct Case {
    const char* name;
    common::ui::SectionBuilder build;
    std::string detail;  // empty: the built widget
  };
  const Case cases[] = {
      {"built",
       [] {
         return platform::Result<std::unique_ptr<Gtk::Widget>>(
             std::make_unique<Gtk::Label>("fine"));
       },
       ""},
      {"failed",
       [] {
         return platform::Result<std::unique_ptr<Gtk::Widget>>(
             std::unexpected(platform::Failure::plain("bad layout")));
       },
       "bad layout"},
      {"threw",
       []() -> platform::Result<std::unique_ptr<Gtk::Widget>> {
         throw std::runtime_error("missing icon");
       },
       "missing icon"},
  };
  for (const auto& c : cases) {
    auto widget = common::ui::buildSection(c.build);
    ASSERT_TRUE(widget) << c.name;
    auto* detail = support::findWidget(GTK_WIDGET(widget->gobj()), "section-error-detail");
    if (c.detail.empty()) {
      EXPECT_EQ(detail, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(detail, nullptr) << c.name;
    EXPECT_EQ(gtk_label_get_text(GTK_LABEL(detail)), c.detail);
  }
}

// GTK keeps font sizes in points at the screen's resolution; what a person sees is pixels.
double textPixels(Gtk::Widget& widget) {
  // The setting holds 1024ths of a dot per inch, so 98304 means 96 dpi.
  const double dpi = Gtk::Settings::get_default()->property_gtk_xft_dpi().get_value() / 1024.0;
  // Pango sizes are in units of 1/1024 point, and a point is 1/72 inch: 11.34 pt at 96 dpi gives
  // 15.12 px, which is 14 times 1.08.
  return widget.get_style_context()->get_font().get_size() / double(Pango::SCALE) * dpi / 72.0;
}

TEST_F(WidgetLayer, TheStyleSheetScalesEveryTextUnderTheRootAndSetsTheBrightness) {
  scene_->navigator.push(std::make_unique<Gtk::Label>("scaled"));
  auto* page = scene_->navigator.currentPage();
  // The tolerance covers the rounding of the font size to whole Pango units, about 0.001 px at 96
  // dpi.
  EXPECT_NEAR(textPixels(*page), 14 * 1.08, 0.01);
  EXPECT_TRUE(Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme());

  // The label already on show is measured again without being rebuilt, so a new sheet must reach
  // existing widgets: 14 times 1.3 is 18.2 px.
  scene_->style.apply(common::ThemeMode::Light, 1.3);
  EXPECT_NEAR(textPixels(*page), 14 * 1.3, 0.01);
  EXPECT_FALSE(Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme());
  EXPECT_NE(common::ui::appStyleSheet(true, 1), common::ui::appStyleSheet(false, 1));
}

TEST_F(WidgetLayer, APageScrollsOnlyOnceItsPlaceIsSmallerAndKeepsTheFocus) {
  Gtk::Window window;
  window.set_default_size(400, 900);
  auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  page->set_name("tall-page");
  auto* entry = Gtk::make_managed<Gtk::Entry>();
  page->pack_start(*entry, Gtk::PACK_SHRINK);
  Gtk::Button* last = nullptr;
  // Ten rows of at least 60 px make 600 px besides the entry: the page fits the 900 px window and
  // cannot fit one of 300 px.
  for (int i = 0; i < 10; ++i) {
    last = Gtk::make_managed<Gtk::Button>("Row " + std::to_string(i));
    last->set_size_request(-1, 60);
    page->pack_start(*last, Gtk::PACK_SHRINK);
  }
  common::ui::ScrollWhenTaller place(*page, "tall-scroller");
  window.add(place);
  window.show_all();
  // A widget reports a height of 1 until it has been given its first allocation.
  ASSERT_TRUE(support::pumpUntil([&] { return page->get_allocated_height() > 1; }));
  support::pumpFor(50ms);

  // Room enough: the page stands in its place and fills it.
  EXPECT_EQ(place.scroller(), nullptr);
  EXPECT_EQ(page->get_parent(), &place);
  EXPECT_EQ(page->get_allocated_height(), place.get_allocated_height());
  // Like a scrolled window, the place never makes the window as tall as the page.
  int minimum = 0, natural = 0;
  // The small minimum is what allows the later shrink to 300 px; the natural height still asks for
  // the whole page.
  window.get_preferred_height(minimum, natural);
  EXPECT_LT(minimum, 600);
  EXPECT_GE(natural, 600);

  entry->set_text("abc");
  entry->grab_focus();
  // Focusing an entry selects its text; this clears the selection and puts the cursor after the
  // "a". A careless second grab_focus() would therefore show up in the checks below.
  entry->set_position(1);
  ASSERT_TRUE(entry->is_focus());
  window.resize(400, 300);
  // The page changes its parent here, and a widget taken out of its parent loses the focus, so the
  // place has to restore it.
  ASSERT_TRUE(support::pumpUntil([&] { return place.scroller() != nullptr; }))
      << "allocated " << place.get_allocated_height();
  support::pumpFor(50ms);
  EXPECT_EQ(place.scroller()->get_name(), "tall-scroller");
  EXPECT_TRUE(page->is_ancestor(*place.scroller()));
  EXPECT_LE(window.get_allocated_height(), 300) << "the window keeps its size";
  // The field being typed in keeps the focus and its cursor.
  EXPECT_TRUE(entry->is_focus());
  EXPECT_EQ(entry->get_position(), 1);
  int start = 0, end = 0;
  EXPECT_FALSE(entry->get_selection_bounds(start, end)) << "nothing became selected";

  // The focus moving below the visible part scrolls to it; a taller window scrolls no less.
  last->grab_focus();
  ASSERT_TRUE(
      support::pumpUntil([&] { return place.scroller()->get_vadjustment()->get_value() > 0; }));
  // The same height at which the page stood without a scroller at the start.
  window.resize(400, 900);
  support::pumpFor(50ms);
  EXPECT_NE(place.scroller(), nullptr) << "a page that once scrolled stays in its scroller";
}

}  // namespace
