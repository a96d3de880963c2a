#pragma once
// The two-factor pages over the sign-in page: the verify page (an authenticator code, or a
// recovery code) named "totp-verify-page", the enrolment confirmation with its QR code named
// "totp-setup-page", and the recovery codes dialog. Thin views over the two-factor controllers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/sign_in/two_factor_controller.h"
#include "account/ui/area/account_pages.h"
#include "common/ui/controls/six_box_code_input.h"
#include "common/ui/shell/page_header.h"

namespace account::ui {

class TotpVerifyScreen : public SignInSidePage {
 public:
  TotpVerifyScreen(common::ui::AppScope& scope, AccountPageServices services,
                   TotpChallenge challenge);
  ~TotpVerifyScreen() override;
  TotpVerifyController& controller() { return *controller_; }

 private:
  std::string pageTitle(const SignInDesign& design) const override;
  void applyTexts() override;
  void renderState() override;
  void clearInputs();

  Gtk::Label instruction_;
  common::ui::SixBoxCodeInput code_;
  Gtk::Entry recovery_;
  BusyButton verify_;
  Gtk::Button toggle_;
  std::unique_ptr<TotpVerifyController> controller_;
  common::Subscription viewChanges_;
};

class TotpSetupScreen : public Gtk::Box {
 public:
  // `confirmed`: profile mode's "true" result (the page then closes itself).
  TotpSetupScreen(common::ui::AppScope& scope, AccountPageServices services, TotpSetupArgs args,
                  std::function<void()> confirmed = {});
  TotpSetupController& controller() { return *controller_; }

 private:
  void render(const TotpSetupController::View& view);

  common::ui::AppScope& scope_;
  AccountPageServices services_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box form_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Label scan_;
  Gtk::Label instruction_;
  common::ui::SixBoxCodeInput code_;
  BusyButton verify_;
  std::unique_ptr<TotpSetupController> controller_;
  common::Subscription viewChanges_;
  common::LifetimeToken lifetime_;
};

// The recovery codes dialog; `closed` once "I have saved these codes" is pressed. A click
// outside does not close it.
void showRecoveryCodes(common::ui::AppScope& scope, std::vector<std::string> codes,
                       std::function<void()> closed);

}  // namespace account::ui
