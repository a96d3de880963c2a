/*
 * Plays the desktop's notification service on a given bus, recording what clients send and
 * answering as a real one would. Starting it connects, registers the object and then takes the
 * well-known name; a failure at any step gives null. Incoming calls pass through one static
 * callback to `handle`, which fills the lists of notifications and close requests. Signals go the
 * other way, when a test invokes an action or a notification is closed. Calls are delivered by the
 * main loop, so it has to run for them to be handled.
 */
#include "support/desktop/fake_notification_server.h"

namespace support {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// GDBus checks incoming arguments and replies against this description. A change to a signature
// here must be matched in the format strings used for decoding and answering.
constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

constexpr guint32 kDoNotQueue = 4;    // RequestName flag
constexpr guint32 kPrimaryOwner = 1;  // RequestName answer

FakeNotificationServer::Received decodeNotify(GVariant* parameters) {
  FakeNotificationServer::Received r;
  const gchar *app, *icon, *summary, *body;
  GVariantIter* actions = nullptr;
  GVariantIter* hints = nullptr;
  // The "&s" strings are borrowed from `parameters`, so they are copied into the record below. The
  // two iterators are allocated by this call and freed at the end.
  g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &app, &r.replacesId, &icon, &summary, &body,
                &actions, &hints, &r.timeoutMs);
  r.appName = app;
  r.icon = icon;
  r.summary = summary;
  r.body = body;
  const gchar* action = nullptr;
  while (g_variant_iter_next(actions, "&s", &action)) r.actions.emplace_back(action);
  const gchar* hint = nullptr;
  GVariant* value = nullptr;
  // `hint` is borrowed, but each round hands over a new reference to `value`, which has to be
  // released before the next.
  while (g_variant_iter_next(hints, "{&sv}", &hint, &value)) {
    // Hints of any type are kept as GVariant text without type prefixes. A string therefore keeps
    // its quotes, as in 'email', and a byte of 1 is stored as 0x01, which is what a test has to
    // compare with.
    gchar* text = g_variant_print(value, FALSE);
    r.hints[hint] = text;
    g_free(text);
    g_variant_unref(value);
  }
  g_variant_iter_free(actions);
  g_variant_iter_free(hints);
  return r;
}

}  // namespace

std::unique_ptr<FakeNotificationServer> FakeNotificationServer::start(
    const std::string& busAddress) {
  BusConnection connection = connectToBus(busAddress);
  if (!connection) return nullptr;
  std::unique_ptr<FakeNotificationServer> server(new FakeNotificationServer(std::move(connection)));
  // Zero means the object could not be registered. This is checked before asking for the name, so
  // a client that sees the name appear also finds the object behind it.
  if (!server->registration_) return nullptr;
  GError* error = nullptr;
  // With the do-not-queue flag the bus refuses at once when another service holds the name,
  // instead of lining this one up to take over later. Any answer but primary owner gives null, and
  // the server made so far is destroyed on the way out.
  GVariant* reply = g_dbus_connection_call_sync(
      server->connection_.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
      "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", kName, kDoNotQueue),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  if (!reply) {
    g_warning("Taking %s: %s", kName, error->message);
    g_error_free(error);
    return nullptr;
  }
  guint32 answer = 0;
  g_variant_get(reply, "(u)", &answer);
  g_variant_unref(reply);
  if (answer != kPrimaryOwner) return nullptr;
  return server;
}

FakeNotificationServer::FakeNotificationServer(BusConnection connection)
    : connection_(std::move(connection)) {
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  // The two empty entries are the property getter and setter; the interface describes no
  // properties.
  static const GDBusInterfaceVTable vtable = {onMethodCall, nullptr, nullptr, {}};
  // `this` is passed as a bare pointer with no release function, so the object must be
  // unregistered before the server goes away, as the destructor does.
  registration_ = g_dbus_connection_register_object(connection_.get(), kPath, node->interfaces[0],
                                                    &vtable, this, nullptr, nullptr);
  // The registration keeps its own reference to the interface description, so the parsed tree can
  // be released here.
  g_dbus_node_info_unref(node);
}

// Unregistering comes first so no call can reach a half-destroyed server, and the connection is
// closed last because releasing the name still needs it.
FakeNotificationServer::~FakeNotificationServer() {
  if (registration_) g_dbus_connection_unregister_object(connection_.get(), registration_);
  // Released with an answer, so the bus has no owner before anything sent after this returns.
  if (GVariant* reply = g_dbus_connection_call_sync(
          connection_.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
          "org.freedesktop.DBus", "ReleaseName", g_variant_new("(s)", kName), nullptr,
          G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr))
    g_variant_unref(reply);
  g_dbus_connection_close_sync(connection_.get(), nullptr, nullptr);
}

std::string FakeNotificationServer::uniqueName() const {
  return g_dbus_connection_get_unique_name(connection_.get());
}

void FakeNotificationServer::onMethodCall(GDBusConnection*, const gchar*, const gchar*,
                                          const gchar*, const gchar* method, GVariant* parameters,
                                          GDBusMethodInvocation* invocation, gpointer self) {
  static_cast<FakeNotificationServer*>(self)->handle(method, parameters, invocation);
}

// Each branch answers the invocation exactly once. That call uses the invocation up, so it must
// not be touched afterwards.
void FakeNotificationServer::handle(const std::string& method, GVariant* parameters,
                                    GDBusMethodInvocation* invocation) {
  if (method == "Notify") {
    Received r = decodeNotify(parameters);
    // A replacement keeps its id, and only a new notification uses up a number. With `nextId_` at
    // 5, a call replacing 0 gets 5 and a later one replacing 5 gets 5 again, while `nextId_` stays
    // at 6. Both calls remain in `received_` as separate records.
    r.id = r.replacesId ? r.replacesId : nextId_++;
    const uint32_t id = r.id;
    received_.push_back(std::move(r));
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
  } else if (method == "CloseNotification") {
    guint32 id = 0;
    g_variant_get(parameters, "(u)", &id);
    closeRequests_.push_back(id);
    g_dbus_method_invocation_return_value(invocation, nullptr);
    // Reason 3 is the notification specification's value for a notification closed by this very
    // call. The signal follows the reply, and it is sent for any id, including one that was never
    // given out.
    emitClosed(id, 3);
  } else if (method == "GetCapabilities") {
    const gchar* capabilities[] = {"actions", "body", "body-markup", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
  } else if (method == "GetServerInformation") {
    g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(ssss)", "fake-notifications", "Vantyr tests", "1.0", "1.2"));
  } else {
    g_dbus_method_invocation_return_dbus_error(
        invocation, "org.freedesktop.DBus.Error.UnknownMethod", method.c_str());
  }
}

// Stands in for the user's click. The signal has no destination, so every subscriber on the bus
// gets it, and the id is not checked against the recorded notifications.
void FakeNotificationServer::invokeAction(uint32_t id, const std::string& actionKey) {
  g_dbus_connection_emit_signal(connection_.get(), nullptr, kPath, kInterface, "ActionInvoked",
                                g_variant_new("(us)", id, actionKey.c_str()), nullptr);
}

void FakeNotificationServer::emitClosed(uint32_t id, uint32_t reason) {
  g_dbus_connection_emit_signal(connection_.get(), nullptr, kPath, kInterface, "NotificationClosed",
                                g_variant_new("(uu)", id, reason), nullptr);
}

}  // namespace support
