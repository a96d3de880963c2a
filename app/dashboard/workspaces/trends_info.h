#pragma once
// The rules of the Trends Info workspace that need no widgets: which tabs a member gets, the
// source of the open trades card and who may manage trades, the open trades table's columns,
// sort, size, scrollbar and row tints, and the size rule of the trade dialogs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/generic_table_query.h"
#include "common/texts/app_localizations.h"
#include "core/session/session_state.h"
#include "dashboard/home_dashboard_state.h"

namespace dashboard {

// The tabs in order: "records", "open_trades", and "pnl" with the trading records right; none
// (the records view alone, without a tab bar) for a member who may see no open trades.
std::vector<std::string> trendsInfoTabs(const DashboardRights& rights);
// The view a stored or chosen one shows: one of the member's tabs, else "records".
std::string shownTrendsInfoView(const DashboardRights& rights, std::string_view view);

// The title of a server table: the id's column label in the member's language, else the table's
// "name" from the list, else the id.
std::string serverTableTitle(const texts::AppLocalizations& l10n,
                             const std::vector<nlohmann::json>& tables, std::string_view id);
// The picker's entries: each table of the list that has a text "id", with its title.
struct ServerTableEntry {
  std::string id;
  std::string title;
  friend bool operator==(const ServerTableEntry&, const ServerTableEntry&) = default;
};
std::vector<ServerTableEntry> serverTableEntries(const texts::AppLocalizations& l10n,
                                                 const std::vector<nlohmann::json>& tables);
// The view a chosen table opens: its first page in its default order, no filter or search.
common::GenericTableQuery serverTableQuery(const texts::AppLocalizations& l10n,
                                           const std::vector<nlohmann::json>& tables,
                                           std::string_view id, bool embedded);

enum class OpenTradesSource { Company, Smc };
// The source shown: the company SMC book for a member who may not see the open trades, the
// chosen one for a member who may see both, else the simulated open trades.
OpenTradesSource openTradesSource(const DashboardRights& rights, OpenTradesSource chosen);
// The source switch stands above the card for a member who may see both.
bool showsOpenTradesSourceSwitch(const DashboardRights& rights);
// Place Trade, Trade Listing and the trade id cells' manage action: in a company workspace its
// owners and admins, elsewhere the administrators and sub-administrators.
bool canManageTrades(const core::SessionState::Fields& fields);

// The table's columns, in order.
inline constexpr std::string_view kOpenTradeColumns[] = {
    "id",          "symbol",     "timeframe",     "direction",        "leverage",      "entry_type",
    "entry_price", "entry_time", "position_size", "confidence_score", "market_regime", "bull_score",
    "bear_score",  "status"};

struct OpenTradesSort {
  std::string column = "id";
  bool ascending = false;
  friend bool operator==(const OpenTradesSort&, const OpenTradesSort&) = default;
};
// A tap on a heading: the same column flips the direction, another starts ascending.
OpenTradesSort nextOpenTradesSort(const OpenTradesSort& sort, std::string_view column);
// Rows ordered by the column in one strict order: numbers by value, then texts by UTF-16 code
// units, then missing values (absent or null); descending is the exact reverse. Rows that
// compare equal keep their order.
void sortOpenTradeRows(std::vector<nlohmann::json>& rows, std::string_view column, bool ascending);

// The table area's height: rows × 42 + 58 held between 118 (104 on screens narrower than 600)
// and 380 (half the screen on screens lower than 600); the lower limit wins on tiny screens.
double openTradesTableHeight(std::size_t rows, double screenWidth, double screenHeight);
// The vertical scrollbar's thumb is always shown above six rows.
inline bool forcesOpenTradesThumb(std::size_t rows) { return rows > 6; }
// The row's tint by its "market_regime" (compared in upper case); none for other regimes.
std::optional<common::Argb> openTradeRowTint(const nlohmann::json& row, bool darkTheme,
                                             const common::ColorSet& colors);

// A premium trade is one the strategy placed without a signal candle ("signal_candle_time"
// absent or null).
bool isPremiumTrade(const nlohmann::json& row);

// Trade dialogs are sized dialogs from 700 px of screen width, full-screen below.
inline constexpr double kTradeDialogMinScreenWidth = 700;
inline constexpr double kTradeDialogMaxWidth = 620;
inline constexpr double kTradeDialogMaxHeightShare = 0.9;  // of the screen's height
inline bool tradeDialogIsWide(double screenWidth) {
  return screenWidth >= kTradeDialogMinScreenWidth;
}
inline double tradeDialogMaxHeight(double screenHeight) {
  return kTradeDialogMaxHeightShare * screenHeight;
}

}  // namespace dashboard
