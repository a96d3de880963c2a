#pragma once
// The app's access to the secure key store plugin: text values under text keys, kept by the
// desktop's Secret Service. Every call answers later on the main loop.

#include <map>
#include <optional>
#include <string>

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

class SecureStore {
 public:
  static constexpr const char* kChannel = "vantyr/secure_storage";
  // The failure code of a call given up by cancelPending().
  static constexpr const char* kCancelled = "cancelled";

  explicit SecureStore(engine::Messenger& messenger) : messenger_(messenger) {}

  // The value under `key`, or std::nullopt when there is none.
  void read(const std::string& key, Callback<std::optional<std::string>> done);
  void write(const std::string& key, const std::string& value, Callback<void> done);
  // Removing a key that is not there succeeds.
  void remove(const std::string& key, Callback<void> done);
  // Every key of the application with its value.
  void readAll(Callback<std::map<std::string, std::string>> done);
  void containsKey(const std::string& key, Callback<bool> done);
  // Gives up every call asked for so far (each fails with kCancelled) and dismisses a keyring
  // prompt the desktop shows for one; calls after it run normally.
  void cancelPending(Callback<void> done);

 private:
  engine::Messenger& messenger_;
};

}  // namespace platform
