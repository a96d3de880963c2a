#pragma once
// What sign-in, registration, two-factor and company-join requests tell the server about this
// device ("device_context"): a stable installation id, the platform, the application's version
// and the operating system; and the device's time-zone name those screens send.
// Main-loop thread; the stores answer on the main loop.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/failure.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/secure_store.h"
#include "platform/time_zone_name.h"

namespace core {

inline constexpr char kInstallationIdKey[] = "registration_installation_id_v1";

// 32 to 128 characters of A-Z, a-z, 0-9, "_" and "-".
bool isValidInstallationId(std::string_view id);
// 32 bytes from getrandom(2), base64url without padding: 43 characters.
platform::Result<std::string> newInstallationId();

// The kept id (key store first, then the preference store), else a new one, written to the key
// store or, when that fails, to the preference store. Never changed once valid. The key store
// answers when it likes (a prompt may wait on the user): once `alive` has expired (the stores
// are gone) the answer is dropped and `done` never runs. A read given up by the key store's
// cancelPending() fails the call with that failure.
void getInstallationId(platform::SecureStore& secure, platform::PreferenceStore& preferences,
                       std::weak_ptr<void> alive,
                       std::function<void(platform::Result<std::string>)> done);

// Where the platform's facts come from; tests point them elsewhere.
struct DeviceInfoSources {
  std::vector<std::filesystem::path> osReleaseFiles = {"/etc/os-release", "/usr/lib/os-release"};
  std::filesystem::path lsbReleaseFile = "/etc/lsb-release";
  std::optional<std::string> appVersion;  // none: the build's
  std::optional<std::string> appBuild;
};

struct LinuxDeviceInfo {
  std::string osName;                    // os-release NAME, else "Linux"
  std::optional<std::string> osVersion;  // os-release VERSION, else the LSB release
};
LinuxDeviceInfo readLinuxDeviceInfo(const DeviceInfoSources& sources);

// The map, members in their fixed order, empty ones left out; fails only without an id.
void buildDeviceContext(platform::SecureStore& secure, platform::PreferenceStore& preferences,
                        std::weak_ptr<void> alive, const DeviceInfoSources& sources,
                        std::function<void(platform::Result<nlohmann::ordered_json>)> done);

// The device's zone name, normalised; "UTC" (and a log line) when the platform fails.
void detectDeviceTimeZone(platform::TimeZoneName& timeZones, std::function<void(std::string)> done);

}  // namespace core
