#include "core/server/server_recheck_timer.h"

namespace core {

void startServerRecheckTimer(ServerConfig& config, platform::Clock& clock,
                             std::function<std::optional<std::string>()> tokenSource,
                             std::function<bool()> inForeground) {
  config.setRecheckTimer({});
  // The timer belongs to the configuration, so the configuration outlives every tick.
  config.setRecheckTimer(clock.every(
      kServerRecheckPeriod,
      [&config, tokenSource = std::move(tokenSource), inForeground = std::move(inForeground)] {
        if (!inForeground()) return;
        config.recheckServer(tokenSource(), [](bool) {});
      }));
}

}  // namespace core
