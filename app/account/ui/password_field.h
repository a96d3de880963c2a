#pragma once
// The one field where a password is typed: what is typed is drawn as "*" until the trailing eye
// button shows it; the button's tooltip names what it will do. Every new field starts hidden.
// The caller reads the text when it needs it; the field keeps no other copy.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"

namespace account::ui {

class PasswordField : public Gtk::Entry {
 public:
  struct Options {
    std::string name;  // the inner field's stable key
    std::string placeholder;
    std::string iconName = "dialog-password-symbolic";
    bool autofocus = false;
    std::function<void(const std::string&)> onSubmit;  // Enter
  };

  PasswordField(const texts::AppLocalizations& texts, Options options);

  bool obscured() const { return obscured_; }
  void toggleObscured();
  // The texts of the user's language after a change of language.
  void setTexts(const texts::AppLocalizations& texts, const std::string& placeholder);

 private:
  void render();

  const texts::AppLocalizations* texts_;
  Options options_;
  bool obscured_ = true;
};

}  // namespace account::ui
