/*
 * Filters, searches, sorts and pages the rows of a shadow-books answer. readShadowAnswerRows turns
 * each JSON object into ShadowRowFacts, visibleShadowRows tests those facts against the view and
 * sorts the survivors, and shadowPage works out which slice to show. JSON pointers are kept
 * throughout, so the payload has to stay alive and unchanged while facts or rows are in use.
 * Sorting relies on column numbers shared between the view state, the column constants and
 * shadowSortValue.
 */
#include "analytics/macd/shadow/shadow_rows.h"

#include <algorithm>
#include <charconv>

#include "analytics/macd/shadow_book_labels.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace macd {
namespace {

using nlohmann::json;

// Missing, null and "" all come out as empty text, so a chosen filter value rejects such a row in
// the same way for each.
std::string textOf(const json& row, const char* key) {
  const auto& value = common::memberOrNull(row, key);
  return value.is_null() ? std::string() : common::textOrJson(value);
}

bool equalsFilter(const json& row, const char* key, const std::string& filter) {
  return filter.empty() || textOf(row, key) == filter;
}

// Only null or missing gives the empty variant. Any other value becomes a number, so it sorts
// among the numbers rather than last.
ShadowSortValue numberOf(const json& row, const char* key) {
  const auto& value = common::memberOrNull(row, key);
  if (value.is_null()) return {};
  return common::asDoubleOrZero(value);
}

// Numbers stay numeric so that 9 sorts before 10; anything else is compared as text. A column may
// hold both, which compareShadowRows handles.
ShadowSortValue asSent(const json& row, const char* key) {
  const auto& value = common::memberOrNull(row, key);
  if (value.is_null()) return {};
  if (value.is_number()) return common::asDoubleOrZero(value);
  return common::textOrJson(value);
}

// Gives timeframes a common scale: "4h" is 4 * 60 = 240 and "1d" is 1440, so "4h" sorts before
// "1d" though its digit is larger. Any unit other than 'd' or 'h' counts as minutes, so "15m" is
// 15.
ShadowSortValue timeframeMinutes(const json& row) {
  const std::string text = textOf(row, "timeframe");
  if (text.size() < 2) return {};
  const std::string_view number(text.data(), text.size() - 1);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole part before the unit must be a number; text such as "1xh" stops early and counts as
  // missing.
  if (ec != std::errc() || ptr != number.data() + number.size()) return {};
  const char unit = text.back();
  return value * (unit == 'd' ? 1440 : unit == 'h' ? 60 : 1);
}

// Strings go in without quotes and other values as JSON text, so a search for 1.5 can hit a
// number. The leading space keeps neighbouring values from running together.
void appendValues(std::string& text, const json& value) {
  if (value.is_string()) {
    (text += ' ') += value.get_ref<const std::string&>();
  } else if (!value.is_null()) {
    (text += ' ') += value.dump();
  }
}

std::string tieKey(const json& row) {
  std::string key = textOf(row, "book_key") + " ";
  const auto& id = common::memberOrNull(row, "id");
  if (!id.is_null()) key += common::textOrJson(id);
  return key;
}

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// These counts must match the columns shadowSortValue handles: 0 to 11 for books and 0 to 13 for
// trades. A column beyond the count gets no stored sort value, and its rows fall back to tie-key
// order.
constexpr int kBookColumns = 12;
constexpr int kTradeColumns = 14;
// The column whose sort value is the row's label.
constexpr int kBookLabelColumn = 0;
// Must stay equal to the case in shadowSortValue that returns the label.
constexpr int kTradeLabelColumn = 3;

// The enum value indexes the four-element label and search arrays, so the languages have to be
// numbered from 0 to 3.
std::size_t languageIndex(::texts::Language language) { return static_cast<std::size_t>(language); }

// Reads everything the view may need from one row. It stores the address of the row, so a
// temporary must not be passed.
ShadowRowFacts factsOf(const json& row, bool trades) {
  ShadowRowFacts facts;
  facts.row = &row;
  facts.bookKey = textOf(row, "book_key");
  facts.trigger = textOf(row, "trigger");
  const auto& mode = common::memberOrNull(row, "scanner_mode");
  // A row without a scanner mode counts as "agree"; matchesShadowFilters uses the same default.
  facts.scannerMode = mode.is_null() ? std::string("agree") : common::textOrJson(mode);
  facts.symbol = textOf(row, "symbol");
  facts.timeframe = textOf(row, "timeframe");
  facts.direction = textOf(row, "direction");
  facts.status = common::lowerCaseText(textOf(row, "status"));
  const auto& active = common::memberOrNull(row, "active");
  // Only a JSON true counts; 1 or "true" leaves the row inactive.
  facts.active = active.is_boolean() && active.get<bool>();
  facts.liveOrControl = isLiveOrControlBook(row);
  // The values do not depend on the language, so they are gathered once and then joined to each
  // language's label.
  std::string values;
  for (const auto& [key, value] : row.items()) appendValues(values, value);
  for (const auto language : ::texts::kLanguages) {
    const auto at = languageIndex(language);
    facts.labels[at] =
        trades ? shadowTradeBookLabel(row, language) : shadowBookDescription(row, language);
    facts.search[at] = common::lowerCaseText(facts.labels[at] + values);
  }
  const int columns = trades ? kTradeColumns : kBookColumns;
  const int labelColumn = trades ? kTradeLabelColumn : kBookLabelColumn;
  facts.sortValues.reserve(static_cast<std::size_t>(columns));
  // The label column stays empty here because its text depends on the language; visibleShadowRows
  // fills it in from labels.
  for (int column = 0; column < columns; ++column)
    facts.sortValues.push_back(column == labelColumn
                                   ? ShadowSortValue{}
                                   : shadowSortValue(row, column, trades, std::string()));
  facts.tieKey = tieKey(row);
  return facts;
}

// matchesShadowFilters over the row's facts.
bool factsPass(const ShadowBooksViewState& view, const ShadowRowFacts& facts,
               ::texts::Language language) {
  const auto equals = [](const std::string& value, const std::string& filter) {
    return filter.empty() || value == filter;
  };
  // The book filter applies to both lists. The other filters belong to one list each, so a symbol
  // filter left set does not hide books.
  if (!equals(facts.bookKey, view.bookFilter)) return false;
  if (!view.showTrades) {
    if (!equals(facts.trigger, view.triggerFilter)) return false;
    if (!view.scannerFilter.empty() && facts.scannerMode != view.scannerFilter) return false;
    // An activity filter that is none of these three words, the empty one included, lets every
    // book through.
    if (view.activityFilter == "active" && !facts.active) return false;
    if (view.activityFilter == "inactive" && facts.active) return false;
    if (view.activityFilter == "live" && !facts.liveOrControl) return false;
  } else {
    if (!equals(facts.symbol, view.symbolFilter)) return false;
    if (!equals(facts.timeframe, view.timeframeFilter)) return false;
    if (!equals(facts.direction, view.directionFilter)) return false;
    if (!view.statusFilter.empty() && facts.status != view.statusFilter) return false;
  }
  // The query is compared as it stands with lower-cased text, so it must arrive lower-cased. The
  // status filter has the same precondition.
  return view.searchQuery.empty() ||
         facts.search[languageIndex(language)].find(view.searchQuery) != std::string::npos;
}

}  // namespace

