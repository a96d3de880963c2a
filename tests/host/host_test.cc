// The desktop program as a user starts it: the real host, engine and plugins, with a probe in
// place of the application, each case on its own virtual display.

#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/desktop/child_process.h"
#include "support/desktop/private_display.h"
#include "support/temp_dir.h"

namespace {

using support::PrivateDisplay;
using support::stopProcess;
using support::waitExit;

using nlohmann::json;
using namespace std::chrono_literals;

class ProbeRun {
 public:
  ProbeRun() : out_(dir_.string() + "/out.jsonl") {}

  pid_t start(const PrivateDisplay& display, const std::vector<std::string>& arguments,
              bool hold = false, const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> argv{std::string(PROBE_BUNDLE) + "/desktop_host"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env{display.env(), "HOST_PROBE_OUT=" + out_};
    if (hold) env.push_back("HOST_PROBE_HOLD=1");
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return support::spawnProcess(argv, env);
  }
  std::string dir() const { return dir_.string(); }

  // Every line in the order written, or those of one event.
  std::vector<json> lines(std::string_view event = {}) const {
    std::vector<json> found;
    std::ifstream in(out_);
    for (std::string line; std::getline(in, line);) {
      auto j = json::parse(line, nullptr, false);
      if (!j.is_discarded() && (event.empty() || j.value("event", "") == event)) found.push_back(j);
    }
    return found;
  }

  bool waitFor(std::string_view event, size_t count, std::chrono::milliseconds limit = 20s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (lines(event).size() >= count) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

 private:
  support::TempDir dir_{"host-probe"};
  std::string out_;
};

TEST(DesktopHost, HandsTheArgumentsAfterTheProgramNameAndShowsTheWindowOnTheFirstFrame) {
  const std::vector<std::vector<std::string>> cases = {{}, {"alpha", "beta gamma"}};
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  for (const auto& arguments : cases) {
    ProbeRun run;
    const pid_t pid = run.start(display, arguments);
    const auto status = waitExit(pid, 30s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, 0);

    const auto entry = run.lines("entry");
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0]["arguments"].get<std::vector<std::string>>(), arguments);
    EXPECT_FALSE(entry[0]["mappedAtEntry"].get<bool>());
    EXPECT_TRUE(entry[0]["loadedOffMainThread"].get<bool>())
        << "the application library loads beside the toolkit's set-up";
    EXPECT_TRUE(entry[0]["preparedBeforeEntry"].get<bool>());
    EXPECT_TRUE(entry[0]["preparedOffMainThread"].get<bool>())
        << "the library is prepared on the thread that loads it";
    const auto beforeRoot = run.lines("before-root");
    ASSERT_EQ(beforeRoot.size(), 1u);
    EXPECT_FALSE(beforeRoot[0]["mapped"].get<bool>()) << "window shown before the first frame";

    const auto mapped = run.lines("mapped");
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_EQ(mapped[0]["width"], 1280);
    EXPECT_EQ(mapped[0]["height"], 720);
  }
}

// The theme variant kept by one start is what the toolkit reads at its own start the next time
// (before the application runs), so its theme is parsed once; keeping none leaves the default.
TEST(DesktopHost, TheNextStartsToolkitBeginsInTheKeptThemeVariant) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  ProbeRun run;
  const std::string data = "XDG_DATA_HOME=" + run.dir() + "/data";
  const struct {
    const char* keep;  // what this start keeps for the next
    bool darkAtEntry;  // what this start's toolkit began with
  } starts[] = {{"1", false}, {"0", true}, {"-1", false}, {"1", false}, {"1", true}};
  size_t index = 0;
  for (const auto& start : starts) {
    SCOPED_TRACE(index);
    const pid_t pid =
        run.start(display, {}, false,
                  {data, "XDG_CONFIG_DIRS=", std::string("HOST_PROBE_KEEP_LOOK=") + start.keep});
    ASSERT_TRUE(waitExit(pid, 30s).has_value()) << "the program did not end";
    const auto entry = run.lines("entry");
    const auto kept = run.lines("kept");
    ASSERT_EQ(entry.size(), index + 1);
    ASSERT_EQ(kept.size(), index + 1);
    EXPECT_EQ(entry[index]["preferDarkAtEntry"].get<bool>(), start.darkAtEntry);
    EXPECT_TRUE(kept[index]["ok"].get<bool>());
    ++index;
  }
}

