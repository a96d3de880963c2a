#pragma once
// Which columns of a server table a member sees and in which order: a few tables hide internal
// columns from everyone, some columns are for administrators only, and the strategy trades put
// their outcome columns after "reward" and the later targets after "tp".

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trend::tables {

// Table and column compared trimmed and lower-cased.
bool isTableColumnVisible(std::string_view table, std::string_view column, bool isAdmin,
                          bool isSubadmin);

// The named columns that are present (compared lower-cased) taken out in the given order and put
// right after the anchor, or at the end when the anchor is missing.
std::vector<std::string> moveColumnsAfter(std::vector<std::string> columns, std::string_view anchor,
                                          std::initializer_list<std::string_view> moved);
// The display order of a table's columns; only "strategy_trades" is reordered.
std::vector<std::string> orderTableColumns(std::string_view table,
                                           std::vector<std::string> columns);
// The columns the member sees, in display order: the table's columns, its rows' cells and the
// search field's choices all follow this one list.
std::vector<std::string> visibleTableColumns(std::string_view table,
                                             const std::vector<std::string>& columns, bool isAdmin,
                                             bool isSubadmin);

// The searched column after a page arrived: kept while shown (or while nothing is shown), else
// "symbol" when shown, else the first shown column.
std::optional<std::string> repairedSearchField(const std::optional<std::string>& field,
                                               const std::vector<std::string>& visible);

}  // namespace trend::tables
