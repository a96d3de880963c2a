#pragma once
// Lends the company's screens to the company hub and to the member's coin list.

namespace core::ui {
class AppPlugs;
}

namespace company::ui {

void plugCompany(core::ui::AppPlugs& plugs);

}  // namespace company::ui
