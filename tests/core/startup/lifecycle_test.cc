// The window's lifecycle on a manual clock and a fake window-manager plugin: in use and away,
// the periodic server re-check, and the close flow that never waits more than 250 ms.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/server/server_config.h"
#include "core/server/server_recheck_timer.h"
#include "core/startup/app_foreground_state.h"
#include "core/startup/window_lifecycle.h"
#include "engine/messenger.h"
#include "platform/desktop/window_manager.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Sends window events over the messenger to the window manager, from which the lifecycle object
// switches the foreground state between in use and away and runs the close flow. A fake plugin
// handler logs the method calls that come back, so tests can check which calls were made and in
// what order. Time moves only when a test advances the manual clock, which makes limits such as 60
// s and 250 ms exact. The server re-check test adds its own server configuration and uses the
// foreground state as the condition for running.
class Lifecycle : public testing::Test {
 protected:
  Lifecycle() {
    // Installed once the members exist, so the log holds only calls made after construction. Every
    // call gets a reply; only isPreventClose carries a value, read from preventClose_ at that
    // moment.
    messenger_.setMethodHandler(platform::WindowManager::kChannel, [this](const std::string& method,
                                                                          const nlohmann::json&,
                                                                          engine::Reply reply) {
      calls_.push_back(method);
      reply(engine::MethodResult::success(method == "isPreventClose" ? nlohmann::json(preventClose_)
                                                                     : nlohmann::json(nullptr)));
    });
  }

  // What the plugin does when the window receives an event.
  void windowEvent(const std::string& name) {
    messenger_.sendEvent(platform::WindowManager::kChannel, {{"event", name}});
    support::pumpPending();
  }
  void advance(std::chrono::milliseconds by) {
    // The clock moves first and the loop is pumped second, so work queued by timers that fell due
    // is finished before the caller checks anything.
    clock_.advance(by);
    support::pumpPending();
  }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
  }

  engine::Messenger messenger_;
  support::ManualClock clock_;
  // Members are built in this order and destroyed in reverse: each object takes references to ones
  // declared above it, so moving lifecycle_ up would hand it objects that do not exist yet.
  platform::WindowManager windowManager_{messenger_};
  core::AppForegroundState foreground_{clock_};
  bool preventClose_ = true;
  Strings calls_;
  int serverCloses_ = 0;
  // By default the completion is dropped, which stands for a server that never answers and leaves
  // the time limit to end the close.
  std::function<void(std::function<void()>)> serverClose_ = [](std::function<void()>) {};
  core::WindowLifecycle lifecycle_{windowManager_, foreground_, clock_,
                                   [this](std::function<void()> done) {
                                     ++serverCloses_;
                                     // serverClose_ is looked up on each call, so a test can
                                     // replace it after the lifecycle object was built.
                                     serverClose_(std::move(done));
                                   }};
};

TEST_F(Lifecycle, AwayAfterSixtySecondsOutOfUseOnly) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::chrono::seconds>> steps;  // event, then wait
    bool away;
    int notifications;
  };
  // The wait runs from the first blur since the last focus. Two blurs of 30 s add up to 60 s and
  // give away, while 30 s, a focus and 59 s do not. Two notifications mean one for going away and
  // one for coming back.
  const Case cases[] = {
      {"blur 59 s then focus", {{"blur", 59s}, {"focus", 120s}}, false, 0},
      {"blur 61 s", {{"blur", 61s}}, true, 1},
      {"blur 61 s then focus", {{"blur", 61s}, {"focus", 0s}}, false, 2},
      {"minimise then restore", {{"minimize", 61s}, {"restore", 0s}}, false, 2},
      {"away at exactly 60 s", {{"blur", 60s}}, true, 1},
      {"a second blur does not restart the wait", {{"blur", 30s}, {"blur", 30s}}, true, 1},
      {"focus in between restarts it", {{"blur", 30s}, {"focus", 0s}, {"blur", 59s}}, false, 0},
      {"other events change nothing", {{"maximize", 61s}, {"resize", 61s}}, false, 0},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so this undoes an away state left by the previous case. It
    // comes before observe, which keeps that change out of the count.
    windowEvent("focus");
    clock_.advance(1s);
    ASSERT_FALSE(foreground_.away()) << c.name;
    int notifications = 0;
    auto subscription = foreground_.observe([&] { ++notifications; });
    for (const auto& [event, wait] : c.steps) {
      windowEvent(event);
      advance(wait);
    }
    EXPECT_EQ(foreground_.away(), c.away) << c.name;
    EXPECT_EQ(notifications, c.notifications) << c.name;
  }
}

