/*
 * Turns each store operation into one message on kChannel and hands the outcome to `done`, which
 * is moved into the call. Operations that return data go through detail::callPlugin with a decoder
 * that tests the JSON type before converting, so an unexpected answer becomes a failure; the
 * others use callPluginVoid. The object holds nothing but a reference to the messenger, which must
 * therefore outlive it.
 */
#include "platform/storage/secure_store.h"

namespace platform {

using nlohmann::json;

void SecureStore::read(const std::string& key, Callback<std::optional<std::string>> done) {
  detail::callPlugin<std::optional<std::string>>(
      messenger_, kChannel, "read", {{"key", key}}, std::move(done),
      [](const json& value) -> Result<std::optional<std::string>> {
        // Null has to be tested before the string check: it means the key has no value and is a
        // success, while the next line would report it as a failure. An empty string stays a
        // present value.
        if (value.is_null()) return std::nullopt;
        if (!value.is_string()) return detail::wrongShape();
        return value.get<std::string>();
      });
}

void SecureStore::write(const std::string& key, const std::string& value, Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "write", {{"key", key}, {"value", value}},
                         std::move(done));
}

void SecureStore::remove(const std::string& key, Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "delete", {{"key", key}}, std::move(done));
}

void SecureStore::readAll(Callback<std::map<std::string, std::string>> done) {
  detail::callPlugin<std::map<std::string, std::string>>(
      messenger_, kChannel, "readAll", json::object(), std::move(done),
      [](const json& value) -> Result<std::map<std::string, std::string>> {
        if (!value.is_object()) return detail::wrongShape();
        std::map<std::string, std::string> entries;
        for (const auto& [key, entry] : value.items()) {
          // One entry that is not a string fails the whole answer, and the entries gathered so far
          // are dropped, so the caller gets a complete map or a failure.
          if (!entry.is_string()) return detail::wrongShape();
          entries.emplace(key, entry.get<std::string>());
        }
        return entries;
      });
}

void SecureStore::containsKey(const std::string& key, Callback<bool> done) {
  detail::callPlugin<bool>(messenger_, kChannel, "containsKey", {{"key", key}}, std::move(done),
                           [](const json& value) -> Result<bool> {
                             if (!value.is_boolean()) return detail::wrongShape();
                             return value.get<bool>();
                           });
}

void SecureStore::cancelPending(Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "cancel", json::object(), std::move(done));
}

}  // namespace platform
