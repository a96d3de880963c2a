/*
 * Reads the accounts list into PlatformUser rows, builds the requests that filter or change them,
 * and keeps the state of the page showing them. load() sends the held search and filters, and
 * apply() swaps in the new list. act() goes its own way: it sends one account's change and writes
 * the answer over the matching rows, except after a TOTP reset, which loads the list again. Both
 * ways raise listVersion_ when rows change and then notify. Failures pass through fail(), which
 * leaves out cancelled ones.
 */
#include "admin/users/users_admin.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "admin/users/users_admin_texts.h"
#include "common/json_fields.h"
#include "common/time/date_time_parse.h"
#include "core/session/session_values.h"
#include "platform/json_worker.h"

namespace admin {

namespace {

namespace t = users_texts;

// Strict on purpose of display: 1, "true", null and a missing field all read as false, so a role
// or state shows only when the answer holds a real JSON true.
bool isTrue(const nlohmann::json& item, std::string_view key) {
  const auto& value = common::memberOrNull(item, key);
  return value.is_boolean() && value.get<bool>();
}

// The unsigned case must come first: is_number_integer() is true for unsigned numbers as well, and
// a value above INT64_MAX would then turn negative. Such a value gives no id, as do fractions and
// strings.
std::optional<std::int64_t> wholeId(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto id = value.get<std::uint64_t>();
    if (id > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(id);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

// The lambda takes unsigned char because std::toupper is undefined for negative values, which
// bytes above 0x7F can be in a plain char.
std::string upper(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// With a limit of 32, a two-byte character at bytes 31 and 32 is dropped whole and 31 bytes
// remain.
std::string cut(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // Back to the start of a UTF-8 character, so the cut never splits one.
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  text.resize(bytes);
  return text;
}

// A zone stands after the time: "Z", or a sign in the time part.
bool hasZone(std::string_view text) {
  // The search starts at index 8, past both hyphens of a YYYY-MM-DD date, and the sign is looked
  // for only after the separator. "2025-03-01T10:30+08:00" has a zone; "2025-03-01" has no time
  // part and so none. A text shorter than that simply finds nothing.
  const auto time = text.find_first_of("Tt ", 8);
  if (time == std::string_view::npos) return false;
  const auto rest = text.substr(time + 1);
  return rest.ends_with('Z') || rest.ends_with('z') ||
         rest.find_first_of("+-") != std::string_view::npos;
}

bool cancelled(const platform::Failure& failure) {
  return failure.kind == platform::Failure::Kind::Cancelled;
}

}  // namespace

// Text made only of blanks gives an empty string. For "  ab " the first and last kept characters
// are at 2 and 3, so two characters are copied.
std::string trimmedText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Never fails: a field that is missing or of the wrong kind leaves a plain default. A row without
// a usable id can still be shown, but userActionRequest() refuses to act on it.
PlatformUser readPlatformUser(const nlohmann::json& item) {
  PlatformUser user;
  if (!item.is_object()) return user;
  user.id = wholeId(common::memberOrNull(item, "id"));
  user.email =
      cut(common::textForm(common::memberOrNull(item, "email")).value_or(""), kMaxUserEmailBytes);
  user.active = isTrue(item, "is_active");
  user.admin = isTrue(item, "is_admin");
  user.subadmin = isTrue(item, "is_subadmin");
  user.vipLevel = core::parseVipLevel(common::memberOrNull(item, "is_vip"));
  user.expiredOn = common::textForm(common::memberOrNull(item, "expired_on"));
  // Texts from the answer are shortened before they are kept, so a single account cannot hold an
  // unbounded string.
  if (user.expiredOn) user.expiredOn = cut(std::move(*user.expiredOn), 64);
  user.approvalPending = isTrue(item, "approval_pending");
  user.totpEnabled = isTrue(item, "totp_enabled");
  user.telegramSubscribed = isTrue(item, "telegram_subscribed");
  if (auto level = common::textForm(common::memberOrNull(item, "device_risk_level")))
    user.riskLevel = upper(cut(std::move(*level), 32));
  if (auto score = common::textForm(common::memberOrNull(item, "device_risk_score")))
    user.riskScore = cut(std::move(*score), 32);
  return user;
}

// Only a body that is no array fails. Elements that are not objects are skipped and do not count
// towards kMaxAdminUsers, and the reservation is held to that limit too.
platform::Result<std::vector<PlatformUser>> readPlatformUsers(const nlohmann::json& body) {
  if (!body.is_array()) return std::unexpected(platform::Failure::plain("not a list"));
  std::vector<PlatformUser> users;
  users.reserve(std::min(body.size(), kMaxAdminUsers));
  for (const auto& item : body) {
    if (users.size() == kMaxAdminUsers) break;
    if (item.is_object()) users.push_back(readPlatformUser(item));
  }
  return users;
}

// "all" is the value for a filter that narrows nothing, so it is left out of the query instead of
// being sent.
core::QueryList adminUsersQuery(std::string_view search, const UserFilters& filters) {
  core::QueryList query;
  if (auto text = trimmedText(search); !text.empty()) query.emplace_back("search", std::move(text));
  if (filters.role != "all") query.emplace_back("role", filters.role);
  if (filters.participation != "all") query.emplace_back("participation", filters.participation);
  if (filters.accountStatus != "all") query.emplace_back("account_status", filters.accountStatus);
  return query;
}

bool hasActiveUserFilters(std::string_view search, const UserFilters& filters) {
  return !trimmedText(search).empty() || filters != UserFilters{};
}

// A text without a zone is taken as UTC: "2025-03-01" is read as "2025-03-01T00:00Z" and gives
// "2025-03-01 00:00 UTC". One with an offset is converted, so "2025-03-01T10:30+08:00" gives
// "2025-03-01 02:30 UTC". What cannot be parsed comes back as it was.
std::string formatExpiryUtc(std::string_view text) {
  const auto zoned = hasZone(text);
  std::string read(text);
  if (!zoned) read += read.find_first_of("Tt ", 8) == std::string::npos ? "T00:00Z" : "Z";
  const auto instant = common::tryParseDateTime(read);
  if (!instant) return std::string(text);
  // floor drops the seconds and rounds down before 1970 too, so the time of day taken from the
  // difference below is never negative.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(*instant);
  const auto day = std::chrono::floor<std::chrono::days>(minutes);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{minutes - day};
  char out[40];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u %02d:%02d UTC", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return out;
}

// Each switch sends the opposite of what the given row holds, so the request is only as current as
// that row. Without an id there is no request.
std::optional<core::ApiRequest> userActionRequest(UserAction action, const PlatformUser& user) {
  if (!user.id) return std::nullopt;
  core::ApiRequest request;
  request.method = "PUT";
  const auto base = "/admin/users/" + std::to_string(*user.id);
  switch (action) {
    case UserAction::SubAdmin:
      request.path = base + "/subadmin";
      request.body = nlohmann::ordered_json{{"is_subadmin", !user.subadmin}};
      break;
    case UserAction::Vip:
      request.path = base + "/vip";
      // A toggle between none and level 1: any other level, 2 for instance, goes to 0, and 0 goes
      // to 1.
      request.body = nlohmann::ordered_json{{"is_vip", user.vipLevel == 0 ? 1 : 0}};
      break;
    case UserAction::Active:
      request.path = base + "/active";
      request.body = nlohmann::ordered_json{{"is_active", !user.active}};
      break;
    case UserAction::ResetTotp:
      request.method = "POST";
      request.path = base + "/totp/reset";
      break;
  }
  return request;
}

// The starting search is trimmed and held without starting the timer, so nothing is requested
// until load() is called.
UsersAdminState::UsersAdminState(core::SessionApi api, platform::Clock& clock, std::string search,
                                 Hooks hooks)
    : hooks_(std::move(hooks)),
      search_(clock, trimmedText(search), [this] { load(); }),
      list_(
          std::move(api), status_, "users administration",
          {.changed = [this] { changed_.notify(); },
           .failed = [this](const platform::Failure& failure) { fail(t::kFetchError, failure); }}) {
}

UsersAdminState::~UsersAdminState() = default;

void UsersAdminState::fail(const texts::TextRow& what, const platform::Failure& failure) {
  if (!cancelled(failure) && hooks_.failed) hooks_.failed(what, failure);
}

// `then` runs after busy_ has fallen and observers have been told, so what it shows appears over a
// finished list.
void UsersAdminState::load(std::function<void()> then) {
  core::ApiRequest request;
  request.path = "/admin/users";
  request.repeatedQuery = adminUsersQuery(search_.text(), filters_);
  request.shape = core::BodyShape::Any;
  // Thousands of accounts make megabytes: parsed and read on a worker.
  request.decodeOffMainThread = true;
  // busy_ is raised only with a session, so the page does not look busy when there is nobody to
  // ask for.
  if (list_.signedIn()) {
    busy_ = true;
    changed_.notify();
  }
  list_.fetch<std::vector<PlatformUser>>(
      std::move(request), [](nlohmann::json&& body) { return readPlatformUsers(body); },
      [this](std::vector<PlatformUser> users) { apply(std::move(users)); });
  list_.whenNewestEnds([this, then = std::move(then)] {
    busy_ = false;
    changed_.notify();
    if (then) then();
  });
}

// After the swap `users` holds the old list. Up to 1000 rows it is freed on return; from 1001 on
// it moves into a shared_ptr, which lets the task be copied without copying the rows.
void UsersAdminState::apply(std::vector<PlatformUser> users) {
  users_.swap(users);
  ++listVersion_;
  changed_.notify();
  // The list it replaced can be thousands of accounts: let go of off the main loop.
  if (users.size() > 1000) {
    auto old = std::make_shared<std::vector<PlatformUser>>(std::move(users));
    platform::detail::runOnWorker([old = std::move(old)]() mutable { old.reset(); }, [] {});
  }
}

void UsersAdminState::setSearch(std::string text) {
  if (search_.type(std::move(text))) changed_.notify();
}

// The timer is dropped before loading, or the same text would be searched a second time when it
// ran out.
void UsersAdminState::submitSearch() {
  search_.cancel();
  load();
}

// Any value other than Role and Participation lands on the account status. Passing "all" lifts the
// chosen filter.
void UsersAdminState::applyFilter(UserFilter which, std::string value) {
  auto& slot = which == UserFilter::Role            ? filters_.role
               : which == UserFilter::Participation ? filters_.participation
                                                    : filters_.accountStatus;
  slot = std::move(value);
  load();
}

void UsersAdminState::clearFilters() {
  search_.clear();
  filters_ = {};
  load();
}

// Goes through the whole list, so every row with this id is replaced, and a row without an id
// never matches. It raises the version but leaves notifying to the caller.
void UsersAdminState::replaceRows(std::int64_t id, const PlatformUser& answer) {
  for (auto& user : users_)
    if (user.id == id) user = answer;
  ++listVersion_;
}

// The id and the direction are copied before the call, because `user` may refer to a row that a
// load replaces before the answer arrives. An inactive account sets activating to true, which
// later picks the "activated" message.
void UsersAdminState::act(UserAction action, const PlatformUser& user) {
  auto request = userActionRequest(action, user);
  if (!request || !list_.signedIn()) return;
  const auto id = *user.id;
  const bool activating = !user.active;
  // Each account's request stands alone: a second row's action does not drop the first's answer.
  actions_.keep(list_.api().call(
      std::move(*request), [this, action, id, activating](platform::Result<nlohmann::json> answer) {
        // The row was not changed ahead of the answer, so a failure has nothing to undo.
        if (!answer) return fail(t::kUpdateError, answer.error());
        // The reset's answer is not read as an account; the list is loaded again and the message
        // waits until that load has ended.
        if (action == UserAction::ResetTotp) {
          load([this] {
            if (hooks_.told) hooks_.told(t::kTotpReset);
          });
          return;
        }
        replaceRows(id, readPlatformUser(*answer));
        if (action == UserAction::Active && hooks_.told)
          hooks_.told(activating ? t::kActivated : t::kDeactivated);
        changed_.notify();
      }));
}

}  // namespace admin
