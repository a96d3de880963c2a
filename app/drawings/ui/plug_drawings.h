#pragma once
// Connects the drawings to the running program: the sketch control is offered to the chart's
// header (`plugs.offer<chart::ui::ChartAddOns>()`).

#include "core/ui/app_plugs.h"

namespace drawings::ui {

void plugDrawings(core::ui::AppPlugs& plugs);

}  // namespace drawings::ui
