// The window plugins on a real window under Xvfb: a GtkWindow holding an engine view that
// loads no application, with the plugins registered through the view's registry.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/desktop/screen_geometry.h"
#include "platform/desktop/window_manager.h"
#include "platform/desktop/window_to_front.h"
#include "plugins/screen_geometry/screen_geometry_plugin.h"
#include "plugins/window_manager/window_manager_plugin.h"
#include "plugins/window_to_front/window_to_front_plugin.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using platform::Result;

// Drives the desktop window plugins from the app's side and compares what GTK shows with what the
// plugins answer or report. The fixture puts an engine view in a real window, registers the
// plugins on the view and records the manager's events. Calls go out through the platform classes
// over the view's messenger, and `await` turns each callback into a plain result by pumping the
// main loop. A last test registers two of the plugins with no view and expects a named failure.
template <typename T>
Result<T> await(const std::function<void(platform::Callback<T>)>& call) {
  std::optional<Result<T>> answer;
  call([&](Result<T> r) { answer = std::move(r); });
  // Answers come in through the main loop, so blocking without pumping would hold them up. When
  // pumping ends with no answer the caller gets an ordinary failure, which its own assertion then
  // reports.
  if (!support::pumpUntil([&] { return answer.has_value(); }))
    return std::unexpected(platform::Failure::plain("no answer"));
  return std::move(*answer);
}

// Each test gets a new window, view and event list. The members depend on each other: the window
// owns the view, the view's messenger serves the manager, and the manager's listener writes to
// `events_`.
class WindowPluginsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping here leaves the test body out but still runs TearDown, which therefore has to cope
    // with a null window and an empty manager.
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // GObject sets `window_` to null when the window is destroyed. The tests use that as their
    // sign that it has gone, and TearDown uses it to avoid destroying it twice.
    g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
    EngineProject* project = engine_project_new();
    engine_project_set_library_path(project, "");
    view_ = engine_view_new(project);
    g_object_unref(project);
    // The container takes over the view's floating reference, so destroying the window also
    // releases the view and nothing here frees it separately.
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_window_set_default_size(GTK_WINDOW(window_), 320, 240);

    EnginePluginRegistry* registry = engine_view_get_registry(view_);
    const std::pair<const char*, void (*)(EnginePluginRegistrar*)> plugins[] = {
        {"WindowManagerPlugin", window_manager_plugin_register_with_registrar},
        {"WindowToFrontPlugin", window_to_front_plugin_register_with_registrar},
        {"ScreenGeometryPlugin", screen_geometry_plugin_register_with_registrar},
    };
    for (auto [name, registerWith] : plugins) {
      EnginePluginRegistrar* registrar =
          engine_plugin_registry_get_registrar_for_plugin(registry, name);
      registerWith(registrar);
      // Gives back the reference received for this registration; the pointer is not used
      // afterwards.
      g_object_unref(registrar);
    }
    manager_.emplace(messenger());
    // The listener is in place before the window is shown, so `events_` may already hold entries
    // when a test body starts.
    manager_->setEventListener([this](const std::string& e) { events_.push_back(e); });
    gtk_widget_show_all(window_);
    // Waits for the mapping because the tests need a realized window: closing has no effect on an
    // unrealized one, and the state test needs its GdkWindow.
    ASSERT_TRUE(support::pumpUntil([&] { return gtk_widget_get_mapped(window_); }));
  }

  void TearDown() override {
    // The manager goes first, since it was built on the messenger of a view that the window owns.
    manager_.reset();
    if (window_) gtk_widget_destroy(window_);
    // Runs what the destruction left queued, so that it is not carried into the next test.
    support::pumpPending();
  }

  engine::Messenger& messenger() { return engine::messengerOf(view_); }

  bool sawEvent(const std::string& name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
  }

  GtkWidget* window_ = nullptr;  // weak: nullptr once destroyed
  EngineView* view_ = nullptr;   // owned by the window
  std::optional<platform::WindowManager> manager_;
  std::vector<std::string> events_;
};

