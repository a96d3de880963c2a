// The Coins view's controls against the loopback service: the filters that narrow the loaded
// rows send nothing, the window and the sort load again, a value already in force stores and
// sends nothing, and each change is stored under the member's key.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/trend/trend_tracker_card.h"
#include "common/preference_scope.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace trend;

// Drives a TrendTrackerCard against a local service and watches the requests it sends, the
// preferences it stores and the coins it passes to the linked-coin callback. The fixture signs in,
// serves one coin and waits for the first load, so a test begins with one request already counted.
// Where a load is expected, the test waits for it to finish; otherwise it runs the main loop
// briefly and checks that the count stood still.
constexpr char kPath[] = "/dashboard/trend-tracker";
// Given to the card and used again when reading back, so both arrive at the same stored key.
const std::optional<std::string> kScope = "ann@example.com";

class TrendFilterChangesTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com");
    // The route must exist before the card starts, because starting it sends the first request.
    service_->route(
        "GET", kPath,
        FakeService::Response::json(
            200, json{{"data", {{{"symbol", "BTCUSDT"}, {"status", "strong"}}}}}.dump()));
    card_ = std::make_unique<TrendTrackerCard>(
        TrendTrackerCard::Services{
            .api = api_,
            .clock = *clock_,
            .foreground = foreground_,
            .preferences = prefs_.get(),
            .scope = kScope,
            .selectLinkedCoin = [this](const std::string& coin) { linked_.push_back(coin); },
            .random = [] { return 0.5; }},
        TrendTrackerCard::Host{});
    card_->start();
    ASSERT_TRUE(support::pumpUntil([&] { return card_->answer() && !card_->loading(); }, 10s));
  }
  void TearDown() override {
    // The card was given the fixture's clock, preferences and service client, so it goes before
    // the base class takes its part down.
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // Empty when nothing was stored under the key, which is how a test sees that a control wrote
  // nothing.
  std::optional<json> stored(std::string_view key) {
    return prefs_->get(common::scopedPreferenceKey(key, kScope));
  }

  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  // Built from the clock, so it must stay declared after it.
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences prefs_;
  std::vector<std::string> linked_;
  std::unique_ptr<TrendTrackerCard> card_;
};

TEST_F(TrendFilterChangesTest, WhatSendsARequestAndWhatOnlyFilters) {
  struct Case {
    const char* name;
    std::function<void(TrendTrackerCard&)> change;
    std::string_view key;
    json stored;
    bool loads;
  };
  // The cases share one card and their order matters: the second status tap clears what the first
  // one set, and the window load comes last so that its request also carries the new sort.
  const Case cases[] = {
      {"direction", [](auto& c) { c.chooseDirection("SHORT"); }, kDirectionKey, "SHORT", false},
      {"symbol", [](auto& c) { c.chooseSymbol("ETHUSDT"); }, kSymbolKey, "ETHUSDT", false},
      {"recent changes", [](auto& c) { c.chooseChangedWithin(15); }, kChangedWithinKey, 15, false},
      {"status chip", [](auto& c) { c.tapStatusChip("strong"); }, kStatusKey, "strong", false},
      {"status chip again", [](auto& c) { c.tapStatusChip("strong"); }, kStatusKey, "ALL", false},
      {"lifecycle chip", [](auto& c) { c.tapLifecycleChip("confirmed"); }, kLifecycleKey,
       "confirmed", false},
      {"view", [](auto& c) { c.setViewMode("coins"); }, kViewKey, "coins", false},
      {"sort", [](auto& c) { c.chooseSort("symbol"); }, kSortKey, "symbol", true},
      {"window", [](auto& c) { c.chooseWindow(24); }, kWindowKey, 24, true},
  };
  for (const auto& c : cases) {
    const auto before = service_->requestCount();
    c.change(*card_);
    if (c.loads) {
      ASSERT_TRUE(service_->waitForRequests(before + 1)) << c.name;
      ASSERT_TRUE(support::pumpUntil([&] { return !card_->loading(); }, 10s));
    } else {
      // Gives an unwanted request time to show up before the count is compared.
      support::pumpFor(50ms);
    }
    EXPECT_EQ(service_->requestCount(), before + (c.loads ? 1 : 0)) << c.name;
    EXPECT_EQ(stored(c.key), c.stored) << c.name;
  }
  const auto last = service_->requests().back();
  EXPECT_EQ(last.query.at("window_hours"), "24");
  EXPECT_EQ(last.query.at("sort"), "symbol");
  // Only the symbol choice reaches the callback, and once.
  EXPECT_EQ(linked_, (std::vector<std::string>{"ETHUSDT"}));
}

TEST_F(TrendFilterChangesTest, AValueInForceChangesNothing) {
  // These are the defaults, so each call asks for what is already in force.
  card_->chooseWindow(6);
  card_->chooseSort("time_to_market");
  card_->chooseDirection("ALL");
  card_->chooseSymbol("ALL");
  card_->chooseChangedWithin(0);
  support::pumpFor(50ms);
  // The one request is the load from SetUp.
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_FALSE(stored(kWindowKey));
  EXPECT_TRUE(linked_.empty());
}

}  // namespace
