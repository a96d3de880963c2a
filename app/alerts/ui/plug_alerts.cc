/*
 * Connects the alerts to the rest of the app by filling hooks: the dashboard's screens, the
 * settings hub's rows and pages, the Profiles page's sounds page and the root's monitor control.
 * The hooks are set before the session exists, so the closures look up the runtime when they are
 * called and answer none or null while something they need is missing. The two monitors, the sound
 * service and the heard keys sit behind shared pointers held by those closures, so different pages
 * work on the same objects. Starting and resetting a session runs through wrapped functions whose
 * nesting fixes the order of the steps.
 */
#include "alerts/ui/plug_alerts.h"

#include "account/ui/plug_account_area.h"
#include "alerts/divergence/rsi_divergence_notifications.h"
#include "alerts/notices/alert_notifications.h"
#include "alerts/notices/desktop_alert_notifier.h"
#include "alerts/notices/market_collapse_setting.h"
#include "alerts/notices/notification_taps.h"
#include "alerts/sounds/alert_sound_texts.h"
#include "alerts/ui/alert_controls_screen.h"
#include "alerts/ui/alert_sound_settings_screen.h"
#include "alerts/ui/alerts_ticker.h"
#include "alerts/ui/all_price_alerts_screen.h"
#include "alerts/ui/announcements_admin_screen.h"
#include "alerts/ui/market_collapse_controls.h"
#include "alerts/ui/price_alerts_screen.h"
#include "alerts/ui/recent_alerts_screen.h"
#include "alerts/ui/run_alert_sounds.h"
#include "common/my_chart/notified_symbol.h"
#include "common/settings_hub/ui/settings_hub_services.h"
#include "common/states/locale_state.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/message_bar.h"
#include "core/session/session_state.h"
#include "core/startup/app_runtime.h"
#include "core/ui/app_plugs.h"
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/platform_services.h"

#include <glib.h>

