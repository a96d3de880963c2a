#pragma once
// A D-Bus daemon of the test's own, so a test that owns a well-known name (a fake notification
// server) meets neither the desktop's services nor the tests running beside it.

#include <gio/gio.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace support {

struct ObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using BusConnection = std::unique_ptr<GDBusConnection, ObjectUnref>;

// A new client connection to the bus at `address`, with a unique name of its own; null on failure.
BusConnection connectToBus(const std::string& address);

class PrivateSessionBus {
 public:
  // Null when no dbus-daemon can be started here (the caller skips).
  static std::unique_ptr<PrivateSessionBus> start();
  ~PrivateSessionBus();

  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  const std::string& address() const { return address_; }
  BusConnection connect() const { return connectToBus(address_); }

 private:
  PrivateSessionBus(pid_t pid, std::string address, std::filesystem::path dir);
  pid_t pid_;
  std::string address_;
  std::filesystem::path dir_;
};

}  // namespace support
