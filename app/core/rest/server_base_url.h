#pragma once
// The process-wide current server address and the set of addresses it may take. Every REST
// caller builds its request address from currentServerBaseUrl(). Main-loop thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// None until the server choice sets it; never reset to none afterwards.
const std::optional<std::string>& serverBaseUrl();
// serverBaseUrl(), else the build's defaultServerBaseUrl().
std::string currentServerBaseUrl();

// Replaces the trusted set by the normalised https-root addresses of the list (the region
// registry's, each time it is loaded).
void setTrustedServerAddresses(const std::vector<std::string>& addresses);
// Takes the normalised address only when it is trusted; false leaves the current one.
bool setServerBaseUrl(std::string_view address);
// Forgets the choice and the trusted set (for tests of the state before the choice).
void forgetServerAddresses();

}  // namespace core
