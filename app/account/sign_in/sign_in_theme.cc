/*
 * Turns a sign-in design and the application's colours into the page's final theme.
 * deriveSignInTheme settles the brightness, picks a base scheme (the application's, or one from
 * generatedScheme when the design forces the other brightness), lays the design's colours over it,
 * and last works out the button and title from the settled primary.
 */
#include "account/sign_in/sign_in_theme.h"

#include <algorithm>

namespace account {
namespace {

DesignColour mix(DesignColour a, DesignColour b, double t) {
  auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t + 0.5, 0.0, 255.0));
  };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

constexpr DesignColour kWhite{255, 255, 255};
constexpr DesignColour kBlack{0, 0, 0};

}  // namespace

AppThemeColours generatedScheme(DesignColour seed, bool dark) {
  AppThemeColours out;
  out.dark = dark;
  const DesignColour base = dark ? DesignColour{0x12, 0x14, 0x16} : DesignColour{0xF7, 0xF8, 0xF9};
  out.pageBackground = mix(base, seed, dark ? 0.06 : 0.04);
  out.surface = dark ? mix(DesignColour{0x1B, 0x1F, 0x22}, seed, 0.08) : kWhite;
  out.card = dark ? mix(DesignColour{0x24, 0x2A, 0x2E}, seed, 0.08) : kWhite;
  out.text = dark ? DesignColour{0xE6, 0xE8, 0xEA} : DesignColour{0x1F, 0x23, 0x26};
  out.outline = mix(out.surface, out.text, 0.35);
  // The seed as primary, lightened on dark and darkened on light until it stands out (3:1).
  out.primary = seed;
  // Each step mixes from the seed, not from the last result, so step 10 is pure white or black. A
  // white seed on a light scheme stops at step 5: grey 128 on white is about 3.9:1.
  for (int step = 1; step <= 10 && contrastRatio(out.primary, out.surface) < 3.0; ++step)
    out.primary = mix(seed, dark ? kWhite : kBlack, step / 10.0);
  out.onPrimary = readableOnColour(out.primary);
  return out;
}

SignInTheme deriveSignInTheme(const SignInDesign& design, const AppThemeColours& app) {
  SignInTheme theme;
  const auto& c = [&design](ColourRole role) -> const std::optional<DesignColour>& {
    return design.colour(role);
  };
  std::optional<bool> forcedDark;
  if (design.mode == "light") forcedDark = false;
  if (design.mode == "dark") forcedDark = true;
  theme.dark = forcedDark.value_or(app.dark);
  AppThemeColours scheme = app;
  // Forcing the brightness the application already has keeps its own scheme, and forced stays
  // false.
  if (forcedDark && *forcedDark != app.dark) {
    scheme = generatedScheme(c(ColourRole::Primary).value_or(app.primary), *forcedDark);
    theme.forced = true;
  }
  theme.primary = scheme.primary;
  theme.onPrimary = scheme.onPrimary;
  theme.secondary = scheme.primary;
  theme.onSecondary = scheme.onPrimary;
  theme.surface = scheme.surface;
  theme.onSurface = scheme.text;
  theme.outline = scheme.outline;
  if (const auto& primary = c(ColourRole::Primary)) {
    theme.primary = *primary;
    theme.onPrimary = readableOnColour(*primary);
  }
  if (const auto& accent = c(ColourRole::Accent)) {
    theme.secondary = *accent;
    theme.onSecondary = readableOnColour(*accent);
  }
  if (const auto& card = c(ColourRole::Card)) theme.surface = *card;
  // The fallback tests whether a brightness was forced, not which one, so "light" counts too. It
  // reads theme.surface, so the card colour must be applied before this.
  if (const auto& background = c(ColourRole::Background))
    theme.pageBackground = *background;
  else
    theme.pageBackground = forcedDark ? theme.surface : app.pageBackground;
  theme.card = c(ColourRole::Card).value_or(scheme.card);
  if (const auto& text = c(ColourRole::Text))
    theme.text = *text;
  else if (theme.forced)
    theme.text = scheme.text;
  theme.link = c(ColourRole::Link);
  theme.radius = design.radius;
  theme.fieldRadius = std::min(design.radius, 16.0);
  if (design.buttonStyle == "outline") {
    theme.submit = {std::nullopt, 1.0, theme.primary, theme.primary};
  } else if (design.buttonStyle == "tonal") {
    theme.submit = {theme.primary, 0.16, theme.primary, std::nullopt};
  } else {
    theme.submit = {theme.primary, 1.0, theme.onPrimary, std::nullopt};
  }
  theme.title = c(ColourRole::Heading).value_or(theme.primary);
  return theme;
}

}  // namespace account
