/*
 * Compares the session of the current build with the monitors' session and with the last one
 * checked, and queues the resulting work through afterFrame_.
 */
#include "core/startup/root_session_follower.h"

namespace core {

RootSessionFollower::RootSessionFollower(AlertMonitorControl monitors,
                                         std::function<void()> runReleaseCheck,
                                         AfterFrame afterFrame)
    : monitors_(std::move(monitors)),
      runReleaseCheck_(std::move(runReleaseCheck)),
      afterFrame_(std::move(afterFrame)) {}

void RootSessionFollower::follow(const std::optional<std::string>& sessionKey) {
  // An empty key becomes none, so both signed-out forms compare equal.
  const auto session = sessionKey && !sessionKey->empty() ? sessionKey : std::nullopt;
  if (monitors_.priceMonitorSession && monitors_.priceMonitorSession() != session) {
    afterFrame_([monitors = monitors_, session] {
      if (!session) {
        if (monitors.reset) monitors.reset();
      } else if (monitors.start) {
        monitors.start(*session);
      }
    });
  }
  if (!session) {
    lastReleaseSession_.reset();
  } else if (session != lastReleaseSession_) {
    // Recorded before the deferred check runs, so another build in the meantime queues no second
    // one.
    lastReleaseSession_ = session;
    afterFrame_([run = runReleaseCheck_] {
      if (run) run();
    });
  }
}

}  // namespace core
