#pragma once
// The company app's name and store texts per language without their widgets: the server's
// answer, the body a save sends (only the languages the last answer listed, every text
// trimmed) and the name a language falls back to. Languages are read to 16. Until a load
// succeeded nothing is saved. Main-loop thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace company {

inline constexpr std::size_t kStoreLanguageLimit = 16;

struct StoreListing {
  std::string appName, shortDescription, fullDescription;
};

struct AppStoreInfo {
  std::string appName;
  std::string defaultAppName;
  std::optional<std::string> appId;
  bool ready = false;
  std::string defaultLanguage = "en";
  std::vector<std::string> languages;
  std::map<std::string, StoreListing> listings;  // one per listed language
};

AppStoreInfo readAppStoreInfo(const nlohmann::json& body);

// What a language's empty name falls back to: the typed app name trimmed, else the default.
std::string storeNameFallback(const std::string& typedAppName, const std::string& defaultAppName);

nlohmann::ordered_json appStoreInfoBody(const std::string& appName,
                                        const std::vector<std::string>& languages,
                                        const std::map<std::string, StoreListing>& listings);

class AppStoreInfoState {
 public:
  AppStoreInfoState(core::SessionApi api, ::texts::Language language,
                    std::function<void(const std::string&)> message);
  AppStoreInfoState(const AppStoreInfoState&) = delete;
  AppStoreInfoState& operator=(const AppStoreInfoState&) = delete;

  void load();
  void save(const std::string& appName, const std::map<std::string, StoreListing>& listings);

  const AppStoreInfo& info() const { return info_; }
  bool loading() const { return loading_; }
  bool saving() const { return saving_; }
  bool loaded() const { return loaded_; }
  std::uint64_t applied() const { return applied_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void fail(const platform::Failure& failure);

  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  AppStoreInfo info_;
  bool loading_ = true, saving_ = false, loaded_ = false;
  std::uint64_t applied_ = 0;
  common::ChangeNotifier changed_;
  core::ApiCall loadCall_, saveCall_;
};

}  // namespace company
