/*
 * Fills the session seams with calls on the run's SessionState and checks a restored token against
 * the current region. When the region is unknown or its server does not accept the token, the
 * automatic region is selected with that token before the step completes.
 */
#include "core/startup/session_steps.h"

#include <memory>
#include <utility>

#include "core/server/region_registry.h"
#include "core/server/server_choice.h"

namespace core {

void confirmRestoredSessionServer(ServerConfig& config, platform::PreferenceStore& preferences,
                                  std::shared_ptr<platform::HttpClient> http,
                                  const std::optional<std::string>& token,
                                  std::function<void()> done) {
  if (!hasRegions(config) || !token || token->empty()) {
    done();
    return;
  }
  // The token is copied because the answer may come after the caller's value is gone. Once the
  // configuration is gone, `done` is not called either.
  auto switchRegion = [&config, token, alive = config.lifetime(), done] {
    if (alive.expired()) return;
    // The outcome of the switch is ignored: start-up goes on whether or not a region was found.
    config.selectServerRegion(std::string(kAutomaticRegion), token, [done](bool) { done(); });
  };
  const auto* region = findRegionByCode(config, config.fields().currentRegionCode);
  if (!region) {
    switchRegion();
    return;
  }
  // A chooser of its own for the one check, on the run's connection; it lives until the answer.
  auto checker = ServerChoice::create(config, preferences, std::move(http));
  // The callback holds `checker` so that the chooser outlives this function.
  checker->checkSessionOnServer(*region, *token, [checker, switchRegion, done](bool accepted) {
    if (accepted)
      done();
    else
      switchRegion();
  });
}

void plugSessionSteps(AppSeams& seams) {
  seams.restoreSession = [](AppRuntime& runtime, AppSeams::Done done) {
    runtime.session->restoreSession([done = std::move(done)] { done({}); });
  };
  seams.confirmRestoredSessionServer = [](AppRuntime& runtime, AppSeams::Done done) {
    confirmRestoredSessionServer(*runtime.serverConfig, *runtime.preferences, runtime.http,
                                 runtime.session->token(), [done = std::move(done)] { done({}); });
  };
  seams.closeServerSession = [](SessionState& session, std::function<void()> done) {
    session.closeServerSession(std::move(done));
  };
}

}  // namespace core
