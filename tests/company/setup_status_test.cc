// The set-up status as the hub and the wizard read it, against the loopback service.

#include "company/setup/setup_status.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Checks how the set-up status is read, first from parsed JSON handed straight to readSetupStatus,
// then from bodies fetched over HTTP. The fetch tests share a fixture that signs in beforehand and
// turns the asynchronous fetchSetupStatus into a blocking call by pumping the main loop. A test
// sets its route first, then calls fetch(), then looks at the result.
TEST(SetupStatusRead, NumbersAreTruncatedAndOnlyTrueCompletes) {
  struct Case {
    const char* body;
    int done;
    std::optional<int> total;
    bool complete;
    int signups;
  };
  // Truncation goes toward zero, so -1.5 becomes -1 where rounding down would give -2. A missing
  // or null total stays empty instead of becoming 0, while signups given as the text "4" read as
  // 0.
  const Case cases[] = {
      {R"({"done": 3.9, "total": 8.2, "complete": true, "waiting": {"signups": 2.7}})", 3, 8, true,
       2},
      {R"({"done": -1.5, "complete": "true", "waiting": {"signups": "4"}})", -1, std::nullopt,
       false, 0},
      {R"({"complete": 1, "total": null})", 0, std::nullopt, false, 0},
      {R"({})", 0, std::nullopt, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const auto status = company::readSetupStatus(json::parse(c.body));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->done, c.done);
    EXPECT_EQ(status->total, c.total);
    EXPECT_EQ(status->complete, c.complete);
    EXPECT_EQ(status->waitingSignups, c.signups);
  }
}

TEST(SetupStatusRead, TheCatalogueHoldsTheEightStepsInOrder) {
  std::string keys;
  // A space follows each key, so the expected text ends in one too.
  for (const auto& item : company::setupChecklistCatalogue()) keys += std::string(item.key) + " ";
  EXPECT_EQ(keys, "profile email languages support agreement signup billing app ");
}

class SetupStatusFetchTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base set-up returns from that function alone, so it has to be tested
    // here before signing in.
    if (HasFatalFailure()) return;
    signIn("tok-1", "owner@example.com");
  }
  // Waits up to 10 seconds for the callback to fill got. On a timeout the expectation fails the
  // test, and a plain failure is returned so that the caller still has a result to check.
  platform::Result<company::SetupStatus> fetch() {
    std::optional<platform::Result<company::SetupStatus>> got;
    auto call = company::fetchSetupStatus(api_, [&](auto answer) { got = std::move(answer); });
    EXPECT_TRUE(support::pumpUntil([&] { return got.has_value(); }, 10s));
    return got ? std::move(*got) : std::unexpected(platform::Failure::plain("none"));
  }
};

TEST_F(SetupStatusFetchTest, ReadsTheDocumentWithTheToken) {
  service_->route("GET", "/company/setup-status",
                  FakeService::Response::json(
                      200, R"({"done": 2, "funding_model": "DONATION", "next_step": "email",
                               "steps": [{"key": "billing", "status": "todo", "missing": ["x"]}]})"));
  const auto status = fetch();
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->donations);
  EXPECT_EQ(status->nextStep, "email");
  ASSERT_EQ(status->steps.size(), 1u);
  // json({"x"}) builds the one-element array ["x"], not a text.
  EXPECT_EQ(status->steps[0].details["missing"], json({"x"}));
  EXPECT_EQ(service_->requests().at(0).header("Authorization"), "Bearer tok-1");
}

TEST_F(SetupStatusFetchTest, ABodyThatIsNotAnObjectFails) {
  for (const char* body : {"[1, 2]", "7", "\"done\""}) {
    SCOPED_TRACE(body);
    service_->route("GET", "/company/setup-status", FakeService::Response::json(200, body));
    EXPECT_FALSE(fetch());
  }
}

}  // namespace
