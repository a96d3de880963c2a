/*
 * Fills the gaps in a SignInServices bundle and installs the sign-in page built from it as a root
 * screen. Control runs from plugAccount, which sets links and home, through plugSignInScreen,
 * which adds whatever is still empty, to plugAccountPages, which adds the pages opened over
 * sign-in. Services the caller has set are kept. The closures look the run up when they are
 * called, since it does not exist yet while plugging. The order matters because later steps copy
 * or move the bundle as it stands.
 */
#include "account/ui/plug_account.h"

#include <utility>

#include "account/ui/area/first_login_dialog.h"
#include "account/ui/plug_account_area.h"
#include "account/ui/sign_in/account_reset_screen.h"
#include "account/ui/sign_in/provider_block.h"
#include "account/ui/sign_in/registration_screen.h"
#include "account/ui/sign_in/sign_in_screen.h"
#include "account/ui/sign_in/two_factor_screens.h"
#include "core/rest/server_base_url.h"
#include "core/session/device_context.h"
#include "core/startup/app_runtime.h"
#include "core/ui/app_plugs.h"

namespace account::ui {
namespace {

// The pages opened over the sign-in page, on the same services as the page.
void plugAccountPages(SignInServices& services,
                      const std::shared_ptr<platform::PlatformServices>& platform) {
  // A copy of the services as they are now, which the page factories below capture by value. A
  // service set on `services` after this point does not reach those pages, so the defaults must be
  // in place first.
  AccountPageServices pages{.home = services.home,
                            .openLink = services.openLink,
                            .deviceContext = services.deviceContext,
                            .client = services.client,
                            .deviceTimeZone = {},
                            .providerBlock = {},
                            .pictures = services.pictures};
  // Without a platform the time zone source stays empty, and so does a provider block the caller
  // did not give.
  if (platform) {
    pages.deviceTimeZone = [platform](std::function<void(std::string)> done) {
      core::detectDeviceTimeZone(platform->timeZoneName(), std::move(done));
    };
  }
  if (!services.providerBlock && platform) {
    services.providerBlock = providerBlockFactory(
        {.openBrowser = [platform](
                            const std::string& url,
                            std::function<void(bool)> done) { platform->openUrl(url, done); },
         .deviceContext = services.deviceContext,
         .timeZone = pages.deviceTimeZone,
         .client = services.client});
  }
  // Copied only here, after the default block may have been made; taken with the other fields
  // above it would still be empty.
  pages.providerBlock = services.providerBlock;
  // Shows a page before handing it over, as a new GTK 3 widget starts hidden, and turns its
  // concrete type into the common Page.
  const auto shown = [](auto page) {
    page->show();
    return SignInServices::Page(std::move(page));
  };
  if (!services.totpVerify) {
    services.totpVerify = [pages, shown](common::ui::AppScope& scope, TotpChallenge challenge) {
      return shown(std::make_unique<TotpVerifyScreen>(scope, pages, std::move(challenge)));
    };
  }
  if (!services.totpSetup) {
    services.totpSetup = [pages, shown](common::ui::AppScope& scope, TotpSetupArgs args) {
      return shown(std::make_unique<TotpSetupScreen>(scope, pages, std::move(args)));
    };
  }
  if (!services.accountReset) {
    services.accountReset = [pages, shown](common::ui::AppScope& scope, std::string email) {
      return shown(std::make_unique<AccountResetScreen>(scope, pages, std::move(email)));
    };
  }
  if (!services.registration) {
    services.registration = [pages, shown](common::ui::AppScope& scope,
                                           SignInServices::Returned returned) {
      return shown(std::make_unique<RegisterScreen>(scope, pages, std::move(returned)));
    };
  }
}

}  // namespace

// Builds the bundle for the running program. Because it names a home, the fallback in
// plugSignInScreen, which drops the first-login tips, is not used on this path.
void plugAccount(core::ui::AppPlugs& plugs) {
  SignInServices services;
  services.openLink = [platform = plugs.platform()](const std::string& url, auto done) {
    platform->openUrl(url, std::move(done));
  };
  services.home = [home = plugs.rootScreen(&core::ui::RootScreens::homeDashboard)](
                      common::ui::AppScope& scope, FirstLoginTipsArgs tips) {
    auto page = home(scope);
    // A factory may give no page; then the tips are dropped and the null goes back to the caller.
    if (page) setFirstLoginTips(*page, std::move(tips));
    return page;
  };
  plugSignInScreen(plugs.options(), plugs.platform(), std::move(services));
  plugAccountArea(plugs);
}

core::ui::RootScreens::Factory plugSignInScreen(
    core::ui::ApplicationOptions& options, std::shared_ptr<platform::PlatformServices> platform,
    SignInServices services) {
  // The run's objects, known once the start-up has made them (before any screen is built). A
  // weak hold: the factory and its screens' services may outlive the run.
  const auto runtime = core::ui::runtimeOnceMade(options);
  // Gives null while there is no run. The pointer does not keep the run alive: the lock ends with
  // the call.
  if (!services.preferences) {
    // The page keeps the store only while it stands, and the run outlives its root's pages.
    services.preferences = [runtime]() -> platform::PreferenceStore* {
      auto run = runtime->lock();
      return run ? run->preferences.get() : nullptr;
    };
  }
  if (!services.deviceContext) {
    services.deviceContext = [runtime, platform](auto done) {
      auto run = runtime->lock();
      // Run, preferences and session are all needed below. If one is absent the caller still gets
      // an answer, a failure, instead of waiting for one that will not come.
      if (!run || !run->preferences || !run->session) {
        done(std::unexpected(platform::Failure::plain("The application is not started")));
        return;
      }
      // The session goes before the preferences: its lifetime guards the late key store.
      core::buildDeviceContext(
          platform->secureStore(), *run->preferences, run->session->lifetime(), {},
          [platform, done = std::move(done)](auto result) mutable { done(std::move(result)); });
    };
  }
  if (!services.pictures) {
    // One store of pictures for the run's pages, fetched with the run's client.
    auto pictures = std::make_shared<DesignPictures>(
        [runtime]() -> std::shared_ptr<platform::HttpClient> {
          auto run = runtime->lock();
          return run ? run->http : nullptr;
        },
        [] { return core::currentServerBaseUrl(); });
    services.pictures = [pictures](const std::string& id, DesignPictures::Done done) {
      pictures->load(id, std::move(done));
    };
  }
  if (!services.cancelKeyStore) {
    services.cancelKeyStore = [platform] { platform->secureStore().cancelPending({}); };
  }
  if (!services.home) {
    // Copies the home factory as it is at this moment: a homeDashboard put into the options later
    // is not seen here. With none set, the result is a null page.
    services.home = [home = options.screens.homeDashboard](common::ui::AppScope& scope,
                                                           FirstLoginTipsArgs) {
      return home ? home(scope) : nullptr;
    };
  }
  // Has to follow the defaults above, which it copies into the pages, and to precede the move of
  // `services` into the sign-in screen.
  plugAccountPages(services, platform);
  options.screens.signInPage = signInScreen(std::move(services));
  return options.screens.signInPage;
}

}  // namespace account::ui
