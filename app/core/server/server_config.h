#pragma once
// Which server the client talks to: the region registry, the region preference, the current
// region, the status of the last failed choice, and the periodic re-check timer. One per run,
// provided to every screen. The server choice itself (registry loads, health probes, switches)
// plugs in through Operations.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "core/server/server_region.h"
#include "platform/clock.h"

namespace core {

class ServerConfig {
 public:
  using Token = std::optional<std::string>;
  struct Operations {
    // Reloads the registry and follows changes of the current region; returns at once and
    // answers true when the registry was reloaded (and a changed region followed).
    std::function<void(ServerConfig&, const Token&, std::function<void(bool)>)> recheckServer;
    // Probes the current region; false when there is none.
    std::function<void(ServerConfig&, std::function<void(bool)>)> isCurrentServerHealthy;
    // Switches to "automatic" or a region code whose server accepts the token; true when the
    // server was switched (or confirmed) and the preference stored.
    std::function<void(ServerConfig&, const std::string& choice, const Token&,
                       std::function<void(bool)>)>
        selectServerRegion = {};
    // Tries every other healthy region in order; true on the first success.
    std::function<void(ServerConfig&, const Token&, std::function<void(bool)>)>
        switchToAnotherServer = {};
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

  // Without an operation these answer false at once.
  void recheckServer(const Token& token, std::function<void(bool)> done);
  void isCurrentServerHealthy(std::function<void(bool)> done);
  void selectServerRegion(const std::string& choice, const Token& token,
                          std::function<void(bool)> done);
  void switchToAnotherServer(const Token& token, std::function<void(bool)> done);

  // At most one re-check timer; a new one cancels the previous.
  void setRecheckTimer(platform::Timer timer) { recheckTimer_ = std::move(timer); }
  bool hasRecheckTimer() const { return static_cast<bool>(recheckTimer_); }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }
  // Expires when the configuration is gone; for answers that may arrive later.
  std::weak_ptr<void> lifetime() const { return lifetime_.watch(); }

 private:
  Operations operations_;
  Fields fields_;
  platform::Timer recheckTimer_;
  common::ChangeNotifier notifier_;
  common::LifetimeToken lifetime_;
};

}  // namespace core
