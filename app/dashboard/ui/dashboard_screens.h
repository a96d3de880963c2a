#pragma once
// The screens other subsystems lend the dashboard (the chart's page and card, the trend tables,
// the company trade book's body, the simulated trades' screens); the cards themselves come from the
// card catalogue.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "common/generic_table_query.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/screen_factory.h"
#include "dashboard/loaders/smc_trade_book.h"

namespace dashboard::ui {

struct HomeCharts {
  common::ui::ScreenFactory page;  // pushed; pops itself
  common::ui::ScreenFactory card;
};

// The server tables and one row's details, made by the trend tables' subsystem; each loads its
// own data. Embedded (with the query's "Back" and "Open full screen") or as a page.
struct ServerTableScreens {
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, common::GenericTableQuery)>
      tables;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, common::GenericTableRowQuery)>
      rowDetails;
};

// The company SMC trade book's body, made by the smart-money subsystem over the state of the book
// the open-trades card keeps (and refreshes); none: the card's own stand-in.
struct SmcTradeBookCards {
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&,
                                             std::shared_ptr<CompanySmcTradeBookState>)>
      body;
};

// The simulated trades' screens, made by the strategy subsystem; empty members leave the
// open-trades card's stand-ins.
struct StrategyTradeScreens {
  // The new-trade form; `created` runs after a placement.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, std::function<void()> created)>
      newTrade;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)> tradeListing;
  // The id cell's action on a row: its symbol's open trade in the close sheet; `reload` when the
  // open trades should be read again.
  std::function<void(common::ui::AppScope&, const nlohmann::json& row,
                     std::function<void()> reload)>
      manageOpenTrade;
  // The id cell of a strategy_trades row (managed); `manage` empty: no manage action.
  std::function<Gtk::Widget*(const common::ui::AppScope&, const std::string& text,
                             const nlohmann::json& row, std::function<void()> manage)>
      tradeIdCell;
  // The open-trades card's header row (managed), with the trade actions given (each may be
  // empty); the card frame adds Refresh to it.
  std::function<Gtk::Box*(common::ui::AppScope&, const std::string& title,
                          std::function<void()> tradeListing, std::function<void()> placeTrade)>
      cardHeader;
  // The PnL analysis: embedded with `close` and `expand` (each may be empty), or as a page;
  // `openDay` shows one day's closed trades under the title given.
  std::function<std::unique_ptr<Gtk::Widget>(
      common::ui::AppScope&, bool embedded, std::function<void()> close,
      std::function<void()> expand,
      std::function<void(const std::string& date, const std::string& title)> openDay)>
      pnlReport;
};

}  // namespace dashboard::ui
