#pragma once
// The legend line's count of coins leaning each way: Bullish, Bearish and Neutral with their
// dots, in both views of the Trend Tracker; 0 each before the first answer.

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace trend::ui {

// Managed.
Gtk::Widget* trendDirectionCountsLine(Gtk::Widget& context, const nlohmann::json* answer,
                                      ::texts::Language language);

}  // namespace trend::ui
