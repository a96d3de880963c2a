#pragma once
// The screens other subsystems lend the dashboard (the chart's page and card, the trend tables,
// the company trade book's body); the cards themselves come from the card catalogue.

#include <functional>
#include <memory>

#include <gtkmm.h>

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

}  // namespace dashboard::ui
