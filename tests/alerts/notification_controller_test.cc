// What one poll of the common announcements gives the alerts bar: keys, kept entries, which new
// entries may sound, and how long seen keys last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/notices/notification_controller.h"

namespace {

using nlohmann::json;

// Feeds parsed JSON straight to the functions behind a poll, with no clock or service: keys,
// reading the list, the workspace switch and the memory of seen keys. A null alert_key falls back
// to id and timestamp joined by a colon, and numbers are written as text, so 12 becomes "12".
TEST(NotificationControllerTest, AnEntrysKeyIsItsAlertKeyElseIdAndTimestamp) {
  struct Case {
    const char* entry;
    const char* key;
  } cases[] = {
      {R"({"alert_key":"market-collapse:9","id":1,"timestamp":"t"})", "market-collapse:9"},
      {R"({"alert_key":null,"id":4,"timestamp":"2027-01-03T08:00:00Z"})", "4:2027-01-03T08:00:00Z"},
      {R"({"id":"a7","timestamp":1767427200})", "a7:1767427200"},
      {R"({"alert_key":12})", "12"}};
  for (const auto& c : cases)
    EXPECT_EQ(alerts::announcementKey(json::parse(c.entry)), c.key) << c.entry;
}

TEST(NotificationControllerTest, APollKeepsObjectsWithoutDonationReviewsAndIsBounded) {
  EXPECT_TRUE(alerts::readCommonAnnouncements(json::parse(R"({"data":null})")).empty());
  EXPECT_TRUE(alerts::readCommonAnnouncements(json::parse(R"({})")).empty());
  // Of the four items the donation review and the bare 3 go; {"id":2} stays although it has
  // neither alert_key nor timestamp.
  const auto kept = alerts::readCommonAnnouncements(json::parse(
      R"({"data":[{"alert_key":"donation-review:1"},3,{"alert_key":"early-signal:BTC"},{"id":2}]})"));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(alerts::announcementKey(kept[0]), "early-signal:BTC");
  json many = {{"data", json::array()}};
  for (int i = 0; i < 600; ++i) many["data"].push_back({{"id", i}});
  EXPECT_EQ(alerts::readCommonAnnouncements(many).size(), alerts::kMaxPolledAnnouncements);
}

TEST(NotificationControllerTest, OnlyGovernedCodesFollowTheWorkspaceSwitch) {
  struct Case {
    const char* entry;
    bool withSwitchOff;
  } cases[] = {{R"({"message_code":"macd_crossover"})", false},
               {R"({"message_code":" price_oi_extreme "})", false},
               {R"({"message_code":"registration_review"})", true},
               {R"({})", true}};
  // With the switch on every case sounds. The blanks around price_oi_extreme do not take it out of
  // the governed codes.
  for (const auto& c : cases) {
    EXPECT_TRUE(alerts::announcementSounds(json::parse(c.entry), true)) << c.entry;
    EXPECT_EQ(alerts::announcementSounds(json::parse(c.entry), false), c.withSwitchOff) << c.entry;
  }
}

TEST(NotificationControllerTest, SeenKeysLastWhileTheMemberStays) {
  // The texts after << below tell what a failure would mean.
  alerts::SeenAlertKeys seen;
  EXPECT_TRUE(seen.markNew("ann", "1:t"));
  EXPECT_FALSE(seen.markNew("ann", "1:t")) << "a repeat sounds again";
  EXPECT_TRUE(seen.markNew("bob", "1:t")) << "another member inherits the keys";
  // A blank member gets false and clears the remembered keys, which is why the key marked just
  // before is new again for the same member.
  EXPECT_FALSE(seen.markNew("", "2:t"));
  EXPECT_TRUE(seen.markNew("bob", "1:t")) << "the keys outlive a sign-out";
}

}  // namespace
