/*
 * A static page: two translated paragraphs in a column, built once in the constructor. It
 * subscribes to nothing, so the words keep the language read at that moment.
 */
#include "company/ui/telegram_trend_info_screen.h"

#include <string>

#include "common/texts/app_localizations.h"
#include "company/ui/paragraph.h"
#include "company/ui/telegram_trend_info_screen_texts.h"

namespace company::ui {

namespace tt = telegram_texts;

TelegramTrendInfoScreen::TelegramTrendInfoScreen(common::ui::AppScope& scope)
    : AccountAreaPage(scope, "telegram_trend_info",
                      std::string(tt::kTitle.form(common::ui::localizationsOf(scope).language()))) {
  const auto language = common::ui::localizationsOf(scope).language();
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  column->set_border_width(12);
  // std::pair turns both literals into const char*, giving the elements one type, which the braced
  // list needs for the loop.
  for (const auto& [name, row] : {std::pair{"telegram_trend_info_subtitle", &tt::kSubtitle},
                                  std::pair{"telegram_trend_info_later", &tt::kLater}}) {
    column->pack_start(*paragraph(name, std::string(row->form(language))), Gtk::PACK_SHRINK);
  }
  list_.pack_start(*column, Gtk::PACK_SHRINK);
  show_all();
}

}  // namespace company::ui
