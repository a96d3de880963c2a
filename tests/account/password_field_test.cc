// The password field: hidden when made, the eye button flips it and names what it will do.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <string>

#include "account/ui/password_field.h"
#include "common/texts/app_localizations.h"
#include "support/screens/widgets.h"

namespace {

// The eye button is the entry's secondary icon, so its tooltip is read from that position.
std::string tooltip(account::ui::PasswordField& field) {
  return field.get_icon_tooltip_text(Gtk::ENTRY_ICON_SECONDARY);
}

TEST(PasswordField, StartsHiddenAndTheButtonFlipsItWithTheTextKept) {
  // Comes before any widget is made, because GTK cannot build one without a display.
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
  const auto& english = texts::localizationsFor(texts::Language::English);
  std::string submitted;
  {
    // A first field of the same name is left shown and then destroyed. The next one must still
    // start hidden, so the state may not be remembered by name.
    account::ui::PasswordField::Options options;
    options.name = "login_password_field";
    account::ui::PasswordField shown(english, options);
    shown.toggleObscured();
    ASSERT_FALSE(shown.obscured());
  }
  account::ui::PasswordField::Options options;
  options.name = "login_password_field";
  options.onSubmit = [&](const std::string& text) { submitted = text; };
  options.placeholder = "Password";
  account::ui::PasswordField field(english, options);
  EXPECT_EQ(field.get_name(), "login_password_field");
  EXPECT_EQ(field.get_accessible()->get_name(), "Password") << "named from the start";
  field.set_text(" my pw ");
  // Each row is the state before a click. The loop clicks after the third row too, so the field
  // ends up shown.
  const struct Step {
    bool obscured;
    const char* tooltip;
  } steps[] = {{true, "Show password"}, {false, "Hide password"}, {true, "Show password"}};
  for (const auto& step : steps) {
    EXPECT_EQ(field.obscured(), step.obscured) << "a new field starts hidden";
    EXPECT_EQ(field.get_visibility(), !step.obscured);
    EXPECT_EQ(tooltip(field), step.tooltip);
    EXPECT_EQ(field.get_text(), " my pw ");
    EXPECT_EQ(field.get_invisible_char(), gunichar('*'));
    // The eye button, as a click delivers it.
    GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
    // Emitted on the C object, so the field's own handler runs without a real pointer. The event
    // belongs to the test, which frees it after the emission.
    g_signal_emit_by_name(field.gobj(), "icon-press", GTK_ENTRY_ICON_SECONDARY, press);
    gdk_event_free(press);
  }
  // After three clicks the text is visible, so the new language must bring the tooltip for hiding
  // it. Changing texts does not reset the state.
  field.setTexts(texts::localizationsFor(texts::Language::Malay), "Kata Laluan");
  EXPECT_EQ(tooltip(field), "Sembunyikan kata laluan");
  // Activation stands for the Enter key and hands over the text with its outer blanks.
  field.activate();
  EXPECT_EQ(submitted, " my pw ");
}

}  // namespace
