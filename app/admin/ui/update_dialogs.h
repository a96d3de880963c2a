#pragma once
// The update dialog over an offer and the checks that open it. An available offer's dialog
// offers Skip this version, Later and Update now and closes by Escape or a click beside it; a
// required one offers only Update now and stays until the program ends. Update now opens the
// download (https only) and asks whether to quit, which closes the window the ordinary way.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "admin/app_update.h"
#include "common/ui/shell/app_scope.h"
#include "platform/failure.h"

namespace platform {
class PreferenceStore;
}

namespace admin::ui {

struct UpdateDialogServices {
  platform::PreferenceStore* preferences = nullptr;  // where a skipped build is kept
  // Opens a web address in the browser; `done(false)` when it could not.
  std::function<void(const std::string& url, std::function<void(bool opened)> done)> openUrl;
  // Asks for the main window to close as its close button does.
  std::function<void()> closeMainWindow;
};

// Shows the dialog over the scope's window; `closed` runs once it has closed.
void showUpdateDialog(common::ui::AppScope& scope, AppUpdateOffer offer, std::string notes,
                      UpdateDialogServices services, std::function<void()> closed);

// The release check the root runs after each new sign-in: one at a time, silent on failure; an
// offer opens the dialog and the check counts as running until it closes.
class RootReleaseCheck {
 public:
  RootReleaseCheck() = default;
  bool running() const { return *running_; }
  // `rootAlive` tells whether the root that owns `scope` is still shown.
  void checkForAppUpdate(common::ui::AppScope& scope, platform::PreferenceStore& preferences,
                         UpdateDialogServices services, std::function<bool()> rootAlive);

 private:
  std::unique_ptr<AppUpdateChecker> checker_;
  std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

// The settings hub's "Check for updates": a manual check, whose answer is an offer (the dialog
// then shows, and `done(true)` waits until it closes), none (`done(false)`) or a failure.
// Nothing is shown once `screenAlive` has expired. `checker` is the screen's own, made here on
// first use.
void checkForUpdatesByHand(common::ui::AppScope& scope, std::shared_ptr<void>& checker,
                           platform::PreferenceStore& preferences, UpdateDialogServices services,
                           std::weak_ptr<void> screenAlive,
                           std::function<void(platform::Result<bool>)> done);

}  // namespace admin::ui
