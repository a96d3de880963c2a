#pragma once
// The platform administrators' list of accounts: the typed user record read from the unpaged
// answer (on a worker, the rows kept in the server's order), the list's query, the 300 ms search
// on the run's clock, the filters, and the four account actions. Loads are counted: when typing,
// filters, refreshes and the authenticator reset overlap, only the newest answer is applied, and
// none for a session that has gone. An action replaces only the rows of its own account. The
// accounts stay in memory: nothing here logs or stores them. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "admin/users/search_pause.h"
#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/text_row.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace admin {

// The most accounts kept of one answer, whatever the server sends.
inline constexpr std::size_t kMaxAdminUsers = 50'000;
// The longest e-mail shown or sent to a dialog.
inline constexpr std::size_t kMaxUserEmailBytes = 320;

struct PlatformUser {
  std::optional<std::int64_t> id;  // only a whole JSON number; none: no action applies
  std::string email;
  bool active = false;
  bool admin = false;
  bool subadmin = false;
  int vipLevel = 0;  // 0, 1 or 2
  std::optional<std::string> expiredOn;
  bool approvalPending = false;
  bool totpEnabled = false;
  bool telegramSubscribed = false;
  std::string riskLevel = "NONE";  // upper-cased
  std::string riskScore = "0";     // as the server wrote it
  bool operator==(const PlatformUser&) const = default;
};

PlatformUser readPlatformUser(const nlohmann::json& item);
// The object elements of a list answer, in order (others show nothing); a body that is not a
// list is a failure.
platform::Result<std::vector<PlatformUser>> readPlatformUsers(const nlohmann::json& body);

struct UserFilters {
  std::string role = "all";           // "all", "admin", "subadmin", "user"
  std::string participation = "all";  // "all", "vip", "free", "standard"
  std::string accountStatus = "all";  // "all", "active", "inactive", "pending"
  bool operator==(const UserFilters&) const = default;
};
enum class UserFilter { Role, Participation, AccountStatus };

// `search` (trimmed, when not empty), then each filter that is not "all", in that order.
core::QueryList adminUsersQuery(std::string_view search, const UserFilters& filters);
bool hasActiveUserFilters(std::string_view search, const UserFilters& filters);
std::string trimmedText(std::string_view text);

// "2026-03-04 05:06 UTC" of an ISO 8601 date-time: a zoned one in UTC, one without a zone read
// as UTC; text that does not parse as received.
std::string formatExpiryUtc(std::string_view text);

enum class UserAction { SubAdmin, Vip, ResetTotp, Active };
// The request that flips `user`'s state (grant or remove, activate or deactivate); none without
// a whole-number id.
std::optional<core::ApiRequest> userActionRequest(UserAction action, const PlatformUser& user);

class UsersAdminState {
 public:
  struct Hooks {
    // What failed (its text) and why; never for an answer dropped with its session.
    std::function<void(const texts::TextRow& what, const platform::Failure&)> failed{};
    std::function<void(const texts::TextRow&)> told{};
  };

  // Busy from the start; `search` is trimmed and loaded once at `start()`.
  UsersAdminState(core::SessionApi api, platform::Clock& clock, std::string search, Hooks hooks);
  ~UsersAdminState();
  UsersAdminState(const UsersAdminState&) = delete;
  UsersAdminState& operator=(const UsersAdminState&) = delete;

  void start() { load(); }
  // The list again with the current search and filters; without a session only the busy flag
  // ends. `then` once this load (or one that overtook it) has ended.
  void load(std::function<void()> then = {});
  // A change of the search field: the list follows 300 ms after the last one.
  void setSearch(std::string text);
  // The field's search key: at once.
  void submitSearch();
  void applyFilter(UserFilter which, std::string value);
  void clearFilters();
  // After the administrator said yes: nothing without a session or a whole-number id.
  void act(UserAction action, const PlatformUser& user);

  // The list an answer brought, read on a worker: it replaces the one shown.
  void apply(std::vector<PlatformUser> users);

  const std::vector<PlatformUser>& users() const { return users_; }
  // Bumped whenever the list is replaced, so a view knows when to rebuild its rows.
  std::uint64_t listVersion() const { return listVersion_; }
  bool busy() const { return busy_; }
  const std::string& search() const { return search_.text(); }
  const UserFilters& filters() const { return filters_; }
  bool hasActiveFilters() const { return hasActiveUserFilters(search_.text(), filters_); }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void replaceRows(std::int64_t id, const PlatformUser& answer);
  void fail(const texts::TextRow& what, const platform::Failure& failure);

  Hooks hooks_;
  SearchPause search_;
  UserFilters filters_;
  std::vector<PlatformUser> users_;
  std::uint64_t listVersion_ = 0;
  bool busy_ = true;
  common::ChangeNotifier changed_;
  cards::CardStatus status_;
  cards::LoadCycle list_;
  cards::CardLoad actions_;
};

}  // namespace admin
