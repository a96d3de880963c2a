#pragma once
// The data-sync notification service: in a background worker of its own it keeps the member
// informed while the screens are not in front. It asks the screens whether they are in front
// (four asks 0.5 s apart at most), then runs a cycle at once and every 24 to 36 s (drawn once):
// the announcements poll always, the price and RSI-divergence checks only while the screens are
// not in front. A cycle asked for while one runs is dropped. It stops itself when the session
// record is gone or the server refused the one it still holds, and on "stopService".
// It meets the screens only through the host's messages and the two stores. Worker loop only.

#include <chrono>
#include <functional>
#include <memory>

#include "alerts/background/announcements_poll.h"
#include "alerts/background/background_price_check.h"
#include "alerts/background/background_rsi_check.h"
#include "alerts/background/data_sync_connections.h"
#include "platform/background_service.h"
#include "platform/clock.h"

namespace alerts::background {

inline constexpr std::chrono::seconds kDataSyncPeriod{30};
inline constexpr std::chrono::milliseconds kVisibilityWait{500};
inline constexpr int kVisibilityAsks = 4;

class DataSyncNotificationService {
 public:
  // `random` gives r in [0, 1] for the period's spread (GLib's generator when empty).
  DataSyncNotificationService(platform::ServiceHandle& handle, DataSyncConnections connections,
                              std::function<double()> random = {});
  DataSyncNotificationService(const DataSyncNotificationService&) = delete;
  DataSyncNotificationService& operator=(const DataSyncNotificationService&) = delete;

  // Listens to the messages, agrees on the visibility, runs the first cycle and sets the timer;
  // `started` runs after that (or once the service stopped on the way).
  void start(std::function<void()> started = {});
  // Runs a cycle unless one runs, the handshake is not over or the service stopped.
  void runCycle(std::function<void()> done = {});
  void stop();

  bool foreground() const { return foreground_; }
  bool ready() const { return ready_; }
  bool busy() const { return busy_; }
  bool stopped() const { return stopped_; }
  bool timerRunning() const { return static_cast<bool>(cycleTimer_); }
  std::chrono::milliseconds period() const { return period_; }

 private:
  void ask(int attempt);
  void handshakeOver();
  void visibility(const platform::ServiceArgs& args);
  void endCycle(std::function<void()>& done);

  platform::ServiceHandle& handle_;
  DataSyncConnections connections_;
  std::chrono::milliseconds period_;
  bool foreground_ = false;
  bool ready_ = false;
  bool busy_ = false;
  bool stopped_ = false;
  bool visibilityAnswered_ = false;
  bool handshaking_ = false;
  std::function<void()> started_;  // while the handshake runs
  platform::Timer visibilityWait_;
  platform::Timer cycleTimer_;
  AnnouncementsPoll announcements_;
  BackgroundPriceCheck prices_;
  BackgroundRsiCheck divergences_;
};

// The entry point a host runs in the new worker: the service on `handle`, started. The host
// keeps what it returns for the worker's life.
std::shared_ptr<DataSyncNotificationService> dataSyncNotificationServiceOnStart(
    platform::ServiceHandle& handle, DataSyncConnections connections,
    std::function<void()> started = {});

// A one-shot background run a platform grants: each check once with fresh state, notifying;
// their answers stop nothing. `done(true)` at the end.
void runDataSyncChecksOnce(DataSyncConnections connections, std::function<void(bool)> done);

}  // namespace alerts::background