// Covers the whole close flow with prevention on: the request turns into an event, the window
// survives it, and an explicit destroy still removes it.
TEST_F(WindowPluginsTest, APreventedCloseIsAnEventAndTheWindowStays) {
  ASSERT_TRUE(await<void>([&](auto done) { manager_->ensureInitialized(done); }));
  ASSERT_TRUE(await<void>([&](auto done) { manager_->setPreventClose(true, done); }));
  auto prevented = await<bool>([&](auto done) { manager_->isPreventClose(done); });
  ASSERT_TRUE(prevented);
  // `prevented` holds a result, so the assertion above shows only that an answer came; this line
  // checks the flag inside it.
  EXPECT_TRUE(*prevented);

  // This only queues a delete event for the main loop, as a window manager's close button would
  // cause, so nothing has happened to the window when it returns.
  gtk_window_close(GTK_WINDOW(window_));
  ASSERT_TRUE(support::pumpUntil([&] { return sawEvent("close"); }));
  // Lets any work still queued after the event run, so a window that closes late is caught by the
  // next check.
  support::pumpPending();
  ASSERT_NE(window_, nullptr) << "the window was closed";
  EXPECT_TRUE(gtk_widget_get_visible(window_));

  // The app's close flow ends by destroying the window itself.
  std::optional<Result<void>> destroyed;
  // Destroying does not pass through the close request, so it works while prevention is still on.
  manager_->destroy([&](Result<void> r) { destroyed = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return destroyed.has_value(); }));
  EXPECT_TRUE(*destroyed);
  EXPECT_EQ(window_, nullptr) << "the window is still there";
}

// Prevention is switched on and then off, which checks that it can be withdrawn and not only that
// a window closes by default.
TEST_F(WindowPluginsTest, WithoutPreventionACloseRequestClosesTheWindow) {
  ASSERT_TRUE(await<void>([&](auto done) { manager_->setPreventClose(true, done); }));
  ASSERT_TRUE(await<void>([&](auto done) { manager_->setPreventClose(false, done); }));
  manager_.reset();  // the window takes the view and its messenger with it

  gtk_window_close(GTK_WINDOW(window_));
  ASSERT_TRUE(support::pumpUntil([&] { return window_ == nullptr; }));
  EXPECT_FALSE(sawEvent("close"));
}

// Focus and state changes as GTK delivers them to the window become the app's event names.
TEST_F(WindowPluginsTest, ReportsFocusAndStateChangesByName) {
  ASSERT_TRUE(await<void>([&](auto done) { manager_->ensureInitialized(done); }));
  GdkWindow* surface = gtk_widget_get_window(window_);
  struct Case {
    const char* expected;
    GdkEventType type;
    bool focusIn;
    GdkWindowState changed;
    GdkWindowState now;
  };
  const auto none = static_cast<GdkWindowState>(0);
  // State rows pair the bits that changed with the state that results. For "maximize" the
  // maximized bit is in both; for "unmaximize" it is in the changed mask while the new state is 0,
  // meaning the bit has just been cleared.
  const Case cases[] = {
      {"blur", GDK_FOCUS_CHANGE, false, none, none},
      {"focus", GDK_FOCUS_CHANGE, true, none, none},
      {"minimize", GDK_WINDOW_STATE, false, GDK_WINDOW_STATE_ICONIFIED, GDK_WINDOW_STATE_ICONIFIED},
      {"restore", GDK_WINDOW_STATE, false, GDK_WINDOW_STATE_ICONIFIED, none},
      {"maximize", GDK_WINDOW_STATE, false, GDK_WINDOW_STATE_MAXIMIZED, GDK_WINDOW_STATE_MAXIMIZED},
      {"unmaximize", GDK_WINDOW_STATE, false, GDK_WINDOW_STATE_MAXIMIZED, none},
  };
  for (const auto& c : cases) {
    // Drops events from SetUp or the row before, which would otherwise end the wait below at once.
    events_.clear();
    GdkEvent* event = gdk_event_new(c.type);
    // Freeing the event releases its window, so the event needs a reference of its own; without it
    // the real window would lose one on each round.
    event->any.window = GDK_WINDOW(g_object_ref(surface));
    if (c.type == GDK_FOCUS_CHANGE) {
      event->focus_change.in = c.focusIn;
      // Focus needs this call because it updates the widget's has-focus state as well as
      // delivering the event, which `gtk_widget_event` does not do.
      gtk_widget_send_focus_change(window_, event);
    } else {
      event->window_state.changed_mask = c.changed;
      event->window_state.new_window_state = c.now;
      gtk_widget_event(window_, event);
    }
    gdk_event_free(event);
    ASSERT_TRUE(support::pumpUntil([&] { return !events_.empty(); })) << c.expected;
    // Compares the whole list, so an extra or repeated name fails as well as a wrong one.
    EXPECT_EQ(events_, std::vector<std::string>{c.expected});
  }
}

