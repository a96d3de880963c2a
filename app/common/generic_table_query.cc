/*
 * Turns a table request into the starting state of its view, with empty filter texts made none, so
 * that a filter that is set has text.
 */
#include "common/generic_table_query.h"

namespace common {
namespace {

std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace

GenericTableOrder defaultTableOrder(std::string_view table) {
  if (table == "scanner_signals") return {"trend", "asc"};
  return {"id", "desc"};
}

GenericTableStart genericTableStart(const GenericTableQuery& query) {
  GenericTableStart start;
  start.table = query.table;
  start.order = defaultTableOrder(query.table);
  start.status = nonEmpty(query.status);
  start.date = nonEmpty(query.date);
  start.searchColumn = nonEmpty(query.searchColumn);
  // Kept even without a search column; an absent text becomes an empty one.
  start.searchText = query.searchText.value_or("");
  return start;
}

}  // namespace common
