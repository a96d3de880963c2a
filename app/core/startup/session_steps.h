#pragma once
// Plugs the session into the start-up sequence and the root: the restore of the remembered
// session, its check against the chosen server (switching region when the server refuses the
// token), and the closing of the server session when the window closes.

#include "core/startup/app_seams.h"
#include "platform/net/http_client.h"

namespace core {

void plugSessionSteps(AppSeams& seams);

// The restored token against the current region's server (/profile); when refused, the
// automatic region choice with the token. Nothing without regions or a token. `http` is the
// run's connection to the service.
void confirmRestoredSessionServer(ServerConfig& config, platform::PreferenceStore& preferences,
                                  std::shared_ptr<platform::HttpClient> http,
                                  const std::optional<std::string>& token,
                                  std::function<void()> done);

}  // namespace core
