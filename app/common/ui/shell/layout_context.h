#pragma once
// The layout rules asked from a place in the widget tree: the window's logical width decides
// between the narrow and the wide layout, and wide layouts get larger texts and lengths.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtkmm.h>

namespace common::ui {

// The logical width of the widget's window; none while it stands in no window.
std::optional<double> windowWidthOf(const Gtk::Widget& widget);
// Below 600 logical pixels; false outside a window.
bool isNarrowLayout(const Gtk::Widget& widget);
double scaledFontSize(const Gtk::Widget& widget, double size);
double scaledDimension(const Gtk::Widget& widget, double length);

// The first widget named `key` under `root` (depth first, `root` included), or nullptr: the
// control the focus comes back to after a rebuild.
Gtk::Widget* findNamedWidget(Gtk::Widget& root, std::string_view key);
// The name of the widget under `root` that has its window's focus (or of its nearest named
// ancestor below `root`), the key to give the focus back by after `root` is rebuilt; empty
// when the focus is elsewhere.
std::string focusedWidgetName(Gtk::Widget& root);
// After the rebuild's idle turn, the focus to the widget named `name` under `root` again, when it
// stands, is visible and takes the focus.
void giveFocusBackByName(Gtk::Widget& root, std::string name);

// The laid-out width of the widget named `key` under `root`; none when there is none or it has
// not been laid out yet.
std::optional<int> elementWidth(Gtk::Widget& root, std::string_view key);

// Whether periodic refreshes may run at this place: (active, second flag). The first is false
// while the widget is not drawn (its window hidden, or it stands in a hidden page).
std::pair<bool, bool> activeFlagsOf(const Gtk::Widget& widget);

}  // namespace common::ui
