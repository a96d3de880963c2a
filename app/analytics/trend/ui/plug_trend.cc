#include "analytics/trend/ui/plug_trend.h"

namespace trend::ui {

void plugTrend(core::ui::AppPlugs&) {}

}  // namespace trend::ui
