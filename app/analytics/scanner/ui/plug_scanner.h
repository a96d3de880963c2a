#pragma once
// Connects the market scanner's cards (Scanner Intelligence with its views and breakout feed)
// to the home dashboard.

#include "core/ui/app_plugs.h"

namespace scanner::ui {

void plugScanner(core::ui::AppPlugs& plugs);

}  // namespace scanner::ui
