#pragma once
// The settings hub: one scrolling list from which a member reaches every setting and the
// screens that are not on the dashboard. Which rows stand there follows the member's roles,
// the workspace, the site information and the window width (settingsHubRows); the hub rebuilds
// whenever one of those changes. Everything it changes is held by the application states and
// the preferences, so closing it loses nothing.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/settings_hub/settings_hub_rows.h"
#include "common/settings_hub/ui/settings_hub_services.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/controls/clamped_column.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/screen_factory.h"
#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace platform {
class PreferenceStore;
}

namespace common::settings_hub::ui {

// Logout as the hub and the home stand-in do it: the session ends (the server is told), then
// the sign-in page replaces every page, unless the caller watched by `alive` is gone by then.
void signOutToSignIn(common::ui::AppScope& scope, const SettingsHubServices& services,
                     std::weak_ptr<void> alive);

// The page a hub row opens, as the hub and the dashboard's menu and search open it: the row's
// screen from `services`, the built-in one (colour preferences, Active Devices), else a
// stand-in named "settings-stand-in:" + the row's key.
std::unique_ptr<Gtk::Widget> settingsRowPage(common::ui::AppScope& scope,
                                             const SettingsHubServices& services,
                                             common::settings_hub::SettingsHubRow row,
                                             std::function<void()> onBack);

class SettingsHubScreen : public Gtk::Box {
 public:
  // `onBack` empty: no back button.
  SettingsHubScreen(common::ui::AppScope& scope, SettingsHubServices services = {},
                    std::function<void()> onBack = {});
  ~SettingsHubScreen() override;

  // The rows as they stand now, in order.
  const std::vector<common::settings_hub::SettingsHubRow>& rows() const { return rows_; }

  // What choosing a language does: switch, then tell the server while signed in.
  void chooseLanguage(const std::string& code);

 private:
  void scheduleRebuild();
  void rebuild();
  void followWidth();
  void followTextSize();
  Gtk::Image* rowIcon(const char* icon) const;
  std::unique_ptr<Gtk::Widget> buildRow(common::settings_hub::SettingsHubRow row);
  Gtk::Widget* dropdownRow(common::settings_hub::SettingsHubRow row, const char* icon,
                           const std::string& title, const std::string& current,
                           std::vector<std::pair<std::string, std::string>> entries,
                           std::function<void(const std::string&)> chosen);
  void open(common::settings_hub::SettingsHubRow row);
  void openLink(const std::string& key);
  void share(Gtk::Widget& row);
  void copySupportEmail();
  void checkForUpdates();
  void logout();
  void showMessage(std::string text);

  common::ui::AppScope& scope_;
  SettingsHubServices services_;
  core::ApiClient api_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroll_;
  common::ui::ClampedColumn column_{0};            // its width follows the text size
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};  // stays; the list inside is replaced
  std::unique_ptr<Gtk::Box> list_;
  std::vector<common::settings_hub::SettingsHubRow> rows_;
  common::settings_hub::SettingsWidthClass width_ = common::settings_hub::SettingsWidthClass::Wide;
  // The text size the rows were built for: icons, row height and column follow it.
  double textPixels_ = 0;
  std::string version_;
  bool updateCheckRunning_ = false;
  std::shared_ptr<void> updateChecker_;  // the release checker, made by the first check
  core::ApiCall localeCall_;
  sigc::connection pendingRebuild_;
  std::vector<common::Subscription> subscriptions_;
  common::LifetimeToken lifetime_;
  common::ui::ColorScopeDependency colours_;  // last: it may rebuild at once
};

}  // namespace common::settings_hub::ui
