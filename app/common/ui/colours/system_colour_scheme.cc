#include "common/ui/colours/system_colour_scheme.h"

namespace common::ui {
namespace {

constexpr char kPortal[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kInterface[] = "org.freedesktop.portal.Settings";
constexpr char kNamespace[] = "org.freedesktop.appearance";
constexpr char kKey[] = "color-scheme";
// A portal that is activated on first use can take a while; past this the fallback stays.
constexpr int kReadTimeoutMs = 10000;

// The object a reply belongs to, or null once it is gone. Each reply holds a reference to the
// cancellable, which names its owner until the owner's destructor clears it.
constexpr char kOwner[] = "owner";

SystemColourScheme* ownerOf(gpointer cancellable) {
  auto* owner = static_cast<SystemColourScheme*>(g_object_get_data(G_OBJECT(cancellable), kOwner));
  g_object_unref(cancellable);
  return owner;
}

}  // namespace

std::optional<ColourScheme> colourSchemeFromPortal(GVariant* value) {
  if (!value) return std::nullopt;
  g_autoptr(GVariant) inner = g_variant_ref(value);
  while (g_variant_is_of_type(inner, G_VARIANT_TYPE_VARIANT)) {
    GVariant* next = g_variant_get_variant(inner);
    g_variant_unref(inner);
    inner = next;
  }
  if (!g_variant_is_of_type(inner, G_VARIANT_TYPE_UINT32)) return std::nullopt;
  const guint32 number = g_variant_get_uint32(inner);
  if (number > 2) return std::nullopt;
  return static_cast<ColourScheme>(number);
}

SystemColourScheme::SystemColourScheme(bool fallbackDark)
    : fallbackDark_(fallbackDark), cancellable_(g_cancellable_new()) {
  g_object_set_data(G_OBJECT(cancellable_), kOwner, this);
  g_bus_get(G_BUS_TYPE_SESSION, cancellable_, &SystemColourScheme::onBus,
            g_object_ref(cancellable_));
}

SystemColourScheme::~SystemColourScheme() {
  // Replies still under way find no owner and leave this object alone.
  g_object_set_data(G_OBJECT(cancellable_), kOwner, nullptr);
  g_cancellable_cancel(cancellable_);
  g_object_unref(cancellable_);
  if (bus_) {
    if (subscription_) g_dbus_connection_signal_unsubscribe(bus_, subscription_);
    g_object_unref(bus_);
  }
}

bool SystemColourScheme::prefersDark() const {
  switch (scheme_) {
    case ColourScheme::PreferDark:
      return true;
    case ColourScheme::PreferLight:
      return false;
    case ColourScheme::NoPreference:
      break;
  }
  return fallbackDark_;
}

void SystemColourScheme::onBus(GObject*, GAsyncResult* result, gpointer cancellable) {
  auto* scheme = ownerOf(cancellable);
  GDBusConnection* bus = g_bus_get_finish(result, nullptr);
  if (!bus) return;  // no session bus (or cancelled): the fallback stays
  if (!scheme) {
    g_object_unref(bus);
    return;
  }
  scheme->bus_ = bus;
  // Subscribed before the read, so a change between the two is not missed.
  scheme->subscription_ = g_dbus_connection_signal_subscribe(
      bus, kPortal, kInterface, "SettingChanged", kPath, kNamespace, G_DBUS_SIGNAL_FLAGS_NONE,
      &SystemColourScheme::onChanged, scheme, nullptr);
  scheme->read("ReadOne");
}

void SystemColourScheme::read(const char* method) {
  g_dbus_connection_call(bus_, kPortal, kPath, kInterface, method,
                         g_variant_new("(ss)", kNamespace, kKey), G_VARIANT_TYPE("(v)"),
                         G_DBUS_CALL_FLAGS_NONE, kReadTimeoutMs, cancellable_,
                         &SystemColourScheme::onRead, g_object_ref(cancellable_));
}

void SystemColourScheme::onRead(GObject* bus, GAsyncResult* result, gpointer cancellable) {
  auto* scheme = ownerOf(cancellable);
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
  if (!scheme) return;
  if (!reply) {
    // Portals before version 2 know only the older Read.
    if (scheme->readOne_ && g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD)) {
      scheme->readOne_ = false;
      scheme->read("Read");
    }
    return;
  }
  g_autoptr(GVariant) value = g_variant_get_child_value(reply, 0);
  scheme->take(value);
}

void SystemColourScheme::onChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                   const gchar*, GVariant* parameters, gpointer self) {
  const gchar* nameSpace = nullptr;
  const gchar* key = nullptr;
  g_autoptr(GVariant) value = nullptr;
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
  g_variant_get(parameters, "(&s&sv)", &nameSpace, &key, &value);
  if (g_strcmp0(nameSpace, kNamespace) != 0 || g_strcmp0(key, kKey) != 0) return;
  static_cast<SystemColourScheme*>(self)->take(value);
}

void SystemColourScheme::take(GVariant* value) {
  const bool before = prefersDark();
  scheme_ = colourSchemeFromPortal(value).value_or(ColourScheme::NoPreference);
  if (prefersDark() != before) notifier_.notify();
}

}  // namespace common::ui
