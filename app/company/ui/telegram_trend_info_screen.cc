#include "company/ui/telegram_trend_info_screen.h"

#include <string>

#include "common/texts/app_localizations.h"
#include "company/ui/telegram_trend_info_screen_texts.h"

namespace company::ui {

namespace tt = telegram_texts;

TelegramTrendInfoScreen::TelegramTrendInfoScreen(common::ui::AppScope& scope)
    : AccountAreaPage(scope, "telegram_trend_info",
                      std::string(tt::kTitle.form(common::ui::localizationsOf(scope).language()))) {
  const auto language = common::ui::localizationsOf(scope).language();
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  column->set_border_width(12);
  for (const auto& [name, row] : {std::pair{"telegram_trend_info_subtitle", &tt::kSubtitle},
                                  std::pair{"telegram_trend_info_later", &tt::kLater}}) {
    auto* label = Gtk::make_managed<Gtk::Label>(std::string(row->form(language)));
    label->set_name(name);
    label->set_xalign(0);
    label->set_line_wrap(true);
    label->set_max_width_chars(70);
    column->pack_start(*label, Gtk::PACK_SHRINK);
  }
  list_.pack_start(*column, Gtk::PACK_SHRINK);
  show_all();
}

}  // namespace company::ui
