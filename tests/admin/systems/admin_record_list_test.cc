// The list under the administrators' record screens against the loopback service: an older,
// slower answer never replaces a newer list, a failed load keeps the list, and the side list's
// failure only leaves it empty.

#include "admin/systems/admin_record_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "admin/systems/app_releases.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

class AdminRecordListTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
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
  support::pumpFor(50ms);
  service_->route("GET", admin::kAppReleasesPath,
                  FakeService::Response::json(200, R"([{"id":2},{"id":3}])"));
  list.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !list.busy(); }, 10s));
  support::pumpFor(600ms);
  ASSERT_EQ(list.records().size(), 2u);
  EXPECT_EQ(list.records()[0]["id"], 2);
  EXPECT_TRUE(errors_.empty());
}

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

TEST_F(AdminRecordListTest, WithoutTheRightNothingIsAsked) {
  signIn("tok-2", "ann@example.com", false);
  admin::AdminRecordList list(api_, releases(), nullptr);
  list.load();
  support::pumpFor(50ms);
  EXPECT_FALSE(list.busy());
  EXPECT_EQ(service_->requestCount(), 0u);
}

}  // namespace
