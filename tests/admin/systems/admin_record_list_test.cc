// The list under the administrators' record screens against the loopback service: an older,
// slower answer never replaces a newer list, a failed load keeps the list, and the side list's
// failure only leaves it empty, and the regions' re-check ends its wait on its own answer.

#include "admin/systems/admin_record_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "admin/systems/app_releases.h"
#include "core/server/server_choice.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Drives the record list with real requests to the loopback service, shaping the timing with
// delayed answers and measured pumping. Each load asks for a main list and a side list, and tests
// wait until the list is no longer busy before reading either. The second fixture adds a server
// configuration and a region registry for the re-check. There the wait's bound runs on a manual
// clock while the requests take real time, so a test decides whether the answer or the bound comes
// first.
class AdminRecordListTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    // The last argument grants the administrator's right, without which a load sends nothing.
    signIn("tok-9", "root@example.com", true);
  }
  admin::AdminRecordList::Source releases() const {
    return {.path = admin::kAppReleasesPath,
            .read = admin::readAppReleaseList,
            .sidePath = admin::kAdminCompaniesPath,
            .readSide = admin::readAdminCompanies};
  }
  std::vector<platform::Failure> errors_;
};

TEST_F(AdminRecordListTest, AnOlderAnswerNeverReplacesANewerList) {
  auto slow = FakeService::Response::json(200, R"([{"id":1}])");
  slow.delay = 400ms;
  service_->route("GET", admin::kAppReleasesPath, slow);
  service_->route("GET", admin::kAdminCompaniesPath, FakeService::Response::json(200, "[]"));
  admin::AdminRecordList list(api_, releases(),
                              [&](const platform::Failure& f) { errors_.push_back(f); });
  list.load();
  // Lets the first request reach the service while the slow route is still in place; otherwise
  // both loads could get the new answer.
  support::pumpFor(50ms);
  service_->route("GET", admin::kAppReleasesPath,
                  FakeService::Response::json(200, R"([{"id":2},{"id":3}])"));
  list.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !list.busy(); }, 10s));
  // Pumps well past the 400 ms delay, so the older answer has had its chance to overwrite the
  // list.
  support::pumpFor(600ms);
  ASSERT_EQ(list.records().size(), 2u);
  EXPECT_EQ(list.records()[0]["id"], 2);
  EXPECT_TRUE(errors_.empty());
}

// One list goes through three loads, so each step starts from what the last one left: one record
// and one company at first, then a refused main answer, then an empty main list with a failing
// side list.
TEST_F(AdminRecordListTest, AFailedLoadKeepsTheListAndAFailedSideListLeavesItEmpty) {
  service_->route("GET", admin::kAppReleasesPath,
                  FakeService::Response::json(200, R"([{"id":1}])"));
  service_->route("GET", admin::kAdminCompaniesPath,
                  FakeService::Response::json(200, R"([{"id":5,"name":"Five"}])"));
  admin::AdminRecordList list(api_, releases(),
                              [&](const platform::Failure& f) { errors_.push_back(f); });
  list.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !list.busy(); }, 10s));
  EXPECT_EQ(list.side().size(), 1u);
  // The status is 200, but an object is not the expected array, so this load fails in the reading
  // and not in the transport.
  service_->route("GET", admin::kAppReleasesPath, FakeService::Response::json(200, R"({"x":1})"));
  list.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !list.busy(); }, 10s));
  EXPECT_EQ(list.records().size(), 1u) << "the list it had stays";
  EXPECT_EQ(errors_.size(), 1u);
  service_->route("GET", admin::kAppReleasesPath, FakeService::Response::json(200, "[]"));
  service_->route("GET", admin::kAdminCompaniesPath, FakeService::Response::apiError(500, "x"));
  list.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !list.busy(); }, 10s));
  EXPECT_TRUE(list.records().empty());
  EXPECT_TRUE(list.side().empty());
  EXPECT_EQ(errors_.size(), 1u) << "the side list's failure is not told";
}

// Signing in again replaces the administrator's session from the set-up.
TEST_F(AdminRecordListTest, WithoutTheRightNothingIsAsked) {
  signIn("tok-2", "ann@example.com", false);
  admin::AdminRecordList list(api_, releases(), nullptr);
  list.load();
  // Gives a request sent by mistake the time to arrive before the count is read.
  support::pumpFor(50ms);
  EXPECT_FALSE(list.busy());
  EXPECT_EQ(service_->requestCount(), 0u);
}

