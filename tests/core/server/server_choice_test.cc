// The server choice against two loopback regions: the automatic choice by sort order, the
// 4 s probes, switching with the session check, the 300 s re-check on a manual clock and the
// slow-server follow-up.

#include "core/server/server_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "core/rest/api_client.h"
#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "core/server/server_recheck_timer.h"
#include "core/server/server_region_texts.h"
#include "core/server/slow_server_watch.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Matches the path exactly and ignores the method. Each comparison adds 0 or 1, so a path that was
// never requested gives 0.
size_t countOf(const FakeService& service, const std::string& path) {
  size_t n = 0;
  for (const auto& r : service.requests()) n += r.path == path;
  return n;
}

// A probe counts as healthy with status 200 and an object whose "status" is "ok". The unhealthy
// answers further down each break one part of this.
const auto kHealthy = FakeService::Response::json(200, R"({"status":"ok"})");

// Two loopback services play the regions "eu" and "asia", with eu as the current server when a
// test begins. The configuration reaches the server choice through slot_, and the choice in turn
// is created over the configuration, so the slot has to exist first and is filled last. Tests set
// routes, start an operation and pump the main loop until its callback has run. Time limits and
// periods move with clock_, which a test advances by hand.
class ServerChoiceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::installTestNetwork());
    auto eu = FakeService::start({.host = "eu.vantyr.test"});
    auto asia = FakeService::start({.host = "asia.vantyr.test"});
    ASSERT_TRUE(eu && asia);
    eu_ = std::move(*eu);
    asia_ = std::move(*asia);
    // The registry is asked for at the current server first.
    core::setTrustedServerAddresses({eu_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(eu_->baseUrl()));
    auto ops = core::ServerChoice::operationsOf(slot_);
    // Wraps the health check to count the finished ones. The init-capture copies the old operation
    // before the assignment replaces it, so inner does not call itself. The count rises just
    // before done runs in the same callback, so a pump that sees the new count also finds the
    // watcher already told.
    ops.isCurrentServerHealthy = [inner = ops.isCurrentServerHealthy, this](
                                     core::ServerConfig& c, std::function<void(bool)> done) {
      inner(c, [this, done](bool healthy) {
        ++healthChecks_;
        done(healthy);
      });
    };
    // Built while the slot is still empty. The operations hold the slot and not a choice, so they
    // find whichever choice is put there later.
    config_ = std::make_unique<core::ServerConfig>(ops);
    *slot_ =
        core::ServerChoice::create(*config_, *preferences_, platform::HttpClient::create(clock_));
    // The hooks are shared by the whole process, so one left by another test would fire into this
    // one.
    core::failureHooks() = {};
  }
  // The choice goes before the configuration it was created over. Clearing the hooks drops lambdas
  // that refer to a finished test's local variables.
  void TearDown() override {
    core::failureHooks() = {};
    slot_->reset();
    config_.reset();
  }

  // Sets the route on eu alone. A test that has moved to asia must route /app-regions there as
  // well, because the current server is asked first.
  void serveRegistry(json regions) {
    eu_->route("GET", "/app-regions", FakeService::Response::json(200, regions.dump()));
  }
  // Array order and sort order disagree on purpose: eu is entry 0 with 20 and asia is entry 1 with
  // 10. A choice that took the first entry would therefore pick eu and fail the tests. The
  // re-check test relies on these two indexes.
  json twoRegions() const {
    return json::array({{{"region_code", "eu"},
                         {"display_name", "Europe"},
                         {"base_url", eu_->baseUrl()},
                         {"sort_order", 20}},
                        {{"region_code", "asia"},
                         {"display_name", "Asia"},
                         {"base_url", asia_->baseUrl()},
                         {"sort_order", 10}}});
  }
  // A failed ASSERT here leaves this helper and not the calling test, which goes on to its own
  // expectations.
  void chooseAtStart() {
    bool done = false;
    choice().chooseServerAtStart([&] { done = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return done; }));
  }
  // Valid only while the slot holds a choice, so not after slot_->reset() until the slot is filled
  // again.
  core::ServerChoice& choice() { return **slot_; }
  const core::ServerConfig::Fields& fields() const { return config_->fields(); }

  std::unique_ptr<FakeService> eu_;
  std::unique_ptr<FakeService> asia_;
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences preferences_{"server-choice"};
  // A pointer to a pointer: copies of the outer one share a single place, so filling or resetting
  // the inner one is seen by the configuration's operations too.
  core::ServerChoice::Slot slot_ = std::make_shared<std::shared_ptr<core::ServerChoice>>();
  std::unique_ptr<core::ServerConfig> config_;
  int healthChecks_ = 0;
};

