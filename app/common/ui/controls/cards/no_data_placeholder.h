#pragma once
// "No data available", centred in the space of a chart card that has nothing to draw.

#include <memory>

#include <gtkmm.h>

#include "common/app_localizations.h"

namespace common::ui {

// Key "no-data-placeholder"; muted text, filling the space it is given.
std::unique_ptr<Gtk::Widget> noDataPlaceholder(const AppLocalizations& texts);

}  // namespace common::ui
