#pragma once
// The registration page over the sign-in page, named "register-page": the e-mail, its mailed
// code, then welcome-back-and-join or the new account's details, with the provider block for a
// sign-up through a provider. It closes with the sign-in answer for the sign-in page to route,
// or with none. A thin view over RegistrationController.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "account/registration/registration_controller.h"
#include "account/ui/area/account_pages.h"
#include "account/ui/password_field.h"
#include "common/ui/pickers/time_zone_picker.h"

namespace account::ui {

class RegisterScreen : public SignInSidePage {
 public:
  using Returned = std::function<void(std::optional<nlohmann::json> answer)>;
  RegisterScreen(common::ui::AppScope& scope, AccountPageServices services, Returned returned);
  ~RegisterScreen() override;
  RegistrationController& controller() { return *controller_; }

 private:
  std::string pageTitle(const SignInDesign& design) const override;
  void applyTexts() override;
  void addBlocks(ElementBuilders& builders) override;
  void renderState() override;
  void closeWith(std::optional<nlohmann::json> result);

  Returned returned_;
  Gtk::Entry email_;
  // email
  Gtk::Box emailStep_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Label intro_;
  BusyButton sendCode_;
  // code
  Gtk::Box codeStep_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Entry code_;
  BusyButton verifyCode_;
  Gtk::Button resendCode_;
  Gtk::Button changeEmail_;
  // existing
  Gtk::Box existingStep_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Label welcome_;
  Gtk::Label existingBody_;
  Gtk::Label existingNote_;
  BusyButton join_;
  // details
  Gtk::Box detailsStep_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Entry name_;
  PasswordField password_;
  PasswordField confirmation_;
  common::ui::TimeZonePicker timeZone_;
  BusyButton register_;

  Gtk::Widget* providerBlock_ = nullptr;  // kept by the page
  std::unique_ptr<RegistrationController> controller_;
  common::Subscription viewChanges_;
};

}  // namespace account::ui
