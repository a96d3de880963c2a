#pragma once
// One alert or announcement entry: a bell, its text (at most four lines) and its time, all
// plain text, never markup. Compact in the Market Brief, detailed on the Recent Alerts screen.
// Element key "alert-activity-tile".

#include <gtkmm.h>
#include <nlohmann/json.hpp>

namespace alerts::ui {

class AlertActivityTile : public Gtk::Box {
 public:
  AlertActivityTile(const nlohmann::json& alert, bool compact);
};

}  // namespace alerts::ui
