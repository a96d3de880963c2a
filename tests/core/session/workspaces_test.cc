// Workspaces against the loopback service: the list, the switch with its own token, the one
// automatic move into the build's company, and the way out of a company whose access was lost
// (reached through the REST client's 403 hook, as in the application).

#include "core/session/workspaces.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/rest/api_error.h"
#include "core/rest/failure_hooks.h"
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

// Gives the fallback's "no company was left" the same form as the other flows' cancelled result,
// so that one check fits them all.
platform::Failure cancelled() {
  return platform::Failure::of(platform::Failure::Kind::Cancelled, "nothing moved");
}

// Builds a workspace entry as the server lists it. Without `corp` the corp_id member is left out
// altogether, so the entry cannot match the build's company.
json tenant(std::int64_t id, const char* type, const char* name, const char* corp = nullptr) {
  json t = {{"id", id}, {"tenant_type", type}, {"name", name}, {"role", "MEMBER"}};
  if (corp) t["corp_id"] = corp;
  return t;
}

// Connects a session, a REST client and the failure hooks so that a 403 for lost access starts the
// fallback by itself. Tests place the session in a workspace with signedInto(), prepare the
// server's next token with answerSelect(), and start an operation through run() or a plain
// request. Tokens are named after the workspace id, so the token alone tells where the session
// ended up.
class WorkspacesTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    api_ = core::ApiClient(platform::HttpClient::create(clock_));
    session_ = std::make_unique<core::SessionState>(core::SessionState::Services{
        clock_, std::make_shared<core::RememberedSession>(messenger_, *preferences_), api_});
    session_->onSessionExpired = [this] { ++expired_; };
    // The hooks are shared by the process, so leftovers are cleared before this test sets its own.
    core::failureHooks() = {};
    core::failureHooks().onTenantAccessDenied = [this] {
      core::fallBackFromLostCompany(*session_, api_,
                                    [this](std::optional<std::string> left) { left_ = left; });
    };
  }
  void TearDown() override {
    // The hook refers to session_, so it is removed before the session is destroyed.
    core::failureHooks() = {};
    core::backgroundSyncConnections() = {};
    session_.reset();
  }

  // Sets the fields directly: no request, deadline or key-store write takes place, which keeps the
  // request counts and timers of a test its own.
  void signedInto(std::int64_t id, const char* type, const char* name) {
    session_->update([&](core::SessionState::Fields& f) {
      f.token = "tok-" + std::to_string(id);
      f.tenantId = id;
      f.tenantType = type;
      f.tenantName = name;
    });
  }
  // Prepares what the server says to the next switch. The deadline member is present only when
  // `expiry` is given, since an answer without one has to clear the earlier deadline.
  void answerSelect(std::int64_t id, const char* type, const char* name,
                    std::optional<std::int64_t> expiry = std::nullopt) {
    json answer = {{"access_token", "tok-" + std::to_string(id)},
                   {"tenant", tenant(id, type, name)}};
    if (expiry) answer["public_key_expiry"] = *expiry;
    service_->route("POST", "/auth/select-company",
                    FakeService::Response::json(200, answer.dump()));
  }
  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    for (const auto& r : service_->requests()) out.push_back(r.method + " " + r.path);
    return out;
  }
  // Turns a callback operation into a returned result by pumping the loop until it completes.
  // Running out of time gives the failure "no answer", so the caller's assertion fails with a
  // reason.
  platform::Result<void> run(const std::function<void(core::Completion)>& operation) {
    std::optional<platform::Result<void>> outcome;
    operation([&](platform::Result<void> r) { outcome = std::move(r); });
    if (!support::pumpUntil([&] { return outcome.has_value(); }))
      return std::unexpected(platform::Failure::plain("no answer"));
    return *outcome;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  core::ApiClient api_{nullptr};  // made after the test network
  engine::Messenger messenger_;
  session_test::FakeKeyStore store_{messenger_};
  support::TempPreferences preferences_{"workspace-test"};
  std::unique_ptr<core::SessionState> session_;
  int expired_ = 0;
  // Two levels: the outer one says that the fallback has ended, the inner one whether a company
  // was left.
  std::optional<std::optional<std::string>> left_;
};

