// The session's life against the loopback service and an in-memory key store: what a sign-in
// stores, the deadline, and what each ending removes and tells the server.

#include "core/session/session_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session/background_sync.h"
#include "core/session/session_fakes.h"
#include "core/session/session_values.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
namespace keys = core::session_keys;

// Numbers are cut to whole levels and capped at 2: 3 gives 2, 1.9 gives 1 and 0.5 gives 0.
// Booleans count as 1 and 0, while text such as "2" and null give 0.
TEST(SessionValues, VipLevel) {
  const std::pair<json, int> levels[] = {{3, 2},     {1.9, 1}, {0.5, 0}, {true, 1},
                                         {false, 0}, {"1", 0}, {"2", 0}, {nullptr, 0}};
  for (const auto& [value, expected] : levels)
    EXPECT_EQ(core::parseVipLevel(value), expected) << value;
}

// Builds a real SessionState over a manual clock, an in-memory key store, temporary preferences
// and the loopback service. A test signs in with start(), moves the clock or ends the session,
// then compares four places: the session's fields, the preferences, the key store's record and the
// requests the service received.
class SessionTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    service_->route("POST", "/logout", FakeService::Response::json(200, "{}"));
    service_->route("POST", "/session/close", FakeService::Response::json(200, "{}"));
    session_ = std::make_unique<core::SessionState>(core::SessionState::Services{
        clock_, std::make_shared<core::RememberedSession>(messenger_, *preferences_),
        core::ApiClient(platform::HttpClient::create(clock_))});
    // Counts the expiries told to the application; a sign-out by the member must not add to it.
    session_->onSessionExpired = [this] { ++expired_; };
  }
  void TearDown() override {
    session_.reset();
    // The connections are shared by the whole process and a test may point them at its own local
    // objects, so they are emptied before the next test.
    core::backgroundSyncConnections() = {};
  }

  std::int64_t now() const { return core::wholeSecondsSinceEpoch(clock_->now()); }
  // The uneven spaces in the name and the support address are deliberate, as is vip 3: the sign-in
  // has to store "Ann Lee", the trimmed address and level 2.
  core::SessionState::SignIn signIn(bool rememberMe, std::optional<std::int64_t> expiry) const {
    return {.token = "tok-A",
            .email = "ann@example.test",
            .name = "  Ann   \t Lee ",
            .publicKey = "pk-1",
            .rememberMe = rememberMe,
            .supportEmail = " help@example.test ",
            .timeZone = "Asia/Kuala_Lumpur",
            .expiry = expiry,
            .vip = 3};
  }
  // Returns once the sign-in reports completion, which it must also do when the deadline has
  // already passed or the key store refuses the write.
  void start(core::SessionState::SignIn in) {
    bool done = false;
    session_->startSession(std::move(in), [&] { done = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return done; }));
  }
  // Lets the queued key-store calls finish.
  void settle() { support::pumpFor(30ms); }
  // Looks straight into the fake store's map, so the check adds no entry to its log of calls. No
  // value under the key gives no record.
  std::optional<json> record() const {
    return core::decodeJsonObjectOrNone(
        store_.values.contains(keys::kRememberedSessionSecure)
            ? std::optional(store_.values.at(keys::kRememberedSessionSecure))
            : std::nullopt);
  }
  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    for (const auto& r : service_->requests()) out.push_back(r.method + " " + r.path);
    return out;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  engine::Messenger messenger_;
  // Registers its handler on messenger_, so it has to be declared after it.
  session_test::FakeKeyStore store_{messenger_};
  support::TempPreferences preferences_{"session-test"};
  // Declared after the messenger, store and preferences it works with, so it is also destroyed
  // before them.
  std::unique_ptr<core::SessionState> session_;
  int expired_ = 0;
};

