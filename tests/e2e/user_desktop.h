#pragma once
// The desktop an end-to-end walk runs on, and one run of the shipped program on it.
//
// UserDesktop (one per test program, kept until it exits): a private X display with a window
// manager, a private session bus holding the accessibility bus and an unlocked key store, and the
// DesktopUser who sees and drives it. ProgramRun (one per start): the bundle's desktop_host started
// as a user starts it, with a home of its own whose region cache names the loopback services, the
// test network put in by a preloaded test library (the shipped program holds no seam for it), and
// its standard error kept for the check on GLib criticals.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "e2e/desktop_user.h"
#include "support/desktop/private_display.h"
#include "support/desktop/private_session_bus.h"
#include "support/fakes/fake_service.h"
#include "support/temp_dir.h"

namespace e2e {

class UserDesktop {
 public:
  // Made on first use and kept until the test program exits; null (with a reason) when this
  // machine cannot hold one. Never made twice: the accessibility client library keeps its
  // connection to the first accessibility bus for the whole process, so a second desktop's
  // programs would never be seen.
  static UserDesktop* get(std::string* whyNot);
  // Forgets what the programs of a suite left on the desktop beside their own homes (the key
  // store's items), so the next suite meets it as the first one did.
  static void forgetSuite();
  ~UserDesktop();

  const std::string& display() const { return display_.name(); }
  DesktopUser& user() { return *user_; }
  // The session bus the programs started here use (for stand-in desktop services).
  const std::string& busAddress() const { return bus_->address(); }

 private:
  UserDesktop() = default;
  bool start(std::string* whyNot);
  void clearKeyStore();

  support::PrivateDisplay display_;
  std::unique_ptr<support::PrivateSessionBus> bus_;
  support::TempDir dir_{"e2e-desktop"};
  std::vector<pid_t> helpers_;
  std::unique_ptr<DesktopUser> user_;
};

// A region of the cache: its code, display name and the service that answers for it.
struct CachedRegion {
  std::string code;
  std::string name;
  std::string baseUrl;
};

class ProgramRun {
 public:
  // A home of its own under `home` (kept across starts, so a remembered session survives).
  ProgramRun(UserDesktop& desktop, std::filesystem::path home);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Writes the region cache the program's server choice reads at start.
  void cacheRegions(const std::vector<CachedRegion>& regions);
  // Stores a preference as the program stores it (a choice made in an earlier run).
  void storePreference(const std::string& key, const nlohmann::json& value);
  // A browser of the run's own that only notes the addresses it is given, made the default
  // for web links (so no real browser starts).
  void useNotingBrowser();
  // What that browser was given so far, in order.
  std::vector<std::string> openedAddresses() const;
  // Starts the program and waits until its window is in the accessibility tree.
  bool start(const std::vector<std::string>& extraEnv = {});
  // Closes the window as a window manager's close button does and waits for the exit; a
  // program that does not end is stopped.
  std::optional<int> close();
  bool running() const { return pid_ > 0; }
  // Waits for the program to end by itself (a quit it was asked for); none when it still runs.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);
  // Asks the window manager for this size of the program's window, as a user's drag does.
  bool resizeWindow(int width, int height);

  std::string standardError() const;
  // GLib, GObject and GTK criticals and warnings the program wrote so far.
  std::vector<std::string> toolkitComplaints() const;

 private:
  UserDesktop& desktop_;
  std::filesystem::path home_;
  pid_t pid_ = -1;
  int starts_ = 0;
};

// Where the walks' pictures go (build/e2e-screens).
std::string screenshotPath(const std::string& fileName);

}  // namespace e2e
