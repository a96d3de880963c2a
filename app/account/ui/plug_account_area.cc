/*
 * Adds the account's pages to the settings hub and wraps the home screen in the first-login check.
 * This happens in two stages: plugAccountArea writes the hub's entries at once, while anything
 * that depends on other subsystems waits in whenPlugged callbacks. Screens lent by others arrive
 * through shared boxes that the page factories hold from the start and look into when a page is
 * opened. The callbacks hold `plugs` by reference, so it must still exist when they run.
 */
#include "account/ui/plug_account_area.h"

#include <memory>
#include <utility>

#include "account/area/account_area_texts.h"
#include "account/ui/area/account_area_widgets.h"
#include "account/ui/area/authenticator_screen.h"
#include "account/ui/area/first_login_dialog.h"
#include "account/ui/area/leave_company_ui.h"
#include "account/ui/area/linked_accounts_screen.h"
#include "account/ui/area/my_profile_screen.h"
#include "account/ui/area/profiles_screen.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/screen_factory.h"
#include "core/ui/app_plugs.h"

namespace account::ui {

namespace t = area_texts;

namespace {

using OpenBrowser = std::function<void(const std::string&, std::function<void(bool)>)>;

// The returned function shares ownership of the platform, so it can be used after `plugs` is gone.
// With no platform it answers false at once, so the caller is not left waiting.
OpenBrowser browserOf(const core::ui::AppPlugs& plugs) {
  return [platform = plugs.platform()](const std::string& url, std::function<void(bool)> done) {
    if (!platform) {
      done(false);
      return;
    }
    platform->openUrl(url, std::move(done));
  };
}

// The factory keeps no state, so the hub's row and the first-login dialog can each take their own
// and get a new screen per call.
common::ui::ScreenFactory authenticatorScreen() {
  return [](common::ui::AppScope& scope) {
    return std::unique_ptr<Gtk::Widget>(std::make_unique<AuthenticatorScreen>(scope));
  };
}

// Until the alert, coin and contact subsystems land, their screens are titled stand-ins; the
// lent screens are taken once every plug is in.
ProfilesServices profilesServices(core::ui::AppPlugs& plugs) {
  const auto browser = browserOf(plugs);
  auto lent = std::make_shared<ProfileScreens>();
  plugs.whenPlugged([&plugs, lent] { *lent = plugs.offer<ProfileScreens>(); });
  auto macdStandIn = titledStandIn("macd-profile-settings", t::kMacdProfileSettings);
  auto soundsStandIn = titledStandIn("alert-sound-settings", t::kAlertSounds);
  return {.myProfile =
              [](common::ui::AppScope& scope) {
                return std::unique_ptr<Gtk::Widget>(std::make_unique<MyProfileScreen>(scope));
              },
          .linkedAccounts =
              [browser](common::ui::AppScope& scope) {
                return std::unique_ptr<Gtk::Widget>(std::make_unique<LinkedAccountsScreen>(
                    scope, LinkedAccountsServices{.openBrowser = browser, .client = {}}));
              },
          .alertSounds =
              [lent, soundsStandIn](common::ui::AppScope& scope) {
                return lent->alertSounds ? lent->alertSounds(scope) : soundsStandIn(scope);
              },
          .macdProfileSettings =
              [lent, macdStandIn](common::ui::AppScope& scope) {
                return lent->macdProfileSettings ? lent->macdProfileSettings(scope)
                                                 : macdStandIn(scope);
              },
          .signInPage = plugs.rootScreen(&core::ui::RootScreens::signInPage),
          .openBrowser = browser,
          .client = {}};
}

// The hub's pages of the account area.
void plugHubPages(core::ui::AppPlugs& plugs, common::settings_hub::ui::SettingsHubServices& hub) {
  // Filled once every plug is in: the company subsystem lends the hub, the smart-money one its
  // SMC setup.
  auto companyScreens = std::make_shared<CompanyHubScreens>();
  plugs.whenPlugged(
      [&plugs, companyScreens] { *companyScreens = plugs.offer<CompanyHubScreens>(); });
  using Row = common::settings_hub::SettingsHubRow;
  // The services are made once, while plugging, and go to each new ProfilesScreen. The second
  // argument, a callback, is not used by this page.
  hub.pages[Row::Profiles] = [services = profilesServices(plugs)](common::ui::AppScope& scope,
                                                                  std::function<void()>) {
    return std::unique_ptr<Gtk::Widget>(std::make_unique<ProfilesScreen>(scope, services));
  };
  hub.pages[Row::Authenticator] = [](common::ui::AppScope& scope, std::function<void()>) {
    return authenticatorScreen()(scope);
  };
  // Captures the shared box, not the hub factory in it, which is still missing at this time.
  hub.pages[Row::Companies] =
      [services =
           LeaveCompanyServices{.openBrowser = browserOf(plugs),
                                .signInPage = plugs.rootScreen(&core::ui::RootScreens::signInPage),
                                .client = {}},
       companyScreens](common::ui::AppScope& scope, std::function<void()>) {
        // Decided on opening. The box goes along with the services, so the lent hub gets the whole
        // set of company screens; with no hub lent, a not-ready page whose callback pops the
        // navigator takes its place.
        if (companyScreens->hub) return companyScreens->hub(scope, services, companyScreens);
        return common::ui::notReadyPage(
            "company-hub",
            std::string(common::ui::localizationsOf(scope).text(t::kCompanyHubTitle)),
            common::ui::localizationsOf(scope), [&scope] { scope.navigator.pop(); });
      };
}

// The page the hub's row opens, as the tips open it: one factory for every entry, taken once
// every plug is in.
common::ui::ScreenFactory hubPage(core::ui::AppPlugs& plugs,
                                  common::settings_hub::SettingsHubRow row) {
  // Captures a copy of the hub's services, so a row's page added afterwards is missing from it.
  // Call this only when the plugs are in, as withFirstLogin does from its callback.
  return [hub = plugs.offer<common::settings_hub::ui::SettingsHubServices>(),
          row](common::ui::AppScope& scope) {
    return common::settings_hub::ui::settingsRowPage(scope, hub, row,
                                                     [&scope] { scope.navigator.pop(); });
  };
}

// `home` with the agreement check and the first-login dialog at each start.
common::ui::ScreenFactory withFirstLogin(core::ui::AppPlugs& plugs,
                                         common::ui::ScreenFactory home) {
  // Takes `home` over and returns a factory around it, with the pages the check may lead to. Both
  // hubPage calls copy the hub's services, which is why this must not run while plugs are still
  // being added.
  return withFirstLoginCheck(
      std::move(home),
      {.authenticator = authenticatorScreen(),
       .myCoins = hubPage(plugs, common::settings_hub::SettingsHubRow::MyCoins),
       .contactUs = hubPage(plugs, common::settings_hub::SettingsHubRow::ContactUs),
       .signInPage = plugs.rootScreen(&core::ui::RootScreens::signInPage),
       .client = {}});
}

}  // namespace

// Has one part that acts now and one that waits. The hub's entries are written in place into the
// object other plugs also get from offer(), so they need no later step.
void plugAccountArea(core::ui::AppPlugs& plugs) {
  plugHubPages(plugs, plugs.offer<common::settings_hub::ui::SettingsHubServices>());
  // The home screen asks for the user agreement and the first-login tips at each start.
  plugs.whenPlugged([&plugs] {
    // A reference to the root's own slot, so the assignment replaces the home screen for whoever
    // reads the slot next. Waiting until the plugs are in lets another subsystem set that screen
    // first. Each run of this callback adds one more wrapper, so it has to be registered once.
    auto& home = plugs.options().screens.homeDashboard;
    home = withFirstLogin(plugs, std::move(home));
  });
}

}  // namespace account::ui
