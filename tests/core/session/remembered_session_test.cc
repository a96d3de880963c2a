// The remembered session at start: which stored form wins, the move of the older plain keys into
// the key store, the expiry rule, and the check of a restored token against the chosen server.

#include "core/session/remembered_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/server_config.h"
#include "core/session/session_fakes.h"
#include "core/session/session_state.h"
#include "core/session/session_values.h"
#include "core/startup/session_steps.h"
#include "platform/net/http_client.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
namespace keys = core::session_keys;

// Plays the start of the application over data stored beforehand. The store helpers write
// preferences as an earlier run would have left them, the fake key store holds the secure record,
// and restore opens everything afresh and returns the resulting session. Expiry times are relative
// to a manual clock, so being just in time or just too late is exact. The test after this
// fixture's own covers the next step, in which a restored token is tried against the chosen
// server.
class RestoreTest : public testing::Test {
 protected:
  std::int64_t now() const { return core::wholeSecondsSinceEpoch(clock_->now()); }
  // One start: a fresh preference store and session over what is stored.
  std::unique_ptr<core::SessionState> restore() {
    // Replaces the store used by the session before, so a test that restores twice first lets go
    // of the old session, which was built over it.
    preferences_ = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    auto session = std::make_unique<core::SessionState>(core::SessionState::Services{
        clock_, std::make_shared<core::RememberedSession>(messenger_, *preferences_), {}});
    bool done = false;
    session->restoreSession([&] { done = true; });
    EXPECT_TRUE(support::pumpUntil([&] { return done; }));
    // Keeps the loop running a little longer, so key-store calls still under way can end before a
    // test looks at the stored values.
    support::pumpFor(20ms);
    return session;
  }
  // Mixed value types on purpose: the admin and active flags are booleans, the VIP value is a
  // number.
  void storeLegacyKeys(std::int64_t expiry) {
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    preferences->set("remembered_session_token", "legacy-token");
    preferences->set("remembered_session_public_key", "legacy-pk");
    preferences->set("remembered_session_expiry", expiry);
    preferences->set("remembered_session_is_admin", true);
    preferences->set("remembered_session_is_vip", 1);
    preferences->set("remembered_session_is_active", false);
  }
  void storeChoice(bool rememberMe) {
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    preferences->set(keys::kRememberMe, rememberMe);
    preferences->set(keys::kUserEmail, "ann@example.test");
    // The spaces are part of the test: the name comes back as "Ann Lee", trimmed and with the
    // inner gap reduced to one space.
    preferences->set(keys::kUserName, " Ann  Lee ");
  }
  // The tenant id is text here and must come back as the number 12, and " Acme " must lose its
  // spaces. The record holds no email and no active flag, so those have to come from elsewhere or
  // from a default.
  std::string secureRecord(std::string token, std::int64_t expiry) const {
    return json{{"token", token},          {"name", "Ann From Record"},
                {"expiry", expiry},        {"is_vip", 2},
                {"tenant_id", "12"},       {"tenant_type", "COMPANY"},
                {"tenant_name", " Acme "}, {"corp_id", "88888888"}}
        .dump();
  }
  // Looks through the store opened by the latest restore, so it needs at least one call of that
  // before.
  bool legacyKeysGone() const {
    for (const char* key : keys::kLegacyKeys)
      if (preferences_->get(key)) return false;
    return true;
  }

  support::TempDir dir_{"restore-test"};
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  engine::Messenger messenger_;
  session_test::FakeKeyStore store_{messenger_};
  std::unique_ptr<platform::PreferenceStore> preferences_;
};

TEST_F(RestoreTest, TheSecureRecordWinsAndTheOlderKeysGo) {
  storeChoice(true);
  // Still valid for 600 seconds, so the older keys lose because of their form and not because of
  // their age.
  storeLegacyKeys(now() + 600);
  store_.values[keys::kRememberedSessionSecure] = secureRecord("secure-token", now() + 600);
  store_.values[keys::kRememberedLoginPassword] = "never-written-by-us";
  auto session = restore();
  const auto& f = session->fields();
  EXPECT_EQ(f.token, "secure-token");
  EXPECT_EQ(f.email, "ann@example.test");
  // The record's name beats the one in the preferences, while the email, absent from the record,
  // is taken from there.
  EXPECT_EQ(f.name, "Ann From Record");
  EXPECT_EQ(f.tenantId, 12);
  EXPECT_EQ(f.tenantName, "Acme");
  EXPECT_EQ(f.tenantType, "COMPANY");
  EXPECT_EQ(f.vipLevel, 2);
  // The older keys say false and the record says nothing. True shows that the two forms are not
  // mixed.
  EXPECT_TRUE(f.isActive);
  EXPECT_TRUE(legacyKeysGone());
  EXPECT_FALSE(store_.values.contains(keys::kRememberedLoginPassword)) << "deleted at every start";
  EXPECT_EQ(clock_->pendingTimers(), 1u) << "the deadline is armed";
}

