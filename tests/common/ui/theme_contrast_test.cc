// The themes' colours as the style sheet names them: every text role against the roles it is
// drawn on meets WCAG AA for normal text (4.5:1), in both themes.

// A GCC 12 false positive inside <regex> under the sanitizers: -Wmaybe-uninitialized on the
// automaton's temporary states.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "common/ui/shell/app_style.h"

namespace {

std::map<std::string, std::string> namedColours(const std::string& sheet) {
  std::map<std::string, std::string> colours;
  const std::regex line(R"(@define-color vantyr_(\w+) (#[0-9a-fA-F]{6});)");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), line);
       it != std::sregex_iterator(); ++it)
    colours[(*it)[1]] = (*it)[2];
  return colours;
}

// WCAG 2 relative luminance of "#rrggbb".
double luminance(const std::string& hex) {
  auto channel = [&](int at) {
    const double c = std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

double contrast(const std::string& a, const std::string& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ThemeContrast, EveryTextRoleMeetsAaOnItsBackgrounds) {
  struct Pair {
    const char* text;
    const char* background;
  };
  const Pair pairs[] = {
      {"text", "background"},
      {"text", "surface"},
      {"text", "surface_raised"},
      {"text", "entry_background"},
      {"text", "selection"},
      {"text_muted", "background"},
      {"text_muted", "surface"},
      {"text_muted", "surface_raised"},
      {"on_primary", "primary"},
      {"primary", "background"},
      {"primary", "surface"},
      {"error", "background"},
      {"error", "surface"},
      {"on_snackbar", "snackbar"},
      {"snackbar_action", "snackbar"},
  };
  for (const bool dark : {false, true}) {
    const auto colours = namedColours(common::ui::appStyleSheet(dark, 1.0));
    for (const auto& pair : pairs) {
      SCOPED_TRACE(std::string(dark ? "dark: " : "light: ") + pair.text + " on " + pair.background);
      ASSERT_TRUE(colours.contains(pair.text) && colours.contains(pair.background));
      EXPECT_GE(contrast(colours.at(pair.text), colours.at(pair.background)), 4.5)
          << colours.at(pair.text) << " on " << colours.at(pair.background);
    }
  }
}

}  // namespace
