#pragma once
// The pieces of a shadow book that the card's table and the book's details dialog both draw: the
// book's name as a link to its trades, the small coloured badges, the muted notes and the
// colours of signed results.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace macd::ui {

inline constexpr common::Argb kShadowLiveColour = 0xFF2196F3;
inline constexpr common::Argb kShadowMutedColour = 0xFF9E9E9E;

// Keyed "macd-shadow-book-link-" + key; `onActivate` runs on a click, Enter or Space.
Gtk::Button* buildShadowBookLink(const std::string& label, const std::string& key,
                                 ::texts::Language language, std::function<void()> onActivate);
Gtk::Label* shadowBookBadge(const std::string& text, common::Argb colour);
// A wrapping muted line of plain text, named `name` when given.
Gtk::Label* shadowMutedLabel(const std::string& text, const std::string& name = {});
// The rising colour for +1, the falling one for -1, none for 0.
std::optional<common::Argb> shadowToneColour(int tone, const common::ColorSet& colours);

}  // namespace macd::ui
