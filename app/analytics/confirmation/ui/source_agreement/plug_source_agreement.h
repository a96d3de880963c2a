#pragma once
// Offers the Source Agreement card to the home dashboard's Market Confirmation workspace and to
// its full-screen page.

#include "core/ui/app_plugs.h"

namespace confirmation::ui {

void plugSourceAgreement(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
