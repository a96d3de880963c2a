#pragma once
// The shared pieces of every forecast panel: the theme's colours as the panels' logic reads
// them, the text scale, the information and warning note, the collapsible section whose open
// state the card remembers, and the titled panel frame.

#include <map>
#include <optional>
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

// A wrapped text drawn from one layout, for the panels' titles and notes: a page holds a hundred
// of them, and a label shapes its text anew at every step of a layout. What a text measures at
// a width is remembered across redraws. Assistive tools read it as a label of its text.
class ForecastText : public Gtk::Widget {
 public:
  // `pixels` 0: the inherited size; `maxChars` 0: as wide as the text.
  ForecastText(std::string text, Argb colour, int weight, double pixels, int maxChars = 0);
  const std::string& text() const { return text_; }

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void get_preferred_width_for_height_vfunc(int height, int& minimum, int& natural) const override;
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void on_style_updated() override;

 private:
  Glib::RefPtr<Pango::Layout> layout() const;
  // The text's height at `width` (-1: unwrapped) and its width there.
  std::pair<int, int> measure(int width) const;

  std::string text_;
  Argb colour_;
  int weight_;
  double pixels_;
  int maxChars_;
  mutable Glib::RefPtr<Pango::Layout> layout_;
  mutable std::string fontKey_;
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

// A collapsible section keyed `key`; its open state lives in `memory` under `storageKey`. Its
// leading icon ("<key>:icon") is drawn in `iconColour` when given, else in the text's colour.
Gtk::Widget* guardedExpansionSection(const std::string& key, const std::string& storageKey,
                                     const std::string& title, const std::string& subtitle,
                                     const std::string& icon, Gtk::Widget& body,
                                     ForecastViewMemory& memory,
                                     std::optional<Argb> iconColour = std::nullopt);

// A rounded titled frame "forecast-panel:<key>" around `content`.
Gtk::Widget* buildForecastPanel(const std::string& key, const std::string& title,
                                const std::string& icon, Gtk::Widget& content,
                                const ForecastTheme& theme, double titleSize,
                                std::optional<Argb> accent = std::nullopt);

}  // namespace forecast::ui
