#pragma once
// The first-login dialog ("first_login_dialog") over the home screen: the user agreement page
// when it must be accepted, then the three tips; and the home screen's check at its start that
// decides whether the dialog opens. A click outside never closes it; Escape closes it on the
// tips only. A thin view over FirstLoginDialogController and AgreementCheck.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "account/area/first_login.h"
#include "account/sign_in/sign_in_answer.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/screen_factory.h"

namespace account::ui {

// What the dialog's tips open over the home screen, and where a declined agreement leads. An
// empty factory opens nothing. When My Coins is left, the home's "home.reload" action runs.
struct FirstLoginServices {
  common::ui::ScreenFactory authenticator;
  common::ui::ScreenFactory myCoins;
  common::ui::ScreenFactory contactUs;
  common::ui::ScreenFactory signInPage;
  std::optional<core::ApiClient> client;  // none: the session's client
};

struct FirstLoginDialogArgs {
  bool agreementRequired = false;
  std::optional<std::string> companyBody;
  std::optional<std::string> supportEmail;
  FirstLoginDialogController::Actions actions;  // only with a required agreement
  std::function<void(TipAction)> runTip;        // after the dialog has closed
};

// Shows the dialog; `closed` once it has closed.
void showFirstLoginDialog(common::ui::AppScope& scope, FirstLoginDialogArgs args,
                          std::function<void()> closed = {});

// Runs the agreement check once for `home` (on the next main-loop turn, then after a frame) and
// opens the dialog when required or asked for by the tips flag; it dies with `home`.
void startFirstLoginCheck(Gtk::Widget& home, common::ui::AppScope& scope,
                          FirstLoginServices services);
// The tips flag of the sign-in that opened `home`; set right after the home is built.
void setFirstLoginTips(Gtk::Widget& home, FirstLoginTipsArgs tips);

// A home factory whose pages run the check.
common::ui::ScreenFactory withFirstLoginCheck(common::ui::ScreenFactory home,
                                              FirstLoginServices services);

}  // namespace account::ui
