// The access memo against the loopback service: callers share a pending answer, a failure asks
// again, only the JSON value true allows, and a new session replaces the memo while a sign-out
// drops it.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "chart/header/smc_access.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

constexpr char kPath[] = "/dashboard/smc/access";

class SmcAccessTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    chart::forgetSmcAccess();
    signIn("tok-1", "ann@example.com");
  }
  void TearDown() override {
    chart::forgetSmcAccess();
    SessionServiceTest::TearDown();
  }
  void serve(const std::string& body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body);
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // One ask to its answer.
  bool ask() {
    std::optional<bool> answer;
    auto call = chart::cachedSmcAccess(api_, [&](bool available) { answer = available; });
    EXPECT_TRUE(support::pumpUntil([&] { return answer.has_value(); }, 10s));
    return answer.value_or(false);
  }
};

TEST_F(SmcAccessTest, TwoTabsShareOneRequest) {
  serve(R"({"available": true})", 300ms);
  std::vector<bool> answers;
  auto first = chart::cachedSmcAccess(api_, [&](bool a) { answers.push_back(a); });
  auto second = chart::cachedSmcAccess(api_, [&](bool a) { answers.push_back(a); });
  ASSERT_TRUE(support::pumpUntil([&] { return answers.size() == 2; }, 10s));
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_TRUE(ask());  // kept: no new request
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(SmcAccessTest, OnlyTheJsonTrueAllowsAndFailuresAskAgain) {
  const struct {
    FakeService::Response response;
    bool available;
    bool kept;  // the next ask sends nothing
  } cases[] = {
      {FakeService::Response::json(200, R"({"available": "true"})"), false, true},
      {FakeService::Response::json(200, R"({"available": 1})"), false, true},
      {FakeService::Response::json(200, R"({})"), false, true},
      {FakeService::Response::apiError(500, "internal"), false, false},
      {FakeService::Response::json(204, ""), false, false},
      {FakeService::Response::json(200, R"({"available": true})"), true, true},
  };
  for (const auto& c : cases) {
    chart::forgetSmcAccess();
    service_->route("GET", kPath, c.response);
    const auto before = service_->requestCount();
    EXPECT_EQ(ask(), c.available) << c.response.body;
    EXPECT_EQ(ask(), c.available) << c.response.body;
    EXPECT_EQ(service_->requestCount() - before, c.kept ? 1u : 2u) << c.response.body;
  }
}

TEST_F(SmcAccessTest, ANewSessionReplacesTheMemoAndASignOutDropsIt) {
  serve(R"({"available": true})");
  EXPECT_TRUE(ask());
  // Another member signs in: asked again, with the new token.
  session_.clearSession(false);
  signIn("tok-2", "bob@example.com");
  serve(R"({"available": false})");
  EXPECT_FALSE(ask());
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(service_->requests()[1].header("Authorization"), "Bearer tok-2");
  EXPECT_FALSE(ask());
  EXPECT_EQ(service_->requestCount(), 2u);
  // Signed out and back in with the same token: the old answer is gone.
  session_.clearSession(false);
  signIn("tok-2", "bob@example.com");
  serve(R"({"available": true})");
  EXPECT_TRUE(ask());
  EXPECT_EQ(service_->requestCount(), 3u);
}

}  // namespace
