// What the root does outside any screen: alert monitors and the release check follow the
// session's key (never its token), and the slow-server watch decides when to offer another server.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/server/server_config.h"
#include "core/server/slow_server_watch.h"
#include "core/session/session_state.h"
#include "core/startup/root_session_follower.h"
#include "support/manual_clock.h"

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

TEST(RootSessionFollower, MonitorsAndReleaseCheckFollowTheSessionAfterTheFrame) {
  std::optional<std::string> monitorSession;
  Strings calls;
  std::vector<std::function<void()>> frame;
  core::RootSessionFollower follower(
      {[&] { return monitorSession; },
       [&] {
         monitorSession.reset();
         calls.push_back("reset");
       },
       [&](const std::string& session) {
         monitorSession = session;
         calls.push_back("start:" + session);
       }},
      [&] { calls.push_back("release-check"); },
      [&](std::function<void()> work) { frame.push_back(std::move(work)); });
  auto endFrame = [&] {
    auto queued = std::move(frame);
    frame.clear();
    for (auto& work : queued) work();
  };

  follower.follow(std::nullopt);  // signed out: nothing to reset, no check
  endFrame();
  EXPECT_TRUE(calls.empty());

  follower.follow("a");  // a restored session
  EXPECT_TRUE(calls.empty()) << "nothing before the frame";
  endFrame();
  EXPECT_EQ(calls, (Strings{"start:a", "release-check"}));

  follower.follow("a");  // a later build of the same session
  endFrame();
  EXPECT_EQ(calls.size(), 2u);

  follower.follow("b");  // a workspace switch
  endFrame();
  EXPECT_EQ(calls, (Strings{"start:a", "release-check", "start:b", "release-check"}));

  follower.follow(std::nullopt);  // signed out
  follower.follow("b");           // the same key again counts as new
  endFrame();
  EXPECT_EQ(calls.back(), "release-check");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "reset"), 1);
}

class SlowServer : public testing::Test {
 protected:
  SlowServer() {
    session_.update([](core::SessionState::Fields& f) { f.token = "t"; });
    config_.update([](core::ServerConfig::Fields& f) {
      f.registry = {{"eu", "EU", {}, "https://eu.example.test"},
                    {"asia", "Asia", {}, "https://asia.example.test"}};
    });
  }

  support::ManualClock clock_;
  core::SessionState session_;
  bool healthy_ = false;
  int healthChecks_ = 0;
  core::ServerConfig config_{{{}, [this](core::ServerConfig&, std::function<void(bool)> done) {
                                ++healthChecks_;
                                done(healthy_);
                              }}};
  int offers_ = 0;
  core::SlowServerWatch watch_{
      clock_,
      session_,
      config_,
      {[](core::SlowServerWatch& w) { w.showSlowServerOffer(); }, [this] { ++offers_; }}};
};

TEST_F(SlowServer, AHealthyServerAtTheNextTickStopsTheWatchQuietly) {
  watch_.noteSlowServer();
  clock_.advance(1s);
  watch_.noteSlowServer();  // one watchdog for both failures
  healthy_ = true;
  clock_.advance(4s);
  EXPECT_EQ(healthChecks_, 1);
  EXPECT_FALSE(watch_.watchdog().watching());
  clock_.advance(60s);
  EXPECT_EQ(healthChecks_, 1);
  EXPECT_EQ(offers_, 0);
}

TEST_F(SlowServer, ThirtySecondsDownOffersAnotherServerAtMostOnceAMinute) {
  watch_.noteSlowServer();
  clock_.advance(25s);
  EXPECT_EQ(offers_, 0);
  clock_.advance(5s);  // the tick at 30 s gives up
  EXPECT_EQ(offers_, 1);
  EXPECT_FALSE(watch_.watchdog().watching());

  watch_.noteSlowServer();  // a second episode within 60 s of the notice
  clock_.advance(30s);
  EXPECT_EQ(offers_, 1);
  watch_.noteSlowServer();
  clock_.advance(30s);  // 60 s and more since the notice
  EXPECT_EQ(offers_, 2);
}

TEST_F(SlowServer, NeverStartsWithoutAnotherRegionOrAToken) {
  config_.update([](core::ServerConfig::Fields& f) { f.registry.resize(1); });
  watch_.noteSlowServer();
  EXPECT_FALSE(watch_.watchdog().watching());
  config_.update([](core::ServerConfig::Fields& f) {
    f.registry.push_back({"asia", "Asia", {}, "https://asia.example.test"});
    f.busy = true;
  });
  watch_.noteSlowServer();
  EXPECT_FALSE(watch_.watchdog().watching()) << "a switch is running";
  config_.update([](core::ServerConfig::Fields& f) { f.busy = false; });
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  watch_.noteSlowServer();
  EXPECT_FALSE(watch_.watchdog().watching());
  clock_.advance(60s);
  EXPECT_EQ(healthChecks_, 0);
}

}  // namespace
