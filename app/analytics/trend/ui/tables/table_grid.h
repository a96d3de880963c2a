#pragma once
// The rows of one server-table page in one table widget: a column per shown column with its
// label in bold (the sorted one in the accent colour with its arrow), the cells as plain text,
// symbols as links, strategy trade ids with their premium star, strategy trade rows tinted by
// their market regime. A tap, Enter or a long press on a cell reaches the handlers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace trend::ui::tables {

class TableGrid : public Gtk::TreeView {
 public:
  struct Handlers {
    std::function<void(const std::string& column)> sort;
    // A tap or Enter on a cell: the row's index and the cell's column.
    std::function<void(std::size_t row, const std::string& column)> activate;
    // The second gesture (a long press or the secondary button).
    std::function<void(std::size_t row, const std::string& column)> hold;
  };
  struct Page {
    std::string table;
    const std::vector<std::string>* columns = nullptr;  // shown, in display order
    const std::vector<nlohmann::json>* rows = nullptr;
    std::string sortBy;
    bool ascending = false;
    bool dark = false;
    const common::ColorSet* colors = nullptr;
  };

  explicit TableGrid(Handlers handlers);
  ~TableGrid() override;

  // Everything anew: columns, headers and cells.
  void show(const texts::AppLocalizations& l10n, const Page& page);
  std::size_t rowCount() const;
  // The text a cell shows, for tests; empty past the end.
  std::string cellText(std::size_t row, const std::string& column) const;
  std::string rowBackground(std::size_t row) const;

 private:
  struct Model;
  bool cellAt(double x, double y, std::size_t& row, std::string& column);
  bool onRelease(GdkEventButton* event);
  bool onTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip);

  Handlers handlers_;
  std::unique_ptr<Model> model_;
  std::map<const Gtk::TreeViewColumn*, std::string> keys_;
  std::string shape_;  // the table and sort the headers were made for
  bool trades_ = false;
  std::string premiumText_;
  Glib::RefPtr<Gtk::GestureLongPress> longPress_;
  bool held_ = false;
};

}  // namespace trend::ui::tables
