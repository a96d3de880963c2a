#pragma once
// What the sign-in screen knows and does: the busy and remember-me flags, the submit step with
// its request, and the routing of every sign-in answer to its next step. It holds no widget:
// the screen gives it a narrow window to act on. The password lives only in the request being
// sent; it is never kept, stored or logged. Main-loop thread only; every answer arriving after
// the controller is gone is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_answer.h"
#include "account/sign_in/sign_in_requests.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"
#include "core/session/session_state.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace account {

class SignInController {
 public:
  struct View {
    bool busy = false;
    bool rememberMe = false;
    // The sign-in has waited a while on the key store: the desktop is likely asking the member
    // to unlock or create a keyring.
    bool waitingForKeyring = false;
    bool operator==(const View&) const = default;
  };
  // What the routing asks of the page and the window.
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
    std::function<void(FirstLoginTipsArgs)> openHome;   // replaces every page
    std::function<void(TotpSetupArgs)> openTotpSetup;   // pushed over the sign-in page
    std::function<void(TotpChallenge)> openTotpVerify;  // pushed over the sign-in page
    // Asks whether to join the company; `done(false)` when declined or dismissed.
    std::function<void(std::string company, std::function<void(bool)> done)> confirmCompanyJoin;
  };
  struct Services {
    core::SessionState& session;
    common::LocaleState& locale;
    core::ApiClient client;
    DeviceContextSource deviceContext;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing is prefilled
    platform::Clock* clock = nullptr;           // none: a wait on the key store is never shown
    std::function<void()> cancelKeyStore = {};  // gives up the key store's calls
  };
  using Done = std::function<void(platform::Result<void>)>;

  SignInController(Services services, Window window);
  SignInController(const SignInController&) = delete;
  SignInController& operator=(const SignInController&) = delete;

  common::Observable<View>& view() { return view_; }
  void setRememberMe(bool rememberMe);

  // The remembered e-mail when remember-me was restored at start; checks "Remember Me" then.
  std::optional<std::string> prefillRememberedEmail();

  // Signs in with the e-mail (trimmed) and the password (as typed); ignored while busy.
  void submitLogin(const std::string& email, const std::string& password);
  // Carries out the answer's next step; `done` when that step has completed (or been opened).
  void handleLoginResponse(const nlohmann::json& answer, const std::string& email, Done done);
  // For answers that bring their own "email" (browser sign-in, registration).
  void routeSignInAnswer(const nlohmann::json& answer, Done done);
  // While waitingForKeyring: gives the key store's calls up. Before the request was sent the
  // sign-in ends quietly; once the session starts it goes on without being remembered.
  void cancelKeyringWait();

 private:
  void finishSignIn(const nlohmann::json& answer, const std::string& email, Done done);
  void offerCompanyJoin(const route::JoinOffer& offer, const std::string& email, Done done);
  void joinCompany(const std::string& joinToken, const std::string& email, Done done);
  void setBusy(bool busy);
  // The key-store steps: the device context before the request, the session start after it.
  enum class KeyStoreStep { None, DeviceContext, SessionStart };
  void awaitKeyStore(KeyStoreStep step);
  void keyStoreAnswered();
  void setWaitingForKeyring(bool waiting);
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }
  void show(std::string text) const {
    if (window_.showMessage) window_.showMessage(std::move(text));
  }

  Services services_;
  Window window_;
  common::Observable<View> view_;
  core::ApiCall login_;
  core::ApiCall join_;
  std::shared_ptr<int> attempt_;  // the password sign-in under way; reset when it is given up
  KeyStoreStep keyStoreStep_ = KeyStoreStep::None;
  platform::Timer keyringTimer_;
  common::LifetimeToken lifetime_;  // expires with the controller (the screen closed)
};

}  // namespace account
