#pragma once
// The rules for server addresses: the normal form, the https-root test every trusted address
// passes, and the start-up check of the compiled-in address.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Surrounding blanks and every trailing "/" removed; case, port and path stay.
std::string normalizeServerBaseUrl(std::string_view address);

// An https URI with a host and no user information, path, query or fragment.
bool isHttpsRootAddress(std::string_view address);

// None when the address may serve as the build's server, else why not (naming BASE_URL).
std::optional<std::string> validateServerAddress(std::string_view address);

// The one error that shows the configuration error screen instead of the application.
struct ConfigurationError {
  std::string message;
};

// Validates the build's server address (the compiled-in one unless a test gives another).
std::expected<void, ConfigurationError> checkBuildServerAddress(std::string_view address);

}  // namespace core
