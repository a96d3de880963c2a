/*
 * A password entry whose mask, eye icon, tooltip and accessible icon name all follow one flag,
 * obscured_. The constructor, toggleObscured() and setTexts() end in render(), which redraws these
 * parts from that flag and the current texts. Typed text stays in the entry and is handed to
 * onSubmit on Enter.
 */
#include "account/ui/password_field.h"

#include "account/sign_in/sign_in_texts.h"
#include "common/ui/controls/accessible_names.h"

namespace account::ui {

// Reads options_ throughout, since the parameter has been moved from. The texts are kept as a
// pointer, so they must outlive the field or be replaced through setTexts().
PasswordField::PasswordField(const texts::AppLocalizations& texts, Options options)
    : texts_(&texts), options_(std::move(options)) {
  if (!options_.name.empty()) set_name(options_.name);
  set_invisible_char('*');
  set_input_purpose(Gtk::INPUT_PURPOSE_PASSWORD);
  set_placeholder_text(options_.placeholder);
  // A screen reader says the placeholder, which hides once something is typed.
  get_accessible()->set_name(options_.placeholder);
  if (!options_.iconName.empty())
    set_icon_from_icon_name(options_.iconName, Gtk::ENTRY_ICON_PRIMARY);
  set_icon_activatable(true, Gtk::ENTRY_ICON_SECONDARY);
  signal_icon_press().connect([this](Gtk::EntryIconPosition position, const GdkEventButton*) {
    if (position == Gtk::ENTRY_ICON_SECONDARY) toggleObscured();
  });
  signal_activate().connect([this] {
    if (options_.onSubmit) options_.onSubmit(get_text());
  });
  if (options_.autofocus) {
    // Focus is taken on map, not here, because an entry that is not yet on screen cannot hold it.
    signal_map().connect([this] { grab_focus(); });
  }
  render();
}

void PasswordField::toggleObscured() {
  obscured_ = !obscured_;
  render();
}

// Leaves the typed text and obscured_ as they are, so a change of language does not hide a shown
// password.
void PasswordField::setTexts(const texts::AppLocalizations& texts, const std::string& placeholder) {
  texts_ = &texts;
  options_.placeholder = placeholder;
  set_placeholder_text(placeholder);
  get_accessible()->set_name(placeholder);
  render();
}

void PasswordField::render() {
  set_visibility(!obscured_);
  set_icon_from_icon_name(obscured_ ? "view-reveal-symbolic" : "view-conceal-symbolic",
                          Gtk::ENTRY_ICON_SECONDARY);
  set_icon_tooltip_text(std::string(texts_->text(obscured_ ? sign_in_texts::kShowPassword
                                                           : sign_in_texts::kHidePassword)),
                        Gtk::ENTRY_ICON_SECONDARY);
  if (!options_.iconName.empty()) common::ui::nameEntryIcon(*this, Gtk::ENTRY_ICON_PRIMARY, {});
  common::ui::nameEntryIcon(*this, Gtk::ENTRY_ICON_SECONDARY,
                            std::string(texts_->text(obscured_ ? sign_in_texts::kShowPassword
                                                               : sign_in_texts::kHidePassword)));
}

}  // namespace account::ui
