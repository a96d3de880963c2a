#pragma once
// The page theme a sign-in design derives from the application's theme: brightness, the colour
// roles, the card, the text and title colours and the look of the submit button, the links and
// the outlined buttons. Pure values; the page frame turns them into a style scope.

#include <optional>
#include <string>

#include "account/sign_in/sign_in_design.h"

namespace account {

// The roles of the application's theme a page takes.
struct AppThemeColours {
  bool dark = true;
  DesignColour primary, onPrimary, surface, pageBackground, card, text, outline;
};

// A scheme for one brightness grown from a seed colour (a design that forces the other
// brightness than the application's).
AppThemeColours generatedScheme(DesignColour seed, bool dark);

struct ButtonLook {
  std::optional<DesignColour> background;  // none: transparent
  double backgroundAlpha = 1.0;
  DesignColour foreground;
  std::optional<DesignColour> border;  // 1 px solid; none: no border
};

struct SignInTheme {
  bool dark = true;
  DesignColour primary, onPrimary, secondary, onSecondary, surface, onSurface;
  DesignColour pageBackground, card, outline;
  // The body text: the design's, else the scheme's when the brightness was forced, else the
  // application's own (none).
  std::optional<DesignColour> text;
  std::optional<DesignColour> link;
  DesignColour title;
  double radius = 12.0;
  double fieldRadius = 12.0;  // at most 16
  ButtonLook submit;
  bool forced = false;  // the page's brightness is not the application's
};

SignInTheme deriveSignInTheme(const SignInDesign& design, const AppThemeColours& app);

}  // namespace account
