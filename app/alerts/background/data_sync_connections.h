#pragma once
// What the data-sync service stands on inside its worker: the clock, its own HTTP client, the
// secure key store and the preference store as the worker reaches them, and what shows a
// notification. The host makes them for the worker; tests hand in their own.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/net/http_client.h"

namespace alerts {
struct AlertNotice;
}

namespace alerts::background {

// The secure key store, shared with the screens.
class DataSyncKeyStore {
 public:
  virtual ~DataSyncKeyStore() = default;
  virtual platform::Result<std::optional<std::string>> read(const std::string& key) = 0;
  virtual platform::Result<void> remove(const std::string& key) = 0;
};

// The key-value preference store, shared with the screens.
class DataSyncPreferences {
 public:
  virtual ~DataSyncPreferences() = default;
  // Takes in what the screens wrote since the last reading.
  virtual platform::Result<void> reload() = 0;
  virtual std::optional<nlohmann::json> get(std::string_view key) const = 0;
  virtual platform::Result<void> set(const std::string& key, nlohmann::json value) = 0;
};

// Shows one notice; `sound` says whether the notification may sound.
class BackgroundNotifier {
 public:
  virtual ~BackgroundNotifier() = default;
  virtual void show(const AlertNotice& notice, bool sound) = 0;
};

struct DataSyncConnections {
  std::shared_ptr<platform::Clock> clock;
  std::shared_ptr<platform::HttpClient> http;
  std::shared_ptr<DataSyncKeyStore> keyStore;
  std::shared_ptr<DataSyncPreferences> preferences;
  std::shared_ptr<BackgroundNotifier> notifier;
  std::string appName;  // the title of an application alert's notification
};

}  // namespace alerts::background
