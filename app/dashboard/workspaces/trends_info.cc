/*
 * Decides what the Trends Info workspace offers a member and how its open trades table looks,
 * working only on the rights, session fields and JSON rows passed in. One group of functions turns
 * rights into tabs, the trades source and the manage permission; another reads JSON rows for
 * titles, sort order, tints and the premium mark. Most row access goes through cellOf, so a row of
 * the wrong shape acts like one without the column. Nothing is kept between calls: the caller
 * holds the sort state and the chosen view or source and passes them back in.
 */
#include "dashboard/workspaces/trends_info.h"

#include <algorithm>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/column_labels.h"
#include "dashboard/loaders/trading_loads.h"

namespace dashboard {
namespace {

// The ranks of the one order: numbers, then texts, then missing values.
enum class Rank { Number, Text, Missing };

// The declaration order of Rank is the sort order, because compareCells compares the enumerators
// with <. Booleans, lists and objects rank as Text, while an absent cell and a JSON null share one
// rank.
Rank rankOf(const nlohmann::json* value) {
  if (!value || value->is_null()) return Rank::Missing;
  return value->is_number() ? Rank::Number : Rank::Text;
}

// Values other than strings are compared by their JSON text, so true sorts as the word "true".
std::string textOf(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The pointer refers into the row itself and is valid only while that row is neither changed nor
// moved.
const nlohmann::json* cellOf(const nlohmann::json& row, std::string_view column) {
  if (!row.is_object()) return nullptr;
  const auto it = row.find(column);
  return it == row.end() ? nullptr : &*it;
}

// -1, 0 or 1 in ascending order.
int compareCells(const nlohmann::json* a, const nlohmann::json* b) {
  // Rank decides first, so values are only compared within one kind: the number 900 comes before
  // the text "5".
  const auto ra = rankOf(a);
  const auto rb = rankOf(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == Rank::Missing) return 0;
  if (ra == Rank::Number) {
    // Numbers compare as doubles, so 2 and 2.0 tie and keep their earlier order.
    const double x = common::asDoubleOrZero(*a);
    const double y = common::asDoubleOrZero(*b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return common::compareCodeUnits(textOf(*a), textOf(*b));
}

}  // namespace

std::string serverTableTitle(const texts::AppLocalizations& l10n,
                             const std::vector<nlohmann::json>& tables, std::string_view id) {
  // The first table with this id decides. Its name counts only when displayText leaves something
  // of it; otherwise name stays unset and the id is the last resort.
  std::optional<std::string> name;
  for (const auto& table : tables) {
    const auto* tableId = cellOf(table, "id");
    if (!tableId || !tableId->is_string() || tableId->get_ref<const std::string&>() != id) continue;
    if (const auto* n = cellOf(table, "name"); n && n->is_string())
      if (auto shown = common::displayText(n->get_ref<const std::string&>()); !shown.empty())
        name = std::move(shown);
    break;
  }
  return values::columnLabelOr(l10n, id, name).value_or(std::string(id));
}

std::vector<ServerTableEntry> serverTableEntries(const texts::AppLocalizations& l10n,
                                                 const std::vector<nlohmann::json>& tables) {
  std::vector<ServerTableEntry> entries;
  for (const auto& table : tables) {
    const auto* id = cellOf(table, "id");
    // The string check must come before get_ref, which throws on any other JSON type.
    if (!id || !id->is_string() || id->empty()) continue;
    const auto& text = id->get_ref<const std::string&>();
    // The title is looked up by id and not taken from this table, so two tables with the same id
    // both show the title of the first.
    entries.push_back({text, serverTableTitle(l10n, tables, text)});
  }
  return entries;
}

common::GenericTableQuery serverTableQuery(const texts::AppLocalizations& l10n,
                                           const std::vector<nlohmann::json>& tables,
                                           std::string_view id, bool embedded) {
  common::GenericTableQuery query;
  query.table = std::string(id);
  query.title = serverTableTitle(l10n, tables, id);
  query.embedded = embedded;
  return query;
}

std::vector<std::string> trendsInfoTabs(const DashboardRights& rights) {
  // Without either trade right the list is empty, even for a member with the trading records
  // right.
  if (!rights.openTrades && !rights.companyTrades) return {};
  std::vector<std::string> tabs{"records", "open_trades"};
  if (rights.tradingRecords) tabs.emplace_back("pnl");
  return tabs;
}

std::string shownTrendsInfoView(const DashboardRights& rights, std::string_view view) {
  const auto tabs = trendsInfoTabs(rights);
  // With no tabs the search finds nothing, so the answer is still "records".
  return std::find(tabs.begin(), tabs.end(), view) != tabs.end() ? std::string(view) : "records";
}

OpenTradesSource openTradesSource(const DashboardRights& rights, OpenTradesSource chosen) {
  // A member with neither right also gets Smc, and the chosen source counts only when both rights
  // are there.
  if (!rights.openTrades) return OpenTradesSource::Smc;
  return rights.companyTrades ? chosen : OpenTradesSource::Company;
}

bool showsOpenTradesSourceSwitch(const DashboardRights& rights) {
  return rights.openTrades && rights.companyTrades;
}

bool canManageTrades(const core::SessionState::Fields& fields) {
  // In a company workspace the isAdmin and isSubadmin flags are not consulted here; isCompanyAdmin
  // alone answers.
  if (fields.tenantType == "COMPANY") return isCompanyAdmin(fields);
  return fields.isAdmin || fields.isSubadmin;
}

OpenTradesSort nextOpenTradesSort(const OpenTradesSort& sort, std::string_view column) {
  if (sort.column == column) return {sort.column, !sort.ascending};
  return {std::string(column), true};
}

void sortOpenTradeRows(std::vector<nlohmann::json>& rows, std::string_view column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
    const int c = compareCells(cellOf(a, column), cellOf(b, column));
    // Descending tests c > 0 instead of reversing the sorted list, so equal rows keep their order
    // in both directions. It also puts rows without a value at the top.
    return ascending ? c < 0 : c > 0;
  });
}

double openTradesTableHeight(std::size_t rows, double screenWidth, double screenHeight) {
  const double lower = screenWidth >= 600 ? 118 : 104;
  const double upper = screenHeight >= 600 ? 380 : screenHeight / 2;
  const double wanted = static_cast<double>(rows) * 42 + 58;
  // The outer max lets the lower limit win, which std::clamp would not allow when the limits
  // cross. At 800 × 900, 5 rows give 5 × 42 + 58 = 268, 10 rows want 478 and get 380, and 1 row
  // wants 100 and gets 118. On a screen 400 wide and 180 high the upper limit is 90, so the height
  // is 104.
  return std::max(lower, std::min(wanted, upper));
}

std::optional<common::Argb> openTradeRowTint(const nlohmann::json& row, bool darkTheme,
                                             const common::ColorSet& colors) {
  const auto* regime = cellOf(row, "market_regime");
  if (!regime || !regime->is_string()) return std::nullopt;
  // Upper-casing lets "ranging" match as well; a regime that is not a text gets no tint.
  const auto code = common::asciiUpper(regime->get_ref<const std::string&>());
  if (code == "RANGING") return darkTheme ? 0xFF5C4F12u : 0xFFFEF87Fu;
  if (code == "HIGH_VOLATILITY")
    return darkTheme ? common::downColor(colors, 0xFF1F4A2Cu, 0xFF5A2530u)
                     : common::downColor(colors, 0xFFCDEFD2u, 0xFFFFCECEu);
  return std::nullopt;
}

bool isPremiumTrade(const nlohmann::json& row) {
  // This check is needed because a row that is not an object has no candle either and would
  // otherwise count as premium.
  if (!row.is_object()) return false;
  const auto candle = row.find("signal_candle_time");
  return candle == row.end() || candle->is_null();
}

}  // namespace dashboard
