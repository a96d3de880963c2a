#pragma once
// The provider block of the sign-in and registration pages: "or" between two lines, then one
// "Continue with ..." button per provider the server offers (keyed "oidc-sign-in:<name>"), the
// busy one with a spinner for its icon, and an in-app "Cancel" ("oidc-cancel") while the browser
// is waited for. Takes no room while there is no provider. A thin view over OidcSignInState.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtkmm.h>

#include "account/sign_in/oidc_sign_in_state.h"
#include "account/ui/area/account_pages.h"
#include "common/ui/shell/app_scope.h"

namespace account::ui {

class ProviderBlock : public Gtk::Box {
 public:
  ProviderBlock(common::ui::AppScope& scope, OidcSignInState::Services services,
                OidcSignInState::Window window);
  OidcSignInState& state() { return state_; }

 private:
  void render(const OidcSignInState::View& view);
  void build(const std::vector<std::string>& providers);

  common::ui::AppScope& scope_;
  OidcSignInState state_;
  std::vector<std::string> built_;
  std::vector<std::pair<std::string, Gtk::Button*>> buttons_;
  Gtk::Button cancel_;
  common::Subscription viewChanges_;
  common::Subscription localeChanges_;
};

// Where a page's provider blocks get the browser, the device facts and the time zone from.
struct ProviderBlockSources {
  // Opens an https address in the default browser; `done(false)` when it could not.
  std::function<void(const std::string& url, std::function<void(bool)> done)> openBrowser;
  DeviceContextSource deviceContext;
  std::function<void(std::function<void(std::string)>)> timeZone;  // none: "UTC"
  std::optional<core::ApiClient> client;                           // none: the session's client
};
ProviderBlockFactory providerBlockFactory(ProviderBlockSources sources);

// A provider's brand mark, 16 x 16, keyed "oidc-icon:<google|apple|microsoft>".
Gtk::Widget* providerIconWidget(ProviderIcon icon);

}  // namespace account::ui
