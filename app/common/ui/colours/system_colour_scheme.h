#pragma once
// The desktop's colour-scheme preference, read from the settings portal on the session bus and
// followed through its change signal. Where no portal answers (or it states no preference), the
// toolkit's own dark-theme setting as the program found it stands instead.

#include <gio/gio.h>

#include <functional>
#include <optional>

#include "common/observable.h"

namespace common::ui {

// The portal's org.freedesktop.appearance color-scheme values.
enum class ColourScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

// The scheme a portal value names, through any wrapping in variants (the older Read method wraps
// the value twice); none for a value of another type or out of range.
std::optional<ColourScheme> colourSchemeFromPortal(GVariant* value);

class SystemColourScheme {
 public:
  // Starts asking the portal; until it answers (or when it never does) `fallbackDark` holds.
  explicit SystemColourScheme(bool fallbackDark);
  ~SystemColourScheme();
  SystemColourScheme(const SystemColourScheme&) = delete;
  SystemColourScheme& operator=(const SystemColourScheme&) = delete;

  bool prefersDark() const;
  ColourScheme scheme() const { return scheme_; }

  // Called when prefersDark() may have changed.
  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  static void onBus(GObject*, GAsyncResult* result, gpointer cancellable);
  static void onRead(GObject* bus, GAsyncResult* result, gpointer cancellable);
  static void onChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                        GVariant* parameters, gpointer self);
  void read(const char* method);
  void take(GVariant* value);

  bool fallbackDark_;
  ColourScheme scheme_ = ColourScheme::NoPreference;
  bool readOne_ = true;
  GCancellable* cancellable_;
  GDBusConnection* bus_ = nullptr;
  guint subscription_ = 0;
  ChangeNotifier notifier_;
};

}  // namespace common::ui