TEST_F(SessionTest, ARememberedSignInKeepsTheTokenOnlyInTheKeyStoreUntilItsDeadline) {
  start(signIn(true, now() + 60));
  const auto& f = session_->fields();
  EXPECT_EQ(f.name, "Ann Lee");
  EXPECT_EQ(f.supportEmail, "help@example.test");
  EXPECT_EQ(f.vipLevel, 2);
  EXPECT_EQ(preferences_->get(keys::kRememberMe), json(true));
  EXPECT_EQ(preferences_->get(keys::kUserEmail), json("ann@example.test"));
  EXPECT_EQ(preferences_->get(keys::kUserName), json("Ann Lee"));
  EXPECT_EQ(preferences_->get(keys::kUserTimeZone), json("Asia/Kuala_Lumpur"));
  // Searches the text of every stored preference, not just the expected keys, so a token hidden
  // inside a larger value is found too.
  for (const auto& key : preferences_->keys())
    EXPECT_EQ(preferences_->get(key)->dump().find("tok-A"), std::string::npos) << key;

  ASSERT_TRUE(record());
  std::vector<std::string> members;
  // ordered_json keeps the members in the order they were written, whereas plain json sorts them
  // by name and would hide a changed order.
  const auto stored =
      nlohmann::ordered_json::parse(store_.values.at(keys::kRememberedSessionSecure));
  for (const auto& [name, value] : stored.items()) members.push_back(name);
  EXPECT_EQ(members,
            (std::vector<std::string>{"token", "name", "support_email", "public_key", "expiry",
                                      "is_admin", "is_subadmin", "is_vip", "is_active", "tenant_id",
                                      "tenant_name", "tenant_type", "tenant_role", "corp_id"}));
  EXPECT_EQ((*record())["token"], "tok-A");
  EXPECT_EQ((*record())["expiry"], now() + 60);

  // One second short of the 60-second deadline the session must still be whole; the next second
  // ends it.
  clock_->advance(59s);
  EXPECT_TRUE(session_->hasToken());
  clock_->advance(1s);  // the deadline: the server is told, the session ends
  ASSERT_TRUE(service_->waitForRequests(1));
  ASSERT_TRUE(support::pumpUntil([&] { return expired_ == 1; }));
  EXPECT_EQ(service_->requests()[0].header("Authorization"), "Bearer tok-A");
  EXPECT_EQ(paths(), std::vector<std::string>{"POST /logout"});
  EXPECT_FALSE(session_->hasToken());
  // The removal of the record goes through the key-store channel and may finish after the expiry
  // was told.
  settle();
  EXPECT_FALSE(record()) << "an expired session is not remembered";
  EXPECT_EQ(preferences_->get(keys::kUserEmail), json("ann@example.test")) << "offered again";
}

// With the connections left at their defaults the desktop host is used. It is not available and
// refuses to start a service, so a sign-in writes no sync record.
TEST_F(SessionTest, OnTheDesktopASignInHandsNothingToABackgroundService) {
  start(signIn(true, now() + 60));
  settle();
  EXPECT_FALSE(core::isBackgroundSyncAvailable());
  EXPECT_FALSE(store_.values.contains(core::kDataSyncSessionKey));
  EXPECT_FALSE(platform::desktopServiceHost().running());
  EXPECT_FALSE(platform::desktopServiceHost().start(core::kDataSyncServiceName));
}

TEST_F(SessionTest, WhereAHostRunsServicesASignInHandsItTheSession) {
  // Stands in for a platform that runs services. It notes the names it was asked to start and
  // counts as running from the first one.
  struct Host final : platform::BackgroundServiceHost {
    bool available() const override { return true; }
    platform::Result<void> start(const std::string& name) override {
      started.push_back(name);
      return {};
    }
    bool running() const override { return !started.empty(); }
    std::vector<std::string> started;
  } host;
  std::map<std::string, std::string> written;
  // writeSecret stores the value and reports success at once, so the hand-over is finished by the
  // time start() returns.
  core::backgroundSyncConnections() = {
      .host = &host,
      .writeSecret = [&](std::string key, std::string value,
                         auto done) { written[key] = value, done({}); },
      .exchangeBaseUrl = "https://fapi.binance.com",
      .localeTag = [] { return std::string("zh_Hant"); }};
  // Neither remember-me nor a deadline is set: the hand-over to the host depends on neither.
  start(signIn(false, std::nullopt));
  EXPECT_EQ(host.started, std::vector<std::string>{core::kDataSyncServiceName});
  ASSERT_TRUE(written.contains(core::kDataSyncSessionKey));
  // Compares the whole object, so an extra member fails as well as a missing one. The server
  // address is the one in use, and the time zone comes from the sign-in.
  EXPECT_EQ(json::parse(written[core::kDataSyncSessionKey]),
            (json{{"auth_token", "tok-A"},
                  {"base_url", service_->baseUrl()},
                  {"binance_url", "https://fapi.binance.com"},
                  {"locale", "zh_Hant"},
                  {"timezone", "Asia/Kuala_Lumpur"}}));
}

