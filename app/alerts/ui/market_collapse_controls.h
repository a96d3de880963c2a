#pragma once
// The Market Collapse alerts controls: the mute button of a Market Collapse entry with its
// sheet (pause for 5, 10 or 15 minutes, turn off, turn back on), and the settings hub's switch
// row. Both change the run's setting and report the outcome where the caller shows messages.
// Element keys: "market-collapse-mute", "market-collapse-pause-<minutes>",
// "market-collapse-turn-off", "market-collapse-turn-on", "settings_market_collapse_alerts".

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "alerts/notices/market_collapse_setting.h"
#include "common/observable.h"
#include "common/texts/language.h"

namespace common::ui {
class ModalHost;
}

namespace alerts::ui {

// Where a change's outcome is told; empty: nowhere (the rollback happens all the same).
using MarketCollapseMessage = std::function<void(const std::string&)>;

// The sheet's content as the setting stands when it opens; `chosen` gets "5", "10", "15",
// "off" or "on".
std::unique_ptr<Gtk::Widget> makeMarketCollapseMuteSheet(texts::Language language,
                                                         const MarketCollapseAlertSetting& setting,
                                                         std::function<void(std::string)> chosen);

// Applies a sheet's answer (none: dismissed, nothing sent) and tells its outcome.
void runMarketCollapseChoice(texts::Language language, MarketCollapseAlertSetting& setting,
                             const std::optional<std::string>& choice,
                             MarketCollapseMessage message);

class MarketCollapseMuteButton : public Gtk::Button {
 public:
  // `modals` none: the host of the window the button stands in.
  MarketCollapseMuteButton(texts::Language language, MarketCollapseAlertSetting& setting,
                           MarketCollapseMessage message = {},
                           common::ui::ModalHost* modals = nullptr);

 private:
  void open();

  texts::Language language_;
  MarketCollapseAlertSetting& setting_;
  MarketCollapseMessage message_;
  common::ui::ModalHost* modals_;
};

// The hub's row: title, the pause or the rule as subtitle, and a switch that is on unless the
// alerts are off; disabled until the first load ends and while its own change runs.
class MarketCollapseAlertsSwitch : public Gtk::Box {
 public:
  MarketCollapseAlertsSwitch(texts::Language language, MarketCollapseAlertSetting& setting,
                             MarketCollapseMessage message = {});
  Gtk::Switch& toggle() { return switch_; }

 private:
  void show();
  void changedByMember();

  texts::Language language_;
  MarketCollapseAlertSetting& setting_;
  MarketCollapseMessage message_;
  Gtk::Label subtitle_;
  Gtk::Switch switch_;
  bool busy_ = true;
  bool showing_ = false;
  common::Subscription changes_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace alerts::ui
