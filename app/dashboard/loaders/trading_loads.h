#pragma once
// The two trading loads of the dashboard: the daily profit-and-loss report and the member's
// open simulated strategy trades, kept to the coins of the member's own list. Each keeps a run
// number (CardLoad), so when two runs overlap the newer one decides what is shown. The state
// lives while its screen does; a failure of the report reaches the screen through onFailure.
// Main-loop thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_state.h"
#include "dashboard/loaders/dashboard_requests.h"
#include "dashboard/workspaces/trends_info.h"

namespace dashboard {

inline constexpr int kOpenTradesPageSize = 50;
// The most trade rows kept from one answer, whatever the server sends.
inline constexpr std::size_t kMaxTradeRows = 500;

// Rights of the session's member.
bool isCompanyAdmin(const core::SessionState::Fields& fields);
bool canViewTradingReports(const core::SessionState::Fields& fields);

// The object rows whose coin (market_data::coinOfSymbol of "symbol") is among `keys`, in order,
// at most kMaxTradeRows; none for no keys.
std::vector<nlohmann::json> filterTradesByCoins(const nlohmann::json& rows,
                                                const std::set<std::string>& keys);

class TradingLoads {
 public:
  struct View {
    std::optional<nlohmann::json> dailyReport;
    bool dailyLoading = false;
    std::vector<nlohmann::json> openTrades;  // in the server's order, or as last sorted
    bool openTradesLoading = false;
    OpenTradesSort openTradesSort;  // the heading's mark; kept across loads
  };

  // `onFailure` gets the daily report's failure while the screen stands (for its snack).
  TradingLoads(core::SessionState& session, DashboardRequests requests,
               std::function<void(const platform::Failure&)> onFailure = {});

  const View& view() const { return view_; }
  // Both need the session's token and their right (the report canViewTradingReports, the open
  // trades `openTradesRight`); without them nothing is asked.
  void loadDailyReport();
  void fetchOpenStrategyTrades();
  // Who may see the open trades, when more than the trading right decides (a company's
  // offering).
  void useOpenTradesRight(std::function<bool()> right) { openTradesRight_ = std::move(right); }
  // A heading's tap: the next sort mark, and the shown rows sorted by it until the next load.
  void sortOpenTrades(std::string_view column);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  void settleTrades(cards::CardLoad::Run run, std::optional<std::vector<nlohmann::json>> rows);

  core::SessionState& session_;
  DashboardRequests requests_;
  std::function<void(const platform::Failure&)> onFailure_;
  std::function<bool()> openTradesRight_;
  View view_;
  cards::CardLoad daily_;
  cards::CardLoad trades_;
  common::ChangeNotifier notifier_;
};

}  // namespace dashboard
