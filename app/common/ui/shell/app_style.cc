#include "common/ui/shell/app_style.h"

#include <fmt/format.h>

#include <string_view>

namespace common::ui {
namespace {

struct Palette {
  const char* background;
  const char* surface;
  const char* surfaceRaised;
  const char* text;
  const char* textMuted;
  const char* outline;
  const char* primary;
  const char* onPrimary;
  const char* entryBackground;
  const char* selection;
  const char* error;
  const char* snackbar;
  const char* onSnackbar;
  const char* snackbarAction;
  const char* scrim;
  const char* divider;
};

// Dark keeps the colours derived from the cyan primary; light replaces the roles with neutral
// greys, white and a teal accent. Every text role meets WCAG AA (4.5:1) on the roles it is drawn
// on; tests/common/ui/theme_contrast_test.cc holds the pairs.
constexpr Palette kDark{"#121416", "#1b1f22", "#242a2e",         "#e2e6e8", "#9aa4a9", "#3c4449",
                        "#00bcd4", "#00363d", "#1f2427",         "#006874", "#ff8a80", "#2f3538",
                        "#f1f3f4", "#4dd0e1", "rgba(0,0,0,0.6)", "#2a3034"};
constexpr Palette kLight{"#f5f6f7", "#ffffff", "#eceff1",         "#1f2326", "#5f6b72", "#c4cbcf",
                         "#00796b", "#ffffff", "#ffffff",         "#b2dfdb", "#c62828", "#323638",
                         "#f1f3f4", "#80cbc4", "rgba(0,0,0,0.4)", "#dde2e5"};

}  // namespace

ThemeColourRoles themeColourRoles(bool dark) {
  const Palette& p = dark ? kDark : kLight;
  return {p.background, p.surface, p.surfaceRaised, p.text, p.outline, p.primary, p.onPrimary};
}

namespace {

// fmt never follows the user's decimal comma.
std::string pixels(double value) { return fmt::format("{:.2f}px", value); }

// The dense look of the analytics cards, in em of the 14 px text so the text scale reaches it:
// body text 11, titles 16 (500), headings 12 (700), buttons at least 40 x 36 with 12 (600)
// labels, entries at least 36 high with the small paddings and an accent outline in focus, and
// the small print 10 on narrow screens and 12 on wide ones. A scope inside another keeps the
// outer one's sizes.
std::string compactRules() {
  std::string rules;
  for (const char* name : {kCompactNarrowClass, kCompactWideClass}) {
    const bool narrow = std::string_view(name) == kCompactNarrowClass;
    const std::string form = std::string(".") + name;
    rules += fmt::format(
        R"css(.vantyr-root {s} {{ font-size: 0.7857em; }}
.vantyr-root {s} {s} {{ font-size: 1em; }}
.vantyr-root {s} .title {{ font-size: 1.4545em; font-weight: 500; }}
.vantyr-root {s} .heading {{ font-size: 1.0909em; font-weight: 700; }}
.vantyr-root {s} .dim-label, .vantyr-root {s} .caption {{ font-size: {small}; }}
.vantyr-root {s} button {{ min-width: 28px; min-height: 26px; padding: 4px 5px;
  font-size: 1.0909em; font-weight: 600; }}
.vantyr-root {s} entry {{ min-height: 20px; padding: 8px 4px 6px 4px; border-radius: 4px;
  border: 1px solid @vantyr_outline; }}
.vantyr-root {s} entry:disabled {{ border-color: alpha(@vantyr_text_muted, 0.5); }}
.vantyr-root {s} entry:focus {{ border: 1.5px solid @vantyr_primary; }}
)css",
        fmt::arg("s", form), fmt::arg("small", narrow ? "0.9091em" : "1.0909em"));
  }
  return rules;
}

}  // namespace

