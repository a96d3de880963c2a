#pragma once
// One interface preference that the server keeps for the member under a text key
// (/users/me/ui-preferences/<key>), read and written whole. Several subsystems keep documents
// of their own there (dashboard card settings, chart tabs, drawings). Main-loop thread only;
// answers arrive on the main loop, never inside the call.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/session/session_api.h"
#include "platform/failure.h"

namespace common::preference_sync {

// "/users/me/ui-preferences/" + the key as one encoded path segment.
std::string uiPreferencePath(std::string_view key);

// GET on the session. Only 200 succeeds; the body must be a JSON object (decoded off the
// main thread) and the result is its member "value", none when the member is absent. A 404 is a
// key never written: none as well, not a failure.
[[nodiscard]] core::ApiCall getUiPreference(
    const core::SessionApi& client, std::string_view key,
    std::function<void(platform::Result<std::optional<nlohmann::json>>)> done);

// PUT {"value": value} on the session. Only 200 succeeds; the answer's body is not read.
[[nodiscard]] core::ApiCall putUiPreference(const core::SessionApi& client, std::string_view key,
                                            nlohmann::json value,
                                            std::function<void(platform::Result<void>)> done);
// The same with the keys in the order they were written (a value made off the main loop).
[[nodiscard]] core::ApiCall putOrderedUiPreference(
    const core::SessionApi& client, std::string_view key, nlohmann::ordered_json value,
    std::function<void(platform::Result<void>)> done);

// GET as getUiPreference for documents too large to read on the main loop: the answer's text
// ({"value": ...}), or none for a key never written, is handed to `read` on a worker, and what
// it makes comes back on the main loop. `read` touches only what it is given.
[[nodiscard]] core::ApiCall readUiPreferenceOffMain(
    const core::SessionApi& client, std::string_view key,
    std::function<void(std::optional<std::string>&& body)> read,
    std::function<void(platform::Result<void>)> done);

}  // namespace common::preference_sync
