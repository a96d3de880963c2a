#pragma once
// What the registration page knows and does, without a widget: its four steps (the e-mail, its
// mailed code, then welcome-back-and-join for an existing account or the new account's
// details), the join token of the code check, the new account's time zone, and the busy flag
// that admits one request at a time. The password lives only in the request.
// Main-loop thread only; what arrives after the controller is gone is dropped.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_requests.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"
#include "core/rest/api_client.h"

namespace account {

// "Welcome back, <name>!" for a name that is not blank after trimming, else "Welcome back!".
std::string welcomeBackHeading(const texts::AppLocalizations& texts,
                               const std::optional<std::string>& accountName);

class RegistrationController {
 public:
  enum class Step { Email, Code, Existing, Details };
  struct View {
    Step step = Step::Email;
    bool busy = false;
    std::string timeZone = "UTC";
    bool zoneChosen = false;
    std::optional<std::string> joinToken;
    std::optional<std::string> accountName;
    std::string companyName;
    bool operator==(const View&) const = default;
  };
  struct Services {
    common::LocaleState& locale;
    core::ApiClient client;
    DeviceContextSource deviceContext;  // none: an empty map
  };
  struct Window {
    // 4 s; `replace`: the message on screen goes first (the join steps' messages).
    std::function<void(std::string text, bool replace)> showMessage;
    std::function<void()> clearCode;
    // Closes the page, with the sign-in answer for the sign-in page to route, or none.
    std::function<void(std::optional<nlohmann::json> result)> close;
  };

  RegistrationController(Services services, Window window);
  RegistrationController(const RegistrationController&) = delete;
  RegistrationController& operator=(const RegistrationController&) = delete;

  common::Observable<View>& view() { return view_; }

  // The device's zone, unless the member picked one first.
  void deviceZoneArrived(std::string zone);
  void pickZone(std::string zone);

  void sendJoinCode(const std::string& email);
  void verifyJoinCode(const std::string& email, const std::string& code);
  void useAnotherEmail();
  void joinWithExistingAccount(const std::string& email);
  void submitRegistration(const std::string& email, const std::string& name,
                          const std::string& password, const std::string& confirmation);
  // The answer of a provider sign-in started on this page.
  void handleProviderSignUp(const nlohmann::json& answer);

 private:
  void update(const std::function<void(View&)>& change);
  void show(std::string text, bool replace = false) const {
    if (window_.showMessage) window_.showMessage(std::move(text), replace);
  }
  void close(const std::optional<nlohmann::json>& result) const {
    if (window_.close) window_.close(result);
  }
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }

  Services services_;
  Window window_;
  common::Observable<View> view_;
  core::ApiCall call_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
