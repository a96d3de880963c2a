#pragma once
// The server configuration re-reads its regions for the signed-in session: the session's token
// goes from here to the server choice, never through a screen.

namespace core {

class ServerConfig;
class SessionState;

void recheckServerForSession(ServerConfig& config, const SessionState& session);

}  // namespace core