TEST_F(WorkspacesTest, ALostCompanyFallsBackToThePersonalThenAnotherCompanyElseEnds) {
  // Workspace 5 is the lost one and is still listed in all three cases, so it has to be passed
  // over. The first list puts the personal workspace last, behind company 9, yet 1 is chosen;
  // without a personal one 9 is taken; with only 5 left the session ends.
  const struct Case {
    const char* name;
    json list;
    std::optional<std::int64_t> chosen;  // none: the session ends
  } cases[] = {
      {"personal listed",
       json::array({tenant(5, "COMPANY", "Acme"), tenant(9, "COMPANY", "Beta"),
                    tenant(1, "PERSONAL", "Me")}),
       1},
      {"only another company",
       json::array({tenant(5, "COMPANY", "Acme"), tenant(9, "COMPANY", "Beta")}), 9},
      {"nothing left", json::array({tenant(5, "COMPANY", "Acme")}), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    signedInto(5, "COMPANY", "Acme");
    left_.reset();
    const int expiredBefore = expired_;
    const size_t before = service_->requestCount();
    // The error code is what marks this 403 as lost access; the client's hook then starts the
    // fallback without a call from the test.
    service_->route("GET", "/company/members",
                    FakeService::Response::json(
                        403, R"({"error":{"code":"tenant_access_denied","message":"gone"}})"));
    service_->route("GET", "/tenants", FakeService::Response::json(200, c.list.dump()));
    if (c.chosen) answerSelect(*c.chosen, *c.chosen == 1 ? "PERSONAL" : "COMPANY", "New");
    std::optional<platform::Result<json>> refused;
    auto call = api_.get("/company/members", "tok-5", {},
                         [&](platform::Result<json> r) { refused = std::move(r); });
    // Waits for the end of the fallback rather than for the refused request, whose answer comes
    // earlier.
    ASSERT_TRUE(support::pumpUntil([&] { return left_.has_value(); }))
        << testing::PrintToString(paths());
    support::pumpFor(50ms);  // the re-validation that follows a switch
    const auto all = paths();
    // Cuts off the requests of the earlier cases, so the comparison covers this round alone.
    const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(before),
                                        all.end());
    if (!c.chosen) {
      EXPECT_EQ(sent, (std::vector<std::string>{"GET /company/members", "GET /tenants"}));
      EXPECT_EQ(*left_, std::nullopt);
      EXPECT_FALSE(session_->hasToken());
      EXPECT_EQ(expired_ - expiredBefore, 1);
      continue;
    }
    // The second GET /tenants is the re-validation after the switch. No listed company has a
    // corp_id, so it starts no automatic move and the list of requests ends there.
    EXPECT_EQ(sent, (std::vector<std::string>{"GET /company/members", "GET /tenants",
                                              "POST /auth/select-company", "GET /tenants"}));
    // Index 2 of this round: 0 is the refused request, 1 the list and 2 the switch.
    const auto select = service_->requests()[before + 2];
    EXPECT_EQ(json::parse(select.body), (json{{"tenant_id", *c.chosen}}));
    // The switch still carries the lost company's token, because the new one comes only with its
    // answer.
    EXPECT_EQ(select.header("Authorization"), "Bearer tok-5");
    EXPECT_EQ(*left_, std::optional<std::string>("Acme"));
    EXPECT_EQ(session_->token(), "tok-" + std::to_string(*c.chosen));
    EXPECT_EQ(session_->fields().tenantId, *c.chosen);
    // The mark has to be taken down when the fallback ends.
    EXPECT_FALSE(session_->handlingLostAccess());
    EXPECT_EQ(expired_, expiredBefore);
  }
}