// Asia has sort order 10 against eu's 20 but answers 150 ms later. A race for the fastest answer
// would choose eu, so ending at asia shows that the sort order decides among healthy regions.
TEST_F(ServerChoiceTest, TheHealthyRegionWithTheLowerSortOrderWinsEvenWhenSlower) {
  serveRegistry(twoRegions());
  eu_->route("GET", "/health", kHealthy);
  asia_->route("GET", "/health",
               {.headers = {{"Content-Type", "application/json"}},
                .body = R"({"status":"ok"})",
                .delay = 150ms});
  chooseAtStart();

  EXPECT_EQ(fields().currentRegionCode, "asia");
  EXPECT_EQ(core::serverBaseUrl(), asia_->baseUrl());
  EXPECT_EQ(fields().regionPreference, "automatic");
  EXPECT_FALSE(fields().status);
  // One probe for each server: the start neither repeats a probe nor stops after the first healthy
  // answer.
  EXPECT_EQ(countOf(*eu_, "/health"), 1u);
  EXPECT_EQ(countOf(*asia_, "/health"), 1u);
  EXPECT_TRUE(fields().latencies.contains("eu"));
  // The manual clock is not advanced in this test, so the measured 150 ms come from real waiting.
  EXPECT_GE(fields().latencies.at("asia"), 150);
  EXPECT_FALSE(preferences_->get(core::kRegionPreferenceKey)) << "nothing to store";
}

// Both cases leave the start without a usable server, but the status has to tell them apart. The
// registry lists asia alone, so no healthy second region can hide the failure.
TEST_F(ServerChoiceTest, ARefusedCertificateIsNamedAndNotTakenForAnUnavailableServer) {
  struct Case {
    const char* name;
    std::string certificate;
    int healthStatus;
    std::string_view status;
    std::string shown;
  };
  // Each case spoils one thing. The first would answer 200 if it were reached, so only the
  // certificate can stop it. The second has a matching certificate and an "ok" body, so only the
  // 503 makes it unhealthy.
  const Case cases[] = {
      {"a certificate for another name", "othername", 200, core::server_status::kCertificateRefused,
       "The server's certificate is not trusted."},
      {"a server that is only down", "server", 503, core::server_status::kNoHealthyServer,
       "The selected server is unavailable. Your current server has not changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto far = FakeService::start({.host = "asia.vantyr.test", .certificate = c.certificate});
    ASSERT_TRUE(far) << far.error().message;
    (*far)->route("GET", "/health",
                  FakeService::Response::json(c.healthStatus, R"({"status":"ok"})"));
    serveRegistry(json::array({{{"region_code", "asia"},
                                {"display_name", "Asia"},
                                {"base_url", (*far)->baseUrl()},
                                {"sort_order", 10}}}));
    // Every case gets a new configuration and a new choice in the same slot, so a status left by
    // the first case cannot satisfy the second.
    core::ServerConfig config(core::ServerChoice::operationsOf(slot_));
    *slot_ =
        core::ServerChoice::create(config, *preferences_, platform::HttpClient::create(clock_));
    bool done = false;
    choice().chooseServerAtStart([&] { done = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return done; }));

    EXPECT_EQ(config.fields().status, std::string(c.status));
    const auto& english = texts::localizationsFor(texts::Language::English);
    // The status is a code. This checks the second step too, from the code to the sentence that a
    // person reads.
    EXPECT_EQ(core::server_texts::failedSwitchText(english, config.fields().status), c.shown);
    if (c.certificate == "othername") {
      // The TLS handshake fails before any HTTP request is sent, so the fake has nothing to count.
      EXPECT_EQ((*far)->requestCount(), 0u) << "nothing reaches a server that is not trusted";
    }
    // The choice was created over the local config, which ends with this round of the loop, so it
    // has to go first.
    slot_->reset();
  }
}

