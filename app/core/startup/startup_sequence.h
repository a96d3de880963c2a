#pragma once
// The application's start-up: prepares the process-wide services in a fixed order, creates the
// application states, registers the global callbacks and hands everything to the root. Steps
// run one after another on the main loop; each has a name, and a trace sees the names in the
// order the steps start. Ends in one of: root started, configuration error shown, failed.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/app_runtime.h"
#include "core/startup/app_seams.h"
#include "engine/messenger.h"
#include "platform/clock.h"

namespace core {

class StartupSequence : public std::enable_shared_from_this<StartupSequence> {
 public:
  struct Environment {
    engine::Messenger& messenger;
    std::shared_ptr<platform::Clock> clock;
    std::filesystem::path preferenceFile;
    std::filesystem::path envFile;   // the packaged ".env"
    std::string buildServerAddress;  // the compiled-in server address
  };
  struct Endings {
    std::function<void(std::shared_ptr<AppRuntime>)> runRoot;
    std::function<void(const std::string& message)> showConfigurationError;
    // An error that ended the start-up; no screen is shown.
    std::function<void(const std::string& message)> fail;
    // The root's way back to the sign-in page after an expiry.
    std::function<void()> showSessionExpired;
  };
  using Trace = std::function<void(std::string_view step)>;
  enum class State { Running, RootStarted, ConfigurationErrorShown, Failed };

  // Starts the first step at once; the caller keeps the sequence while it runs.
  static std::shared_ptr<StartupSequence> start(Environment environment, AppSeams seams,
                                                Endings endings, Trace trace = {});

  State state() const { return state_; }
  const std::shared_ptr<AppRuntime>& runtime() const { return runtime_; }

 private:
  struct Step {
    std::string_view name;
    void (StartupSequence::*run)();
  };

  StartupSequence(Environment environment, AppSeams seams, Endings endings, Trace trace);
  static const std::vector<Step>& steps();

  void next();
  void await(const AppSeams::AwaitedStep& step);
  // A continuation of the current step that does nothing once the sequence is gone.
  std::function<void(platform::Result<void>)> resume();
  void failWith(const std::string& message);

  void initEngineBindings();
  void installErrorHandling();
  void loadDateFormattingData();
  void loadTimeZoneData();
  void loadEnvConfiguration();
  void rejectSecretsInEnv();
  void checkBuildServerAddress();
  void createServerConfig();
  void chooseServerAtStart();
  void skipBackgroundDataSync();
  void initWindowManager();
  void preventWindowClose();
  void createSession();
  void restoreSession();
  void confirmRestoredSessionServer();
  void startServerRecheckTimer();
  void createLocaleState();
  void loadSavedLocale();
  void loadCachedSiteInfo();
  void loadSiteInfoAtStart();
  void createCompanyContext();
  void createThemeAndTextSize();
  void loadThemeAndTextSize();
  void registerOnUnauthorized();
  void registerOnTenantAccessDenied();
  void registerOnSessionExpired();
  void runRoot();

  Environment environment_;
  AppSeams seams_;
  Endings endings_;
  Trace trace_;
  std::shared_ptr<AppRuntime> runtime_;
  size_t nextStep_ = 0;
  State state_ = State::Running;
};

}  // namespace core
