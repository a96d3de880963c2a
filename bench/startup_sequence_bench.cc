// The whole start-up sequence against a healthy loopback service: from the application's entry
// to its root's first painted frame, in a real window under a display, inside this process (GTK
// and the libraries already loaded). startup_bench's first-frame figure is the whole start of the
// shipped program (loading, GTK, this sequence on its offline path): the two do not add up, this
// one shows what the server steps cost when a server answers. Run under a display, e.g.
// xvfb-run -a build/bench/startup_sequence_bench

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/rest/failure_hooks.h"
#include "core/server/region_registry.h"
#include "core/startup/server_steps.h"
#include "core/ui/application.h"
#include "core/ui/server_messages.h"
#include "engine/app_entry.h"
#include "engine/engine.h"
#include "platform/storage/preference_store.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/screens/app_window.h"
#include "support/screens/view_app_host.h"
#include "support/screens/widgets.h"

namespace {

using BenchHost = support::ViewAppHost;

gboolean markPainted(GtkWidget*, cairo_t*, gpointer painted) {
  *static_cast<bool*>(painted) = true;
  return FALSE;
}

void BM_StartupSequenceToFirstFrame(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  if (!support::installTestNetwork()) {
    state.SkipWithError("the test network could not be installed");
    return;
  }
  auto started = support::FakeService::start();
  if (!started) {
    state.SkipWithError("the fake service did not start");
    return;
  }
  auto service = std::move(*started);
  const nlohmann::json regions = nlohmann::json::array({{{"region_code", "main"},
                                                         {"display_name", "Main"},
                                                         {"base_url", service->baseUrl()},
                                                         {"is_default", true},
                                                         {"sort_order", 1}}});
  service->route("GET", "/app-regions", support::FakeService::Response::json(200, regions.dump()));
  service->route("GET", "/health", support::FakeService::Response::json(200, R"({"status":"ok"})"));
  service->route("GET", "/app-site-info",
                 support::FakeService::Response::json(200, R"({"company_name":"Bench Co"})"));

  char pattern[] = "/tmp/startup-bench-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  // The build's own address is unknown to the test network; a cached registry naming the fake
  // makes it a known, trusted server, as a registry from an earlier run would.
  platform::PreferenceStore::open(dir / "preferences.sqlite3")
      ->set(std::string(core::kRegionRegistryKey), regions.dump());

  for (auto _ : state) {
    core::failureHooks() = {};
    GtkWidget* window = nullptr;
    EngineView* view = support::newAppWindow(window, 1280, 720);
    bool painted = false;
    g_signal_connect_after(window, "draw", G_CALLBACK(markPainted), &painted);
    BenchHost host(view);

    auto options = core::ui::ApplicationOptions::ofBuild();
    options.preferenceFile = dir / "preferences.sqlite3";
    options.envFile = dir / ".env";
    options.buildServerAddress = service->baseUrl();
    core::plugServerSteps(options.seams);
    core::ui::plugSlowServerFollowUp(options.seams);

    const auto begin = std::chrono::steady_clock::now();
    core::ui::startApplication(host, std::move(options));
    const bool shown = support::pumpUntil([&] { return painted; }, std::chrono::seconds(20));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());

    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(markPainted), &painted);
    gtk_widget_destroy(window);
    support::pumpPending();
    if (!shown) {
      state.SkipWithError(host.failure ? host.failure->c_str() : "no first frame");
      break;
    }
  }
  // Shows that each start really asked the service (registry, health, site information).
  state.counters["requests_per_start"] = benchmark::Counter(
      static_cast<double>(service->requestCount()) / static_cast<double>(state.iterations()));
  core::failureHooks() = {};
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_StartupSequenceToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
