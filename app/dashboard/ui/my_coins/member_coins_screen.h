#pragma once
// The pages My Coins leads to whose own screens belong to the company area: the company's
// "Member coins" page (which coins members and Telegram get, and the coins new members start
// with), kept to its title and purpose until that area lands, and the titled stand-in of
// "Request a coin" that shows the symbol the member typed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"

namespace dashboard::ui {

class MemberCoinsScreen : public Gtk::Box {
 public:
  // `client` is the opener's: the company area's requests will share its connections.
  MemberCoinsScreen(common::ui::AppScope& scope, core::ApiClient client,
                    std::function<void()> onBack);

  const core::ApiClient& client() const { return client_; }

 private:
  core::ApiClient client_;
};

std::unique_ptr<Gtk::Widget> coinRequestStandIn(common::ui::AppScope& scope,
                                                std::optional<std::string> symbol,
                                                std::function<void()> onBack);

}  // namespace dashboard::ui
