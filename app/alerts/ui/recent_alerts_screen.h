#pragma once
// The Recent Alerts screen: the service's alerts and announcements of the last 30 minutes, 6 or
// 24 hours, chosen by coin (the choice also goes to the linked coin) and 50 to a page, each
// drawn by the detailed alert tile. A refresh in the bar loads again; Back leaves. Named
// "recent-alerts"; its controls "recent-alerts-refresh", "recent-alerts-window:<minutes>",
// "recent-alerts-previous", "recent-alerts-next", "recent-alerts-count".

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "alerts/notices/recent_alerts_state.h"
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"

namespace cards {
class LinkedCoinService;
}

namespace alerts::ui {

class RecentAlertsScreen : public cards::ui::ServerPage {
 public:
  // `linkedCoin` none: a coin chosen goes nowhere else.
  RecentAlertsScreen(common::ui::AppScope& scope, int windowMinutes,
                     cards::LinkedCoinService* linkedCoin, std::function<void()> onBack);
  ~RecentAlertsScreen() override;

  int windowMinutes() const { return state_->window(); }
  const RecentAlertsState& state() const { return *state_; }

 private:
  void buildBody(Gtk::Box& body) override;
  Gtk::Widget* controls();
  Gtk::Widget* windowChoice();
  Gtk::Widget* content();
  Gtk::Widget* pagination();

  common::ui::AppScope& scope_;
  cards::LinkedCoinService* linkedCoin_;
  std::unique_ptr<Gtk::Widget> built_;
  std::unique_ptr<RecentAlertsState> state_;
};

}  // namespace alerts::ui
