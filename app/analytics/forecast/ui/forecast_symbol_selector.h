#pragma once
// The card's coin selector: the dashboard's compact selector. Apart because the selector's
// header and the card controls' header each define a drop-down of the same name.

#include <gtkmm.h>

#include "common/selector_options.h"

namespace forecast::ui {

// A managed selector of `options`, keyed `name`, read by assistive tools as `label`.
Gtk::Widget* forecastSymbolSelector(const common::SelectorOptions& options, const std::string& name,
                                    const std::string& label);

}  // namespace forecast::ui
