#include "analytics/scanner/ui/plug_scanner.h"

#include "analytics/scanner/ui/insights/plug_signal_insights.h"

namespace scanner::ui {

void plugScanner(core::ui::AppPlugs& plugs) { plugSignalInsights(plugs); }

}  // namespace scanner::ui