TEST_F(WorkspacesTest, ALostCompanyWhoseOwnListIsRefusedEndsTheSession) {
  signedInto(5, "COMPANY", "Acme");
  // Uses the same code that starts a fallback through the hook. A fallback that did not guard
  // against its own requests would ask for the list again.
  service_->route("GET", "/tenants",
                  FakeService::Response::json(403, R"({"error":{"code":"tenant_access_denied"}})"));
  // A local result for the direct call, apart from left_, which the hook would fill.
  std::optional<std::optional<std::string>> left;
  core::fallBackFromLostCompany(*session_, api_, [&](auto name) { left = name; });
  ASSERT_TRUE(support::pumpUntil([&] { return left.has_value(); }));
  EXPECT_EQ(*left, std::nullopt);
  EXPECT_FALSE(session_->hasToken());
  EXPECT_EQ(expired_, 1);
  EXPECT_EQ(service_->requestCount(), 1u) << "its own 403 did not start another fallback";
}

TEST_F(WorkspacesTest, TheFirstRevalidationMovesIntoTheBuildsCompanyOnce) {
  signedInto(1, "PERSONAL", "Me");
  // Taken from the build's settings, so the test holds for whichever company the build names.
  const std::string corp(core::buildCorporationId());
  // Four entries: the personal workspace under a new name, a company with another id, the build's
  // company and a plain string that is not a workspace.
  service_->route("GET", "/tenants",
                  FakeService::Response::json(
                      200, json::array({tenant(1, "PERSONAL", "Me (renamed)"),
                                        tenant(7, "COMPANY", "Other", "123"),
                                        tenant(8, "COMPANY", "Home", corp.c_str()), "junk"})
                               .dump()));
  answerSelect(8, "COMPANY", "Home", core::wholeSecondsSinceEpoch(clock_->now()) + 100);
  ASSERT_TRUE(run([&](auto done) { core::revalidateTenants(*session_, api_, done); }));
  // Waits until the move shows in the fields; if it does not come, the checks below report it.
  support::pumpUntil([&] { return session_->fields().tenantId == 8; });
  EXPECT_EQ(session_->token(), "tok-8");
  EXPECT_EQ(session_->fields().tenants.size(), 3u) << "a non-object entry is skipped";
  // One automatic move raises the generation from 0 to 1.
  EXPECT_EQ(session_->fields().workspaceGeneration, 1);
  // Remembers that the move was made, which is what keeps the next re-validation from repeating
  // it.
  EXPECT_TRUE(session_->fields().companyAutoSelected);
  EXPECT_EQ(clock_->pendingTimers(), 1u) << "the new token's deadline";

  // Back to the personal workspace by hand: the next re-validation leaves it there.
  answerSelect(1, "PERSONAL", "Me");
  ASSERT_TRUE(run([&](auto done) { core::switchTenant(*session_, 1, api_, done); }));
  // The timer of workspace 8's token must go along with that token, or its deadline would end a
  // session that no longer uses it.
  EXPECT_EQ(clock_->pendingTimers(), 0u) << "an answer without deadline has none";
  ASSERT_TRUE(run([&](auto done) { core::revalidateTenants(*session_, api_, done); }));
  support::pumpFor(50ms);
  EXPECT_EQ(session_->fields().tenantId, 1);
  // The switch answered with "Me" while the list says "Me (renamed)": re-validation refreshes the
  // name of the current workspace from the list.
  EXPECT_EQ(session_->fields().tenantName, "Me (renamed)");

  // Not listed any more: nothing changes. A body that is no list gives no workspaces.
  service_->route("GET", "/tenants", FakeService::Response::json(200, R"({"items":[]})"));
  ASSERT_TRUE(run([&](auto done) { core::revalidateTenants(*session_, api_, done); }));
  EXPECT_EQ(session_->fields().tenantId, 1);
  EXPECT_TRUE(session_->fields().tenants.empty());
  EXPECT_FALSE(session_->fields().tenantsLoading);
}

