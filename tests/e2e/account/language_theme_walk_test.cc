// The main screens in every language and both themes, kept cheap: one start per theme, the
// languages changed as a member changes them (the sign-in page's menu, then the hub's Language
// row). On every page the texts are in the chosen language, none is cut, the theme shows, and a
// picture is saved.

#include <set>
#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

// One language as the screens say it.
struct Language {
  const char* tag;
  const char* pageMenuItem;  // the sign-in page's language menu
  const char* login;
  const char* settings;     // home's entry and the hub's title
  const char* languageRow;  // the hub's row, before its value
  const char* nextEntry;    // the hub's menu entry for the next language, in this one
};

// In the order the hub walks them: each entry leads to the next row.
const Language kLanguages[] = {
    {"en", "EN", "Login", "Settings", "Language", "Bahasa Malaysia"},
    {"ms", "BM", "Log Masuk", "Tetapan", "Bahasa", "Bahasa Cina Ringkas"},
    {"zh", "简", "登录", "设置", "语言", "繁体中文"},
    {"zh_Hant", "繁", "登入", "設定", "語言", "英文"},
};

// English texts of the walked pages that a page in another language must not show.
const std::set<std::string> kEnglishTexts = {"Login",    "Remember Me", "Settings",  "Language",
                                             "Logout",   "Back",        "Search",    "Themes",
                                             "Register", "Reset",       "Contact Us"};

class LanguageThemeWalk : public Walk {
 protected:
  // The page checks of every step: the landmark and its picture (seePage), the language, the
  // theme and whole texts.
  void seeIn(const Language& language, bool light, const std::string& page, AtspiRole role,
             const std::string& landmark) {
    const std::string picture =
        std::string(light ? "light_" : "dark_") + page + "_" + language.tag + ".png";
    SCOPED_TRACE(picture);
    seePage(picture, role, landmark);
    if (std::string(language.tag) != "en") {
      for (auto& element : user().showing())
        if (kEnglishTexts.contains(element.name()))
          ADD_FAILURE() << "left in English: " << element.describe();
    }
    for (const auto& cut : user().cutTexts()) ADD_FAILURE() << "cut: " << cut;
    const auto brightness = user().windowBrightness();
    ASSERT_TRUE(brightness);
    if (light) {
      EXPECT_GT(*brightness, 0.6) << "not the light theme";
    } else {
      EXPECT_LT(*brightness, 0.35) << "not the dark theme";
    }
  }
};

TEST_F(LanguageThemeWalk, MainScreensInEveryLanguageAndBothThemes) {
  for (const bool light : {false, true}) {
    SCOPED_TRACE(light ? "light" : "dark");
    run_->storePreference("theme_mode", light ? "light" : "dark");
    if (!start()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Login", 15s)) << user().describeShowing();
    // The sign-in page, from the page's own menu; English last, for the sign-in.
    for (const int i : {1, 2, 3, 0}) {
      const auto& language = kLanguages[i];
      auto menu = user().waitFor(ATSPI_ROLE_COMBO_BOX, "");
      ASSERT_TRUE(menu) << user().describeShowing();
      ASSERT_TRUE(user().click(menu));
      auto item = user().waitFor(ATSPI_ROLE_MENU_ITEM, language.pageMenuItem, 5s);
      ASSERT_TRUE(item) << user().describeShowing();
      ASSERT_TRUE(user().click(item));
      seeIn(language, light, "sign_in", ATSPI_ROLE_PUSH_BUTTON, language.login);
    }
    ASSERT_TRUE(user().click(user().find(ATSPI_ROLE_TEXT, "")));
    signInWithKeyboard();
    if (HasFatalFailure()) return;
    seeIn(kLanguages[0], light, "home", ATSPI_ROLE_PUSH_BUTTON, "Settings");
    // Home and the hub in each language, the next one chosen on the hub.
    for (int i = 0; i < 4; ++i) {
      const auto& shown = kLanguages[i];
      const auto& next = kLanguages[(i + 1) % 4];
      auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, shown.settings, 5s);
      ASSERT_TRUE(settings) << user().describeShowing();
      user().click(settings);
      auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                          std::string(shown.languageRow) + ":", 5s);
      ASSERT_TRUE(row) << user().describeShowing();
      user().click(row);
      auto entry = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, shown.nextEntry, 3s);
      ASSERT_TRUE(entry) << user().describeShowing();
      user().activate(entry);
      ASSERT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_MENU_ITEM, shown.nextEntry, 3s));
      seeIn(next, light, "hub", ATSPI_ROLE_LABEL, next.settings);
      user().press("Escape");
      seeIn(next, light, "home", ATSPI_ROLE_PUSH_BUTTON, next.settings);
    }
    run_->close();
  }
}

}  // namespace
}  // namespace e2e
