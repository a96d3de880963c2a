#pragma once
// Scanner Intelligence for the dashboard and its full-screen page.

#include "core/ui/app_plugs.h"

namespace scanner::ui {

void plugScannerIntelligence(core::ui::AppPlugs& plugs);

}  // namespace scanner::ui
