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
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"
#include "company/coin_requests.h"

namespace company::ui {

class CoinRequestsScreen : public cards::ui::ServerPage {
 public:
  CoinRequestsScreen(common::ui::AppScope& scope, std::optional<std::string> symbol,
                     std::function<void()> onBack);
  ~CoinRequestsScreen() override;

  CoinRequestsState& state() { return state_; }

 private:
  void send();
  void buildBody(Gtk::Box& list) override;
  cards::ui::FocusReturn focusReturn() override { return {.keyPrefix = "coin_request_"}; }

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  CoinRequestsState state_;
  Gtk::Entry symbol_;
  Gtk::Entry note_;
  account::ui::SpinnerButton send_;
};

}  // namespace company::ui
