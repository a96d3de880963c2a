/*
 * Reads one page of a table's answer and turns its values into the text the tables show.
 * readTablePage checks the answer's shape and copies its rows and column names up to fixed limits;
 * the cell functions then format one value at a time, the cut form building on the full one.
 * textColumns estimates widths and tableRowKey picks the id for the details request. Nothing is
 * shared between calls but one constant null value.
 */
#include "analytics/trend/tables/table_page.h"

#include <cmath>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/table_value_format.h"

namespace trend::tables {
namespace {

// Fractions are cut toward zero: 12.9 gives 12 and -12.9 gives -12. Anything that is not a JSON
// number, a numeric string included, gives 0.
long long wholeNumber(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Checked before the cast, which is undefined for NaN, infinity or a double beyond long long.
    // Below 9e15, just under 2^53, a double still holds whole numbers exactly.
    if (!std::isfinite(d) || std::abs(d) > 9e15) return 0;
    return static_cast<long long>(std::trunc(d));
  }
  return 0;
}

// Empty means "no usable key": null, booleans, lists and objects all end there, and tableRowKey
// relies on it to try the next field.
std::string keyText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number_float()) return value.dump();
  return {};
}

}  // namespace

std::expected<TablePage, std::string> readTablePage(const nlohmann::json& answer, int page,
                                                    int pageSize) {
  if (!answer.is_object()) return std::unexpected("the answer is not an object");
  const auto columns = answer.find("columns");
  if (columns == answer.end() || !columns->is_array())
    return std::unexpected("the answer has no list of columns");
  TablePage out;
  // Names that are not strings are skipped and do not count toward the limit.
  for (const auto& column : *columns) {
    if (out.columns.size() == kMaxTableColumns) break;
    if (column.is_string()) out.columns.push_back(column.get<std::string>());
  }
  // A missing or wrongly typed "data" leaves an empty page, not a failure; only the list of
  // columns is required.
  if (auto data = answer.find("data"); data != answer.end() && data->is_array()) {
    for (const auto& row : *data) {
      if (out.rows.size() == kMaxTableRows) break;
      out.rows.push_back(row);
    }
  }
  // Must come before "has_more", whose fallback compares against out.total.
  if (auto total = answer.find("total"); total != answer.end()) out.total = wholeNumber(*total);
  // Only a real boolean counts. Otherwise pages are counted from 1: page 2 of 50 with a total of
  // 120 gives 100 < 120, so more follow; page 3 gives 150 and ends. The product is widened first
  // so it cannot overflow int.
  if (auto more = answer.find("has_more"); more != answer.end() && more->is_boolean())
    out.hasMore = more->get<bool>();
  else
    out.hasMore = static_cast<long long>(page) * pageSize < out.total;
  if (auto exact = answer.find("total_exact"); exact != answer.end() && exact->is_boolean())
    out.totalExact = exact->get<bool>();
  return out;
}

std::string tableTotalText(long long total, bool exact) {
  return std::to_string(total) + (exact ? "" : "+");
}

std::string tableCellText(const texts::AppLocalizations& l10n, std::string_view table,
                          std::string_view column, const nlohmann::json* value) {
  // A null pointer, for a column the row lacks, is formatted just as a JSON null is.
  static const nlohmann::json kMissing;
  const auto& raw = value ? *value : kMissing;
  const auto number = values::formatNumberCell(column, raw);
  values::TableCellOptions options;
  options.tableName = table;
  options.displayText = number;
  auto text = values::formatTableValue(l10n, column, raw, options);
  // A symbol cell is a coin's label; the row keeps the symbol as sent for its key.
  return column == "symbol" ? common::displayText(text) : text;
}

std::string tableCellTextCut(const texts::AppLocalizations& l10n, std::string_view table,
                             std::string_view column, const nlohmann::json* value) {
  auto text = tableCellText(l10n, table, column, value);
  // A text never has more code points than bytes, so a short one skips the count.
  if (text.size() <= kMaxCellCharacters) return text;
  if (common::codePointCount(text) <= kMaxCellCharacters) return text;
  // 399 code points and the ellipsis make exactly the 400 allowed.
  return common::cutToCodePoints(text, kMaxCellCharacters - 1) + "…";
}

// Decodes UTF-8 by hand: the first byte gives the length, each further byte adds six bits. "BTC价"
// gives 3 + 2 = 5, as E4 BB B7 decodes to U+4EF7, inside the second wide range.
std::size_t textColumns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code = byte;
    std::size_t length = 1;
    if (byte >= 0xF0) {
      length = 4;
      code = byte & 0x07;
    } else if (byte >= 0xE0) {
      length = 3;
      code = byte & 0x0F;
    } else if (byte >= 0xC0) {
      length = 2;
      code = byte & 0x1F;
    }
    // The bound on i + k keeps a sequence broken off at the end of the text from reading past it.
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFF00 && code <= 0xFF60) || (code >= 0x20000 && code <= 0x3FFFD);
    columns += wide ? 2 : 1;
  }
  return columns;
}

// An "id" that is null or empty falls through to the symbol: {"id": null, "symbol": "BTC"} gives
// "BTC", while {"id": 7, "symbol": "BTC"} gives "7".
std::string tableRowKey(const nlohmann::json& row) {
  if (!row.is_object()) return {};
  if (auto id = row.find("id"); id != row.end()) {
    if (auto text = keyText(*id); !text.empty()) return text;
  }
  if (auto symbol = row.find("symbol"); symbol != row.end()) return keyText(*symbol);
  return {};
}

}  // namespace trend::tables
