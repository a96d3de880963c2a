#pragma once
// The server configuration re-reads its regions for the signed-in session: the session's token
// goes from here to the server choice, never through a screen.

#include <functional>

namespace core {

class ServerConfig;
class SessionState;

// `done` as the configuration's recheckServer answers it: true when the registry was reloaded.
void recheckServerForSession(ServerConfig& config, const SessionState& session,
                             std::function<void(bool)> done);

}  // namespace core
