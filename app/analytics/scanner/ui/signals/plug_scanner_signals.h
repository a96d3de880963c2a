#pragma once
// Offers the Scanner Signals card to the home dashboard.

#include "core/ui/app_plugs.h"

namespace scanner::ui {

void plugScannerSignals(core::ui::AppPlugs& plugs);

}  // namespace scanner::ui
