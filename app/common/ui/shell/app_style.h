#pragma once
// The look of the application's screen tree: the light or the dark theme (both derived from the
// cyan swatch) and the one linear text scale, as one style sheet on the screen. Widgets under
// the class "vantyr-root" follow it; screens size their texts in em so the scale reaches them.

#include <memory>
#include <string>
#include <string_view>

#include <gtkmm.h>

#include "common/states/theme_mode_state.h"
#include "common/ui/colours/system_colour_scheme.h"

namespace common::ui {

inline constexpr double kBaseTextPixels = 14.0;
// The classes of the analytics cards' dense look on a narrow and on a wide screen.
inline constexpr const char* kCompactNarrowClass = "vantyr-compact-narrow";
inline constexpr const char* kCompactWideClass = "vantyr-compact-wide";

// The colour roles of the light or the dark theme as "#rrggbb", for a page that derives a
// theme of its own from them (the sign-in design's).
struct ThemeColourRoles {
  std::string_view background, surface, surfaceRaised, text, outline, primary, onPrimary;
};
ThemeColourRoles themeColourRoles(bool dark);

// The style sheet for a brightness and a text scale (1.0: 14 px text).
std::string appStyleSheet(bool dark, double textScale);

// The brightness GTK's own controls draw, as AppStyle::apply last set it; widgets with a fill of
// their own follow it through the toolkit setting's change signal.
bool toolkitDrawsDark();

class AppStyle {
 public:
  AppStyle();
  ~AppStyle();
  AppStyle(const AppStyle&) = delete;
  AppStyle& operator=(const AppStyle&) = delete;

  // Also tells GTK's own controls which brightness to draw.
  void apply(ThemeMode mode, double textScale);
  bool dark() const { return dark_; }
  // Called when the desktop's colour scheme changes (what "System Theme" follows).
  [[nodiscard]] Subscription observeSystemScheme(std::function<void()> listener) {
    return system_->observe(std::move(listener));
  }
  double textScale() const { return textScale_; }

  // The system's own text scaling: the size it gives a 14 px text, divided by 14.
  static double systemTextScale();

 private:
  Glib::RefPtr<Gtk::CssProvider> provider_;
  // The toolkit's setting as found, put back on the way out.
  bool systemPrefersDark_ = false;
  std::unique_ptr<SystemColourScheme> system_;
  bool dark_ = true;
  double textScale_ = 0;
  // Also: the provider stands on the screen.
  bool applied_ = false;
};

}  // namespace common::ui
