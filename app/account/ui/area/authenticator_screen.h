#pragma once
// The Authenticator App screen ("authenticator-page"): whether an authenticator protects the
// account, and "Configure Authenticator", which asks for the password in a dialog and opens the
// set-up confirmation in profile mode. A thin view over AuthenticatorController.

#include <memory>

#include <gtkmm.h>

#include "account/area/authenticator_controller.h"
#include "account/ui/area/account_area_widgets.h"
#include "account/ui/area/account_pages.h"

namespace account::ui {

class AuthenticatorScreen : public AccountAreaPage {
 public:
  AuthenticatorScreen(common::ui::AppScope& scope, AccountPageServices pages = {});
  AuthenticatorController& controller() { return *controller_; }

 private:
  void render(const AuthenticatorController::View& view);
  void askPassword(std::function<void(std::optional<std::string>)> done);

  AccountPageServices pages_;
  Gtk::Spinner spinner_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL, 0};
  ListRow status_;
  std::unique_ptr<AuthenticatorController> controller_;
  common::Subscription viewChanges_;
  common::LifetimeToken lifetime_;
};

// The password dialog of an enrolment: `done(text)` on Continue or Enter, none on Close or a
// click outside. Shared with the first-login tip that opens the screen.
void askEnrolmentPassword(common::ui::AppScope& scope,
                          std::function<void(std::optional<std::string>)> done);

}  // namespace account::ui
