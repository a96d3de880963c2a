// The session-bound client against the loopback service: the token it sends is the session's as
// the request leaves, a signed-out call sends nothing and says so in the member's language, and
// an answer that comes back after the session changed is never handed over.

#include "core/session/session_api.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "core/rest/failure_hooks.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_service.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using Result = platform::Result<json>;

// Runs the tests with a session signed in as tok-1 and a client that reaches the loopback service.
// Requests go from SessionApi through client_ to service_, and answers come back on the main loop,
// so a test has to pump the loop before it can see a result. Tests change session_ directly to
// play a renewal, a sign-out or a switch.
class SessionApiTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal assertion inside the base SetUp ends only that function, so this check stops here
    // before service_ is used.
    if (HasFatalFailure()) return;
    client_ = core::ApiClient(platform::HttpClient::create(clock_));
    service_->route("GET", "/profile", FakeService::Response::json(200, R"({"email":"a@b.test"})"));
    signIn("tok-1");
  }

  // Writes the token alone through update(), so a test can renew it without the steps of a full
  // sign-in.
  void signIn(const char* token) {
    session_.update([&](core::SessionState::Fields& f) { f.token = token; });
  }
  // Builds a new SessionApi each time over the same session_ and client_. The object may be a
  // temporary: tests keep the returned call handle, not the SessionApi.
  core::SessionApi api() { return core::SessionApi(session_, client_); }
  // Sends GET /profile and waits until its callback has run (or 10 s).
  std::optional<Result> ask(const core::ApiRequest& request = {.path = "/profile"}) {
    std::optional<Result> answer;
    // The handle has to stay in a local while the loop is pumped, because a dropped call never
    // runs its callback.
    auto call = api().call(request, [&](Result r) { answer = std::move(r); });
    EXPECT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    // Empty after a timeout, so callers test the optional first and the Result inside it second.
    return answer;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  // Holds no HTTP client until SetUp has run the base set-up and assigns the real one.
  core::ApiClient client_{nullptr};
  core::SessionState session_;
};

TEST_F(SessionApiTest, TheTokenIsTheSessionsAsTheRequestLeaves) {
  // Built before the token was renewed, and naming another token of its own.
  const core::ApiRequest request{.path = "/profile", .token = "stale"};
  // Three tokens are in play: tok-1 from SetUp, "stale" in the request and tok-2 now. Only tok-2
  // may appear in the Authorization header.
  signIn("tok-2");
  const auto answer = ask(request);
  ASSERT_TRUE(answer && *answer);
  EXPECT_EQ((**answer)["email"], "a@b.test");
  ASSERT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer tok-2");
}

TEST_F(SessionApiTest, SignedOutEveryVerbFailsLaterAndSendsNothing) {
  session_.update([](core::SessionState::Fields& f) { f.token = ""; });  // empty is no session
  // The local hides the member function of the same name, hence this->api().
  const auto api = this->api();
  EXPECT_FALSE(api.signedIn());
  using Send = std::function<core::ApiCall(Result*)>;
  // Wraps the JSON verbs in one shape so that a single loop can check them. The callbacks copy the
  // pointer `out`, which stays valid because the loop below owns the Result until its round ends.
  const std::pair<const char*, Send> verbs[] = {
      {"call",
       [&](Result* out) { return api.call({.path = "/profile"}, [=](Result r) { *out = r; }); }},
      {"get", [&](Result* out) { return api.get("/profile", {}, [=](Result r) { *out = r; }); }},
      {"post",
       [&](Result* out) { return api.post("/x", json::object(), [=](Result r) { *out = r; }); }},
      {"put",
       [&](Result* out) { return api.put("/x", std::nullopt, [=](Result r) { *out = r; }); }},
      {"del",
       [&](Result* out) { return api.del("/x", std::nullopt, [=](Result r) { *out = r; }); }},
  };
  for (const auto& [name, send] : verbs) {
    // Starts as a success holding a null JSON value, so has_value() turning false is the sign that
    // the failure was delivered. Still true right after send() means that the callback did not run
    // inside the call.
    Result answer = json();
    auto call = send(&answer);
    EXPECT_TRUE(answer.has_value()) << name << ": never inside the call";
    ASSERT_TRUE(support::pumpUntil([&] { return !answer.has_value(); })) << name;
    EXPECT_EQ(answer.error().code, core::kSignedOut) << name;
  }
  // send() hands over the raw HttpResponse instead of JSON, so it does not fit the table and is
  // checked by itself.
  std::optional<platform::Result<platform::HttpResponse>> sent;
  auto call = api.send({.path = "/profile"}, [&](auto r) { sent = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return sent.has_value(); }));
  ASSERT_FALSE(*sent);
  EXPECT_EQ(sent->error().code, core::kSignedOut);
  // Leaves time for a request that did go out to reach the service; without it a count of zero
  // would prove little.
  support::pumpFor(30ms);
  EXPECT_EQ(service_->requestCount(), 0u);

  const std::pair<texts::Language, const char*> languages[] = {
      {texts::Language::English, "You are signed out. Please log in again."},
      {texts::Language::Malay, "Anda telah log keluar. Sila log masuk semula."},
      {texts::Language::SimplifiedChinese, "您已退出登录。请重新登录。"},
      {texts::Language::TraditionalChinese, "您已登出。請重新登入。"},
  };
  for (const auto& [language, text] : languages)
    EXPECT_EQ(
        texts::localizeErrorMessage(texts::localizationsFor(language), core::signedOutFailure()),
        text);
}

