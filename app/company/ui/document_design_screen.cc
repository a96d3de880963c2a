/*
 * Shows two fixed paragraphs and one line naming the language the documents are designed in. The
 * constructor writes that line with the default "en", and the first map reads the locale tag,
 * stores its key and writes the line again. The page's wording stays in the language it was built
 * in, so the two languages can differ on screen.
 */
#include "company/ui/document_design_screen.h"

#include <string>
#include <utility>

#include "common/states/locale_state.h"
#include "common/texts/app_localizations.h"
#include "company/company_helpers.h"
#include "company/document_language.h"
#include "company/ui/document_design_screen_texts.h"
#include "company/ui/paragraph.h"

namespace company::ui {

namespace dt = document_design_texts;

DocumentDesignScreen::DocumentDesignScreen(common::ui::AppScope& scope)
    : AccountAreaPage(scope, "company_document_design",
                      std::string(dt::kTitle.form(common::ui::localizationsOf(scope).language()))),
      words_(common::ui::localizationsOf(scope).language()) {
  const auto language = words_;
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  column->set_border_width(12);
  for (const auto& [name, row] : {std::pair{"company_document_design_holds", &dt::kHolds},
                                  std::pair{"company_document_design_later", &dt::kLater}}) {
    column->pack_start(*paragraph(name, std::string(row->form(language))), Gtk::PACK_SHRINK);
  }
  language_.set_name("company_document_design_language");
  language_.set_xalign(0);
  column->pack_start(language_, Gtk::PACK_SHRINK);
  list_.pack_start(*column, Gtk::PACK_SHRINK);
  showLanguage();
  // Once per page: a later change of the member's language leaves the documents' language be.
  firstShow_ = signal_map().connect([this] {
    firstShow_.disconnect();
    // The tag is read on map, not in the constructor, so a page built ahead of time takes the
    // locale in force when it appears.
    documentLanguage_ = std::string(documentLanguageKey(scope_.states.locale.currentLocaleTag()));
    showLanguage();
  });
  show_all();
}

void DocumentDesignScreen::showLanguage() {
  language_.set_text(std::string(dt::kLanguage.form(words_)) +
                     std::string(companyLanguageName(words_, documentLanguage_)));
}

}  // namespace company::ui
