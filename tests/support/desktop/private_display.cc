#include "support/desktop/private_display.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/desktop/child_process.h"

// Xlib's macros clash with other headers: after them.
#include <X11/Xlib.h>

namespace support {

PrivateDisplay::PrivateDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // -noreset: the server keeps its state when a short-lived client such as xprop leaves.
  pid_ = spawnProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
                       "-nolisten", "tcp", "-noreset"},
                      {}, -1, devNull);
  close(devNull);
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
  for (pid_t p : helpers_) stopProcess(p);
  stopProcess(pid_);
}

bool PrivateDisplay::startWindowManager(const std::vector<std::string>& argv) {
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  helpers_.push_back(spawnProcess(argv, {env()}, devNull, devNull));
  close(devNull);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    gchar* out = nullptr;
    const std::string command = "xprop -display " + name_ + " -root _NET_SUPPORTING_WM_CHECK";
    if (g_spawn_command_line_sync(command.c_str(), &out, nullptr, nullptr, nullptr)) {
      const bool ready = out && std::string(out).find("window id") != std::string::npos;
      g_free(out);
      if (ready) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void useOwnDisplay() {
  static PrivateDisplay display;  // stopped at exit
  if (display.name().empty()) return;
  setenv("DISPLAY", display.name().c_str(), 1);
  // Each suite starts with the real pointer in the screen's far corner: left where an earlier
  // suite's window stood, it would send this suite's windows motion of its own.
  if (Display* x = XOpenDisplay(display.name().c_str())) {
    XWarpPointer(x, None, DefaultRootWindow(x), 0, 0, 0, 0, 1919, 1079);
    XSync(x, False);
    XCloseDisplay(x);
  }
}

}  // namespace support
