/*
 * Serves one setting, the colour scheme, from a thread that runs its own GLib main loop. start()
 * launches the thread and waits until run() reports success or failure; run() connects, registers
 * the object, takes the name and then sits in the loop, where onMethodCall answers. The test's
 * thread shares the atomics and connection_ with it. The destructor makes the loop quit and joins
 * the thread, which gives back the name and the connection on its way out.
 */
#include "support/desktop/fake_settings_portal.h"

#include <chrono>

#include "support/desktop/private_session_bus.h"

namespace support {
namespace {

constexpr const char* kName = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";

// ReadOne is declared whatever the version is; onMethodCall turns it down below version 2. GDBus
// checks the arguments against these signatures before the handler runs.
constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="v" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="v" direction="out"/>
    </method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)";

// Without this flag a taken name would leave the portal waiting in the owner's queue; with it
// RequestName answers 3 at once, which is not kPrimaryOwner and so counts as a failure.
constexpr guint32 kDoNotQueue = 4;    // RequestName flag
constexpr guint32 kPrimaryOwner = 1;  // RequestName answer

}  // namespace

FakeSettingsPortal::FakeSettingsPortal(uint32_t colourScheme, uint32_t version)
    : colourScheme_(colourScheme),
      version_(version),
      context_(g_main_context_new()),
      loop_(g_main_loop_new(context_, FALSE)) {}

std::unique_ptr<FakeSettingsPortal> FakeSettingsPortal::start(const std::string& busAddress,
                                                              uint32_t colourScheme,
                                                              uint32_t version) {
  std::unique_ptr<FakeSettingsPortal> portal(new FakeSettingsPortal(colourScheme, version));
  std::atomic<int> ready = 0;  // 1 serving, -1 failed
  // The thread writes to the local ready, so start() must not return before it is set. The address
  // is copied into the thread.
  portal->thread_ =
      std::thread([raw = portal.get(), busAddress, &ready] { raw->run(busAddress, &ready); });
  while (ready == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Dropping portal here joins the thread, which may still be closing its connection.
  if (ready < 0) return nullptr;
  return portal;
}

void FakeSettingsPortal::run(const std::string& busAddress, std::atomic<int>* ready) {
  // Must come before the object is registered: GDBus delivers an object's calls to the context
  // that was the thread's default at that moment.
  g_main_context_push_thread_default(context_);
  // Connected on this thread's context, so calls and replies are dispatched here.
  BusConnection connection = connectToBus(busAddress);
  guint registration = 0;
  bool owned = false;
  if (connection) {
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {
        onMethodCall,
        [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GError**,
           gpointer self) -> GVariant* {
          return g_variant_new_uint32(static_cast<FakeSettingsPortal*>(self)->version_);
        },
        nullptr,
        {}};
    // Registered before the name is requested, so whoever sees the name owned finds the object
    // there.
    registration = g_dbus_connection_register_object(connection.get(), kPath, node->interfaces[0],
                                                     &vtable, this, nullptr, nullptr);
    g_dbus_node_info_unref(node);
    if (GVariant* reply = g_dbus_connection_call_sync(
            connection.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", kName, kDoNotQueue),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr)) {
      guint32 answer = 0;
      g_variant_get(reply, "(u)", &answer);
      g_variant_unref(reply);
      owned = answer == kPrimaryOwner;
    }
  }
  if (registration && owned) {
    connection_ = connection.get();
    // Ready once the loop runs, so a quit from the destructor cannot come before it.
    GSource* started = g_idle_source_new();
    g_source_set_callback(
        started,
        [](gpointer flag) -> gboolean {
          *static_cast<std::atomic<int>*>(flag) = 1;
          return G_SOURCE_REMOVE;
        },
        ready, nullptr);
    g_source_attach(started, context_);
    g_source_unref(started);
    g_main_loop_run(loop_);
    connection_ = nullptr;
    // Released with an answer, so the bus has no owner once the destructor returns.
    if (GVariant* reply = g_dbus_connection_call_sync(
            connection.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "ReleaseName", g_variant_new("(s)", kName), nullptr,
            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr))
      g_variant_unref(reply);
  } else {
    *ready = -1;
  }
  if (registration) g_dbus_connection_unregister_object(connection.get(), registration);
  if (connection) g_dbus_connection_close_sync(connection.get(), nullptr, nullptr);
  connection.reset();
  // Runs what closing left queued while the context is still this thread's default.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  g_main_context_pop_thread_default(context_);
}

FakeSettingsPortal::~FakeSettingsPortal() {
  // While the loop runs, its thread owns the context, so the quit is queued and runs there. After
  // a failed start there is no running loop and the quit changes nothing.
  g_main_context_invoke(
      context_,
      [](gpointer loop) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
      },
      loop_);
  // run() uses the loop and the context to its end, so both are released only after the join.
  if (thread_.joinable()) thread_.join();
  g_main_loop_unref(loop_);
  g_main_context_unref(context_);
}

void FakeSettingsPortal::onMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                      const gchar* method, GVariant* parameters,
                                      GDBusMethodInvocation* invocation, gpointer self) {
  auto* portal = static_cast<FakeSettingsPortal*>(self);
  const std::string name = method;
  if (name == "ReadOne" && portal->version_ < 2) {
    g_dbus_method_invocation_return_dbus_error(
        invocation, "org.freedesktop.DBus.Error.UnknownMethod", "No such method ReadOne");
    return;
  }
  const gchar* nameSpace = nullptr;
  const gchar* key = nullptr;
  g_variant_get(parameters, "(&s&s)", &nameSpace, &key);
  if (g_strcmp0(nameSpace, kNamespace) != 0 || g_strcmp0(key, kKey) != 0) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "Requested setting not found");
    return;
  }
  // Only answered reads count; a refused method or an unknown key has returned above.
  ++portal->reads_;
  GVariant* value = g_variant_new_uint32(portal->colourScheme_);
  // With scheme 1, ReadOne gives a variant holding 1, Read a variant holding a variant holding 1.
  if (name == "Read") value = g_variant_new_variant(value);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
}

void FakeSettingsPortal::setColourScheme(uint32_t value) {
  // Stored before the signal goes out, so a client that reads again on hearing it gets the new
  // value.
  colourScheme_ = value;
  g_dbus_connection_emit_signal(
      connection_, nullptr, kPath, kInterface, "SettingChanged",
      g_variant_new("(ssv)", kNamespace, kKey, g_variant_new_uint32(value)), nullptr);
}

}  // namespace support
