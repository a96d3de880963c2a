/*
 * Reads the session's token at the moment of the call and passes it on with the callback.
 */
#include "core/server/session_recheck.h"

#include <utility>

#include "core/server/server_config.h"
#include "core/session/session_state.h"

namespace core {

void recheckServerForSession(ServerConfig& config, const SessionState& session,
                             std::function<void(bool)> done) {
  config.recheckServer(session.token(), std::move(done));
}

}  // namespace core
