// The accounts list against a loopback service: what a record reads as, the list's query, the
// search on a hand-driven clock, counted loads, and each account action's request and outcome.

#include "admin/users/users_admin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "admin/users/device_risk.h"
#include "admin/users/users_admin_texts.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
namespace t = admin::users_texts;

TEST(PlatformUserRecord, ReadsStateLeniently) {
  struct Case {
    const char* what;
    json item;
    std::optional<std::int64_t> id;
    int vip;
    std::string risk;
    std::string score;
  };
  // An id is taken only from a whole number: the text "7" and 7.5 both leave it unset. The level
  // follows the same line, with the text "1" read as 0, except that true counts as 1. The risk
  // level is upper-cased here, while the device risk answer keeps "medium" as sent.
  const Case cases[] = {
      {"plain", {{"id", 7}, {"is_vip", 0}}, 7, 0, "NONE", "0"},
      {"premium", {{"id", 7}, {"is_vip", 1}}, 7, 1, "NONE", "0"},
      {"free", {{"id", 7}, {"is_vip", 2}}, 7, 2, "NONE", "0"},
      {"true counts as one", {{"id", 7}, {"is_vip", true}}, 7, 1, "NONE", "0"},
      {"a text id and level", {{"id", "7"}, {"is_vip", "1"}}, {}, 0, "NONE", "0"},
      {"a fractional id", {{"id", 7.5}}, {}, 0, "NONE", "0"},
      {"risk upper-cased, score as sent",
       {{"id", 1}, {"device_risk_level", "low"}, {"device_risk_score", 12.5}},
       1,
       0,
       "LOW",
       "12.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto user = admin::readPlatformUser(c.item);
    EXPECT_EQ(user.id, c.id);
    EXPECT_EQ(user.vipLevel, c.vip);
    EXPECT_EQ(user.riskLevel, c.risk);
    EXPECT_EQ(user.riskScore, c.score);
  }
  // The flags are stricter than the level above: the text "true" and the number 1 both read as
  // false.
  const auto flags = admin::readPlatformUser(
      json{{"is_active", "true"}, {"is_admin", true}, {"totp_enabled", 1}, {"email", "a@b.test"}});
  EXPECT_FALSE(flags.active) << "only the JSON value true";
  EXPECT_TRUE(flags.admin);
  EXPECT_FALSE(flags.totpEnabled);
  EXPECT_EQ(flags.email, "a@b.test");

  // The text and the number are dropped without leaving a gap, so the record with id 2 moves up to
  // index 1. The device list, in contrast, keeps a hidden row for such an element.
  const auto list = admin::readPlatformUsers(json::parse(R"([{"id":1},"x",3,{"id":2}])"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u) << "an element that is not an object shows nothing";
  EXPECT_EQ((*list)[1].id, 2);
  // A body that is not a list gives no value, which a caller can tell from an empty list of
  // accounts.
  EXPECT_FALSE(admin::readPlatformUsers(json::object()));
}

TEST(DeviceRiskLevels, KnownLevelsAnyCaseAndEverythingElseIsNone) {
  EXPECT_EQ(admin::riskLevelOf("medium"), admin::RiskLevel::Medium);
  EXPECT_EQ(admin::deviceRiskColor(admin::riskLevelOf("medium")), 0xFFFF8F00u);
  EXPECT_EQ(admin::deviceRiskLabel(admin::riskLevelOf("medium")).en, "Medium Risk");
  // An unknown level such as "SEVERE" falls back to None just as an empty one does, so the label
  // never comes from the server's text.
  for (const char* level : {"NONE", "", "SEVERE"}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(admin::riskLevelOf(level), admin::RiskLevel::None);
    EXPECT_EQ(admin::deviceRiskLabel(admin::riskLevelOf(level)).en, "No Risk Detected");
  }
}

TEST(UsersQuery, SearchTrimmedThenTheFiltersThatAreNotAll) {
  using Q = core::QueryList;
  // Default filters add nothing to the query, so an unfiltered list is asked for without
  // parameters.
  EXPECT_EQ(admin::adminUsersQuery("", {}), Q{});
  EXPECT_EQ(admin::adminUsersQuery("  \t ", {}), Q{}) << "blanks alone are no search";
  EXPECT_FALSE(admin::hasActiveUserFilters("  ", {}));
  EXPECT_EQ(admin::adminUsersQuery("", {.accountStatus = "pending"}),
            (Q{{"account_status", "pending"}}));
  // The order is fixed as search, role, participation, account status, and the search loses its
  // outer blanks: " ann " is sent as "ann".
  EXPECT_EQ(admin::adminUsersQuery(
                " ann ", {.role = "admin", .participation = "vip", .accountStatus = "inactive"}),
            (Q{{"search", "ann"},
               {"role", "admin"},
               {"participation", "vip"},
               {"account_status", "inactive"}}));
  EXPECT_TRUE(admin::hasActiveUserFilters("", {.participation = "free"}));
}

TEST(ExpiryText, UtcOfZonedAndUnzonedTimesOnAFixedOffsetDevice) {
  // A device eight hours east of UTC: its own zone must not move any of these.
  const char* previous = std::getenv("TZ");
  // The value is copied before the variable changes, because setenv may invalidate the text getenv
  // pointed to. Afterwards the pointer serves only to tell whether TZ was set.
  const std::string saved = previous ? previous : "";
  // The sign in these zone names is reversed by POSIX, so Etc/GMT-8 lies eight hours ahead of UTC.
  // The tzset call makes the C library take up the new value.
  setenv("TZ", "Etc/GMT-8", 1);
  tzset();
  struct Case {
    const char* text;
    const char* shown;
  };
  // An offset is worked out to UTC: 13:06 at +08:00 is 05:06, and 23:30 at -02:00 is 01:30 on the
  // next day. A time without a zone is taken as UTC already; read as local time here, 05:06 would
  // turn into 21:06 on the day before. Seconds are cut off, a date alone means midnight, and text
  // that is no valid time, such as month 13, comes back unchanged.
  const Case cases[] = {
      {"2026-03-04T05:06:07Z", "2026-03-04 05:06 UTC"},
      {"2026-03-04T13:06:00+08:00", "2026-03-04 05:06 UTC"},
      {"2026-03-04T23:30:00-02:00", "2026-03-05 01:30 UTC"},
      {"2026-03-04T05:06:07", "2026-03-04 05:06 UTC"},
      {"2026-03-04 05:06", "2026-03-04 05:06 UTC"},
      {"2026-03-04", "2026-03-04 00:00 UTC"},
      {"next tuesday", "next tuesday"},
      {"2026-13-04T05:06:07Z", "2026-13-04T05:06:07Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(admin::formatExpiryUtc(c.text), c.shown) << c.text;
  // The zone belongs to the whole process, so later tests would inherit it. A variable that was
  // unset is removed again, since an empty TZ is not the same as none.
  if (previous)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(UserActions, EachFlipsTheStateItReadsAndATextIdSendsNothing) {
  admin::PlatformUser user;
  user.id = 42;
  user.active = true;
  user.vipLevel = 2;
  struct Case {
    admin::UserAction action;
    const char* method;
    const char* path;
    std::optional<json> body;
  };
  // The body carries the opposite of the state held: active becomes false, and level 2 becomes 0.
  // The sub-admin flag was left at its default and is sent as true. The reset has nothing to flip
  // and therefore no body.
  const Case cases[] = {
      {admin::UserAction::SubAdmin, "PUT", "/admin/users/42/subadmin", json{{"is_subadmin", true}}},
      {admin::UserAction::Vip, "PUT", "/admin/users/42/vip", json{{"is_vip", 0}}},
      {admin::UserAction::Active, "PUT", "/admin/users/42/active", json{{"is_active", false}}},
      {admin::UserAction::ResetTotp, "POST", "/admin/users/42/totp/reset", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto request = admin::userActionRequest(c.action, user);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, c.method);
    EXPECT_EQ(request->path, c.path);
    // Both sides must agree on having a body before the comparison below reads the request's.
    ASSERT_EQ(request->body.has_value(), c.body.has_value());
    if (c.body) {
      EXPECT_EQ(json(*request->body), *c.body);
    }
  }
  // The other direction: from level 0 the same action sends 1.
  user.vipLevel = 0;
  EXPECT_EQ(json(*admin::userActionRequest(admin::UserAction::Vip, user)->body),
            (json{{"is_vip", 1}}));
  // The id is part of the path, so without one no request can be built.
  user.id.reset();
  EXPECT_FALSE(admin::userActionRequest(admin::UserAction::Active, user));
}

// Unlike the devices fixture this one sets no list answer in advance, so a test must route one
// before it starts a state.
class UsersAdmin : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "root@acme.test", true);
  }

  void serveUsers(std::string body, std::chrono::milliseconds delay = {}) {
    service_->route("GET", "/admin/users",
                    FakeService::Response{.status = 200,
                                          .headers = {{"Content-Type", "application/json"}},
                                          .body = std::move(body),
                                          .delay = delay});
  }

  // Failures and messages go into the same list by their English text, so a test can check their
  // order and also that nothing was said.
  std::unique_ptr<admin::UsersAdminState> make(std::string search = "") {
    return std::make_unique<admin::UsersAdminState>(
        api_, clock_, std::move(search),
        admin::UsersAdminState::Hooks{
            .failed = [this](const texts::TextRow& what,
                             const platform::Failure&) { events_.push_back(std::string(what.en)); },
            .told =
                [this](const texts::TextRow& text) { events_.push_back(std::string(text.en)); }});
  }

  // The method is compared as well as the path, so the requests of account actions do not count as
  // loads.
  std::vector<FakeService::Request> userLoads() const {
    std::vector<FakeService::Request> loads;
    for (auto& request : service_->requests())
      if (request.method == "GET" && request.path == "/admin/users") loads.push_back(request);
    return loads;
  }

  // Covers loads of the list. The tests of account actions wait for the changed row or the message
  // instead.
  void settle(admin::UsersAdminState& state) {
    ASSERT_TRUE(support::pumpUntil([&] { return !state.busy(); }));
  }

  support::ManualClock clock_;
  std::vector<std::string> events_;
};

TEST_F(UsersAdmin, StartsWithTheTrimmedSearchAtOnceAndTypingSendsOneRequestAfterTheLastKey) {
  serveUsers(R"([{"id":1,"email":"ann@acme.test"}])");
  auto state = make("  ann@acme.test ");
  // The state is busy from the moment it is made, before start has sent anything.
  EXPECT_TRUE(state->busy());
  EXPECT_EQ(state->search(), "ann@acme.test");
  state->start();
  settle(*state);
  ASSERT_EQ(userLoads().size(), 1u);
  // The blanks around the initial text are gone and the @ is percent-encoded as %40.
  EXPECT_EQ(userLoads()[0].rawQuery, "search=ann%40acme.test");
  EXPECT_EQ(clock_.pendingTimers(), 0u) << "the initial text starts no timer";

  // After "bob" 200 ms have passed on the clock, so the 100 ms further down complete the 300 ms
  // pause. The earlier keys were each followed by another key within that time.
  for (const char* text : {"b", "bo", "bob"}) {
    state->setSearch(text);
    clock_.advance(std::chrono::milliseconds(200));
  }
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(userLoads().size(), 1u);
  clock_.advance(std::chrono::milliseconds(100));
  settle(*state);
  ASSERT_EQ(userLoads().size(), 2u);
  EXPECT_EQ(userLoads()[1].rawQuery, "search=bob");
  EXPECT_EQ(userLoads()[1].header("Authorization"), "Bearer tok-1");
}

TEST_F(UsersAdmin, AFilterLoadsAtOnceAndClearingSendsNoQuery) {
  serveUsers("[]");
  auto state = make();
  state->start();
  settle(*state);
  EXPECT_EQ(userLoads().back().rawQuery, "");
  // The typed text is still waiting for its pause when the filter is applied. The filter's load
  // takes it along at once, as the query below shows.
  state->setSearch("zed");
  state->applyFilter(admin::UserFilter::AccountStatus, "pending");
  settle(*state);
  EXPECT_EQ(userLoads().back().rawQuery, "search=zed&account_status=pending");
  state->clearFilters();
  settle(*state);
  // One second is longer than the typing pause, so a timer still running would send a fourth
  // request after those of the start, the filter and the clearing.
  clock_.advance(std::chrono::seconds(1));
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(userLoads().size(), 3u) << "clearing cancelled the typing's timer";
  EXPECT_EQ(userLoads().back().rawQuery, "");
  EXPECT_FALSE(state->hasActiveFilters());
}

TEST_F(UsersAdmin, ALateOlderAnswerIsDroppedAndOneAfterSignOutToo) {
  service_->route("GET", "/admin/users", [](const FakeService::Request& request) {
    // The list without a filter is the slow one, so the request sent first is answered last.
    const bool old = request.rawQuery.empty();
    return FakeService::Response{.status = 200,
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = old ? R"([{"id":1,"email":"old@acme.test"}])"
                                             : R"([{"id":2,"email":"new@acme.test"}])",
                                 .delay = std::chrono::milliseconds(old ? 400 : 0)};
  });
  auto state = make();
  state->start();
  // Waits for the service to have the first request, so that the filter overtakes a load that is
  // really on its way.
  ASSERT_TRUE(service_->waitForRequests(1));
  state->applyFilter(admin::UserFilter::Role, "user");
  settle(*state);
  support::pumpFor(std::chrono::milliseconds(600));
  ASSERT_EQ(state->users().size(), 1u);
  EXPECT_EQ(state->users()[0].email, "new@acme.test");

  // The value "all" leaves the role out of the query, which makes it empty and slow again. The
  // session can then end before the answer comes.
  state->applyFilter(admin::UserFilter::Role, "all");
  ASSERT_TRUE(service_->waitForRequests(3));
  session_.clearSession(false);
  support::pumpFor(std::chrono::milliseconds(600));
  EXPECT_EQ(state->users()[0].email, "new@acme.test") << "nothing for a member who has gone";
  EXPECT_TRUE(events_.empty());
}

TEST_F(UsersAdmin, AnActionReplacesOnlyItsRowsAndTheResetReloadsBeforeItSaysSo) {
  serveUsers(R"([{"id":5,"email":"a@acme.test","is_vip":0},{"id":6,"email":"b@acme.test"}])");
  auto state = make();
  state->start();
  settle(*state);
  // The answer holds the changed account, and the row with the same id takes its values from it.
  service_->route("PUT", "/admin/users/5/vip",
                  FakeService::Response::json(200, R"({"id":5,"email":"a@acme.test","is_vip":1})"));
  state->act(admin::UserAction::Vip, state->users()[0]);
  // This waits for the row itself, since the new level becomes visible there and no message
  // follows.
  ASSERT_TRUE(support::pumpUntil([&] { return state->users()[0].vipLevel == 1; }));
  EXPECT_EQ(service_->requests().back().body, R"({"is_vip":1})");
  EXPECT_EQ(state->users()[1].email, "b@acme.test");
  EXPECT_EQ(userLoads().size(), 1u) << "no reload";
  EXPECT_TRUE(events_.empty()) << "PREMIUM says nothing on success";

  service_->route("POST", "/admin/users/6/totp/reset", FakeService::Response::json(200, "{}"));
  // The list now holds one account and takes 200 ms. A message shown before the reload had ended
  // would still find two rows below.
  serveUsers(R"([{"id":6,"email":"b@acme.test"}])", std::chrono::milliseconds(200));
  state->act(admin::UserAction::ResetTotp, state->users()[1]);
  ASSERT_TRUE(support::pumpUntil([&] { return !events_.empty(); }));
  EXPECT_EQ(events_, std::vector<std::string>{std::string(t::kTotpReset.en)});
  EXPECT_EQ(state->users().size(), 1u) << "the list was reloaded before the message";
  EXPECT_FALSE(service_->requests().back().header("Content-Type"));

  service_->route("PUT", "/admin/users/6/active",
                  FakeService::Response::apiError(403, "forbidden"));
  // After the reload the account with id 6 is the first row, which matches the route set above.
  state->act(admin::UserAction::Active, state->users()[0]);
  // The refused change adds a second entry to the list, after the message of the reset.
  ASSERT_TRUE(support::pumpUntil([&] { return events_.size() == 2; }));
  EXPECT_EQ(events_[1], t::kUpdateError.en);

  const auto before = service_->requestCount();
  // The row is copied so that its id can be removed without touching the list the state holds.
  admin::PlatformUser textId = state->users()[0];
  textId.id.reset();
  state->act(admin::UserAction::Active, textId);
  // The pump gives a request sent by mistake time to reach the service before the count is
  // compared.
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(service_->requestCount(), before) << "a row without a whole-number id does nothing";
}

}  // namespace
