#include "core/startup/app_seams.h"

#include "common/places/time_zone_names.h"

#include <gio/gio.h>
#include <glib.h>
#include <unicode/uclean.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace core {
namespace {

AppSeams::AwaitedStep completeAtOnce() {
  return [](AppRuntime&, AppSeams::Done done) { done({}); };
}

// Until the alert monitors exist: remembers the token it was started with.
AlertMonitorControl idleAlertMonitors() {
  auto token = std::make_shared<std::optional<std::string>>();
  return {[token] { return *token; }, [token] { token->reset(); },
          [token](const std::string& value) { *token = value; }};
}

// The preference store the preparation opened, and the file it opened.
struct PreparedPreferences {
  std::mutex lock;
  std::filesystem::path file;
  std::unique_ptr<platform::PreferenceStore> store;
};

PreparedPreferences& preparedPreferences() {
  static auto* prepared = new PreparedPreferences;  // never destroyed: no writer stops at exit
  return *prepared;
}

}  // namespace

std::unique_ptr<platform::PreferenceStore> takePreparedPreferences(
    const std::filesystem::path& file) {
  auto& prepared = preparedPreferences();
  std::lock_guard hold(prepared.lock);
  if (!prepared.store || prepared.file != file) return nullptr;
  return std::move(prepared.store);
}

void prepareStartupOffMainThread() {
  // Every request asks the proxy resolver first, even one whose name cannot resolve. The TLS
  // backend waits for a name that resolves (platform/net/session_setup_hook.cc).
  g_proxy_resolver_get_default();
  // A failure here is met, and reported, again by the start-up step.
  UErrorCode status = U_ZERO_ERROR;
  u_init(&status);
  if (!common::timeZoneDatabaseLoaded()) (void)common::loadTimeZoneDatabase();
  // The shipped program's file, as ApplicationOptions::ofBuild names it.
  auto& prepared = preparedPreferences();
  auto file = platform::PreferenceStore::defaultFile();
  auto store = platform::PreferenceStore::open(file);
  std::lock_guard hold(prepared.lock);
  prepared.file = std::move(file);
  prepared.store = std::move(store);
}

AppSeams defaultAppSeams() {
  AppSeams seams;
  seams.initEngineBindings = completeAtOnce();
  seams.loadDateFormattingData = [](AppRuntime&, AppSeams::Done done) {
    UErrorCode status = U_ZERO_ERROR;
    u_init(&status);
    if (U_FAILURE(status)) {
      done(std::unexpected(platform::Failure::plain(
          std::string("Unable to load the date formatting data: ") + u_errorName(status))));
      return;
    }
    done({});
  };
  seams.loadTimeZoneData = [](AppRuntime&, AppSeams::Done done) {
    // The system's time-zone database serves every offset and every zone name.
    if (common::timeZoneDatabaseLoaded()) {
      done({});
      return;
    }
    done(common::loadTimeZoneDatabase());
  };
  seams.chooseServerAtStart = completeAtOnce();
  seams.restoreSession = completeAtOnce();
  seams.confirmRestoredSessionServer = completeAtOnce();
  seams.loadCachedSiteInfo = completeAtOnce();
  seams.loadSiteInfoAtStart = [](AppRuntime&) {};
  seams.fetchCompanyBrand = [](AppRuntime&, const std::string&, auto done) {
    done(std::unexpected(platform::Failure::plain("the company brand is not available")));
  };
  seams.onCompanyAccessLost = [](AppRuntime&) {};
  seams.alertMonitors = idleAlertMonitors();
  seams.runReleaseCheck = [](AppRuntime&) {};
  seams.switchAfterSlowServer = [](AppRuntime&, SlowServerWatch& watch) {
    watch.showSlowServerOffer();
  };
  seams.tryOtherServer = [](AppRuntime&) {};
  seams.closeServerSession = [](SessionState&, std::function<void()> done) { done(); };
  return seams;
}

}  // namespace core
