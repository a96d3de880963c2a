#pragma once
// The RSI-divergence alerts of one coin ("rsi-divergence-alerts"): a chip per checked timeframe
// ("rsi-divergence-alert:<tf>"), selected while the coin's alert of that timeframe is on. A tap
// saves the other state; a chip is disabled signed out and while its save is under way.

#include <set>
#include <string>

#include <gtkmm.h>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace alerts::ui {

inline constexpr std::array<const char*, 4> kRsiAlertTimeframes = {"15m", "30m", "1h", "4h"};

class RsiDivergenceAlertCard : public Gtk::Box {
 public:
  RsiDivergenceAlertCard(common::ui::AppScope& scope, RsiDivergenceAlertMonitor& monitor,
                         std::string coin);

 private:
  void render();
  void toggle(const std::string& timeframe, bool enabled);

  common::ui::AppScope& scope_;
  RsiDivergenceAlertMonitor& monitor_;
  std::string coin_;
  std::set<std::string> saving_;
  std::map<std::string, Gtk::ToggleButton*> chips_;
  std::map<std::string, core::ApiCall> saves_;
  bool rendering_ = false;
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace alerts::ui
