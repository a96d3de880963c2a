#pragma once
// Connects the membership pages to the root: lends "Membership" to the company hub.

namespace core::ui {
class AppPlugs;
}

namespace billing::ui {

void plugBilling(core::ui::AppPlugs& plugs);

}  // namespace billing::ui
