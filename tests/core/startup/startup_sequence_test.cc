// The start-up sequence on a fake window-manager plugin and a manual clock: the steps in their
// documented order, what is awaited, and the ways it ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "core/rest/failure_hooks.h"
#include "core/startup/app_seams.h"
#include "core/startup/startup_sequence.h"
#include "engine/messenger.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace {

using core::AppRuntime;
using core::AppSeams;
using core::StartupSequence;
using State = StartupSequence::State;
using Strings = std::vector<std::string>;

// Runs the whole start-up sequence against a fake window-manager plugin, a manual clock and a
// temporary folder holding the environment file and the preferences. Step names, plugin calls and
// replaced seams all write to one log, so a single list shows how they interleave. A test prepares
// files and seams, calls start, pumps the loop until the state leaves Running, and then reads the
// log and whatever the ending callbacks stored. The failure hooks live outside the fixture, so
// they are cleared before and after each test.
class StartupSequenceTest : public testing::Test {
 public:
  void writeEnv(const std::string& text) { std::ofstream(dir_ / ".env") << text; }
  // An empty handler takes the plugin away, so the sequence's first call to it fails.
  void removeWindowPlugin() { messenger_.setMethodHandler("vantyr/window_manager", {}); }

 protected:
  StartupSequenceTest() {
    // A valid file by default, so a test that does not care about the environment gets past the
    // secret check.
    writeEnv("APP_NAME=Vantyr\n");
    core::failureHooks() = {};
    messenger_.setMethodHandler(
        "vantyr/window_manager",
        [this](const std::string& method, const nlohmann::json& args, engine::Reply reply) {
          // Arguments are appended only when present, which gives entries such as
          // plugin:setPreventClose{"value":true}.
          log_.push_back("plugin:" + method + (args.empty() ? "" : args.dump()));
          reply(engine::MethodResult::success());
        });
  }
  ~StartupSequenceTest() override {
    // The sequence's callbacks capture this fixture and write to log_ and root_. Those are
    // declared after sequence_ and would be destroyed before it, so it is released here while they
    // still exist.
    sequence_.reset();
    core::failureHooks() = {};
  }

  // A seam that records its name and completes at once.
  AppSeams::AwaitedStep recorded(std::string name) {
    // The name is captured by value because the step runs long after recorded has returned.
    return [this, name](AppRuntime&, AppSeams::Done done) {
      log_.push_back("seam:" + name);
      done({});
    };
  }
  AppSeams recordingSeams() {
    // Starts from the defaults and replaces five seams; the others keep their default behaviour
    // and leave no seam entry in the log.
    AppSeams seams = core::defaultAppSeams();
    seams.chooseServerAtStart = recorded("chooseServerAtStart");
    seams.restoreSession = recorded("restoreSession");
    seams.confirmRestoredSessionServer = recorded("confirmRestoredSessionServer");
    seams.loadCachedSiteInfo = recorded("loadCachedSiteInfo");
    // This seam receives no completion, so the sequence has nothing to wait for here.
    seams.loadSiteInfoAtStart = [this](AppRuntime&) { log_.push_back("seam:loadSiteInfoAtStart"); };
    return seams;
  }

  void start(AppSeams seams, std::string address = "https://api.example.test") {
    // The endings are, in order, root started, configuration error, failure and session expired.
    // Each only stores what it was given, so a test can tell which one ran.
    StartupSequence::Endings endings{
        [this](std::shared_ptr<AppRuntime> runtime) { root_ = runtime; },
        [this](const std::string& message) { configurationError_ = message; },
        [this](const std::string& message) { failure_ = message; }, [this] { ++sessionExpired_; }};
    sequence_ = StartupSequence::start(
        {messenger_, clock_, dir_ / "preferences.sqlite3", dir_ / ".env", std::move(address)},
        std::move(seams), std::move(endings),
        [this](std::string_view step) { log_.emplace_back(step); });
  }
  bool runToEnd() {
    // Any state other than Running counts as an end, so callers still have to check which one was
    // reached.
    return support::pumpUntil([this] { return sequence_->state() != State::Running; });
  }
  Strings steps() const {
    Strings only;
    // Plugin and seam entries contain a colon and step names do not, so the colon separates them.
    // A new step name with a colon would vanish from this list.
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(only),
                 [](const std::string& s) { return s.find(':') == std::string::npos; });
    return only;
  }

  engine::Messenger messenger_;
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempDir dir_{"startup-test"};
  std::shared_ptr<StartupSequence> sequence_;
  Strings log_;
  std::shared_ptr<AppRuntime> root_;
  std::optional<std::string> configurationError_;
  std::optional<std::string> failure_;
  int sessionExpired_ = 0;
};

