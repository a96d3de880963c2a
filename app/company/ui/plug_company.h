#pragma once
// Lends the company's screens to the company hub and to the member's coin list.

#include "account/ui/area/leave_company_ui.h"
#include "company/ui/designer/sign_in_designer_screen.h"

namespace core::ui {
class AppPlugs;
}

namespace company::ui {

void plugCompany(core::ui::AppPlugs& plugs);
// The hub's "Sign-in Designer" tile, for owners and administrators, on the desktop's file
// dialog and pictures (none: no dialog, no pictures).
account::ui::CompanyHubTile signInDesignerTile(DesignerDesktop desktop = {});

}  // namespace company::ui
