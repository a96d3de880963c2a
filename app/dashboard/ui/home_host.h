#pragma once
// The screen a signed-in member lands on ("home-dashboard"): it starts the dashboard settings
// sync for the member (HomeHostState), shows a progress indicator until the first sync start
// completes (at most 2 s), then the home dashboard, made again whenever the workspace or the
// synced settings change. After its first frame it re-checks the member's workspaces, which
// also moves the member once into the build's company.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/lifetime_token.h"
#include "common/preference_sync/preference_sync_service.h"
#include "common/ui/shell/app_scope.h"
#include "dashboard/home_host_state.h"
#include "dashboard/ui/dashboard_run.h"

namespace dashboard::ui {

class HomeDashboardScreen;

class HomeHost : public Gtk::Box {
 public:
  // The run outlives the host; its objects are made on `preferences` when not made yet.
  HomeHost(common::ui::AppScope& scope, std::shared_ptr<DashboardRun> run,
           platform::PreferenceStore& preferences);
  ~HomeHost() override;

  HomeHostState& state() { return *state_; }
  // The dashboard on screen, or null while the host waits.
  HomeDashboardScreen* dashboard() { return dashboard_.get(); }
  // The rebuild key the dashboard on screen was made for ("" while the host waits): a new
  // dashboard may take the address of the one it replaces, so this tells a rebuild.
  const std::string& shownKey() const { return shownKey_; }

 private:
  void render();

  common::ui::AppScope& scope_;
  std::shared_ptr<DashboardRun> run_;
  std::unique_ptr<common::preference_sync::PreferenceSyncService> sync_;
  std::unique_ptr<HomeHostState> state_;
  std::string shownKey_;
  Gtk::Spinner progress_;
  std::unique_ptr<HomeDashboardScreen> dashboard_;
  common::Subscription changes_;
  sigc::connection firstMap_;
  core::ApiClient api_;
  common::LifetimeToken lifetime_;
};

// The home screen of the run: the host over the run's preference store.
common::ui::ScreenFactory homeHostScreen(std::shared_ptr<DashboardRun> run,
                                         std::function<platform::PreferenceStore*()> preferences);

}  // namespace dashboard::ui