TEST_F(WorkspacesTest, ASwitchWithoutATokenFailsAndKeepsTheWorkspace) {
  signedInto(1, "PERSONAL", "Me");
  // A missing token and an empty one are treated alike. Accepting either would leave the session
  // in a new workspace with nothing to send.
  for (const char* body : {R"({"tenant":{"id":8}})", R"({"access_token":"","tenant":{"id":8}})"}) {
    service_->route("POST", "/auth/select-company", FakeService::Response::json(200, body));
    auto switched = run([&](auto done) { core::switchTenant(*session_, 8, api_, done); });
    ASSERT_FALSE(switched);
    EXPECT_EQ(switched.error().message, "Workspace token is missing");
    EXPECT_EQ(session_->token(), "tok-1");
    // The generation moves only with a completed switch, so a failed one leaves it at 0.
    EXPECT_EQ(session_->fields().workspaceGeneration, 0);
  }
  // The same workspace again asks nothing.
  const size_t before = service_->requestCount();
  // Workspace 1 is already the current one, so the switch reports success without a request.
  EXPECT_TRUE(run([&](auto done) { core::switchTenant(*session_, 1, api_, done); }));
  EXPECT_EQ(service_->requestCount(), before);
}

TEST_F(WorkspacesTest, ASwitchHandsTheNewTokenToABackgroundHostOnlyWhereOneRuns) {
  // Its availability can be turned on in the middle of the test, so both sides of the condition
  // are seen with the same connections.
  struct Host final : platform::BackgroundServiceHost {
    bool available() const override { return on; }
    platform::Result<void> start(const std::string&) override {
      ++starts;
      return {};
    }
    bool running() const override { return starts > 0; }
    bool on = false;
    int starts = 0;
  } host;
  std::vector<std::string> records;
  core::backgroundSyncConnections() =
      core::BackgroundSyncConnections{.host = &host,
                                      .writeSecret =
                                          [&](std::string, std::string value, auto done) {
                                            // Only the value is kept; success is reported at once
                                            // so that the hand-over can go on to start the
                                            // service.
                                            records.push_back(value);
                                            done({});
                                          },
                                      .exchangeBaseUrl = {},
                                      .localeTag = {}};
  signedInto(1, "PERSONAL", "Me");
  answerSelect(8, "COMPANY", "Acme");
  ASSERT_TRUE(run([&](auto done) { core::switchTenant(*session_, 8, api_, done); }));
  EXPECT_TRUE(records.empty()) << "no host available";
  host.on = true;
  answerSelect(9, "COMPANY", "Beta");
  ASSERT_TRUE(run([&](auto done) { core::switchTenant(*session_, 9, api_, done); }));
  // Two switches were made but one record was written: the one made after the host became
  // available.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(json::parse(records[0])["auth_token"], "tok-9");
  // No localeTag is connected, so the record falls back to "en".
  EXPECT_EQ(json::parse(records[0])["locale"], "en");
  EXPECT_EQ(host.starts, 1);
}

