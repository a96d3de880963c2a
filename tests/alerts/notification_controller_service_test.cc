// The alerts bar's controller against the loopback service on a manual clock: the poll period,
// what sounds the alarm and what never does, the workspace switch, the bar's speed and the rest
// while the member is away.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "alerts/notices/market_collapse_setting.h"
#include "alerts/notices/notification_controller.h"
#include "alerts/sounds/alert_sound_service.h"
#include "support/alert_service_test.h"
#include "support/fakes/scripted_sound_player.h"
#include "support/main_loop.h"
#include "support/temp_dir.h"
#include "support/temp_preferences.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Drives a controller against a fake service, with two kinds of time. The manual clock decides
// polls, strip steps, sound lengths and ages, and moves only when advanced; answers arrive while
// the main loop is pumped, which leaves that clock where it was. So a test sets the routes, calls
// open(), advances the clock, calls settle() and then reads the bar or counts alarms. Monitors,
// sound service and seen keys belong to the fixture, so they carry over from one controller to the
// next within a test.
constexpr char kPoll[] = "/dashboard/common-announcements";

class NotificationControllerServiceTest : public support::AlertServiceTest {
 protected:
  void SetUp() override {
    AlertServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("token-a", "a@example.test");
    script_->length = 1s;
    announce(R"([])");
    tenant(R"({"alert_sound_enabled":true})");
    service_->route("GET", "/app-display-settings",
                    FakeService::Response::json(200, R"({"announcement_ticker_speed":40})"));
    rsi_ = std::make_unique<alerts::RsiDivergenceAlertMonitor>(
        alerts::RsiDivergenceConnections{clock_, api_, connections().market});
  }

  void announce(const std::string& data) {
    service_->route("GET", kPoll, FakeService::Response::json(200, R"({"data":)" + data + "}"));
  }
  void tenant(const std::string& body) {
    service_->route("GET", "/tenant/notifications", FakeService::Response::json(200, body));
  }

  // The controller gets plain pointers to fixture members, so it must go before them, as a local
  // in a test does. The random source reads r_ when it is called, so a test sets r_ before
  // opening. An alarm from the opening poll is still uncounted on return.
  std::unique_ptr<alerts::NotificationController> open() {
    auto controller = std::make_unique<alerts::NotificationController>(
        alerts::NotificationControllerLinks{.clock = clock_.get(),
                                            .foreground = &foreground_,
                                            .api = api_,
                                            .priceMonitor = &price_,
                                            .rsiMonitor = rsi_.get(),
                                            .sounds = &sounds_,
                                            .marketCollapse = &collapse_,
                                            .seen = &seen_,
                                            .random = [this] { return r_; }},
        alerts::NotificationController::Hooks{.changed = [this] { ++changes_; },
                                              .scrollStep = [this] { ++steps_; }});
    settle();
    return controller;
  }
  // Lets every answer asked for so far arrive.
  void settle() { support::pumpFor(120ms); }
  // The alarms asked for since the last call; each one plays out.
  int alarms() {
    // heard_ marks how many plays were counted earlier. The 2 s step outlasts the 1 s sound from
    // SetUp(), so the next alarm is not dropped as overlapping; it also brings the next poll 2 s
    // nearer.
    const int played = static_cast<int>(script_->played.size()) - heard_;
    heard_ = static_cast<int>(script_->played.size());
    clock_->advance(2s);
    return played;
  }
  common::Instant now() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(clock_->now());
  }
  size_t polls() const { return requestsTo(kPoll); }

  alerts::PriceAlertRecord alert(int id) {
    alerts::PriceAlertRecord record;
    record.id = id;
    record.symbol = "BTC";
    return record;
  }

  double r_ = 0.5;
  int changes_ = 0, steps_ = 0, heard_ = 0;
  core::AppForegroundState foreground_{*clock_};
  alerts::PriceAlertMonitor price_;
  std::unique_ptr<alerts::RsiDivergenceAlertMonitor> rsi_;
  support::TempDir data_{"bar-sounds"};
  support::TempPreferences preferences_;
  std::shared_ptr<support::SoundScript> script_ = std::make_shared<support::SoundScript>(clock_);
  // Built from preferences_, script_ and data_, so it has to be declared after them: members are
  // initialised in declaration order.
  alerts::AlertSoundService sounds_{{.clock = clock_,
                                     .preferences = preferences_.get(),
                                     .newPlayer = support::scriptedSoundPlayers(script_),
                                     .pickFile = {},
                                     .supportFolder = data_.path()}};
  alerts::MarketCollapseAlertSetting collapse_{clock_};
  alerts::SeenAlertKeys seen_;
};