TEST_F(WindowPluginsTest, SetsTheTitle) {
  // The dash is not ASCII, so this also checks that UTF-8 text reaches GTK unchanged.
  ASSERT_TRUE(await<void>([&](auto done) { manager_->setTitle("Vantyr — BTCUSDT", done); }));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window_)), "Vantyr — BTCUSDT");
}

// SetUp has already shown the window, so it is hidden first; otherwise the final check would pass
// whatever `activate` did.
TEST_F(WindowPluginsTest, BringingToTheFrontShowsAHiddenWindow) {
  gtk_widget_hide(window_);
  platform::WindowToFront toFront(messenger());
  ASSERT_TRUE(await<void>([&](auto done) { toFront.activate(done); }));
  EXPECT_TRUE(gtk_widget_get_visible(window_));
}

TEST_F(WindowPluginsTest, ScreenGeometryIsTheDisplaysMonitor) {
  platform::ScreenGeometry geometry(messenger());
  auto metrics =
      await<platform::ScreenMetrics>([&](auto done) { geometry.getScreenGeometry(done); });
  ASSERT_TRUE(metrics) << metrics.error().message;
  // Xvfb has one monitor: the root window's size.
  GdkWindow* root = gdk_get_default_root_window();
  EXPECT_EQ(metrics->width, gdk_window_get_width(root));
  EXPECT_EQ(metrics->height, gdk_window_get_height(root));
  EXPECT_GE(metrics->workArea.x, 0);
  EXPECT_LE(metrics->workArea.x + metrics->workArea.width, metrics->width);
  // The work area has to end inside the monitor. With a 30 pixel panel on top of an 800 pixel
  // screen it would start at 30 and be 770 high, and 30 + 770 = 800 just fits.
  EXPECT_LE(metrics->workArea.y + metrics->workArea.height, metrics->height);
  EXPECT_GT(metrics->workArea.width, 0);
  EXPECT_GE(metrics->scaleFactor, 1.0);
}

// Without a view there is no window to manage; the calls say so instead of crashing.
TEST(DetachedWindowPlugins, AnswerThatThereIsNoWindow) {
  engine::Messenger messenger;
  for (auto registerWith : {window_manager_plugin_register_with_registrar,
                            window_to_front_plugin_register_with_registrar}) {
    EnginePluginRegistrar* registrar = engine::newDetachedRegistrar(messenger, "Detached");
    registerWith(registrar);
    g_object_unref(registrar);
  }
  platform::WindowManager manager(messenger);
  platform::WindowToFront toFront(messenger);
  auto initialized = await<void>([&](auto done) { manager.ensureInitialized(done); });
  ASSERT_FALSE(initialized);
  // A timeout in `await` is a failure too, so the code is compared to show that the plugin itself
  // answered.
  EXPECT_EQ(initialized.error().code, "no_window");
  auto activated = await<void>([&](auto done) { toFront.activate(done); });
  ASSERT_FALSE(activated);
  EXPECT_EQ(activated.error().code, "no_window");
}

}  // namespace
