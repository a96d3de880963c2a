#pragma once
// Where the server-facing work plugs into the start-up sequence and the root. Each member has a
// default that completes at once; the entry point (app/app_main.cc) replaces the ones whose
// subsystems exist. The order in which they run is fixed by StartupSequence and RootApp.

#include <filesystem>
#include <functional>
#include <memory>

#include "core/server/server_config.h"
#include "core/server/slow_server_watch.h"
#include "core/session/company_context.h"
#include "core/session/session_state.h"
#include "core/startup/app_runtime.h"
#include "core/startup/root_session_follower.h"
#include "platform/failure.h"
#include "platform/storage/preference_store.h"

namespace core {

struct AppSeams {
  using Done = std::function<void(platform::Result<void>)>;
  // Awaited: the next step starts when `done` runs; a failure ends the start-up.
  using AwaitedStep = std::function<void(AppRuntime&, Done)>;
  // Started and not awaited.
  using StartedStep = std::function<void(AppRuntime&)>;

  // Start-up, in order.
  AwaitedStep initEngineBindings;      // the UI toolkit's bindings
  AwaitedStep loadDateFormattingData;  // the formatting library's locale data
  AwaitedStep loadTimeZoneData;        // a failure is only logged
  ServerConfig::Operations serverOperations;
  AwaitedStep chooseServerAtStart;           // registry, health probes, region choice
  AwaitedStep restoreSession;                // the remembered session
  AwaitedStep confirmRestoredSessionServer;  // the restored token against the server
  AwaitedStep loadCachedSiteInfo;
  StartedStep loadSiteInfoAtStart;  // refresh from the server, hands on the site's languages
  // The company brand of a signed-in member's company.
  std::function<void(AppRuntime&, const std::string& token,
                     std::function<void(platform::Result<nlohmann::json>)> done)>
      fetchCompanyBrand;
  // A request was refused with 403 "tenant_access_denied".
  std::function<void(AppRuntime&)> onCompanyAccessLost;

  // The root.
  AlertMonitorControl alertMonitors;
  std::function<void(AppRuntime&)> runReleaseCheck;
  std::function<void(AppRuntime&, SlowServerWatch&)> switchAfterSlowServer;
  std::function<void(AppRuntime&)> tryOtherServer;
  // Closes the server session when the window closes; `done` may never run.
  std::function<void(SessionState&, std::function<void()> done)> closeServerSession;
};

AppSeams defaultAppSeams();

// What the default steps do first that needs neither the display nor the main loop (the TLS
// backend and proxy resolver, the date formatting and time-zone data, the opening of the
// preference file), done on the thread that loads the application while the toolkit starts; the
// steps then find it done. Only before the start-up sequence runs.
void prepareStartupOffMainThread();

// The preference store opened by the preparation, when it opened `file`; once.
std::unique_ptr<platform::PreferenceStore> takePreparedPreferences(
    const std::filesystem::path& file);

}  // namespace core
