#pragma once
// "Telegram Trend Info": what the page will hold. Nothing is loaded yet, so nothing spins.

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"

namespace company::ui {

class TelegramTrendInfoScreen : public account::ui::AccountAreaPage {
 public:
  explicit TelegramTrendInfoScreen(common::ui::AppScope& scope);
};

}  // namespace company::ui
