/*
 * Holds the client's server state and forwards each server action to the matching function in
 * Operations, passing itself along so that the function can read and change that state. A missing
 * operation is answered with false before the call returns.
 */
#include "core/server/server_config.h"

namespace core {

ServerConfig::ServerConfig(Operations operations) : operations_(std::move(operations)) {}

void ServerConfig::update(const std::function<void(Fields&)>& change) {
  // The change is complete before the listeners run, so they read the new fields. Several
  // assignments in one change give a single notification.
  change(fields_);
  notifier_.notify();
}

void ServerConfig::recheckServer(const Token& token, std::function<void(bool)> done) {
  if (!operations_.recheckServer) {
    done(false);
    return;
  }
  operations_.recheckServer(*this, token, std::move(done));
}

void ServerConfig::isCurrentServerHealthy(std::function<void(bool)> done) {
  if (!operations_.isCurrentServerHealthy) {
    done(false);
    return;
  }
  operations_.isCurrentServerHealthy(*this, std::move(done));
}

void ServerConfig::selectServerRegion(const std::string& choice, const Token& token,
                                      std::function<void(bool)> done) {
  if (!operations_.selectServerRegion) {
    done(false);
    return;
  }
  operations_.selectServerRegion(*this, choice, token, std::move(done));
}

void ServerConfig::switchToAnotherServer(const Token& token, std::function<void(bool)> done) {
  if (!operations_.switchToAnotherServer) {
    done(false);
    return;
  }
  operations_.switchToAnotherServer(*this, token, std::move(done));
}

}  // namespace core