// A stored region that fails its probe must not block the start: the choice falls back to eu and
// the stored preference becomes "automatic".
TEST_F(ServerChoiceTest, ADownPreferredRegionFallsBackToAutomaticAndUnhealthyAnswersCount) {
  preferences_->set(std::string(core::kRegionPreferenceKey), "asia");
  serveRegistry(twoRegions());
  eu_->route("GET", "/health", kHealthy);
  // In turn: the right status code with a wrong value, valid JSON that is not an object, and the
  // right body under a 503. A check that looked only at the code or only at the body would let one
  // of them through.
  const FakeService::Response unhealthy[] = {
      FakeService::Response::json(200, R"({"status":"degraded"})"),
      FakeService::Response::json(200, R"(["ok"])"),
      FakeService::Response::json(503, R"({"status":"ok"})"),
  };
  for (const auto& answer : unhealthy) {
    asia_->route("GET", "/health", answer);
    chooseAtStart();
    EXPECT_EQ(fields().currentRegionCode, "eu") << answer.body;
    EXPECT_EQ(preferences_->get(core::kRegionPreferenceKey), "automatic") << answer.body;
    // The fallback has just stored "automatic". Without putting "asia" back, the next round would
    // test the automatic choice and not a preferred region that is down.
    preferences_->set(std::string(core::kRegionPreferenceKey), "asia");
  }

  // A probe that never answers is unhealthy after 4 s, not before.
  asia_->route("GET", "/health", {.hang = true});
  std::optional<core::ServerChoice::Regions> healthy;
  // The rounds above have already probed asia, so the wait below compares with this starting count
  // and not with zero.
  const auto probes = countOf(*asia_, "/health");
  choice().probeAllServers(std::nullopt, [&](auto regions) { healthy = std::move(regions); });
  // The request must have arrived before the clock moves; otherwise the time could pass before the
  // probe's limit has begun to run.
  ASSERT_TRUE(support::pumpUntil([&] { return countOf(*asia_, "/health") == probes + 1; }));
  // With a limit of 4 s this stops at 3999 ms, and the later step of 1 ms reaches the limit
  // exactly.
  clock_->advance(core::kProbeTimeLimit - 1ms);
  // Nothing can be waited for when nothing should happen, so the loop runs for 30 ms of real time
  // to let a premature result show itself.
  support::pumpFor(30ms);
  EXPECT_FALSE(healthy);
  clock_->advance(1ms);
  ASSERT_TRUE(support::pumpUntil([&] { return healthy.has_value(); }));
  ASSERT_EQ(healthy->size(), 1u);
  EXPECT_EQ(healthy->front().regionCode, "eu");
}

