#pragma once
// Decoding large JSON answers off the main thread: a worker parses the text and turns it into
// plain values with the caller's converter; the result comes back on the main loop.
//
// Call from the main thread. `convert` runs on a worker: it must capture only plain values
// (nothing the main thread owns) and may throw; a throw becomes a Failure. `done` runs on the
// main loop. The decode cannot be called off: an owner that may be gone by then captures a
// std::weak_ptr (or a request number) in `done` and drops the result, as every loader does.
// Answers of several decodes may arrive in any order.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/failure.h"
#include "platform/net/http_body_text.h"

namespace platform {

// Objects and arrays nested deeper than this are refused: copying, printing or comparing such a
// value recurses once per level.
inline constexpr std::size_t kMaxJsonDepth = 128;

// The one way JSON from outside (answers, stored preferences) is read, on the calling thread.
// Bad or too deeply nested JSON is a Failure saying where the text went wrong (never quoting it,
// as answers may hold secrets).
Result<nlohmann::json> parseJson(std::string_view text);
// The same, keeping the members in the order the text gives them.
Result<nlohmann::ordered_json> parseOrderedJson(std::string_view text);

namespace detail {
// Runs `work` on a worker thread, then `deliver` on the caller's main loop.
void runOnWorker(std::function<void()> work, std::function<void()> deliver);
// Failure for a converter that threw.
Failure converterThrew(const char* what);
}  // namespace detail

// Frees a large value on a worker: a tree of a few megabytes takes the main loop longer to free
// than a frame lasts. Small values are freed at once.
void releaseOffMainThread(nlohmann::json value);

// A value shared by a card and its views, freed by releaseOffMainThread wherever its last holder
// lets go of it.
std::shared_ptr<const nlohmann::json> shareReleasedOffMainThread(nlohmann::json value);

namespace detail {

// The worker's half of a decode: the text made from `body` by `read` (the body itself when there
// is none), parsed and converted; `done` gets the outcome on the main loop.
template <typename T>
void decodeOnWorker(std::string body, std::function<Result<std::string>(std::string&&)> read,
                    std::function<Result<T>(nlohmann::json&&)> convert,
                    std::function<void(Result<T>)> done) {
  // Written by the worker before the hand-off, read by the main thread after it.
  auto slot = std::make_shared<std::optional<Result<T>>>();
  runOnWorker(
      [slot, body = std::move(body), read = std::move(read),
       convert = std::move(convert)]() mutable {
        // Worker thread. Nothing may escape it, not even an allocation failure.
        try {
          std::string text;
          if (read) {
            auto decoded = read(std::move(body));
            std::string().swap(body);
            if (!decoded) {
              slot->emplace(std::unexpected(std::move(decoded.error())));
              return;
            }
            text = std::move(*decoded);
          } else {
            text = std::move(body);
          }
          auto parsed = parseJson(text);
          std::string().swap(text);  // no longer needed: free it before converting
          if (parsed)
            slot->emplace(convert(std::move(*parsed)));
          else
            slot->emplace(std::unexpected(std::move(parsed.error())));
        } catch (const std::exception& e) {
          slot->emplace(std::unexpected(converterThrew(e.what())));
        } catch (...) {
          slot->emplace(std::unexpected(converterThrew(nullptr)));
        }
      },
      [slot, done = std::move(done)] {
        // Main thread.
        if (done) done(std::move(**slot));
      });
}

}  // namespace detail

// `convert` is handed the parsed tree to take apart (it may move out of it); what is left of the
// tree is freed on the worker.
template <typename T>
void decodeJsonAsync(std::string text, std::function<Result<T>(nlohmann::json&&)> convert,
                     std::function<void(Result<T>)> done) {
  detail::decodeOnWorker<T>(std::move(text), nullptr, std::move(convert), std::move(done));
}

// As decodeJsonAsync for an HTTP answer's raw body: its text is read by the charset of
// `contentType` (decodeBodyText) on the worker too, so the main loop never walks or copies it.
template <typename T>
void decodeJsonBodyAsync(std::optional<std::string> contentType, std::string body,
                         std::function<Result<T>(nlohmann::json&&)> convert,
                         std::function<void(Result<T>)> done) {
  detail::decodeOnWorker<T>(
      std::move(body),
      [contentType = std::move(contentType)](std::string&& raw) {
        return decodeBodyText(contentType, raw);
      },
      std::move(convert), std::move(done));
}

// `convert` takes an already parsed `value` apart on a worker (a card's rows from its answer);
// `done` gets the outcome on the main loop. What is left of the tree is freed on the worker.
template <typename T>
void convertJsonAsync(nlohmann::json value, std::function<Result<T>(nlohmann::json&&)> convert,
                      std::function<void(Result<T>)> done) {
  auto slot = std::make_shared<std::optional<Result<T>>>();
  detail::runOnWorker(
      [slot, value = std::move(value), convert = std::move(convert)]() mutable {
        // Worker thread. Nothing may escape it.
        try {
          slot->emplace(convert(std::move(value)));
          nlohmann::json().swap(value);
        } catch (const std::exception& e) {
          slot->emplace(std::unexpected(detail::converterThrew(e.what())));
        } catch (...) {
          slot->emplace(std::unexpected(detail::converterThrew(nullptr)));
        }
      },
      [slot, done = std::move(done)] {
        if (done) done(std::move(**slot));
      });
}

}  // namespace platform
