// The announcements poll against the loopback service: which items notify on a device's first
// poll and later, what a poll in the foreground does, the keys kept as seen and the sound flag
// each notice is handed.

#include "alerts/background/announcements_poll.h"

#include <gtest/gtest.h>

#include "data_sync_test.h"

namespace {

using data_sync_test::FakeService;
using nlohmann::json;
namespace bg = alerts::background;

// The clock stands at 2027-01-15T08:00:00Z.
json item(const std::string& key, const std::string& stamp, const std::string& code = "x") {
  return {{"alert_key", key}, {"timestamp", stamp}, {"message_code", code}};
}

// Runs single polls against the served items. What one poll leaves for the next is in
// preferences_, as poll() builds a new AnnouncementsPoll each time.
class AnnouncementsPollTest : public data_sync_test::DataSyncTest {
 protected:
  void serve(const json& items) { announcements(items.dump()); }
  bool poll(bool notify) {
    bg::AnnouncementsPoll poll(connections());
    std::optional<platform::Result<bool>> stop;
    // The callback writes to a local, so poll() must not return before it has run; the wait below
    // sees to that.
    poll.run(notify, [&](platform::Result<bool> s) { stop = std::move(s); });
    EXPECT_TRUE(support::pumpUntil([&] { return stop.has_value(); }));
    // True only if the callback came, its result holds a value and that value is true. A failed
    // result therefore reads as false too.
    return stop && *stop && **stop;
  }
  // A key that was never stored gives a null value, which differs from an empty array.
  json seen() const { return preferences_->get(bg::kSeenAlertKeysKey).value_or(json()); }
};

// With the clock at 08:00:00, a is 30 seconds old and b exactly 120, so both notify. At 121
// seconds c is too old, as is d, and e lies five seconds ahead. All five are still stored as seen.
TEST_F(AnnouncementsPollTest, TheFirstPollNotifiesOnlyTheLastTwoMinutesThenEveryNewItem) {
  serve({item("a", "2027-01-15T07:59:30Z"), item("b", "2027-01-15T07:58:00Z"),
         item("c", "2027-01-15T07:57:59Z"), item("d", "2027-01-15T07:52:00Z"),
         item("e", "2027-01-15T08:00:05Z")});  // stamped ahead of the clock
  EXPECT_FALSE(poll(true));
  EXPECT_EQ(notifier_->keys(), (std::vector<std::string>{"b", "a"})) << "oldest first";
  EXPECT_EQ(seen(), json({"a", "b", "c", "d", "e"}));
  EXPECT_EQ(preferences_->get(bg::kSeenInitializedKey), json(true));
  // Two notices were shown, but the sound setting was asked for once.
  EXPECT_EQ(requestsTo("GET", "/tenant/notifications"), 1u);
  const auto asked = service_->requests().front();
  EXPECT_EQ(asked.rawQuery, "window_minutes=10&timezone=UTC");
  EXPECT_EQ(asked.header("Authorization"), "Bearer tok-A");
  EXPECT_EQ(notifier_->shown[0].notice.title, "Vantyr");
  // The body is a general text that does not repeat the item's code, and the payload is the item's
  // key.
  EXPECT_EQ(notifier_->shown[0].notice.body, "A new application alert is available.");
  EXPECT_EQ(notifier_->shown[0].notice.payload, "b");

  // f is as old as d was, yet it notifies: once the initialized flag is stored, age no longer
  // counts, only whether the key was seen. That is why a stays quiet.
  serve({item("f", "2027-01-15T07:52:00Z"), item("a", "2027-01-15T07:59:30Z")});
  EXPECT_FALSE(poll(true));
  EXPECT_EQ(notifier_->keys(), (std::vector<std::string>{"b", "a", "f"}));
  // The keys of the latest answer lead in their served order, followed by the older ones that are
  // not among them.
  EXPECT_EQ(seen(), json({"f", "a", "b", "c", "d", "e"}));
}

TEST_F(AnnouncementsPollTest, InTheForegroundItemsAreOnlyMarkedSeen) {
  serve(json::array({item("a", "2027-01-15T07:59:30Z")}));
  EXPECT_FALSE(poll(false));
  EXPECT_TRUE(notifier_->shown.empty());
  // Nothing is shown, so the sound setting is not fetched.
  EXPECT_EQ(requestsTo("GET", "/tenant/notifications"), 0u);
  EXPECT_EQ(seen(), json({"a"}));
  EXPECT_EQ(preferences_->get(bg::kSeenInitializedKey), json(true));
  EXPECT_EQ(preferences_->reloads, 1) << "the screens write the store too";
  // At 30 seconds old the item would have notified on a first poll; having been marked seen in the
  // foreground, it stays quiet in the background.
  EXPECT_FALSE(poll(true));
  EXPECT_TRUE(notifier_->shown.empty());
}

TEST_F(AnnouncementsPollTest, TheSoundFlagFollowsTheWorkspaceForTheMacdAndPriceOiFamilies) {
  service_->route("GET", "/tenant/notifications",
                  FakeService::Response::json(200, R"({"alert_sound_enabled":false})"));
  // Makes this a later poll, so that the items' empty timestamps do not keep them from notifying.
  preferences_->values[bg::kSeenInitializedKey] = true;
  // The code is trimmed, then matched with regard to case: " price_oi_extreme " follows the
  // workspace's sound setting, while "MACD_CROSSOVER" does not and keeps its sound.
  const std::pair<std::string, bool> cases[] = {{"macd_crossover", false},
                                                {" price_oi_extreme ", false},
                                                {"price_oi_squeeze_liquidation", false},
                                                {"market_collapse", true},
                                                {"MACD_CROSSOVER", true}};
  json items = json::array();
  for (const auto& [code, sound] : cases) items.push_back(item(code, "", code));
  serve(items);
  EXPECT_FALSE(poll(true));
  ASSERT_EQ(notifier_->shown.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Notices come out in the reverse of the served order, so item 0 of five is at shown[4].
    const auto& shown = notifier_->shown[std::size(cases) - 1 - i];
    EXPECT_EQ(shown.sound, cases[i].second) << cases[i].first;
  }
}

// Only the first 250 of the 260 items are read. k250 to k259 neither notify nor get stored, and as
// the second poll cuts at the same place, it finds nothing new.
TEST_F(AnnouncementsPollTest, AnAnswerIsReadUpToTheSizeOfTheSeenList) {
  preferences_->values[bg::kSeenInitializedKey] = true;
  json items = json::array();
  for (int i = 0; i < 260; ++i) items.push_back(item("k" + std::to_string(i), ""));
  serve(items);
  EXPECT_FALSE(poll(true));
  EXPECT_EQ(notifier_->shown.size(), 250u);
  EXPECT_EQ(seen().size(), 250u);
  EXPECT_EQ(seen().front(), "k0");
  EXPECT_FALSE(poll(true));
  EXPECT_EQ(notifier_->shown.size(), 250u) << "nothing read is notified twice";
}

// A server error, an object where the list should be, a list holding a non-object, and broken
// JSON. None of them stores even the initialized flag, so the next good answer still counts as the
// first poll.
TEST_F(AnnouncementsPollTest, AnswersThatStoreNothing) {
  const FakeService::Response answers[] = {
      FakeService::Response::json(500, "{}"), FakeService::Response::json(200, R"({"data":{}})"),
      FakeService::Response::json(200, R"({"data":[1]})"), FakeService::Response::json(200, "[")};
  for (const auto& answer : answers) {
    service_->route("GET", "/dashboard/common-announcements", answer);
    EXPECT_FALSE(poll(true)) << answer.body;
    EXPECT_TRUE(preferences_->values.empty()) << answer.body;
  }
}

// A trimmed alert_key wins over the id. If it is blank or absent, the key is id, colon, timestamp,
// with missing parts left empty: id "7" alone gives "7:" and an empty object gives ":".
TEST(AnnouncementKeys, KeyOfAnItem) {
  const std::pair<json, std::string> cases[] = {
      {{{"alert_key", " k1 "}, {"id", 42}}, "k1"},
      {{{"id", 42}, {"timestamp", "2027-01-15T07:59:30+00:00"}}, "42:2027-01-15T07:59:30+00:00"},
      {{{"alert_key", "  "}, {"id", "7"}}, "7:"},
      {json::object(), ":"},
  };
  for (const auto& [entry, key] : cases) EXPECT_EQ(bg::announcementKey(entry), key) << entry;
}

TEST(AnnouncementKeys, TheCurrentKeysGoFirstAndTheListStopsAt250) {
  // 20 current keys, 15 of them among the 260 stored (the even ones below 30).
  std::vector<std::string> stored, current;
  for (int i = 0; i < 260; ++i) stored.push_back("old" + std::to_string(i));
  for (int i = 0; i < 15; ++i) current.push_back("old" + std::to_string(i * 2));
  for (int i = 0; i < 5; ++i) current.push_back("new" + std::to_string(i));
  const auto merged = bg::mergedSeenKeys(current, stored);
  ASSERT_EQ(merged.size(), 250u);
  // The current keys keep their own order, and those also found in the stored list are not
  // repeated further on.
  EXPECT_EQ(std::vector(merged.begin(), merged.begin() + 20), current);
  EXPECT_EQ(merged[20], "old1");
  // After the 20 current keys there is room for 230. The odd keys old1 to old29 take 15 places,
  // and the next 215 run from old30 to old244.
  EXPECT_EQ(merged.back(), "old244") << "the first 230 of the 245 older keys";
}

}  // namespace
