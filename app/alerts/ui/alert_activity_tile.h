#pragma once
// One alert or announcement entry: a bell, its text in the member's language (at most four
// lines), the levels that confirm or void it, its time, then the Market Collapse mute button
// for such an entry and the Open in My Chart button. All plain text, never markup. Compact in
// the Market Brief (the outcome alone, month-to-minute times), detailed on the Recent Alerts
// screen. A Market Collapse entry shows nothing while those alerts are off or paused, and
// shows again when the setting changes or the pause ends. Element key "alert-activity-tile".

#include <vector>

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

  bool showsEntry() const { return shows_; }
  sigc::signal<void()>& signalShownChanged() { return shownChanged_; }

 private:
  void follow(const MarketCollapseAlertSetting& setting);

  Gtk::Box content_{Gtk::ORIENTATION_HORIZONTAL, 10};
  bool shows_ = true;
  sigc::signal<void()> shownChanged_;
  common::Subscription changes_;
};

struct AlertTileSpacing {
  int tileTop = 0;         // above each tile
  int dividerTop = 0;      // above each divider
  int dividerBottom = 0;   // below each divider
  int dividerPadding = 0;  // on both sides of each divider
};

// Tiles (and other rows) one under another with a divider only between two rows that show: a
// silenced Market Collapse tile takes its margin and a divider with it, and both come back
// with it. With no row showing, the empty row takes their place.
class AlertTileList : public Gtk::Box {
 public:
  explicit AlertTileList(AlertTileSpacing spacing = {});
  void append(AlertActivityTile& tile);
  // A row that always shows, with no margin of its own added.
  void append(Gtk::Widget& row);
  // What shows in place of the rows while none shows (none at all, or every tile silenced).
  void setEmptyRow(Gtk::Widget& row);

 private:
  struct Row {
    Gtk::Widget* widget = nullptr;
    AlertActivityTile* tile = nullptr;  // none: always shown
  };
  void add(Row row);
  void placeDividers();

  AlertTileSpacing spacing_;
  std::vector<Row> rows_;
  std::vector<Gtk::Separator*> dividers_;  // the one before each row but the first
  Gtk::Widget* empty_ = nullptr;           // managed by the list
};

}  // namespace alerts::ui
