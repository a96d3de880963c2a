#include "chart/header/smc_access.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/run_later.h"

namespace chart {
namespace {

using Done = std::function<void(bool)>;

struct Entry {
  std::optional<bool> available;
  std::vector<std::weak_ptr<Done>> waiters;
};

std::map<std::string, std::shared_ptr<Entry>>& entries() {
  static std::map<std::string, std::shared_ptr<Entry>> bySession;
  return bySession;
}

}  // namespace

SmcAccessCall fetchSmcAccess(const core::SessionApi& api, Done done) {
  auto waiter = std::make_shared<Done>(std::move(done));
  const std::string key = api.sessionKey();
  if (const auto at = entries().find(key); at != entries().end()) {
    if (at->second->available) {
      platform::runLater([weak = std::weak_ptr<Done>(waiter), available = *at->second->available] {
        if (auto w = weak.lock()) (*w)(available);
      });
    } else {
      at->second->waiters.push_back(waiter);
    }
    return SmcAccessCall(waiter);
  }
  auto entry = std::make_shared<Entry>();
  entry->waiters.push_back(waiter);
  entries()[key] = entry;
  core::ApiRequest request;
  request.path = "/dashboard/smc/access";
  request.statusRule = core::StatusRule::Only200;
  auto call = api.call(std::move(request), [entry, key](platform::Result<nlohmann::json> answer) {
    const bool available = answer && answer->value("available", nlohmann::json()) == true;
    if (answer) {
      entry->available = available;
    } else if (const auto at = entries().find(key); at != entries().end() && at->second == entry) {
      entries().erase(at);
    }
    for (const auto& weak : std::exchange(entry->waiters, {})) {
      if (auto w = weak.lock()) (*w)(available);
    }
  });
  call.detach();
  return SmcAccessCall(waiter);
}

void forgetSmcAccess() { entries().clear(); }

}  // namespace chart
