// The All alerts screen after a price poll and one changed alert, as the monitor tells it: 500
// alerts on 50 coins in a 1,280-pixel window, laid out before the next change. Goal: at most
// 2 ms on the main loop; a price alone makes no row again. Needs a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alerts/ui/all_price_alerts_screen.h"
#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "core/server/server_choice.h"
#include "core/server/site_info_state.h"
#include "core/session/session_state.h"
#include "core/startup/app_foreground_state.h"
#include "platform/net/http_client.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"
#include "support/temp_dir.h"

namespace {

// Ids run from 1 to 500 and each coin gets ten alerts. Index 7, for example, becomes id 8 on "C7",
// enabled, "UP", with target "107" and a trigger count of 3.
std::vector<alerts::PriceAlertRecord> fiveHundredAlerts() {
  std::vector<alerts::PriceAlertRecord> out;
  for (int i = 0; i < 500; ++i) {
    alerts::PriceAlertRecord alert;
    alert.id = i + 1;
    alert.symbol = "C" + std::to_string(i % 50);
    alert.enabled = i % 3 != 0;
    alert.direction = i % 2 ? "UP" : "DOWN";
    alert.targetPrice = std::to_string(100 + i);
    alert.frequency = static_cast<alerts::PriceAlertFrequency>(i % 3);
    alert.triggerCount = i % 4;
    out.push_back(alert);
  }
  return out;
}

// Handles pending events without blocking. The limit of 50 keeps a source that queues new work
// each time from holding the loop forever.
void settle() {
  for (int i = 0; i < 50 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

// What a screen of the run stands on, without a server.
struct Scope {
  // Order matters from here on: later members take references to earlier ones, and destruction
  // runs in reverse. The directory thus outlives the preference store whose database lies in it,
  // and `scope` goes before everything it refers to.
  support::TempDir dir{"all-alerts-bench"};
  std::shared_ptr<support::ManualClock> clock = std::make_shared<support::ManualClock>();
  std::unique_ptr<platform::PreferenceStore> preferences =
      platform::PreferenceStore::open(dir / "p.sqlite3");
  // The slot exists but holds a null choice, as no server takes part in the run.
  core::ServerChoice::Slot slot = std::make_shared<std::shared_ptr<core::ServerChoice>>();
  core::ServerConfig config{core::ServerChoice::operationsOf(slot)};
  core::SessionState session{core::SessionState::Services{
      clock, nullptr, core::ApiClient(platform::HttpClient::create(clock))}};
  core::SiteInfoState siteInfo;
  common::LocaleState locale{*preferences};
  common::ThemeModeState theme{*preferences};
  common::TextSizeState textSize{*preferences};
  core::AppForegroundState foreground{*clock};
  common::ui::Navigator navigator;
  common::ui::MessageBar bar{*clock};
  common::ui::ModalHost modals;
  common::ui::AppScope scope{{session, config, locale, theme, textSize},
                             siteInfo,
                             foreground,
                             navigator,
                             bar,
                             modals,
                             *clock};
};

void BM_AllPriceAlertsUpdate(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  Scope held;
  alerts::PriceAlertMonitor monitor;
  auto alerts = fiveHundredAlerts();
  monitor.setAlerts(alerts);
  // Declared after `held` and `monitor` so that it is destroyed first, taking the managed screen
  // with it while both are still alive.
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, 800);
  auto* screen = Gtk::make_managed<alerts::ui::AllPriceAlertsScreen>(held.scope, monitor, [] {});
  window.add(*screen);
  window.show_all();
  settle();
  double price = 1;
  int changed = 0;
  // Taken after the first layout has settled, so the rows made to open the screen are not counted.
  const int before = screen->rowsMade();
  for (auto _ : state) {
    // The price rises on every pass, so the monitor is never told the same value twice.
    monitor.setLastPrice("C7", price += 1);  // a poll: no row
    // Walks through the alerts in turn and returns to the first on pass 501; `changed` also counts
    // the passes for the check below.
    auto& alert = alerts[static_cast<std::size_t>(changed++ % 500)];
    alert.triggerCount += 1;
    monitor.setAlerts(alerts);
    settle();
  }
  // Exactly one new row per pass is expected: after 300 passes the count must have grown by 300.
  // Any other number, such as rows remade for a price alone, marks the run as failed.
  if (screen->rowsMade() - before != changed) state.SkipWithError("rows made beyond the changed");
  state.counters["rows_made"] = screen->rowsMade() - before;
}
BENCHMARK(BM_AllPriceAlertsUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
