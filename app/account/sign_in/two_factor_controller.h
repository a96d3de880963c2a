#pragma once
// What the two-factor pages know and do, without a widget: the verify page (an authenticator or
// a recovery code for a sign-in that needs one) and the enrolment confirmation (the first code,
// before sign-in or from the profile), with their busy flags and the shared completion that
// starts the session. The codes live only in the request; the recovery codes of an enrolment
// are handed to the window to show and are kept nowhere. Main-loop thread only; an answer
// arriving after the controller is gone is dropped.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_answer.h"
#include "account/sign_in/sign_in_requests.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"
#include "core/session/session_state.h"

namespace account {

struct TotpSubmit;

struct TwoFactorServices {
  core::SessionState& session;
  common::LocaleState& locale;
  core::ApiClient client;
  DeviceContextSource deviceContext;  // none: an empty map
};

// Starts the session of an access-token answer (its workspace first) and hands the home
// screen's arguments to `done`, or the failure when the answer cannot start one.
void completeTotpSignIn(core::SessionState& session, const nlohmann::json& answer,
                        const std::string& email, bool rememberMe,
                        std::function<void(platform::Result<FirstLoginTipsArgs>)> done);

// The answer's "recovery_codes" as texts (at most 64, each at most 128 characters); empty when
// it is not a list.
std::vector<std::string> recoveryCodesOf(const nlohmann::json& answer);

class TotpVerifyController {
 public:
  struct View {
    bool busy = false;
    bool recoveryMode = false;
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
    std::function<void()> clearInputs;                  // both the boxes and the field
    std::function<void(FirstLoginTipsArgs)> openHome;   // replaces every page
  };

  TotpVerifyController(TwoFactorServices services, TotpChallenge challenge, Window window);
  TotpVerifyController(const TotpVerifyController&) = delete;
  TotpVerifyController& operator=(const TotpVerifyController&) = delete;

  common::Observable<View>& view() { return view_; }
  void setCode(std::string code) { code_ = std::move(code); }
  // Flips between the authenticator and the recovery code, emptying both.
  void toggleMode();
  // Sends the six-box code, or `recoveryText` trimmed and upper-cased in recovery mode; nothing
  // while busy or when the code is empty.
  void submit(const std::string& recoveryText);

 private:
  friend struct TotpSubmit;
  void setBusy(bool busy);
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }
  void show(std::string text) const {
    if (window_.showMessage) window_.showMessage(std::move(text));
  }

  TwoFactorServices services_;
  TotpChallenge challenge_;
  Window window_;
  common::Observable<View> view_;
  std::string code_;
  core::ApiCall call_;
  common::LifetimeToken lifetime_;
};

class TotpSetupController {
 public:
  struct View {
    bool busy = false;
    bool operator==(const View&) const = default;
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
    // Shows the codes and calls `closed` once the member has confirmed saving them.
    std::function<void(std::vector<std::string> codes, std::function<void()> closed)>
        showRecoveryCodes;
    std::function<void(FirstLoginTipsArgs)> openHome;  // sign-in mode
    std::function<void()> closeConfirmed;              // profile mode: the page returns true
  };

  TotpSetupController(TwoFactorServices services, TotpSetupArgs args, Window window);
  TotpSetupController(const TotpSetupController&) = delete;
  TotpSetupController& operator=(const TotpSetupController&) = delete;

  common::Observable<View>& view() { return view_; }
  const TotpSetupArgs& args() const { return args_; }
  void setCode(std::string code) { code_ = std::move(code); }
  // Sends the code when it has exactly six characters; nothing while busy.
  void submit();

 private:
  friend struct TotpSubmit;
  void answered(const nlohmann::json& answer);
  void afterRecoveryCodes(const nlohmann::json& answer, std::function<void()> then);
  void setBusy(bool busy);
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }
  void show(std::string text) const {
    if (window_.showMessage) window_.showMessage(std::move(text));
  }

  TwoFactorServices services_;
  TotpSetupArgs args_;
  Window window_;
  common::Observable<View> view_;
  std::string code_;
  core::ApiCall call_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
