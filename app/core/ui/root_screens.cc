#include "core/ui/root_screens.h"

namespace core::ui {

RootScreens defaultRootScreens() {
  return {common::ui::namedStandIn("sign-in-page"), common::ui::namedStandIn("home-dashboard")};
}

}  // namespace core::ui
