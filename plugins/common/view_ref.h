#pragma once
// A plugin's weak hold on the engine view it serves: the registrar is released right after
// registration, and the view may go before the plugin does.

#include <gtk/gtk.h>

#include "engine/engine.h"

namespace plugins {

class ViewRef {
 public:
  explicit ViewRef(EnginePluginRegistrar* registrar);
  ~ViewRef();
  ViewRef(const ViewRef&) = delete;
  ViewRef& operator=(const ViewRef&) = delete;

  // nullptr for a detached registrar or once the view is gone.
  GtkWidget* view() const { return view_; }
  // The window holding the view, or nullptr when there is none (yet).
  GtkWindow* window() const;

 private:
  GtkWidget* view_ = nullptr;
};

}  // namespace plugins