TEST_F(RestoreTest, OlderPlainKeysMoveIntoTheKeyStoreOrAreDropped) {
  storeChoice(true);
  storeLegacyKeys(now() + 600);
  auto session = restore();
  EXPECT_EQ(session->token(), "legacy-token");
  // The older keys fill the session in full, public key and flags included, and not just the
  // token.
  EXPECT_EQ(session->fields().publicKey, "legacy-pk");
  EXPECT_TRUE(session->fields().isAdmin);
  EXPECT_FALSE(session->fields().isActive);
  EXPECT_EQ(session->fields().vipLevel, 1);
  // The move has to end with the token in the key store before the plain keys may be gone for
  // good.
  ASSERT_TRUE(store_.values.contains(keys::kRememberedSessionSecure));
  EXPECT_EQ(json::parse(store_.values[keys::kRememberedSessionSecure])["token"], "legacy-token");
  EXPECT_TRUE(legacyKeysGone());

  // The older JSON form, with a key store that refuses to take it: dropped, never left in
  // plain preferences.
  session.reset();
  // Removes the record written by the move above, which would otherwise win again.
  store_.values.clear();
  store_.failWrites = true;
  {
    // Both older forms are stored at once, each with a token, so neither may bring a session back
    // or stay behind.
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    preferences->set(keys::kLegacyRecord,
                     json{{"token", "json-token"}, {"expiry", now() + 600}}.dump());
    preferences->set("remembered_session_token", "legacy-token");
  }
  session = restore();
  // The token has not expired, but a session that can't be kept in the key store is given up
  // instead of being used for this run.
  EXPECT_FALSE(session->hasToken());
  EXPECT_TRUE(legacyKeysGone());
  EXPECT_TRUE(store_.values.empty());
}

TEST_F(RestoreTest, WhatIsNotRestored) {
  // An expiry must lie after the current second: one equal to now() leaves zero seconds and is
  // refused. Unusable records are deleted too. With remember-me off a valid record is not used,
  // yet it stays where it is.
  const struct Case {
    const char* name;
    bool rememberMe;
    std::optional<std::string> record;
    bool recordStays;
  } cases[] = {
      {"expiry equal to the current second", true, secureRecord("t", now()), false},
      {"no expiry", true, json{{"token", "t"}}.dump(), false},
      {"empty token", true, secureRecord("", now() + 600), false},
      {"not an object", true, "[1,2]", false},
      {"remember-me off", false, secureRecord("t", now() + 600), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store_.values.clear();
    storeChoice(c.rememberMe);
    // One second past its expiry, so no row can get a token from the older keys.
    storeLegacyKeys(now() - 1);
    if (c.record) store_.values[keys::kRememberedSessionSecure] = *c.record;
    auto session = restore();
    EXPECT_FALSE(session->hasToken());
    EXPECT_EQ(store_.values.contains(keys::kRememberedSessionSecure), c.recordStays);
    // The email stays stored in every row, even where the session is thrown away.
    EXPECT_EQ(preferences_->get(keys::kUserEmail), json("ann@example.test"));
    // With remember-me off nothing is claimed about the session's email or the older keys; only
    // the missing token and the kept record count.
    if (c.rememberMe) {
      EXPECT_EQ(session->fields().email, "ann@example.test") << "offered on the sign-in page";
      EXPECT_EQ(session->fields().name, "Ann Lee");
      EXPECT_TRUE(legacyKeysGone());
    }
    // The session goes before the file, and the next row then starts with an empty preference
    // store.
    session.reset();
    std::filesystem::remove(dir_ / "preferences.sqlite3");
  }
}

TEST(RestoredSessionServer, ARefusedTokenSwitchesToTheAutomaticChoice) {
  ASSERT_TRUE(support::installTestNetwork());
  auto started = FakeService::start({.host = "eu.vantyr.test"});
  ASSERT_TRUE(started);
  auto service = std::move(*started);
  support::TempPreferences preferences("confirm-test");
  auto clock = std::make_shared<support::ManualClock>();
  std::vector<std::string> switches;
  core::ServerConfig::Operations operations;
  // Stands in for the real switch: it notes the choice with the token it was given and reports
  // that no switch took place.
  operations.selectServerRegion = [&](core::ServerConfig&, const std::string& choice,
                                      const core::ServerConfig::Token& token,
                                      std::function<void(bool)> done) {
    switches.push_back(choice + ":" + token.value_or(""));
    done(false);
  };
  core::ServerConfig config(operations);
  config.update([&](core::ServerConfig::Fields& f) {
    // The fake service is the current region, so the check of the token goes to it.
    f.registry = {{"eu", "Europe", {}, service->baseUrl()}};
    f.currentRegionCode = "eu";
  });
  auto confirm = [&](std::optional<std::string> token) {
    bool done = false;
    // The completion call must come in each case, even when the switch reports false; startup
    // waits for it.
    core::confirmRestoredSessionServer(config, *preferences, platform::HttpClient::create(clock),
                                       token, [&] { done = true; });
    EXPECT_TRUE(support::pumpUntil([&] { return done; }));
  };

  service->route("GET", "/profile", FakeService::Response::json(200, "{}"));
  confirm("restored");
  ASSERT_EQ(service->requestCount(), 1u);
  // The restored token is sent to the current server as a bearer token. With status 200 no switch
  // is asked for.
  EXPECT_EQ(service->requests()[0].header("Authorization"), "Bearer restored");
  EXPECT_TRUE(switches.empty());

  // The same path now answers 401, which counts as a refusal of the token.
  service->route("GET", "/profile", FakeService::Response::json(401, "{}"));
  confirm("refused");
  // The choice "automatic" and the refused token, joined by the colon: the switch gets the token
  // as well, not just the choice.
  EXPECT_EQ(switches, std::vector<std::string>{"automatic:refused"});

  confirm(std::nullopt);  // signed out: nothing is asked
  // One request for each of the two tokens above, so the count stays at 2 when there is no token.
  EXPECT_EQ(service->requestCount(), 2u);
}

}  // namespace
