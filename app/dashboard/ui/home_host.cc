/*
 * Keeps a spinner on screen until HomeHostState reports ready, then shows a dashboard in its
 * place. The constructor builds state_ on sync_, observes it and calls render(), which runs again
 * at each notification and replaces the dashboard when the rebuild key differs. The run is shared,
 * so it outlives a rebuild, while the screen's own state does not. Apart from that, the first
 * mapping of the widget schedules one workspace check after a frame.
 */
#include "dashboard/ui/home_host.h"

#include "common/ui/shell/post_frame.h"
#include "common/ui/shell/session_preference_scope.h"
#include "core/session/workspaces.h"
#include "dashboard/ui/home_dashboard_screen.h"

namespace dashboard::ui {

HomeHost::HomeHost(common::ui::AppScope& scope, std::shared_ptr<DashboardRun> run,
                   platform::PreferenceStore& preferences)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      run_(std::move(run)),
      api_(scope.states.session.restClientOrShared()) {
  set_name("home-dashboard");
  set_hexpand(true);
  set_vexpand(true);
  run_->attach(preferences);
  sync_ = std::make_unique<common::preference_sync::PreferenceSyncService>(
      core::SessionApi(scope.states.session, api_), preferences, scope_.clock);
  auto& session = scope_.states.session;
  HomeHostState::Services services;
  services.scope = [&session] { return common::ui::preferenceScope(session); };
  // The raw pointer stays good for as long as state_ holds this callback, because run_ shares
  // ownership of the run for the host's whole life.
  services.afterSync = [run = run_.get()](const std::optional<std::string>& scope) {
    if (run->colours) run->colours->setChartColorScope(scope);
    if (run->layouts) run->layouts->reloadCardLayouts(scope);
  };
  state_ = std::make_unique<HomeHostState>(session, scope_.foreground, *sync_, scope_.clock,
                                           std::move(services), false);
  progress_.set_name("home-progress");
  progress_.set_halign(Gtk::ALIGN_CENTER);
  progress_.set_valign(Gtk::ALIGN_CENTER);
  progress_.set_size_request(32, 32);
  progress_.set_vexpand(true);
  progress_.start();
  pack_start(progress_, Gtk::PACK_EXPAND_WIDGET);
  // Lent to the pages opened over the home without it (the first-login tips): "home.reload" is
  // the dashboard's full refresh.
  auto actions = Gio::SimpleActionGroup::create();
  actions->add_action("reload", [this] {
    if (dashboard_) dashboard_->reloadDashboard();
  });
  insert_action_group("home", actions);
  changes_ = state_->observe([this] { render(); });
  render();
  show_all();
  // The workspace list is checked once the member sees the page (the sign-in has settled by
  // then); failures are the session's to report.
  firstMap_ = signal_map().connect([this] {
    firstMap_.disconnect();
    common::ui::runAfterFrame(*this, [this, alive = lifetime_.watch()] {
      // The token is tested first: the host may be gone by the time the frame ends, and scope_ is
      // reached through this.
      if (alive.expired() || !scope_.states.session.hasToken()) return;
      core::revalidateTenants(scope_.states.session, api_, [](auto) {});
    });
  });
}

// Left to reverse declaration order, api_ would be destroyed before dashboard_, state_ and sync_.
// The resets end them while it still exists, and state_ before the sync_ it was built on.
HomeHost::~HomeHost() {
  firstMap_.disconnect();
  changes_.reset();
  dashboard_.reset();
  state_.reset();
  sync_.reset();
}

void HomeHost::render() {
  if (!state_->ready()) return;
  const auto key = state_->rebuildKey();
  // A notification that leaves the key as it was keeps the dashboard and what the member has open
  // in it.
  if (dashboard_ && key == shownKey_) return;
  shownKey_ = key;
  if (dashboard_) remove(*dashboard_);
  // A fresh state for the new workspace or the new settings.
  dashboard_.reset();
  // Made only after the reset above; a plain assignment would construct the new screen while the
  // old one was still alive.
  dashboard_ = std::make_unique<HomeDashboardScreen>(scope_, *run_, state_->firstLoginTips());
  progress_.stop();
  progress_.hide();
  pack_start(*dashboard_, Gtk::PACK_EXPAND_WIDGET);
  dashboard_->show();
}

common::ui::ScreenFactory homeHostScreen(std::shared_ptr<DashboardRun> run,
                                         std::function<platform::PreferenceStore*()> preferences) {
  return [run = std::move(run), preferences = std::move(preferences)](
             common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto* store = preferences ? preferences() : nullptr;
    if (!store) return common::ui::namedStandIn("home-dashboard")(scope);
    return std::make_unique<HomeHost>(scope, run, *store);
  };
}

}  // namespace dashboard::ui
