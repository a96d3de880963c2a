#include "support/desktop/private_session_bus.h"

namespace support {

std::unique_ptr<PrivateSessionBus> PrivateSessionBus::start() {
  // GTestDBus aborts when it cannot spawn the daemon, so look for it first.
  gchar* daemon = g_find_program_in_path("dbus-daemon");
  if (!daemon) return nullptr;
  g_free(daemon);
  GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);
  g_test_dbus_up(bus);
  if (!g_test_dbus_get_bus_address(bus)) {
    g_object_unref(bus);
    return nullptr;
  }
  return std::unique_ptr<PrivateSessionBus>(new PrivateSessionBus(bus));
}

PrivateSessionBus::PrivateSessionBus(GTestDBus* bus)
    : bus_(bus), address_(g_test_dbus_get_bus_address(bus)) {}

PrivateSessionBus::~PrivateSessionBus() {
  g_test_dbus_down(bus_);
  g_object_unref(bus_);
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
