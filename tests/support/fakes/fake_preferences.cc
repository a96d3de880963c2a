/*
 * Registers one GET and one PUT responder per key on a FakeService and backs them with a single
 * shared block of values, counters and settings. The responders run on the server's thread while a
 * test calls the other methods from its own, so both sides take the block's mutex. Each responder
 * also holds a shared_ptr to the block, so the routes stay usable after this object is destroyed.
 */
#include "support/fakes/fake_preferences.h"

#include <utility>

namespace support {

using nlohmann::json;

FakePreferences::FakePreferences(FakeService& service, std::vector<std::string> keys, Mode mode) {
  shared_->mode = mode;
  for (const auto& key : keys) {
    const std::string path = "/users/me/ui-preferences/" + key;
    auto shared = shared_;
    service.route("GET", path, [shared, key](const FakeService::Request&) {
      std::lock_guard lock(shared->mutex);
      FakeService::Response answer;
      // A set failure wins over a stored value. The delay below applies to failures and 404s too,
      // but not to PUTs.
      if (shared->failure) {
        answer = FakeService::Response::json(*shared->failure, R"({"error":{"code":"down"}})");
      } else if (const auto it = shared->values.find(key); it != shared->values.end()) {
        answer = FakeService::Response::json(200, json{{"value", it->second}}.dump());
      } else {
        answer = FakeService::Response::json(404, R"({"detail":"none"})");
      }
      answer.delay = shared->delay;
      return answer;
    });
    service.route("PUT", path, [shared, key](const FakeService::Request& request) {
      std::lock_guard lock(shared->mutex);
      if (shared->failure)
        return FakeService::Response::json(*shared->failure, R"({"error":{"code":"down"}})");
      // Without exceptions a malformed body parses to a discarded value, which is not an object,
      // so it gets the 422 and is not counted.
      auto body = json::parse(request.body, nullptr, false);
      if (!body.is_object() || !body.contains("value"))
        return FakeService::Response::json(422, R"({"error":{"code":"no_value"}})");
      ++shared->puts[key];
      // A first PUT creates a null here, so even Merge stores it whole. Later, {"b":2} merged into
      // {"a":1} gives {"a":1,"b":2}; nested objects are replaced, not merged.
      auto& stored = shared->values[key];
      if (shared->mode == Mode::Merge && stored.is_object() && body["value"].is_object()) {
        for (auto& [k, v] : body["value"].items()) stored[k] = v;
      } else {
        stored = body["value"];
      }
      return FakeService::Response::json(200, "{}");
    });
  }
}

void FakePreferences::set(const std::string& key, json value) {
  std::lock_guard lock(shared_->mutex);
  shared_->values[key] = std::move(value);
}

void FakePreferences::erase(const std::string& key) {
  std::lock_guard lock(shared_->mutex);
  shared_->values.erase(key);
}

std::optional<json> FakePreferences::value(const std::string& key) const {
  std::lock_guard lock(shared_->mutex);
  const auto it = shared_->values.find(key);
  if (it == shared_->values.end()) return std::nullopt;
  return it->second;
}

int FakePreferences::puts(const std::string& key) const {
  std::lock_guard lock(shared_->mutex);
  const auto it = shared_->puts.find(key);
  return it == shared_->puts.end() ? 0 : it->second;
}

void FakePreferences::delayReads(std::chrono::milliseconds delay) {
  std::lock_guard lock(shared_->mutex);
  shared_->delay = delay;
}

void FakePreferences::failWith(std::optional<int> status) {
  std::lock_guard lock(shared_->mutex);
  shared_->failure = status;
}

}  // namespace support