TEST_F(NotificationControllerServiceTest, ThePollPeriodIs24To36Seconds) {
  // The period runs from 24 s at 0 to 36 s at 1, so 0.5 gives 24 + 0.5 * 12 = 30 s. The controller
  // ends with its pass of the loop, so no earlier timer adds to the next count.
  for (const auto& [r, period] : {std::pair{0.0, 24000ms}, {0.5, 30000ms}, {1.0, 36000ms}}) {
    r_ = r;
    auto controller = open();
    EXPECT_EQ(controller->pollPeriod(), period) << r;
    const auto before = polls();
    clock_->advance(period - 1ms);
    settle();
    EXPECT_EQ(polls(), before) << r;
    clock_->advance(1ms);
    settle();
    EXPECT_EQ(polls(), before + 1) << r;
  }
}

TEST_F(NotificationControllerServiceTest, EachNewAnnouncementSoundsOnceAndRepeatsAreSilent) {
  // The first two entries share the key 1:t1, so they give one alarm, yet both stay in the list;
  // the third is left out.
  announce(R"([{"id":1,"timestamp":"t1","message":"a"},{"id":1,"timestamp":"t1","message":"b"},
               {"alert_key":"donation-review:4","message":"d"}])");
  auto controller = open();
  EXPECT_EQ(alarms(), 1) << "the first poll counts as new";
  ASSERT_EQ(controller->announcements().size(), 2u) << "donation reviews are never kept";
  const auto query = service_->requests().front();
  EXPECT_EQ(query.header("Authorization"), "Bearer token-a");

  // alarms() has already moved the clock 2 s, so this ends 32 s after opening: past the poll at 30
  // s and well before the one at 60 s.
  clock_->advance(controller->pollPeriod());
  settle();
  EXPECT_EQ(alarms(), 0) << "the same entries again";

  // The key is new, but the entry is filtered out, so nothing sounds. The list empties because an
  // answer replaces the earlier entries.
  announce(R"([{"alert_key":"donation-review:5","message":"d"}])");
  clock_->advance(controller->pollPeriod());
  settle();
  EXPECT_EQ(alarms(), 0);
  EXPECT_TRUE(controller->announcements().empty());

  // A bar made again after the dashboard was rebuilt sounds nothing it heard before.
  announce(R"([{"id":1,"timestamp":"t1","message":"a"}])");
  controller.reset();
  controller = open();
  EXPECT_EQ(alarms(), 0);
  ASSERT_EQ(controller->announcements().size(), 1u);
}

TEST_F(NotificationControllerServiceTest, TheWorkspaceSwitchGovernsOnlyItsCodes) {
  const struct {
    const char* tenant;
    const char* code;
    int alarms;
  } cases[] = {{R"({"alert_sound_enabled":false})", "macd_crossover", 0},
               {R"({"alert_sound_enabled":null})", "macd_crossover", 1},
               {R"({})", "macd_crossover", 1},
               {R"({"alert_sound_enabled":false})", "registration_review", 1},
               {R"({"alert_sound_enabled":false})", "", 1}};
  // seen_ is shared by the passes, so a fresh id gives each case a new key, 1:t, 2:t and so on; a
  // repeated key would be silent whatever the switch says.
  int n = 0;
  for (const auto& c : cases) {
    tenant(c.tenant);
    announce(R"([])");
    auto controller = open();
    alarms();
    announce(R"([{"id":)" + std::to_string(++n) + R"(,"timestamp":"t","message_code":")" + c.code +
             R"("}])");
    clock_->advance(controller->pollPeriod());
    settle();
    EXPECT_EQ(alarms(), c.alarms) << c.tenant << " " << c.code;
  }
}

