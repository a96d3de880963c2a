#pragma once
// ARGB colours on widgets: CSS and markup forms, a widget's own style rules, and the rounded
// colour square of swatches and samples.

#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"

namespace common::ui {

// "rgba(r,g,b,a)" with the colour's alpha times `opacity`; never follows a decimal comma.
std::string cssColour(Argb color, double opacity = 1.0);
// "#rrggbb" for Pango markup.
std::string markupColour(Argb color);
Gdk::RGBA rgbaOf(Argb color);
Argb argbOf(const Gdk::RGBA& rgba);

// The theme's colour of that name on the widget's style ("vantyr_outline"), else `fallback`.
Argb namedColourOf(Gtk::Widget& widget, const char* name, Argb fallback);

// Rules for this widget alone (not its children), replacing the ones it had: "* { ... }".
void setWidgetCss(Gtk::Widget& widget, const std::string& css);
// The same rules for a widget that keeps them for life (a chip's pill, an icon's colour): one
// parsed provider per distinct text, shared by every widget that asks for it, so a list of
// hundreds of chips parses a handful. Past a few hundred texts each widget gets its own again.
void shareWidgetCss(Gtk::Widget& widget, const std::string& css);

// A square of `size` with rounded corners, filled with one colour, optionally framed.
class ColourSquare : public Gtk::DrawingArea {
 public:
  ColourSquare(int size, double radius, Argb fill, std::optional<Argb> border = std::nullopt);
  void setFill(Argb fill);
  Argb fill() const { return fill_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  double radius_;
  Argb fill_;
  std::optional<Argb> border_;
};

}  // namespace common::ui
