#pragma once
// The application's one colour picker: a modal dialog on the window's modal host, opened on an
// ARGB colour, with a swatch grid, six hex digits and an opacity slider; it reports the chosen
// colour when the member saves, none when the dialog is closed any other way.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace common::ui {

using ColourChosen = std::function<void(std::optional<Argb>)>;
// What screens call to ask for a colour; tests put a scripted one in its place.
using ColourPicker =
    std::function<void(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen)>;

// On the modal host of the anchor's window, in its language. The dialog's title is the same for
// every caller, so `title` only names the window of the fallback when the anchor has no host.
void pickColour(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen done);
void showColourPickerDialog(ModalHost& modals, texts::Language language, Argb initial,
                            ColourChosen done);

}  // namespace common::ui
