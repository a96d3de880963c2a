// Reading and writing one server-side interface preference against the loopback service: the
// address with its encoded key, the headers and body, and which answers count as success.

#include "common/preference_sync/ui_preference_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"

namespace {

using nlohmann::json;
using platform::Result;
using support::FakeService;

// A key with a blank goes out encoded; the fake records and routes paths decoded.
constexpr char kKey[] = "price action.tabs";
// Ends in kKey letter for letter, blank included. Change both together, or the route set on the
// fake no longer matches the request the client sends.
constexpr char kPath[] = "/users/me/ui-preferences/price action.tabs";

// Gives each test a client bound to a signed-in session. Results arrive through callbacks, so a
// test fills a slot from the callback and lets await() run the main loop.
class UiPreferenceClientTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so without this check
    // the lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    client_ = core::ApiClient(platform::HttpClient::create(clock_));
    // This token is where the "Bearer tok-7" header in both tests comes from.
    session_.update([](core::SessionState::Fields& f) { f.token = "tok-7"; });
  }
  core::SessionApi api() { return core::SessionApi(session_, client_); }

  // Runs the main loop until the callback has filled the slot, then moves the result out. An empty
  // return means no answer came, which callers assert on before they dereference.
  template <typename T>
  static std::optional<Result<T>> await(std::optional<Result<T>>& slot) {
    if (!support::pumpUntil([&] { return slot.has_value(); })) return std::nullopt;
    return std::move(slot);
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  core::ApiClient client_{nullptr};
  core::SessionState session_;
};

TEST_F(UiPreferenceClientTest, GetGivesTheValueMemberOfA200Object) {
  const struct Case {
    const char* name;
    FakeService::Response answer;
    // Two kinds of nothing are kept apart: std::nullopt means no value is stored, json(nullptr)
    // means a stored null.
    std::optional<json> value;  // when it succeeds
    bool succeeds;
    std::string code;  // of the failure, when it names one
  } cases[] = {
      {"a document", FakeService::Response::json(200, R"({"value":{"tabs":["BTCUSDT"]}})"),
       json{{"tabs", {"BTCUSDT"}}}, true, ""},
      {"a null value", FakeService::Response::json(200, R"({"value":null})"), json(nullptr), true,
       ""},
      {"no value member", FakeService::Response::json(200, R"({"other":1})"), std::nullopt, true,
       ""},
      {"a body that is no object", FakeService::Response::json(200, R"([{"value":1}])"),
       std::nullopt, false, ""},
      {"a success other than 200", FakeService::Response::json(201, R"({"value":1})"), std::nullopt,
       false, ""},
      {"never written: no value",
       FakeService::Response::json(404, R"({"error":{"code":"not_found"}})"), std::nullopt, true,
       ""},
      {"a server error", FakeService::Response::json(500, R"({"error":{"code":"db_down"}})"),
       std::nullopt, false, "db_down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->route("GET", kPath, c.answer);
    std::optional<Result<std::optional<json>>> slot;
    // slot is declared before call, so it outlives the handle whose callback writes into it by
    // reference.
    auto call =
        common::preference_sync::getUiPreference(api(), kKey, [&](auto r) { slot = std::move(r); });
    auto outcome = await(slot);
    ASSERT_TRUE(outcome);
    // Must be fatal: the branches below read the value or the error, and only one of them exists.
    ASSERT_EQ(outcome->has_value(), c.succeeds);
    if (c.succeeds) {
      // The first star opens the optional from await(), the second the Result. What remains is an
      // optional json, so an absent value and a JSON null compare unequal.
      EXPECT_EQ(**outcome, c.value);
    } else if (!c.code.empty()) {
      EXPECT_EQ(outcome->error().code, c.code);
    }
    // The fake keeps the requests of earlier rounds too, so the last one belongs to this case.
    const auto request = service_->requests().back();
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-7");
  }
}

TEST_F(UiPreferenceClientTest, PutSendsTheValueAndAcceptsOnly200) {
  const struct Case {
    const char* name;
    FakeService::Response answer;
    bool succeeds;
  } cases[] = {
      {"200 with an empty body", {.status = 200}, true},
      {"200 with JSON", FakeService::Response::json(200, R"({"ok":true})"), true},
      {"204", {.status = 204}, false},
      {"422 with a code", FakeService::Response::json(422, R"({"error":{"code":"bad_value"}})"),
       false},
  };
  const json value = {{"dashboard_show_total_pnl", {{"t", 5}, {"type", "b"}, {"v", true}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->route("PUT", kPath, c.answer);
    std::optional<Result<void>> slot;
    auto call = common::preference_sync::putUiPreference(api(), kKey, value,
                                                         [&](auto r) { slot = std::move(r); });
    auto outcome = await(slot);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->has_value(), c.succeeds);
    const auto request = service_->requests().back();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-7");
    // rfind with position 0 is a starts-with test, so a charset suffix passes. A missing header
    // becomes "" and fails the check.
    EXPECT_EQ(request.header("Content-Type").value_or("").rfind("application/json", 0), 0u);
    // Both sides are compared as parsed JSON, so key order and spacing in the body do not matter.
    EXPECT_EQ(json::parse(request.body), (json{{"value", value}}));
  }
}

}  // namespace
