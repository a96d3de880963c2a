#pragma once
// What the engine hands the application library's entry point.

#include <string>
#include <string_view>
#include <vector>

#include <gtk/gtk.h>

#include "engine/messenger.h"

namespace engine {

class AppHost {
 public:
  virtual ~AppHost() = default;
  virtual const std::vector<std::string>& entrypointArguments() const = 0;
  virtual Messenger& messenger() = 0;
  // The application adds its root widget here; the view then emits "first-frame".
  virtual GtkContainer* rootContainer() = 0;
  // An error that ended the entry point: the engine reports it on standard error and ends the
  // program with a non-zero status. The window is never shown.
  virtual void fail(std::string_view message) = 0;
};

}  // namespace engine

// The exported entry point of libapp_library.so; it returns at once and goes on on the main loop.
#define ENGINE_APP_ENTRY_SYMBOL "app_library_main"
extern "C" {
using EngineAppEntry = void (*)(engine::AppHost* host);
}

// An optional export: called once on the thread that loads the library ahead of the view, after
// the load and before the entry point runs (never beside it). For set-up that needs neither the
// display nor the main loop; a library loaded by the view itself is never prepared.
#define ENGINE_APP_PREPARE_SYMBOL "app_library_prepare"
extern "C" {
using EngineAppPrepare = void (*)();
}
