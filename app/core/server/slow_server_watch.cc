/*
 * Filters reports of slow requests before they start the watchdog, which asks the configuration
 * for health and hands its giving up to the switchAfterSlowServer hook. The offer tests the same
 * conditions again, because they may have changed while the watchdog ran.
 */
#include "core/server/slow_server_watch.h"

namespace core {

SlowServerWatch::SlowServerWatch(platform::Clock& clock, SessionState& session,
                                 ServerConfig& serverConfig, Hooks hooks)
    : clock_(clock),
      session_(session),
      serverConfig_(serverConfig),
      hooks_(std::move(hooks)),
      watchdog_(clock, {[this](std::function<void(bool)> done) {
                          serverConfig_.isCurrentServerHealthy(std::move(done));
                        },
                        [this] {
                          if (hooks_.switchAfterSlowServer) hooks_.switchAfterSlowServer(*this);
                        }}) {}

bool SlowServerWatch::mayChangeServer() const {
  return session_.hasToken() && serverConfig_.fields().registry.size() >= 2 &&
         !serverConfig_.fields().busy;
}

void SlowServerWatch::noteSlowServer() {
  if (!mayChangeServer()) return;
  watchdog_.start();
}

void SlowServerWatch::showSlowServerOffer() {
  if (!mayChangeServer()) return;
  const auto now = clock_.now();
  // After an offer at 0 s, one at 59 s is dropped and one at 60 s shown. Dropped offers do not
  // extend the pause.
  if (lastNotice_ && now - *lastNotice_ < kOfferPause) return;
  lastNotice_ = now;
  if (hooks_.presentOffer) hooks_.presentOffer();
}

}  // namespace core
