#pragma once
// The provider block of the sign-in and registration pages, without a widget: the providers the
// server offers (loaded once), the one provider whose browser sign-in runs, and the sign-in
// itself: browser flow, hand-off exchange, then the page's handler of the sign-in answer.
// Main-loop thread only; what arrives after the state is gone is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/sign_in/browser_sign_in.h"
#include "account/sign_in/sign_in_requests.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/states/locale_state.h"

namespace account {

// "Google", "Apple" and "Microsoft" for their exact lower-case names; any other as it stands.
std::string providerDisplayName(const std::string& provider);
enum class ProviderIcon { Google, Apple, Microsoft };
// Apple's and Microsoft's for theirs, Google's for every other name.
ProviderIcon providerBrandIcon(std::string_view provider);

// GET /auth/oidc/providers with no headers; the "providers" list as texts (at most 16 of at
// most 64 characters), empty when it is not a list.
[[nodiscard]] core::ApiCall fetchOidcProviders(
    const core::ApiClient& client,
    std::function<void(platform::Result<std::vector<std::string>>)> done);
// POST /auth/oidc/exchange: "handoff_code", "code_verifier", "locale", "timezone",
// "device_context", with the X-App headers.
[[nodiscard]] core::ApiCall exchangeOidcHandoff(const core::ApiClient& client,
                                                const BrowserHandoff& handoff,
                                                const std::string& localeTag,
                                                const std::string& timeZone,
                                                const nlohmann::ordered_json& deviceContext,
                                                core::ApiClient::JsonDone done);

class OidcSignInState {
 public:
  struct View {
    std::vector<std::string> providers;
    std::optional<std::string> busyProvider;
    bool operator==(const View&) const = default;
  };
  struct Services {
    BrowserServices browser;
    common::LocaleState& locale;
    DeviceContextSource deviceContext;                               // none: an empty map
    std::function<void(std::function<void(std::string)>)> timeZone;  // none: "UTC"
  };
  struct Window {
    std::function<void(std::string text)> showMessage;  // 4 s
    // The page's handler of a sign-in answer; `done` once it has finished with it.
    std::function<void(const nlohmann::json& answer, std::function<void(platform::Result<void>)>)>
        onAnswer;
  };

  OidcSignInState(Services services, Window window);
  OidcSignInState(const OidcSignInState&) = delete;
  OidcSignInState& operator=(const OidcSignInState&) = delete;

  common::Observable<View>& view() { return view_; }
  // Once; a failure leaves the list empty.
  void loadProviders();
  // Nothing while a provider sign-in runs.
  void signInWithProvider(const std::string& provider);
  // Ends the running browser wait as a cancel in the browser would.
  void cancel();

 private:
  void exchange(BrowserHandoff handoff, const std::string& localeTag);
  void failed(const BrowserFailure& failure);
  void setBusy(std::optional<std::string> provider);
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }

  Services services_;
  Window window_;
  OidcSignInClient client_;
  common::Observable<View> view_;
  bool loaded_ = false;
  core::ApiCall providersCall_;
  std::unique_ptr<BrowserSignIn> flow_;
  core::ApiCall exchangeCall_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
