#pragma once
// "Document Designer": what the page will hold and the language its documents are designed in,
// the member's locale's as the page is first shown. Nothing is loaded yet, so nothing is sent.

#include <string>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "common/texts/language.h"

namespace company::ui {

class DocumentDesignScreen : public account::ui::AccountAreaPage {
 public:
  explicit DocumentDesignScreen(common::ui::AppScope& scope);

  // "en", "zh", "zh_Hant" or "ms"; "en" until the first show.
  const std::string& documentLanguage() const { return documentLanguage_; }

 private:
  void showLanguage();

  ::texts::Language words_;  // the page's own words, as it was built
  std::string documentLanguage_ = "en";
  Gtk::Label language_;
  sigc::connection firstShow_;
};

}  // namespace company::ui
