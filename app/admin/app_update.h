#pragma once
// Whether the running build should be offered a newer one. The service keeps one latest release
// per platform and channel (GET /app-releases/latest); the checker reads it, compares builds,
// honours a skipped build and yields an offer or none. Store builds ask their store over the
// message channel "app/store_update" instead; a Linux build never has a store checker, so it
// always asks the service. Main-loop thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace engine {
class Messenger;
}

namespace platform {
class PreferenceStore;
}

namespace admin {

inline constexpr std::string_view kLastUpdateCheckKey = "app_update_last_check_v1";
inline constexpr std::string_view kSkippedBuildKey = "app_update_skipped_build_v1";
inline constexpr std::string_view kSkippedStoreKey = "app_update_skipped_store_v1";
inline constexpr std::string_view kStoreUpdateChannel = "app/store_update";
inline constexpr std::string_view kReleasePath = "/app-releases/latest";

// The longest note kept per language, and the most languages kept: notes are shown whole in a
// dialog, so a release cannot make it megabytes long.
inline constexpr std::size_t kReleaseNotesLimit = 8000;
inline constexpr std::size_t kReleaseNotesLanguages = 16;
// Version names and download addresses are short; longer ones are cut.
inline constexpr std::size_t kReleaseTextLimit = 2048;

// Language name to notes, in the order the service sent them.
using ReleaseNotes = std::vector<std::pair<std::string, std::string>>;

class StoreUpdateCheck;

struct AppUpdateOffer {
  std::string installedVersion{};
  std::int64_t installedBuild = 0;
  std::string latestVersion{};  // may be empty
  std::int64_t latestBuild = 0;
  bool required = false;
  std::string downloadUrl{};  // may be empty; always empty for a store offer
  ReleaseNotes releaseNotes{};
  std::shared_ptr<StoreUpdateCheck>
      store{};  // the store that made the offer; none from the service
};

struct StoreUpdateStatus {
  bool available = false;
  std::string latestVersion;
  std::int64_t latestBuild = 0;  // the store names none
};

// A store build's way to its store.
class StoreUpdateCheck {
 public:
  virtual ~StoreUpdateCheck() = default;
  virtual void check(std::function<void(platform::Result<StoreUpdateStatus>)> done) = 0;
  // True when the store's page opened.
  virtual void openStorePage(std::function<void(bool opened)> done) = 0;
};

// The store checker over the message channel: method "check" (no arguments) answers a map with
// `available` and `latestVersion`; null is "store_unavailable"; "open" opens the store's page.
std::shared_ptr<StoreUpdateCheck> channelStoreCheck(engine::Messenger& messenger);

// The release answer's fields as the check reads them.
struct ReleaseAnswer {
  std::int64_t buildNumber = 0;
  std::int64_t minimumBuildNumber = 0;
  bool mandatory = false;
  std::string versionName;
  std::string downloadUrl;
  ReleaseNotes notes;
};

// Missing or null is 0, a fraction is cut to its whole part; text, any other type and a number
// beyond the 64-bit range are malformed.
platform::Result<std::int64_t> readBuildNumber(const nlohmann::ordered_json& value);
// Every text entry of an object, bounded; anything but an object gives none.
ReleaseNotes parseReleaseNotes(const nlohmann::ordered_json& value);
platform::Result<ReleaseAnswer> readRelease(const nlohmann::ordered_json& answer);

// The installed build's number text as a whole number; anything else is 0.
std::int64_t installedBuildNumber(std::string_view text);
// The build's channel setting trimmed and lower-cased; "website" when empty.
std::string distributionChannelOf(std::string_view setting);
// This build's channel.
std::string buildDistributionChannel();
// The store checker for a channel: none on Linux, whatever the channel names.
std::shared_ptr<StoreUpdateCheck> distributionChannelCheck(std::string_view channel);

// The notes under the locale, its language, "en", else the first sent; empty without notes.
std::string releaseNotesForLocale(const AppUpdateOffer& offer, std::string_view locale);
// The latest build in decimal; a store offer: "store:" version ":" build.
std::string updateSkipKey(const AppUpdateOffer& offer);
// The name alone below build 1, the build alone without a name, else "name (build)".
std::string formatVersionLabel(std::string_view name, std::int64_t build);
// "Skip this version": the build (or a store offer's skip key) is remembered.
void skipOfferedUpdate(platform::PreferenceStore& preferences, const AppUpdateOffer& offer);

// GET <server>/app-releases/latest?platform=linux&channel=<channel> with the build's two
// identification headers and no token. 404 is none; a 401 is a failure like any other status
// (the request holds no session to end); the body must be a JSON object. Delivered only while
// the session that asked is the same.
[[nodiscard]] core::ApiCall fetchLatestRelease(
    const core::SessionApi& api, std::string_view channel,
    std::function<void(platform::Result<std::optional<nlohmann::ordered_json>>)> done);

struct InstalledBuild {
  std::string version;
  std::string buildNumber;
};
// The running build, read once per run.
const InstalledBuild& installedBuild();

// Runs checks; the root keeps one, the settings hub another. Destroying it drops a check under
// way: its callback never runs.
class AppUpdateChecker {
 public:
  using Done = std::function<void(platform::Result<std::optional<AppUpdateOffer>>)>;
  struct Parts {
    core::SessionApi api;
    platform::PreferenceStore& preferences;
    platform::Clock& clock;
    InstalledBuild installed = installedBuild();
    std::string channel = buildDistributionChannel();
    std::shared_ptr<StoreUpdateCheck> store = distributionChannelCheck(channel);
  };

  explicit AppUpdateChecker(Parts parts);
  ~AppUpdateChecker();
  AppUpdateChecker(const AppUpdateChecker&) = delete;
  AppUpdateChecker& operator=(const AppUpdateChecker&) = delete;

  // A manual check offers a skipped build again. The last check's time is stored once the
  // service (or the store) answered.
  void decideAppUpdate(bool manual, Done done);

 private:
  void decideFromService(bool manual, std::chrono::system_clock::time_point now, Done done);
  void decideFromStore(bool manual, Done done);
  void noteCheck(std::chrono::system_clock::time_point when);

  Parts parts_;
  core::ApiCall call_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace admin
