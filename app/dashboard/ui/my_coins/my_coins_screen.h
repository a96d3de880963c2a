#pragma once
// The My Coins screen: the member's own coin list, 50 a page, with search, ticks, deleting after
// a question, the coins the service took out, a history-filling label that refreshes the list,
// the count against the coin limit and "Add Coin". A thin view over MyCoinsState: it draws the
// state's View and forwards input; the table is rebuilt only when the rows change, so a tick
// keeps the keyboard focus where it is.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "cards/ui/card_rebuild.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/controls/cards/load_state_stack.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"
#include "dashboard/my_coins/my_coins_state.h"
#include "market_data/market_data_context.h"

namespace dashboard::ui {

// What the screen opens beyond itself. Empty members have the defaults their comments name.
struct MyCoinsServices {
  using Page = std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&,
                                                          std::function<void()> onBack)>;
  // The company's Member coins screen, on the screen's client. Empty: MemberCoinsScreen.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, core::ApiClient client,
                                             std::function<void()> onBack)>
      memberCoins;
  // "Request a coin" with the typed symbol (none when nothing was typed). Empty: its stand-in.
  std::function<std::unique_ptr<Gtk::Widget>(
      common::ui::AppScope&, std::optional<std::string> symbol, std::function<void()> onBack)>
      coinRequest;
  // The exchange the typed coins are checked on. None: the process's.
  std::optional<market_data::MarketDataContext> exchange;
  // The screen's REST client. None: the session's.
  std::optional<core::ApiClient> client;
};

class MyCoinsScreen : public Gtk::Box {
 public:
  MyCoinsScreen(common::ui::AppScope& scope, MyCoinsServices services,
                std::function<void()> onBack);
  ~MyCoinsScreen() override;

  dashboard::my_coins::MyCoinsState& state() { return *state_; }

 private:
  void render(const dashboard::my_coins::MyCoinsState::View& view);
  void rebuildTable(const dashboard::my_coins::MyCoinsState::View& view);
  // The table made anew from `view`; its first tick, if any.
  Gtk::Widget* fillTable(const dashboard::my_coins::MyCoinsState::View& view);
  void syncTicks(const dashboard::my_coins::MyCoinsState::View& view);
  std::unique_ptr<Gtk::Widget> coinCell(const dashboard::my_coins::UserCoinRow& row);
  void showMessage(std::string text);
  void confirmDelete(int count, bool companyNote,
                     std::function<void(dashboard::my_coins::DeleteAnswer)> answer);
  void openMemberCoins(std::function<void()> closed);
  void showPicker(dashboard::my_coins::CoinCatalogPicker picker);
  void showCustomCoinDialog();
  void openCoinRequest(std::optional<std::string> symbol);
  // A dialog takes the focus and gives none back: the control that opened it takes it again.
  void rememberFocus();
  void restoreFocus();

  common::ui::AppScope& scope_;
  MyCoinsServices services_;
  core::ApiClient client_;
  std::unique_ptr<dashboard::my_coins::MyCoinsState> state_;
  common::ui::PageHeader header_;
  Gtk::Button deleteSelected_;
  Gtk::Button addCoin_;
  common::ui::SearchLine* search_ = nullptr;
  Gtk::Box removedNotice_{Gtk::ORIENTATION_VERTICAL, 4};
  Gtk::Box removedLines_{Gtk::ORIENTATION_VERTICAL, 2};
  Gtk::Box privateNote_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Button selectAll_;
  common::ui::LoadStateStack body_;
  std::unique_ptr<Gtk::Grid> table_;
  std::map<std::int64_t, Gtk::CheckButton*> ticks_;
  bool syncing_ = false;            // ticks set from the view, not by the member
  cards::ui::FocusHold loadFocus_;  // the control a load took the focus from
  Gtk::Box footer_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Label totalLabel_;
  common::ui::PageBar* pager_ = nullptr;
  std::vector<dashboard::my_coins::UserCoinRow> shownRows_;
  cards::ui::FocusHold dialogFocus_;  // the control a dialog was opened from
  sigc::connection modalsChanged_;
  bool tableLoading_ = true;
  common::Subscription viewSubscription_;
  common::LifetimeToken lifetime_;
};

}  // namespace dashboard::ui