// Health alone is not enough for a switch: the candidate must also accept the token at /profile.
// Asia comes first by sort order but answers 401, so the switch moves on to eu, which answers 200.
TEST_F(ServerChoiceTest, ASwitchTakesTheFirstServerThatAcceptsTheSession) {
  serveRegistry(twoRegions());
  eu_->route("GET", "/health", kHealthy);
  asia_->route("GET", "/health", kHealthy);
  chooseAtStart();
  ASSERT_EQ(fields().currentRegionCode, "asia");
  asia_->route("GET", "/profile", FakeService::Response::json(401, "{}"));
  eu_->route("GET", "/profile", FakeService::Response::json(200, "{}"));

  std::optional<bool> switched;
  choice().selectServerRegion("automatic", std::string("tok"), [&](bool s) { switched = s; });
  // Read before the loop is pumped, so the busy mark is set inside the call itself. That is what
  // lets the next call be refused at once, with its callback already run when it returns.
  EXPECT_TRUE(fields().busy);
  std::optional<bool> second;
  choice().selectServerRegion("eu", std::string("tok"), [&](bool s) { second = s; });
  EXPECT_EQ(second, false) << "one switch at a time";
  ASSERT_TRUE(support::pumpUntil([&] { return switched.has_value(); }));
  EXPECT_TRUE(*switched);
  EXPECT_EQ(fields().currentRegionCode, "eu");
  // The last request asia received is the session check, and it carried the token.
  EXPECT_EQ(asia_->requests().back().header("authorization"), "Bearer tok");
  // What is stored is the preference that was asked for, not the region it led to.
  EXPECT_EQ(preferences_->get(core::kRegionPreferenceKey), "automatic");

  // Asia still answers 401 from above, so now neither server accepts the token and the switch has
  // nowhere to end.
  eu_->route("GET", "/profile", FakeService::Response::json(401, "{}"));
  switched.reset();
  choice().selectServerRegion("asia", std::string("tok"), [&](bool s) { switched = s; });
  ASSERT_TRUE(support::pumpUntil([&] { return switched.has_value(); }));
  EXPECT_FALSE(*switched);
  EXPECT_EQ(fields().status, "session_not_accepted");
  EXPECT_EQ(fields().currentRegionCode, "eu") << "a failed switch changes nothing";
  EXPECT_FALSE(fields().busy);
}

// The start moves to asia, and from then on its /app-regions requests count the re-checks. That
// route is added after the start, and the count begins at 0.
TEST_F(ServerChoiceTest, TheRecheckRunsEvery300SecondsAndFollowsAMovedRegion) {
  serveRegistry(twoRegions());
  eu_->route("GET", "/health", kHealthy);
  asia_->route("GET", "/health", kHealthy);
  chooseAtStart();
  ASSERT_EQ(fields().currentRegionCode, "asia");
  bool foreground = true;
  // The first function supplies the session token, here none. The second is asked when a period
  // ends, so changing foreground later takes effect without a new timer.
  core::startServerRecheckTimer(
      *config_, *clock_, [] { return std::optional<std::string>(); }, [&] { return foreground; });
  // The registry is now asked for at the chosen server first.
  asia_->route("GET", "/app-regions", FakeService::Response::json(200, twoRegions().dump()));

  // 299 s must do nothing and one more second must trigger, which fixes the period at exactly 300
  // s.
  clock_->advance(299s);
  support::pumpFor(30ms);
  EXPECT_EQ(countOf(*asia_, "/app-regions"), 0u);
  clock_->advance(1s);
  ASSERT_TRUE(support::pumpUntil([&] { return countOf(*asia_, "/app-regions") == 1; }));
  foreground = false;  // away: the period passes without a re-check
  clock_->advance(300s);
  support::pumpFor(30ms);
  EXPECT_EQ(countOf(*asia_, "/app-regions"), 1u);

  // The region "eu" now names the other server: the re-check follows the move.
  auto moved = twoRegions();
  // Entry 1, asia's address, becomes "eu_old", and entry 0, eu's address, takes the code "asia".
  // The chosen code therefore stays the same while its address changes. The address left behind
  // still has the lower sort order, 10 against 20, so ending at eu's address shows that the
  // re-check follows the code and not the order.
  moved[1]["region_code"] = "eu_old";
  moved[0]["region_code"] = "asia";
  asia_->route("GET", "/app-regions", FakeService::Response::json(200, moved.dump()));
  foreground = true;
  clock_->advance(300s);
  ASSERT_TRUE(support::pumpUntil([&] { return core::serverBaseUrl() == eu_->baseUrl(); }));
  // The address can change before the switch has finished, so the region and the preference are
  // read only once busy is cleared.
  ASSERT_TRUE(support::pumpUntil([&] { return !fields().busy; }));
  EXPECT_EQ(fields().currentRegionCode, "asia");
  EXPECT_EQ(preferences_->get(core::kRegionPreferenceKey), "asia");
}

