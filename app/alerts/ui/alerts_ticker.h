#pragma once
// The dashboard's alerts bar: a 38-pixel band with the stop-sound control while an alarm plays,
// the Market Collapse mute control while such an entry shows, and the scrolling strip of
// triggers and announcements. It makes its notification controller when it is made and ends it
// when it goes; with nothing to show it takes no space. A tap on a trigger shows its coin in My
// Chart; a tap on a highlighted announcement opens its page above the dashboard.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "alerts/notices/notification_controller.h"
#include "alerts/ui/alerts_ticker_strip.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "dashboard/ui/market_brief_hosting.h"

namespace alerts::ui {

class MarketCollapseMuteButton;

struct AlertsTickerLinks {
  PriceAlertMonitor* priceMonitor = nullptr;
  RsiDivergenceAlertMonitor* rsiMonitor = nullptr;
  AlertSoundService* sounds = nullptr;
  MarketCollapseAlertSetting* marketCollapse = nullptr;
  SeenAlertKeys* seen = nullptr;
  dashboard::ui::AlertScreens::TickerPages pages;
  // Empty: the coin goes to the dashboard's My Chart.
  std::function<void(const std::string& symbol)> openCoin;
  std::function<double()> random{};
};

// The page a highlighted announcement opens, pushed above the dashboard. A target whose page
// the run does not have yet opens its titled stand-in.
void openServerAlertTarget(common::ui::AppScope& scope,
                           const dashboard::ui::AlertScreens::TickerPages& pages,
                           const nlohmann::json& entry);

class AlertsTicker : public Gtk::Box {
 public:
  AlertsTicker(common::ui::AppScope& scope, AlertsTickerLinks links);
  ~AlertsTicker() override;

  NotificationController& controller() { return *controller_; }
  AlertsTickerStrip& strip() { return strip_; }

 private:
  void rebuild();
  void step();
  void activate(const TickerEntry& entry);
  void showStopSound(bool playing);

  common::ui::AppScope& scope_;
  AlertsTickerLinks links_;
  Gtk::Button stopSound_;
  std::unique_ptr<MarketCollapseMuteButton> mute_;
  AlertsTickerStrip strip_;
  std::unique_ptr<NotificationController> controller_;
  common::Subscription alarm_;
  sigc::connection hideStopSound_;
};

}  // namespace alerts::ui