// The application library loads beside the toolkit's set-up even when its initialisers open
// modules while the toolkit opens its own: the program starts instead of locking up.
TEST(DesktopHost, ASlowLibraryLoadBesideTheToolkitsSetUpEnds) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  for (int i = 0; i < 3; ++i) {
    ProbeRun run;
    const pid_t pid = run.start(display, {}, false, {"HOST_PROBE_SLOW_LOAD=1"});
    const auto status = waitExit(pid, 20s);
    if (!status) stopProcess(pid);
    ASSERT_TRUE(status.has_value()) << "the program locked up while loading (start " << i << ")";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(run.lines("entry").size(), 1u);
  }
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fonts one start's first frame used are matched, at the next start, before the application
// runs: its page then meets no font the text library has not begun to match.
TEST(DesktopHost, TheNextStartMatchesTheFirstFramesFontsBeforeTheApplicationRuns) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  support::TempDir cache("host-probe-cache");
  const std::string keptFile = cache.string() + "/vantyr/first-frame-fonts";
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::vector<std::string> env = {
      "HOST_PROBE_FONTS=1", "XDG_CACHE_HOME=" + cache.string(),
      std::string("LD_PRELOAD=") + FONT_MATCH_LOG,
      // The sanitizer's runtime then no longer comes first, which is all it checks.
      std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"};
  std::string keptByFirst;
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    ProbeRun run;
    const pid_t pid = run.start(display, {}, false, env);
    ASSERT_TRUE(waitExit(pid, 30s).has_value()) << "the program did not end";
    int before = 0, after = 0;
    bool entered = false;
    for (const auto& line : run.lines()) {
      const auto event = line.value("event", "");
      if (event == "entry") entered = true;
      if (event == "font-match") ++(entered ? after : before);
    }
    ASSERT_TRUE(entered);
    const auto kept = fileText(keptFile);
    if (start == 0) {
      EXPECT_GT(after, 0) << "the page's fonts were new to the first start";
      EXPECT_NE(kept.find("widget\t"), std::string::npos) << kept;
      EXPECT_NE(kept.find("metrics\t"), std::string::npos) << kept;
      keptByFirst = kept;
    } else {
      EXPECT_GT(before, 0);
      EXPECT_EQ(after, 0) << "a font of the page was first matched after the application ran";
      EXPECT_EQ(kept, keptByFirst);
    }
  }
}

TEST(DesktopHost, ChoosesTheTitleBarByWindowManager) {
  struct Case {
    const char* name;
    std::vector<std::string> windowManager;  // empty: none
    bool headerBar;
  };
  const Case cases[] = {
      {"no window manager", {}, false},
      {"openbox", {"openbox", "--sm-disable"}, false},
      {"GNOME Shell", {FAKE_WM, "GNOME Shell"}, true},
  };
  for (const auto& c : cases) {
    PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    if (!c.windowManager.empty()) {
      ASSERT_TRUE(display.startWindowManager(c.windowManager)) << c.name;
    }
    ProbeRun run;
    const pid_t pid = run.start(display, {});
    ASSERT_TRUE(waitExit(pid, 30s).has_value()) << c.name;
    const auto mapped = run.lines("mapped");
    ASSERT_EQ(mapped.size(), 1u) << c.name;
    EXPECT_EQ(mapped[0]["headerBar"].get<bool>(), c.headerBar) << c.name;
    EXPECT_EQ(mapped[0]["closeButton"].get<bool>(), c.headerBar) << c.name;
    EXPECT_EQ(mapped[0]["title"], "Vantyr") << c.name;
  }
}

// The program turns the toolkit's OpenGL off for itself only: by the time the application runs,
// and so for every program it starts, the environment holds the member's own setting or none.
TEST(DesktopHost, TheToolkitsGlSettingStaysTheMembers) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  unsetenv("GDK_GL");  // the program inherits this test's environment
  const struct {
    const char* own;  // the member's setting; null: none
    const char* atEntry;
  } cases[] = {{nullptr, ""}, {"always", "always"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own ? c.own : "none");
    ProbeRun run;
    std::vector<std::string> env;
    if (c.own) env.push_back(std::string("GDK_GL=") + c.own);
    const pid_t pid = run.start(display, {}, false, env);
    ASSERT_TRUE(waitExit(pid, 30s).has_value()) << "the program did not end";
    const auto entry = run.lines("entry");
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0]["glSetting"], c.atEntry);
  }
}

// The window's icons are the desktop entry's, but none larger than 256 px: the toolkit draws the
// largest into the X11 icon pixmap through a shared-memory image it keeps for the whole run.
TEST(DesktopHost, GivesTheWindowTheApplicationIconUpTo256Pixels) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  ProbeRun run;
  const pid_t pid = run.start(display, {}, /*hold=*/true);
  const bool reported = run.waitFor("icons", 1);
  stopProcess(pid);
  ASSERT_TRUE(reported);
  auto sizes = run.lines("icons")[0]["sizes"].get<std::vector<int>>();
  std::sort(sizes.begin(), sizes.end());
  ASSERT_FALSE(sizes.empty()) << "the window has no icon";
  EXPECT_EQ(sizes.front(), 16);
  EXPECT_EQ(sizes.back(), 256);
  EXPECT_EQ(std::adjacent_find(sizes.begin(), sizes.end()), sizes.end()) << "a size twice";
}

TEST(DesktopHost, TwoStartsGiveTwoWindows) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  ProbeRun run;
  const pid_t first = run.start(display, {}, /*hold=*/true);
  const pid_t second = run.start(display, {}, /*hold=*/true);
  const bool bothShown = run.waitFor("mapped", 2);
  // Neither instance handed its start to the other and ended.
  EXPECT_FALSE(waitExit(first, 100ms).has_value());
  EXPECT_FALSE(waitExit(second, 100ms).has_value());
  stopProcess(first);
  stopProcess(second);
  ASSERT_TRUE(bothShown);
  const auto mapped = run.lines("mapped");
  EXPECT_NE(mapped[0]["pid"], mapped[1]["pid"]);
}

}  // namespace
