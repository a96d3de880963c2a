#pragma once
// The Market Brief card, made by the confirmation subsystem, as the overview hosts it: it draws
// what the dashboard's Brief load keeps and follows the load and the price-alert monitor; every
// action it reports is the dashboard's.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "alerts/price/price_alert_monitor.h"
#include "cards/linked_coin_service.h"
#include "common/generic_table_query.h"
#include "common/ui/shell/app_scope.h"
#include "dashboard/loaders/market_brief_load.h"

namespace dashboard::ui {

struct MarketBriefHosting {
  MarketBriefLoad* load = nullptr;
  alerts::PriceAlertMonitor* monitor = nullptr;
  cards::LinkedCoinService* linkedCoin = nullptr;
  Gtk::Box* header = nullptr;  // managed: the title and the guide; Refresh joins it
  std::function<void()> exploreEvidence;
  // A source card (its key) on a coin; "market_confirmation" for a coin row.
  std::function<void(const std::string& card, const std::string& symbol)> openCard;
  // The Recent Alerts screen on a window of minutes.
  std::function<void(int minutes)> openAlerts;
};

struct MarketBriefCards {
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, MarketBriefHosting)> card;
};

// The alerts subsystem's screens the dashboard opens: Recent Alerts on a window of minutes,
// `back` run when the member leaves it; and the run's one price-alert monitor (none until the
// start-up has made the session).
struct AlertScreens {
  // The coin chosen there goes to `linkedCoin` (none: nowhere).
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, int minutes,
                                             cards::LinkedCoinService* linkedCoin,
                                             std::function<void()> back)>
      recentAlerts;
  std::function<alerts::PriceAlertMonitor*()> priceMonitor;
  // A coin's price alerts (with the price the opener has, if any) and every alert of the member;
  // none until the monitor exists.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, const std::string& coin,
                                             std::optional<double> price,
                                             std::function<void()> back)>
      priceAlerts;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, std::function<void()> back)>
      allPriceAlerts;
  // The workspace's Alert Controls page, which MACD Settings opens; empty: its stand-in.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)> alertControls;
  // The pages the alerts bar's entries open, lent by the dashboard: a server table as a page
  // (it pops itself) and the Users page with a search (an account's e-mail).
  struct TickerPages {
    std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, common::GenericTableQuery)>
        tables;
    std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, std::string search,
                                               std::function<void()> back)>
        users;
  };
  // The alerts bar of the home's strip, with its controller; empty: the strip's stand-in.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, TickerPages)> ticker;
};

}  // namespace dashboard::ui
