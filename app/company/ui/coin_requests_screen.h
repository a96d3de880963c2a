#pragma once
// "Request a coin": the symbol (filled once from the coin list's typed text) and an optional
// reason, Send, and the member's requests beneath with their status. Enter in the symbol field
// sends; the Refresh button reads the list again. Only the list is rebuilt, so what is typed and
// the focus stay.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/page_start.h"
#include "common/ui/shell/app_scope.h"
#include "company/coin_requests.h"

namespace company::ui {

class CoinRequestsScreen : public Gtk::Box {
 public:
  CoinRequestsScreen(common::ui::AppScope& scope, std::optional<std::string> symbol,
                     std::function<void()> onBack);
  ~CoinRequestsScreen() override;

  CoinRequestsState& state() { return state_; }

 private:
  void send();
  void renderList();

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  CoinRequestsState state_;
  common::ui::PageHeader header_;
  Gtk::Button reload_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Entry symbol_;
  Gtk::Entry note_;
  account::ui::SpinnerButton send_;
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 4};
  cards::ui::DeferredRebuild rebuild_{[this] { renderList(); }};
  common::Subscription changes_;
  cards::ui::PageStart start_;
};

}  // namespace company::ui
