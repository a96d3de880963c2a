/*
 * Turns each HTTP answer for a server preference into a result in which a key never written is a
 * normal outcome and not a failure. Both writes end in putOrderedUiPreference, which wraps the
 * value in a body object. The two reads differ in where the document is handled: getUiPreference
 * delivers a parsed value, while readUiPreferenceOffMain gives the text to a reader on a worker
 * and reports only success or failure. Nothing is kept between calls; the returned ApiCall is the
 * caller's handle for cancelling.
 */
#include "common/preference_sync/ui_preference_client.h"

#include <utility>

#include "core/rest/api_error.h"
#include "platform/json_worker.h"
#include "platform/net/http_body_text.h"

namespace common::preference_sync {

// Encoding the key as a single segment keeps a slash inside it from adding a level to the path.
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
                       // Only a missing member gives none. A member that is null arrives as a JSON
                       // null, so callers have to expect both forms of "no value".
                       if (value == answer->end()) {
                         done(std::optional<nlohmann::json>());
                         return;
                       }
                       // Moved out of the answer, which this callback owns, so a large document is
                       // not copied.
                       done(std::optional<nlohmann::json>(std::move(*value)));
                     });
}

core::ApiCall putUiPreference(const core::SessionApi& client, std::string_view key,
                              nlohmann::json value,
                              std::function<void(platform::Result<void>)> done) {
  // The plain json type holds its keys sorted, and the conversion keeps that order; a caller who
  // needs another order has to build the ordered value itself.
  return putOrderedUiPreference(client, key, nlohmann::ordered_json(std::move(value)),
                                std::move(done));
}

core::ApiCall putOrderedUiPreference(const core::SessionApi& client, std::string_view key,
                                     nlohmann::ordered_json value,
                                     std::function<void(platform::Result<void>)> done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["value"] = std::move(value);
  // Sent rather than called: a 200 with an empty body is a success, so the body is not parsed.
  return client.send({.method = "PUT", .path = uiPreferencePath(key), .body = std::move(body)},
                     [done = std::move(done)](platform::Result<platform::HttpResponse> response) {
                       // No response at all is passed on as it is; a response with the wrong
                       // status is turned into a failure below.
                       if (!response) {
                         done(std::unexpected(std::move(response.error())));
                         return;
                       }
                       // Other success codes, such as 201 or 204, count as failures too.
                       if (response->status != 200) {
                         done(std::unexpected(core::raiseApiError(*response)));
                         return;
                       }
                       done({});
                     });
}

core::ApiCall readUiPreferenceOffMain(const core::SessionApi& client, std::string_view key,
                                      std::function<void(std::optional<std::string>&&)> read,
                                      std::function<void(platform::Result<void>)> done) {
  // Uses send so that the body arrives as raw text and the parsing is left to `read` on the
  // worker.
  return client.send(
      {.method = "GET",
       .path = uiPreferencePath(key),
       .statusRule = core::StatusRule::Only200,
       .maxBodyBytes = core::kLargeRestBodyLimit},
      [read = std::move(read),
       done = std::move(done)](platform::Result<platform::HttpResponse> response) mutable {
        if (!response) {
          done(std::unexpected(std::move(response.error())));
          return;
        }
        if (response->status == 404) {  // never written
          // Even without a body `read` goes through the worker, so it runs on the same kind of
          // thread in both cases and is finished before `done`.
          platform::detail::runOnWorker([read] { read(std::nullopt); }, [done] { done({}); });
          return;
        }
        if (response->status != 200) {
          done(std::unexpected(core::raiseApiError(*response)));
          return;
        }
        // Shared by the two steps: the worker fills it when decoding fails, and the main loop
        // looks at it afterwards. Empty means success.
        auto failure = std::make_shared<std::optional<platform::Failure>>();
        platform::detail::runOnWorker(
            [read, failure, type = response->header("content-type"),
             body = std::move(response->body)]() mutable {
              // Worker thread: only the body and the caller's reader.
              auto text = platform::decodeBodyText(type, body);
              // Frees the raw body before the reader runs, so that a large document is not held
              // twice; clear() could keep the memory.
              std::string().swap(body);
              if (!text) {
                *failure = std::move(text.error());
                // After a decoding failure `read` is not called at all; only `done` hears of it.
                return;
              }
              read(std::move(*text));
            },
            [failure, done] {
              if (*failure)
                done(std::unexpected(std::move(**failure)));
              else
                done({});
            });
      });
}

}  // namespace common::preference_sync