TEST_F(StartupSequenceTest, RunsTheStepsInTheDocumentedOrderAwaitingEachAwaitedOne) {
  AppSeams seams = recordingSeams();
  AppSeams::Done heldServerChoice;
  // Holds the completion instead of calling it, which parks the sequence at this step until the
  // test lets it go on.
  seams.chooseServerAtStart = [&](AppRuntime&, AppSeams::Done done) {
    log_.push_back("seam:chooseServerAtStart");
    heldServerChoice = std::move(done);
  };
  bool hookEmptyBeforeRegistration = false;
  seams.restoreSession = [&](AppRuntime& runtime, AppSeams::Done done) {
    log_.push_back("seam:restoreSession");
    // Sampled in the middle of the sequence, because by the time the test can look again the hook
    // has been registered.
    hookEmptyBeforeRegistration = !core::failureHooks().onUnauthorized;
    // Plays the part of a stored company session. The token set here must reach fetchCompanyBrand
    // later, where it becomes part of the log entry.
    runtime.session->update([](core::SessionState::Fields& f) {
      f.token = "restored-token";
      f.tenantType = "COMPANY";
      f.tenantId = 7;
    });
    done({});
  };
  // The last argument is ignored and never called, yet the steps after it are expected in the log,
  // so the sequence does not wait for the brand.
  seams.fetchCompanyBrand = [&](core::AppRuntime&, const std::string& token, auto) {
    log_.push_back("seam:fetchCompanyBrand:" + token);
  };
  std::vector<std::string> monitorCalls;
  seams.alertMonitors.reset = [&] { monitorCalls.push_back("reset"); };

  start(std::move(seams));
  ASSERT_TRUE(support::pumpUntil([&] { return static_cast<bool>(heldServerChoice); }));
  // Keeps pumping for a while to give a sequence that failed to wait the chance to log its next
  // step.
  support::pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(log_.back(), "seam:chooseServerAtStart") << "nothing runs before the choice is done";
  heldServerChoice({});
  ASSERT_TRUE(runToEnd());

  EXPECT_EQ(sequence_->state(), State::RootStarted) << failure_.value_or("");
  // A seam or plugin entry stands directly after the step that caused it. The comparison covers
  // the full list, so an added, missing or moved step fails the test and this list has to change
  // with it.
  const Strings documented = {
      "initEngineBindings",
      "installErrorHandling",
      "loadDateFormattingData",
      "loadTimeZoneData",
      "loadEnvConfiguration",
      "rejectSecretsInEnv",
      "checkBuildServerAddress",
      "createServerConfig",
      "chooseServerAtStart",
      "seam:chooseServerAtStart",
      "skipBackgroundDataSync",
      "initWindowManager",
      "plugin:ensureInitialized",
      "preventWindowClose",
      "plugin:setPreventClose{\"value\":true}",
      "createSession",
      "restoreSession",
      "seam:restoreSession",
      "confirmRestoredSessionServer",
      "seam:confirmRestoredSessionServer",
      "startServerRecheckTimer",
      "createLocaleState",
      "loadSavedLocale",
      "loadCachedSiteInfo",
      "seam:loadCachedSiteInfo",
      "loadSiteInfoAtStart",
      "seam:loadSiteInfoAtStart",
      "createCompanyContext",
      "seam:fetchCompanyBrand:restored-token",
      "createThemeAndTextSize",
      "loadThemeAndTextSize",
      "registerOnUnauthorized",
      "registerOnTenantAccessDenied",
      "registerOnSessionExpired",
      "runRoot",
  };
  EXPECT_EQ(log_, documented);
  ASSERT_TRUE(root_);
  EXPECT_TRUE(root_->serverConfig->hasRecheckTimer());

  // A 401 found no hook before its registration; from then on it resets the monitors and ends
  // the session, which takes the root back to the sign-in page.
  EXPECT_TRUE(hookEmptyBeforeRegistration);
  // Must hold before the call below, since calling an empty std::function throws.
  ASSERT_TRUE(core::failureHooks().onUnauthorized);
  // Calls the hook directly in place of a real 401. The monitors are reset once, the token is
  // gone, and the session-expired ending runs exactly once.
  core::failureHooks().onUnauthorized();
  EXPECT_EQ(monitorCalls, Strings{"reset"});
  EXPECT_FALSE(root_->session->hasToken());
  EXPECT_EQ(sessionExpired_, 1);
}

TEST_F(StartupSequenceTest, TheStatesStartFromWhatWasStored) {
  {
    // Writes to the same path that start passes on. The inner scope drops this handle before the
    // sequence begins.
    auto store = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    store->set("locale_tag", "ms");
    store->set("theme_mode", "light");
    store->set("text_size", "large");
  }
  start(core::defaultAppSeams());
  ASSERT_TRUE(runToEnd());
  ASSERT_TRUE(root_) << failure_.value_or("");
  const auto states = root_->states();
  EXPECT_EQ(states.locale.currentLocaleTag(), "ms");
  EXPECT_EQ(states.themeMode.mode(), common::ThemeMode::Light);
  EXPECT_EQ(states.textSize.size(), common::AppTextSize::Large);
  // Only the three preferences were stored, so the session has to come up signed out.
  EXPECT_FALSE(states.session.hasToken());
}

