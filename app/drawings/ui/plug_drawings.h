#pragma once
// Connects the drawings to the running program: the sketch button and bar are offered to the
// chart (`plugs.offer<chart::ui::ChartAddOns>()`), for its header and its price panel.

#include "core/ui/app_plugs.h"

namespace drawings::ui {

void plugDrawings(core::ui::AppPlugs& plugs);

}  // namespace drawings::ui
