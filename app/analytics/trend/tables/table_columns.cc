/*
 * Decides from fixed rule tables which columns a viewer gets, and then arranges them.
 * visibleTableColumns() joins the two steps: it filters each column through isTableColumnVisible()
 * and hands the rest to orderTableColumns(). Names are normalised only for comparing; the returned
 * strings keep the server's spelling. Tables without a rule show all their columns in the order
 * received.
 */
#include "analytics/trend/tables/table_columns.h"

#include <algorithm>
#include <utility>

#include "common/text_utilities.h"

namespace trend::tables {
namespace {

// Names in the rules must be lower case without outer blanks: listed() compares them exactly with
// text that normal() has prepared, so an entry with a capital letter would never match.
struct ColumnRule {
  std::string_view table;
  std::initializer_list<std::string_view> columns;
};

// Internal bookkeeping nobody reads in a table.
const ColumnRule kAlwaysHidden[] = {
    {"strategy_trades", {"strategy_version", "planned_risk", "directional_open_risk"}},
    {"early_signal_candidates",
     {"candidate_key", "strategy_version", "qualified_price", "qualified_at", "last_observed_at",
      "telegram_notified_at", "blockers_json", "evidence_json", "created_at", "updated_at"}},
    {"scanner_breakout_history",
     {"event_key", "source_candle_timestamp", "delivery_status", "delivered_at", "alignment",
      "macd_profiles_json", "details_json"}},
};

// Hidden from subadministrators as well as from ordinary members.
const ColumnRule kAdminOnly[] = {
    {"strategy_trades", {"entry_context_json"}},
    {"tenant_strategy_trades", {"entry_context_json"}},
    {"reversal_states", {"reason", "details"}},
    {"trend_states", {"intraday_macd_json"}},
    {"trend_statuses",
     {"macd_signature", "intraday_macd_signature", "intraday_notified_at", "notified_status",
      "notified_trend", "notified_intraday_status", "notified_intraday_trend",
      "notified_intraday_direction", "notified_intraday_score", "notified_at"}},
    {"scanner_signals", {"macd_profiles_json"}},
};

template <std::size_t N>
bool listed(const ColumnRule (&rules)[N], std::string_view table, std::string_view column) {
  // The first rule for a table decides, so each table needs all its columns in one entry; a second
  // entry for it would never be reached.
  for (const auto& rule : rules) {
    if (rule.table != table) continue;
    return std::find(rule.columns.begin(), rule.columns.end(), column) != rule.columns.end();
  }
  return false;
}

std::string normal(std::string_view text) { return common::asciiLower(common::trimAscii(text)); }

// Takes out the present columns among `names`, in the order of `names`.
std::vector<std::string> takeOut(std::vector<std::string>& columns,
                                 std::initializer_list<std::string_view> names) {
  std::vector<std::string> taken;
  for (auto name : names) {
    // Takes the first match per name; a duplicate column stays where it was. Absent names are
    // skipped.
    auto at = std::find_if(columns.begin(), columns.end(),
                           [&](const std::string& c) { return common::asciiLower(c) == name; });
    if (at == columns.end()) continue;
    taken.push_back(std::move(*at));
    columns.erase(at);
  }
  return taken;
}

void insertAfter(std::vector<std::string>& columns, std::string_view anchor,
                 std::vector<std::string> taken) {
  auto at = std::find_if(columns.begin(), columns.end(),
                         [&](const std::string& c) { return common::asciiLower(c) == anchor; });
  // A missing anchor appends at the end; std::next must not be applied to end().
  auto where = at == columns.end() ? columns.end() : std::next(at);
  columns.insert(where, std::make_move_iterator(taken.begin()),
                 std::make_move_iterator(taken.end()));
}

}  // namespace

// The order of the tests matters: the always-hidden list comes before the administrator's pass, so
// it binds administrators too. The two "best_" columns are the one case where a subadministrator
// sees more than a member: "best_evidence_json" is shown to the former and hidden from the latter.
bool isTableColumnVisible(std::string_view tableName, std::string_view columnName, bool isAdmin,
                          bool isSubadmin) {
  const auto table = normal(tableName);
  const auto column = normal(columnName);
  if (listed(kAlwaysHidden, table, column)) return false;
  if (isAdmin) return true;
  if (!isSubadmin && table == "early_signal_candidates" &&
      (column == "best_blockers_json" || column == "best_evidence_json"))
    return false;
  return !listed(kAdminOnly, table, column);
}

// The columns are taken out before the anchor is looked up, so its position is already the final
// one. With anchor "tp" and moved "tp2", "tp3", the list tp3, entry, tp, tp2 becomes entry, tp,
// tp2, tp3.
std::vector<std::string> moveColumnsAfter(std::vector<std::string> columns, std::string_view anchor,
                                          std::initializer_list<std::string_view> moved) {
  auto taken = takeOut(columns, moved);
  insertAfter(columns, anchor, std::move(taken));
  return columns;
}

std::vector<std::string> orderTableColumns(std::string_view table,
                                           std::vector<std::string> columns) {
  if (normal(table) != "strategy_trades") return columns;
  // The outcome columns follow this list, not the server's order: symbol, status, reward, pnl, tp
  // becomes symbol, reward, pnl, status, tp.
  auto outcome = takeOut(columns, {"market_regime", "confidence_score", "exit_price", "exit_time",
                                   "exit_reason", "pnl", "status", "bull_score", "bear_score"});
  insertAfter(columns, "reward", std::move(outcome));
  columns = moveColumnsAfter(std::move(columns), "tp", {"tp2", "tp3"});
  return moveColumnsAfter(std::move(columns), "lowest_price", {"description"});
}

std::vector<std::string> visibleTableColumns(std::string_view table,
                                             const std::vector<std::string>& columns, bool isAdmin,
                                             bool isSubadmin) {
  std::vector<std::string> shown;
  for (const auto& column : columns)
    if (isTableColumnVisible(table, column, isAdmin, isSubadmin)) shown.push_back(column);
  return orderTableColumns(table, std::move(shown));
}

// Names are compared exactly here, so "Symbol" does not count as "symbol". With "pnl" searched and
// id, symbol shown, the result is "symbol". The empty case returns first, which keeps front()
// valid.
std::optional<std::string> repairedSearchField(const std::optional<std::string>& field,
                                               const std::vector<std::string>& visible) {
  if (visible.empty()) return field;
  if (field && std::find(visible.begin(), visible.end(), *field) != visible.end()) return field;
  if (std::find(visible.begin(), visible.end(), "symbol") != visible.end()) return "symbol";
  return visible.front();
}

}  // namespace trend::tables
