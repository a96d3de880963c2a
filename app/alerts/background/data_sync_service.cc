/*
 * Drives the three checks from one worker loop, first through a visibility handshake and then by
 * timer and messages. start registers the handlers and asks the screens; their answer, or the end
 * of the waiting, leads to handshakeOver, which runs the first cycle and then sets the timer. A
 * cycle chains announcements, prices and divergences by callbacks, with busy_ keeping a second one
 * out and foreground_ read again between steps. Callbacks hold a bare `this`, so the service must
 * outlive them.
 */
#include "alerts/background/data_sync_service.h"

#include <glib.h>

#include <utility>

#include "common/debug_log.h"
#include "common/time/jitter.h"
#include "platform/run_later.h"

namespace alerts::background {

// The checks are built from the member connections_, as the parameter has been moved from; this
// relies on connections_ being declared before them.
DataSyncNotificationService::DataSyncNotificationService(platform::ServiceHandle& handle,
                                                         DataSyncConnections connections,
                                                         std::function<double()> random)
    : handle_(handle),
      connections_(std::move(connections)),
      period_(std::chrono::round<std::chrono::milliseconds>(
          common::jitterDuration(kDataSyncPeriod, random ? random() : g_random_double()))),
      announcements_(connections_),
      prices_(connections_),
      divergences_(connections_) {}

void DataSyncNotificationService::start(std::function<void()> started) {
  started_ = std::move(started);
  // Set before the handlers and the first question, so that an answer arriving at once can end the
  // handshake.
  handshaking_ = true;
  handle_.on("updateSession", [this](const platform::ServiceArgs&) { runCycle(); });
  handle_.on("syncNow", [this](const platform::ServiceArgs&) { runCycle(); });
  handle_.on("appVisibility", [this](const platform::ServiceArgs& args) { visibility(args); });
  handle_.on("stopService", [this](const platform::ServiceArgs&) { stop(); });
  ask(1);
}

// Without an answer the questions go out at 0, 0.5, 1 and 1.5 s and the handshake ends at 2 s,
// with foreground_ still false: silent screens count as not in front.
void DataSyncNotificationService::ask(int attempt) {
  handle_.send("askVisibility");
  if (visibilityAnswered_ || attempt == kVisibilityAsks) {
    // An answer that came during the send has already ended the handshake; this return keeps a
    // needless wait from being set.
    if (visibilityAnswered_) return handshakeOver();
    visibilityWait_ = connections_.clock->after(kVisibilityWait, [this] { handshakeOver(); });
    return;
  }
  visibilityWait_ =
      connections_.clock->after(kVisibilityWait, [this, attempt] { ask(attempt + 1); });
}

void DataSyncNotificationService::handshakeOver() {
  // Both an answer and the last wait can lead here; the exchange lets only the first through.
  if (!std::exchange(handshaking_, false)) return;
  visibilityWait_.cancel();
  auto started = std::exchange(started_, nullptr);
  ready_ = true;
  runCycle([this, started = std::move(started)] {
    // Set after the first cycle, so the period counts from its end.
    if (!stopped_) cycleTimer_ = connections_.clock->every(period_, [this] { runCycle(); });
    if (started) started();
  });
}

void DataSyncNotificationService::visibility(const platform::ServiceArgs& args) {
  const bool wasForeground = foreground_;
  const auto* value =
      args && args->is_object() && args->contains("foreground") ? &args->at("foreground") : nullptr;
  // A missing or non-boolean value counts as not in front.
  foreground_ = value && value->is_boolean() && value->get<bool>();
  visibilityAnswered_ = true;
  if (handshaking_) handshakeOver();
  if (wasForeground && !foreground_) {
    // Both lists are loaded again for the first cycle away from the screens.
    prices_.state().lastLoad.reset();
    divergences_.state().lastLoad.reset();
    runCycle();
  }
}

void DataSyncNotificationService::endCycle(std::function<void()>& done) {
  // Cleared before the callback runs, so that it may start a new cycle.
  busy_ = false;
  if (auto then = std::exchange(done, nullptr)) then();
}

void DataSyncNotificationService::runCycle(std::function<void()> done) {
  // A dropped cycle still calls `done`, so no caller waits for ever.
  if (!ready_ || busy_ || stopped_) {
    if (done) done();
    return;
  }
  busy_ = true;
  announcements_.run(!foreground_,
                     [this, done = std::move(done)](platform::Result<bool> stop) mutable {
                       // A failed poll ends this cycle before the price checks; the timer brings
                       // the next one.
                       if (!stop) {
                         common::logDebug("Data-sync check failed: " + stop.error().message);
                         return endCycle(done);
                       }
                       if (*stop) {
                         this->stop();
                         return endCycle(done);
                       }
                       if (foreground_) return endCycle(done);
                       prices_.run([this, done = std::move(done)](bool stop) mutable {
                         if (stop) this->stop();
                         // The screens may have come to the front, or the service stopped, while
                         // the prices were fetched.
                         if (stopped_ || foreground_) return endCycle(done);
                         divergences_.run([this, done = std::move(done)](bool stop) mutable {
                           if (stop) this->stop();
                           endCycle(done);
                         });
                       });
                     });
}

void DataSyncNotificationService::stop() {
  if (stopped_) return;
  stopped_ = true;
  cycleTimer_.cancel();
  handle_.stopSelf();
}

std::shared_ptr<DataSyncNotificationService> dataSyncNotificationServiceOnStart(
    platform::ServiceHandle& handle, DataSyncConnections connections,
    std::function<void()> started) {
  auto service = std::make_shared<DataSyncNotificationService>(handle, std::move(connections));
  service->start(std::move(started));
  return service;
}

void runDataSyncChecksOnce(DataSyncConnections connections, std::function<void(bool)> done) {
  struct Run {
    AnnouncementsPoll announcements;
    BackgroundPriceCheck prices;
    BackgroundRsiCheck divergences;
  };
  auto run =
      std::make_shared<Run>(Run{AnnouncementsPoll(connections), BackgroundPriceCheck(connections),
                                BackgroundRsiCheck(connections)});
  // Unlike in a service cycle, a failed poll is only logged and the other checks still run. The
  // captured `run` keeps all three alive between callbacks.
  run->announcements.run(true, [run, done = std::move(done)](platform::Result<bool> polled) {
    if (!polled) common::logDebug("Data-sync check failed: " + polled.error().message);
    run->prices.run([run, done](bool) {
      run->divergences.run([run, done](bool) {
        // The last step is still inside `run`: it goes on a later turn.
        platform::runLater([run] {});
        done(true);
      });
    });
  });
}

}  // namespace alerts::background
