#pragma once
// The pieces the Trend Tracker's dialogs share: titles and texts (server texts always plain,
// never markup), the centred loading, empty and failed states, a list row and a scroller.

#include <functional>
#include <string>
#include <string_view>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"

namespace trend::ui {

// The muted text of both themes, the colour of Dormant.
inline constexpr common::Argb kMutedText = 0xFF9E9E9E;

Gtk::Label* dialogTitle(const std::string& text);
Gtk::Label* wrappedText(const std::string& text, bool dim);
Gtk::Label* boldText(const std::string& text);
Gtk::Widget* centredSpinner(const std::string& name);
Gtk::Widget* centredText(const std::string& name, const std::string& text);
// The failure text and a "Refresh" button keyed `key` + "-refresh".
Gtk::Widget* failureView(std::string_view key, const std::string& text, const std::string& refresh,
                         std::function<void()> onRefresh);
// Leading icon in `colour`, a title over a dim subtitle, a trailing text.
Gtk::Box* listRow(std::string_view icon, common::Argb colour, const std::string& title,
                  const std::string& subtitle, const std::string& trailing);
Gtk::ScrolledWindow* scrolling(Gtk::Widget* content);
// Focus back on the widget of that name after a rebuild, when it is there and can take it.
void restoreFocus(Gtk::Widget& root, const std::string& name);

}  // namespace trend::ui
