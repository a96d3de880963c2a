#pragma once
// A screen made on demand for the scope it will live in. Subsystems hand each other screens
// this way without knowing who makes them.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"

namespace common::ui {

using ScreenFactory = std::function<std::unique_ptr<Gtk::Widget>(AppScope&)>;

// Holds a screen's place until its subsystem lands: an empty page with the screen's name.
ScreenFactory namedStandIn(const char* name);

}  // namespace common::ui
