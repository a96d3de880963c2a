#pragma once
// The Active Devices screen: the member's signed-in devices with this one marked, a sign-out
// button on every other device and one for all other devices in the title bar. A thin view over
// ActiveDevicesState; failures show as a 4-second message in the member's language, and a
// failed load with no list to keep also in the page with a retry.

#include <functional>
#include <memory>
#include <vector>

#include <gtkmm.h>

#include "common/observable.h"
#include "common/ui/controls/cards/load_state_stack.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/session/active_devices_state.h"

namespace core::ui {

class ActiveDevicesScreen : public Gtk::Box {
 public:
  // `onBack` empty: no back button (the screen is the first page).
  ActiveDevicesScreen(common::ui::AppScope& scope, std::function<void()> onBack = {});
  ~ActiveDevicesScreen() override;

 private:
  void render(const ActiveDevicesState::View& view);
  std::unique_ptr<Gtk::Widget> row(const DeviceSession& device, size_t index);

  common::ui::AppScope& scope_;
  ActiveDevicesState state_;
  common::ui::PageHeader header_;
  Gtk::Button reload_;
  Gtk::Button revokeOthers_;
  // A first load that failed shows why there, with a way to try again.
  common::ui::LoadStateStack body_;
  std::unique_ptr<Gtk::Box> list_;
  common::Subscription viewSubscription_;
};

}  // namespace core::ui