// A null payload, a missing list or a value that is no array gives no rows. The pointers lead into
// the payload and are valid only as long as it is.
std::vector<const json*> payloadRows(const json* payload, const char* key) {
  std::vector<const json*> rows;
  if (!payload) return rows;
  const auto& list = common::memberOrNull(*payload, key);
  if (!list.is_array()) return rows;
  rows.reserve(list.size());
  for (const auto& item : list)
    if (item.is_object()) rows.push_back(&item);
  return rows;
}

const char* shadowListKey(const ShadowBooksViewState& view) {
  return view.showTrades ? "recent_trades" : "books";
}

bool isLiveOrControlBook(const json& book) {
  const auto& live = common::memberOrNull(book, "is_live");
  // A present "is_live" settles the answer, even when it is false or not a boolean; "is_control"
  // is then not read.
  if (!live.is_null()) return live.is_boolean() && live.get<bool>();
  const auto& control = common::memberOrNull(book, "is_control");
  return control.is_boolean() && control.get<bool>();
}

bool isOpenTrade(const json& trade) {
  return common::lowerCaseText(textOf(trade, "status")) == "open";
}

// Applies the rules of factsPass directly to JSON. A change to a filter has to be made in both, or
// the two will disagree about the same row.
bool matchesShadowFilters(const ShadowBooksViewState& view, const json& row,
                          const std::string& label) {
  if (!equalsFilter(row, "book_key", view.bookFilter)) return false;
  if (!view.showTrades) {
    if (!equalsFilter(row, "trigger", view.triggerFilter)) return false;
    if (!view.scannerFilter.empty()) {
      const auto& mode = common::memberOrNull(row, "scanner_mode");
      if ((mode.is_null() ? std::string("agree") : common::textOrJson(mode)) != view.scannerFilter)
        return false;
    }
    const auto& active = common::memberOrNull(row, "active");
    const bool running = active.is_boolean() && active.get<bool>();
    if (view.activityFilter == "active" && !running) return false;
    if (view.activityFilter == "inactive" && running) return false;
    if (view.activityFilter == "live" && !isLiveOrControlBook(row)) return false;
  } else {
    if (!equalsFilter(row, "symbol", view.symbolFilter)) return false;
    if (!equalsFilter(row, "timeframe", view.timeframeFilter)) return false;
    if (!equalsFilter(row, "direction", view.directionFilter)) return false;
    if (!view.statusFilter.empty() &&
        common::lowerCaseText(textOf(row, "status")) != view.statusFilter)
      return false;
  }
  if (view.searchQuery.empty()) return true;
  // The label comes first and the values follow in item order, as in factsOf, so a query that
  // spans two neighbouring values matches alike in both.
  std::string text = label;
  for (const auto& [key, value] : row.items()) appendValues(text, value);
  return common::lowerCaseText(text).find(view.searchQuery) != std::string::npos;
}

