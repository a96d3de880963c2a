// The dashboard's role flags and table list against the loopback service: only the value true
// grants a role, the premium level is read as the server's value, a new level rewrites the
// remembered sign-in and tells the dashboard, and the table list is capped and dropped when
// the session moved on.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "dashboard/loaders/dashboard_roles.h"
#include "platform/clock.h"
#include "platform/net/http_client.h"
#include "support/main_loop.h"
#include "support/service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// The remembered sign-in in memory.
class RememberedInMemory : public core::RememberedSessionStore {
 public:
  // The fixture hands in null, so these tests must not reach preferences(), which dereferences the
  // pointer.
  explicit RememberedInMemory(platform::PreferenceStore* unused) : unused_(unused) {}
  platform::PreferenceStore& preferences() override { return *unused_; }
  // Calls back before it returns, with the record as JSON, or with nullopt when nothing is
  // remembered. What the caller then edits changes nothing here until it calls write().
  void read(std::function<void(std::optional<json>)> done) override {
    done(record ? std::optional<json>(json(*record)) : std::nullopt);
  }
  void write(const Record& r, std::function<void(platform::Result<void>)> done) override {
    record = r;
    ++writes;
    done({});
  }
  void clear(std::function<void()> done) override {
    record.reset();
    done();
  }
  void removeLegacyKeys() override {}
  void deleteRememberedLoginPassword(std::function<void()> done) override { done(); }

  std::optional<Record> record;
  int writes = 0;

 private:
  platform::PreferenceStore* unused_;
};

// Each test starts signed in as tok-1, with roles whose callbacks only count or collect.
class Roles : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base SetUp() ends only that function, so without this check the rest
    // would go on with a service that may not be there.
    if (HasFatalFailure()) return;
    remembered_ = std::make_shared<RememberedInMemory>(nullptr);
    // A client of the test's own, made on its test network: the process-wide one may have been
    // made before it, by a test that ran earlier in the same program.
    session_ = std::make_unique<core::SessionState>(core::SessionState::Services{
        nullptr, remembered_,
        core::ApiClient(platform::HttpClient::create(platform::glibClock()))});
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@example.com";
    });
    dashboard::DashboardRoles::Services services;
    services.newLevel = [this] { ++newLevels_; };
    services.tablesFailed = [this](const platform::Failure& f) { failures_.push_back(f); };
    roles_ = std::make_unique<dashboard::DashboardRoles>(
        dashboard::DashboardRequests(core::SessionApi(*session_)), std::move(services));
  }
  void TearDown() override {
    // The roles work on the session through the SessionApi made in SetUp(), so they go first, and
    // the session goes before the base takes the service down.
    roles_.reset();
    session_.reset();
    ServiceTest::TearDown();
  }

  // Serves `answer` and waits for the roles to settle.
  void fetchRoles(const std::string& answer) {
    service_->route("GET", "/dashboard-data", FakeService::Response::json(200, answer));
    bool settled = false;
    roles_->fetchDashboardRoles([&] { settled = true; });
    // The answer comes through the main loop, so it has to be pumped. A failed ASSERT here leaves
    // only this helper; the caller goes on.
    ASSERT_TRUE(support::pumpUntil([&] { return settled; }));
  }

  std::shared_ptr<RememberedInMemory> remembered_;
  std::unique_ptr<core::SessionState> session_;
  std::unique_ptr<dashboard::DashboardRoles> roles_;
  int newLevels_ = 0;
  std::vector<platform::Failure> failures_;
};

TEST_F(Roles, TheFlagsAndTheLevelAsTheServerSendsThem) {
  struct Case {
    const char* answer;
    bool admin, subadmin;
    int level;
  };
  // Flags need the JSON value true: "true" and 1 both give false, and a flag left out gives false
  // even after an answer that set it, as is_subadmin does from the second case to the third. The
  // level reads 3 as 2, true and 1 as 1, and the string "1", false or nothing as 0.
  const Case cases[] = {
      {R"({"is_admin": true, "is_subadmin": false, "is_vip": 3})", true, false, 2},
      {R"({"is_admin": "true", "is_subadmin": true, "is_vip": "1"})", false, true, 0},
      {R"({"is_admin": 1, "is_vip": true})", false, false, 1},
      {R"({"is_vip": false})", false, false, 0},
      {R"({"is_vip": 1})", false, false, 1},
      {R"({})", false, false, 0},
  };
  for (const auto& c : cases) {
    fetchRoles(c.answer);
    EXPECT_EQ(session_->fields().isAdmin, c.admin) << c.answer;
    EXPECT_EQ(session_->fields().isSubadmin, c.subadmin) << c.answer;
    EXPECT_EQ(session_->fields().vipLevel, c.level) << c.answer;
  }
  // The levels run 2, 0, 1, 0, 1, 0, each unlike the one before, and the first unlike the starting
  // level, which makes six. Cases put in another order could change this count.
  EXPECT_EQ(newLevels_, 6) << "each change of level, and only a change";
}

