#pragma once
// The shadow books' short badges ("Live", "Not running", who set the live books): a text in a
// colour, in the card, its dialogs and the live-book editor alike.

#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"

namespace macd::ui {

inline constexpr common::Argb kShadowAccent = 0xFF2196F3;
inline constexpr common::Argb kShadowMuted = 0xFF9E9E9E;

// The text is plain: escaped before it goes into markup.
Gtk::Label* shadowBookBadge(const std::string& text, common::Argb colour);

}  // namespace macd::ui