// Column numbers are positions in the books or trades table. A number outside the table gives a
// missing value, not an error.
ShadowSortValue shadowSortValue(const json& row, int column, bool trades,
                                const std::string& label) {
  if (!trades) {
    static constexpr const char* kNumbers[] = {"trades",
                                               "open",
                                               "closed",
                                               "wins",
                                               "losses",
                                               "win_rate_pct",
                                               "net_r",
                                               "avg_r",
                                               "net_r_after_costs",
                                               "median_lateness_atr"};
    if (column == 0) return label;
    if (column == 1) {
      // A missing profile is written as "null", so this column always has a text and its rows are
      // never sorted as missing.
      const auto& confirm = common::memberOrNull(row, "confirm_profile");
      const auto& trend = common::memberOrNull(row, "trend_profile");
      return (confirm.is_null() ? "null" : common::textOrJson(confirm)) + " / " +
             (trend.is_null() ? "null" : common::textOrJson(trend));
    }
    // Columns 0 and 1 are handled above, hence the offset: column 2 reads "trades" and column 11
    // reads "median_lateness_atr".
    if (column >= 2 && column <= 11) return numberOf(row, kNumbers[column - 2]);
    return {};
  }
  switch (column) {
    case 0:
      return asSent(row, "symbol");
    case 1:
      return timeframeMinutes(row);
    case 2:
      return asSent(row, "direction");
    case 3:
      return label;
    case 4:
      return asSent(row, "entry_time");
    case 5:
      return numberOf(row, "entry_price");
    case 6: {
      // The current stop wins, and the "sl" member is used only when "current_sl" is missing or
      // null. A current stop of 0 is a value and is kept.
      auto current = numberOf(row, "current_sl");
      return std::holds_alternative<std::monostate>(current) ? numberOf(row, "sl") : current;
    }
    case 7:
      return numberOf(row, "tp");
    case 8:
      return asSent(row, "status");
    case 9:
      return numberOf(row, "exit_price");
    case 10:
      return asSent(row, "exit_time");
    case 11:
      return asSent(row, "exit_reason");
    case 12:
      // An open trade has no result to sort by, even if the row carries an "r_multiple", so it
      // goes after the closed trades that have one.
      return isOpenTrade(row) ? ShadowSortValue{} : numberOf(row, "r_multiple");
    case 13:
      return numberOf(row, "lateness_atr");
    default:
      return {};
  }
}