TEST_F(Roles, ANewLevelRewritesTheRememberedSignIn) {
  remembered_->record = RememberedInMemory::Record{{"token", "tok-1"}, {"is_vip", 0}};
  fetchRoles(R"({"is_vip": 2})");
  ASSERT_TRUE(remembered_->record);
  EXPECT_EQ((*remembered_->record)["is_vip"], 2);
  EXPECT_EQ((*remembered_->record)["token"], "tok-1") << "the rest as it was";
  EXPECT_EQ(newLevels_, 1);
  fetchRoles(R"({"is_vip": 2})");
  EXPECT_EQ(remembered_->writes, 1) << "the same level writes nothing";

  // Nothing remembered: nothing is written, the level is still kept.
  remembered_->record.reset();
  fetchRoles(R"({"is_vip": 1})");
  EXPECT_FALSE(remembered_->record);
  EXPECT_EQ(session_->fields().vipLevel, 1);
}

TEST_F(Roles, AFailureKeepsTheFlags) {
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  // The body is the same empty object that clears the flags when it comes with a 200, so it is the
  // status that saves isAdmin here. The settled callback still has to run after a failure.
  service_->route("GET", "/dashboard-data", FakeService::Response::json(500, R"({})"));
  bool settled = false;
  roles_->fetchDashboardRoles([&] { settled = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return settled; }));
  EXPECT_TRUE(session_->fields().isAdmin);
}

TEST_F(Roles, TheTableListIsCappedAndItsFailureReported) {
  EXPECT_TRUE(roles_->view().serverTablesLoading);
  json tables = json::array();
  // The cap keeps the start of the list: of t0 to t249, t0 is still the first row.
  for (int i = 0; i < 250; ++i) tables.push_back({{"id", "t" + std::to_string(i)}});
  service_->route("GET", "/generic/tables", FakeService::Response::json(200, tables.dump()));
  bool settled = false;
  roles_->loadGenericTables([&] { settled = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return settled; }));
  EXPECT_FALSE(roles_->view().serverTablesLoading);
  ASSERT_EQ(roles_->view().serverTables.size(), dashboard::kMaxServerTables);
  EXPECT_EQ(roles_->view().serverTables.front()["id"], "t0");

  service_->route("GET", "/generic/tables",
                  FakeService::Response::apiError(500, "server_busy", "Busy"));
  settled = false;
  roles_->loadGenericTables([&] { settled = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return settled; }));
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(roles_->view().serverTables.size(), dashboard::kMaxServerTables) << "kept";
}

TEST_F(Roles, AnAnswerForAnEarlierSessionIsDropped) {
  FakeService::Response slow = FakeService::Response::json(200, R"([{"id": "old"}])");
  slow.delay = 300ms;
  service_->route("GET", "/generic/tables", slow);
  FakeService::Response slowRoles = FakeService::Response::json(200, R"({"is_admin": true})");
  slowRoles.delay = 300ms;
  service_->route("GET", "/dashboard-data", slowRoles);
  int settled = 0;
  roles_->loadGenericTables([&] { ++settled; });
  roles_->fetchDashboardRoles([&] { ++settled; });
  // Both requests must have left with tok-1 before the session changes; otherwise they could be
  // sent for tok-2 and their answers would rightly be applied.
  ASSERT_TRUE(service_->waitForRequests(2));
  session_->clearSession(false);
  session_->update([](core::SessionState::Fields& f) { f.token = "tok-2"; });
  // Both callbacks run even though the answers are dropped, so a caller waiting on them is not
  // left hanging.
  ASSERT_TRUE(support::pumpUntil([&] { return settled == 2; }));
  EXPECT_TRUE(roles_->view().serverTables.empty());
  EXPECT_TRUE(failures_.empty()) << "a dropped answer is no failure";
  EXPECT_FALSE(session_->fields().isAdmin);

  // Gone before the answer: nothing runs.
  roles_->loadGenericTables([] { FAIL() << "the roles are gone"; });
  roles_.reset();
  // Longer than the route's delay of 300 ms, so the answer has had time to arrive and to run a
  // callback that should be gone.
  support::pumpFor(400ms);
}

TEST_F(Roles, NothingIsAskedWithoutASession) {
  session_->clearSession(false);
  bool settled = false;
  roles_->fetchDashboardRoles([&] { settled = true; });
  // Checked without pumping: with no token the callback runs inside the call itself.
  EXPECT_TRUE(settled);
  EXPECT_TRUE(service_->requests().empty());
}

}  // namespace