TEST_F(StartupSequenceTest, TheWaysItEnds) {
  struct Case {
    const char* name;
    // Receives the fixture and the seams after the defaults are in place and before start, so it
    // can rewrite the environment file, remove the plugin or replace a seam.
    std::function<void(StartupSequenceTest&, AppSeams&)> arrange;
    std::string address;
    State state;
    // The last step name in the log, which is the step where the sequence stopped: steps are
    // announced before they run, so a failing one is still listed.
    std::string lastStep;
    std::string message;  // the start of the failure or configuration error
  };
  const Case cases[] = {
      {"secret-looking keys",
       [](StartupSequenceTest& t, AppSeams&) { t.writeEnv("DB_PASSWORD=hunter2\nAPP=1\n"); },
       "https://api.example.test", State::Failed, "rejectSecretsInEnv",
       "Frontend configuration must not contain secrets: DB_PASSWORD"},
      {"a build server that is not https", [](StartupSequenceTest&, AppSeams&) {},
       "http://api.example.test", State::ConfigurationErrorShown, "checkBuildServerAddress",
       "BASE_URL \"http://api.example.test\" is not an HTTPS address. "},
      {"no window-manager plugin",
       [](StartupSequenceTest& t, AppSeams&) { t.removeWindowPlugin(); },
       "https://api.example.test", State::Failed, "initWindowManager", "No handler"},
      {"an error escaping a step",
       [](StartupSequenceTest&, AppSeams& s) {
         s.restoreSession = [](AppRuntime&, AppSeams::Done done) {
           done(std::unexpected(platform::Failure::plain("key store locked")));
         };
       },
       "https://api.example.test", State::Failed, "restoreSession", "key store locked"},
      {"time-zone data missing is only logged",
       [](StartupSequenceTest&, AppSeams& s) {
         // Fails in the same way as the restoreSession case above, but this step is tolerated: the
         // sequence continues to runRoot and the failure only reaches the debug log.
         s.loadTimeZoneData = [](AppRuntime&, AppSeams::Done done) {
           done(std::unexpected(platform::Failure::plain("no zones")));
         };
       },
       "https://api.example.test", State::RootStarted, "runRoot", ""},
  };
  for (const auto& c : cases) {
    // All cases share one fixture, so what an earlier one stored must go, or an old root or
    // message would be taken for this case's result.
    log_.clear();
    root_.reset();
    configurationError_.reset();
    failure_.reset();
    core::failureHooks() = {};
    writeEnv("APP_NAME=Vantyr\n");
    // Puts back the handler that the case without a plugin removes; the cases after it need it to
    // get past initWindowManager.
    messenger_.setMethodHandler(
        "vantyr/window_manager",
        [this](const std::string& method, const nlohmann::json&, engine::Reply reply) {
          log_.push_back("plugin:" + method);
          reply(engine::MethodResult::success());
        });
    std::vector<std::string> debugLines;
    // Declared after debugLines, so the capture ends before the list it writes to is destroyed.
    common::DebugLogCapture capture([&](const std::string& line) { debugLines.push_back(line); });
    AppSeams seams = core::defaultAppSeams();
    c.arrange(*this, seams);
    start(std::move(seams), c.address);
    ASSERT_TRUE(runToEnd()) << c.name;

    EXPECT_EQ(sequence_->state(), c.state) << c.name;
    EXPECT_EQ(steps().back(), c.lastStep) << c.name;
    // Takes whichever of the two messages was set, or an empty text when the root started.
    const std::string message = failure_.value_or(configurationError_.value_or(""));
    // Only the beginning is compared. An empty expected text matches anything, so the last case
    // relies on its state and the debug line instead.
    EXPECT_TRUE(message.starts_with(c.message)) << c.name << ": " << message;
    EXPECT_EQ(message.find("hunter2"), std::string::npos) << "values are never shown";
    if (c.state != State::RootStarted) {
      EXPECT_FALSE(root_) << c.name;
      // The hooks are registered just before runRoot, so a sequence that stops earlier must leave
      // them empty.
      EXPECT_FALSE(core::failureHooks().onUnauthorized) << c.name << ": no callback registered";
    }
    // Both of these endings come before initWindowManager, so even ensureInitialized must be
    // absent from the log.
    if (c.state == State::ConfigurationErrorShown || c.lastStep == "rejectSecretsInEnv") {
      EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                              [](const std::string& s) { return s.starts_with("plugin:"); }),
                0)
          << c.name << ": the window manager is never touched";
    }
    if (c.state == State::RootStarted) {
      EXPECT_NE(std::find(debugLines.begin(), debugLines.end(),
                          "Unable to load the time zone data: no zones"),
                debugLines.end());
    }
  }
}

}  // namespace