std::string appStyleSheet(bool dark, double textScale) {
  const Palette& p = dark ? kDark : kLight;
  return fmt::format(
      R"css(@define-color vantyr_background {background};
@define-color vantyr_surface {surface};
@define-color vantyr_text {text};
@define-color vantyr_text_muted {textMuted};
@define-color vantyr_primary {primary};
@define-color vantyr_error {error};
@define-color vantyr_surface_raised {surfaceRaised};
@define-color vantyr_outline {outline};
@define-color vantyr_on_primary {onPrimary};
@define-color vantyr_entry_background {entryBackground};
@define-color vantyr_selection {selection};
@define-color vantyr_snackbar {snackbar};
@define-color vantyr_on_snackbar {onSnackbar};
@define-color vantyr_snackbar_action {snackbarAction};
.vantyr-root {{ background-color: {background}; color: {text}; font-size: {font}; }}
.vantyr-root label.dim-label {{ color: {textMuted}; opacity: 1; }}
.vantyr-root .card {{ background-color: {surface}; border: 1px solid {outline};
  border-radius: 10px; padding: 12px; }}
.vantyr-root separator {{ background-color: {divider}; }}
.vantyr-root entry {{ background-color: {entryBackground}; color: {text};
  border-color: {outline}; }}
.vantyr-root selection, .vantyr-root *:selected {{ background-color: {selection}; }}
.vantyr-root button.suggested-action {{ background-image: none; background-color: {primary};
  color: {onPrimary}; border-color: {primary}; }}
.vantyr-root .error {{ color: {error}; }}
.vantyr-root button.settings-row-tap {{ padding-left: 0; padding-right: 0;
  border-left-width: 0; border-right-width: 0; }}
.vantyr-root *:focus {{ outline-color: {primary}; outline-style: solid; outline-width: 2px;
  outline-offset: -2px; }}
.vantyr-root button.suggested-action:focus {{ outline-color: {onPrimary}; }}
.vantyr-root .navigation-label {{ color: {textMuted}; font-size: 0.85em; }}
.vantyr-root .message-bar {{ background-color: {snackbar}; color: {onSnackbar};
  border-radius: 6px; padding: 6px 6px 6px 16px; margin: 16px; }}
.vantyr-root .message-bar button {{ color: {snackbarAction}; }}
.vantyr-root .modal-scrim {{ background-color: {scrim}; }}
.vantyr-root .modal-dialog {{ background-color: {surfaceRaised}; border-radius: 12px;
  padding: 24px; margin: 24px; }}
.vantyr-root .bottom-sheet {{ background-color: {surfaceRaised};
  border-radius: 12px 12px 0 0; padding: 16px 24px 24px 24px; }}
{compact})css",
      fmt::arg("background", p.background), fmt::arg("surface", p.surface),
      fmt::arg("surfaceRaised", p.surfaceRaised), fmt::arg("text", p.text),
      fmt::arg("textMuted", p.textMuted), fmt::arg("outline", p.outline),
      fmt::arg("primary", p.primary), fmt::arg("onPrimary", p.onPrimary),
      fmt::arg("entryBackground", p.entryBackground), fmt::arg("selection", p.selection),
      fmt::arg("error", p.error), fmt::arg("snackbar", p.snackbar),
      fmt::arg("onSnackbar", p.onSnackbar), fmt::arg("snackbarAction", p.snackbarAction),
      fmt::arg("scrim", p.scrim), fmt::arg("divider", p.divider),
      fmt::arg("font", pixels(kBaseTextPixels * textScale)), fmt::arg("compact", compactRules()));
}

bool toolkitDrawsDark() {
  auto settings = Gtk::Settings::get_default();
  return settings && settings->property_gtk_application_prefer_dark_theme().get_value();
}

AppStyle::AppStyle() : provider_(Gtk::CssProvider::create()) {
  systemPrefersDark_ = toolkitDrawsDark();
  system_ = std::make_unique<SystemColourScheme>(systemPrefersDark_);
}

AppStyle::~AppStyle() {
  if (applied_)
    Gtk::StyleContext::remove_provider_for_screen(Gdk::Screen::get_default(), provider_);
  // Setting the value it already has would still reload the theme, about 10 ms at every exit.
  if (auto settings = Gtk::Settings::get_default();
      settings &&
      settings->property_gtk_application_prefer_dark_theme().get_value() != systemPrefersDark_)
    settings->property_gtk_application_prefer_dark_theme() = systemPrefersDark_;
}

void AppStyle::apply(ThemeMode mode, double textScale) {
  const bool dark = mode == ThemeMode::System ? system_->prefersDark() : mode == ThemeMode::Dark;
  if (applied_ && dark == dark_ && textScale == textScale_) return;
  const bool first = !applied_;
  applied_ = true;
  dark_ = dark;
  textScale_ = textScale;
  // Every change of the setting reloads the toolkit's theme, even to the value it has.
  if (auto settings = Gtk::Settings::get_default();
      settings && settings->property_gtk_application_prefer_dark_theme().get_value() != dark)
    settings->property_gtk_application_prefer_dark_theme() = dark;
  provider_->load_from_data(appStyleSheet(dark, textScale));
  // Put on the screen once it holds the sheet: every change of the screen's providers restyles
  // every widget, so an empty one put there first cost a second restyle.
  if (first)
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), provider_,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

double AppStyle::systemTextScale() {
  auto settings = Gtk::Settings::get_default();
  if (!settings) return 1.0;
  const int dpi = settings->property_gtk_xft_dpi().get_value();  // 1024 * dots per inch
  return dpi > 0 ? dpi / 1024.0 / 96.0 : 1.0;
}

}  // namespace common::ui
