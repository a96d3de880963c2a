#pragma once
// The pieces the tables screen and the row details share: the embedded header row (Back, the
// title or the picker, the screen's own buttons, "Open full screen") and a page's title bar.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"

namespace trend::ui::tables {

// The embedded header: a back arrow when `close` is given, `title` taking the width, then
// `actions` (may be null) and the full-screen button when `expand` is given.
Gtk::Box* embeddedHeader(common::ui::AppScope& scope, const std::string& name, Gtk::Widget& title,
                         Gtk::Widget* actions, const std::function<void()>& close,
                         const std::function<void()>& expand);
// A one-line plain-text title in the title style.
Gtk::Label* titleLabel(const std::string& name, const std::string& text);

// Runs `refresh` when the scroller is pulled past its top edge.
void refreshOnPull(Gtk::ScrolledWindow& scroller, std::function<void()> refresh);

}  // namespace trend::ui::tables
