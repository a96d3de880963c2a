#pragma once
// My Profile ("my-profile-page"): the member's e-mail, name, administrator and active flags and
// time zone as the server holds them; the name and the time zone are saved with "Save" or Enter
// in the name field. A thin view over MyProfileController.

#include <memory>
#include <optional>

#include <gtkmm.h>

#include "account/area/my_profile_controller.h"
#include "account/ui/area/account_area_widgets.h"
#include "common/ui/pickers/time_zone_picker.h"

namespace account::ui {

class MyProfileScreen : public AccountAreaPage {
 public:
  MyProfileScreen(common::ui::AppScope& scope, std::optional<core::ApiClient> client = {});
  MyProfileController& controller() { return *controller_; }

 private:
  void render(const MyProfileController::View& view);

  Gtk::Spinner spinner_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL, 6};
  ListRow email_;
  Gtk::Entry name_;
  Gtk::Box adminRow_{Gtk::ORIENTATION_VERTICAL};
  ListRow active_;
  std::unique_ptr<common::ui::TimeZonePicker> zone_;
  SpinnerButton save_;
  int answersShown_ = -1;
  std::unique_ptr<MyProfileController> controller_;
  common::Subscription viewChanges_;
};

}  // namespace account::ui