TEST_F(SessionApiTest, AnAnswerThatComesAfterTheSessionChangedIsDropped) {
  auto late = FakeService::Response::json(200, R"({"email":"a@b.test"})");
  // The delay opens a window in which the request has arrived but its answer has not, and the
  // session is changed inside it.
  late.delay = 300ms;
  service_->route("GET", "/profile", late);
  const struct {
    const char* name;
    std::function<void(core::SessionState&)> change;  // none: the session stays
  } cases[] = {
      {"the same session", {}},
      {"signed out", [](core::SessionState& s) { s.clearSession(false); }},
      {"another workspace", [](core::SessionState& s) { (void)s.beginWorkspaceChange(); }},
      {"a new sign-in",
       [](core::SessionState& s) {
         core::SessionState::SignIn signIn;
         signIn.token = "tok-9";
         s.startSession(std::move(signIn));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier rounds sign out or move to tok-9, so each round signs in again.
    signIn("tok-1");
    std::optional<Result> answer;
    auto call = api().get("/profile", {}, [&](Result r) { answer = std::move(r); });
    const auto before = service_->requestCount();
    ASSERT_TRUE(service_->waitForRequests(before + 1));
    // An empty std::function tests false, which makes the first case the control: with an
    // unchanged session the same late answer must be delivered.
    if (c.change) c.change(session_);
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    if (!c.change) {
      ASSERT_TRUE(*answer);
      EXPECT_EQ((**answer)["email"], "a@b.test");
      continue;
    }
    ASSERT_FALSE(*answer) << "the answer is not handed over";
    // The callback still runs, with a Cancelled failure in place of the 200 answer, so a waiting
    // caller is not left hanging.
    EXPECT_EQ(answer->error().kind, platform::Failure::Kind::Cancelled);
  }
}

TEST_F(SessionApiTest, ARefusalOfAnEarlierSessionsTokenReachesNoFailureHook) {
  auto refused = FakeService::Response::apiError(401, "invalid_token");
  refused.delay = 300ms;
  service_->route("GET", "/profile", refused);
  // Counts over both cases and is not reset: the first 401 raises it to 1, and the second, coming
  // after the switch, must leave it at 1.
  int unauthorized = 0;
  core::failureHooks().onUnauthorized = [&] { ++unauthorized; };
  const struct {
    const char* name;
    bool switched;
    int hooksAfter;
  } cases[] = {{"the session that asked", false, 1}, {"after a workspace switch", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Result> answer;
    auto call = api().get("/profile", {}, [&](Result r) { answer = std::move(r); });
    const auto before = service_->requestCount();
    ASSERT_TRUE(service_->waitForRequests(before + 1));
    // The 401 belongs to the token of the session before this change, so the caller sees Cancelled
    // instead of Api and the hook stays silent.
    if (c.switched) (void)session_.beginWorkspaceChange();
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    ASSERT_FALSE(*answer);
    EXPECT_EQ(answer->error().kind,
              c.switched ? platform::Failure::Kind::Cancelled : platform::Failure::Kind::Api);
    EXPECT_EQ(unauthorized, c.hooksAfter) << "the new session is not expired by the old token";
  }
}

TEST_F(SessionApiTest, ADroppedCallOrAGoneSessionNeverCallsBack) {
  auto late = FakeService::Response::json(200, "{}");
  late.delay = 100ms;
  service_->route("GET", "/profile", late);
  int calls = 0;
  {
    // The handle dies at the closing brace, before the delayed answer can come.
    auto dropped = api().get("/profile", {}, [&](Result) { ++calls; });
  }
  {
    // Without a token the call would fail later with kSignedOut; dropping its handle has to
    // silence that queued failure too.
    session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
    auto dropped = api().get("/profile", {}, [&](Result) { ++calls; });
    signIn("tok-1");
  }
  support::pumpFor(30ms);
  const auto before = service_->requestCount();
  auto gone = std::make_unique<core::SessionState>();
  gone->update([](core::SessionState::Fields& f) { f.token = "tok-3"; });
  // The handle is kept on purpose, so only the end of the session can be what silences this
  // callback.
  auto kept = core::SessionApi(*gone, client_).get("/profile", {}, [&](Result) { ++calls; });
  ASSERT_TRUE(service_->waitForRequests(before + 1));
  gone.reset();
  // Well past the 100 ms delay, so the answers have had time to come before the count is checked.
  support::pumpFor(300ms);
  EXPECT_EQ(calls, 0);
}

TEST(SessionKey, TellsSessionsAndTheirChangesApartWithoutTheToken) {
  core::SessionState one, two;
  // Both sessions get the same token, so a difference between their keys cannot come from it.
  for (auto* s : {&one, &two}) s->update([](core::SessionState::Fields& f) { f.token = "same"; });
  const core::SessionApi a(one, core::ApiClient()), b(two, core::ApiClient());
  // The key belongs to the session: two SessionApi objects over one session agree.
  EXPECT_EQ(a.sessionKey(), core::SessionApi(one, core::ApiClient()).sessionKey());
  EXPECT_NE(a.sessionKey(), b.sessionKey()) << "two sessions with one token";
  const auto before = a.sessionKey();
  (void)one.beginWorkspaceChange();
  EXPECT_NE(a.sessionKey(), before);
  EXPECT_EQ(a.sessionKey().find("same"), std::string::npos);
}

}  // namespace
