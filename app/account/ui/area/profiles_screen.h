#pragma once
// The member's account hub ("profiles-page", "Profiles"): My Profile, Change Password, Linked
// accounts, Alert Sounds, MACD Profile Settings, then Delete Account. The two account actions
// run in dialogs ("delete_account_dialog", "change_password_dialog") over
// AccountDeletion and PasswordChange.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "account/area/profiles_controller.h"
#include "account/ui/area/account_area_widgets.h"
#include "common/ui/shell/screen_factory.h"

namespace account::ui {

struct ProfilesServices {
  common::ui::ScreenFactory myProfile;
  common::ui::ScreenFactory linkedAccounts;
  common::ui::ScreenFactory alertSounds;
  common::ui::ScreenFactory macdProfileSettings;
  common::ui::ScreenFactory signInPage;
  std::function<void(const std::string& url, std::function<void(bool)> done)> openBrowser;
  std::optional<core::ApiClient> client;  // none: the session's client
};

class ProfilesScreen : public AccountAreaPage {
 public:
  ProfilesScreen(common::ui::AppScope& scope, ProfilesServices services);

  void startAccountDeletion();
  void startPasswordChange();

 private:
  void push(const common::ui::ScreenFactory& screen);
  void showDeleteDialog(std::optional<std::string> provider);
  void showChangeDialog();
  AccountAreaServices areaServices() const;

  ProfilesServices services_;
  std::shared_ptr<core::ApiCall> lookup_ = std::make_shared<core::ApiCall>();
  common::LifetimeToken lifetime_;
};

}  // namespace account::ui
