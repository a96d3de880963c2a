/*
 * Reads the company's seat answer into plain records and derives from them the texts and switches
 * the page shows. Readers tolerate bad input: a wrong type turns into an empty text, false, zero
 * or no value, and lists are cut at fixed limits. The view functions take those records with the
 * language, and where needed the time zone, owner and busy flags, and return finished labels and
 * button states. Nothing is kept between calls.
 */
#include "billing/seats/seat_records.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>

#include "billing/seats/seat_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"
#include "common/time/date_time_parse.h"

namespace billing {

namespace t = seat_texts;
using nlohmann::json;

namespace {

// A count the page can show: a whole number, none below 0, none past what 32 bits hold.
std::int64_t countOf(const json& value) {
  const auto n = common::jsonInt(value);
  if (!n || *n < 0) return 0;
  // Clamped rather than refused: 3000000000 becomes 2147483647.
  return std::min<std::int64_t>(*n, std::numeric_limits<std::int32_t>::max());
}

std::string textMember(const json& object, std::string_view key) {
  return common::textOrNone(object, key).value_or(std::string());
}

bool exactlyTrue(const json& object, std::string_view key) {
  const auto& value = common::memberOrNull(object, key);
  // Only a JSON true counts; the text "true" or the number 1 reads as false, so a malformed answer
  // does not switch a seat on.
  return value.is_boolean() && value.get<bool>();
}

std::optional<std::int64_t> idOf(const json& object, std::string_view key) {
  const auto& value = common::memberOrNull(object, key);
  // Booleans, arrays and objects are turned away before conversion, so none of them can pass for
  // an id.
  if (!value.is_number() && !value.is_string()) return std::nullopt;
  return common::jsonInt(value);
}

std::int64_t totalOf(const json& answer, std::string_view key, std::size_t onPage) {
  const auto& paging = common::memberOrNull(answer, key);
  const auto& total = common::memberOrNull(paging, "total");
  // Without a total, the number of rows read stands in for it. A total that is present but
  // unreadable goes through countOf and becomes 0 instead.
  if (total.is_null()) return static_cast<std::int64_t>(onPage);
  return countOf(total);
}

std::string fill(const ::texts::TextRow& row, ::texts::Language language,
                 std::span<const ::texts::TextParam> params) {
  return ::texts::fillPlaceholders(row.form(language), params);
}

}  // namespace

bool isSeatPageSize(std::int64_t size) {
  return std::ranges::find(kSeatPageSizes, size) != std::end(kSeatPageSizes);
}

SeatMember readSeatMember(const json& member) {
  SeatMember read;
  read.userId = idOf(member, "user_id");
  read.name = textMember(member, "name");
  read.email = textMember(member, "email");
  read.role = textMember(member, "role");
  read.status = textMember(member, "status");
  read.seatAssigned = exactlyTrue(member, "seat_assigned");
  read.groupId = idOf(member, "group_id");
  // Stays optional so that memberCardView can leave out the group line when no name came.
  read.groupName = common::textOrNone(member, "group_name");
  read.premiumSeat = exactlyTrue(member, "premium_seat");
  // Kept as raw JSON: null means a seat without an end, and other values are formatted only when
  // the label is built, once zone and language are known.
  read.seatExpiresAt = common::memberOrNull(member, "seat_expires_at");
  read.seatSource = textMember(member, "seat_source");
  return read;
}

CompanySubscription readCompanySubscription(const json& answer) {
  CompanySubscription read;
  read.planCode = common::textForm(common::memberOrNull(answer, "plan_code"));
  read.seatsEnabled = exactlyTrue(answer, "seat_assignments_enabled");
  read.assignedSeats = countOf(common::memberOrNull(answer, "assigned_seats"));
  read.seatLimit = countOf(common::memberOrNull(answer, "seat_limit"));
  const auto& groups = common::memberOrNull(answer, "groups");
  if (groups.is_array())
    for (const auto& group : groups) {
      // The limit counts groups accepted so far, so entries without a usable id do not take up
      // room. The member and event loops below count in the same way.
      if (read.groups.size() == kMaxSeatGroups) break;
      if (!group.is_object()) continue;
      const auto id = idOf(group, "id");
      if (!id) continue;
      read.groups.push_back({*id, textMember(group, "name")});
    }
  const auto& members = common::memberOrNull(answer, "members");
  if (members.is_array())
    for (const auto& member : members) {
      if (read.members.size() == kMaxSeatRows) break;
      if (member.is_object()) read.members.push_back(readSeatMember(member));
    }
  const auto& events = common::memberOrNull(answer, "events");
  if (events.is_array())
    for (const auto& event : events) {
      if (read.events.size() == kMaxSeatRows) break;
      if (!event.is_object()) continue;
      // The type stays optional because seatEventLabel shows "-" for a missing one, but the raw
      // text for one it does not know.
      read.events.push_back({common::textOrNone(event, "event_type"), idOf(event, "target_user_id"),
                             common::memberOrNull(event, "created_at")});
    }
  // The totals are read after the loops because their fallback is the number of rows just
  // collected.
  read.memberTotal = totalOf(answer, "member_pagination", read.members.size());
  read.eventTotal = totalOf(answer, "event_pagination", read.events.size());
  return read;
}

std::optional<int> readGraceDays(const json& policy) {
  const auto days = common::jsonInt(common::memberOrNull(policy, "grace_period_days"));
  // Out-of-range days give no value instead of being clamped as in countOf, so a policy figure is
  // never replaced by a different number. The check also has to precede the narrowing cast below.
  if (!days || *days < std::numeric_limits<std::int32_t>::min() ||
      *days > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<int>(*days);
}

std::optional<std::string> memberSeatLabel(const SeatMember& member, std::string_view zoneName,
                                           ::texts::Language language) {
  // No premium seat means no label at all, which lets memberCardView skip the whole line.
  if (!member.premiumSeat) return std::nullopt;
  std::string label;
  if (member.seatExpiresAt.is_null()) {
    label = std::string(t::kPremiumNoEnd.form(language));
  } else {
    const ::texts::TextParam params[] = {
        {"date", ::texts::formatServerDateTime(member.seatExpiresAt, zoneName, language)}};
    label = fill(t::kPremiumUntil, language, params);
  }
  // The source is an addition to the end date; a source other than these two leaves the label as
  // it is.
  if (member.seatSource == "POOL")
    label += " · " + std::string(t::kCompanySeat.form(language));
  else if (member.seatSource == "MEMBER_PAYMENT")
    label += " · " + std::string(t::kPaidByMember.form(language));
  return label;
}

MemberCardView memberCardView(const SeatMember& member, const CompanySubscription& subscription,
                              bool owner, bool busy, std::string_view zoneName,
                              ::texts::Language language) {
  MemberCardView view;
  // A name made only of blanks counts as missing, and the email becomes the title. The characters
  // are taken as unsigned because isspace is undefined for negative values, which bytes of UTF-8
  // text can be.
  const bool named =
      std::ranges::any_of(member.name, [](unsigned char c) { return !std::isspace(c); });
  view.title = named ? member.name : member.email;
  view.subtitle = member.email + " • " + member.role + " • " + member.status;
  // Both are needed: a group name on a member without an assigned seat is not shown.
  if (member.seatAssigned && member.groupName) {
    const ::texts::TextParam params[] = {{"group", *member.groupName}};
    view.subtitle += "\n" + fill(t::kGroupLine, language, params);
  }
  if (const auto label = memberSeatLabel(member, zoneName, language))
    view.subtitle += "\n" + *label;
  const bool active = member.status == "ACTIVE";
  view.toggleOn = member.seatAssigned;
  view.toggleEnabled = subscription.seatsEnabled && active && !busy;
  // Changing groups needs somewhere else to go, so at least two must exist.
  view.showChangeGroup =
      subscription.seatsEnabled && member.seatAssigned && subscription.groups.size() >= 2;
  // Without an end date there is nothing to move, and seats from the pool are excluded even when
  // they have one.
  view.showAdjustEndDate =
      owner && member.premiumSeat && !member.seatExpiresAt.is_null() && member.seatSource != "POOL";
  // Offered only while the member has no assigned seat, so it disappears once one is assigned.
  view.showGrantComplimentary =
      owner && subscription.seatsEnabled && active && !member.seatAssigned;
  // Being busy disables the actions but does not hide them, so the card keeps its layout while a
  // request runs.
  view.actionsEnabled = !busy;
  return view;
}

std::string seatEventTarget(std::optional<std::int64_t> targetUserId,
                            const std::vector<SeatMember>& members) {
  if (!targetUserId) return "-";
  // Only the members passed in are searched, so a target that is not among them appears as its
  // number. Members without an id cannot match, because the target has a value here.
  for (const auto& member : members)
    if (member.userId == targetUserId)
      return member.email.empty() ? std::to_string(*targetUserId) : member.email;
  return std::to_string(*targetUserId);
}

std::string seatEventLabel(const SeatEvent& event, const std::vector<SeatMember>& members,
                           ::texts::Language language) {
  if (!event.eventType) return "-";
  const auto& type = *event.eventType;
  // Handled apart from the table because its text names no target member.
  if (type == "SEATS_CONFIGURED") return std::string(t::kEventConfigured.form(language));
  const std::pair<std::string_view, const ::texts::TextRow*> labels[] = {
      {"PREMIUM_SEAT_ASSIGNED", &t::kEventAssigned},
      {"PREMIUM_SEAT_REVOKED", &t::kEventRevoked},
      {"PREMIUM_SEAT_RELEASED_ON_DEPARTURE", &t::kEventReleased},
      {"PREMIUM_COMPLIMENTARY_GRANTED", &t::kEventComplimentary},
      {"PREMIUM_SEAT_ADJUSTED", &t::kEventAdjusted}};
  for (const auto& [name, row] : labels)
    if (type == name) {
      // The target is looked up only after a type has matched, so unknown types cost no search.
      const ::texts::TextParam params[] = {
          {"target", seatEventTarget(event.targetUserId, members)}};
      return fill(*row, language, params);
    }
  // A type missing from the table is shown by its raw name, so the event stays visible in the
  // list.
  return type;
}

std::string formatEventTime(const json& value) {
  if (value.is_null()) return "";
  const auto text = common::textOrJson(value);
  const auto instant = common::tryParseDateTime(text);
  // Text that does not parse as a time is shown as it came rather than dropped.
  if (!instant) return text;
  const std::time_t seconds =
      std::chrono::floor<std::chrono::seconds>(*instant).time_since_epoch().count();
  std::tm local{};
  // Converts to the process's local time zone, unlike memberSeatLabel, which formats in the zone
  // it is given. On failure the received text is returned.
  if (!localtime_r(&seconds, &local)) return text;
  std::array<char, 64> out{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 print as 2026-01.
  std::snprintf(out.data(), out.size(), "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return out.data();
}

PagingView pagingView(std::int64_t page, std::int64_t pageSize, std::int64_t total, bool pageBusy) {
  PagingView view;
  view.total = total;
  // Pages count from 1. Page 2 of size 20 with a total of 35 starts at 20 * 1 + 1 = 21; an empty
  // list shows 0 instead of 1.
  view.first = total > 0 ? pageSize * (page - 1) + 1 : 0;
  // The last row is cut to the total: page 2 of size 20 would end at 40 but shows 35. The inner
  // max keeps the upper bound from falling below 0, which std::clamp does not allow.
  view.last = std::clamp<std::int64_t>(page * pageSize, 0, std::max<std::int64_t>(total, 0));
  view.previousEnabled = !pageBusy && page > 1;
  // A page that ends exactly at the total has no next one: 2 * 20 < 40 is false.
  view.nextEnabled = !pageBusy && page * pageSize < total;
  view.sizeEnabled = !pageBusy;
  return view;
}

std::string pagingSummary(const PagingView& view, ::texts::Language language) {
  const ::texts::TextParam params[] = {{"first", std::to_string(view.first)},
                                       {"last", std::to_string(view.last)},
                                       {"total", std::to_string(view.total)}};
  return fill(t::kPageSummary, language, params);
}

}  // namespace billing