// A session-changing answer that comes after the session changed is dropped: after a sign-out
// or an expiry nothing comes back, and after a later switch that switch stands. Whatever the late
// answer says (a workspace, a 401, a refusal), the flow ends as cancelled, never as done.
TEST_F(WorkspacesTest, ALateAnswerNeverChangesASessionThatMovedOn) {
  using namespace std::chrono_literals;
  const std::string corp(core::buildCorporationId());
  const json selected = {{"access_token", "tok-8"}, {"tenant", tenant(8, "COMPANY", "Late")}};
  // Includes a company with the build's id so that the automatic move has somewhere to go.
  const json list =
      json::array({tenant(1, "PERSONAL", "Me"), tenant(8, "COMPANY", "Home", corp.c_str())});
  // Delays the answer by 150 ms, long enough to change the session first. The refusal uses a code
  // other than tenant_access_denied, so it does not count as lost access.
  auto late = [](int status, const json& body) {
    auto response =
        status == 200 ? FakeService::Response::json(200, body.dump())
                      : FakeService::Response::json(status, R"({"error":{"code":"not_allowed"}})");
    response.delay = 150ms;
    return response;
  };
  enum class Flow { Switch, AutomaticMove, LostCompanyList, LostCompanySwitch, WorkspaceList };
  enum class Then { SignOut, Expiry, SecondSwitch };
  // lateRequest follows from the order of requests: a plain switch sends its POST first, so 1,
  // while the automatic move and the lost company's switch ask for the list before it, so 2.
  const struct Flows {
    const char* name;
    Flow flow;
    const char* startType;
    size_t lateRequest;  // requests sent when the late one is on its way
  } flows[] = {
      {"switch", Flow::Switch, "PERSONAL", 1},
      {"automatic move", Flow::AutomaticMove, "PERSONAL", 2},
      {"lost company, its list", Flow::LostCompanyList, "COMPANY", 1},
      {"lost company, its switch", Flow::LostCompanySwitch, "COMPANY", 2},
      {"workspace list", Flow::WorkspaceList, "PERSONAL", 1},
  };
  const struct Thens {
    const char* name;
    Then then;
    int lateStatus;
  } thens[] = {{"sign-out", Then::SignOut, 200},
               {"sign-out, a late 401", Then::SignOut, 401},
               {"sign-out, a late refusal", Then::SignOut, 403},
               {"expiry", Then::Expiry, 200},
               {"second switch", Then::SecondSwitch, 200}};
  for (const auto& f : flows) {
    for (const auto& t : thens) {
      SCOPED_TRACE(std::string(f.name) + " then " + t.name);
      // Tells which of the two routes is held back with the status under test; for the flows that
      // wait on the switch the list answers at once.
      const bool listLate = f.flow == Flow::LostCompanyList || f.flow == Flow::WorkspaceList;
      service_->route(
          "GET", "/tenants",
          listLate ? late(t.lateStatus, list) : FakeService::Response::json(200, list.dump()));
      service_->route("POST", "/auth/select-company",
                      listLate ? late(200, selected) : late(t.lateStatus, selected));
      session_->clearSession(false);
      // The automatic move is made only once per mark, so the mark is taken back for each round,
      // along with the loading flag.
      session_->update([](core::SessionState::Fields& fields) {
        fields.companyAutoSelected = false;
        fields.tenantsLoading = false;
      });
      // Comparing with a std::string compares the text and not the pointers. Company 5 is not in
      // the list, which fits a company whose access was lost.
      signedInto(f.startType == std::string("COMPANY") ? 5 : 1, f.startType, "Start");
      const int expiredBefore = expired_;
      const size_t before = service_->requestCount();
      std::optional<platform::Result<void>> ended;
      auto end = [&](platform::Result<void> r) { ended = std::move(r); };
      switch (f.flow) {
        case Flow::Switch:
          core::switchTenant(*session_, 8, api_, end);
          break;
        case Flow::AutomaticMove:
        case Flow::WorkspaceList:
          core::revalidateTenants(*session_, api_, end);
          break;
        case Flow::LostCompanyList:
        case Flow::LostCompanySwitch:
          core::fallBackFromLostCompany(*session_, api_, [&](std::optional<std::string> left) {
            // Nothing moved: no workspace was left.
            end(left ? platform::Result<void>{} : std::unexpected(cancelled()));
          });
          break;
      }
      // The session may change only once the late request has reached the service. A change before
      // that would test a request that was never sent.
      ASSERT_TRUE(
          support::pumpUntil([&] { return service_->requestCount() == before + f.lateRequest; }));
      // Passing false sends no logout, so the only requests of the round are those of the flow
      // itself.
      if (t.then == Then::SignOut) session_->signOut(false);
      if (t.then == Then::Expiry) session_->expireSession();
      if (t.then == Then::SecondSwitch) {
        // Set only after the late request has arrived, so that this answer serves the second
        // switch while the first one is still on its way.
        answerSelect(9, "COMPANY", "Second");
        ASSERT_TRUE(run([&](auto done) { core::switchTenant(*session_, 9, api_, done); }));
      }
      ASSERT_TRUE(support::pumpUntil([&] { return ended.has_value(); }));
      support::pumpFor(250ms);  // every late answer has come
      ASSERT_FALSE(*ended) << "a flow whose session moved on is not done";
      EXPECT_EQ(ended->error().kind, platform::Failure::Kind::Cancelled);
      if (t.then == Then::SecondSwitch) {
        // The late answer carries tok-8, so tok-9 shows that the later switch was not overwritten.
        EXPECT_EQ(session_->token(), "tok-9");
        EXPECT_EQ(session_->fields().tenantId, 9);
        EXPECT_EQ(session_->fields().tenantName, "Second");
      } else {
        EXPECT_FALSE(session_->hasToken());
        EXPECT_EQ(session_->fields().tenantId, std::nullopt);
        EXPECT_TRUE(session_->fields().tenants.empty()) << "no workspace list of the member left";
        // Only the expiry itself may be told. A late 401 after a sign-out refuses a token that
        // nobody uses any more and must not count as one.
        EXPECT_EQ(expired_ - expiredBefore, t.then == Then::Expiry ? 1 : 0);
      }
      // A flow that was dropped must still take down the marks it set.
      EXPECT_FALSE(session_->fields().tenantsLoading);
      EXPECT_FALSE(session_->handlingLostAccess());
    }
  }
}

