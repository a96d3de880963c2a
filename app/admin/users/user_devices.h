#pragma once
// The platform's device installations as the User Devices page shows them: a page of 50 rows
// with the summary's counts and chips, read on a worker from the answer; the query with its
// search and three filters; the 300 ms search on the run's clock. Loads are counted: when typing,
// filters, pages and refreshes overlap, only the newest answer is applied, and none for a session
// that has gone. The installations stay in memory: nothing here logs or stores them. Main-loop
// thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "admin/paging.h"
#include "admin/users/search_pause.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace admin {

inline constexpr int kDevicePageSize = kAdminPageSize;
// The most rows and chips kept of one answer, whatever the server sends.
inline constexpr std::size_t kMaxDeviceRows = 200;
inline constexpr std::size_t kMaxDeviceChips = 24;

struct DeviceCount {
  std::string value;
  std::string count;  // as the server wrote it
  bool operator==(const DeviceCount&) const = default;
};

struct DeviceSummary {
  std::string total = "0", new24h = "0", new7d = "0";
  // Largest counts first, at most kMaxDeviceChips.
  std::vector<DeviceCount> byPlatform, byAppVersion;
};

struct DeviceRow {
  bool shown = false;  // an element that is no object is an empty entry
  std::string title;
  std::vector<std::string> lines;  // app version, first and last seen, linked accounts and users
  std::string reference;
};

struct DevicePage {
  std::optional<DeviceSummary> summary;
  std::vector<DeviceRow> rows;
  std::int64_t total = 0;
  std::int64_t page = 1;
};

DeviceRow deviceRowOf(texts::Language language, const nlohmann::json& item);
// `summary`, `data`, `total` and `page` (the requested page when absent); a body that is no
// object fails.
platform::Result<DevicePage> readDevicePage(texts::Language language, const nlohmann::json& body,
                                            std::int64_t requestedPage);

struct DeviceFilters {
  std::optional<std::string> platform{};
  std::optional<std::string> appVersion{};
  std::optional<std::string> recency{};  // "24h" or "7d"
  bool operator==(const DeviceFilters&) const = default;
};

// page, page_size, timezone, then the trimmed search and each filter that is set, in that order.
core::QueryList deviceInstallationsQuery(std::int64_t page, std::string_view timeZone,
                                         std::string_view search, const DeviceFilters& filters);

class UserDevicesState {
 public:
  struct Hooks {
    // A load failed (never one dropped with its session).
    std::function<void(const platform::Failure&)> failed{};
  };

  UserDevicesState(core::SessionApi api, platform::Clock& clock, texts::Language language,
                   Hooks hooks);
  ~UserDevicesState();
  UserDevicesState(const UserDevicesState&) = delete;
  UserDevicesState& operator=(const UserDevicesState&) = delete;

  void start() { load(1); }
  // That page (none: the one shown) with the current search and filters; without a session
  // nothing is asked.
  void load(std::optional<std::int64_t> page = std::nullopt);
  // A change of the search field: page 1 follows 300 ms after the last one.
  void setSearch(std::string text);
  // "Total Installations": search and every filter gone, one request for page 1.
  void clearFilters();
  void toggleRecency(const std::string& value);
  void choosePlatform(std::optional<std::string> value);
  void chooseAppVersion(std::optional<std::string> value);

  const std::optional<DeviceSummary>& summary() const { return shown_.summary; }
  const std::vector<DeviceRow>& rows() const { return shown_.rows; }
  std::int64_t total() const { return shown_.total; }
  std::int64_t page() const { return shown_.page; }
  bool busy() const { return busy_; }
  // Bumped whenever an answer replaces the page, so a view knows when to rebuild.
  std::uint64_t pageVersion() const { return pageVersion_; }
  const std::string& search() const { return search_.text(); }
  const DeviceFilters& filters() const { return filters_; }
  // What "Total Installations" marks: nothing narrows the list.
  bool unfiltered() const;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  texts::Language language_;
  Hooks hooks_;
  SearchPause search_;
  DeviceFilters filters_;
  DevicePage shown_;
  std::uint64_t pageVersion_ = 0;
  bool busy_ = true;
  common::ChangeNotifier changed_;
  cards::CardStatus status_;
  cards::LoadCycle cycle_;
};

}  // namespace admin
