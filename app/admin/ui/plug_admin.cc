/*
 * Connects the administration's screens to the application: the Systems and Users pages of the
 * settings hub, the entries of the Systems menu, and the two release checks. plugAdmin runs once
 * per set of plugs and mostly stores functions, which build a page or start a check when called
 * later. What other plugs add to the Systems menu is gathered in a step of its own after all of
 * them have run. The check by hand and the one run through the seam share the same dialog services
 * but keep their state in different places.
 */
#include "admin/ui/plug_admin.h"

#include <memory>
#include <utility>

#include "admin/ui/audit/user_audit_log_screen.h"
#include "admin/ui/systems/systems_entries.h"
#include "admin/ui/update_dialogs.h"
#include "admin/ui/users/device_risk_screen.h"
#include "admin/ui/users/user_devices_screen.h"
#include "admin/ui/users/users_admin_screen.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "core/ui/app_plugs.h"
#include "core/ui/root_app.h"

namespace admin::ui {
namespace {

constexpr const char* kReleaseCheckKey = "vantyr-release-check";

// The ordinary close: the server session is closed, then the window goes and the program ends.
void closeMainWindow() {
  // Does nothing when no root is attached, as there is then no session to close through it.
  if (auto* root = core::ui::attachedRoot()) root->lifecycle().closeSessionOnExit();
}

// The link opener holds its own share of the platform, so it can run after this call returns. The
// preferences are a plain pointer and must be kept alive by the caller's runtime.
UpdateDialogServices dialogServices(const std::shared_ptr<platform::PlatformServices>& platform,
                                    platform::PreferenceStore* preferences) {
  return {.preferences = preferences,
          .openUrl =
              [platform](const std::string& url, std::function<void(bool)> done) {
                if (!platform) {
                  // Without a platform the caller is still answered, with false, so it isn't left
                  // waiting.
                  done(false);
                  return;
                }
                platform->openUrl(url, std::move(done));
              },
          .closeMainWindow = closeMainWindow};
}

// The root's own check, which lives and dies with the root.
RootReleaseCheck& releaseCheckOf(core::ui::RootApp& root) {
  // Finds nothing on the first call for a root; later calls get the same object back.
  if (auto* held = static_cast<RootReleaseCheck*>(root.get_data(kReleaseCheckKey))) return *held;
  auto* made = new RootReleaseCheck();
  // The root takes over the plain new: GObject runs this deleter when the root is finalized, or if
  // the key is set again.
  root.set_data(kReleaseCheckKey, made,
                [](void* check) { delete static_cast<RootReleaseCheck*>(check); });
  return *made;
}

}  // namespace

std::unique_ptr<Gtk::Widget> usersAdminPage(common::ui::AppScope& scope, std::string search,
                                            std::function<void()> onBack) {
  // The users screen receives makers for its two subpages and builds neither itself; each maker
  // passes on the account's id and email with the way back.
  UsersAdminScreen::Pages pages{
      .deviceRisk = [](common::ui::AppScope& scope, std::int64_t id, const std::string& email,
                       std::function<void()> back) -> std::unique_ptr<Gtk::Widget> {
        return std::make_unique<DeviceRiskScreen>(scope, id, email, std::move(back));
      },
      .auditLog = [](common::ui::AppScope& scope, std::int64_t id, const std::string& email,
                     std::function<void()> back) -> std::unique_ptr<Gtk::Widget> {
        return std::make_unique<UserAuditLogScreen>(scope, id, email, std::move(back));
      }};
  return std::make_unique<UsersAdminScreen>(scope, std::move(search), std::move(onBack),
                                            std::move(pages));
}

void plugAdmin(core::ui::AppPlugs& plugs) {
  // The page is set as the plug runs (the dashboard copies the hub's services in its step); the
  // entries are taken once every plug has lent its own.
  auto entries = std::make_shared<std::vector<SystemsMenuEntry>>();
  auto& hub = plugs.offer<common::settings_hub::ui::SettingsHubServices>();
  hub.pages[common::settings_hub::SettingsHubRow::Systems] =
      [entries](common::ui::AppScope& scope, std::function<void()> onBack) {
        return std::unique_ptr<Gtk::Widget>(
            std::make_unique<SystemsMenuScreen>(scope, *entries, std::move(onBack)));
      };
  auto& menu = plugs.offer<SystemsMenuEntries>();
  // Appended to the offered list, so entries already put there by another plug remain.
  for (auto& own : adminSystemsEntries()) menu.entries.push_back(std::move(own));
  // The platform's audit trail behind the menu's own entry.
  menu.pages[kAuditTrailEntry] = [](common::ui::AppScope& scope,
                                    std::function<void()> onBack) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<AuditTrailScreen>(scope, std::move(onBack));
  };
  menu.pages[kReportingEntry] = [](common::ui::AppScope& scope,
                                   std::function<void()> onBack) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<ReportingMenu>(scope, std::move(onBack));
  };
  // Holds plugs by reference, so plugs must still exist when this step runs.
  plugs.whenPlugged([&plugs, entries] {
    const auto& lent = plugs.offer<SystemsMenuEntries>();
    *entries = arrangeSystemsMenu(lent.entries, lent.pages);
  });
  // The same page as usersSearch below, opened with an empty search.
  hub.pages[common::settings_hub::SettingsHubRow::Users] = [](common::ui::AppScope& scope,
                                                              std::function<void()> onBack) {
    return usersAdminPage(scope, "", std::move(onBack));
  };
  hub.usersSearch = usersAdminPage;

  // A handle to look the runtime up by, since it may not be made yet; each check locks it anew.
  auto runtime = core::ui::runtimeOnceMade(plugs);
  hub.checkForUpdates = [platform = plugs.platform(), runtime](
                            common::ui::AppScope& scope, std::shared_ptr<void>& checker,
                            std::weak_ptr<void> hubAlive, auto done) {
    auto made = runtime->lock();
    if (!made || !made->preferences) {
      // A check asked for by hand reports why it can't run, whereas the one through the seam below
      // returns quietly.
      done(std::unexpected(platform::Failure::plain("No preference store")));
      return;
    }
    checkForUpdatesByHand(scope, checker, *made->preferences,
                          dialogServices(platform, made->preferences.get()), std::move(hubAlive),
                          std::move(done));
  };
  plugs.options().seams.runReleaseCheck = [platform = plugs.platform()](core::AppRuntime& runtime) {
    auto* root = core::ui::attachedRoot();
    if (!root || !runtime.preferences) return;
    // The last argument tells whether this root is still the attached one. It only compares
    // pointers, so it can be called even after the root is gone.
    releaseCheckOf(*root).checkForAppUpdate(root->scope(), *runtime.preferences,
                                            dialogServices(platform, runtime.preferences.get()),
                                            [root] { return core::ui::attachedRoot() == root; });
  };
}

}  // namespace admin::ui