// The switch's answer came, but the remembered copy of its token was still being written (a
// key-store prompt) when the member signed out: the switch ends as cancelled, and the signed-out
// session neither gains a workspace change nor keeps a remembered copy.
TEST_F(WorkspacesTest, ASignOutWhileTheNewTokenIsStoredCancelsTheSwitch) {
  signedInto(1, "PERSONAL", "Me");
  // Remember-me makes the switch write a copy of the token, and the deadline in the answer below
  // is needed too, as a token without one is not remembered.
  session_->update([](core::SessionState::Fields& f) { f.rememberMe = true; });
  answerSelect(8, "COMPANY", "Home", core::wholeSecondsSinceEpoch(clock_->now()) + 100);
  // From here the fake store keeps the calls unanswered, like a prompt waiting for the member.
  store_.hold = true;
  std::optional<platform::Result<void>> switched;
  core::switchTenant(*session_, 8, api_, [&](platform::Result<void> r) { switched = r; });
  ASSERT_TRUE(support::pumpUntil([&] { return store_.heldCalls() > 0; }));
  // The new token is already in the session while the switch is still waiting for the store, which
  // is the state the sign-out has to meet.
  ASSERT_EQ(session_->token(), "tok-8");
  int changes = 0;
  // Starts watching after the token was set, so that change is not counted. The handle is kept so
  // that the watch lasts to the end of the test.
  auto watch = session_->observe([&] { ++changes; });
  session_->signOut(false);
  // The store answers only now, after the sign-out, so the switch goes on with a session that has
  // moved on and has to notice it.
  store_.release();
  ASSERT_TRUE(support::pumpUntil([&] { return switched.has_value(); }));
  support::pumpPending();
  ASSERT_FALSE(*switched);
  EXPECT_EQ(switched->error().kind, platform::Failure::Kind::Cancelled);
  EXPECT_FALSE(session_->hasToken());
  // The generation was not raised when the token arrived, so the cancelled switch leaves it at 0.
  EXPECT_EQ(session_->fields().workspaceGeneration, 0);
  EXPECT_EQ(changes, 1) << "only the sign-out was told";
  EXPECT_FALSE(store_.values.contains(core::session_keys::kRememberedSessionSecure));
}

// The reader forgives wrong types but insists on a numeric id: 4.7 becomes 4 and VIP 3 becomes 2,
// a text where company_only wants a boolean is treated as not given, and a missing type or role
// becomes PERSONAL or MEMBER.
TEST(TenantRecordReader, LenientMembersAndARequiredId) {
  auto full = core::TenantRecord::fromJson(
      json{{"id", 4.7}, {"is_vip", 3}, {"company_only", "yes"}, {"corp_id", "C1"}});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->id, 4);
  EXPECT_EQ(full->tenantType, "PERSONAL");
  EXPECT_EQ(full->role, "MEMBER");
  EXPECT_EQ(full->vipLevel, 2);
  EXPECT_EQ(full->companyOnly, std::nullopt);
  EXPECT_EQ(full->corpId, "C1");
  // No id, an id given as text and a value that is no object give no record at all, so such an
  // entry cannot reach the workspace list.
  for (const json& bad : {json{{"name", "x"}}, json{{"id", "4"}}, json::array()})
    EXPECT_FALSE(core::TenantRecord::fromJson(bad)) << bad;
}

}  // namespace
