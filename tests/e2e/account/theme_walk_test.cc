// "System Theme" as a member meets it: the program follows the desktop's colour scheme from the
// settings portal on the session bus, at start and when the desktop changes it, and a theme of
// the member's own choice no longer follows; with no portal the toolkit's setting stands.

#include "e2e/walk.h"
#include "support/desktop/fake_settings_portal.h"

namespace e2e {
namespace {

using support::FakeSettingsPortal;

class ThemeWalk : public Walk {
 protected:
  // Until the window shows the light (or the dark) theme; false after `limit`.
  bool waitForTheme(bool light, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      const auto brightness = user().windowBrightness();
      if (brightness && (light ? *brightness > 0.6 : *brightness < 0.35)) return true;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  std::string brightness() {
    return "brightness " + std::to_string(user().windowBrightness().value_or(-1));
  }

  void chooseTheme(const char* entryName) {
    auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Themes", 3s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    auto entry = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, entryName, 3s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().activate(entry);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_MENU_ITEM, entryName, 3s));
  }
};

TEST_F(ThemeWalk, SystemThemeFollowsTheDesktopPortal) {
  auto portal = FakeSettingsPortal::start(desktop_->busAddress(), 2);
  ASSERT_TRUE(portal);
  run_->storePreference("theme_mode", "system");
  if (!start()) return;
  // The sign-in page in the light theme, as the desktop asks at start.
  seePage("sign_in_light.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  EXPECT_TRUE(waitForTheme(true)) << brightness();
  EXPECT_GT(portal->reads(), 0);

  portal->setColourScheme(1);
  EXPECT_TRUE(waitForTheme(false)) << "the desktop's change is not followed; " << brightness();
  seePage("sign_in_system_dark.png", ATSPI_ROLE_PUSH_BUTTON, "Login");

  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings");
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Themes: System Theme", 5s))
      << user().describeShowing();
  portal->setColourScheme(2);
  EXPECT_TRUE(waitForTheme(true)) << brightness();
  seePage("hub_system_light.png", ATSPI_ROLE_LABEL, "Settings");

  // A theme of the member's own: the desktop's changes no longer reach it.
  chooseTheme("Dark Theme");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(waitForTheme(false)) << brightness();
  portal->setColourScheme(2);
  user().settle(500ms);
  EXPECT_TRUE(waitForTheme(false, 1s)) << "a chosen theme followed the desktop; " << brightness();

  // "No preference" leaves it to the toolkit's setting, which is light here.
  chooseTheme("System Theme");
  if (HasFatalFailure()) return;
  portal->setColourScheme(1);
  EXPECT_TRUE(waitForTheme(false)) << brightness();
  portal->setColourScheme(0);
  EXPECT_TRUE(waitForTheme(true)) << brightness();
}

TEST_F(ThemeWalk, WithoutAPortalSystemThemeIsTheToolkitSetting) {
  run_->storePreference("theme_mode", "system");
  if (!start()) return;
  seePage("sign_in_no_portal.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  EXPECT_TRUE(waitForTheme(true)) << brightness();
}

}  // namespace
}  // namespace e2e
