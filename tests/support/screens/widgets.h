#pragma once
// Finding widgets by their stable names and saving pictures of them for a person to look at.

#include <string>
#include <string_view>
#include <vector>

#include <gtk/gtk.h>

namespace support {

// Initialises GTK once for the test program; false without a display.
bool ensureGtk();

// The first widget named `name` under `root` (depth first, `root` included), or nullptr.
GtkWidget* findWidget(GtkWidget* root, std::string_view name);

// Writes a PNG of the widget's current drawing to `path`; false when it has no size yet.
bool saveWidgetPng(GtkWidget* widget, const std::string& path);

// Gives `window` the keyboard as the display would, when it lacks it: the tests of one program
// share a display, and another's window may have taken it.
void holdKeyboard(GtkWidget* window);

// Moves the keyboard focus in `window` as Tab, Shift+Tab or an arrow does. The window is given
// the keyboard first: every test program shares one Xvfb without a window manager, where the
// focus follows the pointer and another test's window can take it, and a window without it
// does not move its focus. The focused widget's name afterwards, or "" for none.
std::string moveFocus(GtkWidget* window, GtkDirectionType direction);

// A folder for pictures a person may want to look at after the run (build/test-screenshots).
std::string screenshotPath(std::string_view fileName);

// Each item's accessible role in a menu, "checkable" for one that can be shown selected.
std::vector<std::string> menuItemRoles(GtkWidget* menu);

}  // namespace support
