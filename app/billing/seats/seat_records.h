#pragma once
// The company subscription's records as the seats page reads them, and the rules of what its
// member cards, history rows and paging bars show. Read leniently and bounded: a flag counts only
// when it is exactly true, lists are capped, totals are whole numbers in range and page sizes are
// 10, 25 or 50 only. No GTK here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace billing {

// The rows a page holds; the server never sends more than the largest size asked for.
inline constexpr int kSeatPageSizes[] = {10, 25, 50};
inline constexpr std::size_t kMaxSeatRows = 50;
inline constexpr std::size_t kMaxSeatGroups = 200;
// The grace periods offered, in days.
inline constexpr int kMaxGraceDays = 7;
inline constexpr int kDefaultGraceDays = 7;

bool isSeatPageSize(std::int64_t size);

struct SeatGroup {
  std::int64_t id = 0;
  std::string name;
};

struct SeatMember {
  std::optional<std::int64_t> userId;
  std::string name;
  std::string email;
  std::string role;
  std::string status;
  bool seatAssigned = false;
  std::optional<std::int64_t> groupId;
  std::optional<std::string> groupName;
  bool premiumSeat = false;
  nlohmann::json seatExpiresAt;  // null when absent
  std::string seatSource;
};

struct SeatEvent {
  std::optional<std::string> eventType;
  std::optional<std::int64_t> targetUserId;
  nlohmann::json createdAt;  // null when absent
};

struct CompanySubscription {
  std::optional<std::string> planCode;
  bool seatsEnabled = false;
  std::int64_t assignedSeats = 0;
  std::int64_t seatLimit = 0;
  std::vector<SeatGroup> groups;  // objects with an id only
  std::vector<SeatMember> members;
  std::int64_t memberTotal = 0;
  std::vector<SeatEvent> events;
  std::int64_t eventTotal = 0;
};

CompanySubscription readCompanySubscription(const nlohmann::json& answer);
SeatMember readSeatMember(const nlohmann::json& member);
// "grace_period_days" as whole days; none when absent or beyond 32 bits.
std::optional<int> readGraceDays(const nlohmann::json& policy);

// "Premium until {date} · company seat" and its kin; none unless the member has a Premium seat.
std::optional<std::string> memberSeatLabel(const SeatMember& member, std::string_view zoneName,
                                           ::texts::Language language);

// What one member card shows and enables.
struct MemberCardView {
  std::string title;
  std::string subtitle;  // up to three lines
  bool toggleOn = false;
  bool toggleEnabled = false;
  bool showChangeGroup = false;
  bool showAdjustEndDate = false;
  bool showGrantComplimentary = false;
  bool actionsEnabled = false;  // the buttons shown; not while the member is busy
};
MemberCardView memberCardView(const SeatMember& member, const CompanySubscription& subscription,
                              bool owner, bool busy, std::string_view zoneName,
                              ::texts::Language language);

// The history row's title: the event's label with its target found on the members page shown.
std::string seatEventTarget(std::optional<std::int64_t> targetUserId,
                            const std::vector<SeatMember>& members);
std::string seatEventLabel(const SeatEvent& event, const std::vector<SeatMember>& members,
                           ::texts::Language language);
// "yyyy-mm-dd hh:mm" in the device's zone; unreadable text as it came, null as "".
std::string formatEventTime(const nlohmann::json& value);

// One paging bar's figures and what its controls allow.
struct PagingView {
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::int64_t total = 0;
  bool previousEnabled = false;
  bool nextEnabled = false;
  bool sizeEnabled = false;
};
PagingView pagingView(std::int64_t page, std::int64_t pageSize, std::int64_t total, bool pageBusy);
std::string pagingSummary(const PagingView& view, ::texts::Language language);

}  // namespace billing
