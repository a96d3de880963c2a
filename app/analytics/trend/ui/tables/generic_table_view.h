#pragma once
// The details of one row of a server table: one card per column the member may see (its label
// and its value as the tables show it, plain text), from the row the opener gave or fetched by
// table and id. A page with its own title bar, or embedded with "Back" and "Open full screen".
// Pulling the list down reloads over the shown row; a given row is never fetched.

#include <memory>

#include <gtkmm.h>

#include "analytics/trend/tables/table_row_details.h"
#include "cards/ui/busy_indicator.h"
#include "common/generic_table_query.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/screen_factory.h"

namespace trend::ui::tables {

class GenericTableView : public Gtk::Box {
 public:
  GenericTableView(common::ui::AppScope& scope, common::GenericTableRowQuery query);
  ~GenericTableView() override;

  trend::tables::TableRowDetails& details() { return *details_; }

 private:
  void update();

  common::ui::AppScope& scope_;
  common::GenericTableRowQuery query_;
  std::string name_;
  std::unique_ptr<trend::tables::TableRowDetails> details_;
  Gtk::Stack body_;
  cards::ui::BusyIndicator spinner_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 0};
  common::Subscription changes_;
  common::Subscription session_;
};

// The page variant, pushed through the navigator; it pops itself.
common::ui::ScreenFactory genericTableViewScreen(common::GenericTableRowQuery query);

}  // namespace trend::ui::tables