// The administrator's client re-checks against the loopback service as its only region.
class AdminRecheckTest : public AdminRecordListTest {
 protected:
  void SetUp() override {
    AdminRecordListTest::SetUp();
    if (HasFatalFailure()) return;
    // Configuration and choice need each other, so the configuration is built over the still empty
    // slot and the choice is put into it afterwards.
    config_ = std::make_unique<core::ServerConfig>(core::ServerChoice::operationsOf(slot_));
    *slot_ = core::ServerChoice::create(*config_, *preferences_,
                                        platform::HttpClient::create(platform::glibClock()));
    // The code matches the one region in the registry answer.
    config_->update([](core::ServerConfig::Fields& f) { f.currentRegionCode = "eu"; });
  }
  // Taken down in reverse: the choice was created over the configuration and has to go before it.
  void TearDown() override {
    slot_->reset();
    config_.reset();
    AdminRecordListTest::TearDown();
  }
  // The region's address is the loopback service itself, so anything sent to the chosen region
  // stays within the test.
  FakeService::Response registry() const {
    return FakeService::Response::json(200, json::array({{{"region_code", "eu"},
                                                          {"display_name", "Europe"},
                                                          {"base_url", service_->baseUrl()}}})
                                                .dump());
  }
  // Counts registry requests alone, as the log holds every request the service received.
  size_t registryAsks() const {
    size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/app-regions";
    return n;
  }

  // Times only the bound on the wait; the HTTP client runs on the real clock.
  support::ManualClock bound_;
  support::TempPreferences preferences_{"admin-recheck"};
  core::ServerChoice::Slot slot_ = std::make_shared<std::shared_ptr<core::ServerChoice>>();
  std::unique_ptr<core::ServerConfig> config_;
};

TEST_F(AdminRecheckTest, TheWaitEndsOnceWhenTheRecheckEndsWellOrBadly) {
  struct Case {
    const char* name;
    FakeService::Response answer;
    bool reloads;
  };
  const Case cases[] = {
      {"a refused registry", FakeService::Response::apiError(500, "x"), false},
      {"a reloaded registry", registry(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->route("GET", "/app-regions", c.answer);
    admin::AdminRecordList list(api_, releases(), nullptr);
    // Requests and registry carry over from one case to the next, so each case measures against
    // its own starting values.
    const auto asked = registryAsks();
    const auto regions = config_->fields().registry.size();
    int calls = 0;
    list.recheckServer(*config_, bound_, [&] { ++calls; });
    ASSERT_TRUE(support::pumpUntil([&] { return calls > 0; }, 10s)) << "long before the bound";
    EXPECT_GT(registryAsks(), asked);
    // Running the full bound after the answer would fire a timer left behind and raise the count
    // to 2.
    bound_.advance(admin::AdminRecordList::kRecheckBound);
    support::pumpFor(50ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(config_->fields().registry.size() > regions, c.reloads);
    EXPECT_EQ(bound_.pendingTimers(), 0u);
  }
}

// The answer takes 600 ms of real time while the bound is reached by hand, so the bound wins. One
// second short of it nothing is called, which fixes the limit exactly.
TEST_F(AdminRecheckTest, TheBoundEndsAnUnansweredWaitAndTheLateAnswerIsNotTold) {
  auto slow = registry();
  slow.delay = 600ms;
  service_->route("GET", "/app-regions", slow);
  admin::AdminRecordList list(api_, releases(), nullptr);
  int calls = 0;
  list.recheckServer(*config_, bound_, [&] { ++calls; });
  ASSERT_TRUE(support::pumpUntil([&] { return registryAsks() > 0; }, 10s));
  bound_.advance(admin::AdminRecordList::kRecheckBound - 1s);
  EXPECT_EQ(calls, 0);
  bound_.advance(1s);
  EXPECT_EQ(calls, 1);
  // Long enough for the 600 ms answer to arrive after the wait has ended.
  support::pumpFor(900ms);
  EXPECT_FALSE(config_->fields().registry.empty()) << "the re-check itself went on";
  EXPECT_EQ(calls, 1);
}

// The inner block destroys the list while its request is under way. Both ways back into it are
// then tried, the late answer and the bound's timer, and neither may reach the callback.
TEST_F(AdminRecheckTest, AListClosedMeanwhileIsNotCalledBackInto) {
  auto slow = registry();
  slow.delay = 300ms;
  service_->route("GET", "/app-regions", slow);
  int calls = 0;
  {
    admin::AdminRecordList list(api_, releases(), nullptr);
    list.recheckServer(*config_, bound_, [&] { ++calls; });
    ASSERT_TRUE(support::pumpUntil([&] { return registryAsks() > 0; }, 10s));
  }
  support::pumpFor(600ms);
  EXPECT_FALSE(config_->fields().registry.empty()) << "the re-check ended after the list";
  bound_.advance(admin::AdminRecordList::kRecheckBound);
  EXPECT_EQ(calls, 0);
}

}  // namespace
