#include "platform/desktop/desktop_notifier.h"

#include <set>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 5000;
// Ids remembered so clicks on other programs' notifications are ignored; a bound, since a
// server that never reports closing would otherwise grow the set forever.
constexpr size_t kRememberedIds = 512;
// The installed desktop entry's name (the application id): the notification list shows the
// program's name and icon from it.
constexpr const char* kDesktopEntry = "com.vantyr.desktop";

// GVariant strings must be UTF-8; a stray byte from a server text must not drop the call.
std::string validUtf8(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string out(valid);
  g_free(valid);
  return out;
}

Failure failureOf(GError* error) {
  Failure failure = Failure::plain("");
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
    failure.kind = Failure::Kind::Timeout;
  if (gchar* remote = g_dbus_error_get_remote_error(error)) {
    failure.code = remote;  // e.g. org.freedesktop.DBus.Error.ServiceUnknown
    g_free(remote);
    g_dbus_error_strip_remote_error(error);
  }
  failure.message = error->message;
  return failure;
}

}  // namespace

// What the D-Bus callbacks may touch; it outlives the notifier until the last callback is gone.
struct detail::NotifierState {
  bool alive = true;       // false once the notifier is destroyed: nothing is delivered then
  std::string owner;       // unique bus name of the server now; empty while there is none
  std::set<uint32_t> ids;  // ids the server gave this notifier, still shown
  DesktopNotifier::ActionListener onAction;
  DesktopNotifier::ClosedListener onClosed;

  void remember(uint32_t id) {
    ids.insert(id);
    if (ids.size() > kRememberedIds) ids.erase(ids.begin());  // the oldest (ids grow)
  }
};

namespace {

using StatePtr = std::shared_ptr<detail::NotifierState>;

gpointer box(const StatePtr& state) { return new StatePtr(state); }
void unbox(gpointer data) { delete static_cast<StatePtr*>(data); }
detail::NotifierState& unboxed(gpointer data) { return **static_cast<StatePtr*>(data); }

void onNameAppeared(GDBusConnection*, const gchar*, const gchar* owner, gpointer data) {
  unboxed(data).owner = owner;
}

void onNameVanished(GDBusConnection*, const gchar*, gpointer data) {
  auto& state = unboxed(data);
  state.owner.clear();
  state.ids.clear();  // a new server starts its own numbering
}

void onSignal(GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
              const gchar* signal, GVariant* parameters, gpointer data) {
  StatePtr state = *static_cast<StatePtr*>(data);  // a listener may destroy the notifier
  // Anyone on the bus can send a signal naming this interface; only the server is believed.
  if (!sender || state->owner.empty() || state->owner != sender) return;
  const std::string_view name(signal);
  if (name == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
    guint32 id = 0;
    const gchar* key = nullptr;
    g_variant_get(parameters, "(u&s)", &id, &key);
    if (!state->ids.contains(id) || !state->onAction) return;
    auto listener = state->onAction;  // it may replace itself or destroy the notifier
    listener(id, key);
  } else if (name == "NotificationClosed" &&
             g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
    guint32 id = 0;
    guint32 reason = 0;
    g_variant_get(parameters, "(uu)", &id, &reason);
    if (!state->ids.erase(id) || !state->onClosed) return;
    auto listener = state->onClosed;
    listener(id, reason);
  }
}

// One Notify call on its way; the notifier may be gone when the answer comes.
struct PendingNotify {
  StatePtr state;
  std::function<void(Result<uint32_t>)> done;
};

void onNotifyAnswer(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PendingNotify> pending(static_cast<PendingNotify*>(data));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  Result<uint32_t> answer = std::unexpected(Failure::plain(""));
  if (reply) {
    guint32 id = 0;
    g_variant_get(reply, "(u)", &id);
    g_variant_unref(reply);
    answer = id;
  } else {
    answer = std::unexpected(failureOf(error));
    g_error_free(error);
  }
  const StatePtr& state = pending->state;
  if (!state->alive) return;  // the notifier is gone, and so is whoever asked
  if (answer) state->remember(*answer);
  if (pending->done) pending->done(std::move(answer));
}

void onCloseAnswer(GObject* source, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  if (GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error)) {
    g_variant_unref(reply);
  } else {
    // Servers answer an error for a notification that is already gone: not worth a warning.
    g_debug("Closing a notification: %s", error->message);
    g_error_free(error);
  }
}

}  // namespace

