// What the seats page's cards, history rows and paging bars show: the member card rules, the
// event labels with targets on and off the page, event times, paging figures and the bounds of
// what is read.

#include "billing/seats/seat_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using namespace billing;
using texts::Language;

// The first row is (page - 1) * size + 1 and the last is page * size held to the total. Page 3 at
// 25 of 60 runs from 51 to 60, not 75, and an empty list shows 0 to 0 rather than 1 to 0.
TEST(SeatPaging, SummariesAndButtons) {
  const struct {
    const char* what;
    std::int64_t page, size, total;
    bool busy;
    // Previous is enabled past page 1 and next while rows remain after the last one shown. Loading
    // turns off both buttons and the size choice but leaves the figures alone.
    PagingView want;
  } cases[] = {
      {"nothing", 1, 10, 0, false, {0, 0, 0, false, false, true}},
      {"exactly one page", 1, 10, 10, false, {1, 10, 10, false, false, true}},
      {"history at 25 from page 3", 3, 25, 60, false, {51, 60, 60, true, false, true}},
      {"a middle page", 2, 10, 35, false, {11, 20, 35, true, true, true}},
      {"while a page loads", 2, 10, 35, true, {11, 20, 35, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto view = pagingView(c.page, c.size, c.total, c.busy);
    EXPECT_EQ(view.first, c.want.first);
    EXPECT_EQ(view.last, c.want.last);
    EXPECT_EQ(view.previousEnabled, c.want.previousEnabled);
    EXPECT_EQ(view.nextEnabled, c.want.nextEnabled);
    EXPECT_EQ(view.sizeEnabled, c.want.sizeEnabled);
  }
  // The text is built from the view, so it shows the same bounded figures, joined by an en dash.
  EXPECT_EQ(pagingSummary(pagingView(3, 25, 60, false), Language::English), "51–60 of 60");
  EXPECT_EQ(pagingSummary(pagingView(1, 10, 0, false), Language::English), "0–0 of 0");
}

// One answer carries many kinds of bad value at once. Reading must neither throw nor give up: each
// field falls back or is bounded on its own, and the good entries beside the bad ones survive.
TEST(SeatRecords, ReadsBoundedAndLeniently) {
  json members = json::array();
  // Eighty rows and one entry that is no object; the list that is kept stops at kMaxSeatRows.
  for (int i = 0; i < 80; ++i) members.push_back({{"user_id", i}});
  members.push_back("not a member");
  const auto read = readCompanySubscription(
      json{{"seat_assignments_enabled", "true"},
           {"assigned_seats", -4},
           {"seat_limit", 1e300},
           {"groups", json::array({{{"id", 1}, {"name", "A"}}, {{"name", "no id"}}, 7})},
           {"members", members},
           {"member_pagination", {{"total", "9999999999999"}}},
           {"events", json::array({{{"event_type", "SEATS_CONFIGURED"}}, "x"})}});
  EXPECT_FALSE(read.seatsEnabled) << "the text \"true\" is no flag";
  // A negative count becomes 0.
  EXPECT_EQ(read.assignedSeats, 0);
  // 1e300 does not fit a 64-bit integer, and converting such a double is undefined in C++, so it
  // has to be caught before the cast.
  EXPECT_EQ(read.seatLimit, 0) << "no number past 64 bits";
  // Of the three entries only the one with an id is kept; the nameless number and the group
  // without an id are dropped.
  ASSERT_EQ(read.groups.size(), 1u);
  EXPECT_EQ(read.members.size(), kMaxSeatRows);
  // The total arrives as text and is still read as a number, then held to 2^31 - 1.
  EXPECT_EQ(read.memberTotal, 2147483647) << "a total held to 32 bits";
  // The stray "x" is not a row, so one event is counted.
  EXPECT_EQ(read.eventTotal, 1) << "without a total, the rows on the page";
  EXPECT_FALSE(read.planCode);
  // A float with a whole value is accepted as days. 4294967296 is 2^32 and would become 0 in 32
  // bits, so it gives no value at all.
  EXPECT_EQ(readGraceDays(json{{"grace_period_days", 4.0}}), 4);
  EXPECT_EQ(readGraceDays(json{{"grace_period_days", 4294967296LL}}), std::nullopt);
  EXPECT_EQ(readGraceDays(json::object()), std::nullopt);
  for (const auto size : {10, 25, 50}) EXPECT_TRUE(isSeatPageSize(size));
  for (const auto size : {0, 5, 100, -10}) EXPECT_FALSE(isSeatPageSize(size));
}

// An active member without a seat or Premium. The group name is present all the same, so a test
// can show that a group alone puts no group line on the card.
json activeMember() {
  return {{"user_id", 7},          {"name", "Ann"},       {"email", "ann@acme.io"},
          {"role", "MEMBER"},      {"status", "ACTIVE"},  {"seat_assigned", false},
          {"premium_seat", false}, {"group_name", "Gold"}};
}

// Switching a seat needs the seats flag, an active member and no running action. Changing the
// group needs an assigned seat and more than one group. The end date can be moved by the owner
// alone, for a seat the member paid for that has an end. Complimentary Premium is offered to the
// owner for an active member.
TEST(SeatMemberCard, RulesOfEachControl) {
  const json twoGroups = json::array({{{"id", 1}, {"name", "A"}}, {{"id", 2}, {"name", "B"}}});
  const struct {
    const char* what;
    json member;  // merged over activeMember()
    json subscription;
    bool owner;
    bool busy;
    // The expected controls, in the order of the last four values of each case.
    bool toggle, changeGroup, adjust, grant;
  } cases[] = {
      {"seats off", {}, {{"groups", twoGroups}}, true, false, false, false, false, false},
      {"seats \"true\" as text",
       {},
       {{"seat_assignments_enabled", "true"}},
       true,
       false,
       false,
       false,
       false,
       false},
      {"owner, no seat",
       {},
       {{"seat_assignments_enabled", true}},
       true,
       false,
       true,
       false,
       false,
       true},
      {"administrator, no seat",
       {},
       {{"seat_assignments_enabled", true}},
       false,
       false,
       true,
       false,
       false,
       false},
      {"not active",
       {{"status", "INVITED"}},
       {{"seat_assignments_enabled", true}},
       true,
       false,
       false,
       false,
       false,
       false},
      {"busy", {}, {{"seat_assignments_enabled", true}}, true, true, false, false, false, true},
      {"seat, two groups",
       {{"seat_assigned", true}},
       {{"seat_assignments_enabled", true}, {"groups", twoGroups}},
       false,
       false,
       true,
       true,
       false,
       false},
      {"seat, one group",
       {{"seat_assigned", true}},
       {{"seat_assignments_enabled", true}, {"groups", json::array({{{"id", 1}}})}},
       false,
       false,
       true,
       false,
       false,
       false},
      {"paid seat with an end, owner",
       {{"premium_seat", true},
        {"seat_source", "MEMBER_PAYMENT"},
        {"seat_expires_at", "2027-02-01T00:00:00Z"}},
       {{"seat_assignments_enabled", true}},
       true,
       false,
       true,
       false,
       true,
       true},
      {"paid seat with an end, administrator",
       {{"premium_seat", true},
        {"seat_source", "MEMBER_PAYMENT"},
        {"seat_expires_at", "2027-02-01T00:00:00Z"}},
       {{"seat_assignments_enabled", true}},
       false,
       false,
       true,
       false,
       false,
       false},
      {"a pool seat",
       {{"premium_seat", true}, {"seat_source", "POOL"}, {"seat_expires_at", "2027-02-01"}},
       {{"seat_assignments_enabled", true}},
       true,
       false,
       true,
       false,
       false,
       true},
      {"Premium without an end",
       {{"premium_seat", true}, {"seat_source", "MEMBER_PAYMENT"}},
       {{"seat_assignments_enabled", true}},
       true,
       false,
       true,
       false,
       false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto member = activeMember();
    // An empty {} in the table is a null value here, and merging a null patch would replace the
    // whole member with null, so such cases are left as they are.
    if (c.member.is_object()) member.merge_patch(c.member);
    // The raw JSON goes through both readers first, so a flag sent as text is refused here just as
    // it is on the page.
    const auto view =
        memberCardView(readSeatMember(member), readCompanySubscription(c.subscription), c.owner,
                       c.busy, "UTC", Language::English);
    EXPECT_EQ(view.toggleEnabled, c.toggle);
    EXPECT_EQ(view.showChangeGroup, c.changeGroup);
    EXPECT_EQ(view.showAdjustEndDate, c.adjust);
    // Being busy does not hide this control: the busy case still expects it shown, and only
    // actionsEnabled turns it off.
    EXPECT_EQ(view.showGrantComplimentary, c.grant);
    EXPECT_EQ(view.actionsEnabled, !c.busy);
  }
}

TEST(SeatMemberCard, TitleAndSubtitleLines) {
  auto member = activeMember();
  // Blanks rather than an empty name, so a test for emptiness alone would show a blank title.
  member["name"] = "   ";
  member["seat_assigned"] = true;
  member["premium_seat"] = true;
  member["seat_source"] = "POOL";
  const auto view =
      memberCardView(readSeatMember(member), {}, false, false, "UTC", Language::English);
  EXPECT_EQ(view.title, "ann@acme.io") << "a blank name gives way to the e-mail";
  EXPECT_EQ(view.subtitle,
            "ann@acme.io • MEMBER • ACTIVE\nGroup: Gold\nPremium, no end date · company seat");
  EXPECT_TRUE(view.toggleOn);
  // The group name is still set from here on; the line goes because the seat does.
  member["seat_assigned"] = false;
  member["premium_seat"] = false;
  EXPECT_EQ(
      memberCardView(readSeatMember(member), {}, false, false, "UTC", Language::Malay).subtitle,
      "ann@acme.io • MEMBER • ACTIVE")
      << "no group line without a seat, no seat label without Premium";
  member["premium_seat"] = true;
  member["seat_source"] = "MEMBER_PAYMENT";
  member["seat_expires_at"] = "2027-02-01T09:30:00Z";
  // Only the two ends and the zone are compared, which leaves the exact date format free to
  // change.
  const auto label = memberSeatLabel(readSeatMember(member), "UTC", Language::English);
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->starts_with("Premium until ")) << *label;
  EXPECT_TRUE(label->ends_with(" · paid by the member")) << *label;
  EXPECT_NE(label->find("(UTC)"), std::string::npos) << "in the session's zone: " << *label;
}

TEST(SeatHistory, EventLabelsFindTargetsOnlyOnThePageShown) {
  // Member 7 has an e-mail and member 8 has none, so a target can be found on the page and still
  // be shown by its id.
  const std::vector<SeatMember> page = {readSeatMember({{"user_id", 7}, {"email", "ann@acme.io"}}),
                                        readSeatMember({{"user_id", 8}})};
  // A target off the page (42) or without an e-mail (8) is shown by its id, and a missing one as
  // "-". SEATS_CONFIGURED names nobody even when a target is sent. An unknown type is shown as it
  // came, and an event without a type as "-".
  const struct {
    json event;
    Language language;
    const char* want;
  } cases[] = {
      {{{"event_type", "PREMIUM_SEAT_ASSIGNED"}, {"target_user_id", 7}},
       Language::English,
       "Premium seat assigned to ann@acme.io"},
      {{{"event_type", "PREMIUM_SEAT_REVOKED"}, {"target_user_id", 42}},
       Language::English,
       "Premium seat revoked from 42"},
      {{{"event_type", "PREMIUM_SEAT_ADJUSTED"}, {"target_user_id", 8}},
       Language::SimplifiedChinese,
       "席位结束日期已调整:8"},
      {{{"event_type", "PREMIUM_COMPLIMENTARY_GRANTED"}}, Language::Malay, "Premium Percuma: -"},
      {{{"event_type", "SEATS_CONFIGURED"}, {"target_user_id", 7}},
       Language::TraditionalChinese,
       "席位容量已更新"},
      {{{"event_type", "SOMETHING_NEW"}}, Language::English, "SOMETHING_NEW"},
      {json::object(), Language::English, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event.dump());
    // The event is wrapped in a subscription so that it is read the way the page reads it.
    const auto read = readCompanySubscription({{"events", json::array({c.event})}});
    // Fatal, because the next line takes the first event.
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(seatEventLabel(read.events[0], page, c.language), c.want);
  }
}

TEST(SeatHistory, EventTimesInTheDevicesZone) {
  // The test programs run with TZ=UTC.
  EXPECT_EQ(formatEventTime("2027-01-03T04:05:59Z"), "2027-01-03 04:05");
  // An offset is converted to the device's zone: 08:05 at +08:00 is 00:05 in UTC. In the check
  // above, the 59 seconds are cut off and not rounded up.
  EXPECT_EQ(formatEventTime("2027-01-03T08:05:00+08:00"), "2027-01-03 00:05");
  EXPECT_EQ(formatEventTime("2027-01-03 14:00"), "2027-01-03 14:00");
  // Text that is no time is shown unchanged, and a null gives an empty string.
  EXPECT_EQ(formatEventTime("yesterday"), "yesterday");
  EXPECT_EQ(formatEventTime(json()), "");
}

}  // namespace
