/*
 * Makes a spinner that turns from construction and ties its animation to its visibility through
 * setBusy().
 */
#include "cards/ui/busy_indicator.h"

namespace cards::ui {

BusyIndicator::BusyIndicator(const std::string& name, int size) {
  if (!name.empty()) set_name(name);
  set_size_request(size, size);
  start();
}

void BusyIndicator::setBusy(bool busy) {
  // Stays set after the first call, so from then on only a direct show() reveals the spinner.
  set_no_show_all(true);
  if (busy) {
    show();
    start();
  } else {
    stop();
    hide();
  }
}

BusyIndicator* busyIndicator(const std::string& name, int size, const std::string& accessibleName) {
  auto* indicator = Gtk::make_managed<BusyIndicator>(name, size);
  if (!accessibleName.empty()) indicator->get_accessible()->set_name(accessibleName);
  return indicator;
}

}  // namespace cards::ui
