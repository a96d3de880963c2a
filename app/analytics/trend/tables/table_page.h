#pragma once
// One page of a server table as the service answers it, read and bounded: rows, the table's
// columns in the server's order, the total, whether a next page exists and whether the total is
// exact. An answer without a list of columns is a failed load.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace trend::tables {

inline constexpr std::size_t kMaxTableRows = 1000;
inline constexpr std::size_t kMaxTableColumns = 200;
// A cell shows at most this many characters; the details view and dialog show the whole value.
inline constexpr std::size_t kMaxCellCharacters = 400;

struct TablePage {
  std::vector<nlohmann::json> rows;
  std::vector<std::string> columns;
  long long total = 0;
  bool hasMore = false;
  bool totalExact = true;
};

// `page` and `pageSize` decide "has_more" when the answer leaves it out.
std::expected<TablePage, std::string> readTablePage(const nlohmann::json& answer, int page,
                                                    int pageSize);

// The footer's total: the number, and "+" when it is not exact.
std::string tableTotalText(long long total, bool exact);

// The text of one cell as the tables show it, and as the row details show it (not cut).
std::string tableCellText(const texts::AppLocalizations& l10n, std::string_view table,
                          std::string_view column, const nlohmann::json* value);
std::string tableCellTextCut(const texts::AppLocalizations& l10n, std::string_view table,
                             std::string_view column, const nlohmann::json* value);

// How wide a text is in columns of a Latin letter: wide scripts (CJK, Hangul, full-width forms)
// count two. The table sizes its columns from it instead of measuring every cell.
std::size_t textColumns(std::string_view text);

// The id a row's details are fetched by: its "id", else its "symbol", as text; else empty.
std::string tableRowKey(const nlohmann::json& row);

}  // namespace trend::tables