namespace alerts::ui {

// Sets the recent-alerts page alone. A host that uses just this function finds the other hooks as
// AlertScreens leaves them by default; plugAlerts fills the rest.
dashboard::ui::AlertScreens alertScreens() {
  dashboard::ui::AlertScreens screens;
  screens.recentAlerts = [](common::ui::AppScope& scope, int minutes,
                            cards::LinkedCoinService* linkedCoin, std::function<void()> back) {
    return std::make_unique<RecentAlertsScreen>(scope, minutes, linkedCoin, std::move(back));
  };
  return screens;
}

RunPriceAlerts::RunPriceAlerts(Connect connect, Prepare prepare)
    : connect_(std::move(connect)), prepare_(std::move(prepare)) {}

// A failed connect is not remembered, so asking too early costs nothing and the next call tries
// again. After the first success the same pointer comes back without another connect or prepare.
// The pointer is owned here and must not be kept beyond this object.
PriceAlertMonitor* RunPriceAlerts::monitor() {
  if (monitor_) return monitor_.get();
  auto connections = connect_ ? connect_() : std::nullopt;
  if (!connections) return nullptr;
  monitor_ = std::make_unique<PriceAlertMonitor>(std::move(*connections));
  // Runs after monitor_ is set, so a prepare step that asks for monitor() gets this one and does
  // not make a second.
  if (prepare_) prepare_(*monitor_);
  return monitor_.get();
}

// The functions ask for the monitor when they are called, so the control can be built before the
// session is made. Without connections, start and reset do nothing and the session key is none.
// Asking may itself make the monitor, in reset as well.
core::AlertMonitorControl alertMonitorControl(std::shared_ptr<RunPriceAlerts> run) {
  core::AlertMonitorControl control;
  control.priceMonitorSession = [run]() -> std::optional<std::string> {
    auto* monitor = run->monitor();
    return monitor ? monitor->sessionKey() : std::nullopt;
  };
  control.reset = [run] {
    if (auto* monitor = run->monitor()) monitor->reset();
  };
  control.start = [run](const std::string& session) {
    if (auto* monitor = run->monitor()) monitor->start(session);
  };
  return control;
}

core::AlertMonitorControl alertMonitorControl(std::shared_ptr<RunPriceAlerts> run,
                                              std::shared_ptr<RunRsiDivergenceAlerts> rsi) {
  // priceMonitorSession is kept as the one-monitor control made it: it answers for the price
  // monitor alone, though both monitors are started with the same session.
  auto control = alertMonitorControl(std::move(run));
  // The earlier function is moved into the new one's capture before the assignment takes place, so
  // the wrapper calls the old step and not itself. The same pattern is used for start and again in
  // plugAlerts.
  control.reset = [reset = std::move(control.reset), rsi] {
    reset();
    if (auto* monitor = rsi->monitor()) monitor->reset();
  };
  control.start = [start = std::move(control.start), rsi](const std::string& session) {
    start(session);
    if (auto* monitor = rsi->monitor()) monitor->start(session);
  };
  return control;
}

namespace {

// The Alert Sounds page, lent to the Profiles page, on the run's one sound service.
std::shared_ptr<RunAlertSounds> runAlertSounds(core::ui::AppPlugs& plugs) {
  // This handle exists before the runtime does. The closures lock it at each use, so they find the
  // runtime once it is made and do not keep it alive afterwards.
  const auto runtime = core::ui::runtimeOnceMade(plugs);
  std::weak_ptr<platform::PlatformServices> services = plugs.platform();
  return std::make_shared<RunAlertSounds>(
      [runtime, services]() -> std::optional<AlertSoundConnections> {
        auto made = runtime->lock();
        // The service needs the preferences as well as the clock; with either missing there are no
        // connections.
        if (!made || !made->clock || !made->preferences) return std::nullopt;
        return AlertSoundConnections{
            .clock = made->clock,
            .preferences = made->preferences.get(),
            .newPlayer = [services]() -> std::unique_ptr<AlertSoundPlayer> {
              const auto platform = services.lock();
              // Null once the platform services are gone, so whoever asks for a player has to
              // accept none.
              return platform ? wrapAudioPlayer(platform->newAudioPlayer()) : nullptr;
            },
            .pickFile =
                [services, runtime](platform::FileFilter filter,
                                    platform::Callback<std::optional<std::string>> done) {
                  const auto platform = services.lock();
                  if (!platform) {
                    // The failure is still handed to `done`, so the asker gets an answer and does
                    // not wait for a dialog that cannot open.
                    done(std::unexpected(platform::Failure::plain("No file dialog")));
                    return;
                  }
                  auto made = runtime->lock();
                  // The title follows the member's language at the moment the dialog opens, and
                  // falls back to the English text while there is no locale.
                  const auto title = made && made->locale
                                         ? std::string(made->locale->localizations().text(
                                               alert_sound_texts::kChooseTitle))
                                         : std::string(alert_sound_texts::kChooseTitle.en);
                  platform->fileDialogs().openFile(title, {std::move(filter)}, std::move(done));
                },
            .supportFolder = platform::PreferenceStore::defaultFile().parent_path()};
      });
}

void plugAlertSounds(core::ui::AppPlugs& plugs, std::shared_ptr<RunAlertSounds> sounds) {
  plugs.offer<account::ui::ProfileScreens>().alertSounds =
      [sounds](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto* service = sounds->service();
    // Without a sound service there is no page to show, and the caller gets null in place of a
    // widget.
    if (!service) return nullptr;
    auto& navigator = scope.navigator;
    return std::make_unique<AlertSoundSettingsScreen>(scope, *service,
                                                      [&navigator] { navigator.pop(); });
  };
}

// The administrators' pages: the workspace's Alert Controls for MACD Settings and the settings
// hub's Announcements.
void plugAlertAdministration(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::AlertScreens>().alertControls =
      [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto& navigator = scope.navigator;
    return std::make_unique<AlertControlsScreen>(scope, [&navigator] { navigator.pop(); });
  };
  plugs.offer<common::settings_hub::ui::SettingsHubServices>()
      .pages[common::settings_hub::SettingsHubRow::Announcements] =
      [](common::ui::AppScope& scope,
         std::function<void()> onBack) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<AnnouncementsAdminScreen>(scope, std::move(onBack));
  };
}

}  // namespace

