#pragma once
// The server's analytics tables, one page at a time: the table picker, the search bar, the
// table (sorted by a header's tap), the footer with the total and the paging, and for
// administrators on the scanner summary "Sync Trend Summary". As a page it has its own title
// bar; embedded in a dashboard card a header row with the card's "Back" and "Open full
// screen", and what opens from a cell stands in its place until its own "Back".

#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/trend/tables/generic_tables_state.h"
#include "analytics/trend/ui/tables/table_grid.h"
#include "analytics/trend/ui/tables/table_view_parts.h"
#include "cards/ui/busy_indicator.h"
#include "common/generic_table_query.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/screen_factory.h"

namespace trend::ui::tables {

class GenericTablesScreen : public Gtk::Box {
 public:
  GenericTablesScreen(common::ui::AppScope& scope, common::GenericTableQuery query);
  ~GenericTablesScreen() override;

  trend::tables::GenericTablesState& state() { return *state_; }
  TableGrid& grid() { return grid_; }
  bool showsSubView() const { return static_cast<bool>(inline_); }

 private:
  void update();
  void fillHeader();
  void fillFieldPicker();
  void activateCell(std::size_t row, const std::string& column);
  void holdCell(std::size_t row, const std::string& column);
  void showDetailsText(const std::string& text);
  void copyText(const std::string& text);
  void openTableSubView(EmbeddedView embedded, common::ui::ScreenFactory page);

  common::ui::AppScope& scope_;
  common::GenericTableQuery query_;
  std::unique_ptr<trend::tables::GenericTablesState> state_;
  Gtk::Stack root_;
  Gtk::Box main_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box headerSlot_{Gtk::ORIENTATION_VERTICAL, 0};
  std::string headerKey_;
  Gtk::Box searchArea_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box searchBar_{Gtk::ORIENTATION_HORIZONTAL, 8};
  common::ui::SearchLine* search_ = nullptr;
  // The search line's two buttons, beside its field or on a line below.
  Gtk::Box searchButtons_{Gtk::ORIENTATION_HORIZONTAL, 8};
  bool narrowSearch_ = false;
  Gtk::Box fieldSlot_{Gtk::ORIENTATION_HORIZONTAL, 0};
  std::string fieldKey_;
  Gtk::Overlay overlay_;
  Gtk::Stack area_;
  Gtk::Box loadingBox_{Gtk::ORIENTATION_VERTICAL, 0};
  cards::ui::BusyIndicator spinner_;
  Gtk::ScrolledWindow scroller_;
  TableGrid grid_;
  Gtk::Label empty_;
  Gtk::ProgressBar refreshing_;
  sigc::connection pulse_;
  Gtk::Box footer_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Label total_;
  common::ui::PageBar* pager_ = nullptr;
  std::uint64_t shownStamp_ = 0;
  std::vector<std::string> shownColumns_;
  std::string shownSort_;
  std::unique_ptr<Gtk::Widget> inline_;
  common::Subscription changes_;
  common::Subscription session_;
};

// The page variant, pushed through the navigator; it pops itself.
common::ui::ScreenFactory genericTablesScreen(common::GenericTableQuery query);

}  // namespace trend::ui::tables
