#pragma once
// An Xvfb server of the test's own, so a window manager or a window of one test never
// disturbs another running in parallel.

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& name() const { return name_; }
  std::string env() const { return "DISPLAY=" + name_; }

  // Starts a window manager on this display and waits until it has announced itself on the
  // root window; it is stopped with the display.
  bool startWindowManager(const std::vector<std::string>& argv);

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::vector<pid_t> helpers_;
};

// Real input goes to whatever window lies under the pointer: a test program that sends it
// starts a display of its own once and points DISPLAY at it, before the toolkit opens one. The
// display stays until the program exits.
void useOwnDisplay();

}  // namespace support
