/*
 * Keeps a scrolled column of alert tiles in step with the monitor. Each notification runs
 * rebuild(), which compares the monitor's list with shown_, the copy last drawn, and then does
 * nothing, updates tiles where they stand or makes the whole column again. The update in place
 * relies on tiles_[i] belonging to shown_[i].
 */
#include "alerts/ui/all_price_alerts_screen.h"

#include <algorithm>

#include "alerts/price/price_alert_texts.h"
#include "alerts/ui/price_alert_tile.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/page_header.h"

namespace alerts::ui {

AllPriceAlertsScreen::AllPriceAlertsScreen(common::ui::AppScope& scope, PriceAlertMonitor& monitor,
                                           std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), scope_(scope), monitor_(monitor) {
  set_name("all-price-alerts");
  const auto& texts = common::ui::localizationsOf(scope);
  auto* header = Gtk::make_managed<common::ui::PageHeader>("all-price-alerts", std::move(onBack));
  header->setTitle(std::string(texts.text(price_alert_texts::kAllAlerts)), texts);
  pack_start(*header, Gtk::PACK_SHRINK);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(*scroller, rows_);
  pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
  set_hexpand(true);
  set_vexpand(true);
  // The first fill is a direct call. shown_ holds no value yet, so even an empty list passes the
  // equality check and gets its label.
  changes_ = monitor_.observe([this] { rebuild(); });
  rebuild();
  show_all();
}

PriceAlertTile* AllPriceAlertsScreen::makeRow(const PriceAlertRecord& alert) {
  ++rowsMade_;
  auto* row = Gtk::make_managed<PriceAlertTile>(scope_, monitor_, alert, true);
  rows_.pack_start(*row, Gtk::PACK_SHRINK);
  return row;
}

void AllPriceAlertsScreen::rebuild() {
  const auto& alerts = monitor_.alerts();
  if (shown_ == alerts) return;  // a price poll: the rows stand
  // Ids are compared position by position: 3, 7 becoming 7, 3 counts as a different list and
  // remakes the rows, while new contents under 3, 7 do not.
  const bool sameIds =
      shown_ && !shown_->empty() && shown_->size() == alerts.size() &&
      std::ranges::equal(*shown_, alerts, {}, &PriceAlertRecord::id, &PriceAlertRecord::id);
  if (sameIds) {
    // A row made again would restyle all its siblings: the changed ones show in place.
    for (std::size_t i = 0; i < alerts.size(); ++i)
      if ((*shown_)[i] != alerts[i]) tiles_[i]->show(alerts[i]);
    shown_ = alerts;
    return;
  }
  shown_ = alerts;
  // tiles_ holds bare pointers to the children destroyed next, so it is emptied first.
  tiles_.clear();
  for (auto* child : rows_.get_children()) gtk_widget_destroy(child->gobj());
  if (shown_->empty()) {
    auto* none = Gtk::make_managed<Gtk::Label>(
        std::string(common::ui::localizationsOf(scope_).text(price_alert_texts::kNoPriceAlerts)));
    none->set_name("all-price-alerts-none");
    none->set_vexpand(true);
    none->set_margin_top(48);
    rows_.pack_start(*none, Gtk::PACK_EXPAND_WIDGET);
  } else {
    for (const auto& alert : *shown_) tiles_.push_back(makeRow(alert));
  }
  rows_.show_all();
}

}  // namespace alerts::ui
