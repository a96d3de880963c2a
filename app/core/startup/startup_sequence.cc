/*
 * Runs the start-up as a fixed list of named steps that fill one shared AppRuntime. next() starts
 * a step, and the step itself calls next() when it is done, directly or through a callback such as
 * resume(), so control may return to the main loop between steps. The run leaves the Running state
 * in one of three ways: failWith, the configuration error or runRoot. Callbacks of pending steps
 * hold the sequence weakly, so its owner must keep it until the root has started.
 */
#include "core/startup/startup_sequence.h"

#include <glib.h>

#include <cstdio>

#include "common/debug_log.h"
#include "core/rest/failure_hooks.h"
#include "core/server/server_recheck_timer.h"
#include "core/server_address.h"
#include "core/startup/error_handling.h"

namespace core {

const std::vector<StartupSequence::Step>& StartupSequence::steps() {
  using S = StartupSequence;
  // The order is a dependency order: steps dereference runtime members without a check.
  // createCompanyContext, for example, needs the session, the locale and the site information made
  // by earlier steps.
  static const std::vector<Step> order = {
      {"initEngineBindings", &S::initEngineBindings},
      {"installErrorHandling", &S::installErrorHandling},
      {"loadDateFormattingData", &S::loadDateFormattingData},
      {"loadTimeZoneData", &S::loadTimeZoneData},
      {"loadEnvConfiguration", &S::loadEnvConfiguration},
      {"rejectSecretsInEnv", &S::rejectSecretsInEnv},
      {"checkBuildServerAddress", &S::checkBuildServerAddress},
      {"createServerConfig", &S::createServerConfig},
      {"chooseServerAtStart", &S::chooseServerAtStart},
      {"skipBackgroundDataSync", &S::skipBackgroundDataSync},
      {"initWindowManager", &S::initWindowManager},
      {"preventWindowClose", &S::preventWindowClose},
      {"createSession", &S::createSession},
      {"restoreSession", &S::restoreSession},
      {"confirmRestoredSessionServer", &S::confirmRestoredSessionServer},
      {"startServerRecheckTimer", &S::startServerRecheckTimer},
      {"createLocaleState", &S::createLocaleState},
      {"loadSavedLocale", &S::loadSavedLocale},
      {"loadCachedSiteInfo", &S::loadCachedSiteInfo},
      {"loadSiteInfoAtStart", &S::loadSiteInfoAtStart},
      {"createCompanyContext", &S::createCompanyContext},
      {"createThemeAndTextSize", &S::createThemeAndTextSize},
      {"loadThemeAndTextSize", &S::loadThemeAndTextSize},
      {"registerOnUnauthorized", &S::registerOnUnauthorized},
      {"registerOnTenantAccessDenied", &S::registerOnTenantAccessDenied},
      {"registerOnSessionExpired", &S::registerOnSessionExpired},
      {"runRoot", &S::runRoot},
  };
  return order;
}

StartupSequence::StartupSequence(Environment environment, AppSeams seams, Endings endings,
                                 Trace trace)
    : environment_(std::move(environment)),
      seams_(std::move(seams)),
      endings_(std::move(endings)),
      trace_(std::move(trace)),
      runtime_(std::make_shared<AppRuntime>()) {
  // Set before any step runs, because the HTTP client, the session and the recheck timer all take
  // this clock.
  runtime_->clock = environment_.clock;
}

std::shared_ptr<StartupSequence> StartupSequence::start(Environment environment, AppSeams seams,
                                                        Endings endings, Trace trace) {
  std::shared_ptr<StartupSequence> sequence(new StartupSequence(
      std::move(environment), std::move(seams), std::move(endings), std::move(trace)));
  // Called after construction, not in the constructor, because weak_from_this() yields nothing
  // until a shared_ptr owns the object. Steps that complete at once run inside this call, so a
  // failure can be reported before start() returns.
  sequence->next();
  return sequence;
}

void StartupSequence::next() {
  // After an ending the state is no longer Running, so a late callback that calls next() starts
  // nothing.
  if (state_ != State::Running || nextStep_ >= steps().size()) return;
  // The index advances before the step runs. A step that completes at once calls next() from
  // inside itself and would otherwise start again without end.
  const Step& step = steps()[nextStep_++];
  if (trace_) trace_(step.name);
  // Where the time to the first frame goes, step by step.
  static const bool report = g_getenv("VANTYR_STARTUP_REPORT") != nullptr;
  // Taken at the first step of the process, so the times printed are offsets from there, not
  // durations: steps at +2.0 and +9.5 ms mean that the first of them took about 7.5 ms.
  static const gint64 begin = g_get_monotonic_time();
  if (report)
    std::fprintf(stderr, "start-up step %.*s at +%.1f ms\n", static_cast<int>(step.name.size()),
                 step.name.data(), static_cast<double>(g_get_monotonic_time() - begin) / 1000.0);
  (this->*step.run)();
}

// Makes the completion callback for one step. It must run once: every successful call starts a
// further step, so a second call would start the next one before its predecessor had finished.
std::function<void(platform::Result<void>)> StartupSequence::resume() {
  return [weak = weak_from_this()](platform::Result<void> result) {
    auto self = weak.lock();
    if (!self) return;  // the application went away during start-up
    if (result)
      self->next();
    else
      self->failWith(result.error().message);
  };
}

// An unset seam counts as done, so a run without that subsystem still goes on. Otherwise a failure
// from the step ends the start-up through resume().
void StartupSequence::await(const AppSeams::AwaitedStep& step) {
  if (!step) {
    next();
    return;
  }
  step(*runtime_, resume());
}

void StartupSequence::failWith(const std::string& message) {
  // Set before the ending is called, so nothing the ending triggers can advance the sequence.
  state_ = State::Failed;
  if (endings_.fail) endings_.fail(message);
}

// 1. Nothing before this may touch a message channel, a plugin or a preference.
void StartupSequence::initEngineBindings() {
  // The preferences open in the callback, after the bindings are ready. Later steps dereference
  // them, so this must come before next().
  auto openPreferences = [weak = weak_from_this()](platform::Result<void> result) {
    auto self = weak.lock();
    if (!self) return;
    if (!result) {
      self->failWith(result.error().message);
      return;
    }
    const auto& file = self->environment_.preferenceFile;
    // The store prepared off the main thread is handed out once and for the same file; when there
    // is none, the file is opened here.
    self->runtime_->preferences = takePreparedPreferences(file);
    if (!self->runtime_->preferences)
      self->runtime_->preferences = platform::PreferenceStore::open(file);
    self->next();
  };
  if (seams_.initEngineBindings)
    seams_.initEngineBindings(*runtime_, std::move(openPreferences));
  else
    openPreferences({});
}

void StartupSequence::installErrorHandling() {
  core::installErrorHandling();
  next();
}

void StartupSequence::loadDateFormattingData() { await(seams_.loadDateFormattingData); }

void StartupSequence::loadTimeZoneData() {
  if (!seams_.loadTimeZoneData) {
    next();
    return;
  }
  // This step has its own callback instead of resume(), because a failure here must still lead to
  // next().
  seams_.loadTimeZoneData(*runtime_, [weak = weak_from_this()](platform::Result<void> result) {
    auto self = weak.lock();
    if (!self) return;
    if (!result) common::logDebug("Unable to load the time zone data: " + result.error().message);
    self->next();
  });
}

void StartupSequence::loadEnvConfiguration() {
  core::loadEnvConfiguration(environment_.envFile,
                             [weak = weak_from_this()](platform::Result<EnvEntries> entries) {
                               auto self = weak.lock();
                               if (!self) return;
                               if (!entries) {
                                 self->failWith(entries.error().message);
                                 return;
                               }
                               // Kept in the runtime because the next step, rejectSecretsInEnv,
                               // reads the entries from there.
                               self->runtime_->env = std::move(*entries);
                               self->next();
                             });
}

// The refusal is not caught: start-up ends and no screen is ever shown.
void StartupSequence::rejectSecretsInEnv() {
  if (auto refused = core::rejectSecretsInEnv(runtime_->env); !refused) {
    failWith(refused.error().message);
    return;
  }
  next();
}

// Only this error shows the configuration error screen; nothing after it runs.
void StartupSequence::checkBuildServerAddress() {
  if (auto checked = core::checkBuildServerAddress(environment_.buildServerAddress); !checked) {
    // Set here and not through failWith, so endings_.fail stays silent and one ending is reported.
    state_ = State::ConfigurationErrorShown;
    if (endings_.showConfigurationError) endings_.showConfigurationError(checked.error().message);
    return;
  }
  next();
}

void StartupSequence::createServerConfig() {
  runtime_->http = platform::HttpClient::create(runtime_->clock);
  // The operations are handed over before any server is chosen. With plugServerSteps they refer to
  // a slot that the next step, chooseServerAtStart, fills.
  runtime_->serverConfig = std::make_unique<ServerConfig>(seams_.serverOperations);
  next();
}

void StartupSequence::chooseServerAtStart() { await(seams_.chooseServerAtStart); }

// The background data-sync service is not available on the desktop.
void StartupSequence::skipBackgroundDataSync() { next(); }

void StartupSequence::initWindowManager() {
  runtime_->windowManager = std::make_unique<platform::WindowManager>(environment_.messenger);
  // A failure of the window manager ends the start-up, as it does in preventWindowClose, which
  // uses the object made here.
  runtime_->windowManager->ensureInitialized(resume());
}

// From here on a close request reaches the close flow instead of closing the window.
void StartupSequence::preventWindowClose() {
  runtime_->windowManager->setPreventClose(true, resume());
}

// The session keeps its remembered copy in the key store and calls the server with the run's
// clock, so its time limits and deadline follow the same time as everything else.
void StartupSequence::createSession() {
  // Needs the preferences from the first step and the HTTP client from createServerConfig.
  // restoreSession follows as a step of its own, so the session starts without a restored token.
  runtime_->session = std::make_unique<SessionState>(SessionState::Services{
      runtime_->clock,
      std::make_shared<RememberedSession>(environment_.messenger, *runtime_->preferences),
      ApiClient(runtime_->http)});
  next();
}

void StartupSequence::restoreSession() { await(seams_.restoreSession); }

void StartupSequence::confirmRestoredSessionServer() { await(seams_.confirmRestoredSessionServer); }

void StartupSequence::startServerRecheckTimer() {
  runtime_->foreground = std::make_unique<AppForegroundState>(*runtime_->clock);
  // The timer's callbacks hold plain pointers into the runtime, so the session and the foreground
  // state must not be replaced or destroyed while the timer can still fire.
  auto* session = runtime_->session.get();
  auto* foreground = runtime_->foreground.get();
  // The token is asked for through a callback, so a later sign-in or sign-out is seen without
  // restarting the timer.
  core::startServerRecheckTimer(
      *runtime_->serverConfig, *runtime_->clock, [session] { return session->token(); },
      [foreground] { return !foreground->away(); });
  next();
}

void StartupSequence::createLocaleState() {
  runtime_->locale = std::make_unique<common::LocaleState>(*runtime_->preferences);
  next();
}

void StartupSequence::loadSavedLocale() {
  runtime_->locale->loadSavedLocale();
  next();
}

void StartupSequence::loadCachedSiteInfo() {
  // Made before the seam runs, since the cached load here and the refresh in the next step both
  // write to it.
  runtime_->siteInfo = std::make_unique<SiteInfoState>();
  await(seams_.loadCachedSiteInfo);
}

void StartupSequence::loadSiteInfoAtStart() {
  // Not awaited: the following steps run while the refresh may still be under way, and its failure
  // cannot stop the start-up.
  if (seams_.loadSiteInfoAtStart) seams_.loadSiteInfoAtStart(*runtime_);
  next();
}

void StartupSequence::createCompanyContext() {
  // The fallback answers with a failure instead of staying silent, so a caller waiting for `done`
  // still gets its answer.
  CompanyContext::FetchBrand fetch = [](const std::string&, auto done) {
    done(std::unexpected(platform::Failure::plain("the company brand is not available")));
  };
  if (seams_.fetchCompanyBrand) {
    // The context lives in the runtime, so the runtime outlives every call it makes.
    fetch = [runtime = runtime_.get(), step = seams_.fetchCompanyBrand](
                const std::string& token, auto done) { step(*runtime, token, std::move(done)); };
  }
  runtime_->companyContext = std::make_unique<CompanyContext>(
      *runtime_->session, *runtime_->locale, *runtime_->siteInfo, std::move(fetch));
  next();
}

void StartupSequence::createThemeAndTextSize() {
  runtime_->themeMode = std::make_unique<common::ThemeModeState>(*runtime_->preferences);
  runtime_->textSize = std::make_unique<common::TextSizeState>(*runtime_->preferences);
  next();
}

void StartupSequence::loadThemeAndTextSize() {
  runtime_->themeMode->loadThemeMode();
  runtime_->textSize->loadTextSize();
  next();
}

void StartupSequence::registerOnUnauthorized() {
  // The hook is stored outside the sequence and may outlive the run. The weak pointer makes it do
  // nothing then, and keeps it from holding the runtime alive.
  failureHooks().onUnauthorized = [weak = std::weak_ptr<AppRuntime>(runtime_),
                                   reset = seams_.alertMonitors.reset] {
    auto runtime = weak.lock();
    if (!runtime) return;
    // The monitors are reset first, while the session they follow still exists, and then the
    // session expires.
    if (reset) reset();
    runtime->session->expireSession();
  };
  next();
}

void StartupSequence::registerOnTenantAccessDenied() {
  // As above, a weak pointer; without the seam a refusal has no effect here.
  failureHooks().onTenantAccessDenied = [weak = std::weak_ptr<AppRuntime>(runtime_),
                                         lost = seams_.onCompanyAccessLost] {
    auto runtime = weak.lock();
    if (runtime && lost) lost(*runtime);
  };
  next();
}

void StartupSequence::registerOnSessionExpired() {
  // Registered after the restore steps, so a session that expires during them does not reach this
  // handler.
  runtime_->session->onSessionExpired = endings_.showSessionExpired;
  next();
}

void StartupSequence::runRoot() {
  // Ends the sequence: there is no call to next(). The root receives a shared pointer, so it can
  // keep the runtime after the sequence itself is released.
  state_ = State::RootStarted;
  if (endings_.runRoot) endings_.runRoot(runtime_);
}

}  // namespace core
