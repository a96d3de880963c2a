// The Trend Tracker's stored settings: what each stored value reads back as, and a round trip
// under the member's scope.

#include "analytics/trend/trend_preferences.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/preference_scope.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using namespace trend;

// The write and the read must use the same scope, because it is part of the stored key.
const std::optional<std::string> kScope = "ann@example.com";

// Each case stores one raw value and compares the whole struct, so it also proves that the other
// settings stay at their defaults. An expected {} means the stored value is dropped for the
// default, as with a window of 3. Values are matched by exact case: "coins" is kept, "Coins" is
// not.
TEST(TrendTrackerPreferencesTest, StoredValuesReadBackInRange) {
  struct Case {
    const char* name;
    std::string_view key;
    json stored;  // null: nothing stored
    TrendTrackerPreferences expected;
  };
  // Starts from the defaults and changes one field, so a case names only what differs.
  const auto with = [](auto change) {
    TrendTrackerPreferences p;
    change(p);
    return p;
  };
  const Case cases[] = {
      {"no window", kWindowKey, nullptr, {}},
      {"window 12 is a day", kWindowKey, 12, with([](auto& p) { p.windowHours = 24; })},
      {"window 3 is the default", kWindowKey, 3, {}},
      {"window 1 as stored", kWindowKey, 1, with([](auto& p) { p.windowHours = 1; })},
      {"view radar is the coin list", kViewKey, "radar",
       with([](auto& p) { p.viewMode = "coins"; })},
      {"view coins", kViewKey, "coins", with([](auto& p) { p.viewMode = "coins"; })},
      {"view Coins is the summary", kViewKey, "Coins", {}},
      {"changed within 30 is no limit", kChangedWithinKey, 30, {}},
      {"changed within 15", kChangedWithinKey, 15,
       with([](auto& p) { p.changedWithinMinutes = 15; })},
      {"an unknown sort is sent as stored", kSortKey, "made_up",
       with([](auto& p) { p.sortKey = "made_up"; })},
      {"legend off", kShowLegendKey, false, with([](auto& p) { p.showLegend = false; })},
  };
  for (const auto& c : cases) {
    // A new store for each case keeps the value of one case out of the next.
    support::TempPreferences prefs;
    // Null skips the write, which tests a key that is absent, not one that holds null.
    if (!c.stored.is_null()) prefs->set(common::scopedPreferenceKey(c.key, kScope), c.stored);
    EXPECT_EQ(readTrendTrackerPreferences(prefs.get(), kScope), c.expected) << c.name;
  }
}

TEST(TrendTrackerPreferencesTest, WrittenSettingsReadBackForTheSameMemberOnly) {
  support::TempPreferences prefs;
  TrendTrackerPreferences p;
  p.windowHours = 24;
  p.sortKey = "newest_change";
  p.statusFilter = "building";
  p.lifecycleFilter = "emerging";
  p.changedWithinMinutes = 60;
  p.symbolFilter = "SOLUSDT";
  p.directionFilter = "SHORT";
  p.showLegend = false;
  p.viewMode = "coins";
  writeTrendTrackerPreferences(prefs.get(), kScope, p);
  EXPECT_EQ(readTrendTrackerPreferences(prefs.get(), kScope), p);
  // Another member's scope finds none of these values and gets plain defaults, and so does a read
  // without a store.
  EXPECT_EQ(readTrendTrackerPreferences(prefs.get(), std::string("bob@example.com")),
            TrendTrackerPreferences{});
  EXPECT_EQ(readTrendTrackerPreferences(nullptr, kScope), TrendTrackerPreferences{});
}

}  // namespace