TEST_F(Lifecycle, ServerRecheckEveryFiveMinutesWithTheTokenOfThatMomentWhileInUse) {
  std::vector<std::optional<std::string>> rechecks;
  // Records the token and never calls the completion, yet later re-checks still happen, so a
  // period does not depend on the previous answer.
  core::ServerConfig config({[&](core::ServerConfig&, const std::optional<std::string>& token,
                                 std::function<void(bool)>) { rechecks.push_back(token); },
                             {}});
  std::optional<std::string> token = "first";
  core::startServerRecheckTimer(
      config, clock_, [&] { return token; }, [this] { return !foreground_.away(); });
  // If the first timer were still running, the 300 s mark would record two entries instead of one.
  core::startServerRecheckTimer(
      config, clock_, [&] { return token; },
      [this] { return !foreground_.away(); });  // replaces the first timer

  advance(299s);
  EXPECT_TRUE(rechecks.empty());
  advance(1s);
  EXPECT_EQ(rechecks, (std::vector<std::optional<std::string>>{"first"}));

  // The timer calls the token function at each tick, so the change shows up at 600 s without a
  // restart.
  token.reset();
  advance(300s);
  EXPECT_EQ(rechecks.back(), std::nullopt);

  windowEvent("blur");
  // The blur comes at 600 s and away begins at 660 s, so the ticks at 900 s and 1200 s are
  // skipped. They are not made up after the focus: the next 300 s add exactly one entry.
  advance(600s);  // away after 60 s: two periods skipped
  EXPECT_EQ(rechecks.size(), 2u);
  windowEvent("focus");
  token = "second";
  advance(300s);
  EXPECT_EQ(rechecks.size(), 3u);
  EXPECT_EQ(rechecks.back(), "second");
}

TEST_F(Lifecycle, CloseDestroysTheWindowWithin250MsWhenTheServerNeverAnswers) {
  windowEvent("close");
  // The plugin is asked first whether closing is intercepted; destroy must not appear until the
  // server has answered or the limit has passed.
  EXPECT_EQ(calls_, Strings{"isPreventClose"});
  EXPECT_EQ(serverCloses_, 1);
  EXPECT_TRUE(lifecycle_.closing());
  advance(249ms);
  EXPECT_EQ(count("destroy"), 0);
  advance(1ms);
  EXPECT_EQ(calls_, (Strings{"isPreventClose", "destroy"}));
  EXPECT_FALSE(lifecycle_.closing()) << "cleared once the window is gone";
}

TEST_F(Lifecycle, CloseRunsOnceAndOnlyWhileInterceptionIsOn) {
  // A server that answers at once: no waiting for the limit.
  std::function<void()> answer;
  // Keeps the completion so the test decides when the server answers, leaving time for a second
  // close request.
  serverClose_ = [&](std::function<void()> done) { answer = std::move(done); };
  windowEvent("close");
  windowEvent("close");  // a second request while the first runs
  ASSERT_TRUE(answer);
  answer();
  support::pumpPending();
  EXPECT_EQ(serverCloses_, 1);
  EXPECT_EQ(count("destroy"), 1);
  // Moves well past the 250 ms limit to show that the early answer has disarmed it.
  advance(1s);
  EXPECT_EQ(count("destroy"), 1) << "the time limit does not destroy twice";

  // The first close has finished, so this request is handled anew and reaches the plugin, which
  // now reports that interception is off.
  preventClose_ = false;
  calls_.clear();
  windowEvent("close");
  EXPECT_EQ(calls_, Strings{"isPreventClose"});
  EXPECT_EQ(serverCloses_, 1) << "interception off: the window closes by itself";
}

}  // namespace
