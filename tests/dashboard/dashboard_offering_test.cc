// The dashboard offering's refresh against the loopback service: what it sends, when it resets,
// and which answers it keeps.

#include "dashboard/dashboard_offering.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

// Tests how a dashboard offering is refreshed over HTTP, using a loopback service that gives a
// scripted answer per request. Each test calls the refresh with a key and a force flag, pumps the
// main loop, and then looks at the offering's value and the number of requests sent. The offering
// remembers its key between calls, so the order of the calls matters within a test. Delayed
// answers make the moments before and between answers visible.
constexpr char kPath[] = "/company/dashboard";

// Builds a restricted offering with a single section, so "a" gives {"restricted": true,
// "sections": {"a": ["v"]}}. The name is pasted in without escaping and has to be plain text.
std::string offeringOf(const char* section) {
  return std::string(R"({"restricted": true, "sections": {")") + section + R"(": ["v"]}})";
}

class OfferingRefresh : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("member-token", "ann@acme.test");
  }
  // The n-th request (from 0) is answered with `answers[n]`, the last one for any after it.
  void answerInTurn(std::vector<FakeService::Response> answers) {
    // The answers are captured by value because the route is used long after this function has
    // returned.
    service_->route("GET", kPath, [this, answers](const FakeService::Request&) {
      // With two answers, requests 0, 1 and 2 get the answers 0, 1 and 1. The list may not be
      // empty, as size() - 1 would wrap around.
      const auto n = std::min<std::size_t>(seen_++, answers.size() - 1);
      return answers[n];
    });
  }
  std::size_t sent() const { return service_->requests().size(); }
  void settle() { support::pumpFor(400ms); }
  // Asks for exactly one section, so anything left over from an earlier offering makes it false as
  // well.
  bool restrictedTo(const char* section) const {
    const auto& value = offering_.value();
    return value.restricted && value.sections.size() == 1u && value.sections.contains(section);
  }

  dashboard::DashboardOffering offering_;
  // Atomic so that requests handled off the test's thread can each take their own number.
  std::atomic<std::size_t> seen_{0};
};

TEST_F(OfferingRefresh, SendsOnlyWithATokenAndForANewKeyOrWhenForced) {
  answerInTurn({FakeService::Response::json(200, offeringOf("a"))});
  // The steps share one offering and build on each other. The first is forced but has no token, so
  // it sends nothing and leaves its key unused: the second step sends for that same key.
  const struct {
    bool signedIn;
    bool force;
    const char* key;
    std::size_t sentAfter;
  } steps[] = {
      {false, true, "1:0", 0},  // no token
      {true, false, "1:0", 1},  // a first key
      {true, false, "1:0", 1},  // the same key, unforced
      {true, true, "1:0", 2},   // forced
      {true, false, "1:1", 3},  // a new key
  };
  for (const auto& step : steps) {
    if (!step.signedIn)
      session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
    else
      signIn("member-token", "ann@acme.test");
    dashboard::refreshDashboardOffering(offering_, api_, step.force, step.key);
    // Lets each answer arrive before the next step, so that no step meets a request still running.
    settle();
    EXPECT_EQ(sent(), step.sentAfter) << step.key << (step.force ? " forced" : "");
  }
  EXPECT_TRUE(restrictedTo("a"));
}

TEST_F(OfferingRefresh, ANewKeyResetsToNotRestrictedBeforeItsAnswer) {
  // The second answer waits 300 ms, which leaves time to look at the offering after the reset and
  // before the new value.
  answerInTurn({FakeService::Response::json(200, offeringOf("a")),
                {.status = 200, .body = offeringOf("b"), .delay = 300ms}});
  dashboard::refreshDashboardOffering(offering_, api_, false, "1:0");
  settle();
  ASSERT_TRUE(restrictedTo("a"));
  dashboard::refreshDashboardOffering(offering_, api_, false, "2:0");
  // Nothing is pumped since the call, so the reset has to happen inside the refresh itself.
  EXPECT_FALSE(offering_.value().restricted);
  EXPECT_TRUE(offering_.value().sections.empty());
  settle();
  EXPECT_TRUE(restrictedTo("b"));
}

TEST_F(OfferingRefresh, AnOlderKeysOrRunsAnswerIsDropped) {
  const struct {
    const char* secondKey;
    // Two ways to outdate a running request: a new key without force, and the same key with force.
    bool force;
  } cases[] = {{"2:0", false}, {"1:0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondKey);
    // A new offering for each case, since a remembered key would change which calls send.
    dashboard::DashboardOffering offering;
    seen_ = 0;
    // The first request is answered last: "new" arrives at once and "old" some 300 ms later. If
    // the late answer were kept, it would overwrite the newer one.
    answerInTurn({{.status = 200, .body = offeringOf("old"), .delay = 300ms},
                  FakeService::Response::json(200, offeringOf("new"))});
    dashboard::refreshDashboardOffering(offering, api_, false, "1:0");
    dashboard::refreshDashboardOffering(offering, api_, c.force, c.secondKey);
    support::pumpFor(600ms);
    EXPECT_TRUE(offering.value().restricted);
    EXPECT_TRUE(offering.value().sections.contains("new"));
    EXPECT_FALSE(offering.value().sections.contains("old"));
  }
}

TEST_F(OfferingRefresh, AFailureKeepsTheOffering) {
  answerInTurn({FakeService::Response::json(200, offeringOf("a")),
                FakeService::Response::apiError(500, "internal")});
  dashboard::refreshDashboardOffering(offering_, api_, false, "1:0");
  settle();
  // Forced, because the key is unchanged and an unforced call would send nothing. The count of two
  // below shows that the failing answer was really asked for.
  dashboard::refreshDashboardOffering(offering_, api_, true, "1:0");
  settle();
  EXPECT_EQ(sent(), 2u);
  EXPECT_TRUE(restrictedTo("a"));
}

}  // namespace
