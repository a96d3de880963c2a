#include "core/server/session_recheck.h"

#include "core/server/server_config.h"
#include "core/session/session_state.h"

namespace core {

void recheckServerForSession(ServerConfig& config, const SessionState& session) {
  config.recheckServer(session.token());
}

}  // namespace core
