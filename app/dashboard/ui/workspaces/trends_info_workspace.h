#pragma once
// The Trends Info workspace of the home dashboard: the tab bar for members who may see the
// open trades, the records view with its table picker, the open trades card (the simulated
// trades as a sortable table, or the company's SMC trade book) and Today's PnL card. The cards
// follow the dashboard's loads themselves; what they open (a table, a trade, the PnL report)
// stands in place of the section through the dashboard's inline detail.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "cards/ui/card_header_row.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"
#include "dashboard/home_dashboard_state.h"
#include "dashboard/loaders/dashboard_roles.h"
#include "dashboard/loaders/smc_trade_book.h"
#include "dashboard/ui/frame/inline_detail.h"
#include "dashboard/workspaces/trends_info.h"

namespace dashboard {
class TradingLoads;
}

namespace dashboard::ui {

struct ServerTableScreens;
struct StrategyTradeScreens;

// What lives as long as the dashboard and is never stored: the chosen source of the open
// trades card, and the SMC book on screen (so Refresh reaches it).
struct TrendsInfoMemory {
  OpenTradesSource source = OpenTradesSource::Company;
  std::weak_ptr<CompanySmcTradeBookState> book;
};

// What the workspace takes from its dashboard.
struct TrendsInfoHost {
  common::ui::AppScope& scope;
  HomeDashboardState& state;
  TradingLoads& trading;
  DashboardRoles& roles;
  core::SessionApi api;
  TrendsInfoMemory& memory;
  OpenInlineDetail openInlineDetail;
  // A card's header row (managed): its title and "How to read"; actions join its end.
  std::function<cards::ui::CardHeaderRow*(const std::string& card, const std::string& title)>
      header;
  // The tab bar's choice (stored, and the tab's load started).
  std::function<void(const std::string& view)> setView;
  // The section is built again (a new source).
  std::function<void()> rebuild;
  // The screen's logical size.
  std::function<std::pair<double, double>()> screenSize;
  // Expires with the dashboard, for what may end after it (a dialog's close).
  std::weak_ptr<void> alive;
  // The server tables and a row's details; empty: the titled stand-ins.
  const ServerTableScreens* serverTables = nullptr;
  // The SMC trade book's body over its state; none (or a null widget): the stand-in.
  std::function<std::unique_ptr<Gtk::Widget>(std::shared_ptr<CompanySmcTradeBookState>)>
      smcTradeBookBody;
  // The simulated trades' screens; none (or an empty member): the stand-ins.
  const StrategyTradeScreens* trades = nullptr;
};

// The section's content.
std::unique_ptr<Gtk::Widget> buildTrendsInfo(TrendsInfoHost& host);
// Today's PnL, also the daily_report section's card.
std::unique_ptr<Gtk::Widget> buildTodaysPnlCard(TrendsInfoHost& host);

}  // namespace dashboard::ui
