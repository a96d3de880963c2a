#pragma once
// The compact language choice of the sign-in page ("auth_language"): shown only when more than
// one language is offered; "EN", "BM", "简" and "繁".

#include <string>
#include <string_view>

#include <gtkmm.h>

#include "common/states/locale_state.h"

namespace common::ui {

// The short label of a language tag while `currentTag` is the language in use.
std::string languageShortLabel(std::string_view tag, std::string_view currentTag);

class LanguageDropdown : public Gtk::Box {
 public:
  explicit LanguageDropdown(LocaleState& locale);

 private:
  void render();

  LocaleState& locale_;
  Gtk::Image icon_;
  Gtk::ComboBoxText combo_;
  bool rendering_ = false;
  Subscription changes_;
};

}  // namespace common::ui
