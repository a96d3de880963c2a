/*
 * Compares the token of the current build with the monitors' token and with the last one checked,
 * and queues the resulting work through afterFrame_.
 */
#include "core/startup/root_token_follower.h"

namespace core {

RootTokenFollower::RootTokenFollower(AlertMonitorControl monitors,
                                     std::function<void()> runReleaseCheck, AfterFrame afterFrame)
    : monitors_(std::move(monitors)),
      runReleaseCheck_(std::move(runReleaseCheck)),
      afterFrame_(std::move(afterFrame)) {}

void RootTokenFollower::follow(const std::optional<std::string>& rawToken) {
  // An empty token becomes none, so it leads to a reset, not a start.
  const auto token = rawToken && !rawToken->empty() ? rawToken : std::nullopt;
  if (monitors_.priceMonitorToken && monitors_.priceMonitorToken() != token) {
    afterFrame_([monitors = monitors_, token] {
      if (!token) {
        if (monitors.reset) monitors.reset();
      } else if (monitors.start) {
        monitors.start(*token);
      }
    });
  }
  if (!token) {
    lastReleaseToken_.reset();
  } else if (token != lastReleaseToken_) {
    // Recorded at queueing time; a rebuild before the frame ends then sees no new token.
    lastReleaseToken_ = token;
    afterFrame_([run = runReleaseCheck_] {
      if (run) run();
    });
  }
}

}  // namespace core
