#pragma once
// The Recent Alerts screen opened on a window of minutes. Until the alerts list lands it is a
// titled page saying so, named "recent-alerts".

#include <functional>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"

namespace alerts::ui {

class RecentAlertsScreen : public Gtk::Box {
 public:
  RecentAlertsScreen(const texts::AppLocalizations& texts, int windowMinutes,
                     std::function<void()> onBack);
  int windowMinutes() const { return windowMinutes_; }

 private:
  int windowMinutes_;
};

}  // namespace alerts::ui