void plugAlerts(core::ui::AppPlugs& plugs) {
  // This assigns the whole struct, so it must come before the lines that fill single hooks, those
  // in plugAlertAdministration included. Run later, it would wipe them.
  plugs.offer<dashboard::ui::AlertScreens>() = alertScreens();
  // The hub's Market Collapse alerts switch, for every member.
  plugs.offer<common::settings_hub::ui::SettingsHubServices>()
      .rowWidgets[common::settings_hub::SettingsHubRow::MarketCollapseAlerts] =
      [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    // The row's messages go through this pointer, so the scope's message bar must outlive the row.
    // The setting behind the row is the shared one that the ticker and the session steps below use
    // too.
    auto* bar = &scope.messageBar;
    return std::make_unique<MarketCollapseAlertsSwitch>(
        common::ui::localizationsOf(scope).language(), MarketCollapseAlertSetting::shared(),
        [bar](const std::string& text) {
          common::ui::MessageBarMessage message;
          message.text = text;
          bar->show(std::move(message));
        });
  };
  // A weak hold: the monitor may outlive the run.
  const auto runtime = core::ui::runtimeOnceMade(plugs);
  auto& seams = plugs.options().seams;
  // None until both the session and the clock exist. RunPriceAlerts then makes no monitor and
  // calls this again the next time it is asked.
  auto connect = [runtime]() -> std::optional<PriceAlertConnections> {
    auto made = runtime->lock();
    if (!made || !made->session || !made->clock) return std::nullopt;
    return PriceAlertConnections{made->clock, core::SessionApi(*made->session),
                                 market_data::MarketDataContext::shared()};
  };
  std::weak_ptr<platform::PlatformServices> platformServices = plugs.platform();
  auto taps = std::make_shared<NotificationTaps>(NotificationTaps::Hooks{
      .raiseWindow =
          [platformServices] {
            // Once the platform services are gone a tap raises nothing; a raise that fails is
            // logged and goes no further.
            if (const auto services = platformServices.lock())
              services->windowToFront().activate([](platform::Result<void> raised) {
                if (!raised) g_message("Window not raised: %s", raised.error().message.c_str());
              });
          },
      .signedIn =
          [runtime] {
            // Having a token is what counts as signed in here; a missing runtime or session counts
            // as signed out.
            const auto made = runtime->lock();
            return made && made->session && made->session->hasToken();
          },
      .openInMyChart =
          [runtime](std::string symbol) {
            if (const auto made = runtime->lock(); made && made->clock)
              common::openNotifiedSymbolInMyChart(std::move(symbol), *made->clock);
          },
  });
  // One notifier serves both monitors' hooks, so a click on either kind of notification ends in
  // the same `taps`, which the notifier's closure keeps alive.
  auto desktop = std::make_shared<DesktopAlertNotifier>(
      [taps](const std::string& payload) { taps->tapped(payload); });
  auto prepare = [runtime, desktop](PriceAlertMonitor& monitor) {
    // The hook refers to the monitor that stores it, so the reference cannot outlive its target. A
    // shared pointer to the owner here would form a cycle instead.
    monitor.setTriggerHook(
        [runtime, desktop, &monitor](const PriceAlertRecord& alert, double price, int count) {
          auto made = runtime->lock();
          // Read when the alert fires, so a language change counts from the next notification on.
          // Without a runtime or a locale the default Language value is used.
          const auto language =
              made && made->locale ? made->locale->localizations().language() : texts::Language{};
          showPriceAlertNotification(monitor, desktop.get(), language, alert, price, count);
        });
  };
  auto connectRsi = [runtime]() -> std::optional<RsiDivergenceConnections> {
    auto made = runtime->lock();
    if (!made || !made->session || !made->clock) return std::nullopt;
    return RsiDivergenceConnections{made->clock, core::SessionApi(*made->session),
                                    market_data::MarketDataContext::shared()};
  };
  // The divergence monitor gets its hook in the same way, on the same notifier; the direction, the
  // signal's time and the early mark are passed on unchanged.
  auto prepareRsi = [runtime, desktop](RsiDivergenceAlertMonitor& monitor) {
    monitor.setTriggerHook([runtime, desktop, &monitor](const RsiDivergenceAlertRecord& alert,
                                                        bool up, std::int64_t signalMs,
                                                        bool early) {
      auto made = runtime->lock();
      const auto language =
          made && made->locale ? made->locale->localizations().language() : texts::Language{};
      showRsiDivergenceNotification(monitor, desktop.get(), language, alert, up, signalMs, early);
    });
  };
  auto run = std::make_shared<RunPriceAlerts>(std::move(connect), std::move(prepare));
  auto rsi = std::make_shared<RunRsiDivergenceAlerts>(std::move(connectRsi), std::move(prepareRsi));
  // The wrappers below add to this control from the outside. A start therefore runs the price
  // monitor, the divergence monitor, the kept click and then the Market Collapse setting, in that
  // order.
  auto control = alertMonitorControl(run, rsi);
  // A click kept while signed out opens once the member is in.
  control.start = [start = std::move(control.start), taps](const std::string& session) {
    start(session);
    taps->openPending();
  };
  // The Market Collapse setting follows the member: read at sign-in, emptied at sign-out.
  control.start = [start = std::move(control.start), runtime](const std::string& session) {
    start(session);
    auto& setting = MarketCollapseAlertSetting::shared();
    // Bound before load() below, so the read goes out through the API of the session that has just
    // started.
    if (const auto made = runtime->lock(); made && made->session)
      setting.bind(core::SessionApi(*made->session));
    setting.load();
  };
  control.reset = [reset = std::move(control.reset)] {
    // The monitors are reset first, the price monitor and then the divergence one, and the setting
    // is emptied last.
    reset();
    MarketCollapseAlertSetting::shared().clear();
  };
  // Handed over after the last wrapper, as `control` is moved from here: a step added further down
  // would not reach the root.
  seams.alertMonitors = std::move(control);
  auto& screens = plugs.offer<dashboard::ui::AlertScreens>();
  screens.priceMonitor = [run] { return run->monitor(); };
  screens.allPriceAlerts = [run](common::ui::AppScope& scope,
                                 std::function<void()> back) -> std::unique_ptr<Gtk::Widget> {
    auto* monitor = run->monitor();
    // No monitor, no page: the caller must be ready for null.
    if (!monitor) return nullptr;
    return std::make_unique<AllPriceAlertsScreen>(scope, *monitor, std::move(back));
  };
  // `all` is a copy of the hook as it stands now, so screens.allPriceAlerts has to be set first;
  // otherwise the copy would be an empty function.
  screens.priceAlerts = [run, rsi, all = screens.allPriceAlerts](
                            common::ui::AppScope& scope, const std::string& coin,
                            std::optional<double> price,
                            std::function<void()> back) -> std::unique_ptr<Gtk::Widget> {
    auto* monitor = run->monitor();
    if (!monitor) return nullptr;
    PriceAlertsScreenLinks links;
    links.monitor = monitor;
    // Null while that monitor cannot be made. The page opens all the same, since the price monitor
    // alone decides whether there is one.
    links.rsi = rsi->monitor();
    links.back = std::move(back);
    links.openAllAlerts = [&scope, all] {
      auto* navigator = &scope.navigator;
      // The page is pushed only if it could be made. Its back pops it and returns to this coin's
      // alerts, while links.back leaves the coin's page itself.
      if (auto page = all(scope, [navigator] { navigator->pop(); }))
        navigator->push(std::move(page));
    };
    return std::make_unique<PriceAlertsScreen>(scope, coin, price, std::move(links));
  };
  // The same object goes to the Profiles page and to the ticker, so both ask one owner for the
  // sound service.
  auto sounds = runAlertSounds(plugs);
  plugAlertSounds(plugs, sounds);
  plugAlertAdministration(plugs);
  // The dashboard's alerts bar. The keys it has heard last for the run, so a bar made again
  // (a settings sync, a language change) sounds nothing old.
  auto seen = std::make_shared<SeenAlertKeys>();
  screens.ticker =
      [run, rsi, sounds, seen](
          common::ui::AppScope& scope,
          dashboard::ui::AlertScreens::TickerPages pages) -> std::unique_ptr<Gtk::Widget> {
    // The links hold bare pointers, and the monitors and the sounds may be null. `seen` is kept
    // alive by this hook's capture, so the hook must outlive the bars it makes.
    return std::make_unique<AlertsTicker>(
        scope, AlertsTickerLinks{.priceMonitor = run->monitor(),
                                 .rsiMonitor = rsi->monitor(),
                                 .sounds = sounds->service(),
                                 .marketCollapse = &MarketCollapseAlertSetting::shared(),
                                 .seen = seen.get(),
                                 .pages = std::move(pages),
                                 .openCoin = {}});
  };
}

}  // namespace alerts::ui
