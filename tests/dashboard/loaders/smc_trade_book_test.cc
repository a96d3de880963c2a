// The company SMC trade book's load against the loopback service: its request in the member's
// time zone, the answer kept and a failure flagged over it, and an answer that arrives after
// the book closed or for another member's session applied nowhere.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "dashboard/loaders/smc_trade_book.h"
#include "support/main_loop.h"
#include "support/service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

class SmcTradeBook : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    api_ = core::SessionApi(session_,
                            core::ApiClient(platform::HttpClient::create(platform::glibClock())));
    session_.update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.tenantType = "COMPANY";
      f.tenantRole = "ADMIN";
      f.timeZone = "Asia/Kuala_Lumpur";
    });
  }
  void TearDown() override {
    book_.reset();
    ServiceTest::TearDown();
  }
  void makeBook() {
    book_ =
        std::make_unique<dashboard::CompanySmcTradeBookState>(dashboard::DashboardRequests(api_));
  }

  core::SessionState session_;
  core::SessionApi api_{session_, core::ApiClient(nullptr)};
  std::unique_ptr<dashboard::CompanySmcTradeBookState> book_;
};

TEST(SmcTradeBookPath, TheTimeZoneOnlyWhenThereIsOne) {
  EXPECT_EQ(dashboard::companySmcTradesPath(""), "/company/smc-trades");
  EXPECT_EQ(dashboard::companySmcTradesPath("America/New York"),
            "/company/smc-trades?timezone=America%2FNew%20York");
}

TEST_F(SmcTradeBook, TheAnswerIsKeptAndAFailureFlaggedOverIt) {
  service_->route("GET", "/company/smc-trades",
                  FakeService::Response::json(200, R"({"enabled":true,"summary":{"closed":3}})"));
  makeBook();
  book_->loadCompanySmcTrades();
  ASSERT_TRUE(support::pumpUntil([&] { return book_->view().answer.has_value(); }));
  EXPECT_EQ((*book_->view().answer)["summary"]["closed"], 3);
  EXPECT_FALSE(book_->view().failed);
  const auto asked = service_->requests().back();
  EXPECT_EQ(asked.rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(asked.header("Authorization").value_or(""), "Bearer tok-1");

  // A list is no book; a server error neither: flagged, the previous answer stays.
  for (auto answer :
       {FakeService::Response::json(200, "[]"), FakeService::Response::apiError(500, "boom")}) {
    service_->route("GET", "/company/smc-trades", answer);
    book_->loadCompanySmcTrades();
    ASSERT_TRUE(support::pumpUntil([&] { return book_->view().failed; }));
    EXPECT_TRUE(book_->view().answer.has_value());
  }
  // Refresh clears the flag as it starts.
  service_->route("GET", "/company/smc-trades", FakeService::Response::json(200, "{}"));
  book_->loadCompanySmcTrades();
  EXPECT_FALSE(book_->view().failed);
  ASSERT_TRUE(support::pumpUntil([&] { return book_->view().answer->empty(); }));
}

TEST_F(SmcTradeBook, NothingWithoutATokenNorForAnotherMemberNorAfterClosing) {
  auto slow = FakeService::Response::json(200, R"({"enabled":true})");
  slow.delay = 300ms;
  service_->route("GET", "/company/smc-trades", slow);
  makeBook();
  // The workspace changes while the answer is on its way: it is not this member's book.
  book_->loadCompanySmcTrades();
  ASSERT_TRUE(service_->waitForRequests(1));
  session_.beginWorkspaceChange();
  support::pumpFor(600ms);
  EXPECT_FALSE(book_->view().answer.has_value());
  EXPECT_FALSE(book_->view().failed);

  // The book closes while its answer is on its way: nothing is delivered.
  book_->loadCompanySmcTrades();
  ASSERT_TRUE(service_->waitForRequests(2));
  book_.reset();
  support::pumpFor(600ms);

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  makeBook();
  book_->loadCompanySmcTrades();
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 2u);
  EXPECT_FALSE(book_->view().answer.has_value());
}

}  // namespace
