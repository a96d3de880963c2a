/*
 * Loads the daily profit report and the open strategy trades into one view, each under its own
 * load slot. Open trades take two requests in a row, the trade rows and then the member's coins,
 * and only rows matching those coins are shown. Both steps carry the same run number, so a newer
 * load makes the whole chain stale. Every outcome of the current run ends in settleTrades, which
 * drops the loading flag.
 */
#include "dashboard/loaders/trading_loads.h"

#include <memory>

#include "common/debug_log.h"
#include "market_data/symbols.h"

namespace dashboard {

bool isCompanyAdmin(const core::SessionState::Fields& fields) {
  return core::isCompanyAdmin(fields.tenantType, fields.tenantRole);
}

// Any one of the three roles is enough.
bool canViewTradingReports(const core::SessionState::Fields& fields) {
  return fields.isAdmin || fields.isSubadmin || isCompanyAdmin(fields);
}

std::vector<nlohmann::json> filterTradesByCoins(const nlohmann::json& rows,
                                                const std::set<std::string>& keys) {
  std::vector<nlohmann::json> kept;
  for (auto& row : market_data::rowsForCoins(rows, keys)) {
    // Checked before adding, so the list holds at most kMaxTradeRows rows and the rest are
    // dropped.
    if (kept.size() == kMaxTradeRows) break;
    kept.push_back(std::move(row));
  }
  return kept;
}

TradingLoads::TradingLoads(core::SessionState& session, DashboardRequests requests,
                           std::function<void(const platform::Failure&)> onFailure)
    : session_(session), requests_(std::move(requests)), onFailure_(std::move(onFailure)) {}

void TradingLoads::loadDailyReport() {
  // The report is the trading right's, as the open trades are: a member without it is not
  // asked for it (and shown no failure for it at every start).
  if (!session_.hasToken() || !canViewTradingReports(session_.fields())) return;
  const auto run = daily_.begin();
  view_.dailyLoading = true;
  notifier_.notify();
  const auto& zone = session_.fields().timeZone;
  PnlReportQuery query;
  query.days = 30;
  query.timeZone = zone.empty() ? "UTC" : zone;
  daily_.keep(requests_.fetchPnlReport(query, [this, run](platform::Result<nlohmann::json> r) {
    if (!daily_.current(run)) return;  // a newer run decides
    view_.dailyLoading = false;
    // A failed load keeps the earlier report in the view.
    if (r) view_.dailyReport = std::move(*r);
    notifier_.notify();
    if (!r && r.error().kind != platform::Failure::Kind::Cancelled && onFailure_)
      onFailure_(r.error());
  }));
}

void TradingLoads::fetchOpenStrategyTrades() {
  // Begun before the right is checked, so that losing the right also makes a request under way
  // stale. Its late answer could otherwise refill the list cleared below.
  const auto run = trades_.begin();
  // When openTradesRight_ is set it replaces the role check altogether; the two are not combined.
  if (openTradesRight_ ? !openTradesRight_() : !canViewTradingReports(session_.fields())) {
    view_.openTrades.clear();
    view_.openTradesLoading = false;
    notifier_.notify();
    return;
  }
  view_.openTradesLoading = true;
  notifier_.notify();
  GenericTableRequest query;
  query.table = "strategy_trades";
  query.pageSize = kOpenTradesPageSize;
  query.status = "open";
  query.timeZone = session_.fields().timeZone;
  trades_.keep(requests_.fetchGenericTableData(query, [this,
                                                       run](platform::Result<nlohmann::json> r) {
    if (!trades_.current(run)) return;
    if (!r) {
      common::logDebug("Error fetching open trades: " + r.error().message);
      settleTrades(run, std::nullopt);
      return;
    }
    // Shared so that the rows outlive this callback and are still there when the coins arrive. An
    // answer without "data" counts as an empty list.
    auto rows = std::make_shared<nlohmann::json>(r->contains("data") ? (*r)["data"]
                                                                     : nlohmann::json::array());
    // The session may have ended while the rows were loading. The coins are then not asked for,
    // and the filter runs with an empty set of keys.
    if (!session_.hasToken()) {
      settleTrades(run, filterTradesByCoins(*rows, {}));
      return;
    }
    trades_.keep(requests_.fetchAllUserCoins([this, run, rows](platform::Result<nlohmann::json> c) {
      if (!trades_.current(run)) return;
      if (!c) {
        common::logDebug("Error fetching open trades: " + c.error().message);
        // Without the coins the new rows cannot be filtered, so they are dropped and the earlier
        // list stays.
        settleTrades(run, std::nullopt);
        return;
      }
      settleTrades(run, filterTradesByCoins(*rows, market_data::coinSetOfSymbolList(*c)));
    }));
  }));
}

// Works on the rows already loaded and makes no request. The next sort follows from the current
// one and the chosen column, and is stored before the rows are put in order.
void TradingLoads::sortOpenTrades(std::string_view column) {
  view_.openTradesSort = nextOpenTradesSort(view_.openTradesSort, column);
  sortOpenTradeRows(view_.openTrades, view_.openTradesSort.column, view_.openTradesSort.ascending);
  notifier_.notify();
}

// No value means the load failed and the shown trades stay; an empty list is a real answer and
// replaces them.
void TradingLoads::settleTrades(cards::CardLoad::Run run,
                                std::optional<std::vector<nlohmann::json>> rows) {
  if (!trades_.current(run)) return;
  if (rows) view_.openTrades = std::move(*rows);
  view_.openTradesLoading = false;
  notifier_.notify();
}

}  // namespace dashboard
