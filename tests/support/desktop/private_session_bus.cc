#include "support/desktop/private_session_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/desktop/child_process.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Nothing is activated on this bus: a test sees only the services it starts itself.
constexpr const char* kConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The daemon's first line of standard output, or empty when none came within `limit`.
std::string readAddress(int fd, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  std::string line;
  while (Clock::now() < deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return "";
    line.append(buffer, static_cast<std::size_t>(got));
    if (const auto end = line.find('\n'); end != std::string::npos) return line.substr(0, end);
  }
  return "";
}

}  // namespace

std::unique_ptr<PrivateSessionBus> PrivateSessionBus::start() {
  gchar* daemon = g_find_program_in_path("dbus-daemon");
  if (!daemon) return nullptr;
  g_free(daemon);
  char pattern[] = "/tmp/test-bus-XXXXXX";
  if (!mkdtemp(pattern)) return nullptr;
  const fs::path dir = pattern;
  const fs::path config = dir / "session.conf";
  std::ofstream(config) << kConfig;
  // A daemon that has not said its address within the limit is stopped and started once more:
  // on a loaded machine the first start can stall, and a test must not wait for ever.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) break;
    const pid_t pid = spawnProcess(
        {"dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config.string()}, {},
        pipeFds[1]);
    ::close(pipeFds[1]);
    if (pid < 0) {
      ::close(pipeFds[0]);
      break;
    }
    const std::string address = readAddress(pipeFds[0], std::chrono::seconds(15));
    ::close(pipeFds[0]);
    if (!address.empty()) {
      // What the toolkit's own test bus did: programs started from here find this bus, and
      // none falls back to an X11 autolaunch.
      g_setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), TRUE);
      g_unsetenv("DISPLAY");
      return std::unique_ptr<PrivateSessionBus>(new PrivateSessionBus(pid, address, dir));
    }
    stopProcess(pid);
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return nullptr;
}

PrivateSessionBus::PrivateSessionBus(pid_t pid, std::string address, std::filesystem::path dir)
    : pid_(pid), address_(std::move(address)), dir_(std::move(dir)) {}

PrivateSessionBus::~PrivateSessionBus() {
  stopProcess(pid_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

BusConnection connectToBus(const std::string& address) {
  GError* error = nullptr;
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!connection) {
    g_warning("Connecting to the test bus: %s", error->message);
    g_error_free(error);
  }
  return BusConnection(connection);
}

}  // namespace support
