// A member changes a chart colour with the application's colour picker, in English and in
// Malay: Settings, Colour preferences, the Up colour, six hex digits typed, the opacity moved
// with the keyboard, Save, and the screen offers to reset the changed colour.

#include <string>

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

class ColourPickerWalk : public HubWalk {};

TEST_F(ColourPickerWalk, ATypedHexColourWithLessOpacityIsSavedInTwoLanguages) {
  if (!signInToHub()) return;
  struct Case {
    const char* language;  // the entry in the language shown before the choice, or none
    const char* title;     // the colour preferences row of the hub
    const char* token;     // the Up row
    const char* dialog;    // the picker's title
    const char* hex;       // the hex entry
    const char* save;
    const char* reset;  // shows once a colour of the group is changed
    const char* typed;  // the hex typed, as the selected line then writes it
    const char* picture;
  };
  const Case cases[] = {
      {nullptr, "Colour preferences", "▲ Up", "Drawing colour", "Custom hex colour", "Save",
       "Reset", "AB12CD", "colour_picker_walk_en.png"},
      {"Bahasa Malaysia", "Pilihan warna", "▲ Naik", "Warna lukisan", "Warna heks tersuai",
       "Simpan", "Set semula", "12AB34", "colour_picker_walk_ms.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    if (c.language) {
      auto language = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Language:", 3s);
      ASSERT_TRUE(language) << user().describeShowing();
      user().click(language);
      auto choice = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, c.language, 3s);
      ASSERT_TRUE(choice) << user().describeShowing();
      user().activate(choice);
    }
    auto colours = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, c.title, 3s);
    ASSERT_TRUE(colours) << user().describeShowing();
    user().click(colours);
    auto up = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, c.token, 3s);
    ASSERT_TRUE(up) << user().describeShowing();
    // The three presets name their samples first; the token's own row comes after them.
    user().settle(300ms);
    Element row;
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == c.token)
        row = std::move(element);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, c.dialog, 5s)) << user().describeShowing();
    auto hex = user().waitFor(ATSPI_ROLE_TEXT, c.hex, 3s);
    ASSERT_TRUE(hex) << user().describeShowing();
    user().click(hex);
    user().press("ctrl+a");
    user().type("#" + std::string(c.typed));
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "#" + std::string(c.typed), 3s))
        << user().describeShowing();
    // Half the opacity: fifty steps of a hundredth down from full.
    auto opacity = user().waitForContaining(ATSPI_ROLE_SLIDER, "", 3s);
    ASSERT_TRUE(opacity) << user().describeShowing();
    user().click(opacity);
    user().press("End");
    for (int i = 0; i < 50; ++i) user().press("Left");
    ASSERT_TRUE(
        user().waitForContaining(ATSPI_ROLE_LABEL, "#" + std::string(c.typed) + " · 50%", 3s))
        << user().describeShowing();
    EXPECT_TRUE(user().screenshot(screenshotPath(c.picture)));
    user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, c.save, 3s));
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, c.reset, 3s)) << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, c.dialog)) << "the picker stays open";
    seePage(std::string("applied_") + c.picture, ATSPI_ROLE_LABEL, c.title);
    user().press("Escape");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, c.title, 3s))
        << user().describeShowing();
  }
}

}  // namespace
}  // namespace e2e