// With "eu" as a fixed preference, a slow server leads to an offer and not to an automatic switch.
// The path is: a failed /cards answer calls the hook, the watch starts, its health checks keep
// failing, and after 30 s the first callback asks what to do and may show the offer.
TEST_F(ServerChoiceTest, ASlowServerOffersAnotherOnceAndNotAgainWithinItsQuietPeriod) {
  preferences_->set(std::string(core::kRegionPreferenceKey), "eu");
  serveRegistry(twoRegions());
  eu_->route("GET", "/health", kHealthy);
  asia_->route("GET", "/health", kHealthy);
  chooseAtStart();
  ASSERT_EQ(fields().currentRegionCode, "eu");

  core::SessionState session;
  session.update([](core::SessionState::Fields& f) { f.token = "tok"; });
  int offers = 0;
  // The first callback runs when the server is judged slow, the second when an offer is shown.
  // Counting in the second leaves out the offers that the quiet period holds back.
  core::SlowServerWatch watch(*clock_, session, *config_,
                              {[&](core::SlowServerWatch& w) {
                                 core::switchAfterSlowServer(
                                     *config_, session.token(), [&](core::SlowServerOutcome o) {
                                       if (o == core::SlowServerOutcome::OfferOtherServer)
                                         w.showSlowServerOffer();
                                     });
                               },
                               [&] { ++offers; }});
  core::failureHooks().onSlowServer = [&] { watch.noteSlowServer(); };
  // Eu now fails its health checks while asia stays healthy, so there is another server to offer.
  eu_->route("GET", "/health", FakeService::Response::json(503, "{}"));
  eu_->route("GET", "/cards", FakeService::Response::json(503, "{}"));

  core::ApiClient client(platform::HttpClient::create(clock_));
  auto slowAnswer = [&] {
    std::optional<platform::Result<nlohmann::json>> answer;
    auto call = client.get("/cards", "tok", {}, [&](auto r) { answer = std::move(r); });
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(watch.watchdog().watching());
  };
  // Five-second ticks, each waiting for its health check.
  auto ticks = [&](int count) {
    // The clock moves again only after the check of this tick has finished. One jump of 30 s would
    // not show that a check runs every five seconds.
    for (int i = 0; i < count; ++i) {
      const int before = healthChecks_;
      clock_->advance(5s);
      ASSERT_TRUE(support::pumpUntil([&] { return healthChecks_ == before + 1; }));
    }
  };

  // Five ticks make 25 s, still under the limit; the sixth reaches 30 s and brings the offer.
  slowAnswer();
  ticks(5);
  EXPECT_EQ(offers, 0) << "under 30 s";
  ticks(1);
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(watch.watchdog().watching());
  EXPECT_EQ(fields().currentRegionCode, "eu") << "a fixed region is not left unasked";

  // The first offer came at 30 s on the test's clock. This second watch ends at 60 s, only 30 s
  // later, so it stays silent. The third ends at 90 s, a full 60 s after the offer, and may show
  // one. The quiet period thus runs from the last offer shown, not from the silent one.
  slowAnswer();
  ticks(6);
  EXPECT_EQ(offers, 1) << "within 60 s of the last notice";
  slowAnswer();
  ticks(6);
  EXPECT_EQ(offers, 2);

  // With one region there is nowhere to go: the watchdog never starts.
  serveRegistry(json::array({{{"region_code", "eu"},
                              {"display_name", "Europe"},
                              {"base_url", eu_->baseUrl()},
                              {"company_list", true}}}));
  std::optional<bool> reloaded;
  choice().recheckServer(session.token(), [&](bool r) { reloaded = r; });
  ASSERT_TRUE(support::pumpUntil([&] { return reloaded.has_value(); }));
  ASSERT_EQ(fields().registry.size(), 1u);
  // Counted after the reload, so that probes made by the re-check itself are not mistaken for the
  // watchdog's.
  const auto probes = countOf(*eu_, "/health");
  std::optional<platform::Result<nlohmann::json>> answer;
  auto call = client.get("/cards", "tok", {}, [&](auto r) { answer = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(watch.watchdog().watching());
  // 60 s is twice the time a running watch needs for its verdict, so an unchanged probe count and
  // offer count show that none was started.
  clock_->advance(60s);
  support::pumpFor(30ms);
  EXPECT_EQ(countOf(*eu_, "/health"), probes);
  EXPECT_EQ(offers, 2);
}

}  // namespace
