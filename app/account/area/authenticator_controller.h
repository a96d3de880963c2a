#pragma once
// What the Authenticator App screen knows and does without a widget: whether an authenticator
// protects the account (only the profile's "totp_enabled" true says so), and a new enrolment:
// the password from the window's dialog (sent once, kept nowhere), the server's set-up, then
// the confirmation page in profile mode; a confirmed enrolment reloads the status.
// Main-loop thread only; answers after the controller is gone are dropped.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_answer.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"
#include "core/session/session_api.h"

namespace account {

struct AccountAreaServices {
  core::SessionState& session;
  common::LocaleState& locale;
  core::SessionApi api;  // on `session`
};

// True only for the value true.
bool totpEnabledOf(const nlohmann::json& profile);

class AuthenticatorController {
 public:
  struct View {
    bool loading = true;
    bool enabled = false;
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
    // The password dialog: none when closed without a value.
    std::function<void(std::function<void(std::optional<std::string>)>)> askPassword;
    // Pushes the set-up confirmation; `done(true)` once the enrolment was confirmed.
    std::function<void(TotpSetupArgs, std::function<void(bool)>)> openSetup;
  };

  AuthenticatorController(AccountAreaServices services, Window window);
  AuthenticatorController(const AuthenticatorController&) = delete;
  AuthenticatorController& operator=(const AuthenticatorController&) = delete;

  common::Observable<View>& view() { return view_; }
  // Reads the profile; without a token nothing is asked and loading stays.
  void load();
  // Asks for the password and starts an enrolment; every press has its own dialog.
  void configure();

 private:
  void showError(const platform::Failure& failure) const;

  AccountAreaServices services_;
  Window window_;
  common::Observable<View> view_;
  nlohmann::json status_ = nlohmann::json::object();
  core::ApiCall load_;
  core::ApiCall setup_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
