/*
 * Converts packed ARGB colours, alpha in the top byte and blue in the lowest, to and from the
 * forms that CSS, Pango, Gdk and Cairo take, and puts them on widgets. Style rules reach a widget
 * through a provider of its own, which is reloaded in place, or through one cached by its CSS text
 * and shared. The square paints itself with Cairo and asks for a redraw when its fill changes.
 */
#include "common/ui/colours/widget_colours.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace common::ui {
namespace {

constexpr char kCssKey[] = "vantyr-widget-css";

// One 8-bit channel scaled to 0..1: for 0xFF336699 a shift of 16 picks 0x33, 51 / 255 = 0.2.
double channel(Argb color, int shift) { return ((color >> shift) & 0xFF) / 255.0; }

void roundedRectangle(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w,
                      double h, double r) {
  // A radius above half the shorter side would make the corners overlap.
  r = std::min({r, w / 2, h / 2});
  constexpr double kQuarter = std::numbers::pi / 2;
  cr->begin_new_sub_path();
  // Cairo joins each arc to the previous one with a straight line, so these four corners,
  // clockwise from the top right, draw the sides too.
  cr->arc(x + w - r, y + r, r, -kQuarter, 0);
  cr->arc(x + w - r, y + h - r, r, 0, kQuarter);
  cr->arc(x + r, y + h - r, r, kQuarter, 2 * kQuarter);
  cr->arc(x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
  cr->close_path();
}

}  // namespace

std::string cssColour(Argb color, double opacity) {
  return fmt::format("rgba({},{},{},{:.3f})", (color >> 16) & 0xFF, (color >> 8) & 0xFF,
                     color & 0xFF, channel(color, 24) * opacity);
}

std::string markupColour(Argb color) { return fmt::format("#{:06x}", color & 0xFFFFFF); }

Gdk::RGBA rgbaOf(Argb color) {
  Gdk::RGBA rgba;
  rgba.set_rgba(channel(color, 16), channel(color, 8), channel(color, 0), channel(color, 24));
  return rgba;
}

Argb argbOf(const Gdk::RGBA& rgba) {
  auto byte = [](double v) {
    // Clamping keeps a channel from spilling into its neighbour, and rounding instead of
    // truncating lets a byte survive the trip through rgbaOf.
    return static_cast<Argb>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  return byte(rgba.get_alpha()) << 24 | byte(rgba.get_red()) << 16 | byte(rgba.get_green()) << 8 |
         byte(rgba.get_blue());
}

void setWidgetCss(Gtk::Widget& widget, const std::string& css) {
  auto* provider =
      static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(widget.gobj()), kCssKey));
  if (!provider) {
    provider = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget.gobj()),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    // The widget's data takes over the creation reference and releases it when the widget is
    // finalized.
    g_object_set_data_full(G_OBJECT(widget.gobj()), kCssKey, provider, g_object_unref);
  }
  // Loading replaces whatever the provider held, so it is added to the style context only once.
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
}

void shareWidgetCss(Gtk::Widget& widget, const std::string& css) {
  // Main thread only, as every widget; the providers live for the run.
  static std::unordered_map<std::string, GtkCssProvider*> shared;
  constexpr std::size_t kMostShared = 512;
  auto found = shared.find(css);
  if (found == shared.end()) {
    // The cap bounds the cache: once 512 texts are held, a new text gets a per-widget provider,
    // while cached texts are still shared.
    if (shared.size() >= kMostShared) return setWidgetCss(widget, css);
    auto* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    found = shared.emplace(css, provider).first;
  }
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget.gobj()),
                                 GTK_STYLE_PROVIDER(found->second),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
}

ColourSquare::ColourSquare(int size, double radius, Argb fill, std::optional<Argb> border)
    : radius_(radius), fill_(fill), border_(border) {
  set_size_request(size, size);
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_CENTER);
}

void ColourSquare::setFill(Argb fill) {
  if (fill == fill_) return;
  fill_ = fill;
  queue_draw();
}

bool ColourSquare::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const double w = get_allocated_width(), h = get_allocated_height();
  const double side = std::min(w, h);
  const double x = (w - side) / 2, y = (h - side) / 2;
  // The half-pixel inset keeps the 1-pixel frame inside the square: at 12 by 12 the path runs from
  // 0.5 to 11.5 and the stroke covers 0 to 12.
  roundedRectangle(cr, x + 0.5, y + 0.5, side - 1, side - 1, radius_);
  cr->set_source_rgba(channel(fill_, 16), channel(fill_, 8), channel(fill_, 0), channel(fill_, 24));
  // The path is kept for the frame's stroke; without a border it is cleared below.
  cr->fill_preserve();
  if (border_) {
    cr->set_source_rgba(channel(*border_, 16), channel(*border_, 8), channel(*border_, 0),
                        channel(*border_, 24));
    cr->set_line_width(1);
    cr->stroke();
  } else {
    cr->begin_new_path();
  }
  return true;
}

Argb namedColourOf(Gtk::Widget& widget, const char* name, Argb fallback) {
  Gdk::RGBA rgba;
  return widget.get_style_context()->lookup_color(name, rgba) ? argbOf(rgba) : fallback;
}

}  // namespace common::ui
