#pragma once
// The first step of every cycle: the application alerts of the last 10 minutes, remembered as
// seen in the preference store (newest answer first, at most 250 keys), and one notification for
// each item new to this device while the screens are not in front. The first poll on a device
// notifies only items of the last two minutes.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/background/data_sync_connections.h"
#include "alerts/background/data_sync_session.h"
#include "platform/net/http_client.h"

namespace alerts::background {

inline constexpr const char* kSeenAlertKeysKey = "data_sync_seen_alert_keys_v1";
inline constexpr const char* kSeenInitializedKey = "data_sync_seen_initialized_v1";
// The seen list's size; an answer is read up to as many of its items, the newest, so no item
// read is forgotten before the next poll.
inline constexpr std::size_t kSeenAlertKeyLimit = 250;

// `alert_key` trimmed; when empty, the `id` text, ":" and the `timestamp` text.
std::string announcementKey(const nlohmann::json& item);
// Stamped at most 120 s before `now`, and not after it.
bool isRecentAnnouncement(const nlohmann::json& item, std::chrono::system_clock::time_point now);
// The message codes whose notification takes the workspace's alert-sound switch.
bool soundFollowsWorkspace(std::string_view messageCode);
// The current keys, then the earlier ones not among them, cut at the limit.
std::vector<std::string> mergedSeenKeys(const std::vector<std::string>& current,
                                        const std::vector<std::string>& earlier);

class AnnouncementsPoll {
 public:
  using Done = std::function<void(platform::Result<bool> stop)>;

  explicit AnnouncementsPoll(DataSyncConnections connections)
      : connections_(std::move(connections)) {}
  // `done` with true when the service must stop; a failure only when the key store could not be
  // read. Every other failure ends the poll quietly, storing nothing.
  void run(bool notify, Done done);

 private:
  void answered(const DataSyncSession& session, bool notify, platform::HttpResponse response,
                Done done);
  void walk(const DataSyncSession& session, bool notify, bool soundSwitch,
            std::vector<nlohmann::json> items, Done done);

  DataSyncConnections connections_;
  platform::RequestHandle request_;
};

}  // namespace alerts::background
