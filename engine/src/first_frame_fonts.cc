#include "first_frame_fonts.h"

#include <glib/gstdio.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace engine {
namespace {

// A font asked for in a widget's own context, and one asked for, as found, in a new context of
// the font map with the found font's own options: the one the text library measures a found
// font's metrics in. A metrics line names those options, as the four numbers the match reads.
constexpr char kWidgetKind[] = "widget";
constexpr char kMetricsKind[] = "metrics";
// More than any first page holds; a longer file is not ours.
constexpr size_t kMostFonts = 64;

std::string keptFile() {
  g_autofree gchar* file =
      g_build_filename(g_get_user_cache_dir(), "vantyr", "first-frame-fonts", nullptr);
  return file;
}

// What this start read, so that an unchanged list is not written again.
std::string& keptAtStart() {
  static auto* text = new std::string;  // read on the main thread only; never destroyed
  return *text;
}

std::string describe(const PangoFontDescription* font) {
  g_autofree gchar* text = pango_font_description_to_string(font);
  return text;
}

std::string styleFont(GtkWidget* widget) {
  PangoFontDescription* font = nullptr;
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT, &font,
                        nullptr);
  if (!font) return {};
  auto text = describe(font);
  pango_font_description_free(font);
  return text;
}

struct ShownFonts {
  std::set<std::string> fonts;
  bool entry = false;
};

void collectShown(GtkWidget* widget, gpointer data) {
  if (!gtk_widget_get_mapped(widget)) return;
  auto* shown = static_cast<ShownFonts*>(data);
  if (GTK_IS_LABEL(widget) || GTK_IS_ENTRY(widget) || GTK_IS_TEXT_VIEW(widget) ||
      GTK_IS_CELL_VIEW(widget)) {
    if (auto font = styleFont(widget); !font.empty()) shown->fonts.insert(std::move(font));
    shown->entry = shown->entry || GTK_IS_ENTRY(widget);
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), collectShown, data);
}

// The options a found font was made with: antialias, subpixel order, hint style and metrics.
std::string optionsOf(PangoFont* font) {
  if (!PANGO_IS_CAIRO_FONT(font)) return {};
  cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
  if (!scaled) return {};
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_get_font_options(scaled, options);
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %d %d", cairo_font_options_get_antialias(options),
                cairo_font_options_get_subpixel_order(options),
                cairo_font_options_get_hint_style(options),
                cairo_font_options_get_hint_metrics(options));
  cairo_font_options_destroy(options);
  return text;
}

// A new context of the font map in `language` with the options `text` names; null when it
// names none.
PangoContext* metricsContext(PangoFontMap* map, PangoLanguage* language, const std::string& text) {
  int antialias = 0, subpixel = 0, hintStyle = 0, hintMetrics = 0;
  if (std::sscanf(text.c_str(), "%d %d %d %d", &antialias, &subpixel, &hintStyle, &hintMetrics) !=
      4)
    return nullptr;
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, static_cast<cairo_antialias_t>(antialias));
  cairo_font_options_set_subpixel_order(options, static_cast<cairo_subpixel_order_t>(subpixel));
  cairo_font_options_set_hint_style(options, static_cast<cairo_hint_style_t>(hintStyle));
  cairo_font_options_set_hint_metrics(options, static_cast<cairo_hint_metrics_t>(hintMetrics));
  PangoContext* context = pango_font_map_create_context(map);
  pango_context_set_language(context, language);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  return context;
}

}  // namespace

void matchKeptFirstFrameFonts(GtkWidget* window) {
  static bool matched = false;
  if (std::exchange(matched, true)) return;
  g_autofree gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(keptFile().c_str(), &contents, &length, nullptr)) return;
  keptAtStart().assign(contents, length);

  PangoContext* own = gtk_widget_get_pango_context(window);
  PangoFontMap* map = pango_context_get_font_map(own);
  PangoLanguage* language = pango_context_get_language(own);
  std::map<std::string, PangoContext*> measuring;  // by the options a metrics line names
  std::istringstream lines(keptAtStart());
  size_t count = 0;
  for (std::string line; count < kMostFonts && std::getline(lines, line); ++count) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const auto kind = line.substr(0, tab);
    auto rest = line.substr(tab + 1);
    PangoContext* context = nullptr;
    if (kind == kWidgetKind) {
      context = own;
    } else if (kind == kMetricsKind) {
      const auto second = rest.find('\t');
      if (second == std::string::npos) continue;
      const auto options = rest.substr(0, second);
      rest.erase(0, second + 1);
      auto& made = measuring[options];
      if (!made) made = metricsContext(map, language, options);
      context = made;
    }
    if (!context) continue;
    PangoFontDescription* font = pango_font_description_from_string(rest.c_str());
    // Loading a font set starts its match and returns; the font map keeps the set.
    if (PangoFontset* set = pango_font_map_load_fontset(map, context, font, language))
      g_object_unref(set);
    pango_font_description_free(font);
  }
  for (auto& [options, context] : measuring) {
    if (context) g_object_unref(context);
  }
}

void keepFirstFrameFonts(GtkWidget* window) {
  ShownFonts shown;
  gtk_container_forall(GTK_CONTAINER(window), collectShown, &shown);
  // A new entry measures its text before it has a parent, in the font a parentless widget has:
  // the window's own.
  if (shown.entry) {
    if (auto font = styleFont(window); !font.empty()) shown.fonts.insert(std::move(font));
  }
  if (shown.fonts.empty()) return;

  PangoContext* context = gtk_widget_get_pango_context(window);
  PangoFontMap* map = pango_context_get_font_map(context);
  std::set<std::string> found;
  for (const auto& text : shown.fonts) {
    PangoFontDescription* asked = pango_font_description_from_string(text.c_str());
    if (PangoFont* font = pango_font_map_load_font(map, context, asked)) {
      PangoFontDescription* asFound = pango_font_describe_with_absolute_size(font);
      if (auto options = optionsOf(font); !options.empty())
        found.insert(options + '\t' + describe(asFound));
      pango_font_description_free(asFound);
      g_object_unref(font);
    }
    pango_font_description_free(asked);
  }

  std::string kept;
  size_t count = 0;
  const auto add = [&](const char* kind, const std::set<std::string>& fonts) {
    for (const auto& font : fonts) {
      if (count++ == kMostFonts) return;
      kept += std::string(kind) + '\t' + font + '\n';
    }
  };
  add(kWidgetKind, shown.fonts);
  add(kMetricsKind, found);
  if (kept == keptAtStart()) return;
  const auto file = keptFile();
  g_autofree gchar* folder = g_path_get_dirname(file.c_str());
  if (g_mkdir_with_parents(folder, 0700) != 0) return;
  // Only a cache: a start that cannot write it starts as it would without.
  if (g_file_set_contents(file.c_str(), kept.c_str(), static_cast<gssize>(kept.size()), nullptr))
    keptAtStart() = kept;
}

}  // namespace engine