TEST_F(SessionTest, SignInEdgeCases) {
  // No deadline: nothing to remember, yet remember-me and the e-mail stay chosen.
  store_.values[keys::kRememberedSessionSecure] = R"({"token":"old","expiry":1})";
  start(signIn(true, std::nullopt));
  settle();
  EXPECT_FALSE(record());
  EXPECT_EQ(preferences_->get(keys::kRememberMe), json(true));
  EXPECT_EQ(preferences_->get(keys::kUserEmail), json("ann@example.test"));
  EXPECT_EQ(clock_->pendingTimers(), 0u);

  // The key store refuses: the member stays signed in, but nothing is remembered.
  store_.failWrites = true;
  // An older plain copy in the preferences must be removed together with the other remembered
  // values.
  preferences_->set("remembered_session_token", "plain-old");
  start(signIn(true, now() + 600));
  EXPECT_TRUE(session_->hasToken());
  EXPECT_FALSE(session_->fields().rememberMe);
  EXPECT_EQ(preferences_->get(keys::kRememberMe), json(false));
  for (const char* key :
       {keys::kUserEmail, keys::kUserName, keys::kUserTimeZone, "remembered_session_token"})
    EXPECT_FALSE(preferences_->get(key)) << key;

  // An empty zone keeps the one before; after a sign-out that is "UTC".
  store_.failWrites = false;
  bool out = false;
  session_->signOut(true, true, [&] { out = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return out; }));
  // The first sign-in set Asia/Kuala_Lumpur. Because the sign-out in between resets the zone, the
  // empty one here leaves "UTC" and not that earlier zone.
  auto noZone = signIn(false, now() + 5);
  noZone.timeZone = "";
  start(noZone);
  EXPECT_EQ(session_->fields().timeZone, "UTC");
}

TEST_F(SessionTest, ADeadlineAlreadyReachedExpiresAtOnceWithoutAServerCall) {
  start(signIn(false, now() + 1));
  EXPECT_EQ(clock_->pendingTimers(), 1u) << "one second ahead: a one-second timer";
  // A deadline equal to the present second counts as reached. The clock does not move here, so the
  // expiry cannot come from a timer, and the timer of the sign-in before must be gone as well.
  start(signIn(false, now()));
  EXPECT_FALSE(session_->hasToken());
  EXPECT_EQ(expired_, 1);
  support::pumpFor(50ms);
  // Differs from a deadline that passes during a session, which does post a logout.
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_EQ(clock_->pendingTimers(), 0u);

  // Deadlines at the ends of the range neither overflow nor wrap round.
  start(signIn(false, std::numeric_limits<std::int64_t>::min()));
  EXPECT_FALSE(session_->hasToken());
  EXPECT_EQ(expired_, 2);
  // max() seconds no longer fit in 64 bits once turned into milliseconds, so the wait has to be
  // limited. One timer must still be pending.
  start(signIn(false, std::numeric_limits<std::int64_t>::max()));
  EXPECT_TRUE(session_->hasToken());
  EXPECT_EQ(clock_->pendingTimers(), 1u);
  // A timer set for a shortened wait may fire during this year; it must not be taken for the
  // deadline itself.
  clock_->advance(std::chrono::hours(24 * 365));
  support::pumpPending();
  EXPECT_TRUE(session_->hasToken()) << "a deadline years away has not come in a year";
}

