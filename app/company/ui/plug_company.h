#pragma once
// Lends the company's screens to the company hub and to the member's coin list.

#include "account/ui/area/leave_company_ui.h"

namespace core::ui {
class AppPlugs;
}

namespace company::ui {

void plugCompany(core::ui::AppPlugs& plugs);
// The hub's "Sign-in Designer" tile, for owners and administrators.
account::ui::CompanyHubTile signInDesignerTile();

}  // namespace company::ui
