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

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// posix_spawn, not fork: the test process has threads, and a forked child may not allocate.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            int stdoutFd = -1) {
  std::vector<std::string> envStrings = extraEnv;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto name = entry.substr(0, entry.find('=') + 1);
    const bool overridden = std::any_of(extraEnv.begin(), extraEnv.end(),
                                        [&](const std::string& x) { return x.starts_with(name); });
    if (!overridden) envStrings.push_back(entry);
  }
  std::vector<char*> args, env;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : envStrings) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status, or none when the process is still running after `limit`.
std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  if (!waitExit(pid, 2s)) {
    kill(pid, SIGKILL);
    waitExit(pid, 2s);
  }
}

// An Xvfb server of the test's own, so a window manager started here disturbs no other test.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    // -noreset: the server keeps its state when a short-lived client such as xprop leaves.
    pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
                  "-nolisten", "tcp", "-noreset"},
                 {});
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~PrivateDisplay() {
    for (pid_t p : helpers_) stop(p);
    if (pid_ > 0) stop(pid_);
  }
  const std::string& name() const { return name_; }
  std::string env() const { return "DISPLAY=" + name_; }

  // Starts a window manager and waits until it has announced itself on the root window.
  bool startWindowManager(const std::vector<std::string>& argv) {
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    helpers_.push_back(spawn(argv, {env()}, devNull));
    close(devNull);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      gchar* out = nullptr;
      const std::string command = "xprop -display " + name_ + " -root _NET_SUPPORTING_WM_CHECK";
      if (g_spawn_command_line_sync(command.c_str(), &out, nullptr, nullptr, nullptr)) {
        const bool ready = out && std::string(out).find("window id") != std::string::npos;
        g_free(out);
        if (ready) return true;
      }
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::vector<pid_t> helpers_;
};

class ProbeRun {
 public:
  ProbeRun() {
    char dirTemplate[] = "/tmp/host-probe-XXXXXX";
    dir_ = mkdtemp(dirTemplate);
    out_ = dir_ + "/out.jsonl";
  }
  ~ProbeRun() { std::filesystem::remove_all(dir_); }

  pid_t start(const PrivateDisplay& display, const std::vector<std::string>& arguments,
              bool hold = false) {
    std::vector<std::string> argv{std::string(PROBE_BUNDLE) + "/desktop_host"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env{display.env(), "HOST_PROBE_OUT=" + out_};
    if (hold) env.push_back("HOST_PROBE_HOLD=1");
    return spawn(argv, env);
  }

  std::vector<json> lines(std::string_view event) const {
    std::vector<json> found;
    std::ifstream in(out_);
    for (std::string line; std::getline(in, line);) {
      auto j = json::parse(line, nullptr, false);
      if (!j.is_discarded() && j.value("event", "") == event) found.push_back(j);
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
  std::string dir_;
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
    const auto beforeRoot = run.lines("before-root");
    ASSERT_EQ(beforeRoot.size(), 1u);
    EXPECT_FALSE(beforeRoot[0]["mapped"].get<bool>()) << "window shown before the first frame";

    const auto mapped = run.lines("mapped");
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_EQ(mapped[0]["width"], 1280);
    EXPECT_EQ(mapped[0]["height"], 720);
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
  stop(first);
  stop(second);
  ASSERT_TRUE(bothShown);
  const auto mapped = run.lines("mapped");
  EXPECT_NE(mapped[0]["pid"], mapped[1]["pid"]);
}

}  // namespace
