#include "common/preference_sync/ui_preference_client.h"

#include <utility>

#include "core/rest/api_error.h"

namespace common::preference_sync {

std::string uiPreferencePath(std::string_view key) {
  return "/users/me/ui-preferences/" + core::encodePathSegment(key);
}

core::ApiCall getUiPreference(
    const core::SessionApi& client, std::string_view key,
    std::function<void(platform::Result<std::optional<nlohmann::json>>)> done) {
  return client.call({.method = "GET",
                      .path = uiPreferencePath(key),
                      .statusRule = core::StatusRule::Only200,
                      .shape = core::BodyShape::Object,
                      .decodeOffMainThread = true},  // preference documents (drawings) grow large
                     [done = std::move(done)](platform::Result<nlohmann::json> answer) {
                       // 404: a key never written has no value on the server; no failure.
                       if (!answer && answer.error().status == 404) {
                         done(std::optional<nlohmann::json>());
                         return;
                       }
                       if (!answer) {
                         done(std::unexpected(std::move(answer.error())));
                         return;
                       }
                       auto value = answer->find("value");
                       if (value == answer->end()) {
                         done(std::optional<nlohmann::json>());
                         return;
                       }
                       done(std::optional<nlohmann::json>(std::move(*value)));
                     });
}

core::ApiCall putUiPreference(const core::SessionApi& client, std::string_view key,
                              nlohmann::json value,
                              std::function<void(platform::Result<void>)> done) {
  // Sent rather than called: a 200 with an empty body is a success, so the body is not parsed.
  return client.send({.method = "PUT",
                      .path = uiPreferencePath(key),
                      .body = nlohmann::json{{"value", std::move(value)}}},
                     [done = std::move(done)](platform::Result<platform::HttpResponse> response) {
                       if (!response) {
                         done(std::unexpected(std::move(response.error())));
                         return;
                       }
                       if (response->status != 200) {
                         done(std::unexpected(core::raiseApiError(*response)));
                         return;
                       }
                       done({});
                     });
}

}  // namespace common::preference_sync
