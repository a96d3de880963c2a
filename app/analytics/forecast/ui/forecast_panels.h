#pragma once
// The shared pieces of every forecast panel: the theme's colours as the panels' logic reads
// them, the text scale, the information and warning note, the collapsible section whose open
// state the card remembers, and the titled panel frame.

#include <map>
#include <string>

#include <gtkmm.h>

#include "analytics/forecast/forecast_colors.h"
#include "common/ui/shell/app_scope.h"

namespace forecast::ui {

// What a card remembers across its redraws: open sections and sideways scroll positions.
struct ForecastViewMemory {
  std::map<std::string, bool> expanded;
  std::map<std::string, double> scrolled;
};

ForecastTheme forecastThemeOf(Gtk::Widget& widget);
// The text scale in effect: the drawn size of a text over its nominal size.
double forecastTextScale(common::ui::AppScope& scope, Gtk::Widget& widget);

std::string colourText(Argb colour);  // "#rrggbb"
// A label drawn in `colour`, `weight` and `pixels` (0: the inherited size).
void styleLabel(Gtk::Label& label, Argb colour, int weight, double pixels);
std::string colourCss(Argb colour);  // "rgba(r,g,b,a)"

Gtk::Widget* forecastNoteBox(const std::string& text, const std::string& key, bool caution,
                             const ForecastTheme& theme);

// A collapsible section keyed `key`; its open state lives in `memory` under `storageKey`.
Gtk::Widget* guardedExpansionSection(const std::string& key, const std::string& storageKey,
                                     const std::string& title, const std::string& subtitle,
                                     const std::string& icon, Gtk::Widget& body,
                                     ForecastViewMemory& memory);

// A rounded titled frame "forecast-panel:<key>" around `content`.
Gtk::Widget* buildForecastPanel(const std::string& key, const std::string& title,
                                const std::string& icon, Gtk::Widget& content,
                                const ForecastTheme& theme, double titleSize,
                                std::optional<Argb> accent = std::nullopt);

}  // namespace forecast::ui
