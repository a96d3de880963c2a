#pragma once
// A background service host: runs a service in a worker of its own, apart from the screens, and
// passes named messages with optional JSON maps both ways. The service holds a ServiceHandle;
// the screens reach the host through BackgroundServiceHost. The desktop has no such host.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace platform {

// A message's arguments: a JSON object, or none.
using ServiceArgs = std::optional<nlohmann::json>;

// What a running service holds of its host. Every call and every message arrives on the
// worker's own loop.
class ServiceHandle {
 public:
  using Listener = std::function<void(const ServiceArgs& args)>;
  virtual ~ServiceHandle() = default;
  // The messages of `name` from the screens' side; a second listener replaces the first.
  virtual void on(const std::string& name, Listener listener) = 0;
  // A message to the screens' side.
  virtual void send(const std::string& name, ServiceArgs args = std::nullopt) = 0;
  // Asks the host to end this service, after the call that asks has returned; nothing is
  // delivered to it afterwards.
  virtual void stopSelf() = 0;
};

// The screens' side of a host.
class BackgroundServiceHost {
 public:
  virtual ~BackgroundServiceHost() = default;
  // Whether this platform runs background services at all.
  virtual bool available() const = 0;
  // Runs the service registered under `name` in a new worker; a failure when it cannot.
  virtual Result<void> start(const std::string& name) = 0;
  virtual bool running() const = 0;
};

// The desktop's host: not available, starts nothing.
BackgroundServiceHost& desktopServiceHost();

}  // namespace platform
