#include "alerts/ui/recent_alerts_screen.h"

#include "alerts/alerts_texts.h"
#include "common/ui/shell/page_header.h"

namespace alerts::ui {

RecentAlertsScreen::RecentAlertsScreen(const texts::AppLocalizations& texts, int windowMinutes,
                                       std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), windowMinutes_(windowMinutes) {
  set_hexpand(true);
  set_vexpand(true);
  auto page = common::ui::notReadyPage("recent-alerts",
                                       std::string(texts.text(alerts_texts::kRecentAlertsTitle)),
                                       texts, std::move(onBack));
  pack_start(*Gtk::manage(page.release()), Gtk::PACK_EXPAND_WIDGET);
}

}  // namespace alerts::ui
