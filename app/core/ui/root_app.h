#pragma once
// The top of the screen tree: makes the five application states reachable from every screen,
// turns the theme and text size into the tree's look, names the window after the site, picks
// the first screen, and owns what is not tied to one screen: the navigation, the message bar,
// the modal surfaces, the slow-server watch, the alert and release-check wiring and the window
// lifecycle. Attached once after start-up; detached when the engine's view goes away.

#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_color_preferences.h"
#include "common/ui/colours/chart_color_scope.h"

#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/modal_host.h"
#include "common/ui/shell/navigator.h"
#include "common/ui/shell/root_keys.h"
#include "core/server/slow_server_watch.h"
#include "core/startup/app_runtime.h"
#include "core/startup/app_seams.h"
#include "core/startup/root_session_follower.h"
#include "core/startup/window_lifecycle.h"
#include "core/ui/root_screens.h"

namespace core::ui {

class RootApp;
// The root while one is attached, for work that runs outside any screen (the release check's
// dialog and its quit); none before and after.
RootApp* attachedRoot();

class RootApp : public Gtk::Overlay {
 public:
  RootApp(AppRuntime& runtime, AppSeams seams, RootScreens screens);
  ~RootApp() override;

  // Back to the sign-in page with the 4-second "session expired" message, after the frame.
  void showSessionExpired();

  common::ui::AppScope& scope() { return scope_; }
  SlowServerWatch& slowServerWatch() { return slowServer_; }
  WindowLifecycle& lifecycle() { return lifecycle_; }
  const common::ui::AppStyle& style() const { return style_; }

 protected:
  // An overlay draws no background of its own; the theme's comes from the root.
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  // What a rebuild of the root changes: title, look, and the session's followers.
  void rebuild();
  void applyStyle();
  void presentSlowServerOffer();
  void presentChangesNotKept();
  // The sign-in page as the only page, unless it already is.
  void showSignInPage();
  // A first screen, or the error card when it cannot be built.
  std::unique_ptr<Gtk::Widget> build(const RootScreens::Factory& screen);

  AppRuntime& runtime_;
  AppSeams seams_;
  RootScreens screens_;
  common::ChartColorPreferences chartColors_;
  common::ui::ChartColorScope colorScope_;  // holds the navigator: every screen sees the colours
  common::ui::Navigator navigator_;
  common::ui::MessageBar messageBar_;
  // The pages above the message bar: a message takes room of its own and covers no control.
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 0};
  common::ui::ModalHost modals_;
  common::ui::AppStyle style_;
  common::ui::AppScope scope_;
  RootSessionFollower sessions_;
  SlowServerWatch slowServer_;
  WindowLifecycle lifecycle_;
  common::ui::CurrentKey<common::ui::Navigator>::Binding navigationBinding_;
  common::ui::CurrentKey<common::ui::MessageBar>::Binding messageBarBinding_;
  std::optional<std::string> title_;
  bool hadToken_ = false;
  // The theme choice kept for the toolkit's first theme load of the next start.
  std::optional<common::ThemeMode> keptLook_;
  int sizeClassWidth_ = 0;
  int sizeClassHeight_ = 0;
  common::Subscription sessionSubscription_;
  common::Subscription localeSubscription_;
  common::Subscription themeSubscription_;
  common::Subscription systemSchemeSubscription_;
  common::Subscription textSizeSubscription_;
  common::Subscription siteInfoSubscription_;
};

}  // namespace core::ui