DesktopNotifier::DesktopNotifier(GDBusConnection* connection)
    : state_(std::make_shared<detail::NotifierState>()),
      connection_(G_DBUS_CONNECTION(g_object_ref(connection))) {
  // Main thread: both callbacks arrive on this thread's default context.
  nameWatch_ = g_bus_watch_name_on_connection(connection_, kName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                              onNameAppeared, onNameVanished, box(state_), unbox);
  // Any sender: onSignal itself checks it against the owner, whatever this GLib's own filtering.
  signalSubscription_ =
      g_dbus_connection_signal_subscribe(connection_, nullptr, kInterface, nullptr, kPath, nullptr,
                                         G_DBUS_SIGNAL_FLAGS_NONE, onSignal, box(state_), unbox);
}

DesktopNotifier::~DesktopNotifier() {
  // The state itself lives on in callbacks GDBus still holds; the flag silences them.
  state_->alive = false;
  state_->onAction = nullptr;
  state_->onClosed = nullptr;
  g_dbus_connection_signal_unsubscribe(connection_, signalSubscription_);
  g_bus_unwatch_name(nameWatch_);
  g_object_unref(connection_);
}

void DesktopNotifier::connectSessionBus(
    std::function<void(Result<std::unique_ptr<DesktopNotifier>>)> done) {
  using Done = std::function<void(Result<std::unique_ptr<DesktopNotifier>>)>;
  g_bus_get(
      G_BUS_TYPE_SESSION, nullptr,
      [](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Done> done(static_cast<Done*>(data));
        GError* error = nullptr;
        GDBusConnection* connection = g_bus_get_finish(result, &error);
        if (!connection) {
          Failure failure = Failure::plain(fmt::format("No session bus: {}", error->message));
          g_error_free(error);
          if (*done) (*done)(std::unexpected(std::move(failure)));
          return;
        }
        auto notifier = std::make_unique<DesktopNotifier>(connection);
        g_object_unref(connection);
        if (*done) (*done)(std::move(notifier));
      },
      new Done(std::move(done)));
}

void DesktopNotifier::notify(const Notification& notification,
                             std::function<void(Result<uint32_t>)> done) {
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  for (const auto& [key, label] : notification.actions) {
    g_variant_builder_add(&actions, "s", validUtf8(key).c_str());
    g_variant_builder_add(&actions, "s", validUtf8(label).c_str());
  }
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(kDesktopEntry));
  if (notification.suppressSound)
    g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));

  const std::string body = validUtf8(notification.body);
  gchar* escaped = g_markup_escape_text(body.c_str(), static_cast<gssize>(body.size()));
  GVariant* parameters = g_variant_new(
      "(susssasa{sv}i)", validUtf8(notification.appName).c_str(), notification.replacesId,
      validUtf8(notification.iconName.value_or("")).c_str(), validUtf8(notification.title).c_str(),
      escaped, &actions, &hints, notification.timeoutMs);
  g_free(escaped);

  g_dbus_connection_call(connection_, kName, kPath, kInterface, "Notify", parameters,
                         G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                         onNotifyAnswer, new PendingNotify{state_, std::move(done)});
}

void DesktopNotifier::close(uint32_t id) {
  g_dbus_connection_call(connection_, kName, kPath, kInterface, "CloseNotification",
                         g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
                         nullptr, onCloseAnswer, nullptr);
}

void DesktopNotifier::setActionListener(ActionListener listener) {
  state_->onAction = std::move(listener);
}

void DesktopNotifier::setClosedListener(ClosedListener listener) {
  state_->onClosed = std::move(listener);
}

}  // namespace platform
