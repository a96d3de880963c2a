// The shipped program started as a user starts it, from a copy of the bundle with an ".env" of
// the test's, on a display of its own: a secret-looking key ends it before any window is
// shown; a good file starts it, and closing its window ends it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/desktop/child_process.h"
#include "support/desktop/private_display.h"
#include "support/temp_dir.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using support::PrivateDisplay;
using support::stopProcess;
using support::waitExit;

// Sees every top-level window mapped on the display from its construction on.
class MapWatch {
 public:
  explicit MapWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (!display_) return;
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~MapWatch() {
    if (display_) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }

  // The first mapped top-level window, waiting up to `limit`.
  std::optional<Window> mapped(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
      }
      std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  // What the close button of a window manager sends.
  void requestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

 private:
  Display* display_;
};

// A copy of the bundle: the program beside the built libraries and an ".env" of the test's.
class BundleCopy {
 public:
  explicit BundleCopy(const std::string& env) {
    const fs::path bundle = VANTYR_BUNDLE_DIR;
    fs::copy_file(bundle / "desktop_host", dir_ / "desktop_host");
    fs::create_directory_symlink(bundle / "lib", dir_ / "lib");
    fs::create_directories(dir_ / "assets");
    fs::create_directories(dir_ / "home");
    std::ofstream(dir_ / "assets" / ".env") << env;
  }

  pid_t start(const std::string& display) {
    const int err = open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid =
        support::spawnProcess({(dir_ / "desktop_host").string()},
                              {"DISPLAY=" + display, "HOME=" + (dir_ / "home").string(),
                               "XDG_DATA_HOME=" + (dir_ / "home" / "data").string()},
                              open("/dev/null", O_WRONLY), err);
    close(err);
    return pid;
  }
  std::string standardError() const {
    std::ifstream in(dir_ / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  support::TempDir dir_{"bundle-test"};
};

class DesktopProgram : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VANTYR_BUNDLE_DIR) / "desktop_host"))
      GTEST_SKIP() << "the bundle has no desktop_host";
    if (display_.name().empty()) GTEST_SKIP() << "Xvfb did not start";
    ASSERT_TRUE(watch_.ok());
  }
  PrivateDisplay display_;
  MapWatch watch_{display_.name()};
};

TEST_F(DesktopProgram, ASecretLookingKeyEndsItWithTheKeyNamesAndNoWindow) {
  BundleCopy bundle("APP_NAME=Vantyr\nDB_PASSWORD=hunter2\nsmtp_relay=mail.example.test\n");
  const pid_t pid = bundle.start(display_.name());
  const auto status = waitExit(pid, 30s);
  if (!status) stopProcess(pid);
  ASSERT_TRUE(status.has_value()) << "the program kept running with its window hidden";
  EXPECT_NE(*status, 0);
  const std::string err = bundle.standardError();
  EXPECT_NE(err.find("Frontend configuration must not contain secrets: DB_PASSWORD, smtp_relay"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("hunter2"), std::string::npos) << "a value reached standard error";
  EXPECT_EQ(err.find("mail.example.test"), std::string::npos) << "a value reached standard error";
  EXPECT_EQ(watch_.mapped(200ms), std::nullopt) << "a window was shown";
}

TEST_F(DesktopProgram, AGoodFileStartsItAndAClosedWindowEndsIt) {
  BundleCopy bundle("# build settings\nAPP_NAME=Vantyr\nAPP_CHANNEL=stable\n");
  const pid_t pid = bundle.start(display_.name());
  const auto window = watch_.mapped(30s);
  if (!window) stopProcess(pid);
  ASSERT_TRUE(window.has_value()) << bundle.standardError();
  // With the interception on, the close flow closes the server session and destroys the
  // window; the program then ends by itself.
  watch_.requestClose(*window);
  const auto status = waitExit(pid, 20s);
  if (!status) stopProcess(pid);
  ASSERT_TRUE(status.has_value()) << "the window did not close";
  EXPECT_EQ(*status, 0) << bundle.standardError();
}

}  // namespace
