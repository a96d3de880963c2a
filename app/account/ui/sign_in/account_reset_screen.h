#pragma once
// The access reset page over the sign-in page, named "reset-access-page": the e-mail, then the
// mailed code, the new password twice and the resend with its wait. A thin view over
// AccountResetController.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "account/registration/account_reset.h"
#include "account/ui/area/account_pages.h"
#include "account/ui/password_field.h"
#include "common/ui/controls/six_box_code_input.h"

namespace account::ui {

class AccountResetScreen : public SignInSidePage {
 public:
  AccountResetScreen(common::ui::AppScope& scope, AccountPageServices services, std::string email);
  ~AccountResetScreen() override;
  AccountResetController& controller() { return *controller_; }

 private:
  std::string pageTitle(const SignInDesign& design) const override;
  void applyTexts() override;
  void renderState() override;
  void submit();

  Gtk::Entry email_;
  Gtk::Box codePhase_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Label codeLabel_;
  common::ui::SixBoxCodeInput code_;
  Gtk::Button resend_;
  PasswordField password_;
  PasswordField confirmation_;
  BusyButton submit_;
  bool wasCodeSent_ = false;
  std::unique_ptr<AccountResetController> controller_;
  common::Subscription viewChanges_;
};

}  // namespace account::ui