TEST_F(NotificationControllerServiceTest, OnlyNewLiveTriggersSoundOneAlarmAtATime) {
  // Standing and restored triggers never sound.
  price_.recordPriceAlertTrigger(alert(1), 1, true, 100, now());
  auto controller = open();
  alarms();
  EXPECT_EQ(controller->priceTriggers().size(), 1u);
  price_.recordPriceAlertTrigger(alert(2), 1, false, 100, now());
  EXPECT_EQ(alarms(), 0) << "restored";
  EXPECT_EQ(controller->priceTriggers().size(), 2u);

  // The three triggers below come at one instant of the manual clock, so the first alarm is still
  // playing for the other two. The count is read directly because alarms() would move the clock.
  script_->length = 10s;
  price_.recordPriceAlertTrigger(alert(3), 1, true, 100, now());
  price_.recordPriceAlertTrigger(alert(4), 1, true, 100, now());
  rsi_->recordRsiDivergenceTrigger({}, true, 1000, true, false, now());
  EXPECT_EQ(script_->played.size() - static_cast<size_t>(heard_), 1u)
      << "a second alarm while one plays is dropped";
  clock_->advance(11s);
  heard_ = static_cast<int>(script_->played.size());
  price_.recordPriceAlertTrigger(alert(3), 2, true, 100, now());
  EXPECT_EQ(alarms(), 1) << "a new trigger count is a new alert";

  // Older than half an hour: gone from the bar at the next poll.
  clock_->advance(31min);
  settle();
  EXPECT_TRUE(controller->priceTriggers().empty());
  EXPECT_TRUE(controller->rsiTriggers().empty());
}

TEST_F(NotificationControllerServiceTest, TheSpeedTakesOnlyPositiveNumbers) {
  const struct {
    const char* body;
    double speed;
  } cases[] = {{R"({"announcement_ticker_speed":350})", 350},
               {R"({"announcement_ticker_speed":2.5})", 2.5},
               {R"({"announcement_ticker_speed":0})", 40},
               {R"({"announcement_ticker_speed":-3})", 40},
               {R"({"announcement_ticker_speed":"90"})", 40}};
  // The route from SetUp() is replaced here and the controller is new, so the 40 expected for 0,
  // -3 and the text "90" is the controller's own fallback.
  for (const auto& c : cases) {
    service_->route("GET", "/app-display-settings", FakeService::Response::json(200, c.body));
    auto controller = open();
    EXPECT_DOUBLE_EQ(controller->tickerSpeed(), c.speed) << c.body;
  }
}

TEST_F(NotificationControllerServiceTest, AwayItAsksNothingAndPollsOnceOnReturn) {
  auto controller = open();
  clock_->advance(200ms);
  EXPECT_EQ(steps_, 4);
  foreground_.setForeground(false);
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_.away());
  EXPECT_FALSE(controller->timersRunning());
  // Lets answers still under way arrive before the count is taken. At 30 s a poll, the 10 minutes
  // below would otherwise hold 20 of them.
  settle();
  const auto asked = service_->requests().size();
  const int steps = steps_;
  clock_->advance(10min);
  settle();
  EXPECT_EQ(service_->requests().size(), asked);
  EXPECT_EQ(steps_, steps) << "the strip rests too";

  foreground_.setForeground(true);
  settle();
  // One request in all: missed polls are not made up and the settings are not asked again.
  EXPECT_EQ(service_->requests().size(), asked + 1);
  EXPECT_EQ(service_->requests().back().path, kPoll);
  EXPECT_TRUE(controller->timersRunning());
}

TEST_F(NotificationControllerServiceTest, AnAnswerForAnotherMemberIsDropped) {
  service_->route("GET", kPoll, [] {
    auto r =
        FakeService::Response::json(200, R"({"data":[{"id":9,"timestamp":"t","message":"m"}]})");
    r.delay = 300ms;
    return r;
  }());
  auto controller = std::make_unique<alerts::NotificationController>(
      alerts::NotificationControllerLinks{
          .clock = clock_.get(), .api = api_, .sounds = &sounds_, .seen = &seen_},
      alerts::NotificationController::Hooks{});
  // The member must change while the answer is still held back for 300 ms, so the test first waits
  // for a request to arrive.
  ASSERT_TRUE(service_->waitForRequests(1));
  session_.clearSession(false, {});
  signIn("token-b", "b@example.test");
  // Outlasts the 300 ms delay, so the list is empty because the answer was dropped and not because
  // it is late.
  support::pumpFor(500ms);
  EXPECT_TRUE(controller->announcements().empty());
  EXPECT_EQ(alarms(), 0);
}

}  // namespace
