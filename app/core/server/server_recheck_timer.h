#pragma once
// The periodic server re-check: every 300 s, skipped while the foreground condition says no.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/server/server_config.h"
#include "platform/clock.h"

namespace core {

inline constexpr std::chrono::seconds kServerRecheckPeriod{300};

// Replaces the configuration's re-check timer. Each period asks `inForeground`; when it says
// yes, starts recheckServer with the session's token of that moment, without waiting for it.
void startServerRecheckTimer(ServerConfig& config, platform::Clock& clock,
                             std::function<std::optional<std::string>()> tokenSource,
                             std::function<bool()> inForeground);

}  // namespace core
