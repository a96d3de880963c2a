/*
 * Turns the answer about device installations into rows and counts ready to show, and holds the
 * state behind the page that lists them. A filter or page change ends in load(), which builds the
 * query from the held search text and filters, has readDevicePage() read the body, and swaps the
 * result into shown_ as a whole. Typing takes the longer way through search_, whose timer calls
 * load(1). Observers hear of a load twice from here, as it starts and as it ends, and busy_ tells
 * the two apart.
 */
#include "admin/users/user_devices.h"

#include <algorithm>
#include <utility>

#include "admin/users/user_devices_texts.h"
#include "admin/users/users_admin.h"
#include "common/json_fields.h"
#include "core/session/session_state.h"

namespace admin {

namespace {

namespace t = device_texts;

// The longest text kept of one field, so a hostile answer cannot make huge labels.
constexpr std::size_t kMaxFieldBytes = 200;
// Counts the array elements looked at, so those skipped for not being objects use up the limit
// too.
constexpr std::size_t kMaxLinkedUsers = 50;
// Bounded, so the pager's sums never overflow.
constexpr std::int64_t kMostPages = 1'000'000;

// With the limit of 200, a three-byte character at bytes 199 to 201 puts a continuation byte at
// index 200; the loop steps back to 199, where the character starts, and 199 bytes are kept.
std::string cut(std::string text, std::size_t bytes = kMaxFieldBytes) {
  if (text.size() <= bytes) return text;
  // Back to the start of a UTF-8 character, so the cut never splits one.
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  text.resize(bytes);
  return text;
}

// Trimmed and on one line: a break or a direction override in a field never reads as a line
// of the row's own.
std::string fieldText(const nlohmann::json& item, std::string_view key) {
  return cut(common::displayText(common::textForm(common::memberOrNull(item, key)).value_or("")));
}

// Only a JSON number counts: a string such as "12", a null or a missing field all give "0".
std::string countText(const nlohmann::json& object, std::string_view key) {
  const auto& value = common::memberOrNull(object, key);
  if (!value.is_number()) return "0";
  return cut(common::textForm(value).value_or("0"), 32);
}

// Sorts by the numeric value but keeps the text form for display, so a chip shows the count's own
// text and not a rounded double. Anything but an object gives no chips.
std::vector<DeviceCount> countsOf(const nlohmann::json& object) {
  struct Counted {
    DeviceCount shown;
    double count;
  };
  std::vector<Counted> counted;
  if (!object.is_object()) return {};
  for (const auto& [value, count] : object.items())
    counted.push_back({{cut(value), cut(common::textForm(count).value_or("0"), 32)},
                       common::asDoubleOrZero(count)});
  // Equal counts by value, so the chips keep their places from one answer to the next.
  const auto larger = [](const Counted& a, const Counted& b) {
    // For ios 5, web 5 and android 9 the order is android, ios, web.
    return a.count != b.count ? a.count > b.count : a.shown.value < b.shown.value;
  };
  const auto kept = std::min(counted.size(), kMaxDeviceChips);
  // Only the first `kept` entries end up in order; the rest are in no particular order and are
  // dropped below.
  std::partial_sort(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(kept),
                    counted.end(), larger);
  std::vector<DeviceCount> counts;
  for (std::size_t i = 0; i < kept; ++i) counts.push_back(std::move(counted[i].shown));
  return counts;
}

std::string linkedUsersText(const nlohmann::json& users) {
  std::string joined;
  if (!users.is_array()) return joined;
  std::size_t taken = 0;
  for (const auto& user : users) {
    if (taken++ == kMaxLinkedUsers) break;
    if (!user.is_object()) continue;
    auto part = fieldText(user, "email");
    if (auto name = fieldText(user, "name"); !name.empty()) part += " (" + name + ")";
    if (!joined.empty()) joined += ", ";
    joined += part;
  }
  return joined;
}

}  // namespace

// An element that is no object still returns a row, with shown left false, so it keeps its place
// in the list. In a real row each blank field reads as the "not set" words, which keeps the five
// lines present and in the same order.
DeviceRow deviceRowOf(texts::Language language, const nlohmann::json& item) {
  DeviceRow row;
  if (!item.is_object()) return row;
  row.shown = true;
  const std::string notSet(t::kNotSet.form(language));
  const auto shown = [&](std::string_view key) {
    auto text = fieldText(item, key);
    return text.empty() ? notSet : text;
  };
  row.title = trimmedText(shown("platform") + " · " + shown("device_type") + " · " +
                          shown("os_name") + " " + shown("os_version"));
  const auto line = [language](const texts::TextRow& label, const std::string& value) {
    return std::string(label.form(language)) + ": " + value;
  };
  row.lines.push_back(line(t::kAppVersion, shown("app_version")));
  row.lines.push_back(line(t::kFirstSeen, shown("first_seen_at")));
  row.lines.push_back(line(t::kLastSeen, shown("last_seen_at")));
  row.lines.push_back(line(t::kLinkedAccounts, countText(item, "linked_accounts_30d")));
  auto linked = linkedUsersText(common::memberOrNull(item, "linked_users"));
  row.lines.push_back(line(t::kLinkedUsers, linked.empty() ? notSet : linked));
  row.reference = fieldText(item, "installation_reference");
  return row;
}

// Only a body that is no object is a failure. A missing summary stays unset, a missing list leaves
// no rows, and a total that cannot be read becomes 0.
platform::Result<DevicePage> readDevicePage(texts::Language language, const nlohmann::json& body,
                                            std::int64_t requestedPage) {
  if (!body.is_object()) return std::unexpected(platform::Failure::plain("not an object"));
  DevicePage page;
  if (const auto& summary = common::memberOrNull(body, "summary"); summary.is_object()) {
    page.summary =
        DeviceSummary{.total = countText(summary, "total_installations"),
                      .new24h = countText(summary, "new_installations_24h"),
                      .new7d = countText(summary, "new_installations_7d"),
                      .byPlatform = countsOf(common::memberOrNull(summary, "by_platform")),
                      .byAppVersion = countsOf(common::memberOrNull(summary, "by_app_version"))};
  }
  if (const auto& data = common::memberOrNull(body, "data"); data.is_array())
    for (const auto& item : data) {
      if (page.rows.size() == kMaxDeviceRows) break;
      page.rows.push_back(deviceRowOf(language, item));
    }
  // With 50 rows a page the ceiling is 50,000,000, the total that fills exactly kMostPages pages;
  // a negative total becomes 0.
  page.total =
      std::clamp<std::int64_t>(common::jsonInt(common::memberOrNull(body, "total")).value_or(0), 0,
                               kMostPages * kDevicePageSize);
  page.page = std::clamp<std::int64_t>(
      common::jsonInt(common::memberOrNull(body, "page")).value_or(requestedPage), 1, kMostPages);
  return page;
}

// The page is held to 1 to kMostPages here as well, since it comes from the caller and not from an
// answer. A search of blanks alone adds no parameter, and neither does a filter holding an empty
// string.
core::QueryList deviceInstallationsQuery(std::int64_t page, std::string_view timeZone,
                                         std::string_view search, const DeviceFilters& filters) {
  core::QueryList query{{"page", std::to_string(std::clamp<std::int64_t>(page, 1, kMostPages))},
                        {"page_size", std::to_string(kDevicePageSize)},
                        {"timezone", std::string(timeZone)}};
  if (auto text = trimmedText(search); !text.empty()) query.emplace_back("search", std::move(text));
  const auto add = [&query](const char* name, const std::optional<std::string>& value) {
    if (value && !value->empty()) query.emplace_back(name, *value);
  };
  add("platform", filters.platform);
  add("app_version", filters.appVersion);
  add("new_within", filters.recency);
  return query;
}

// The callbacks capture this, which is why the class cannot be copied. cycle_ is handed status_
// and is declared after it and after changed_ and hooks_, so it is built last and destroyed first;
// keep that order in the header.
UserDevicesState::UserDevicesState(core::SessionApi api, platform::Clock& clock,
                                   texts::Language language, Hooks hooks)
    : language_(language),
      hooks_(std::move(hooks)),
      search_(clock, "", [this] { load(1); }),
      cycle_(std::move(api), status_, "user devices",
             {.changed = [this] { changed_.notify(); },
              .failed =
                  [this](const platform::Failure& failure) {
                    // A cancelled load is not an error to tell the user about, so the hook stays
                    // quiet.
                    if (failure.kind != platform::Failure::Kind::Cancelled && hooks_.failed)
                      hooks_.failed(failure);
                  }}) {}

UserDevicesState::~UserDevicesState() = default;

// Trims as the query does, so a search field holding only blanks still counts as no search.
bool UserDevicesState::unfiltered() const {
  return trimmedText(search_.text()).empty() && filters_ == DeviceFilters{};
}

void UserDevicesState::load(std::optional<std::int64_t> page) {
  // Without a session nothing is asked and the page keeps what it shows.
  if (!cycle_.signedIn()) return;
  // A refresh without a number asks for the page last applied, which is the one the answer named,
  // not necessarily the one requested.
  const auto asked = page.value_or(shown_.page);
  busy_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.path = "/admin/device-installations";
  request.repeatedQuery = deviceInstallationsQuery(asked, cycle_.api().session().fields().timeZone,
                                                   search_.text(), filters_);
  // The reader runs away from the main loop, so it captures copies of the language and page and
  // never touches this. Only the second callback changes the state.
  cycle_.fetch<DevicePage>(
      std::move(request),
      [language = language_, asked](nlohmann::json&& body) {
        return readDevicePage(language, body, asked);
      },
      [this](DevicePage answer) {
        // Rows, summary, total and page change together; a load that fails never gets here, so the
        // earlier page stays on show with its version unchanged.
        shown_ = std::move(answer);
        ++pageVersion_;
      });
  cycle_.whenNewestEnds([this] {
    busy_ = false;
    changed_.notify();
  });
}

// Observers are told at once, so the field's text is current while the request still waits for the
// timer.
void UserDevicesState::setSearch(std::string text) {
  if (search_.type(std::move(text))) changed_.notify();
}

// The search is cleared first, which also drops its timer; a search still waiting would otherwise
// send a second request after this one.
void UserDevicesState::clearFilters() {
  search_.clear();
  filters_ = {};
  load(1);
}

// Choosing the value already set removes it: "24h" twice leaves no filter, while "24h" then "7d"
// leaves "7d".
void UserDevicesState::toggleRecency(const std::string& value) {
  filters_.recency = filters_.recency == value ? std::nullopt : std::optional(value);
  load(1);
}

// Starts again at page 1, because a narrower list may not reach the page shown. The query reads
// the held search text, so words still waiting on the timer go out with this load too.
void UserDevicesState::choosePlatform(std::optional<std::string> value) {
  filters_.platform = std::move(value);
  load(1);
}

void UserDevicesState::chooseAppVersion(std::optional<std::string> value) {
  filters_.appVersion = std::move(value);
  load(1);
}

}  // namespace admin
