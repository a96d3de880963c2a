#pragma once
// Lends the company administration screens to the company hub.

namespace core::ui {
class AppPlugs;
}

namespace company::ui {

void plugCompany(core::ui::AppPlugs& plugs);

}  // namespace company::ui