// What every ending removes and tells the server.
TEST_F(SessionTest, EachEndingRemovesWhatItShould) {
  enum class End { SignOut, SignOutQuietly, CloseForgetful, CloseRemembered, Unauthorized };
  // recordKept is about the session record in the key store, and keysKept about the e-mail and the
  // remember-me flag in the preferences. The two differ for a 401: the token's record goes, but
  // the e-mail stays to be offered again.
  const struct Case {
    const char* name;
    End end;
    bool rememberMe;
    bool recordKept;
    bool keysKept;
    std::vector<std::string> server;
    int expired;
  } cases[] = {
      {"sign-out command", End::SignOut, true, false, false, {"POST /logout"}, 0},
      {"account deleted", End::SignOutQuietly, true, false, false, {}, 0},
      {"window closed, remember-me off",
       End::CloseForgetful,
       false,
       false,
       true,
       {"POST /logout"},
       0},
      {"window closed, remember-me on",
       End::CloseRemembered,
       true,
       true,
       true,
       {"POST /session/close"},
       0},
      {"status 401", End::Unauthorized, true, false, true, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one service and one counter, so requests and expiries are measured from
    // these starting values.
    const size_t before = service_->requestCount();
    const int expiredBefore = expired_;
    start(signIn(c.rememberMe, now() + 3600));
    // A sign-in without remember-me need not leave an e-mail behind, so one is set here to show
    // that closing the window does not remove it.
    if (!c.rememberMe) preferences_->set(keys::kUserEmail, "kept@example.test");
    bool done = false;
    auto finished = [&] { done = true; };
    switch (c.end) {
      case End::SignOut:
        // The first argument decides whether the server is told: true posts /logout, false in the
        // next case sends nothing.
        session_->signOut(true, true, finished);
        break;
      case End::SignOutQuietly:
        session_->signOut(false, true, finished);
        break;
      case End::CloseForgetful:
      case End::CloseRemembered:
        // Both closings make the same call. The session's own remember-me choice picks the
        // request: off posts /logout and drops the token, on posts /session/close and keeps it.
        session_->closeServerSession(finished);
        break;
      case End::Unauthorized:
        session_->expireSession(finished);
        break;
    }
    ASSERT_TRUE(support::pumpUntil([&] { return done; }));
    settle();
    std::vector<std::string> sent;
    for (size_t i = before; i < service_->requestCount(); ++i)
      sent.push_back(service_->requests()[i].method + " " + service_->requests()[i].path);
    EXPECT_EQ(sent, c.server);
    EXPECT_EQ(record().has_value(), c.recordKept);
    EXPECT_EQ(preferences_->get(keys::kUserEmail).has_value(), c.keysKept);
    EXPECT_EQ(preferences_->get(keys::kRememberMe).has_value(), c.keysKept);
    EXPECT_EQ(session_->hasToken(), c.end == End::CloseRemembered);
    EXPECT_EQ(expired_ - expiredBefore, c.expired);
    // The fake store logs a call as method and key joined by a colon, so this looks for the
    // removal of the remembered password.
    EXPECT_NE(std::find(store_.calls.begin(), store_.calls.end(),
                        std::string("delete:") + keys::kRememberedLoginPassword),
              store_.calls.end());
  }
}

TEST_F(SessionTest, TwoSignOutsPostOneLogoutAndAFailedOrSilentLogoutStillSignsOut) {
  // The answer to the logout does not matter: success, a refused token and a server error all have
  // to end signed out.
  for (int status : {200, 401, 500}) {
    SCOPED_TRACE(status);
    service_->route("POST", "/logout", FakeService::Response::json(status, "{}"));
    start(signIn(false, std::nullopt));
    const size_t before = service_->requestCount();
    int done = 0;
    session_->signOut(true, true, [&] { ++done; });
    // Starts while the first sign-out is still waiting for its answer. It must join that one: two
    // callbacks, one request.
    session_->signOut(true, true, [&] { ++done; });
    ASSERT_TRUE(support::pumpUntil([&] { return done == 2; }));
    support::pumpFor(50ms);
    EXPECT_EQ(service_->requestCount() - before, 1u);
    EXPECT_FALSE(session_->hasToken());
  }
  // A server that never answers holds the sign-out for 3 s, not longer.
  service_->route("POST", "/logout", {.hang = true});
  start(signIn(false, std::nullopt));
  bool done = false;
  session_->signOut(true, true, [&] { done = true; });
  ASSERT_TRUE(service_->waitForRequests(service_->requestCount() + 1));
  // 2999 ms is the last millisecond of the wait, so the token must still be there; one more makes
  // 3 s and the sign-out goes on without an answer.
  clock_->advance(2999ms);
  support::pumpFor(30ms);
  EXPECT_TRUE(session_->hasToken());
  clock_->advance(1ms);
  ASSERT_TRUE(support::pumpUntil([&] { return done; }));
  EXPECT_FALSE(session_->hasToken());
  EXPECT_EQ(expired_, 0);
}

}  // namespace
