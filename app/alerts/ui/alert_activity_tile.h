#pragma once
// One alert or announcement entry: a bell, its text in the member's language (at most four
// lines), the levels that confirm or void it, its time, then the Market Collapse mute button
// for such an entry and the Open in My Chart button. All plain text, never markup. Compact in
// the Market Brief (the outcome alone, month-to-minute times), detailed on the Recent Alerts
// screen. A Market Collapse entry shows nothing while those alerts are off or paused, and
// shows again when the setting changes or the pause ends. Element key "alert-activity-tile".

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "alerts/ui/market_collapse_controls.h"
#include "common/observable.h"
#include "common/texts/language.h"

namespace alerts::ui {

struct AlertTileLinks {
  MarketCollapseAlertSetting* setting = nullptr;  // none: the run's
  MarketCollapseMessage message{};                // where the mute sheet's outcome is told
  common::ui::ModalHost* modals = nullptr;        // none: the window's
};

class AlertActivityTile : public Gtk::Box {
 public:
  AlertActivityTile(texts::Language language, const nlohmann::json& alert, bool detailed,
                    AlertTileLinks links = {});

 private:
  void follow(const MarketCollapseAlertSetting& setting);

  Gtk::Box content_{Gtk::ORIENTATION_HORIZONTAL, 10};
  common::Subscription changes_;
};

}  // namespace alerts::ui
