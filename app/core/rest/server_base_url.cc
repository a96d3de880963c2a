/*
 * Keeps the chosen server address and the set it must come from in one process-wide instance. The
 * trusted set has to be filled before setServerBaseUrl can succeed; until a choice is made,
 * callers get the build's default.
 */
#include "core/rest/server_base_url.h"

#include <set>

#include "core/build_config.h"
#include "core/server_address.h"

namespace core {
namespace {

struct ServerAddresses {
  std::optional<std::string> current;
  std::set<std::string> trusted;
};

ServerAddresses& addresses() {
  static ServerAddresses instance;
  return instance;
}

}  // namespace

const std::optional<std::string>& serverBaseUrl() { return addresses().current; }

std::string currentServerBaseUrl() {
  return serverBaseUrl().value_or(std::string(defaultServerBaseUrl()));
}

void setTrustedServerAddresses(const std::vector<std::string>& list) {
  std::set<std::string> trusted;
  for (const auto& address : list) {
    auto normal = normalizeServerBaseUrl(address);
    if (isHttpsRootAddress(normal)) trusted.insert(std::move(normal));
  }
  // The old set is replaced whole. The current address stays, even when the new set no longer
  // holds it.
  addresses().trusted = std::move(trusted);
}

void forgetServerAddresses() { addresses() = {}; }

bool setServerBaseUrl(std::string_view address) {
  auto normal = normalizeServerBaseUrl(address);
  // Both sides are normalised, so another spelling of a trusted address still matches.
  if (!addresses().trusted.contains(normal)) return false;
  addresses().current = std::move(normal);
  return true;
}

}  // namespace core
