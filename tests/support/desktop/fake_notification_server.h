#pragma once
// A stand-in desktop notification server: owns org.freedesktop.Notifications on a test bus
// through a connection of its own, records what it is asked, hands out increasing ids and emits
// the signals a real server would. Runs on the test's main loop.

#include <gio/gio.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/desktop/private_session_bus.h"

namespace support {

class FakeNotificationServer {
 public:
  struct Received {
    uint32_t id = 0;
    std::string appName;
    uint32_t replacesId = 0;
    std::string icon;
    std::string summary;
    std::string body;
    std::vector<std::string> actions;          // key, label, key, label, ...
    std::map<std::string, std::string> hints;  // name -> value as GVariant text ("true")
    int32_t timeoutMs = 0;
  };

  // Null when the bus at `busAddress` cannot be reached or someone else owns the name.
  static std::unique_ptr<FakeNotificationServer> start(const std::string& busAddress);
  ~FakeNotificationServer();

  FakeNotificationServer(const FakeNotificationServer&) = delete;
  FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

  const std::vector<Received>& received() const { return received_; }
  const std::vector<uint32_t>& closeRequests() const { return closeRequests_; }
  std::string uniqueName() const;

  // Broadcasts ActionInvoked as a server does when the user clicks.
  void invokeAction(uint32_t id, const std::string& actionKey);
  // Broadcasts NotificationClosed (1 expired, 2 dismissed, 3 closed by a call).
  void emitClosed(uint32_t id, uint32_t reason);

 private:
  explicit FakeNotificationServer(BusConnection connection);
  static void onMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                           const gchar* method, GVariant* parameters,
                           GDBusMethodInvocation* invocation, gpointer self);
  void handle(const std::string& method, GVariant* parameters, GDBusMethodInvocation* invocation);

  BusConnection connection_;
  guint registration_ = 0;
  uint32_t nextId_ = 1;
  std::vector<Received> received_;
  std::vector<uint32_t> closeRequests_;
};

}  // namespace support