int compareShadowRows(const ShadowRow& a, const ShadowRow& b, bool ascending) {
  const bool aMissing = std::holds_alternative<std::monostate>(a.sortValue);
  const bool bMissing = std::holds_alternative<std::monostate>(b.sortValue);
  // Decided before the direction is looked at, which keeps rows without a value at the end when
  // the order is reversed.
  if (aMissing != bMissing) return aMissing ? 1 : -1;
  if (!aMissing) {
    const bool aNumber = std::holds_alternative<double>(a.sortValue);
    const bool bNumber = std::holds_alternative<double>(b.sortValue);
    if (aNumber != bNumber) return aNumber ? -1 : 1;
    int result = 0;
    if (aNumber) {
      const double x = std::get<double>(a.sortValue), y = std::get<double>(b.sortValue);
      result = x < y ? -1 : x > y ? 1 : 0;
    } else {
      result = sign(common::compareCodeUnits(std::get<std::string>(a.sortValue),
                                             std::get<std::string>(b.sortValue)));
    }
    // Only a difference between two values of the same kind is turned round by the direction.
    if (result != 0) return ascending ? result : -result;
  }
  return sign(common::compareCodeUnits(a.tieKey, b.tieKey));
}

ShadowAnswerRows readShadowAnswerRows(const json* payload) {
  ShadowAnswerRows rows;
  for (const bool trades : {false, true}) {
    auto& list = trades ? rows.trades : rows.books;
    const auto found = payloadRows(payload, trades ? "recent_trades" : "books");
    list.reserve(found.size());
    for (const auto* row : found) list.push_back(factsOf(*row, trades));
  }
  return rows;
}

// The facts are temporary, but the returned rows hold copies of the texts and pointers into the
// payload, so they stay valid after this call.
std::vector<ShadowRow> visibleShadowRows(const json* payload, const ShadowBooksViewState& view,
                                         ::texts::Language language) {
  return visibleShadowRows(readShadowAnswerRows(payload), view, language);
}

std::vector<ShadowRow> visibleShadowRows(const ShadowAnswerRows& answer,
                                         const ShadowBooksViewState& view,
                                         ::texts::Language language) {
  std::vector<ShadowRow> rows;
  const bool trades = view.showTrades;
  const int column = trades ? view.tradeSortColumn : view.bookSortColumn;
  const bool ascending = trades ? view.tradeSortAscending : view.bookSortAscending;
  const int labelColumn = trades ? kTradeLabelColumn : kBookLabelColumn;
  const auto at = languageIndex(language);
  for (const auto& facts : trades ? answer.trades : answer.books) {
    if (!factsPass(view, facts, language)) continue;
    const auto& label = facts.labels[at];
    ShadowSortValue value;
    // A column number outside the table leaves each value missing, so the tie key alone sets the
    // order.
    if (column == labelColumn)
      value = label;
    else if (column >= 0 && static_cast<std::size_t>(column) < facts.sortValues.size())
      value = facts.sortValues[static_cast<std::size_t>(column)];
    rows.push_back({facts.row, label, std::move(value), facts.tieKey});
  }
  // Rows that also share a tie key keep the order they had in the answer, so repeated calls give
  // the same list.
  std::stable_sort(rows.begin(), rows.end(), [ascending](const ShadowRow& a, const ShadowRow& b) {
    return compareShadowRows(a, b, ascending) < 0;
  });
  return rows;
}

// Example: 23 rows at 10 per page give last = 22 / 10 = 2. Asking for page 7 shows page 2, with
// first = 20 and count = min(10, 3) = 3. With no rows, everything is 0.
ShadowPage shadowPage(int total, int pageIndex, int rowsPerPage) {
  ShadowPage page;
  page.total = total < 0 ? 0 : total;
  const int per = rowsPerPage > 0 ? rowsPerPage : 10;
  // Subtracting one keeps a full last page from adding an empty one: 20 rows give 19 / 10 = 1, so
  // pages 0 and 1. The result is never negative, which the clamp below needs.
  page.last = page.total == 0 ? 0 : (page.total - 1) / per;
  page.shown = std::clamp(pageIndex, 0, page.last);
  page.first = page.shown * per;
  page.count = std::min(per, page.total - page.first);
  return page;
}

}  // namespace macd
