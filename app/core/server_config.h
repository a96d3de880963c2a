#pragma once
// Which server the client talks to: the region registry, the region preference, the current
// region, the status of the last failed choice, and the periodic re-check timer. One per run,
// provided to every screen. The server choice itself (registry loads, health probes, switches)
// plugs in through Operations.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/observable.h"
#include "core/server_region.h"
#include "platform/clock.h"

namespace core {

class ServerConfig {
 public:
  using Token = std::optional<std::string>;
  struct Operations {
    // Reloads the registry and follows changes of the current region; returns at once.
    std::function<void(ServerConfig&, const Token&)> recheckServer;
    // Probes the current region; false when there is none.
    std::function<void(ServerConfig&, std::function<void(bool)>)> isCurrentServerHealthy;
  };

  explicit ServerConfig(Operations operations);
  ServerConfig(const ServerConfig&) = delete;
  ServerConfig& operator=(const ServerConfig&) = delete;

  struct Fields {
    std::string regionPreference = "automatic";
    std::optional<std::string> currentRegionCode;
    bool busy = false;
    std::optional<std::string> status;
    std::vector<ServerRegion> registry;
    std::map<std::string, int> latencies;  // region code to milliseconds
  };
  const Fields& fields() const { return fields_; }
  void update(const std::function<void(Fields&)>& change);

  void recheckServer(const Token& token);
  void isCurrentServerHealthy(std::function<void(bool)> done);

  // At most one re-check timer; a new one cancels the previous.
  void setRecheckTimer(platform::Timer timer) { recheckTimer_ = std::move(timer); }
  bool hasRecheckTimer() const { return static_cast<bool>(recheckTimer_); }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  Operations operations_;
  Fields fields_;
  platform::Timer recheckTimer_;
  common::ChangeNotifier notifier_;
};

}  // namespace core
