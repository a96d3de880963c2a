#pragma once
// The linked accounts screen ("linked-accounts-page", "Linked accounts"): one row per offered or
// connected provider ("linked-account:<code>") with Connect or Disconnect, the note for an
// account without a password, and for administrators only the line that says they cannot link.
// A thin view over LinkedAccountsController.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "account/area/linked_accounts_controller.h"
#include "account/ui/area/account_area_widgets.h"

namespace account::ui {

struct LinkedAccountsServices {
  std::function<void(const std::string& url, std::function<void(bool)> done)> openBrowser;
  std::optional<core::ApiClient> client;  // none: the session's client
};

class LinkedAccountsScreen : public AccountAreaPage {
 public:
  LinkedAccountsScreen(common::ui::AppScope& scope, LinkedAccountsServices services);
  LinkedAccountsController& controller() { return *controller_; }

 private:
  void render();
  std::unique_ptr<Gtk::Widget> linkedAccountRow(const std::string& provider);

  LinkedAccountsServices services_;
  Gtk::Label line_;
  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL, 4};
  std::unique_ptr<Gtk::Box> rows_;
  std::unique_ptr<LinkedAccountsController> controller_;
  common::Subscription viewChanges_;
  common::Subscription sessionChanges_;
};

}  // namespace account::ui
