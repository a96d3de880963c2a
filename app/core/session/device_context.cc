/*
 * Facts about this device are gathered for the server in a chain of callbacks. The installation id
 * comes first, from the key store, the preferences or a fresh random value. Only then are the
 * system's release files read and the members put together. An id failure ends the chain and is
 * passed on, whereas missing system facts merely shorten the map. The time-zone lookup is
 * independent of all this.
 */
#include "core/session/device_context.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/places/time_zone_names.h"
#include "core/build_config.h"
#include "platform/secure_random.h"

namespace core {

using nlohmann::ordered_json;

namespace {

// KEY=value lines with optional quotes, as os-release(5) and lsb-release write them.
std::map<std::string, std::string> readAssignments(const std::filesystem::path& file) {
  // A file that can't be opened gives an empty map, which the caller takes as the sign to try its
  // next source.
  std::map<std::string, std::string> values;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // The first "=" splits the line, so A=b=c gives the key A and the value b=c.
    const auto equals = std::find(line.begin(), line.end(), '=');
    if (line.empty() || line[0] == '#' || equals == line.end()) continue;
    std::string value(equals + 1, line.end());
    // The size test keeps a lone quote character from matching itself as both ends. Backslash
    // escapes inside quotes stay as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // When a key occurs twice, the later line wins.
    values[std::string(line.begin(), equals)] = value;
  }
  return values;
}

}  // namespace

// Ids from either store go through this test before use. The ranges are spelled out so that the
// result doesn't depend on the locale: 31 characters fail, 32 pass.
bool isValidInstallationId(std::string_view id) {
  if (id.size() < 32 || id.size() > 128) return false;
  for (char c : id) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

platform::Result<std::string> newInstallationId() { return platform::secureRandomBase64Url(32); }

void getInstallationId(platform::SecureStore& secure, platform::PreferenceStore& preferences,
                       std::weak_ptr<void> alive,
                       std::function<void(platform::Result<std::string>)> done) {
  // The stores are captured by reference and may be gone when the answer comes, so each callback
  // tests `alive` before touching them.
  secure.read(kInstallationIdKey, [&secure, &preferences, alive, done = std::move(done)](
                                      platform::Result<std::optional<std::string>> stored) {
    if (alive.expired()) return;
    // The member stopped waiting for the key store: no new id, and no write that would ask the
    // desktop for the keyring again.
    if (!stored && stored.error().code == platform::SecureStore::kCancelled) {
      done(std::unexpected(stored.error()));
      return;
    }
    // Any other read failure counts as "nothing stored", and the search goes on in the
    // preferences.
    std::optional<std::string> id = stored ? *stored : std::nullopt;
    if (!id || !isValidInstallationId(*id))
      id = common::storedText(preferences.get(kInstallationIdKey));
    // An id found in the preferences is returned as it is, without being copied to the key store.
    if (id && isValidInstallationId(*id)) {
      done(*id);
      return;
    }
    // If no random bytes can be had, the failure is reported and nothing is written.
    auto made = newInstallationId();
    if (!made) {
      done(std::unexpected(made.error()));
      return;
    }
    // The id is copied into the callback because `made` is gone by the time the write answers.
    secure.write(kInstallationIdKey, *made,
                 [&preferences, alive, id = *made, done](platform::Result<void> written) {
                   if (alive.expired()) return;
                   // Without a usable key store the id lives in the preferences.
                   if (!written) preferences.set(kInstallationIdKey, id);
                   // Runs whether or not the key store took the id, so a failed write is not
                   // reported to the caller.
                   done(id);
                 });
  });
}

LinuxDeviceInfo readLinuxDeviceInfo(const DeviceInfoSources& sources) {
  std::map<std::string, std::string> osRelease;
  // The first file with any assignment is used alone; values from two files are never mixed.
  for (const auto& file : sources.osReleaseFiles) {
    osRelease = readAssignments(file);
    if (!osRelease.empty()) break;
  }
  LinuxDeviceInfo info;
  const auto name = osRelease.find("NAME");
  info.osName = name != osRelease.end() && !name->second.empty() ? name->second : "Linux";
  if (const auto version = osRelease.find("VERSION");
      version != osRelease.end() && !version->second.empty()) {
    info.osVersion = version->second;
  } else {
    // Read only when VERSION is absent or empty. With DISTRIB_RELEASE=22.04 the version becomes
    // "22.04"; without it, osVersion stays none.
    const auto lsb = readAssignments(sources.lsbReleaseFile);
    if (const auto release = lsb.find("DISTRIB_RELEASE");
        release != lsb.end() && !release->second.empty())
      info.osVersion = release->second;
  }
  return info;
}

void buildDeviceContext(platform::SecureStore& secure, platform::PreferenceStore& preferences,
                        std::weak_ptr<void> alive, const DeviceInfoSources& sources,
                        std::function<void(platform::Result<ordered_json>)> done) {
  // The sources are copied, since the key store may answer long after the caller's object has
  // gone.
  getInstallationId(secure, preferences, std::move(alive),
                    [sources, done = std::move(done)](platform::Result<std::string> id) {
                      if (!id) {
                        done(std::unexpected(id.error()));
                        return;
                      }
                      const auto device = readLinuxDeviceInfo(sources);
                      // ordered_json keeps insertion order, so this array fixes the order of the
                      // members sent.
                      const std::pair<const char*, std::optional<std::string>> members[] = {
                          {"installation_id", *id},
                          {"platform", "linux"},
                          {"device_type", "desktop"},
                          {"app_version", sources.appVersion.value_or(std::string(appVersion()))},
                          {"app_build", sources.appBuild.value_or(std::string(appBuildNumber()))},
                          {"os_name", device.osName},
                          {"os_version", device.osVersion},
                          {"device_model", "Linux PC"},
                      };
                      ordered_json context = ordered_json::object();
                      for (const auto& [name, value] : members)
                        if (value && !value->empty()) context[name] = *value;
                      done(std::move(context));
                    });
}

// Takes no `alive` watch, so whatever `done` refers to must still exist when the platform answers.
// A failure reaches the caller only as "UTC".
void detectDeviceTimeZone(platform::TimeZoneName& timeZones,
                          std::function<void(std::string)> done) {
  timeZones.getLocalTimezone([done = std::move(done)](platform::Result<std::string> name) {
    if (!name) {
      common::logDebug("Unable to detect device timezone: " + name.error().message);
      done("UTC");
      return;
    }
    done(common::normalizeTimeZoneName(*name));
  });
}

}  // namespace core
