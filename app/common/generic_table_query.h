#pragma once
// One view of a server data table as a screen asks for it: the table, the title, the filters it
// starts with, and whether it stands inside the dashboard (with "Back" and "Open full screen")
// or as a page of its own. The table view reads it once, when it is made.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace common {

inline constexpr int kGenericTablePageSize = 50;

struct GenericTableQuery {
  std::string table = {};  // server table id, e.g. strategy_trades
  std::string title = {};
  std::optional<std::string> status = std::nullopt;        // e.g. "closed"
  std::optional<std::string> date = std::nullopt;          // a day
  std::optional<std::string> searchColumn = std::nullopt;  // searched at start, e.g. "symbol"
  std::optional<std::string> searchText = std::nullopt;    // the search box's text at start
  bool embedded = false;
  std::function<void()> close = {};   // the embedded view's "Back"; none: not shown
  std::function<void()> expand = {};  // the embedded view's "Open full screen"; none: not shown
};

// One row of a server table as its details view is opened: by table and row id (fetched), or with
// the row the opener has (shown as it is, nothing fetched).
struct GenericTableRowQuery {
  std::string table = {};
  std::string rowId = {};
  std::optional<nlohmann::json> row = std::nullopt;
  std::optional<std::string> title = std::nullopt;  // none: the table's label and "Details"
  bool embedded = false;
  std::function<void()> close = {};   // the embedded view's "Back"; none: not shown
  std::function<void()> expand = {};  // the embedded view's "Open full screen"; none: not shown
};

struct GenericTableOrder {
  std::string sortBy;
  std::string sortDirection;  // "asc" or "desc"
  bool operator==(const GenericTableOrder&) const = default;
};
// The order a view starts with: scanner signals by trend ascending, every other table by id
// descending.
GenericTableOrder defaultTableOrder(std::string_view table);

// The view's start: page 1 of 50 in the default order, the filters that are not empty, and the
// search only while a search column is set.
struct GenericTableStart {
  std::string table;
  int page = 1;
  int pageSize = kGenericTablePageSize;
  GenericTableOrder order;
  std::optional<std::string> status;
  std::optional<std::string> date;
  std::optional<std::string> searchColumn;
  std::string searchText;  // what the search box shows; empty when none
  bool operator==(const GenericTableStart&) const = default;
};
GenericTableStart genericTableStart(const GenericTableQuery& query);

}  // namespace common
